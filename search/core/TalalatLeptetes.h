#pragma once
// Stepping through the hits of a search from the cursor cell, in the order the map lies in
// memory: column by column, and within a column row by row.

#include "model/Terkep.h"

#include <optional>

namespace vod {

struct TalalatHely {
    int x = 0, y = 0;
    int sorszam = 0; // 1-based place of the hit among all hits, in column-then-row order
    int osszes = 0;  // the number of hits
    bool operator==(const TalalatHely&) const = default;
};

// The first hit after (elore) or before the cursor cell (col, row), wrapping round the end
// of the map; nothing when there is no hit at all. A hit on the cursor cell itself is reached
// only when it is the only one.
std::optional<TalalatHely> TalalatLeptetes(const FlagTerkep& talalat, int col, int row, bool elore);

} // namespace vod
