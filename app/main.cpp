// Program entry: the application, its title, the main window, the message loop.

#include "app/Parancssor.h"
#include "app/TMain.h"
#include "app/Telepites.h"

#include <QApplication>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstring>

namespace {

// A termination request (the session ending, kill, a test that is done) closes the window
// through its usual close: settings written, the map saved as at any close. The handler only
// notes the request; the window acts on it in its own loop.
volatile std::sig_atomic_t befejezesKerve = 0;
extern "C" void befejezesJelzes(int) { befejezesKerve = 1; }

// --version is answered before the application is made: it needs no display. The argument
// after -d is a folder, never a switch.
bool verzioKerve(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-d") == 0) ++i;
        else if (std::strcmp(argv[i], "--version") == 0) return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (verzioKerve(argc, argv)) {
        std::fputs("vod " VOD_VERZIO "\n", stdout);
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    }
    if (vod::gui::SugoKerve(argc, argv)) return vod::gui::SugoKiirasa();
    // -d DIR names the program folder; a folder not there is refused before any window.
    const vod::gui::InditasiArgumentumok parancssor = vod::gui::InditasiArgumentumokOlvasasa(argc, argv);
    if (parancssor.kilepes != 0) return parancssor.kilepes;
    // Before the window takes its folder: a request that comes during the start-up is kept
    // and acted on once the window runs its loop, instead of ending the program unclosed.
    std::signal(SIGTERM, befejezesJelzes);
    // Whole device pixel ratios only (125 % shows 1x, 150 % and more 2x): every line, frame and
    // ruler of the grid and the panels stays a whole number of device pixels, and the pictures
    // drawn for that ratio go onto the screen pixel for pixel.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    // Without a display the program says so and exits 1 (Qt alone would abort).
    vod::gui::KijelzoFigyelo kijelzo;
    QApplication app(argc, argv);
    kijelzo.kesz();
    QApplication::setApplicationName(vod::gui::TMain::ProgramCim());
    vod::gui::MagyarParbeszedek(app);
    vod::gui::AsztaliAzonositas();

    vod::gui::Inditas inditas;
    inditas.programKonyvtar =
        parancssor.mappa ? *parancssor.mappa : vod::gui::MunkaKonyvtar(QCoreApplication::applicationDirPath());
    inditas.argumentumok = parancssor.kapcsolok;

    vod::gui::TMain ablak(std::move(inditas));
    // Another window or vodtool holds the folder: the window has said so and writes nothing.
    if (ablak.mappaFoglalt()) return 1;
    ablak.show();

    QTimer figyelo;
    QObject::connect(&figyelo, &QTimer::timeout, &ablak, [&ablak] {
        if (!befejezesKerve) return;
        befejezesKerve = 0;
        // A close that is abandoned (the map could not be written) leaves the window open;
        // another request tries again.
        ablak.close();
    });
    figyelo.start(200);
    return app.exec();
}
