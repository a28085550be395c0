#pragma once
// The pictures of the grid's zoom levels below 100 %, made from the 100 % artwork once, the
// first time a level is painted, and kept for the whole run: never scaled at a paint.
//
// - 50 %: every tile scaled down smoothly to 19 x 19 (the marked and the fogged sets as
//   well: their bands and veils still read at that size); the icons at half size, 17 x 8, their
//   empty number field in their frame's colour, and the unknown mark at 9 x 9. On a screen of
//   ratio 2 the tiles come from the 2x lists (38 x 38 device pixels), the icons and the mark
//   are the 100 % pictures themselves, whose pixels are exactly half the 2x ones.
// - 25 %: the tiles at 9 x 9; the marked set's band drawn anew as a one-pixel ring of yellow
//   and black, which a smooth scale would blur to olive; an unknown cell darkened, as its mark
//   no longer fits.
// - 12.5 %: a 5 x 5 block in the terrain's overview colour; the fogged set's paled by the fog's
//   colour, the marked set's with the yellow and black ring; an unknown cell darkened.

#include "view/core/RacsMeret.h"
#include "view/rajz/Kepek.h"

namespace vod::gui {

// The tile list of level n (not 100 %) made from lista, one of the tile lists of kepek() at 1x
// or 2x; the darkened pictures of an unknown cell with ismeretlen (at 25 % and 12.5 %).
// nullptr for a list that is not one of them.
const KepLista* SzintTerepLista(const KepLista* lista, Nagyitas n, bool ismeretlen);
// The 50 % icons (index = category, as GyKompkep) and the unknown mark, for device ratio arany.
const KepLista& FelesIkonok(int arany);
const QImage* FelesJel(int arany);

// The ring of a marked cell at 25 % and 12.5 %, and how much an unknown cell is darkened.
inline constexpr QRgb JeloltGyuruSarga = 0xFFFFDC00, JeloltGyuruFekete = 0xFF141414;

} // namespace vod::gui
