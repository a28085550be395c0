// The map as a grid-size picture (33,600 x 5,120 pixels) beside what it is made of: painting
// the same 107,520 cells as the grid paints them, screen by screen, plus a PNG encode of as
// many pixels at the same compression level. Goals: the picture on one core within 2x of that
// sum; on all cores (4 or more) at most 0.4x of the one-core picture, with a peak memory under
// 200 MB (the counter PeakMB; run these benchmarks on their own, --benchmark_filter=TerkepKep,
// as the peak is the process's).

#ifdef VOD_BENCH_GUI

#include "bench/BenchMappa.h"
#include "model/Terkep.h"
#include "view/rajz/Kepek.h"
#include "view/rajz/MezoRajzolas.h"
#include "view/rajz/TerkepKep.h"

#include <png.h>

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>
#include <sys/resource.h>

namespace {

using namespace vod;
using namespace vod::gui;

// Every cell known, two numbered objects, fog over part of it: each cell paints its tile,
// two icons and their digits.
struct Vilag {
    std::unique_ptr<TerkepAdat> adat = std::make_unique<TerkepAdat>();
    std::unique_ptr<FlagTerkep> kod = std::make_unique<FlagTerkep>();
    RajzolasiAllapot a;
    Vilag() {
        for (int x = 0; x < Oszlopok; ++x)
            for (int y = 0; y < Sorok; ++y) {
                MezoRecord& m = adat->mezo(x, y);
                m.terep = static_cast<std::uint8_t>(1 + (x * 7 + y * 3) % 24);
                m.ismert = (x + y) % 11 != 0;
                m.jelolt = (x * y) % 13 == 0;
                m.slotok[0] = {static_cast<std::uint8_t>(1 + (x + y) % KategoriakSzama), 0,
                               static_cast<std::uint16_t>(x * 100 + y)};
                m.slotok[1] = {static_cast<std::uint8_t>(1 + (x + 2 * y) % KategoriakSzama), 0,
                               static_cast<std::uint16_t>(y * 7)};
                if (x > 600 && y > 40 && y < 90) (*kod)(x, y) = 1;
            }
        a.adat = adat.get();
        a.KodTerkep = kod.get();
        a.ikonLathato.fill(true);
        a.Mezokep = &kepek().MezokepNew;
        a.NMezokep = &kepek().NMezokepNew;
        a.KMezoKep = &kepek().KMezokepNew;
        a.kurzorX = a.kurzorY = -1;
    }
};

double csucsMB() {
    rusage r{};
    ::getrusage(RUSAGE_SELF, &r);
    return static_cast<double>(r.ru_maxrss) / 1024.0; // kB on Linux
}

void terkepKep(benchmark::State& state, int szalak) {
    Vilag v;
    const vodbench::BenchMappa mappa("vod_bench_terkepkep");
    for (auto _ : state) terkepKepMentes(mappa / "vod.png", v.a, TerkepKepKeres{.szalak = szalak});
    state.counters["PeakMB"] = csucsMB();
}

// On every core, and its floor: the same picture on one core.
void BM_TerkepKepTeljes(benchmark::State& state) { terkepKep(state, 0); }
void BM_TerkepKepEgyMagon(benchmark::State& state) { terkepKep(state, 1); }

// The grid's painting of 107,520 cells, a 1920 x 1080 screen (48 x 27 cells) at a time.
void racsFestes(Vilag& v) {
    QImage kep(1920, 1080, QImage::Format_RGB32);
    constexpr int V = 48, H = 27;
    int festett = 0;
    for (int y0 = 0; festett < Oszlopok * Sorok; y0 = (y0 + H) % (Sorok - H)) {
        for (int x0 = 0; x0 + V <= Oszlopok && festett < Oszlopok * Sorok; x0 += V) {
            QPainter p(&kep);
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < V; ++x) MezoRajzolas(p, x * 40, y * 40, x0 + x, y0 + y, true, v.a);
            festett += V * H;
        }
    }
    benchmark::DoNotOptimize(kep.constBits());
}

// A PNG of 33,600 x 5,120 pixels at level 6 from one painted band, its bytes counted only.
void pngKodolas(const QImage& sav) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::size_t bajtok = 0;
    png_set_write_fn(
        png, &bajtok, [](png_structp p, png_bytep, png_size_t n) { *static_cast<std::size_t*>(png_get_io_ptr(p)) += n; },
        nullptr);
    png_set_IHDR(png, info, 33600, 5120, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 6);
    png_write_info(png, info);
    png_set_bgr(png);
    png_set_filler(png, 0, PNG_FILLER_AFTER);
    for (int y = 0; y < 5120; ++y) png_write_row(png, sav.constScanLine(y % sav.height()));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    benchmark::DoNotOptimize(bajtok);
}

void BM_RacsFestesEsPngKodolas(benchmark::State& state) {
    Vilag v;
    QImage sav(33600, 160, QImage::Format_RGB32);
    racsSavRajzolas(sav, v.a, 0, Oszlopok, 0, 4);
    for (auto _ : state) {
        racsFestes(v);
        pngKodolas(sav);
    }
}

} // namespace

BENCHMARK(BM_TerkepKepTeljes)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(BM_TerkepKepEgyMagon)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(BM_RacsFestesEsPngKodolas)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

#endif
