#pragma once
// The name list vod.lst: object names per category and region names. Names are kept as
// the cp1250 bytes of the file.

#include "model/MezoRecord.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vod {

struct ObjektumNevRecord {
    std::uint8_t kategoria; // 1..17
    std::uint16_t szam;
    std::string nev;        // at most 30 characters
};

struct TajegysegRecord {
    std::uint16_t id;
    std::string nev; // at most 40 characters
};

struct Nevlista {
    std::vector<ObjektumNevRecord> ObjektumNevek;
    std::vector<TajegysegRecord> Tajegysegek;
    // How the two lists lie in the file: one entry per name in file order, true for a region
    // name. Lists filled otherwise than from a file leave it empty (the objects then count as
    // coming first).
    std::vector<bool> TajSorrend;
};

inline constexpr int RegioKod = 999;

// Reads the file into the lists (appending, in file order). A missing file leaves them empty.
// A code or number that is not an integer throws VodHiba; the entries before it stay.
void NevlistaBetoltese(Nevlista& lista, const std::filesystem::path& fajl);

// The name of the first entry with this category and number; empty when there is none.
std::string ObjektumNev(const Nevlista& lista, int kategoria, int szam);

// "<name> (#id)", "ISMERETLEN TÁJ (#id)" when the id has no entry, empty without any region.
std::string TajSzoveg(const Nevlista& lista, std::uint16_t id);

// --- The lists the search dialog and the cell edit dialog choose objects and regions from ---
// The number an item stands for is the number its text begins with (TetelSzama of the text);
// each item carries it, so that a dialog never reads it back from what the list shows.

// The short names of the 17 categories (index 1..17; index 0 is the empty slot, "üres"),
// UTF-8.
const std::array<const char*, KategoriakSzama + 1>& KategoriaRovidNevek();

// An item list with its chosen item (-1: nothing chosen). Items are cp1250, as the names;
// szamok[i] is the number item i stands for.
struct ValasztoLista {
    std::vector<std::string> tetelek;
    std::vector<long> szamok;
    int valasztott = -1;
};

// The object numbers of category c: empty (nothing chosen) when c is 0 or there are no
// object names; else "0 ISMERETLEN" and "number name" for every object name of the category
// with a number other than 0, in list order. The item of number n is chosen: the first whose
// text begins with n and a blank, else item 0.
ValasztoLista SzamListaFeltoltes(const Nevlista& nevek, int c, int n);

// "nincs tájegység", then "id name" for every region in list order; item 0 chosen.
ValasztoLista TajLista(const Nevlista& nevek);

// The first item whose text begins with n in decimal and a blank; 0 when none does.
int TetelSzamSzerint(const std::vector<std::string>& tetelek, long n);

// The number an item stands for: the text before its first blank as a decimal integer; 0
// when that text is empty or not a number, or when the text has no blank.
long TetelSzama(std::string_view tetel);

} // namespace vod
