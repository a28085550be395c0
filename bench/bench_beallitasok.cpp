// vod.ini with the most saved positions the start reads (10,000): reading them at start and
// writing them back at close, each in time proportional to the file's size.

#include "model/Beallitasok.h"
#include "model/MezoRecord.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace vod;

std::vector<MentettPozicio> teliLista() {
    std::vector<MentettPozicio> lista;
    for (int i = 0; i < MaxKoordHatar; ++i)
        lista.push_back({"Hely " + std::to_string(i), static_cast<std::uint16_t>(i % Oszlopok),
                         static_cast<std::uint16_t>(i % Sorok)});
    return lista;
}

void BM_PoziciokBeolvasasa(benchmark::State& st) {
    IniFajl ini;
    PoziciokMentese(ini, teliLista());
    const std::string szoveg = ini.szoveg();
    for (auto _ : st) benchmark::DoNotOptimize(PoziciokBeolvasasa(IniFajl::szovegbol(szoveg)));
}
BENCHMARK(BM_PoziciokBeolvasasa)->Unit(benchmark::kMillisecond)->UseRealTime();

// The close: the file already holds the list, every key is changed in its place.
void BM_PoziciokMentese(benchmark::State& st) {
    const auto lista = teliLista();
    IniFajl elotte;
    PoziciokMentese(elotte, lista);
    const std::string szoveg = elotte.szoveg();
    for (auto _ : st) {
        IniFajl ini = IniFajl::szovegbol(szoveg);
        PoziciokMentese(ini, lista);
        benchmark::DoNotOptimize(ini.szoveg());
    }
}
BENCHMARK(BM_PoziciokMentese)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
