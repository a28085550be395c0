#pragma once
// The one application object of the window benchmarks, made by the first that needs it.

#include <QApplication>

#include <cstdlib>

namespace vodbench {

inline void alkalmazas() {
    static int argc = 1;
    static char nev[] = "vod_bench";
    static char* argv[] = {nev, nullptr};
    // Kept to the end of the process: destroyed among the exit handlers it would outlive
    // Qt's own globals.
    if (!QApplication::instance()) {
        if (!std::getenv("QT_QPA_PLATFORM")) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        new QApplication(argc, argv);
    }
}

} // namespace vodbench
