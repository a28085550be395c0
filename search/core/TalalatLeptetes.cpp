#include "search/core/TalalatLeptetes.h"

namespace vod {

std::optional<TalalatHely> TalalatLeptetes(const FlagTerkep& talalat, int col, int row, bool elore) {
    constexpr int N = Oszlopok * Sorok;
    const int kurzor = col * Sorok + row;
    // One pass: the count of hits, the hits before and after the cursor nearest to it, and
    // the first and the last hit for the wrap.
    int osszes = 0, elso = -1, utolso = -1, elotte = -1, utana = -1;
    int elotteSzam = 0; // hits at indices below the cursor
    bool kurzorTalalat = false;
    for (int i = 0; i < N; ++i) {
        if (talalat.flagek[static_cast<std::size_t>(i)] == 0) continue;
        ++osszes;
        if (elso < 0) elso = i;
        utolso = i;
        if (i < kurzor) {
            elotte = i;
            ++elotteSzam;
        } else if (i == kurzor) {
            kurzorTalalat = true;
        } else if (utana < 0) {
            utana = i;
        }
    }
    if (osszes == 0) return std::nullopt;
    int cel = 0, sorszam = 0;
    if (elore) {
        if (utana >= 0) {
            cel = utana;
            sorszam = elotteSzam + (kurzorTalalat ? 1 : 0) + 1;
        } else {
            cel = elso; // round the end
            sorszam = 1;
        }
    } else {
        if (elotte >= 0) {
            cel = elotte;
            sorszam = elotteSzam;
        } else {
            cel = utolso; // round the start
            sorszam = osszes;
        }
    }
    return TalalatHely{cel / Sorok, cel % Sorok, sorszam, osszes};
}

} // namespace vod
