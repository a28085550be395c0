#pragma once
// The object search over the whole map: which cells hold an object of one category (with
// one number, or any), added to the hits of before or in their place.

#include "model/Terkep.h"

#include <cstdint>

namespace vod {

// Every cell, column 0..839 and row 0..127: without plusz its hit flag is cleared first;
// a cell that is not a hit becomes one when one of its slots holds category c with number n
// (n > 0) or category c with any number (n = 0). With plusz a hit stays a hit unexamined.
void ObjektumKereses(const TerkepAdat& adat, FlagTerkep& talalat, int c, long n, bool plusz);

// The cells of region id, as ObjektumKereses finds an object's: without plusz in place of the
// hits of before, with plusz added to them.
void TajKereses(const TerkepAdat& adat, FlagTerkep& talalat, std::uint16_t id, bool plusz);

// The cells the map knows only from long ago, in place of the hits of before: every cell whose
// date is not 0 and more than napok days before today's day number ma (a date after today
// counts as today), and with datumNelkul every cell whose date is 0 as well.
void RegiMezokKeresese(const TerkepAdat& adat, FlagTerkep& talalat, int napok, bool datumNelkul, std::uint16_t ma);

} // namespace vod
