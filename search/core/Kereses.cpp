#include "search/core/Kereses.h"

#include <cstring>

namespace vod {

void ObjektumKereses(const TerkepAdat& adat, FlagTerkep& talalat, int c, long n, bool plusz) {
    // Each slot compared as its 4 file bytes (category, spare, number) under a mask, all 20
    // of a cell without a branch: whether a slot matches is close to random on a dense map,
    // and a fixed run of compares the compiler can do four at a time costs less than one
    // wrong guess. A category or number no slot can hold matches nothing.
    const bool lehet = c >= 0 && c <= 0xFF && n <= 0xFFFF;
    const std::uint32_t maszk = n <= 0 ? 0x000000FFu : SlotMaszkTartalekNelkul;
    const std::uint32_t kulcs =
        lehet ? static_cast<std::uint32_t>(c) | (n <= 0 ? 0u : static_cast<std::uint32_t>(n) << 16)
              : 0xFFFFFFFFu; // never equal to a masked word
    const MezoRecord* m = adat.cellak();
    std::uint8_t* t = talalat.flagek.data();
    for (std::size_t i = 0; i < talalat.flagek.size(); ++i) {
        std::uint32_t w[SlotokSzama];
        std::memcpy(w, m[i].slotok, sizeof w);
        unsigned van = 0;
        for (int k = 0; k < SlotokSzama; ++k) van |= (w[k] & maszk) == kulcs;
        // With plusz a hit stays a hit, with its flag as it was.
        t[i] = plusz && t[i] != 0 ? t[i] : static_cast<std::uint8_t>(van);
    }
}

void TajKereses(const TerkepAdat& adat, FlagTerkep& talalat, std::uint16_t id, bool plusz) {
    const MezoRecord* m = adat.cellak();
    std::uint8_t* t = talalat.flagek.data();
    for (std::size_t i = 0; i < talalat.flagek.size(); ++i)
        t[i] = plusz && t[i] != 0 ? t[i] : static_cast<std::uint8_t>(m[i].taj == id);
}

void RegiMezokKeresese(const TerkepAdat& adat, FlagTerkep& talalat, int napok, bool datumNelkul, std::uint16_t ma) {
    const MezoRecord* m = adat.cellak();
    for (std::size_t i = 0; i < talalat.flagek.size(); ++i) {
        const std::uint16_t d = m[i].datum;
        const bool regi = d == 0 ? datumNelkul : d < ma && ma - d > napok;
        talalat.flagek[i] = regi ? 1 : 0;
    }
}

} // namespace vod
