#pragma once
// The per-cell listing of the map: one line per cell with its terrain and objects,
// written to vod.txt in the program folder.

#include "model/Terkep.h"

#include <filesystem>
#include <string>

namespace vod {

// All 107,520 lines, column 0..839, row 0..127, empty cells too:
// "x,y:terrain" and ";category number" for every used slot in slot order, CR LF after.
std::string TerkepListazas(const TerkepAdat& adat);

// Writes the listing into the file (ProgramKonyvtar / SzovegesFajl for the menu command),
// replacing the old file atomically; throws VodHiba when it cannot be written.
void TerkepListazasMentese(const TerkepAdat& adat, const std::filesystem::path& fajl);

} // namespace vod
