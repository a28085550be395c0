// The view's big paints beside a plain fill of the same pixels: a full repaint of a grid of
// about 1920 x 1080 whose every cell holds a tile and two icons with numbers, into the grid's
// image and then through the widget's own paint onto the window (goal: both within 2 ms),
// and the rebuild of the overview pictures. The same repaint at each zoom level, with the
// heap allocations it makes (goal: 12.5 %, every row of the map visible, within 2x of 100 %,
// and none at any level). A cursor step, which repaints two cells and
// never the overview, is reported too. Then the window as a whole: start-up to its first
// painted frame with a full map and a 5,000-line name list, and closing it with the save.

#ifdef VOD_BENCH_GUI

#include "app/TMain.h"
#include "bench/BenchAlkalmazas.h"
#include "bench/BenchMappa.h"
#include "bench/Foglalasok.h"
#include "model/Fajl.h"
#include "model/Terkep.h"
#include "view/Vod.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QImage>

#include <benchmark/benchmark.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <filesystem>
#include <memory>
#include <string>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace vod;

using vodbench::alkalmazas;

// A window over a map where every cell is known and holds two numbered objects, so each
// cell paints its tile, two icons and their digits.
// Counts the paint events a widget gets.
class FestesSzamlalo : public QObject {
public:
    int db = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++db;
        return false;
    }
};

// Answers the save question at close with Yes.
class IgenParbeszed : public gui::Parbeszed {
public:
    bool kerdes(QWidget*, const QString&) override { return true; }
};

// A folder with a full map and a 5,000-line name list.
void teliMappa(const std::filesystem::path& mappa) {
    std::filesystem::create_directories(mappa);
    TerkepAdat adat;
    for (int x = 0; x < Oszlopok; ++x) {
        for (int y = 0; y < Sorok; ++y) {
            MezoRecord& m = adat.mezo(x, y);
            m.terep = static_cast<std::uint8_t>(1 + (x * 7 + y * 3) % 24);
            m.ismert = 1;
            m.datum = 9000;
            m.slotok[0] = {static_cast<std::uint8_t>(1 + (x + y) % 17), 0,
                           static_cast<std::uint16_t>(x * 100 + y)};
            m.slotok[1] = {static_cast<std::uint8_t>(1 + (x + 2 * y) % 17), 0,
                           static_cast<std::uint16_t>(y * 7)};
        }
    }
    TerkepMentese(adat, mappa / "vod.dat");
    std::string lst;
    for (int i = 0; i < 5000; ++i)
        lst += std::to_string(1 + i % 17) + " " + std::to_string(100 + i) + " Objektum neve " +
               std::to_string(i) + "\r\n";
    fajlIrasAtomikus(mappa / "vod.lst", lst);
}

// The window's grid and its menu items, found by their object names as tests find them.
gui::Vod* racs(const gui::TMain& w) {
    auto* v = w.findChild<gui::Vod*>(QStringLiteral("Vod"));
    if (!v) std::abort();
    return v;
}

// The menu item as the player clicks it: its command through the menu.
QAction* menuPont(const gui::TMain& w, const char* nev) {
    auto* a = w.findChild<QAction*>(QString::fromLatin1(nev));
    if (!a || !a->isEnabled()) std::abort(); // nothing would run
    return a;
}

std::unique_ptr<gui::TMain> ablak(const std::filesystem::path& mappa) {
    gui::Inditas i;
    i.programKonyvtar = mappa;
    i.parbeszed = std::make_shared<IgenParbeszed>();
    return std::make_unique<gui::TMain>(std::move(i));
}

// Shows the window and waits for the grid's first paint.
void elsoKepkocka(gui::TMain& w) {
    FestesSzamlalo sz;
    racs(w)->installEventFilter(&sz);
    w.show();
    for (int i = 0; i < 1000 && sz.db == 0; ++i) QApplication::processEvents();
    racs(w)->removeEventFilter(&sz);
}

// The window on screen with a grid of 48 x 27 cells (1919 x 1079 pixels).
struct TeliAblak {
    const vodbench::BenchMappa mappa{"vod_bench_nezet"}; // before the window: it outlives it
    std::unique_ptr<gui::TMain> w;
    gui::Vod* g = nullptr; // the grid

