#pragma once
// The saved positions as vod.ini's [Koord] section holds them: MaxKoord, then Nev<n>, X<n>
// and Y<n> for n = 1 .. MaxKoord. Names stay the file's cp1250 bytes; the window turns them
// into its own text.

#include "model/IniFajl.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vod {

struct MentettPozicio {
    std::string nev; // cp1250
    std::uint16_t x = 0, y = 0;
};

// More saved positions than anyone stores by hand; a larger MaxKoord (a damaged or hostile
// file) is read as this many, so the start-up never builds an endless list.
inline constexpr long MaxKoordHatar = 10000;

// MaxKoord as it is used: 0 for a missing, bad or non-positive value, at most MaxKoordHatar.
long MaxKoordOlvasas(const IniFajl& ini);

// The positions 1 .. MaxKoord; missing keys take their defaults (empty name, 0). Columns and
// rows are cut to 16 bits unsigned, then limited to 839 and 127.
std::vector<MentettPozicio> PoziciokBeolvasasa(const IniFajl& ini);

// MaxKoord and every entry in list order; an empty list writes nothing.
void PoziciokMentese(IniFajl& ini, const std::vector<MentettPozicio>& lista);

} // namespace vod
