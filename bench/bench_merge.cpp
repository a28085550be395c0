// Full-width merge of a dense map into another dense map, beside its floor: reading the
// source file and one pass over both stores. The merge should stay within 3x of the floor.
// The merge shares its columns (their reading and merging) out among the processor's cores;
// the floor runs on one, as a plain read and pass would.
// The undo step of the same merge (the copy of the store before, the comparison after) should
// take less time than the merge itself. The merge's preview (the copy, the merge with its
// per-cell reports, the comparison) should stay within 2x of the merge.

#include "bench/BenchMappa.h"
#include "edit/core/BeolvasztasElonezet.h"
#include "edit/core/TerkepNaplo.h"
#include "edit/core/Visszavonas.h"
#include "io/JoinmapUnit.h"
#include "model/Fajl.h"
#include "model/Valtozasok.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <unistd.h>

namespace {

using namespace vod;

// Two maps with every cell surveyed (terrain, date, region) and the first n slots of every
// cell used; the source is the same world seen by another player: half its cells newer,
// a quarter of its objects not in the map (with n = 20 the full cells give up slot 20),
// some numbers differing on altars, rune stones and buildings.
struct Suru {
    TerkepAdat jelenlegi;
    vodbench::BenchMappa mappa;
    std::filesystem::path fajl;

