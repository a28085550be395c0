#pragma once
// What a cell tidied after the import must look like, checked slot by slot.

#include "FuzzSeged.h"
#include "io/VhImport.h"

#include <cstring>

namespace fuzzseged {

inline void tisztaCella(const vod::MezoRecord& m) {
    ELLENORZES(m.ismert == 1);
    bool oltar = false, runa = false, templom = false;
    for (const auto& s : m.slotok) {
        ELLENORZES(s.kategoria <= vod::KategoriakSzama);
        ELLENORZES(!(s.kategoria == 13 && s.szam >= 10));
        oltar |= s.kategoria == 7 && ((s.szam >= 1 && s.szam <= 7) || s.szam == 9);
        runa |= s.kategoria == 9 && s.szam >= 1 && s.szam <= 8;
        templom |= s.kategoria == 13 && s.szam >= 1 && s.szam <= 8;
    }
    for (const auto& s : m.slotok) {
        ELLENORZES(!(oltar && s.kategoria == 7 && (s.szam == 0 || s.szam == 8)));
        ELLENORZES(!(runa && s.kategoria == 9 && s.szam == 0));
        ELLENORZES(!(templom && s.kategoria == 13 && s.szam == 0));
    }
    // No two slots alike but empty ones; the first ten closed up.
    for (int i = 0; i < vod::SlotokSzama; ++i)
        for (int j = i + 1; j < vod::SlotokSzama; ++j)
            if (m.slotok[i].kategoria == m.slotok[j].kategoria && m.slotok[i].szam == m.slotok[j].szam)
                ELLENORZES(m.slotok[i].kategoria == 0 && m.slotok[i].szam == 0);
    for (int k = 0; k + 1 < 10; ++k) ELLENORZES(!(m.slotok[k].kategoria == 0 && m.slotok[k + 1].kategoria != 0));
    // Tidying again changes nothing.
    vod::MezoRecord ujra = m;
    vod::MezoTisztitas(ujra);
    ELLENORZES(std::memcmp(&ujra, &m, sizeof m) == 0);
}

} // namespace fuzzseged
