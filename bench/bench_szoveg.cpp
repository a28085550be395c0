// The text routines on big inputs: the dump of a dense map beside one fwrite of the same
// bytes (synced and renamed alike), reading the dump back, and the game map import of a
// million records.

#include "bench/BenchMappa.h"
#include "io/SzovegesMentes.h"
#include "io/VhImport.h"
#include "model/Fajl.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <fcntl.h>
#include <unistd.h>

using namespace vod;

namespace {

// A folder for the benchmark's files, removed at exit.
const std::filesystem::path& mappa() {
    static const vodbench::BenchMappa m("vod_bench_szoveg");
    return m.utvonal();
}

// Every cell with terrain, date, region, both flags and 20 objects: the largest dump.
const TerkepAdat& suruTerkep() {
    static const TerkepAdat adat = [] {
        TerkepAdat a;
        std::mt19937 r(1);
        for (int x = 0; x < Oszlopok; ++x)
            for (int y = 0; y < Sorok; ++y) {
                MezoRecord& m = a.mezo(x, y);
                m.terep = static_cast<std::uint8_t>(1 + r() % 24);
                m.datum = static_cast<std::uint16_t>(9000 + r() % 2000);
                m.taj = static_cast<std::uint16_t>(1 + r() % 999);
                m.ismert = 1;
                m.jelolt = 1;
                for (auto& s : m.slotok)
                    s = {static_cast<std::uint8_t>(1 + r() % 17), 0,
                         static_cast<std::uint16_t>(r() % 3000)};
            }
        return a;
    }();
    return adat;
}

const std::string& suruSzoveg() {
    static const std::string s = SzovegesKiiras(suruTerkep());
    return s;
}

// The whole command: build the dump and replace the file atomically (with its fsync).
void BM_SzovegesMentes(benchmark::State& st) {
    const auto fajl = mappa() / "vod.txt";
    for (auto _ : st) SzovegesMentes(suruTerkep(), fajl);
    st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations() * suruSzoveg().size()));
}
BENCHMARK(BM_SzovegesMentes)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: the same bytes with one fwrite into a new file beside the target, flushed and
// synced, renamed over it and the folder synced, as the atomic replace does.
void BM_FwriteAtomikus(benchmark::State& st) {
    const auto fajl = mappa() / "fwrite.txt";
    const auto ideiglenes = mappa() / ".fwrite.txt.tmp";
    const std::string& s = suruSzoveg();
    for (auto _ : st) {
        std::FILE* f = std::fopen(ideiglenes.c_str(), "wb");
        if (!f) {
            st.SkipWithError("fopen");
            return;
        }
        std::fwrite(s.data(), 1, s.size(), f);
        std::fflush(f);
        ::fsync(::fileno(f));
        std::fclose(f);
        std::rename(ideiglenes.c_str(), fajl.c_str());
        const int d = ::open(mappa().c_str(), O_RDONLY | O_DIRECTORY);
        ::fsync(d);
        ::close(d);
    }
    st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations() * s.size()));
}
BENCHMARK(BM_FwriteAtomikus)->Unit(benchmark::kMillisecond)->UseRealTime();

// Reading the dense dump back into an empty map, file read included.
void BM_SzovegesBeolvasas(benchmark::State& st) {
    const auto fajl = mappa() / "vod_be.txt";
    fajlIrasAtomikus(fajl, suruSzoveg());
    TerkepAdat t;
    for (auto _ : st) {
        st.PauseTiming();
        t.nullazas();
        st.ResumeTiming();
        bool objektum = false;
        SzovegesBeolvasas(t, fajl, objektum);
        benchmark::DoNotOptimize(t.bajtok());
    }
    st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations() * suruSzoveg().size()));
}
BENCHMARK(BM_SzovegesBeolvasas)->Unit(benchmark::kMillisecond)->UseRealTime();

// Beside it: the same file read whole into memory, nothing parsed.
void BM_SzovegFajlOlvasas(benchmark::State& st) {
    const auto fajl = mappa() / "vod_be.txt";
    fajlIrasAtomikus(fajl, suruSzoveg());
    for (auto _ : st) {
        std::string s = fajlBeolvasas(fajl);
        benchmark::DoNotOptimize(s.data());
    }
    st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations() * suruSzoveg().size()));
}
BENCHMARK(BM_SzovegFajlOlvasas)->Unit(benchmark::kMillisecond)->UseRealTime();

// A 5,000-line vod.lst and 10^6 records of every kind, a tenth of the " T " codes unknown.
void BM_VhImport(benchmark::State& st) {
    const auto dir = mappa() / "import";
    std::filesystem::create_directories(dir);
    std::mt19937 r(7);
    std::string lst, vh, qor;
    for (int i = 0; i < 5000; ++i) {
        const int kod = i % 50 == 0 ? 999 : 1 + static_cast<int>(r() % 17);
        lst += std::to_string(kod) + " " + std::to_string(100 + i) + " Objektum neve " +
               std::to_string(i) + "\r\n";
    }
    for (int i = 1; i <= 3000; ++i) qor += std::to_string(i) + " Targy " + std::to_string(i) + "\r\n";
    static const char* const tipusok[] = {" T ", " T ", " T ", " T ", " E ", " S ",
                                          " O ", " C ", " R ", " M ", " L ", " K "};
    for (int i = 0; i < 1000000; ++i) {
        const char* t = tipusok[r() % std::size(tipusok)];
        int ertek = static_cast<int>(r() % 10 == 0 ? 6000 + r() % 1000 : 100 + r() % 5000);
        if (t[1] != 'T') ertek = static_cast<int>(r() % 300);
        vh += std::to_string(r() % Oszlopok) + " " + std::to_string(r() % Sorok) + t +
              std::to_string(ertek) + "\r\n";
    }
    fajlIrasAtomikus(dir / "vod.lst", lst);
    fajlIrasAtomikus(dir / "_qor.csv", qor);
    fajlIrasAtomikus(dir / "vh.txt", vh);
    TerkepAdat adat;
    for (auto _ : st) {
        VhImport(adat, dir);
        benchmark::DoNotOptimize(adat.bajtok());
    }
    st.counters["records/s"] =
        benchmark::Counter(static_cast<double>(st.iterations()) * 1e6, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_VhImport)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
