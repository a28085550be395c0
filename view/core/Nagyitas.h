#pragma once
// The rules of the grid's zoom levels as pure functions: stepping between the levels, the
// level as vod.ini holds it, the grid's size and visible counts in the map area, the view
// after a change of level around a point of the grid, the cell under a point, and the
// rulers' labels.

#include "view/core/Navigacio.h"
#include "view/core/RacsMeret.h"

#include <vector>

namespace vod {

// One level nearer (irany > 0) or farther (irany < 0), staying at the first or the last.
Nagyitas NagyitasLepes(Nagyitas n, int irany);

// vod.ini's Nagyitas: 100, 50, 25 or 12; any other value is 100 %.
Nagyitas NagyitasErtekbol(long szazalek);

// The grid in a map area of w x h pixels at level n: whole cells only (at the levels with a
// grid line the last line falls outside), never below 0; the visible columns and rows are
// the whole cells of that size, at most the map's 840 and 128 (a grid larger than the map
// shows it at its top left).
struct RacsElrendezes {
    int w = 0, h = 0; // the grid's pixels
    int V = 0, H = 0; // its visible columns and rows
};
RacsElrendezes RacsElrendezese(int w, int h, Nagyitas n);

// The visible columns (rows) of a grid w (h) pixels wide (high) at level n.
int LathatoCellak(int pixelek, Nagyitas n, int terkepen);

// The map cell under grid pixel (px, py) of view n; kint when it lies beyond the map.
struct RacsCella {
    int c = 0, r = 0;
    bool kint = false;
};
RacsCella PontCella(const NezetAllapot& n, int px, int py);

// The view at level uj, with V x H cells visible at it, after a change from n's level around
// grid pixel (px, py): the cell under that point stays under it as far as the map's edges
// allow; the view stays on the map and the cursor on its cell, brought into the view when the
// new view leaves it outside.
NezetAllapot NagyitasPontKorul(const NezetAllapot& n, Nagyitas uj, int px, int py, int V, int H);

// The grid pixel at the middle of the cursor's cell: the point Ctrl++ and Ctrl+- zoom around.
struct RacsPont {
    int x = 0, y = 0;
};
RacsPont KurzorKozepe(const NezetAllapot& n);

// The rulers' labels of one axis: every map column (row) among the `db` visible ones from
// elso (no more than the map holds from elso) whose number divides by the level's label step,
// each with its place among the visible cells.
struct VonalzoFelirat {
    int szam = 0; // the map column or row
    int cella = 0; // its place among the visible cells, 0 = the first
};
void VonalzoFeliratok(int elso, int db, Nagyitas n, std::vector<VonalzoFelirat>& ki);

} // namespace vod
