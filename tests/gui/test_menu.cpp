// The main menu and its shortcut rule.

#include "Kornyezet.h"

#include "view/Vod.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <set>

using namespace vod::gui;
using namespace vod::gui::teszt;

namespace {

// A test window that records by name which menu handlers the window reports, so the tests can tell
// which item a key ran without looking at that item's effect.
struct Figyelt : Ablak {
    // Names in the order they ran. billentyu() empties the list before each key; a test that sends
    // its keys another way reads the whole sequence here.
    std::vector<QString> futott;
    explicit Figyelt(std::vector<std::string> args = {}) : Ablak(std::move(args), {}, false) {
        // The observer is set once the base has built the window, so nothing that runs during
        // construction is recorded. The lambda holds this, so the object must stay at its address
        // while the window can still report.
        belso(*w).kezeloFigyelo = [this](const QString& n) { futott.push_back(n); };
    }
    // Hands the key straight to the window's dispatcher, so the window needs neither focus nor to
    // be shown. Returns the first name reported, or an empty string when nothing ran; any further
    // names stay in futott. Without MOD, for example, "Q" gives an empty string.
    QString billentyu(const char* k) {
        futott.clear();
        belso(*w).gyorsbillentyu(QKeySequence(QString::fromLatin1(k)));
        return futott.empty() ? QString() : futott.front();
    }
    // Two changes and one undo: the history has a step to undo and one to redo.
    void lepesekMindketIranyba() {
        // W is usable in every start-up mode, so this works with any switches. Two changes are
        // needed: after a single one, the undo would leave nothing further to undo.
        billentyu("W");
        billentyu("W");
        // Of the two steps, one now waits to be redone and one can still be undone. The names
        // recorded on the way do not matter, since the next billentyu() clears them.
        billentyu("Ctrl+Z");
    }
};

// When an item is shown and usable, by the start-up switches.
enum class Mod {
    Mindig, // shown and enabled in every mode
    Rejtett, // never shown, but enabled: its key works
    MOD,    // shown and enabled only with MOD
    FULL,   // shown only with FULL, enabled in every mode
    Lepes,  // shown in every mode, enabled only while the history has a step its way (not at the start)
    RejtettLepes, // never shown, enabled as Lepes
    Nevlista, // shown in every mode, enabled only with a name in vod.lst (these windows have none)
};
// Its check mark on a first start (no vod.ini).
enum class Jel { Nincs, Ures, Jelolt };

// One expected row of the menu. Rows that leave out the last two fields are shown and enabled in
// every mode and carry no check mark.
struct VartPont {
    // The action's object name. It must be unique in the table, because vartPont() returns the
    // first row that matches.
    const char* nev;
    const char* felirat; // exactly as the player reads it, with the & of the accelerator; "" for a separator
    // Used in two ways: compared with the text after the caption's tab, and parsed as a
    // QKeySequence when a test presses it. The spelling must suit both.
    const char* kulcs;   // the key text shown after the caption, "" when none
    // The nev of the row it hangs under, which may itself be a sub-menu: Modositas0101 names
    // Modositas01, and that one names ModositasMenu.
    const char* szulo;   // "" for the menu bar
    // The item's own rule only. Limits from above come through szulo: Modositas0101 is Mindig
    // here, yet without MOD it can't be reached, because its parent Modositas01 is MOD.
    Mod mod = Mod::Mindig;
    // Nincs also means that the item is not checkable; Ures is a checkable item whose mark is off.
    Jel jel = Jel::Nincs;
};

// The main menu as the player meets it, in menu order (menus left to right, items top to
// bottom, sub-items right after their parent). Items added later go in where they stand.
// clang-format off
const VartPont Menu[] = {
    {"FileMenu", "&File", "", ""},
    {"File01", "Térkép adatok text file-ba konvertálása", "", "FileMenu", Mod::FULL},
    {"File02", "Térkép adatok text file-ból beolvasása", "", "FileMenu", Mod::FULL},
    {"File05", "Térkép adatainak ellenőrzése (vod.txt)", "", "FileMenu", Mod::FULL},
    {"File06", "Térkép ellenőrzés LST file szerint", "", "FileMenu", Mod::FULL},
    {"File07", "VH térkép beolvasása", "", "FileMenu", Mod::FULL},
    {"File11", "Másik vod.dat kijelölt mezőinek betöltése a jelenlegi térképre (756x128)", "", "FileMenu"},
    {"File09", "Új vod.dat betöltése a jelenlegi térképre (756x128-as map)", "F5", "FileMenu"},
    {"File10", "Új vod.dat betöltése a jelenlegi térképre (628x128-as map)", "Ctrl+Shift+F5", "FileMenu"},
    {"File03", "Új vod.dat betöltése a jelenlegi térképre (500x128-as map)", "Alt+F5", "FileMenu"},
    {"File08", "Új vod.dat betöltése a jelenlegi térképre (428x128-as map)", "Ctrl+F5", "FileMenu"},
    {"File20", "Mező másolása", "Ctrl+C", "FileMenu", Mod::FULL},
    {"File21", "Mező beillesztése", "Ctrl+V", "FileMenu", Mod::FULL},
    {"File22", "Nagytérkép frissítése", "Ctrl+R", "FileMenu"},
    {"File23", "Térkép konvertálása TEXT file-ba", "", "FileMenu"},
    {"N30", "", "", "FileMenu"},
    {"File30", "Biztonsági mentés visszatöltése", "", "FileMenu"},
    {"File31", "Beolvasztás előnézete…", "", "FileMenu"},
    {"N11", "", "", "FileMenu"},
    {"File24", "Térkép mentése képként…", "", "FileMenu"},
    // Shown only in a git work tree whose branch has an upstream (tests/gui/test_kozos.cpp).
    {"N34", "", "", "FileMenu", Mod::Rejtett},
    {"File32", "Közös térkép szinkronizálása…", "", "FileMenu", Mod::Rejtett},
    {"N3", "", "", "FileMenu", Mod::Rejtett},
    {"File04", "Kilépés", "Alt+X", "FileMenu"},

    {"TerkepMenu", "&Térképek", "", ""},
    {"Terkep01", "Jobb oldali panel eltüntetése / megjelenítése", "F4", "TerkepMenu"},
    {"Terkep02", "Teljes térkép", "F6", "TerkepMenu"},
    {"Terkep04", "Térkép nyomtatása", "F9", "TerkepMenu", Mod::Rejtett},
    {"Terkep05", "Aktuális térkép pozíció mentése", "Ctrl+F3", "TerkepMenu"},
    {"Terkep06", "Váltás a mentett térkép pozíciók között", "F3", "TerkepMenu"},
    {"Terkep07", "Váltás Classic és éles térkép között", "Ctrl+F6", "TerkepMenu"},
    {"N32", "", "", "TerkepMenu"},
    {"Terkep30", "Nagytérkép az adatok kora szerint", "", "TerkepMenu", Mod::Mindig, Jel::Ures},
    {"N40", "", "", "TerkepMenu"},
    {"Terkep40", "Nagyítás", "", "TerkepMenu"},
    {"Terkep41", "Nagyítás", "Ctrl++", "Terkep40"},
    {"Terkep42", "Kicsinyítés", "Ctrl+-", "Terkep40"},
    {"N41", "", "", "Terkep40"},
    {"Terkep43", "100%", "Ctrl+0", "Terkep40", Mod::Mindig, Jel::Jelolt},
    {"Terkep44", "50%", "", "Terkep40", Mod::Mindig, Jel::Ures},
    {"Terkep45", "25%", "", "Terkep40", Mod::Mindig, Jel::Ures},
    {"Terkep46", "12,5%", "", "Terkep40", Mod::Mindig, Jel::Ures},

    {"KeresesMenu", "&Keresés", "", ""},
    {"Kereses01", "Keresés elindítása", "F7", "KeresesMenu"},
    {"Kereses02", "Keresés leállítása", "Alt+F7", "KeresesMenu"},
    {"Kereses03", "Talált mezők kijelölése", "Ctrl+F7", "KeresesMenu"},
    {"N12", "", "", "KeresesMenu"},
    {"Kereses04", "Következő találat", "F8", "KeresesMenu"},
    {"Kereses05", "Előző találat", "Shift+F8", "KeresesMenu"},
    {"Kereses06", "Ugrás mezőre…", "Ctrl+G", "KeresesMenu"},
    {"N31", "", "", "KeresesMenu"},
    {"Kereses30", "Utolsó változások mutatása", "", "KeresesMenu"},
    {"N33", "", "", "KeresesMenu"},
    {"Kereses31", "Régi mezők keresése…", "", "KeresesMenu"},
    {"N35", "", "", "KeresesMenu"},
    {"Kereses32", "Keresés név szerint…", "Ctrl+F", "KeresesMenu", Mod::Nevlista},

    {"IkonokMenu", "Ikonok", "", ""},
    {"Ikonok01", "Növények", "", "IkonokMenu", Mod::Mindig, Jel::Jelolt},
    {"Ikonok02", "Másznivalók", "", "IkonokMenu", Mod::Mindig, Jel::Jelolt},
    {"Ikonok03", "Vízlelőhelyek", "", "IkonokMenu", Mod::Mindig, Jel::Jelolt},
    {"Ikonok04", "Épületek", "", "IkonokMenu", Mod::Mindig, Jel::Jelolt},
    {"Ikonok05", "Gödrök, kövek", "", "IkonokMenu", Mod::Mindig, Jel::Jelolt},
    {"Ikonok06", "Szörnyfészkek", "", "IkonokMenu", Mod::Mindig, Jel::Jelolt},
    {"Ikonok07", "Oltárok", "", "IkonokMenu", Mod::Mindig, Jel::Jelolt},
    {"Ikonok08", "Labirintusok", "", "IkonokMenu", Mod::Mindig, Jel::Jelolt},
    {"Ikonok09", "Rúnakövek", "", "IkonokMenu", Mod::Mindig, Jel::Jelolt},
    {"Ikonok10", "Kohófélék", "", "IkonokMenu", Mod::Mindig, Jel::Jelolt},
    {"Ikonok11", "Mínoszkúpok", "", "IkonokMenu", Mod::Mindig, Jel::Jelolt},
    {"Ikonok12", "Tornyok", "", "IkonokMenu", Mod::Mindig, Jel::Jelolt},
    {"Ikonok13", "Templomok", "", "IkonokMenu", Mod::Mindig, Jel::Jelolt},
    {"Ikonok14", "Csatamezők", "", "IkonokMenu", Mod::Mindig, Jel::Jelolt},
    {"Ikonok15", "TK küldetésadó", "", "IkonokMenu", Mod::Mindig, Jel::Jelolt},
    {"Ikonok16", "TK helyszín", "", "IkonokMenu", Mod::Mindig, Jel::Jelolt},
    {"Ikon17", "NJK", "", "IkonokMenu", Mod::Mindig, Jel::Jelolt},
    {"N8", "", "", "IkonokMenu"},
    {"Ikonok20", "Összes ikon", "Ctrl+F7", "IkonokMenu", Mod::Mindig, Jel::Jelolt},

    {"ModositasMenu", "&Mező módosítása", "", ""},
    {"Modositas01", "Mező tipusa", "", "ModositasMenu", Mod::MOD},
    {"Modositas0101", "mezőtípus növelés", "Q", "Modositas01"},
    {"Modositas0102", "mezőtípus csökkentés", "A", "Modositas01"},
    {"Modositas02", "Ikonok", "", "ModositasMenu", Mod::MOD},
    {"Modositas0201", "új ikon felvétele", "U", "Modositas02"},
    {"Modositas0202", "felső ikon törlése", "Y", "Modositas02"},
    {"Modositas0203", "felső ikon típusának növelése", "E", "Modositas02"},
    {"Modositas0204", "felső ikon típusának csökkentése", "F", "Modositas02"},
    {"Modositas0205", "ikonok cseréje (legfelső legalulra)", "S", "Modositas02"},
    {"Modositas03", "Teljes mező törlése", "T", "ModositasMenu", Mod::MOD},
    {"Modositas04", "Mező ismeretségének változtatása (ki/be)", "W", "ModositasMenu"},
    {"Modositas05", "Mező kijelölése (jelölt/nem jelölt)", "N", "ModositasMenu"},
    {"Modositas06", "Tájegységek", "", "ModositasMenu"},
    {"Modositas0601", "tájegység növelése", ",", "Modositas06"},
    {"Modositas0602", "tájegység csökkentése", ".", "Modositas06"},
    {"Modositas07", "Kijelölt mezők kijelölésének megszűntetése", "Ctrl+N", "ModositasMenu"},
    {"N10", "", "", "ModositasMenu"},
    {"Modositas08", "Visszavonás", "Ctrl+Z", "ModositasMenu", Mod::Lepes},
    {"Modositas09", "Újra", "Ctrl+Y", "ModositasMenu", Mod::Lepes},
    {"Modositas10", "Újra", "Ctrl+Shift+Z", "ModositasMenu", Mod::RejtettLepes},

    {"BeallitasokMenu", "Beállítások", "", ""},
    {"Beallit01", "Egér követése teljes térképnél", "", "BeallitasokMenu", Mod::Mindig, Jel::Ures},
    {"Beallit02", "Teljes térkép mérete", "", "BeallitasokMenu"},
    {"Beallit0201", "1", "", "Beallit02", Mod::Mindig, Jel::Jelolt},
    {"Beallit0202", "2", "", "Beallit02", Mod::Mindig, Jel::Ures},
    {"Beallit0203", "3", "", "Beallit02", Mod::Mindig, Jel::Ures},
    {"Beallit03", "Kurzor villogás", "", "BeallitasokMenu", Mod::Mindig, Jel::Ures},
    {"Beallit04", "Keresésnél a nagytérkép fekete", "", "BeallitasokMenu", Mod::Mindig, Jel::Ures},
    {"Beallit05", "Keresésnél kistérkép ne villogjon", "Ctrl+V", "BeallitasokMenu", Mod::Mindig, Jel::Ures},
    {"Beallit06", "Régi típusú mezőképek", "", "BeallitasokMenu", Mod::Mindig, Jel::Ures},
    {"Beallit07", "Élet Síkja ködök frissítése", "Ctrl+F1", "BeallitasokMenu"},
    {"SugoMenu", "Súgó", "", ""},
    {"Sugo01", "Névjegy…", "", "SugoMenu"},
};
// clang-format on

const VartPont* vartPont(const QString& nev) {
    // The result points into the static table, so it stays valid for the whole run and callers can
    // compare or follow it freely.
    for (const VartPont& p : Menu)
        if (nev == QLatin1String(p.nev)) return &p;
    // Null for a name without a row. The mode test asserts against it for built items; in its walk
    // up the parents, null is what ends the loop.
    return nullptr;
}

bool lathatoVart(const VartPont& p, bool mod, bool full) {
    switch (p.mod) {
    case Mod::Mindig: return true;
    case Mod::Rejtett: return false;
    case Mod::Lepes: return true;
    case Mod::RejtettLepes: return false;
    case Mod::Nevlista: return true;
    case Mod::MOD: return mod;
    case Mod::FULL: return full;
    }
    return false;
}
bool engedelyezettVart(const VartPont& p, bool mod) {
    if (p.mod == Mod::Lepes || p.mod == Mod::RejtettLepes) return false; // nothing to undo or redo yet
    if (p.mod == Mod::Nevlista) return false;
    return p.mod != Mod::MOD || mod;
}

// An item as built: where it hangs, and whether the player can see and use it (it and every
// menu above it shown, resp. enabled).
struct EpitettPont {
    // Owned by the window's menu, not by this record, so a list of these must not outlive the
    // window it was taken from.
    QAction* a;
    // Empty for an entry of the menu bar, to match the "" that the table uses there.
    QString szulo;
    bool lathato, engedelyezett;
};

// Walks the real menu depth first, each item before its sub-items. That is the order of the table,
// so entry i here can be compared with row i there.
std::vector<EpitettPont> epitettMenu(TMain& w) {
    std::vector<EpitettPont> ki;
    // A std::function rather than a plain lambda variable, because the body calls itself by name.
    // The flags are passed by value, so what one item narrows reaches its sub-items but not its
    // siblings.
    std::function<void(QAction*, const QString&, bool, bool)> bejar = [&](QAction* a, const QString& szulo, bool l,
                                                                         bool e) {
        l = l && a->isVisible();
        // Asks the window's own enabled state instead of QAction::isEnabled(), because hiding a
        // QAction can disable it too, while a hidden item here may still have to answer its key.
        e = e && belso(w).engedelyezett(a->objectName());
        ki.push_back({a, szulo, l, e});
        // Null for plain items and separators, which ends the descent.
        if (a->menu())
            for (QAction* b : a->menu()->actions()) bejar(b, a->objectName(), l, e);
    };
    // Nothing lies above the menu bar's entries, so both flags start out true.
    for (QAction* a : w.menuBar()->actions()) bejar(a, QString(), true, true);
    return ki;
}

} // namespace

