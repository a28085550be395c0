#pragma once
// The fog of the Plane of Life: vod_eletsik_kod.dat, 40 blocks of 40 bytes, block k for
// map column 672 + k, byte i for row 44 + i; the value 1 means fogged.

#include "model/Terkep.h"

#include <filesystem>

namespace vod {

inline constexpr int KodOszlop = 672;
inline constexpr int KodSor = 44;
inline constexpr int KodMeret = 40;

// Zeroes the plane, then reads the first 1,600 bytes of the file into it. A shorter file
// leaves the plane all zero and throws VodHiba.
void KodokBetoltese(FlagTerkep& KodTerkep, const std::filesystem::path& fajl);

} // namespace vod
