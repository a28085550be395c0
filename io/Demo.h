#pragma once
// The demo world: a made-up map with its name list and fog, so that a first start shows
// something worth looking at. Everything is drawn from fixed seeds: every run gives the
// same bytes.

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

// The fog of the demo world as vod_eletsik_kod.dat bytes: 1,600 bytes, 1 = fogged.
std::string DemoKodok();

} // namespace vod
