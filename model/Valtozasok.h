#pragma once
// What a whole-map command (an import, a text dump read, a merge) changed: the two stores
// before and after compared cell by cell.

#include "model/Terkep.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vod {

struct TerkepValtozasok {
    // Cells with any byte changed (spare bytes included), and of those the ones whose
    // terrain, objects (any byte of the 20 slots), region, known flag, marked flag or date
    // changed; a cell counts once in each part it changed in.
    long mezok = 0;
    long terep = 0;
    long objektumok = 0;
    long taj = 0;
    long ismert = 0;
    long jelolt = 0;
    long datum = 0;
    // The changed cells as x * 128 + y, in store order (column by column).
    std::vector<std::uint32_t> cellak;

    bool operator==(const TerkepValtozasok&) const = default;
};

TerkepValtozasok TerkepOsszevetes(const TerkepAdat& elotte, const TerkepAdat& utana);

// "Megváltozott mezők: 1234 (terep 56, objektumok 789, tájegység 0, ismert 12, jelölt 3,
// dátum 1200)", UTF-8 like every message, without a line end.
std::string ValtozasSor(const TerkepValtozasok& v);

} // namespace vod
