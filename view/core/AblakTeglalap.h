#pragma once
// The main window's rectangle as vod.ini gives it, fitted to the screen the window opens on,
// and the first place of a window that stands beside it.

#include <vector>

namespace vod {

struct Teglalap {
    int x = 0, y = 0; // left and top edge
    int w = 0, h = 0; // width and height
    bool operator==(const Teglalap&) const = default;
};

// The size at most the screen's available area and at least the window's minimum (minW x
// minH, which wins when the screen is smaller); the position moved just as far as needed for
// the whole window, and so its top edge with the title bar, to lie on the screen. A size or
// position from a damaged file thus never gives a window larger than the screen or out of
// reach.
Teglalap AblakIgazitas(Teglalap kert, Teglalap kepernyo, int minW, int minH);

// The first place of a w x h window (the merge preview) beside the main window fo, on its
// screen's available area: right of it, else left of it, both with fo's top, else below it
// with fo's left, moved in just as far as the screen needs. When none of the three has room it
// goes over the main window, where it hides none of the rectangles in szabadon (the cursor
// cell, the side panel's compass, tile and object rows), and when no place does, at fo's
// top right.
Teglalap MellettiAblakHelye(int w, int h, Teglalap fo, Teglalap kepernyo, const std::vector<Teglalap>& szabadon);

} // namespace vod
