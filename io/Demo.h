#pragma once
// The demo world: a made-up map with its name list and fog, so that a first start shows
// something worth looking at. Everything is drawn from fixed seeds: every run gives the
// same bytes.

#include "model/Beallitasok.h"
#include "model/Terkep.h"

#include <string>

namespace vod {

// Replaces the whole store with the demo world: seas and continents with coasts, mountains,
// forests, deserts, polar ice, twelve named regions, objects of all 17 categories (every
// object number has a name in DemoNevlista), some unknown and some marked cells, and dates
// spread over the last years.
void DemoTerkep(TerkepAdat& adat);

// The name list of the demo world as vod.lst bytes: cp1250, CR LF, "code number name" lines,
// objects of categories 1..17 and regions under code 999.
std::string DemoNevlista();

// The window the demo's vod.ini opens: it fits a usual screen, and with the overview shown its
// grid holds DemoNezetOszlopok x DemoNezetSorok whole cells.
inline constexpr int DemoAblakSzelesseg = 1280, DemoAblakMagassag = 800;
inline constexpr int DemoNezetOszlopok = 26, DemoNezetSorok = 15;

// The settings a first start opens the demo world with: the window above with the overview
// shown, the view on the most varied part of the map (the grid's worth of known, unfogged cells
// with the most distinct terrains, object categories and regions; the first such going east,
// then south), the cursor in its middle, and saved positions with Hungarian (cp1250) names at
// the demo's notable places: its named regions, the first temple and the biggest village.
// adat is the demo world (DemoTerkep), fog its DemoKodok.
Beallitasok DemoBeallitasok(const TerkepAdat& adat, const std::string& kodok);

// The fog of the demo world as vod_eletsik_kod.dat bytes: 1,600 bytes, 1 = fogged.
std::string DemoKodok();

} // namespace vod
