#pragma once
// The overview colour of each terrain type, 0xRRGGBB. The tiles of a type agree with it.

#include "model/MezoRecord.h"

#include <cstdint>

namespace vod {

constexpr std::uint32_t TerepSzinTabla[TerepTipusokSzama] = {
    0x000060, 0x0000CC, 0xFFFF20, 0x000000, 0x99824D, 0x00FF00, 0xFF0000, 0x99824D, 0x8A008A,
    0x000000, 0x7F7F7F, 0xBFBFBF, 0xFFFF20, 0x0000CC, 0x008800, 0x000000, 0x2131AC, 0xAC8821,
    0x0AF853, 0xF80C5A, 0x1C500C, 0xF7F908, 0xF908F7, 0x801909, 0x0CF5ED,
};

// Types 25 and above are black.
constexpr std::uint32_t TerepSzin(std::uint8_t tipus) {
    return tipus < TerepTipusokSzama ? TerepSzinTabla[tipus] : 0x000000;
}

} // namespace vod
