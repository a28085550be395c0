#pragma once
// Who gets how much of the status line's width. The hit count sits whole at the line's right
// end; the labels before it keep their places, and each may reach only up to a gap before the
// count, so the label nearest to it is cut first. When the line is too narrow for the count
// itself, the count starts at the line's left end and is cut too.

#include <optional>
#include <vector>

namespace vod {

struct AllapotSorKiosztas {
    int talalatX = 0;         // where the count starts
    int talalatSzelesseg = 0; // the width it may paint: its own, or less where the line is too short
    // For each label (in the order given), the most it may paint from its place; none while
    // the count is empty: then every label shows whole.
    std::vector<std::optional<int>> korlatok;
};

// The count keeps this much from the line's right end, and the labels this much from the count.
inline constexpr int TalalatJobbMargo = 8;
inline constexpr int TalalatKoz = 12;

// sorSzelesseg: the status line's width; talalatSzelesseg: the width the count's whole text
// needs (0 when it is empty); feliratX: the places of the other labels.
AllapotSorKiosztas AllapotSorElrendezes(int sorSzelesseg, int talalatSzelesseg, const std::vector<int>& feliratX);

} // namespace vod
