#pragma once
// The printed page of a map section: the scale factor by the printer's resolution, and the
// page as a list of drawing steps (texts and print pictures at printer pixels), so that the
// window only has to carry them out on the printer.

#include "model/Terkep.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vod {

// NyomtatasiSzorzo for a horizontal resolution in dots per inch: 1 up to 150, 2 up to 300,
// 4 up to 600, 8 above.
std::uint8_t SzorzoFelbontasbol(int dpi);

// The print pictures of terrain (PKep) and of objects (PKomp) run 0..14: a terrain type or
// category beyond them is printed without its picture.
constexpr int NyomtatasiKepekSzama = 15;

// What the print panel asks for.
struct NyomtatasiBeallitas {
    int c0 = 0, r0 = 0;   // the grid's top-left visible cell
    int px = 29, py = 42; // columns and rows wanted (PX, PY)
    int s = 1;            // NyomtatasiSzorzo
    bool ismeretlenJelzes = false; // PCheck1: mark unknown cells
    bool ikonok = true;            // PCheck2: the objects of the cells
    std::array<bool, KategoriakSzama + 1> ikonLathato{}; // icon filter ticks, index = category 1..17
};

// One drawing step. A picture is named by its list and index; it is drawn at its own
// (already enlarged) size with its top-left corner at (x, y).
struct RajzLepes {
    enum class Fajta : std::uint8_t { Szoveg, Terep, Ikon, Szamjegy, Ismeretlen };
    Fajta fajta = Fajta::Szoveg;
    int index = 0;       // terrain type (PKep), category (PKomp), digit (PSzam); 0 for PIsmert
    int x = 0, y = 0;    // left and top in printer pixels
    std::string szoveg;  // the text of a text step
    bool operator==(const RajzLepes&) const = default;
};

struct SzovegMeret {
    int w = 0, h = 0;
};
// Width and height of a text in the page's font (6 pt), in printer pixels.
using SzovegMero = std::function<SzovegMeret(const std::string&)>;

// The three digit places of a printed object number: its decimal text cut to its first
// three characters or padded with zeros in front to three; drawing starts at the first
// place that is not "0" (place 3 when all are).
struct NyomtatasiSzam {
    int elso = 3;                // 1-based first place drawn (1..3)
    std::array<int, 3> jegy{};   // the digit of places 1..3
};
NyomtatasiSzam NyomtatasiSzamjegyek(std::uint16_t szam);

// The whole page in drawing order: column numbers, row numbers, then the cells row by row.
std::vector<RajzLepes> OldalTerv(const TerkepAdat& adat, const NyomtatasiBeallitas& b, const SzovegMero& mero);

} // namespace vod
