// The view's two big paints beside a plain fill of the same pixels: a full repaint of a
// 1920 x 1080 grid whose every cell holds a tile and two icons with numbers (goal 2 ms),
// and the rebuild of the overview pictures (goal 2 ms). A cursor step, which repaints two
// cells and never the overview, is reported too.

#ifdef VOD_BENCH_GUI

#include "app/TMain.h"
#include "bench/BenchAlkalmazas.h"
#include "bench/BenchMappa.h"
#include "model/Terkep.h"
#include "view/Vod.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using namespace vod;

using vodbench::alkalmazas;

// A window over a map where every cell is known and holds two numbered objects, so each
// cell paints its tile, two icons and their digits.
struct TeliAblak {
    const vodbench::BenchMappa mappa{"vod_bench_nezet"}; // before the window: it outlives it
    std::unique_ptr<gui::TMain> w;

    TeliAblak() {
        alkalmazas();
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
        i.parbeszed = std::make_shared<gui::Parbeszed>();
        w = std::make_unique<gui::TMain>(std::move(i));
        w->racs()->resize(1920, 1080);
    }
};

void BM_RacsUjrarajzolas(benchmark::State& state) {
    TeliAblak a;
    for (auto _ : state) {
        a.w->TeljesRacsUjrarajzolas();
        benchmark::DoNotOptimize(a.w->racs()->hatter().constBits());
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
        a.w->racs()->setCol(x);
        benchmark::DoNotOptimize(a.w->racs()->hatter().constBits());
    }
}

void BM_NagyTerkepRajzolas(benchmark::State& state) {
    TeliAblak a;
    for (auto _ : state) a.w->NagyTerkepRajzolas();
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

} // namespace

BENCHMARK(BM_RacsUjrarajzolas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SimaKitoltes1920x1080)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KurzorLepes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NagyTerkepRajzolas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SimaKitoltesAttekintes)->Unit(benchmark::kMillisecond);

#endif
