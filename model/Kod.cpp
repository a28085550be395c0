/*
 * Loads a square of fog flags into a zeroed plane, going through a local buffer so that a short
 * file sets no flag.
 */
#include "model/Kod.h"

#include "model/Fajl.h"
#include "model/Hiba.h"

namespace vod {

void KodokBetoltese(FlagTerkep& KodTerkep, const std::filesystem::path& fajl) {
    KodTerkep.nullazas();
    unsigned char blokk[KodMeret * KodMeret];
    std::size_t olvasott = fajlElejeOlvasas(fajl, blokk, sizeof blokk);
    if (olvasott < sizeof blokk)
        fajlHiba(fajl, "olvasás a fájl végén túl: a ködfájl " + std::to_string(olvasott) +
                           " bájtos, 1600 bájtosnak kell lennie");
    // Byte 41 has k = 1 and i = 1, so it sets cell (673, 45).
    for (int k = 0; k < KodMeret; ++k)
        for (int i = 0; i < KodMeret; ++i)
            KodTerkep(KodOszlop + k, KodSor + i) = blokk[KodMeret * k + i] == 1 ? 1 : 0;
}

} // namespace vod
