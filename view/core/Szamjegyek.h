#pragma once
// How an object number is shown with digit pictures: its decimal text cut to the first four
// characters, right-aligned in four places, without leading zeros (0 shows one "0").

#include "model/MezoRecord.h"

#include <array>
#include <cstdint>

namespace vod {

struct Szamjegyek {
    int elso;                 // 1-based place of the first digit drawn (1..4)
    std::array<int, 4> jegy;  // the digit of each place 1..4 (index 0..3)
};

Szamjegyek SzamjegyekSzamra(std::uint16_t szam);

// The slots whose icons the grid shows: the first two (in slot order) whose category is
// 1..17 and ticked in lathato[category]. Gives the number of slots found (0..2) in db.
struct IkonSlotok {
    int db = 0;
    std::array<int, 2> slot{}; // 0-based slot indices
};
IkonSlotok LathatoIkonok(const MezoRecord& mezo, const std::array<bool, KategoriakSzama + 1>& lathato);

} // namespace vod
