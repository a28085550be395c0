#pragma once
// The main window's rectangle as vod.ini gives it, fitted to the screen the window opens on.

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

} // namespace vod
