#pragma once
// Typing into the top object's number: digits typed into the cursor cell in edit mode.

#include <cstdint>
#include <optional>

namespace vod {

// A digit 0..9, or -1 for Backspace. Gives the new number, or nothing when it stays.
// kategoria is the top slot's category.
std::optional<std::uint16_t> SzamGepeles(std::uint8_t kategoria, std::uint16_t szam, int jegy);

} // namespace vod
