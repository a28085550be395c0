/*
 * Paints one map cell in layers, each over the one before: terrain, the sign of an unknown cell,
 * the object icons with their numbers, and the cursor's frame. A picture missing from its list is
 * skipped. The drawing state is read throughout, but the cursor's blink phase is also changed
 * here.
 */
#include "view/MezoRajzolas.h"

#include "view/core/Szamjegyek.h"

namespace vod::gui {

void SzamRajzolas(QPainter& p, int x0, int y, std::uint16_t szam) {
    const KepLista& szamkep = kepek().Szamkep;
    Szamjegyek sj = SzamjegyekSzamra(szam);
    // Places run from 1 to 4, 5 pixels apart, and start at the first digit to show, so numbers
    // align to the right: elso = 3 draws at x0 + 10 and x0 + 15.
    for (int hely = sj.elso; hely <= 4; ++hely)
        if (const QImage* k = szamkep.kep(sj.jegy[static_cast<std::size_t>(hely - 1)]))
            p.drawImage(x0 + 5 * (hely - 1), y, *k);
}

void MezoRajzolas(QPainter& p, int L, int T, int x, int y, bool terepIs, RajzolasiAllapot& a) {
    const MezoRecord& m = a.adat->mezo(x, y);
    if (terepIs) {
        const KepLista* keszlet = a.Mezokep;
        // A running search goes before the mark: a hit blinks between the two sets even when
        // marked, while other cells fall through to the mark and then the code map.
        if (a.keresesFut && (*a.TalalatTerkep)(x, y) != 0) keszlet = a.TalalatVillogas ? a.NMezokep : a.Mezokep;
        else if (m.jelolt != 0) keszlet = a.NMezokep;
        else if ((*a.KodTerkep)(x, y) != 0) keszlet = a.KMezoKep;
        if (keszlet)
            if (const QImage* k = keszlet->kep(m.terep)) p.drawImage(L, T, *k);
    }
    if (m.ismert == 0 && m.terep != 0)
        if (const QImage* k = kepek().Egyebkep.kep(0)) p.drawImage(L + 11, T + 11, *k);

    IkonSlotok ik = LathatoIkonok(m, a.ikonLathato);
    // Rows are 17 pixels apart for icons 15 high: the first covers T + 4 to T + 18, the second
    // starts at T + 21.
    for (int n = 0; n < ik.db; ++n) {
        const ObjektumSlot& s = m.slotok[ik.slot[static_cast<std::size_t>(n)]];
        if (const QImage* k = kepek().GyKompkep.kep(s.kategoria)) p.drawImage(L + 3, T + 4 + 17 * n, *k);
        SzamRajzolas(p, L + 14, T + 8 + 17 * n, s.szam);
    }

    if (x == a.kurzorX && y == a.kurzorY) {
        QColor szin(255, 0, 0);
        // The phase turns only on a repaint without terrain; a full repaint shows red and leaves
        // the blink's rhythm alone.
        if (a.villogasFut && !terepIs) {
            szin = a.KurzorFazis ? QColor(255, 0, 0) : QColor(255, 255, 255);
            a.KurzorFazis = !a.KurzorFazis;
        }
        // The four 2-pixel lines through (L+1, T+1) .. (R-1, B-1), R and B exclusive: the
        // frame covers the two outermost pixel rings of the tile.
        p.fillRect(L, T, 39, 2, szin);
        p.fillRect(L, T + 37, 39, 2, szin);
        p.fillRect(L, T, 2, 39, szin);
        p.fillRect(L + 37, T, 2, 39, szin);
    }
}

} // namespace vod::gui
