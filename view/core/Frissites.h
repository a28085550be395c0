#pragma once
// What the views show anew after each kind of change of the map: the grid, the status line,
// the side panel, the rulers and the overview. One table for every command, so that no handler
// chooses its own refresh: the grid follows it for each change the map document tells it (the
// cursor and the grid's cells), the window for the rest.

#include "view/core/Valtozas.h"

namespace vod {

struct Frissites {
    enum class Racs { Semmi, Cella, Teljes };
    // In this order: the cursor to the changed cell first (as a cursor set from outside,
    // reported as any cursor move is); the grid: the changed cell with its tile, or every
    // visible cell; the status line with the tile block (AllapotFrissites); the side panel's
    // object rows (KompPanelFrissites); the status line's known label alone; the grid's click
    // handling (VodClick: rulers, status line, side panel, the overview's rectangle, the
    // preview's cell); the overview's pictures built anew; and then, while a search runs, its
    // hits put on them again.
    bool kurzorACellara = false;
    Racs racs = Racs::Semmi;
    bool allapot = false;
    bool kompPanel = false;
    bool ismertFelirat = false;
    bool kattintas = false;
    bool nagyTerkep = false;
    bool talalatKep = false;
    bool operator==(const Frissites&) const = default;
};

// The refresh after a change of that kind. Only the switch, a backup loaded and an undo or redo
// of a whole-map step rebuild the overview: every other change shows on it after Ctrl+R.
Frissites ValtozasFrissitese(Valtozas v);

// Whether a command of that kind stopped by an error is shown as one run to its end: only the
// text dump read, whose lines before the bad one stay applied. A failed merge or import shows
// nothing.
bool HibaUtanIsFrissul(Valtozas v);

} // namespace vod
