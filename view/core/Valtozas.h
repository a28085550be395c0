#pragma once
// The kinds of change of the map. The map document tells its listeners each change with its
// kind, which the command's definition names (an undo or a redo its step's); the views' refresh
// table (Frissites.h) says what each kind shows anew.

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

// The kind of an undo or redo step: of a whole-map change or not, of exactly one cell or not.
constexpr Valtozas LepesValtozasa(bool teljes, bool egyCella) {
    if (teljes) return egyCella ? Valtozas::LepesTeljesCella : Valtozas::LepesTeljes;
    return egyCella ? Valtozas::LepesCella : Valtozas::LepesCellak;
}

} // namespace vod
