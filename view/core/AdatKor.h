#pragma once
// How old the map's knowledge is: the overview's picture of every cell coloured by the age of
// its date, and the age of a cell as the picture counts it.

#include "model/Terkep.h"

#include <cstdint>
#include <vector>

namespace vod {

// The age in days of a cell dated datum on the day numbered ma, as the date code counts
// (ma - datum; a date after today counts as 0); -1 for a cell without a date (0).
int AdatKorNapok(std::uint16_t datum, std::uint16_t ma);

// The colour of that age, 0xFFRRGGBB: no date black; up to 7 days (0, 200, 0); 8 to 30
// (170, 220, 0); 31 to 90 (240, 200, 0); 91 to 365 (240, 120, 0); older (180, 0, 0).
std::uint32_t AdatKorSzin(std::uint16_t datum, std::uint16_t ma);

// What the age picture was built from: every cell's date, x * 128 + y as in the store, and
// the day it was built on, so that the hover hint tells what the picture shows.
struct AdatKorForras {
    std::vector<std::uint16_t> datum = std::vector<std::uint16_t>(static_cast<std::size_t>(Oszlopok) * Sorok);
    std::uint16_t ma = 0;
    int napok(int x, int y) const {
        return AdatKorNapok(datum[static_cast<std::size_t>(x) * Sorok + static_cast<std::size_t>(y)], ma);
    }
};

// The age picture, 840 x 128 pixels row-major, into ki; its source is returned.
AdatKorForras AdatKorKep(const TerkepAdat& adat, std::uint16_t ma, std::uint32_t* ki);

} // namespace vod
