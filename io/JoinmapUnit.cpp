#include "io/JoinmapUnit.h"

#include "model/Fajl.h"
#include "model/Hiba.h"

#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

namespace vod {

namespace {

constexpr std::uint8_t KatEpulet = 4;
constexpr std::uint8_t KatOltar = 7;
constexpr std::uint8_t KatRunako = 9;
constexpr std::uint8_t KatTemplom = 13;

// The cells where an altar from another map (numbered below 10, on terrain 6) is merged
// as a temple.
constexpr std::array<std::pair<int, int>, 22> TemplomHelyek{{
    {100, 79},
    {184, 29}, {183, 30}, {185, 30}, {185, 31}, {184, 31}, {182, 32}, {184, 32},
    {186, 58}, {185, 59}, {187, 59}, {186, 60}, {187, 60}, {186, 61}, {184, 61},
    {187, 104}, {186, 105}, {188, 105}, {187, 106}, {188, 106}, {187, 107}, {185, 107},
}};

// A source file of W columns, read whole before the map is touched.
std::unique_ptr<MezoRecord[]> forrasBeolvasasa(const std::filesystem::path& fajl, int W) {
    const std::size_t kell = static_cast<std::size_t>(W) * OszlopBajtok;
    std::unique_ptr<MezoRecord[]> forras(new MezoRecord[static_cast<std::size_t>(W) * Sorok]);
    std::size_t olvasott = fajlElejeOlvasas(fajl, forras.get(), kell);
    if (olvasott < kell)
        fajlHiba(fajl, "olvasás a fájl végén túl: a fájl " + std::to_string(olvasott) +
                           " bájtos, egy " + std::to_string(W) +
                           " oszlopos térképfájlnak legalább " + std::to_string(kell) +
                           " bájtosnak kell lennie");
    return forras;
}

// The 20 slots of one map cell while the objects of a source cell are merged into it.
// Each slot is held as its 4 file bytes in one word (category, spare, number), so a
// presence check is one masked compare per slot that the compiler can run side by side;
// a dense cell meets 20 source objects and checks 20 slots for each.
class CellaSlotjai {
public:
    explicit CellaSlotjai(const MezoRecord& d) {
        std::memcpy(w_, d.slotok, sizeof d.slotok);
        w_[SlotokSzama] = 0;
        // (category - 1) has its top bit set exactly for category 0: no branch per slot
        for (int i = 0; i < SlotokSzama; ++i) ures_ |= (((w_[i] & 0xFFu) - 1u) >> 31) << i;
    }
    void visszairas(MezoRecord& d) const { std::memcpy(d.slotok, w_, sizeof d.slotok); }

    // One source object; d gives the cell's terrain (after the terrain step) and its date
    // (before this cell's merge raises it). Returns whether a slot was cleared or written.
    bool beolvasztas(const MezoRecord& d, int oszlop, int sor, std::uint8_t kat,
                     std::uint16_t szam, std::uint16_t forrasDatum) {
        bool valtozott = false;
        std::uint16_t ujSzam = szam; // the number the source object ends up with

        if (kat == KatOltar && d.terep == 6 && szam < 10 && TemplomHely(oszlop, sor)) {
            kat = KatTemplom; // a temple site: no altar rules, straight to the presence check
        } else if ((kat == KatEpulet || kat == KatOltar || kat == KatRunako ||
                    kat == KatTemplom) && !vanKategoria(kat)) {
            // nothing of the category here to compare with
        } else if (kat == KatEpulet) {
            // A numbered building replaces an unnumbered one; an unnumbered one from the
            // source is the numbered one already here.
            for (int i = 0; i < SlotokSzama; ++i) {
                if (kategoria(i) != kat) continue;
                if (szam == 0 && szama(i) != 0) ujSzam = szama(i);
                else if (szam != 0 && szama(i) == 0) valtozott = urites(i);
            }
        } else if (kat == KatOltar || kat == KatRunako || kat == KatTemplom) {
            // A numbered one replaces an unnumbered one; of two numbers the newer map's stays.
            for (int i = 0; i < SlotokSzama; ++i) {
                if (kategoria(i) != kat) continue;
                const std::uint16_t itt = szama(i);
                if (itt == 0 && szam != 0) valtozott = urites(i);
                else if (itt != 0 && szam == 0) ujSzam = itt;
                else if (itt != 0 && itt != szam) {
                    if (d.datum < forrasDatum) valtozott = urites(i);
                    else ujSzam = itt;
                }
            }
        }

        // Present already, or into the first empty slot, or over slot 20 of a full cell.
        // Written without a branch on the outcome, which the data makes unpredictable:
        // a present object is written into the scratch word behind the slots.
        const std::uint32_t kulcs = kat | static_cast<std::uint32_t>(ujSzam) << 16;
        const bool megvan = megvanMar(kulcs);
        const int hova =
            megvan ? SlotokSzama : std::countr_zero(ures_ | 1u << (SlotokSzama - 1));
        w_[hova] = (w_[hova] & TartalekMaszk) | kulcs;
        ures_ &= ~(1u << hova);
        return valtozott || !megvan;
    }

private:
    static constexpr std::uint32_t TartalekMaszk = 0x0000FF00u; // the slot's spare byte stays