    TeliAblak() {
        alkalmazas();
        teliMappa(mappa.utvonal());
        w = ablak(mappa.utvonal());
        elsoKepkocka(*w);
        g = racs(*w);
        QSize meret(48 * 40 - 1, 27 * 40 - 1);
        for (int i = 0; i < 3 && g->size() != meret; ++i) {
            w->resize(w->size() + meret - g->size());
            QApplication::processEvents();
        }
    }
};

void BM_RacsUjrarajzolas(benchmark::State& state) {
    TeliAblak a;
    for (auto _ : state) {
        a.g->teljesUjrarajzolas();
        benchmark::DoNotOptimize(a.g->hatter().constBits());
    }
}

// The repaint into the grid image at level 0..3 (100 %, 50 %, 25 %, 12.5 %) of the same map
// area: at 12.5 % 384 columns and all 128 rows. Counts the heap allocations of each paint.
void BM_RacsUjrarajzolasSzint(benchmark::State& state) {
    TeliAblak a;
    const char* pontok[] = {"Terkep43", "Terkep44", "Terkep45", "Terkep46"};
    menuPont(*a.w, pontok[state.range(0)])->trigger();
    QApplication::processEvents();
    a.g->teljesUjrarajzolas(); // the level's pictures are made once, at its first paint
    long foglalasok = 0;
    for (auto _ : state) {
        const vodbench::FoglalasSzamlalas sz;
        a.g->teljesUjrarajzolas();
        foglalasok += sz.db();
        benchmark::DoNotOptimize(a.g->hatter().constBits());
    }
    state.counters["cells"] = static_cast<double>(a.g->lathatoOszlopok() * a.g->lathatoSorok());
    state.counters["allocs_per_paint"] =
        benchmark::Counter(static_cast<double>(foglalasok), benchmark::Counter::kAvgIterations);
    if (!vodbench::foglalasSzamlalasVan()) state.counters["allocs_per_paint"] = -1;
}

// The widget's own paint of the whole grid onto the window, from the image as it is.
void BM_RacsFestes(benchmark::State& state) {
    TeliAblak a;
    a.g->teljesUjrarajzolas();
    for (auto _ : state) a.g->repaint();
}

// Both: what a scroll costs before the frame is on the window.
void BM_RacsUjrarajzolasFestessel(benchmark::State& state) {
    TeliAblak a;
    for (auto _ : state) {
        a.g->teljesUjrarajzolas();
        a.g->repaint();
    }
}

void BM_SimaKitoltes1920x1080(benchmark::State& state) {
    alkalmazas();
    QImage kep(1920, 1080, QImage::Format_RGB32);
    unsigned szin = 0;
    for (auto _ : state) {
        kep.fill(QColor::fromRgb(szin++ & 0xFFFFFF));
        benchmark::DoNotOptimize(kep.constBits());
    }
}

void BM_KurzorLepes(benchmark::State& state) {
    TeliAblak a;
    int x = 0;
    for (auto _ : state) {
        x = x == 0 ? 1 : 0;
        NezetAllapot n = a.g->nezet(); // the cursor moved within the view, which stays
        n.Col = x;
        a.g->nezetBeallitasa(n);
        benchmark::DoNotOptimize(a.g->hatter().constBits());
    }
}

// "Nagytérkép frissítése": the overview built again from the map.
void BM_NagyTerkepRajzolas(benchmark::State& state) {
    TeliAblak a;
    QAction* frissites = menuPont(*a.w, "File22");
    for (auto _ : state) frissites->trigger();
}

// The floor of the overview: the two 840 x 128 pictures filled, and the copy.
void BM_SimaKitoltesAttekintes(benchmark::State& state) {
    alkalmazas();
    unsigned szin = 0;
    for (auto _ : state) {
        QImage szines(Oszlopok, Sorok, QImage::Format_RGB32);
        QImage fekete(Oszlopok, Sorok, QImage::Format_RGB32);
        szines.fill(QColor::fromRgb(szin++ & 0xFFFFFF));
        fekete.fill(Qt::black);
        QImage masolat = szines.copy();
        benchmark::DoNotOptimize(masolat.constBits());
        benchmark::DoNotOptimize(fekete.constBits());
    }
}

