#pragma once
// The one application object of the window benchmarks, made by the first that needs it.

#include <QApplication>
#include <QString>

#include <cstdlib>

namespace vodbench {

// The offscreen platform warns for every window it lays out or raises ("This plugin does not
// support propagateSizeHints()"), thousands of lines in a run that bury the table, and Qt warns
// of the missing runtime folder: those lines are dropped, every other message goes on as Qt
// would print it.
inline QtMessageHandler eredetiKezelo = nullptr;

inline bool zaj(QtMsgType tipus, const QString& szoveg) {
    if (tipus != QtWarningMsg) return false;
    if (szoveg.startsWith(QLatin1String("This plugin does not support "))) return true;
    return szoveg.startsWith(QLatin1String("QStandardPaths: ")) &&
           (szoveg.contains(QLatin1String("XDG_RUNTIME_DIR")) || szoveg.contains(QLatin1String("runtime directory")));
}

inline void uzenetKezelo(QtMsgType tipus, const QMessageLogContext& hely, const QString& szoveg) {
    if (zaj(tipus, szoveg)) return;
    if (eredetiKezelo) eredetiKezelo(tipus, hely, szoveg);
}

inline void alkalmazas() {
    static int argc = 1;
    static char nev[] = "vod_bench";
    static char* argv[] = {nev, nullptr};
    // Kept to the end of the process: destroyed among the exit handlers it would outlive
    // Qt's own globals.
    if (!QApplication::instance()) {
        if (!std::getenv("QT_QPA_PLATFORM")) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        eredetiKezelo = qInstallMessageHandler(uzenetKezelo);
        new QApplication(argc, argv);
    }
}

} // namespace vodbench
