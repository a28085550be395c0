#pragma once
// The rules of moving around the grid, as pure functions of the view state.

#include <cstdint>

namespace vod {

struct NezetAllapot {
    int Col = 0, Row = 0;        // the cursor cell
    int LeftCol = 0, TopRow = 0; // the top-left visible cell
    bool operator==(const NezetAllapot&) const = default;
};

// The view stays on the map with V x H visible cells, the cursor inside the view.
NezetAllapot NezetKorlat(NezetAllapot n, int V, int H);

// Home: pages the view left by W columns. End: right by W columns.
NezetAllapot HomeLapozas(NezetAllapot n, int W);
NezetAllapot EndLapozas(NezetAllapot n, int W);

// The grid's own moves, with V x H whole cells visible (counted as at least 1 x 1).
// The cursor goes to (c, r), kept on the map, and the view follows just far enough that the
// cursor is visible.
NezetAllapot KurzorKovetes(NezetAllapot n, int c, int r, int V, int H);
// Page Up and Page Down: the view and the cursor move by H rows, the view stopping at the
// first or the last full page and the cursor at the map's edge; where the view cannot move
// any more, only the cursor does (and the view follows it).
NezetAllapot PageUpLapozas(NezetAllapot n, int V, int H);
NezetAllapot PageDownLapozas(NezetAllapot n, int V, int H);

// The mouse wheel and the middle-button drag: the view moves by dc columns and dr rows as far
// as it can stay on the map with V x H visible cells, and the cursor moves by all of them,
// stopping at the map's edge, so that away from the edges it keeps its place on the screen.
NezetAllapot NezetEltolas(NezetAllapot n, int dc, int dr, int V, int H);

// The wheel's turn in whole notches of 120 (the angle one notch reports), the smaller steps of
// a touchpad added up in maradek, which keeps what does not yet make a notch (and drops it
// when the wheel turns back).
int GorgetesFokok(int& maradek, int szog);

// The cell under overview pixel (px, py) at the given scale.
struct OverviewCella {
    int c, r;
};
inline OverviewCella NagyTerkepCella(int px, int py, int scale) { return {px / scale, py / scale}; }

} // namespace vod
