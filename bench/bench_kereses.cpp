// The object search over the whole map, for a category with any number and with one number,
// on a dense map (20 objects in every cell) and a sparse one (a few cells with an object),
// beside its floor: one plain pass that reads every slot of the store and writes the hit
// plane. The goal: within 2x of the floor.

#include "search/core/Kereses.h"
#include "search/core/NevKereses.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <iterator>
#include <random>
#include <string>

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

// The search by name on a name list of 20,000 names (17 categories of 1,100 objects and
// 1,300 regions, cp1250 with accents) and a dense map whose objects are those names. One
// keystroke filters the rows of every name by the text typed, in the order of their counts;
// the counts come once per change of the map. The goals: a keystroke within 20 ms, and the
// first keystroke after a change (the count and the filter) too.

const Nevlista& nevlista() {
    static const Nevlista l = [] {
        const char* const szotagok[] = {"t\xF6r", "a", "\xE1g", "k\xF5", "rom", "szi", "l\xE9", "v\xF6lgy", "ny\xFA",
                                        "bor", "\xFAt", "ma", "\xF5s", "ke", "f\xFB", "ri", "dal", "erd\xF5"};
        std::mt19937 r(7);
        auto nev = [&] {
            std::string s;
            const int n = 2 + static_cast<int>(r() % 4);
            for (int i = 0; i < n; ++i) s += szotagok[r() % std::size(szotagok)];
            s[0] = static_cast<char>(s[0] == 't' ? 'T' : s[0]);
            return s.substr(0, 30);
        };
        Nevlista n;
        for (int c = 1; c <= KategoriakSzama; ++c)
            for (int i = 1; i <= 1100; ++i) {
                n.ObjektumNevek.push_back({static_cast<std::uint8_t>(c), static_cast<std::uint16_t>(i), nev()});
                n.TajSorrend.push_back(false);
            }
        for (int i = 1; i <= 1300; ++i) {
            n.Tajegysegek.push_back({static_cast<std::uint16_t>(i), nev()});
            n.TajSorrend.push_back(true);
        }
        return n;
    }();
    return l;
}

const TerkepAdat& suruTerkep() {
    static const TerkepAdat a = [] {
        TerkepAdat t;
        std::mt19937 r(8);
        for (int x = 0; x < Oszlopok; ++x)
            for (int y = 0; y < Sorok; ++y) {
                MezoRecord& m = t.mezo(x, y);
                m.taj = static_cast<std::uint16_t>(1 + r() % 1300);
                for (ObjektumSlot& s : m.slotok)
                    s = {static_cast<std::uint8_t>(1 + r() % 17), 0, static_cast<std::uint16_t>(1 + r() % 1100)};
            }
        return t;
    }();
    return a;
}

// Arguments: the text typed (0: "t", one letter, nearly every name; 1: "tör", 2: "vÖlgyerdő").
const char* const Szovegek[] = {"t", "tör", "vÖlgyerdő"};

void BM_NevSzures(benchmark::State& st) {
    static NevKereso k = [] {
        NevKereso kereso(nevlista());
        kereso.szamolas(suruTerkep());
        return kereso;
    }();
    const char* szoveg = Szovegek[st.range(0)];
    std::size_t db = 0;
    for (auto _ : st) {
        const auto sorok = k.szures(szoveg);
        db = sorok.size();
        benchmark::DoNotOptimize(sorok.data());
    }
    st.counters["sorok"] = static_cast<double>(db);
}
BENCHMARK(BM_NevSzures)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// The first keystroke after a change of the map: the counts of every name, then the filter.
void BM_NevSzamolasEsSzures(benchmark::State& st) {
    static NevKereso k(nevlista());
    for (auto _ : st) {
        k.szamolas(suruTerkep());
        const auto sorok = k.szures(Szovegek[1]);
        benchmark::DoNotOptimize(sorok.data());
    }
}
BENCHMARK(BM_NevSzamolasEsSzures)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
