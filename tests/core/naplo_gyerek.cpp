// The kill test's child: changes the map of the folder DIR step by step through a document
// with the journal on (the steps of SEED), then waits to be killed. It writes nothing else.
//   naplo_gyerek DIR SEED

#include "NaploLepesek.h"

#include <chrono>
#include <string>
#include <thread>

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const std::filesystem::path mappa = argv[1];
    vod::TerkepDokumentum d;
    d.naploBekapcsolasa(mappa, [](const std::string&) { std::_Exit(3); });
    d.betoltes([&](vod::TerkepAdat& a) { vod::TerkepBetoltese(a, mappa / vod::EloTerkepFajl); });
    d.naploVizsgalata();
    std::mt19937_64 g(std::stoull(argv[2]));
    for (int i = 0; i < vodteszt::NaploLepesSzam; ++i) vodteszt::naploLepes(d, g);
    for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
}