TEST(Menu, EveryItemIsBuiltInOrderWithItsCaptionKeyAndCheckMark) {
    Figyelt f;
    const std::vector<EpitettPont> epitett = epitettMenu(*f.w);
    const std::size_t db = sizeof Menu / sizeof Menu[0];
    ASSERT_EQ(epitett.size(), db);
    for (std::size_t i = 0; i < db; ++i) {
        const VartPont& v = Menu[i];
        QAction* a = epitett[i].a;
        ASSERT_EQ(a->objectName().toStdString(), v.nev) << "item " << i;
        EXPECT_EQ(epitett[i].szulo.toStdString(), v.szulo) << v.nev;
        EXPECT_EQ(a->isSeparator(), !*v.felirat) << v.nev;
        const QString szoveg = a->text();
        EXPECT_EQ(szoveg.section(QLatin1Char('\t'), 0, 0).toStdString(), v.felirat) << v.nev;
        EXPECT_EQ(szoveg.section(QLatin1Char('\t'), 1).toStdString(), v.kulcs) << v.nev;
        EXPECT_LE(szoveg.count(QLatin1Char('\t')), 1) << v.nev;
        EXPECT_EQ(a->isCheckable(), v.jel != Jel::Nincs) << v.nev;
        EXPECT_EQ(a->isChecked(), v.jel == Jel::Jelolt) << v.nev;
    }
    // Items are found by their name (the handlers, the gate, the start-up modes): a name used
    // twice would leave one of them out of reach.
    std::set<std::string> nevek;
    for (const EpitettPont& e : epitett)
        EXPECT_TRUE(nevek.insert(e.a->objectName().toStdString()).second) << "two items named " << e.a->objectName().toStdString();
}

