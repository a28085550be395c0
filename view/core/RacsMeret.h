#pragma once
// The grid's measure: every cell is a square tile of CellaMeret pixels with a one-pixel grid
// line after it, so cells repeat every Racs pixels. The grid, the cell painter, the tile
// pictures, the map pictures and the window's layout and rulers all count in it.

namespace vod {

inline constexpr int CellaMeret = 39;
inline constexpr int Racs = CellaMeret + 1; // cell plus its grid line

} // namespace vod
