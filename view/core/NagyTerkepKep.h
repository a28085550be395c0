#pragma once
// The overview's pictures, one pixel per cell, row-major 840 x 128, 0xFFRRGGBB, for every mode
// the overview shows: the colour picture by terrain colour, the black one with only types 1
// and 6 in their colours, and the hit picture of a search, the hits white on one of the two.
// All three come from the map as it was when the overview was last built, so that a hit
// picture made later lies on the pictures as built, not on the map as it is now.

#include "model/Terkep.h"

#include <cstdint>
#include <vector>

namespace vod {

// What the overview is built from: the terrain of every cell at the build, row-major.
struct NagyTerkepForras {
    std::vector<std::uint8_t> terep = std::vector<std::uint8_t>(static_cast<std::size_t>(Oszlopok) * Sorok);
};
NagyTerkepForras NagyTerkepForrasa(const TerkepAdat& adat);

// The pictures to write, each 840 * 128 pixels; a missing one is left out.
struct NagyTerkepCelok {
    std::uint32_t* szines = nullptr;
    std::uint32_t* fekete = nullptr;
    std::uint32_t* talalatok = nullptr;
};

// Every picture of the overview in one go. The hit picture: without hits a copy of the colour
// picture; with them every flagged cell white, on the black picture when feketeAlap, else on
// the colour one.
void NagyTerkepKepek(const NagyTerkepForras& forras, const FlagTerkep* talalatok, bool feketeAlap,
                     const NagyTerkepCelok& ki);

} // namespace vod
