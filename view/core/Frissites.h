#pragma once
// What the views show anew after each kind of change of the map: the grid, the status line,
// the side panel, the rulers and the overview. One table for every command, so that a handler
// names its kind of change and does not choose its own refresh.

namespace vod {

enum class Valtozas {
    Terep,           // terrain up or down (Q, A)
    MezoTorles,      // the cell cleared (T)
    Ikon,            // the cell's objects: new, deleted, category, rotated (U, Y, E, F, S)
    Ismertseg,       // the known flag (W)
    Jeloles,         // the marked flag (N, the right click)
    Gepeles,         // a digit or Backspace typed into the top object's number
    Taj,             // the region up or down (comma, full stop)
    MezoBeiras,      // the cell edit dialog's write
    Beillesztes,     // the clipboard's cell pasted (Ctrl+V)
    JelolesTorles,   // every mark cleared (Ctrl+N)
    TalalatJeloles,  // the hits marked (Ctrl+F7)
    SzovegBeolvasas, // the text dump read, also when a bad line stopped it part-way
    TeljesTerkep,    // the import, a merge, the merge preview's apply, each run to its end
    Visszatoltes,    // a backup loaded into the map
    TerkepValtas,    // the other map loaded by the Classic/live switch
    NaploVisszaallitas, // the journal's changes put back into the map just switched to
    LepesCella,      // an undo or redo step of one cell
    LepesCellak,     // an undo or redo step of several cells
    LepesTeljes,     // an undo or redo step of a whole-map change
    LepesTeljesCella, // the same, which changed exactly one cell
};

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

// The kind of an undo or redo step: of a whole-map change or not, of exactly one cell or not.
Valtozas LepesValtozasa(bool teljes, bool egyCella);

// The refresh after a change of that kind. Only the switch, a backup loaded and an undo or redo
// of a whole-map step rebuild the overview: every other change shows on it after Ctrl+R.
Frissites ValtozasFrissitese(Valtozas v);

} // namespace vod