TEST(Menu, WhatEachStartUpModeShowsAndEnables) {
    // The cases also cover the spelling of the switches: with a slash, with a dash or bare, in any
    // mix of upper and lower case.
    struct Eset {
        std::vector<std::string> args;
        bool mod, full;
    } esetek[] = {
        {{}, false, false},
        {{"/mod"}, true, false},
        {{"-Full"}, false, true},
        {{"FULL", "MOD"}, true, true},
    };
    for (const auto& e : esetek) {
        // The switches are given at construction, so each case needs a window of its own.
        Figyelt f(e.args);
        // A label for failure messages, for example "MOD/-" for a window started with MOD alone.
        const std::string mod = std::string(e.mod ? "MOD" : "-") + "/" + (e.full ? "FULL" : "-");
        for (const EpitettPont& p : epitettMenu(*f.w)) {
            const QString nev = p.a->objectName();
            const VartPont* v = vartPont(nev);
            ASSERT_NE(v, nullptr) << nev.toStdString();
            // Seen and usable as the item and every menu above it are.
            bool lathato = true, engedelyezett = true;
            // Climbs from the row to the menu bar and combines the rules on the way. For
            // Modositas0101 without MOD, its own row gives true and true, Modositas01 turns both
            // to false, and ModositasMenu cannot turn them back. An empty szulo ends the walk.
            for (const VartPont* q = v; q; q = *q->szulo ? vartPont(QLatin1String(q->szulo)) : nullptr) {
                lathato = lathato && lathatoVart(*q, e.mod, e.full);
                engedelyezett = engedelyezett && engedelyezettVart(*q, e.mod);
            }
            // The built flags were combined from the top down and the expected ones from the
            // bottom up, so both sides mean reachable by the player, not just set on the item
            // itself.
            EXPECT_EQ(p.lathato, lathato) << v->nev << " " << mod;
            EXPECT_EQ(p.engedelyezett, engedelyezett) << v->nev << " " << mod;
            // For items the player can see, the QAction must agree with the window's own state, or
            // the item would look usable and not be, or the reverse. Hidden ones are left out
            // because Qt may disable them by itself.
            if (p.lathato) {
                EXPECT_EQ(p.a->isEnabled(), engedelyezett) << v->nev << " " << mod;
            }
        }
    }
}

