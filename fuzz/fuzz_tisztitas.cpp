// The tidying of one cell over any 88 bytes: the result is tidy, tidying it again changes
// nothing, and what tidying must not touch stays.

#include "TisztaCella.h"

#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vod::MezoRecord m{};
    std::memcpy(&m, data, std::min(size, sizeof m));
    const vod::MezoRecord elotte = m;
    vod::MezoTisztitas(m);
    fuzzseged::tisztaCella(m);
    ELLENORZES(m.terep == elotte.terep && m.tartalek == elotte.tartalek && m.datum == elotte.datum &&
               m.jelolt == elotte.jelolt && m.taj == elotte.taj);
    // Slots 11..20 never move: each keeps its object or is emptied.
    for (int i = 10; i < vod::SlotokSzama; ++i) {
        const auto& s = m.slotok[i];
        const auto& e = elotte.slotok[i];
        ELLENORZES(s.tartalek == e.tartalek);
        ELLENORZES((s.kategoria == e.kategoria && s.szam == e.szam) || (s.kategoria == 0 && s.szam == 0));
    }
    return 0;
}