    explicit Suru(int n) : mappa("vod_bench_merge_" + std::to_string(n)), fajl(mappa / "forras.dat") {
        std::mt19937 rnd(12345);
        auto veletlen = [&](int tol, int ig) {
            return std::uniform_int_distribution<int>(tol, ig)(rnd);
        };
        TerkepAdat forras;
        for (int x = 0; x < Oszlopok; ++x) {
            for (int y = 0; y < Sorok; ++y) {
                MezoRecord& d = jelenlegi.mezo(x, y);
                d.terep = static_cast<std::uint8_t>(veletlen(1, 24));
                d.datum = static_cast<std::uint16_t>(veletlen(9000, 10000));
                d.ismert = static_cast<std::uint8_t>(veletlen(0, 1));
                d.taj = static_cast<std::uint16_t>(veletlen(0, 999));
                for (int i = 0; i < n; ++i) {
                    auto& s = d.slotok[i];
                    s.kategoria = static_cast<std::uint8_t>(veletlen(1, KategoriakSzama));
                    s.szam = static_cast<std::uint16_t>(veletlen(0, 40));
                }
                MezoRecord& f = forras.mezo(x, y);
                f = d;
                f.datum = static_cast<std::uint16_t>(d.datum + veletlen(-300, 300));
                f.ismert = 1;
                f.taj = static_cast<std::uint16_t>(veletlen(1, 999));
                if (veletlen(0, 3) == 0) f.terep = static_cast<std::uint8_t>(veletlen(1, 24));
                for (int i = 0; i < n; ++i) {
                    auto& s = f.slotok[i];
                    int mi = veletlen(0, 7);
                    if (mi < 2) {
                        s.kategoria = static_cast<std::uint8_t>(veletlen(1, KategoriakSzama));
                        s.szam = static_cast<std::uint16_t>(veletlen(0, 40));
                    } else if (mi == 2) {
                        s.szam = static_cast<std::uint16_t>(veletlen(0, 40));
                    }
                }
            }
        }
        fajlIrasAtomikus(fajl, forras.bajtok(), TerkepBajtok);
    }
};

Suru& suru(int n) {
    static std::map<int, std::unique_ptr<Suru>> tarolo;
    auto& s = tarolo[n];
    if (!s) s = std::make_unique<Suru>(n);
    return *s;
}

void BM_Merge840Dense(benchmark::State& state) {
    Suru& s = suru(static_cast<int>(state.range(0)));
    TerkepAdat t;
    for (auto _ : state) {
        state.PauseTiming();
        t = s.jelenlegi;
        state.ResumeTiming();
        TerkepBeolvasztas(t, s.fajl, Oszlopok);
        benchmark::DoNotOptimize(t.bajtok());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * TerkepBajtok);
}
BENCHMARK(BM_Merge840Dense)->Arg(4)->Arg(20)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: the same read of the source file, then every word of both stores once.
void BM_ReadAndOnePass840(benchmark::State& state) {
    Suru& s = suru(static_cast<int>(state.range(0)));
    TerkepAdat t;
    for (auto _ : state) {
        state.PauseTiming();
        t = s.jelenlegi;
        state.ResumeTiming();
        std::unique_ptr<MezoRecord[]> forras(new MezoRecord[Oszlopok * Sorok]);
        fajlElejeOlvasas(s.fajl, forras.get(), TerkepBajtok);
        const auto* a = reinterpret_cast<const unsigned char*>(forras.get());
        const unsigned char* b = t.bajtok();
        std::uint64_t osszeg = 0;
        for (std::size_t i = 0; i < TerkepBajtok; i += 8) {
            std::uint64_t u, v;
            std::memcpy(&u, a + i, 8);
            std::memcpy(&v, b + i, 8);
            osszeg += u ^ v;
        }
        benchmark::DoNotOptimize(osszeg);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * TerkepBajtok);
}
BENCHMARK(BM_ReadAndOnePass840)->Arg(4)->Arg(20)->Unit(benchmark::kMillisecond)->UseRealTime();

// Only the recording of the merge's undo step: the copy before and the comparison after,
// with the history already full, so each new step also drops the oldest.
void BM_Merge840UndoStep(benchmark::State& state) {
    Suru& s = suru(static_cast<int>(state.range(0)));
    TerkepAdat t;
    Visszavonas v;
    for (auto _ : state) {
        state.PauseTiming();
        t = s.jelenlegi;
        state.ResumeTiming();
        v.teljesElotte(t);
        state.PauseTiming();
        TerkepBeolvasztas(t, s.fajl, Oszlopok);
        state.ResumeTiming();
        v.teljesUtana(t);
        benchmark::DoNotOptimize(v.bajtok());
    }
    // About how many cells a step holds (a changed cell takes one CellaValtozas).
    const double lepesek = static_cast<double>(std::max<std::size_t>(1, v.lepesekSzama()));
    state.counters["cells_per_step"] = static_cast<double>(v.bajtok()) / (sizeof(CellaValtozas) * lepesek);
}
BENCHMARK(BM_Merge840UndoStep)->Arg(4)->Arg(20)->Unit(benchmark::kMillisecond);

// The preview of the same merge: everything it does before the window opens. Its result holds
// the one extra store the preview keeps while it is open. It is the merge itself plus a copy of
// the store and one comparison of the two, each a pass over both: within 2.5x of the merge.
void BM_MergePreview840Dense(benchmark::State& state) {
    Suru& s = suru(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        BeolvasztasElonezet e = BeolvasztasElonezetKeszitese(s.jelenlegi, s.fajl, Oszlopok);
        benchmark::DoNotOptimize(e.utana->bajtok());
        state.counters["changed_cells"] = static_cast<double>(e.valtozasok.mezok);
    }
}
BENCHMARK(BM_MergePreview840Dense)->Arg(4)->Arg(20)->Unit(benchmark::kMillisecond)->UseRealTime();
// The journal's record of the same merge (here a full copy of the store, smaller than its
// cells) as the command waits for it: built and handed to the journal's thread, which writes it
// (and every fourth one rewrites the journal as one full copy, as a long session does) off the
// key path, outside the timing. It should take less time than the merge.
void BM_Merge840NaploRekord(benchmark::State& state) {
    Suru& s = suru(static_cast<int>(state.range(0)));
    TerkepAdat t = s.jelenlegi;
    TerkepBeolvasztas(t, s.fajl, Oszlopok);
    const TerkepValtozasok v = TerkepOsszevetes(s.jelenlegi, t);
    const TerkepAzonosito azonosito = AdatAzonosito(s.jelenlegi);
    const std::filesystem::path ut = s.mappa / "vod.dat.naplo";
    NaploIro naplo;
    naplo.kezdes(ut, azonosito, t, v.cellak, true);
    for (auto _ : state) {
        naplo.cellak(t, v.cellak.data(), v.cellak.size(), true, azonosito);
        benchmark::DoNotOptimize(naplo.meret());
        state.PauseTiming();
        naplo.kiiras();
        state.ResumeTiming();
    }
    naplo.lezaras();
    fajlTorles(ut);
    state.counters["cells"] = static_cast<double>(v.cellak.size());
}
BENCHMARK(BM_Merge840NaploRekord)->Arg(4)->Arg(20)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