// Every key of the menu runs the first item in menu order that carries it, hidden or not.
TEST(Menu, EveryKeyRunsTheFirstItemCarryingIt) {
    for (const VartPont& v : Menu) {
        if (!*v.kulcs) continue;
        Figyelt f({"MOD"}); // a window of its own: some handlers close or disable it
        f.lepesekMindketIranyba(); // so that the undo items take their keys
        const VartPont* elso = nullptr;
        for (const VartPont& p : Menu)
            if (!elso && qstrcmp(p.kulcs, v.kulcs) == 0) elso = &p;
        // Without a name list the search by name is greyed and swallows its key.
        EXPECT_EQ(f.billentyu(v.kulcs).toStdString(), elso->mod == Mod::Nevlista ? "" : elso->nev) << v.kulcs;
    }
}

// Spells out the expected names by hand instead of deriving them from the table, and adds what the
// table-driven test leaves out: disabled items that swallow their keys, and differing switches.
// "--mod" is not taken as the switch, so Q stays dead there.
TEST(Menu, ShortcutRunsTheFirstItemCarryingItHiddenOrNot) {
    struct Eset {
        std::vector<std::string> args;
        const char* kulcs;
        const char* vart; // "" = nothing runs
        bool lepesekkel = false; // the history has a step to undo and one to redo
    } esetek[] = {
        {{}, "Ctrl+C", "File20"},          {{}, "Ctrl+V", "File21"},
        {{"/full"}, "Ctrl+V", "File21"},   {{}, "F9", "Terkep04"},
        {{}, "Ctrl+F7", "Kereses03"},      {{}, "Alt+F7", "Kereses02"},
        {{}, "F5", "File09"},              {{}, "Ctrl+Shift+F5", "File10"},
        {{}, "Alt+F5", "File03"},          {{}, "Ctrl+F5", "File08"},
        {{}, "Q", ""},  {{}, "A", ""},  {{}, "U", ""},  {{}, "Y", ""},
        {{}, "E", ""},  {{}, "F", ""},  {{}, "S", ""},  {{}, "T", ""},
        {{}, "W", "Modositas04"},          {{}, "N", "Modositas05"},
        {{}, ",", "Modositas0601"},        {{}, ".", "Modositas0602"},
        {{}, "Ctrl+N", "Modositas07"},     {{"-Mod"}, "Q", "Modositas0101"},
        {{"MOD"}, "T", "Modositas03"},     {{"/mod"}, "S", "Modositas0205"},
        {{"--mod"}, "Q", ""},              {{}, "Ctrl+F1", "Beallit07"},
        {{}, "Ctrl+R", "File22"},          {{}, "Alt+X", "File04"},
        {{}, "Ctrl+Z", "Modositas08", true}, {{}, "Ctrl+Y", "Modositas09", true},
        {{}, "Ctrl+Shift+Z", "Modositas10", true}, {{"MOD"}, "Ctrl+Z", "Modositas08", true},
        // Nothing to undo or redo: the disabled items swallow their keys.
        {{}, "Ctrl+Z", ""},  {{}, "Ctrl+Y", ""},  {{}, "Ctrl+Shift+Z", ""},
    };
    for (const auto& e : esetek) {
        Figyelt f(e.args);
        // Has to come before the key under test, because the undo and redo items are disabled on a
        // fresh window and would swallow it.
        if (e.lepesekkel) f.lepesekMindketIranyba();
        // When nothing ran the result is a null QString, which compares equal to the empty string
        // made from "".
        EXPECT_EQ(f.billentyu(e.kulcs), QString::fromLatin1(e.vart)) << e.kulcs;
    }
}

