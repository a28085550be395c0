#pragma once
// The rules of moving around the grid, as pure functions of the view state.

#include "view/core/RacsMeret.h"

#include <cstdint>

namespace vod {

struct NezetAllapot {
    int Col = 0, Row = 0;        // the cursor cell
    int LeftCol = 0, TopRow = 0; // the top-left visible cell
    Nagyitas Szint = Nagyitas::Szaz; // the zoom level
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

// A cursor set from outside the grid's own moves, with V x H visible cells: its column alone,
// its row alone, or the column and then the row. With kovet (the grid is on screen) the view
// follows each of them as KurzorKovetes does; without it (the settings applied at start) only
// the cursor moves. The cursor is kept on the map.
NezetAllapot OszlopBeallitas(NezetAllapot n, int c, int V, int H, bool kovet);
NezetAllapot SorBeallitas(NezetAllapot n, int r, int V, int H, bool kovet);
NezetAllapot KurzorBeallitas(NezetAllapot n, int c, int r, int V, int H, bool kovet);

// The view clamp as the window applies it (after a layout, an overview click, a jump to a
// saved position): of NezetKorlat's values, those that differ are set one by one, left column,
// column, top row, row, a cursor set as above.
NezetAllapot NezetKorlatBeallitas(NezetAllapot n, int V, int H, bool kovet);

// The grid following the mouse over the overview, at the overview cell (c, r) inside the map:
// the cursor goes to (c, r), is kept in the view, and the view's top-left cell becomes (c, r)
// but for the last full page at the right and bottom edges (never below 0).
NezetAllapot NagyTerkepKovetes(NezetAllapot n, int c, int r, int V, int H, bool kovet);

// A click on the overview at cell (c, r), and the go-to dialog's cell: cursor and view's
// top-left cell to (c, r), then the view clamp.
NezetAllapot NagyTerkepUgras(NezetAllapot n, int c, int r, int V, int H, bool kovet);

// A saved position's view (x, y): left column, column, top row and row to it, in this order,
// then the view clamp.
NezetAllapot PozicioUgras(NezetAllapot n, int x, int y, int V, int H, bool kovet);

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
