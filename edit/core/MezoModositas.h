#pragma once
// What the cell edit dialog writes into a cell: its choices of terrain, known flag, region and
// objects, put into the cell in one step that leaves the marked flag and the spare bytes alone.

#include "model/MezoRecord.h"

#include <cstdint>

namespace vod {

struct ModositasSlot {
    // The chosen category item; -1 when none is chosen (a stored category above 17 has no
    // item), and then the slot keeps its category and number.
    int kategoria = 0;
    long szam = 0; // the number of the chosen name item; ignored for category 0
};

struct ModositasValasztasok {
    // The chosen tile; a stored terrain above 24 has none and comes back unchanged.
    std::uint8_t terep = 0;
    bool ismert = false;
    long taj = 0; // 0: "nincs tájegység"
    ModositasSlot slotok[SlotokSzama]{}; // list pair i edits slot i + 1
};

// Writes the choices into m and stamps it with the day number ma, whether or not anything
// changed.
void ValasztasokBeirasa(MezoRecord& m, const ModositasValasztasok& v, std::uint16_t ma);

} // namespace vod
