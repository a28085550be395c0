// Loading and saving the whole map against the plain cost of moving its 9,461,760 bytes
// through the file system the way the save does (synced, renamed). The goal: load + save
// within 1.5 x of that plain read + write.

#include "bench/BenchMappa.h"
#include "model/Terkep.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <fcntl.h>
#include <unistd.h>

namespace {

using vodbench::BenchMappa;

// A map with something in every cell, saved once so that each run starts from a full file.
void teliTerkep(vod::TerkepAdat& adat, const std::filesystem::path& fajl) {
    for (std::size_t i = 0; i < vod::TerkepBajtok; ++i)
        adat.bajtok()[i] = static_cast<unsigned char>(i * 13 + 1);
    vod::TerkepMentese(adat, fajl);
}

void BM_TerkepBetolteseMentese(benchmark::State& state) {
    const BenchMappa mappa("vod_bench");
    const auto fajl = mappa / "vod.dat";
    vod::TerkepAdat adat;
    teliTerkep(adat, fajl);
    for (auto _ : state) {
        vod::TerkepBetoltese(adat, fajl);
        benchmark::DoNotOptimize(adat.bajtok());
        vod::TerkepMentese(adat, fajl);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 2 *
                            static_cast<std::int64_t>(vod::TerkepBajtok));
}

// The floor: the same bytes read with one fread, then written as the atomic save writes
// them, the plain way: one fwrite into a new file beside it, flushed and synced, renamed over
// the map and the folder synced.
void BM_NyersOlvasasAtomikusIras(benchmark::State& state) {
    BenchMappa mappa("vod_bench_terkep_nyers");
    const auto fajl = mappa / "vod.dat";
    const auto ideiglenes = mappa / ".vod.dat.tmp";
    {
        vod::TerkepAdat adat;
        teliTerkep(adat, fajl);
    }
    std::unique_ptr<unsigned char[]> puffer(new unsigned char[vod::TerkepBajtok]);
    for (auto _ : state) {
        std::FILE* be = std::fopen(fajl.c_str(), "rb");
        if (!be) throw std::runtime_error("fopen");
        std::size_t n = std::fread(puffer.get(), 1, vod::TerkepBajtok, be);
        std::fclose(be);
        benchmark::DoNotOptimize(puffer.get());
        std::FILE* ki = std::fopen(ideiglenes.c_str(), "wb");
        if (!ki) throw std::runtime_error("fopen");
        n += std::fwrite(puffer.get(), 1, vod::TerkepBajtok, ki);
        std::fflush(ki);
        ::fsync(::fileno(ki));
        std::fclose(ki);
        if (std::rename(ideiglenes.c_str(), fajl.c_str()) != 0) throw std::runtime_error("rename");
        const int d = ::open(fajl.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
        ::fsync(d);
        ::close(d);
        if (n != 2 * vod::TerkepBajtok) throw std::runtime_error("short read or write");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 2 *
                            static_cast<std::int64_t>(vod::TerkepBajtok));
}

} // namespace

BENCHMARK(BM_TerkepBetolteseMentese)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_NyersOlvasasAtomikusIras)->Unit(benchmark::kMillisecond)->UseRealTime();