// Shows the difference between the two switches: without MOD its items are both hidden and
// disabled, while without FULL its items are only hidden and their keys still work.
TEST(Menu, SwitchesHideAndDisableTheirItems) {
    Figyelt sima;
    for (const char* n : {"Modositas01", "Modositas02", "Modositas03"}) {
        EXPECT_FALSE(belso(*sima.w).menuPont(n)->isVisible()) << n;
        EXPECT_FALSE(belso(*sima.w).engedelyezett(n)) << n;
    }
    // These must stay enabled, or Ctrl+C and Ctrl+V would run nothing in a normal start.
    for (const char* n : {"File01", "File02", "File05", "File06", "File07", "File20", "File21"}) {
        EXPECT_FALSE(belso(*sima.w).menuPont(n)->isVisible()) << n;
        EXPECT_TRUE(belso(*sima.w).engedelyezett(n)) << n;
    }
    // Neighbours of the hidden items in the same menus, to show that the switches do not take more
    // away than they should.
    for (const char* n : {"Modositas04", "Modositas06", "File23", "File22", "File11"})
        EXPECT_TRUE(belso(*sima.w).menuPont(n)->isVisible()) << n;
    EXPECT_FALSE(belso(*sima.w).menuPont("Terkep04")->isVisible());
    EXPECT_FALSE(belso(*sima.w).menuPont("N3")->isVisible());

    // Both switches at once, in different spellings, so that one does not cancel the other.
    Figyelt teljes({"/FULL", "mod"});
    for (const char* n : {"Modositas01", "File01", "File21"})
        EXPECT_TRUE(belso(*teljes.w).menuPont(n)->isVisible()) << n;
}

