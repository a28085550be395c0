// The object search over the whole map, for a category with any number and with one number,
// on a dense map (20 objects in every cell) and a sparse one (a few cells with an object),
// beside its floor: one plain pass that reads every slot of the store and writes the hit
// plane. The goal: within 2x of the floor.

#include "search/core/Kereses.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <random>

namespace {

using namespace vod;

const TerkepAdat& terkep(bool suru) {
    auto keszit = [](bool s) {
        TerkepAdat a;
        std::mt19937 r(s ? 3 : 4);
        for (int x = 0; x < Oszlopok; ++x)
            for (int y = 0; y < Sorok; ++y) {
                MezoRecord& m = a.mezo(x, y);
                m.terep = static_cast<std::uint8_t>(1 + r() % 24);
                const int db = s ? SlotokSzama : (r() % 25 == 0 ? 1 + static_cast<int>(r() % 2) : 0);
                for (int i = 0; i < db; ++i)
                    m.slotok[i] = {static_cast<std::uint8_t>(1 + r() % 17), 0,
                                   static_cast<std::uint16_t>(r() % 60)};
            }
        return a;
    };
    static const TerkepAdat suruT = keszit(true), ritkaT = keszit(false);
    return suru ? suruT : ritkaT;
}

// Arguments: dense (1) or sparse (0); one number (1) or any number (0).
void BM_ObjektumKereses(benchmark::State& st) {
    const TerkepAdat& adat = terkep(st.range(0) != 0);
    const long szam = st.range(1) != 0 ? 42 : 0;
    static FlagTerkep talalat;
    for (auto _ : st) {
        ObjektumKereses(adat, talalat, 7, szam, false);
        benchmark::DoNotOptimize(talalat.flagek.data());
    }
}
BENCHMARK(BM_ObjektumKereses)
    ->Args({1, 0})->Args({1, 1})->Args({0, 0})->Args({0, 1})
    ->Unit(benchmark::kMicrosecond)->UseRealTime();

// The floor: every slot word of every cell read once, one flag written per cell.
void BM_KeresesPadlo(benchmark::State& st) {
    const TerkepAdat& adat = terkep(st.range(0) != 0);
    static FlagTerkep talalat;
    for (auto _ : st) {
        const MezoRecord* m = adat.cellak();
        for (std::size_t i = 0; i < talalat.flagek.size(); ++i) {
            std::uint32_t w[SlotokSzama];
            std::memcpy(w, m[i].slotok, sizeof w);
            std::uint32_t o = 0;
            for (std::uint32_t v : w) o |= v;
            talalat.flagek[i] = static_cast<std::uint8_t>(o);
        }
        benchmark::DoNotOptimize(talalat.flagek.data());
    }
}
BENCHMARK(BM_KeresesPadlo)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
