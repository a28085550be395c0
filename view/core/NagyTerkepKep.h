#pragma once
// The overview's pictures, one pixel per cell, row-major 840 x 128, 0xFFRRGGBB, for every mode
// the overview shows: the colour picture by terrain colour, the black one with only types 1
// and 6 in their colours, and the hit picture of a search, the hits white on one of the two.
// A build makes them from the map as it is; the hit picture of a search made later comes with
// the other two from the source the build kept, the map as it was then, so that the hits lie
// on the pictures as built and not on the map as it is now.

#include "model/Terkep.h"

#include <cstdint>
#include <vector>

namespace vod {

// What the overview was built from: the terrain of every cell, x * 128 + y as in the store.
struct NagyTerkepForras {
    std::vector<std::uint8_t> terep = std::vector<std::uint8_t>(static_cast<std::size_t>(Oszlopok) * Sorok);
};

// The pictures to write, each 840 * 128 pixels; a missing one is left out.
struct NagyTerkepCelok {
    std::uint32_t* szines = nullptr;
    std::uint32_t* fekete = nullptr;
    std::uint32_t* talalatok = nullptr;
};

// A build from the map as it is now, in one pass over the store: the pictures, and the source
// of the pictures to come. A build shows no hits: its hit picture is its colour picture (so a
// caller may show that one), written into ki.talalatok only when that is given.
NagyTerkepForras NagyTerkepKepek(const TerkepAdat& adat, const NagyTerkepCelok& ki);

// Every picture again from the source of a build, with the hits of a search: each flagged cell
// white on the black picture when feketeAlap, else on the colour one. Without hits the hit
// picture is the colour picture.
void NagyTerkepKepek(const NagyTerkepForras& forras, const FlagTerkep* talalatok, bool feketeAlap,
                     const NagyTerkepCelok& ki);

} // namespace vod
