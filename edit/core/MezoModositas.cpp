/*
 * Puts one set of dialog choices into a cell record, the single fields first and then slot by
 * slot.
 */
#include "edit/core/MezoModositas.h"

namespace vod {

void ValasztasokBeirasa(MezoRecord& m, const ModositasValasztasok& v, std::uint16_t ma) {
    m.terep = v.terep;
    m.datum = ma;
    m.ismert = v.ismert ? 1 : 0;
    m.taj = static_cast<std::uint16_t>(v.taj);
    for (int i = 0; i < SlotokSzama; ++i) {
        const ModositasSlot& s = v.slotok[i];
        if (s.kategoria < 0) continue;
        m.slotok[i].kategoria = static_cast<std::uint8_t>(s.kategoria);
        // Emptying a slot also zeroes its number, whatever name item was left chosen.
        m.slotok[i].szam = s.kategoria > 0 ? static_cast<std::uint16_t>(s.szam) : 0;
    }
}

} // namespace vod