// From the window's creation (printer probe, settings, map file, fog, name list, overview)
// to the grid's first paint.
void BM_Inditas(benchmark::State& state) {
    alkalmazas();
    const auto mappa =
        std::filesystem::temp_directory_path() / ("vod_bench_inditas_" + std::to_string(::getpid()));
    teliMappa(mappa);
    for (auto _ : state) {
        auto w = ablak(mappa);
        elsoKepkocka(*w);
        state.PauseTiming();
        w.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    std::error_code ec;
    std::filesystem::remove_all(mappa, ec);
}

// Closing a window whose map changed, the question answered with Yes: vod.ini and the map
// are written.
void BM_BezarasMentessel(benchmark::State& state) {
    alkalmazas();
    const auto mappa =
        std::filesystem::temp_directory_path() / ("vod_bench_bezaras_" + std::to_string(::getpid()));
    teliMappa(mappa);
    for (auto _ : state) {
        state.PauseTiming();
        auto w = ablak(mappa);
        elsoKepkocka(*w);
        menuPont(*w, "Modositas05")->trigger(); // a change, so the close asks and saves
        state.ResumeTiming();
        w->close();
        state.PauseTiming();
        w.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    std::error_code ec;
    std::filesystem::remove_all(mappa, ec);
}

// The resident memory of the program itself: vod started (a copy in a folder of its own, the
// folder being its program folder) with a full map, a 5,000-line name list and a window of
// 1920 x 1080 on a screen large enough for it; the peak once it has settled. The program
// is the vod built beside this benchmark.
void BM_AblakMemoria(benchmark::State& state) {
    const auto mappa =
        std::filesystem::temp_directory_path() / ("vod_bench_memoria_" + std::to_string(::getpid()));
    teliMappa(mappa);
    fajlIrasAtomikus(mappa / "vod.ini", "[Main]\r\nLeft=0\r\nTop=0\r\nWidth=1920\r\nHeight=1080\r\n");
    fajlIrasAtomikus(mappa / "kepernyo.json",
                     R"({"screens":[{"name":"nagy","x":0,"y":0,"width":2560,"height":1600,)"
                     R"("logicalDpi":96,"logicalDpiY":96,"dpr":1}]})");
    const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "vod";
    std::error_code ec;
    std::filesystem::copy_file(program, mappa / "vod", std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) {
        state.SkipWithError("no vod program beside the benchmark");
        return;
    }
    auto kbSor = [](pid_t pid, const char* kulcs) {
        std::ifstream be("/proc/" + std::to_string(pid) + "/status");
        std::string sor;
        while (std::getline(be, sor))
            if (sor.rfind(kulcs, 0) == 0) return std::atol(sor.c_str() + std::strlen(kulcs));
        return 0L;
    };
    double mb = 0;
    for (auto _ : state) {
        const std::string ut = (mappa / "vod").string();
        const std::string platform = "QT_QPA_PLATFORM=offscreen:configfile=" + (mappa / "kepernyo.json").string();
        char* argv[] = {const_cast<char*>(ut.c_str()), nullptr};
        char* env[] = {const_cast<char*>(platform.c_str()), nullptr};
        // Its messages into a file, passed on after the run without the platform's warnings.
        const std::string uzenetek = (mappa / "vod.err").string();
        posix_spawn_file_actions_t kimenet;
        posix_spawn_file_actions_init(&kimenet);
        posix_spawn_file_actions_addopen(&kimenet, 2, uzenetek.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        pid_t pid = 0;
        const int indult = ::posix_spawn(&pid, ut.c_str(), &kimenet, nullptr, argv, env);
        posix_spawn_file_actions_destroy(&kimenet);
        if (indult != 0) {
            state.SkipWithError("posix_spawn");
            return;
        }
        // Settled: the same resident size for a second.
        long elozo = -1;
        for (int azonos = 0, i = 0; azonos < 10 && i < 200; ++i) {
            ::usleep(100000);
            const long most = kbSor(pid, "VmRSS:");
            azonos = most == elozo ? azonos + 1 : 0;
            elozo = most;
        }
        mb = static_cast<double>(kbSor(pid, "VmHWM:")) / 1024.0;
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        std::ifstream be(uzenetek);
        for (std::string sor; std::getline(be, sor);)
            if (!vodbench::zaj(QtWarningMsg, QString::fromStdString(sor))) std::cerr << sor << '\n';
    }
    state.counters["rss_MB"] = mb;
    std::filesystem::remove_all(mappa, ec);
}

} // namespace

BENCHMARK(BM_AblakMemoria)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_RacsUjrarajzolas)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RacsUjrarajzolasSzint)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RacsFestes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RacsUjrarajzolasFestessel)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SimaKitoltes1920x1080)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_KurzorLepes)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_NagyTerkepRajzolas)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SimaKitoltesAttekintes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Inditas)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_BezarasMentessel)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

#endif
