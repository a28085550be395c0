// Loading and saving the whole map against the plain cost of moving its 9,461,760 bytes
// through the file system. The goal: load + save within 1.5 x of a plain read + write.

#include "bench/BenchMappa.h"
#include "model/Terkep.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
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

// The same bytes with fread and fwrite into an open file, nothing else. With
// Arg(1) the write is also flushed to disk, as the atomic save of the map does.
void BM_NyersOlvasasIras(benchmark::State& state) {
    const bool lemezre = state.range(0) != 0;
    const BenchMappa mappa("vod_bench");
    const auto fajl = mappa / "vod.dat";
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
        std::FILE* ki = std::fopen(fajl.c_str(), "wb");
        if (!ki) throw std::runtime_error("fopen");
        n += std::fwrite(puffer.get(), 1, vod::TerkepBajtok, ki);
        if (lemezre) {
            std::fflush(ki);
            ::fsync(::fileno(ki));
        }
        std::fclose(ki);
        if (n != 2 * vod::TerkepBajtok) throw std::runtime_error("short read or write");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 2 *
                            static_cast<std::int64_t>(vod::TerkepBajtok));
}

} // namespace

BENCHMARK(BM_TerkepBetolteseMentese)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_NyersOlvasasIras)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
