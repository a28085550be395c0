// The kill test's child: changes the map of the folder DIR step by step through a document
// with the journal on (the steps of SEED), then waits to be killed. It writes nothing else but
// one byte on standard output when its steps begin.
// With STEPS it takes that many steps and stops at once, leaving its journal as a kill would
// (scripts/vodtool-compare makes the journal of its recover run so).
//   naplo_gyerek DIR SEED [STEPS]

#include "NaploLepesek.h"
#include "NaplozottDokumentum.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) return 2;
    const std::filesystem::path mappa = argv[1];
    vodteszt::NaplozottDokumentum d;
    d.naplo.bekapcsolas(mappa, [](const std::string&) { std::_Exit(3); });
    d.betoltes([&](vod::TerkepAdat& a) { vod::TerkepBetoltese(a, mappa / vod::EloTerkepFajl); });
    d.naplo.vizsgalat();
    // Tells the test that the steps begin now, so that it can time its kill from here.
    [[maybe_unused]] const auto kiirva = std::fwrite("k", 1, 1, stdout);
    std::fflush(stdout);
    std::mt19937_64 g(std::stoull(argv[2]));
    const int lepesek = argc == 4 ? std::stoi(argv[3]) : vodteszt::NaploLepesSzam;
    for (int i = 0; i < lepesek; ++i) vodteszt::naploLepes(d, g);
    if (argc == 4) {
        d.naplo.kiiras();
        std::_Exit(0);
    }
    for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
}