// The other tests call the dispatcher directly; this one sends key events to the grid, to show
// that they arrive there and that Qt does not also run a menu action of its own.
TEST(Menu, RealKeyPressesGoThroughTheDispatcher) {
    Figyelt f;
    f.w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.w.get()));
    // Shortcuts depend on the active window, so it is activated before the first key.
    f.w->activateWindow();
    QTest::keyClick(racs(*f.w), Qt::Key_V, Qt::ControlModifier);
    // Q belongs to a disabled item in this mode, so it must leave no name behind; that is why
    // three presses give two entries.
    QTest::keyClick(racs(*f.w), Qt::Key_Q);
    QTest::keyClick(racs(*f.w), Qt::Key_F7, Qt::ControlModifier);
    // Stops the test on any other count, because the next lines index the list.
    ASSERT_EQ(f.futott.size(), 2u);
    EXPECT_EQ(f.futott[0], "File21");
    EXPECT_EQ(f.futott[1], "Kereses03");
    // Beallit05 carries Ctrl+V as well and starts unchecked. A mark here would mean that the one
    // key press reached both items.
    EXPECT_FALSE(belso(*f.w).menuPont("Beallit05")->isChecked());
}

TEST(Menu, ClickOnACheckItemFlipsItsMarkOnce) {
    Figyelt f;
    // For a checkable action, trigger() flips the mark before the handler runs. A handler that
    // flipped it again would leave it unchecked, and the next line would fail.
    belso(*f.w).menuPont("Beallit05")->trigger();
    EXPECT_TRUE(belso(*f.w).menuPont("Beallit05")->isChecked());
    belso(*f.w).menuPont("Beallit03")->trigger();
    EXPECT_TRUE(belso(*f.w).menuPont("Beallit03")->isChecked());
    // The mark and the timer must move together: the first click starts the timer, the second one
    // below stops it.
    EXPECT_TRUE(vezerlok(*f.w).Timer->isActive());
    belso(*f.w).menuPont("Beallit03")->trigger();
    EXPECT_FALSE(vezerlok(*f.w).Timer->isActive());
}
