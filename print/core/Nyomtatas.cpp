/*
 * Turns a section of the map into a flat list of drawing steps and draws nothing itself. OldalTerv
 * limits the section to the map, places the edge numbers by text sizes from the caller's measuring
 * function, then has mezo append the pictures cell by cell. Positions are multiples of the scale
 * s, corrected by the measured text sizes, so one layout serves each resolution.
 */
#include "print/core/Nyomtatas.h"

#include "view/core/Szamjegyek.h"

#include <algorithm>

namespace vod {

std::uint8_t SzorzoFelbontasbol(int dpi) {
    if (dpi <= 150) return 1;
    if (dpi <= 300) return 2;
    if (dpi <= 600) return 4;
    return 8;
}

// Cutting keeps the front digits: 12345 gives 1, 2, 3, while 7 becomes 007 with elso 3. For 0 no
// place differs from '0', so elso keeps its default 3 and a single 0 is drawn. The cut must come
// before the padding, or 3 - t.size() would wrap around.
NyomtatasiSzam NyomtatasiSzamjegyek(std::uint16_t szam) {
    std::string t = std::to_string(szam);
    if (t.size() > 3) t.resize(3);
    t.insert(0, 3 - t.size(), '0');
    NyomtatasiSzam e;
    for (std::size_t p = 0; p < 3; ++p) e.jegy[p] = t[p] - '0';
    for (std::size_t p = 0; p < 3; ++p)
        if (t[p] != '0') {
            e.elso = static_cast<int>(p) + 1;
            break;
        }
    return e;
}

namespace {

using F = RajzLepes::Fajta;

RajzLepes kep(F f, int index, int x, int y) { return RajzLepes{f, index, x, y, {}}; }

void mezo(std::vector<RajzLepes>& ki, const MezoRecord& m, const NyomtatasiBeallitas& b, int X, int Y) {
    const int s = b.s;
    if (m.terep < NyomtatasiKepekSzama) ki.push_back(kep(F::Terep, m.terep, X, Y));
    if (b.ismeretlenJelzes && m.ismert == 0 && m.terep != 0 && m.slotok[0].kategoria == 0 &&
        m.slotok[1].kategoria == 0)
        ki.push_back(kep(F::Ismeretlen, 0, X + 11 * s, Y + 11 * s));
    if (!b.ikonok) return;
    // The same two objects the grid would show under this filter.
    const IkonSlotok ik = LathatoIkonok(m, b.ikonLathato);
    for (int i = 0; i < ik.db; ++i) {
        const ObjektumSlot& o = m.slotok[ik.slot[static_cast<std::size_t>(i)]];
        const int L = i + 1;
        if (o.kategoria < NyomtatasiKepekSzama)
            ki.push_back(kep(F::Ikon, o.kategoria, X + 4 * s, Y + s * (17 * L - 12)));
        const NyomtatasiSzam sz = NyomtatasiSzamjegyek(o.szam);
        // Places have fixed columns, so short numbers line up on the right: with s = 1, 7 is drawn
        // only at X + 30, while 123 starts at X + 20.
        for (int p = sz.elso; p <= 3; ++p)
            ki.push_back(kep(F::Szamjegy, sz.jegy[static_cast<std::size_t>(p - 1)], X + s * (5 * p + 15),
                             Y + s * (17 * L - 8)));
    }
}

} // namespace

std::vector<RajzLepes> OldalTerv(const TerkepAdat& adat, const NyomtatasiBeallitas& b, const SzovegMero& mero) {
    const int s = b.s;
    const int c0 = std::clamp(b.c0, 0, Oszlopok - 1), r0 = std::clamp(b.r0, 0, Sorok - 1);
    // Both ends are inclusive, hence the - 1. At the map's edge the page shrinks instead of
    // shifting: with 840 columns, c0 = 830 and px = 29 give c1 = 839 and n = 10.
    const int c1 = std::min(c0 + b.px - 1, Oszlopok - 1);
    const int r1 = std::min(r0 + b.py - 1, Sorok - 1);
    const int n = c1 - c0 + 1, m = r1 - r0 + 1;
    std::vector<RajzLepes> ki;
    for (int c = c0; c <= c1; ++c) {
        const std::string t = std::to_string(c);
        const SzovegMeret sm = mero(t);
        const int x = s * (69 + 39 * (c - c0)) - sm.w / 2;
        ki.push_back({F::Szoveg, 0, x, 30 * s, t});
        ki.push_back({F::Szoveg, 0, x, s * (55 + 39 * m), t});
    }
    for (int r = r0; r <= r1; ++r) {
        const std::string t = std::to_string(r);
        const SzovegMeret sm = mero(t);
        const int y = s * (69 + 39 * (r - r0)) - sm.h / 2;
        ki.push_back({F::Szoveg, 0, 45 * s - sm.w, y, t});
        ki.push_back({F::Szoveg, 0, s * (40 + 39 * n) + sm.w, y, t});
    }
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            mezo(ki, adat.mezo(c, r), b, s * (50 + 39 * (c - c0)), s * (50 + 39 * (r - r0)));
    return ki;
}

} // namespace vod
