#include "io/JoinmapUnit.h"

#include "model/Fajl.h"
#include "model/Hiba.h"

#include <array>
#include <memory>
#include <string>
#include <utility>

namespace vod {

namespace {

constexpr std::uint8_t KatEpulet = 4;
constexpr std::uint8_t KatOltar = 7;
constexpr std::uint8_t KatRunako = 9;
constexpr std::uint8_t KatTemplom = 13;

// The altar sites of the three temple groups and the lone temple: an altar reported
// there by another player is the temple itself.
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
    bool valtozott = false;
    std::uint8_t kat = kategoria;
    std::uint16_t ujSzam = szam; // the number the source object ends up with

    if (kat == KatOltar && d.terep == 6 && szam < 10 && TemplomHely(oszlop, sor)) {
        kat = KatTemplom; // a temple site: no altar rules, straight to the presence check
    } else if (kat == KatEpulet) {
        // A numbered building replaces an unnumbered one; an unnumbered one from the
        // source is the numbered one already here.
        for (auto& s : d.slotok) {
            if (s.kategoria != kat) continue;
            if (szam == 0 && s.szam != 0) {
                ujSzam = s.szam;
            } else if (szam != 0 && s.szam == 0) {
                s.kategoria = 0;
                s.szam = 0;
                valtozott = true;
            }
        }
    } else if (kat == KatOltar || kat == KatRunako || kat == KatTemplom) {
        // One of each per cell: the numbered or, between two numbers, the newer one wins.
        for (auto& s : d.slotok) {
            if (s.kategoria != kat) continue;
            bool torol = false;
            if (s.szam == 0 && szam != 0) {
                torol = true;
            } else if (s.szam != 0 && szam == 0) {
                ujSzam = s.szam;
            } else if (s.szam != 0 && s.szam != szam) {
                if (d.datum < forrasDatum) torol = true;
                else ujSzam = s.szam;
            }
            if (torol) {
                s.kategoria = 0;
                s.szam = 0;
                valtozott = true;
            }
        }
    }

    ObjektumSlot* szabad = nullptr;
    for (auto& s : d.slotok) {
        if (s.kategoria == kat && s.szam == ujSzam) return valtozott;
        if (!szabad && s.kategoria == 0) szabad = &s;
    }
    if (!szabad) szabad = &d.slotok[SlotokSzama - 1]; // a full cell gives up its last object
    szabad->kategoria = kat;
    szabad->szam = ujSzam;
    return true;
}

void TerkepBeolvasztas(Terkep& terkep, const std::filesystem::path& fajl, int W) {
    if (!BeolvasztasSzelesseg(W))
        fajlHiba(fajl, "nem beolvasztható térképszélesség: " + std::to_string(W) +
                           " (840, 628, 500 vagy 428 oszlop lehet)");
    const auto forras = forrasBeolvasasa(fajl, W);
    // Destination terrain that any source terrain overwrites: 0 always, 15 too at full width.
    const bool ures15 = W == 840;

    TerkepAdat& adat = terkep.adat;
    for (int c = 0; c < W; ++c) {
        for (int r = 0; r < Sorok; ++r) {
            const MezoRecord& s = forras[static_cast<std::size_t>(c) * Sorok + r];
            MezoRecord& d = adat.mezo(c, r);
            bool valtozott = false;

            if (s.terep != 0 && ((s.terep != d.terep && d.datum < s.datum) || d.terep == 0 ||
                                 (ures15 && d.terep == 15))) {
                d.terep = s.terep;
                valtozott = true;
            }
            // Known flags and region ids fill gaps; they do not make the cell newer.
            if (s.ismert != 0 && d.ismert == 0) d.ismert = 1;
            if (s.taj != 0 && d.taj == 0) d.taj = s.taj;

            for (const auto& slot : s.slotok) {
                if (slot.kategoria != 0 &&
                    ObjektumBeolvasztas(adat, c, r, slot.kategoria, slot.szam, s.datum))
                    valtozott = true;
            }

            if (valtozott) {
                if (d.datum < s.datum) d.datum = s.datum;
                terkep.TerkepValtozott = true;
            }
        }
    }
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
