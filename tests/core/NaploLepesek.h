#pragma once
// The steps of the kill test's child: a deterministic mix, from a seed, of one-cell changes,
// whole-map changes (a few cells, or every cell: full copies in the journal), undo and redo. The
// test runs the same steps itself to know every state the map passes through.

#include "edit/core/TerkepDokumentum.h"

#include <cstdint>
#include <random>

namespace vodteszt {

inline constexpr int NaploLepesSzam = 150;

inline void naploLepes(vod::TerkepDokumentum& d, std::mt19937_64& g) {
    const auto szam = [&](std::uint64_t n) { return static_cast<int>(g() % n); };
    const int fajta = szam(100);
    if (fajta < 50) {
        const int x = szam(vod::Oszlopok), y = szam(vod::Sorok), bajt = szam(sizeof(vod::MezoRecord));
        const auto ertek = static_cast<unsigned char>(szam(256));
        d.cellaValtoztatas(x, y, [&](vod::MezoRecord& m) { reinterpret_cast<unsigned char*>(&m)[bajt] = ertek; });
    } else if (fajta < 66) {
        const int db = 1 + szam(3000);
        std::mt19937_64 belso(g());
        d.teljesValtoztatas([&](vod::TerkepAdat& a, bool&) {
            for (int i = 0; i < db; ++i)
                a.bajtok()[belso() % vod::TerkepBajtok] = static_cast<unsigned char>(belso());
        });
    } else if (fajta < 69) {
        const auto ertek = static_cast<std::uint16_t>(szam(65536));
        d.teljesValtoztatas([&](vod::TerkepAdat& a, bool&) {
            for (int x = 0; x < vod::Oszlopok; ++x)
                for (int y = 0; y < vod::Sorok; ++y) a.mezo(x, y).datum = ertek;
        });
    } else if (fajta < 85) {
        d.visszavonas();
    } else {
        d.ujra();
    }
}

// The map file the child starts from.
inline vod::TerkepAdat naploKezdoTerkep() {
    vod::TerkepAdat a;
    for (int x = 0; x < vod::Oszlopok; x += 7) a.mezo(x, x % vod::Sorok).terep = 5;
    return a;
}

} // namespace vodteszt
