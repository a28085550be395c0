#pragma once
// The lists the search dialog and the cell edit dialog choose objects and regions from:
// the category short names, the object-number list of one category, the region list, and
// the number an item stands for, which is always read back from the item's text.

#include "model/MezoRecord.h"
#include "model/Nevlista.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vod {

// The short names of the 17 categories (index 1..17; index 0 is the empty slot, "üres"),
// UTF-8.
const std::array<const char*, KategoriakSzama + 1>& KategoriaRovidNevek();

// An item list with its chosen item (-1: nothing chosen). Items are cp1250, as the names.
struct ValasztoLista {
    std::vector<std::string> tetelek;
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
