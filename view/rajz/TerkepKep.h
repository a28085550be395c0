#pragma once
// A picture of the map as a PNG file: at grid size (40 pixels per cell, the cells as the grid
// paints them with the light-grey line after each) or at overview scale (1 to 3 pixels per
// cell in the overview's colours). The grid-size picture of the whole map is 33,600 x 5,120
// pixels, so it is painted in bands of cell rows: on one core each band's pixel rows go to
// libpng at once and only one band is ever held as pixels; on several cores the bands are
// painted, filtered and deflated side by side and joined into one zlib stream, with no more
// bands held at a time than keep the whole within its memory budget.

#include "model/MezoRecord.h"
#include "view/rajz/MezoRajzolas.h"

#include <QImage>

#include <filesystem>
#include <functional>
#include <string>

namespace vod::gui {

struct TerkepKepKeres {
    int x0 = 0, y0 = 0;                  // the top-left cell
    int w = Oszlopok, h = Sorok;          // the cells across and down
    int meret = 0;                        // 0: grid size; 1, 2, 3: pixels per cell of the overview
    int tomorites = 6;                    // zlib level of the PNG
    int szalak = 0;                       // grid size: 0 every core, 1 one core, n at most n threads
};

inline constexpr int KepSavSorok = 4; // cell rows painted at a time at grid size on one core
inline constexpr int KepParhuzamosSavSorok = 1; // cell rows of a band made on its own core
inline constexpr std::size_t KepSavKeret = 150u << 20; // bytes the bands in flight may take

// The threads a grid-size picture of k (clipped) is made on: what k.szalak and the cores
// allow, no more than its bands, and no more than the memory budget holds with room for the
// finished bands that wait for their turn to be written.
int kepSzalak(const TerkepKepKeres& k);

// The section clipped to the map; false when nothing of it lies on the map.
bool kivagasIgazitas(TerkepKepKeres& k);
int kepSzelesseg(const TerkepKepKeres& k);
int kepMagassag(const TerkepKepKeres& k);

// The look of a cell for a picture: what the grid shows, without the cursor's frame and the
// blink of a search.
RajzolasiAllapot kepAllapot(RajzolasiAllapot a);

// Cells x0..x0+w-1 of rows y0..y0+n-1 at grid size into kep (w*40 x n*40, RGB32), each
// cell's 39 x 39 square at (40*i, 40*j) with the grey line to its right and below.
void racsSavRajzolas(QImage& kep, RajzolasiAllapot& a, int x0, int w, int y0, int n);

// Called after every band with the pixel rows written and the rows in all; false stops.
using KepHaladas = std::function<bool(int kesz, int osszes)>;

// The PNG into ki. False (ki then holds part of a picture) when haladas stopped it.
bool terkepKepPng(std::string& ki, const RajzolasiAllapot& a, TerkepKepKeres k, const KepHaladas& haladas = {});

// The PNG written over fajl atomically: a stopped or failed write leaves fajl as it was and
// no other file behind. False when haladas stopped it; a failed write throws VodHiba.
bool terkepKepMentes(const std::filesystem::path& fajl, const RajzolasiAllapot& a, const TerkepKepKeres& k,
                     const KepHaladas& haladas = {});

} // namespace vod::gui
