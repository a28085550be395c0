/*
 * Edits a number as its decimal digits, by arithmetic for typing and as text for Backspace.
 */
#include "edit/core/SzamGepeles.h"

#include <string>

namespace vod {

std::optional<std::uint16_t> SzamGepeles(std::uint8_t kategoria, std::uint16_t szam, int jegy) {
    std::string s = std::to_string(szam);
    if (jegy < 0) {
        if (kategoria == 0 || szam == 0) return std::nullopt;
        // Removing the only digit gives 0 directly, as stoi would throw on an empty string.
        if (s.size() == 1) return 0;
        s.pop_back();
        return static_cast<std::uint16_t>(std::stoi(s));
    }
    if (kategoria == 0) return std::nullopt;
    if (szam == 0) return static_cast<std::uint16_t>(jegy);
    if (s.size() < 4) return static_cast<std::uint16_t>(szam * 10 + jegy);
    // At four digits the first one drops out: 1234 and 5 give 2345.
    if (s.size() == 4) return static_cast<std::uint16_t>((szam % 1000) * 10 + jegy);
    return std::nullopt;
}

} // namespace vod
