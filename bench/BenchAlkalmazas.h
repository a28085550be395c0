#pragma once
// The one application object of the window benchmarks, made by the first that needs it.

#include <QApplication>
#include <QString>

#include <cstdlib>

namespace vodbench {

// The offscreen platform warns once for every window it lays out, thousands of lines in a run
// that bury the table: that one line is dropped, every other message goes on as Qt would print it.
inline QtMessageHandler eredetiKezelo = nullptr;

inline void uzenetKezelo(QtMsgType tipus, const QMessageLogContext& hely, const QString& szoveg) {
    if (tipus == QtWarningMsg && szoveg == QLatin1String("This plugin does not support propagateSizeHints()")) return;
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
