// A one-key cell command (terrain up, with its cell and status line refresh) in a window that
// records it for undo beside one that records nothing: the recording should stay within 10%
// of the command. The whole-map step of a merge is measured beside the merge in
// bench_merge.cpp. The recording alone, without a window, shows what it adds in absolute terms.

#include "bench/BenchMappa.h"
#include "edit/core/TerkepDokumentum.h"
#include "edit/core/TerkepNaplozas.h"
#include "edit/core/Visszavonas.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

void BM_CellaLepesRogzites(benchmark::State& state) {
    vod::Visszavonas v;
    vod::MezoRecord elotte{}, utana{};
    int x = 0;
    for (auto _ : state) {
        utana.terep = static_cast<std::uint8_t>(utana.terep + 1);
        v.cellaLepes(x, 5, elotte, utana);
        x = (x + 1) % vod::Oszlopok;
        benchmark::DoNotOptimize(v.bajtok());
    }
}
BENCHMARK(BM_CellaLepesRogzites)->Unit(benchmark::kNanosecond);

// The journal's record of a one-cell change, without a window: the document's change with the
// journal (arg 1) and without it.
void BM_CellaValtozasNaploval(benchmark::State& state) {
    const vodbench::BenchMappa mappa{"vod_bench_naplo_cella"};
    vod::TerkepDokumentum d;
    vod::TerkepNaplozas naplo(d);
    if (state.range(0)) naplo.bekapcsolas(mappa.utvonal(), [](const std::string&) { std::abort(); });
    d.betoltes([](vod::TerkepAdat&) {});
    int x = 0;
    for (auto _ : state) {
        d.cellaValtoztatas(x, 5, [](vod::MezoRecord& m) { ++m.terep; });
        x = (x + 1) % vod::Oszlopok;
    }
    d.valtozasokElvetese();
}
BENCHMARK(BM_CellaValtozasNaploval)->ArgName("naplo")->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond)->UseRealTime();

} // namespace

#ifdef VOD_BENCH_GUI

#include "app/TMain.h"
#include "bench/BenchAlkalmazas.h"
#include "bench/BenchMappa.h"
#include "model/Terkep.h"
#include "view/Vod.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>

#include <cstdlib>
#include <memory>

namespace vod::gui {
// The window's document and its journal, for the benchmark that turns the journal on and off.
struct TMainTesztHozzaferes {
    static TerkepDokumentum& terkep(TMain& w) { return w.terkep; }
    static TerkepNaplozas& naplo(TMain& w) { return w.naplo_; }
};
} // namespace vod::gui

namespace {

using namespace vod;

// A window with the edit switch over a map whose cells all hold a tile and two numbered
// objects; arg 0: no undo history, else the usual one.
struct SzerkAblak {
    const vodbench::BenchMappa mappa{"vod_bench_visszavonas"}; // before the window: it outlives it
    std::unique_ptr<gui::TMain> w;
    gui::Vod* racs = nullptr;       // the grid, by its object name
    QAction* tereptipus = nullptr; // "mezőtípus növelés" (Q), the command as the menu runs it

    explicit SzerkAblak(bool rogzites, bool naplo = false) {
        vodbench::alkalmazas();
        TerkepAdat adat;
        for (int x = 0; x < Oszlopok; ++x) {
            for (int y = 0; y < Sorok; ++y) {
                MezoRecord& m = adat.mezo(x, y);
                m.terep = static_cast<std::uint8_t>(1 + (x * 7 + y * 3) % 24);
                m.ismert = 1;
                m.datum = 9000;
                m.slotok[0] = {static_cast<std::uint8_t>(1 + (x + y) % KategoriakSzama), 0,
                               static_cast<std::uint16_t>(x * 100 + y)};
                m.slotok[1] = {static_cast<std::uint8_t>(1 + (x + 2 * y) % KategoriakSzama), 0,
                               static_cast<std::uint16_t>(y * 7)};
            }
        }
        TerkepMentese(adat, mappa / "vod.dat");
        gui::Inditas i;
        i.programKonyvtar = mappa.utvonal();
        i.argumentumok = {"MOD"};
        i.parbeszed = std::make_shared<gui::Parbeszed>();
        if (!rogzites) i.visszavonasKorlat = {0, 0};
        w = std::make_unique<gui::TMain>(std::move(i));
        // Shown, so that the command paints its cell into the grid as it does for the player.
        w->resize(1200, 900);
        w->show();
        QApplication::processEvents();
        racs = w->findChild<gui::Vod*>(QStringLiteral("Vod"));
        tereptipus = w->findChild<QAction*>(QStringLiteral("Modositas0101"));
        if (!racs || !tereptipus || !tereptipus->isEnabled()) std::abort(); // nothing would run
        // The journal only where the benchmark asks for it, beside the map in the bench folder.
        TerkepNaplozas& n = gui::TMainTesztHozzaferes::naplo(*w);
        if (naplo) n.bekapcsolas(mappa.utvonal(), [](const std::string&) { std::abort(); });
        else n.kikapcsolas();
        NezetAllapot kurzor = racs->nezet();
        kurzor.Col = 5;
        kurzor.Row = 5;
        racs->nezetBeallitasa(kurzor);
        if (racs->hatter().size() != racs->size()) std::abort(); // nothing would be painted
    }
};

void BM_EgyBillentyusParancs(benchmark::State& state) {
    SzerkAblak a(state.range(0) != 0);
    // Past the first 100 steps every new one drops the oldest, as in a long session.
    for (int i = 0; i < 150; ++i) a.tereptipus->trigger();
    for (auto _ : state) {
        a.tereptipus->trigger();
        benchmark::DoNotOptimize(a.racs->hatter().constBits());
    }
}
BENCHMARK(BM_EgyBillentyusParancs)->ArgName("rogzites")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same command with the undo history, with the recovery journal (arg 1) and without it:
// the journal should stay within 10% of the command.
void BM_EgyBillentyusParancsNaplo(benchmark::State& state) {
    SzerkAblak a(true, state.range(0) != 0);
    for (int i = 0; i < 150; ++i) a.tereptipus->trigger();
    for (auto _ : state) {
        a.tereptipus->trigger();
        benchmark::DoNotOptimize(a.racs->hatter().constBits());
    }
    gui::TMainTesztHozzaferes::terkep(*a.w).valtozasokElvetese();
}
BENCHMARK(BM_EgyBillentyusParancsNaplo)->ArgName("naplo")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

#endif
