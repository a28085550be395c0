#include "view/core/NagyTerkepKep.h"

#include "view/core/TerepSzin.h"

namespace vod {

NagyTerkepForras NagyTerkepForrasa(const TerkepAdat& adat) {
    NagyTerkepForras f;
    const MezoRecord* cellak = adat.cellak();
    for (int x = 0; x < Oszlopok; ++x) {
        const MezoRecord* oszlop = cellak + static_cast<std::size_t>(x) * Sorok;
        for (int y = 0; y < Sorok; ++y) f.terep[static_cast<std::size_t>(y) * Oszlopok + x] = oszlop[y].terep;
    }
    return f;
}

void NagyTerkepKepek(const NagyTerkepForras& forras, const FlagTerkep* talalatok, bool feketeAlap,
                     const NagyTerkepCelok& ki) {
    std::uint32_t szines[256], fekete[256];
    for (int t = 0; t < 256; ++t) {
        szines[t] = 0xFF000000u | TerepSzin(static_cast<std::uint8_t>(t));
        fekete[t] = (t == 1 || t == 6) ? szines[t] : 0xFF000000u;
    }
    const std::uint8_t* terep = forras.terep.data();
    const std::size_t n = static_cast<std::size_t>(Oszlopok) * Sorok;
    if (ki.szines)
        for (std::size_t i = 0; i < n; ++i) ki.szines[i] = szines[terep[i]];
    if (ki.fekete)
        for (std::size_t i = 0; i < n; ++i) ki.fekete[i] = fekete[terep[i]];
    if (!ki.talalatok) return;
    const std::uint32_t* alap = talalatok && feketeAlap ? fekete : szines;
    for (int y = 0; y < Sorok; ++y) {
        const std::size_t sor = static_cast<std::size_t>(y) * Oszlopok;
        for (int x = 0; x < Oszlopok; ++x)
            ki.talalatok[sor + x] = talalatok && (*talalatok)(x, y) != 0 ? 0xFFFFFFFFu : alap[terep[sor + x]];
    }
}

} // namespace vod
