#pragma once
// The grid's measure: every cell is a square tile of CellaMeret pixels with a one-pixel grid
// line after it, so cells repeat every Racs pixels. The grid, the cell painter, the tile
// pictures, the map pictures and the window's layout and rulers all count in it.
//
// The grid also shows the map at smaller zoom levels, each with its own pitch: 100 % is the
// measure above, 50 % and 25 % keep the one-pixel line after cells of 19 and 9 pixels, and at
// 12.5 % all 5 pixels are the cell's. The pictures, the map pictures and printing keep the
// 100 % measure.

#include <cstdint>

namespace vod {

inline constexpr int CellaMeret = 39;
inline constexpr int Racs = CellaMeret + 1; // cell plus its grid line

// The zoom levels, from the nearest to the farthest.
enum class Nagyitas : std::uint8_t { Szaz, Otven, Negyed, Nyolcad };
inline constexpr int NagyitasSzintek = 4;

struct SzintMeret {
    int lepes; // pixels from one cell to the next
    int cella; // the cell's own pixels (the rest of lepes is its grid line)
    int feliratLepes; // the rulers label every column and row whose number divides by it
    int szazalek; // as vod.ini writes it: 100, 50, 25 or 12
};

constexpr SzintMeret SzintMerete(Nagyitas n) {
    switch (n) {
    case Nagyitas::Szaz: break;
    case Nagyitas::Otven: return {20, 19, 2, 50};
    case Nagyitas::Negyed: return {10, 9, 5, 25};
    case Nagyitas::Nyolcad: return {5, 5, 10, 12};
    }
    return {Racs, CellaMeret, 1, 100};
}

} // namespace vod
