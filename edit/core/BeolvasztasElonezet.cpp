/*
 * Computes a merge on a copy of the map, applies the result to the document later, and describes
 * one cell's change in words. The first step keeps the merged copy, the list of changed cells and
 * the merge's report flags; applying then copies records from it and does not run the merge again.
 * Cells are addressed throughout by one index, x * Sorok + y. The description works on two records
 * alone and needs neither the document nor the preview.
 */
#include "edit/core/BeolvasztasElonezet.h"

#include "edit/core/TerkepParancsok.h"
#include "model/Cp1250.h"
#include "model/Datum.h"


namespace vod {

BeolvasztasElonezet BeolvasztasElonezetKeszitese(const TerkepAdat& adat, const std::filesystem::path& fajl, int W) {
    BeolvasztasElonezet e;
    e.W = W;
    e.utana = std::make_unique<TerkepAdat>(adat);
    std::vector<std::uint8_t> cellaJelentes;
    Beolvasztas(*e.utana, fajl, W, &cellaJelentes);
    e.valtozasok = TerkepOsszevetes(adat, *e.utana);
    // jelentes runs parallel to valtozasok.cellak: entry i is the flag of the i-th changed cell,
    // not of map index i.
    e.jelentes.reserve(e.valtozasok.cellak.size());
    for (std::uint32_t hely : e.valtozasok.cellak) e.jelentes.push_back(cellaJelentes[hely]);
    std::size_t j = 0;
    // Collects cells that were flagged but did not change. The single forward pass relies on
    // cellak being in ascending order: with changes at 3 and 7 and flags at 3 and 5, only 5 is
    // added.
    for (std::uint32_t hely = 0; hely < cellaJelentes.size(); ++hely) {
        while (j < e.valtozasok.cellak.size() && e.valtozasok.cellak[j] < hely) ++j;
        const bool valtozik = j < e.valtozasok.cellak.size() && e.valtozasok.cellak[j] == hely;
        if (cellaJelentes[hely] && !valtozik) e.jelentesValtozasNelkul.push_back(hely);
    }
    return e;
}

namespace {

// The upper bounds are exclusive: x0 = 2 and x1 = 4 take columns 2 and 3. No area means the whole
// map.
bool benne(const std::optional<ElonezetTerulet>& resz, std::uint32_t hely) {
    if (!resz) return true;
    const int x = static_cast<int>(hely / Sorok), y = static_cast<int>(hely % Sorok);
    return x >= resz->x0 && x < resz->x1 && y >= resz->y0 && y < resz->y1;
}

} // namespace

// Whole records are copied, so the preview must come from the document's present state; a later
// edit in a listed cell would be overwritten.
TerkepValtozasok BeolvasztasElonezetAlkalmazasa(TerkepDokumentum& dok, const BeolvasztasElonezet& e,
                                                std::optional<ElonezetTerulet> resz) {
    return dok.teljesValtoztatas(
        [&](TerkepAdat& a, bool& jelentes) {
            const auto& cellak = e.valtozasok.cellak;
            for (std::size_t i = 0; i < cellak.size(); ++i) {
                if (!benne(resz, cellak[i])) continue;
                a.cellak()[cellak[i]] = e.utana->cellak()[cellak[i]];
                jelentes = jelentes || e.jelentes[i] != 0;
            }
            // These cells have nothing to copy, but their flags still count towards the report if
            // they lie in the chosen area.
            for (std::uint32_t hely : e.jelentesValtozasNelkul)
                if (benne(resz, hely)) jelentes = true;
        },
        BeolvasztasModja);
}

namespace {

// The status line's date without its label.
std::string datumSzoveg(std::uint16_t datum) {
    // Converted first, because the label it is compared with is UTF-8. The window puts its own
    // label before the date, which would otherwise appear twice.
    const std::string s = cp1250ToUtf8(DatumSzoveg(datum, maiNap()));
    const std::string cim = "Dátum: ";
    return s.starts_with(cim) ? s.substr(cim.size()) : s;
}

std::string tajSzoveg(const Nevlista& nevek, std::uint16_t taj) {
    if (taj == 0) return "nincs tájegység";
    const std::string s = TajSzoveg(nevek, taj);
    // Without any region in the list the status line shows nothing; here the id still tells it.
    return s.empty() ? "#" + std::to_string(taj) : cp1250ToUtf8(s);
}

std::string objektumSzoveg(const Nevlista& nevek, const ObjektumSlot& s) {
    const std::string nev = ObjektumNev(nevek, s.kategoria, s.szam);
    if (!nev.empty()) return cp1250ToUtf8(nev);
    // The range check keeps the index inside the name table; category 200 with number 5 becomes
    // "kategória 200 5".
    const std::string kat = s.kategoria <= KategoriakSzama ? KategoriaRovidNevek()[s.kategoria]
                                                          : "kategória " + std::to_string(s.kategoria);
    return kat + " " + std::to_string(s.szam);
}

// The objects of a's slots that b's slots lack, one for one (a multiset difference), in a's
// slot order.
std::vector<std::string> hianyzok(const MezoRecord& a, const MezoRecord& b, const Nevlista& nevek) {
    // Marks the slots of b already paired, so that each answers for one object only: if a holds
    // the same object twice and b once, it is listed once. Slot positions play no part, so a moved
    // object is not listed.
    bool felhasznalt[SlotokSzama]{};
    std::vector<std::string> v;
    for (const auto& s : a.slotok) {
        if (s.kategoria == ObjektumKategoria::Ures) continue;
        bool megvan = false;
        for (int j = 0; j < SlotokSzama && !megvan; ++j) {
            if (felhasznalt[j] || b.slotok[j].kategoria != s.kategoria || b.slotok[j].szam != s.szam) continue;
            felhasznalt[j] = true;
            megvan = true;
        }
        if (!megvan) v.push_back(objektumSzoveg(nevek, s));
    }
    return v;
}

} // namespace

ElonezetCella ElonezetCellaLeirasa(const MezoRecord& elotte, const MezoRecord& utana, const Nevlista& nevek) {
    ElonezetCella c;
    c.valtozik = MezoElter(elotte, utana);
    if (!c.valtozik) return c;
    if (elotte.terep != utana.terep) c.terep = std::pair{int{elotte.terep}, int{utana.terep}};
    if (elotte.datum != utana.datum) c.datum = std::pair{datumSzoveg(elotte.datum), datumSzoveg(utana.datum)};
    if (elotte.taj != utana.taj) c.taj = std::pair{tajSzoveg(nevek, elotte.taj), tajSzoveg(nevek, utana.taj)};
    // Flags are compared as yes or no, so a change from 1 to 2 is not reported.
    if ((elotte.ismert != 0) != (utana.ismert != 0)) c.ismert = std::pair{elotte.ismert != 0, utana.ismert != 0};
    if ((elotte.jelolt != 0) != (utana.jelolt != 0)) c.jelolt = std::pair{elotte.jelolt != 0, utana.jelolt != 0};
    // The same difference taken both ways: what only the later record has is new, what only the
    // earlier one has disappears.
    c.ujObjektumok = hianyzok(utana, elotte, nevek);
    c.eltuno = hianyzok(elotte, utana, nevek);
    return c;
}

} // namespace vod
