#pragma once
// The two overview pictures, one pixel per cell, row-major 840 x 128, 0xFFRRGGBB:
// the colour picture by terrain colour, and the black one with only types 1 and 6.

#include "model/Terkep.h"

#include <cstdint>

namespace vod {

void NagyTerkepKepek(const TerkepAdat& adat, std::uint32_t* szines, std::uint32_t* fekete);

} // namespace vod
