#pragma once
// Paints one cell of the grid: tile (hit, marked, fogged or plain set), unknown mark, up to
// two icons with their numbers, and on the cursor cell the frame, which can blink.

#include "model/Beallitasok.h"
#include "model/Terkep.h"
#include "view/core/RacsMeret.h"
#include "view/rajz/Kepek.h"

#include <QPainter>

#include <array>
#include <optional>

namespace vod::gui {

struct RajzolasiAllapot {
    const TerkepAdat* adat = nullptr;
    const FlagTerkep* KodTerkep = nullptr;
    const FlagTerkep* TalalatTerkep = nullptr;
    bool keresesFut = false;      // the search display runs
    bool TalalatVillogas = false; // its blink phase
    std::array<bool, KategoriakSzama + 1> ikonLathato{}; // category item ticks, index = category
    bool villogasFut = false;     // the cursor blink timer runs
    bool KurzorFazis = false;
    int kurzorX = 0, kurzorY = 0;
    const KepLista* Mezokep = nullptr;
    const KepLista* NMezokep = nullptr;
    const KepLista* KMezoKep = nullptr;
    // The grid's zoom level: below 100 % a cell is its level's cell (SzintKepek.h), at its
    // level's pitch; the map pictures and printing paint at 100 %.
    Nagyitas szint = Nagyitas::Szaz;
};

// The drawing state as the settings make it: the icon filter ticks and the old or the new
// tile sets (RegiTipusuMezokepek). The map, the flag planes, the search and the cursor are
// the caller's to fill in. The window and vodpng both start from it, so a picture file shows
// what the window shows.
RajzolasiAllapot RajzolasiBeallitasok(const Beallitasok& b);

// The tile set of cell (x, y): the hit, marked, fogged or plain set.
const KepLista* TerepKeszlet(int x, int y, const RajzolasiAllapot& a);
// The tile picture of cell (x, y) from that set; nothing when the set has no picture for its
// terrain.
const QImage* TerepKep(int x, int y, const RajzolasiAllapot& a);

// Draws cell (x, y) into the painter with its top-left corner at (L, T), at a.szint. With
// terepIs the whole square of the cell (39 x 39 at 100 %) is painted anew (black where the set has no tile picture), so nothing
// of the cell's earlier look stays. Flips KurzorFazis on a blink redraw of the cursor cell.
void MezoRajzolas(QPainter& p, int L, int T, int x, int y, bool terepIs, RajzolasiAllapot& a);

// The same for a block of cells with their tiles, columns x0..x1-1 and rows y0..y1-1, cell
// (x, y) at (L0 + (x - x0) * lepes, T0 + (y - y0) * lepes): the pixels MezoRajzolas with
// terepIs would give, cell by cell, painted row by row. With vonal (and lepes above the cell's
// size), each of a cell's pixel rows also gets the pixel right of its square in that colour,
// where it lies within the picture: the grid line, written in the same pass as the tile's row.
void CellakRajzolasa(QPainter& p, int x0, int x1, int y0, int y1, int L0, int T0, int lepes,
                     RajzolasiAllapot& a, std::optional<QRgb> vonal = std::nullopt);
// The same straight into an image (of the grid): a painter only where the rows cannot be
// written in (a high-density image), so that the grid's paint allocates nothing.
void CellakRajzolasa(QImage& kep, int x0, int x1, int y0, int y1, int L0, int T0, int lepes,
                     RajzolasiAllapot& a, std::optional<QRgb> vonal = std::nullopt);

// Draws the digits of an object number with the digit pictures, first place at x0.
void SzamRajzolas(QPainter& p, int x0, int y, std::uint16_t szam);

} // namespace vod::gui
