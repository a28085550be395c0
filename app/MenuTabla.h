#pragma once
// The main menu as one table, in menu order (menus left to right, items top to bottom,
// sub-items right after their parent). The menu, its check marks and the shortcut
// dispatcher are all built from it.

#include <QString>

namespace vod::gui {

class TMain;

// Rows are written with designated initializers; what a row leaves out has the default here.
struct MenuElem {
    const char* nev = "";             // item name, e.g. "File01"
    const char* felirat = "";         // caption (UTF-8)
    const char* kulcs = "";           // shortcut as QKeySequence text, "" when none
    const char* szulo = "";           // parent menu name, "" for the menu bar
    void (TMain::*kezelo)() = nullptr; // nullptr for menus and separators
    bool jelolheto = false; // carries a check mark
    bool jelolt = false;    // checked at design
    bool elvalaszto = false;
    bool rejtett = false;   // hidden at design
    bool almenu = false;    // opens a submenu
    // Runs a command that changes the map (its bytes or its changed flag), or opens what leads
    // to one (the merge preview); a submenu whose every item does. Off while the map may not
    // change (the merge preview is open).
    bool terkepetValtoztat = false;
};

const MenuElem* menuTabla(int& db);

} // namespace vod::gui
