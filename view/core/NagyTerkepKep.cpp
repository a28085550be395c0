/*
 * Turns terrain into pictures through two colour tables. The build reads the store and keeps a
 * copy of the terrain; the second function draws from that copy alone and adds the hits, so it
 * needs the source an earlier build returned. The build also calls it for a hit picture wanted
 * without the colour one.
 */
#include "view/core/NagyTerkepKep.h"

#include "view/core/TerepSzin.h"

#include <algorithm>
#include <cstring>

namespace vod {

namespace {

// There is an entry for every value a byte can hold, so a terrain type indexes the tables without
// a range check. The OR fills the top byte: type 1 gives 0xFF0000CC.
struct Szinek {
    std::uint32_t szines[256], fekete[256];
    Szinek() {
        for (int t = 0; t < 256; ++t) {
            szines[t] = 0xFF000000u | TerepSzin(static_cast<std::uint8_t>(t));
            fekete[t] = (t == 1 || t == 6) ? szines[t] : 0xFF000000u;
        }
    }
};

constexpr std::size_t Pontok = static_cast<std::size_t>(Oszlopok) * Sorok;

} // namespace

NagyTerkepForras NagyTerkepKepek(const TerkepAdat& adat, const NagyTerkepCelok& ki) {
    const Szinek sz;
    NagyTerkepForras f;
    const MezoRecord* cellak = adat.cellak();
    // Column by column, as the store lies; each cell's terrain is read once.
    for (int x = 0; x < Oszlopok; ++x) {
        const MezoRecord* oszlop = cellak + static_cast<std::size_t>(x) * Sorok;
        std::uint8_t* forras = f.terep.data() + static_cast<std::size_t>(x) * Sorok;
        for (int y = 0; y < Sorok; ++y) {
            const std::uint8_t t = oszlop[y].terep;
            forras[y] = t;
            const std::size_t i = static_cast<std::size_t>(y) * Oszlopok + x;
            if (ki.szines) ki.szines[i] = sz.szines[t];
            if (ki.fekete) ki.fekete[i] = sz.fekete[t];
        }
    }
    // A finished colour picture is simply copied, so the two targets must not overlap. Otherwise
    // the hit picture is drawn from f, which is complete only after the loop above.
    if (ki.talalatok) {
        if (ki.szines) std::memcpy(ki.talalatok, ki.szines, Pontok * sizeof(std::uint32_t));
        else NagyTerkepKepek(f, nullptr, false, {.talalatok = ki.talalatok});
    }
    return f;
}

void NagyTerkepKepek(const NagyTerkepForras& forras, const FlagTerkep* talalatok, bool feketeAlap,
                     const NagyTerkepCelok& ki) {
    const Szinek sz;
    // feketeAlap counts only together with hits; without them the ground is the colour table.
    const std::uint32_t* alap = talalatok && feketeAlap ? sz.fekete : sz.szines;
    const std::uint8_t* terep = forras.terep.data();
    const std::uint8_t* jelek = talalatok ? talalatok->flagek.data() : nullptr;
    // Blocks of columns row by row: the source and the flags lie by columns, the pictures by
    // rows, and a block's share of a row is a whole number of cache lines.
    constexpr int Blokk = 16;
    for (int x0 = 0; x0 < Oszlopok; x0 += Blokk) {
        // 840 is no multiple of 16, so the last block holds only columns 832 to 839.
        const int x1 = std::min(Oszlopok, x0 + Blokk);
        for (int y = 0; y < Sorok; ++y) {
            const std::size_t sor = static_cast<std::size_t>(y) * Oszlopok;
            for (int x = x0; x < x1; ++x) {
                const std::size_t j = static_cast<std::size_t>(x) * Sorok + y;
                const std::uint8_t t = terep[j];
                if (ki.szines) ki.szines[sor + x] = sz.szines[t];
                if (ki.fekete) ki.fekete[sor + x] = sz.fekete[t];
                // The flags share the source's index j; jelek is null without hits and must be
                // tested before it is read.
                if (ki.talalatok) ki.talalatok[sor + x] = jelek && jelek[j] != 0 ? 0xFFFFFFFFu : alap[t];
            }
        }
    }
}

} // namespace vod