    std::uint8_t kategoria(int i) const { return static_cast<std::uint8_t>(w_[i]); }
    std::uint16_t szama(int i) const { return static_cast<std::uint16_t>(w_[i] >> 16); }
    bool urites(int i) {
        w_[i] &= TartalekMaszk;
        ures_ |= 1u << i;
        return true;
    }
    bool vanKategoria(std::uint8_t kat) const {
        unsigned van = 0;
        for (int i = 0; i < SlotokSzama; ++i) van |= (w_[i] & 0xFFu) == kat;
        return van != 0;
    }
    bool megvanMar(std::uint32_t kulcs) const {
        unsigned van = 0;
        for (int i = 0; i < SlotokSzama; ++i) van |= (w_[i] & ~TartalekMaszk) == kulcs;
        return van != 0;
    }
    std::uint32_t w_[SlotokSzama + 1];
    std::uint32_t ures_ = 0; // bit i: slot i + 1 is empty
};
static_assert(sizeof(ObjektumSlot) == sizeof(std::uint32_t));

bool vanObjektum(const MezoRecord& m) {
    unsigned van = 0;
    for (const auto& slot : m.slotok) van |= slot.kategoria;
    return van != 0;
}

} // namespace

bool BeolvasztasSzelesseg(int W) { return W == 840 || W == 628 || W == 500 || W == 428; }

bool TemplomHely(int oszlop, int sor) {
    for (const auto& [x, y] : TemplomHelyek)
        if (x == oszlop && y == sor) return true;
    return false;
}

bool ObjektumBeolvasztas(TerkepAdat& adat, int oszlop, int sor, std::uint8_t kategoria,
                         std::uint16_t szam, std::uint16_t forrasDatum) {
    MezoRecord& d = adat.mezo(oszlop, sor);
    CellaSlotjai slotok(d);
    bool valtozott = slotok.beolvasztas(d, oszlop, sor, kategoria, szam, forrasDatum);
    if (valtozott) slotok.visszairas(d);
    return valtozott;
}

void TerkepBeolvasztas(Terkep& terkep, const std::filesystem::path& fajl, int W) {
    if (!BeolvasztasSzelesseg(W))
        fajlHiba(fajl, "nem beolvasztható térképszélesség: " + std::to_string(W) +
                           " (840, 628, 500 vagy 428 oszlop lehet)");
    const auto forras = forrasBeolvasasa(fajl, W);
    // Destination terrain that any source terrain overwrites: 0 always, 15 too at full width.
    const bool ures15 = W == 840;

    TerkepAdat& adat = terkep.adat;
    bool osszesValtozott = false;
    for (int c = 0; c < W; ++c) {
        for (int r = 0; r < Sorok; ++r) {
            const MezoRecord& s = forras[static_cast<std::size_t>(c) * Sorok + r];
            MezoRecord& d = adat.mezo(c, r);

            // Written as selections rather than branches: on a dense map which way a cell
            // goes is close to random.
            const bool terepUj = s.terep != 0 && ((s.terep != d.terep && d.datum < s.datum) ||
                                                  d.terep == 0 || (ures15 && d.terep == 15));
            d.terep = terepUj ? s.terep : d.terep;
            // Known flags and region ids fill gaps; they do not make the cell newer.
            d.ismert = d.ismert != 0 ? d.ismert : static_cast<std::uint8_t>(s.ismert != 0);
            d.taj = d.taj != 0 ? d.taj : s.taj;

            bool valtozott = terepUj;
            if (vanObjektum(s)) {
                CellaSlotjai slotok(d);
                bool slotValtozott = false;
                for (const auto& slot : s.slotok) {
                    if (slot.kategoria != 0)
                        slotValtozott |= slotok.beolvasztas(d, c, r, slot.kategoria, slot.szam,
                                                            s.datum);
                }
                slotok.visszairas(d);
                valtozott |= slotValtozott;
            }

            d.datum = valtozott && d.datum < s.datum ? s.datum : d.datum;
            osszesValtozott |= valtozott;
        }
    }
    if (osszesValtozott) terkep.TerkepValtozott = true;
}

void JeloltBeolvasztas(Terkep& terkep, const std::filesystem::path& fajl) {
    const auto forras = forrasBeolvasasa(fajl, Oszlopok);
    MezoRecord* d = terkep.adat.cellak();
    for (std::size_t i = 0; i < static_cast<std::size_t>(Oszlopok) * Sorok; ++i) {
        if (forras[i].jelolt != 0 && d[i].jelolt == 0) {
            d[i].jelolt = 1;
            terkep.TerkepValtozott = true;
        }
    }
}

} // namespace vod
