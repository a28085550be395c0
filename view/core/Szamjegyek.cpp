/*
 * Prepares what a cell shows of its objects: the number as four digit places, and the slots whose
 * icons fit.
 */
#include "view/core/Szamjegyek.h"

#include <string>

namespace vod {

Szamjegyek SzamjegyekSzamra(std::uint16_t szam) {
    std::string s = std::to_string(szam);
    // Cutting comes before padding, since 4 - s.size() would wrap for five digits: 65535 becomes
    // 6553, 57 becomes 0057.
    if (s.size() > 4) s.resize(4);
    s.insert(0, 4 - s.size(), '0');
    Szamjegyek e{4, {}};
    for (int p = 0; p < 4; ++p) e.jegy[static_cast<std::size_t>(p)] = s[static_cast<std::size_t>(p)] - '0';
    // 0057 starts at place 3; 0000 finds no digit here and keeps the preset 4.
    for (int p = 0; p < 4; ++p)
        if (s[static_cast<std::size_t>(p)] != '0') {
            e.elso = p + 1;
            break;
        }
    return e;
}

IkonSlotok LathatoIkonok(const MezoRecord& mezo, const std::array<bool, KategoriakSzama + 1>& lathato) {
    IkonSlotok e;
    for (int i = 0; i < SlotokSzama && e.db < 2; ++i) {
        int c = mezo.slotok[i].kategoria;
        // The range is tested before c indexes lathato. Skipped slots do not use up one of the two
        // places.
        if (c < 1 || c > KategoriakSzama || !lathato[static_cast<std::size_t>(c)]) continue;
        e.slot[static_cast<std::size_t>(e.db++)] = i;
    }
    return e;
}

} // namespace vod
