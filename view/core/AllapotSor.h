#pragma once
// Who gets how much of the status line's width. The labels keep their places. Those up to the
// date label show their whole texts; the hit count takes the room they leave at the line's
// right end: whole at the right end where that room is enough, else just after them, cut to
// what is left. A label after the date (the position's name) gives way to the count, and may
// reach only up to a gap before it.

#include <optional>
#include <vector>

namespace vod {

struct AllapotSorKiosztas {
    int talalatX = 0;         // where the count starts
    int talalatSzelesseg = 0; // the width it may paint: its own, or less where the room is too little
    // For each label (in the order given), the most it may paint from its place; none for a
    // label that stays whole, and for every label while the count is empty.
    std::vector<std::optional<int>> korlatok;
};

// A label of the line: its place, the width its whole text needs (0 when it shows nothing),
// and whether it gives way to the count.
struct AllapotFelirat {
    int x = 0;
    int szelesseg = 0;
    bool enged = false;
};

// The count keeps this much from the line's right end, and the labels this much from the count.
inline constexpr int TalalatJobbMargo = 8;
inline constexpr int TalalatKoz = 12;

// sorSzelesseg: the status line's width; talalatSzelesseg: the width the count's whole text
// needs (0 when it is empty); feliratok: the other labels.
AllapotSorKiosztas AllapotSorElrendezes(int sorSzelesseg, int talalatSzelesseg, const std::vector<AllapotFelirat>& feliratok);

} // namespace vod
