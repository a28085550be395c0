#include "view/core/NagyTerkepKep.h"

#include "view/core/TerepSzin.h"

namespace vod {

void NagyTerkepKepek(const TerkepAdat& adat, std::uint32_t* szines, std::uint32_t* fekete) {
    std::uint32_t tabla[256];
    for (int t = 0; t < 256; ++t) tabla[t] = 0xFF000000u | TerepSzin(static_cast<std::uint8_t>(t));
    const MezoRecord* cellak = adat.cellak();
    for (int x = 0; x < Oszlopok; ++x) {
        const MezoRecord* oszlop = cellak + static_cast<std::size_t>(x) * Sorok;
        for (int y = 0; y < Sorok; ++y) {
            std::uint8_t t = oszlop[y].terep;
            std::uint32_t sz = tabla[t];
            szines[y * Oszlopok + x] = sz;
            fekete[y * Oszlopok + x] = (t == 1 || t == 6) ? sz : 0xFF000000u;
        }
    }
}

} // namespace vod
