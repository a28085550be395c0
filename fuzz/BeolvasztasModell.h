#pragma once
// What the merge targets share: the merge rules of one cell written plainly, step by step,
// and the cells of their input. An input is a first byte (the width in its low two bits,
// bit 2 the marked-flag merge) and then a list of cells, each 3 bytes of position, the
// source cell and the cell of the map before the merge.

#include "io/JoinmapUnit.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <utility>
#include <vector>

namespace fuzzseged {

using vod::MezoRecord;

inline constexpr int Szelessegek[4] = {840, 628, 500, 428};
inline constexpr std::pair<int, int> TemplomHelyek[] = {
    {100, 79}, {184, 29}, {183, 30}, {185, 30}, {185, 31}, {184, 31}, {182, 32}, {184, 32},
    {186, 58}, {185, 59}, {187, 59}, {186, 60}, {187, 60}, {186, 61}, {184, 61}, {187, 104},
    {186, 105}, {188, 105}, {187, 106}, {188, 106}, {187, 107}, {185, 107}};

inline void urites(vod::ObjektumSlot& s) { s.kategoria = 0, s.szam = 0; }

// One source object into the cell, rule by rule.
inline bool objektumModell(MezoRecord& d, int c, int r, std::uint8_t kat, std::uint16_t szam,
                           std::uint16_t forrasDatum) {
    bool valt = false;
    std::uint16_t uj = szam;
    if (kat == 7 && d.terep == 6 && szam < 10 && vod::TemplomHely(c, r)) {
        kat = 13;
    } else if (kat == 4) {
        for (auto& s : d.slotok) {
            if (s.kategoria != kat) continue;
            if (szam == 0 && s.szam != 0) uj = s.szam;
            else if (szam != 0 && s.szam == 0) urites(s), valt = true;
        }
    } else if (kat == 7 || kat == 9 || kat == 13) {
        for (auto& s : d.slotok) {
            if (s.kategoria != kat) continue;
            if (s.szam == 0 && szam != 0) urites(s), valt = true;
            else if (s.szam != 0 && szam == 0) uj = s.szam;
            else if (s.szam != 0 && s.szam != szam) {
                if (d.datum < forrasDatum) urites(s), valt = true;
                else uj = s.szam;
            }
        }
    }
    for (const auto& s : d.slotok)
        if (s.kategoria == kat && s.szam == uj) return valt;
    vod::ObjektumSlot* ide = &d.slotok[vod::SlotokSzama - 1];
    for (auto& s : d.slotok)
        if (s.kategoria == 0) {
            ide = &s;
            break;
        }
    ide->kategoria = kat;
    ide->szam = uj;
    return true;
}

// The source cell s at (c, r) of a file W columns wide into the map's cell d; true when its
// terrain or objects changed.
inline bool cellaModell(MezoRecord& d, const MezoRecord& s, int c, int r, int W) {
    bool valt = false;
    if (s.terep != 0 && ((s.terep != d.terep && d.datum < s.datum) || d.terep == 0 || (W == 840 && d.terep == 15))) {
        d.terep = s.terep;
        valt = true;
    }
    if (s.ismert != 0 && d.ismert == 0) d.ismert = 1;
    if (s.taj != 0 && d.taj == 0) d.taj = s.taj;
    for (const auto& o : s.slotok)
        if (o.kategoria != 0) valt |= objektumModell(d, c, r, o.kategoria, o.szam, s.datum);
    if (valt && d.datum < s.datum) d.datum = s.datum;
    return valt;
}

inline bool azonos(const MezoRecord& a, const MezoRecord& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The three-way merge of one cell: d (ours) from base, with theirs, question after question;
// true when any byte of d changed.
inline bool haromUtasModell(MezoRecord& d, const MezoRecord& base, const MezoRecord& theirs, int c, int r) {
    const MezoRecord ours = d;
    if (azonos(theirs, base)) return false;  // theirs did not change it
    if (azonos(theirs, ours)) return false;  // both made the same
    if (azonos(ours, base)) {                // only theirs changed it: theirs, whole
        d = theirs;
        return true;
    }
    cellaModell(d, theirs, c, r, vod::Oszlopok); // both changed it: the full-width cell rule
    d.ismert = ours.ismert != base.ismert ? ours.ismert : theirs.ismert;
    d.jelolt = ours.jelolt != base.jelolt ? ours.jelolt : theirs.jelolt;
    return !azonos(d, ours);
}

struct Cella {
    std::uint32_t hely; // column * 128 + row: the cell's index in the file and the store
    int c, r;
    MezoRecord forras, elotte;
};
inline constexpr std::size_t CellaBajtok = 3 + 2 * sizeof(MezoRecord);

// The cell of the input at b (CellaBajtok long) in a file W columns wide. A first byte with
// bit 7 puts it on the temple site the second byte picks; otherwise the rest of the first
// byte and the second give the column, the third the row.
inline Cella cellaOlvasas(const std::uint8_t* b, int W) {
    Cella c{};
    if (b[0] & 0x80) {
        c.c = TemplomHelyek[b[1] % std::size(TemplomHelyek)].first;
        c.r = TemplomHelyek[b[1] % std::size(TemplomHelyek)].second;
    } else {
        c.c = ((b[0] & 0x7F) << 8 | b[1]) % W;
        c.r = b[2] % vod::Sorok;
    }
    c.hely = static_cast<std::uint32_t>(c.c) * vod::Sorok + static_cast<std::uint32_t>(c.r);
    std::memcpy(&c.forras, b + 3, sizeof(MezoRecord));
    std::memcpy(&c.elotte, b + 3 + sizeof(MezoRecord), sizeof(MezoRecord));
    // Two copies of one world share most of their objects: with bit 6 of the first byte, the
    // map's slots whose spare byte is even hold the source's object.
    if (b[0] & 0x40)
        for (int i = 0; i < vod::SlotokSzama; ++i)
            if ((c.elotte.slotok[i].tartalek & 1) == 0) {
                c.elotte.slotok[i].kategoria = c.forras.slotok[i].kategoria;
                c.elotte.slotok[i].szam = c.forras.slotok[i].szam;
            }
    return c;
}

// The cells of an input after its first byte, a later one at the same place replacing the
// earlier.
inline std::vector<Cella> cellakOlvasasa(const std::uint8_t* data, std::size_t size, int W) {
    std::vector<Cella> cellak;
    for (std::size_t p = 1; p + CellaBajtok <= size; p += CellaBajtok) {
        const Cella c = cellaOlvasas(data + p, W);
        for (auto& m : cellak)
            if (m.hely == c.hely) m.hely = UINT32_MAX;
        cellak.push_back(c);
    }
    std::erase_if(cellak, [](const Cella& c) { return c.hely == UINT32_MAX; });
    return cellak;
}

} // namespace fuzzseged
