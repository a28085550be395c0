/*
 * Holds the rows of the main menu as constant data and hands them out as a pointer and a count. A
 * row ties a name to its caption, key, parent and handler; rows refer to one another by name
 * alone, through .szulo, and a parent's row stands before the rows that name it. The names are
 * also keys for TMain, which looks items up by them to hide, grey or check them, so a renamed row
 * needs the same change in TMain.cpp. For example, ikonPontNev turns category 5 into "Ikonok05"
 * but 17 into "Ikon17", just as the rows are spelt.
 */
#include "app/MenuTabla.h"

#include "app/TMain.h"

#include <iterator>

namespace vod::gui {

// The rows name the window's private handlers: they are the data member of the one struct
// the window names its friend.
struct MenuTablaSorok {
    using M = TMain;
    // Declared without a bound, so the rows in the definition below set the length and a new row
    // needs no count changed. Designators must follow the order of MenuElem's fields (.kulcs
    // before .szulo, .rejtett before .terkepetValtoztat) or the row does not compile. A misspelt
    // .szulo does compile, being plain text. Handlers take no argument, so where rows share one,
    // as "Terkep43" to "Terkep46" share Terkep43Click, the handler must find out by other means
    // which item was chosen. The .jelolt values are just the design state:
    // TMain::jelolesekFrissitese later sets many of the marks from the settings.
    static const MenuElem Tabla[];
};

// clang-format off
const MenuElem MenuTablaSorok::Tabla[] = {
    {.nev = "FileMenu", .felirat = "&File", .almenu = true},
    {.nev = "File01", .felirat = "Térkép adatok text file-ba konvertálása", .szulo = "FileMenu", .kezelo = &M::File01Click},
    {.nev = "File02", .felirat = "Térkép adatok text file-ból beolvasása", .szulo = "FileMenu", .kezelo = &M::File02Click, .terkepetValtoztat = true},
    {.nev = "File05", .felirat = "Térkép adatainak ellenőrzése (vod.txt)", .szulo = "FileMenu", .kezelo = &M::File05Click},
    {.nev = "File06", .felirat = "Térkép ellenőrzés LST file szerint", .szulo = "FileMenu", .kezelo = &M::File06Click},
    {.nev = "File07", .felirat = "VH térkép beolvasása", .szulo = "FileMenu", .kezelo = &M::File07Click, .terkepetValtoztat = true},
    {.nev = "File11", .felirat = "Másik vod.dat kijelölt mezőinek betöltése a jelenlegi térképre (756x128)", .szulo = "FileMenu", .kezelo = &M::File11Click, .terkepetValtoztat = true},
    {.nev = "File09", .felirat = "Új vod.dat betöltése a jelenlegi térképre (756x128-as map)", .kulcs = "F5", .szulo = "FileMenu", .kezelo = &M::File09Click, .terkepetValtoztat = true},
    {.nev = "File10", .felirat = "Új vod.dat betöltése a jelenlegi térképre (628x128-as map)", .kulcs = "Ctrl+Shift+F5", .szulo = "FileMenu", .kezelo = &M::File10Click, .terkepetValtoztat = true},
    {.nev = "File03", .felirat = "Új vod.dat betöltése a jelenlegi térképre (500x128-as map)", .kulcs = "Alt+F5", .szulo = "FileMenu", .kezelo = &M::File03Click, .terkepetValtoztat = true},
    {.nev = "File08", .felirat = "Új vod.dat betöltése a jelenlegi térképre (428x128-as map)", .kulcs = "Ctrl+F5", .szulo = "FileMenu", .kezelo = &M::File08Click, .terkepetValtoztat = true},
    {.nev = "File20", .felirat = "Mező másolása", .kulcs = "Ctrl+C", .szulo = "FileMenu", .kezelo = &M::File20Click},
    {.nev = "File21", .felirat = "Mező beillesztése", .kulcs = "Ctrl+V", .szulo = "FileMenu", .kezelo = &M::File21Click, .terkepetValtoztat = true},
    {.nev = "File22", .felirat = "Nagytérkép frissítése", .kulcs = "Ctrl+R", .szulo = "FileMenu", .kezelo = &M::File22Click},
    {.nev = "File23", .felirat = "Térkép konvertálása TEXT file-ba", .szulo = "FileMenu", .kezelo = &M::File23Click},
    {.nev = "N30", .szulo = "FileMenu", .elvalaszto = true},
    {.nev = "File30", .felirat = "Biztonsági mentés visszatöltése", .szulo = "FileMenu", .kezelo = &M::File30Click, .terkepetValtoztat = true},
    {.nev = "File31", .felirat = "Beolvasztás előnézete…", .szulo = "FileMenu", .kezelo = &M::File31Click, .terkepetValtoztat = true},
    {.nev = "N11", .szulo = "FileMenu", .elvalaszto = true},
    {.nev = "File24", .felirat = "Térkép mentése képként…", .szulo = "FileMenu", .kezelo = &M::File24Click},
    // Shown only when the program folder is in a git work tree whose branch has an upstream.
    {.nev = "N34", .szulo = "FileMenu", .elvalaszto = true, .rejtett = true},
    {.nev = "File32", .felirat = "Közös térkép szinkronizálása…", .szulo = "FileMenu", .kezelo = &M::File32Click, .rejtett = true, .terkepetValtoztat = true},
    {.nev = "N3", .szulo = "FileMenu", .elvalaszto = true, .rejtett = true},
    {.nev = "File04", .felirat = "Kilépés", .kulcs = "Alt+X", .szulo = "FileMenu", .kezelo = &M::File04Click},

    {.nev = "TerkepMenu", .felirat = "&Térképek", .almenu = true},
    {.nev = "Terkep01", .felirat = "Jobb oldali panel eltüntetése / megjelenítése", .kulcs = "F4", .szulo = "TerkepMenu", .kezelo = &M::Terkep01Click},
    {.nev = "Terkep02", .felirat = "Teljes térkép", .kulcs = "F6", .szulo = "TerkepMenu", .kezelo = &M::Terkep02Click},
    {.nev = "Terkep04", .felirat = "Térkép nyomtatása", .kulcs = "F9", .szulo = "TerkepMenu", .kezelo = &M::Terkep04Click, .rejtett = true},
    {.nev = "Terkep05", .felirat = "Aktuális térkép pozíció mentése", .kulcs = "Ctrl+F3", .szulo = "TerkepMenu", .kezelo = &M::Terkep05Click},
    {.nev = "Terkep06", .felirat = "Váltás a mentett térkép pozíciók között", .kulcs = "F3", .szulo = "TerkepMenu", .kezelo = &M::Terkep06Click},
    {.nev = "Terkep07", .felirat = "Váltás Classic és éles térkép között", .kulcs = "Ctrl+F6", .szulo = "TerkepMenu", .kezelo = &M::Terkep07Click, .terkepetValtoztat = true},
    {.nev = "N32", .szulo = "TerkepMenu", .elvalaszto = true},
    {.nev = "Terkep30", .felirat = "Nagytérkép az adatok kora szerint", .szulo = "TerkepMenu", .kezelo = &M::Terkep30Click, .jelolheto = true},
    // The grid's zoom levels; the four levels' items are one radio group (TMain_nagyitas.cpp).
    {.nev = "N40", .szulo = "TerkepMenu", .elvalaszto = true},
    {.nev = "Terkep40", .felirat = "Nagyítás", .szulo = "TerkepMenu", .almenu = true},
    {.nev = "Terkep41", .felirat = "Nagyítás", .kulcs = "Ctrl++", .szulo = "Terkep40", .kezelo = &M::Terkep41Click},
    {.nev = "Terkep42", .felirat = "Kicsinyítés", .kulcs = "Ctrl+-", .szulo = "Terkep40", .kezelo = &M::Terkep42Click},
    {.nev = "N41", .szulo = "Terkep40", .elvalaszto = true},
    {.nev = "Terkep43", .felirat = "100%", .kulcs = "Ctrl+0", .szulo = "Terkep40", .kezelo = &M::Terkep43Click, .jelolheto = true, .jelolt = true},
    {.nev = "Terkep44", .felirat = "50%", .szulo = "Terkep40", .kezelo = &M::Terkep43Click, .jelolheto = true},
    {.nev = "Terkep45", .felirat = "25%", .szulo = "Terkep40", .kezelo = &M::Terkep43Click, .jelolheto = true},
    {.nev = "Terkep46", .felirat = "12,5%", .szulo = "Terkep40", .kezelo = &M::Terkep43Click, .jelolheto = true},

    {.nev = "KeresesMenu", .felirat = "&Keresés", .almenu = true},
    {.nev = "Kereses01", .felirat = "Keresés elindítása", .kulcs = "F7", .szulo = "KeresesMenu", .kezelo = &M::Kereses01Click},
    {.nev = "Kereses02", .felirat = "Keresés leállítása", .kulcs = "Alt+F7", .szulo = "KeresesMenu", .kezelo = &M::Kereses02Click},
    {.nev = "Kereses03", .felirat = "Talált mezők kijelölése", .kulcs = "Ctrl+F7", .szulo = "KeresesMenu", .kezelo = &M::Kereses03Click, .terkepetValtoztat = true},
    {.nev = "N12", .szulo = "KeresesMenu", .elvalaszto = true},
    {.nev = "Kereses04", .felirat = "Következő találat", .kulcs = "F8", .szulo = "KeresesMenu", .kezelo = &M::Kereses04Click},
    {.nev = "Kereses05", .felirat = "Előző találat", .kulcs = "Shift+F8", .szulo = "KeresesMenu", .kezelo = &M::Kereses05Click},
    {.nev = "Kereses06", .felirat = "Ugrás mezőre…", .kulcs = "Ctrl+G", .szulo = "KeresesMenu", .kezelo = &M::Kereses06Click},
    {.nev = "N31", .szulo = "KeresesMenu", .elvalaszto = true},
    {.nev = "Kereses30", .felirat = "Utolsó változások mutatása", .szulo = "KeresesMenu", .kezelo = &M::Kereses30Click},
    {.nev = "N33", .szulo = "KeresesMenu", .elvalaszto = true},
    {.nev = "Kereses31", .felirat = "Régi mezők keresése…", .szulo = "KeresesMenu", .kezelo = &M::Kereses31Click},
    {.nev = "N35", .szulo = "KeresesMenu", .elvalaszto = true},
    {.nev = "Kereses32", .felirat = "Keresés név szerint…", .kulcs = "Ctrl+F", .szulo = "KeresesMenu", .kezelo = &M::Kereses32Click},

    {.nev = "IkonokMenu", .felirat = "Ikonok", .almenu = true},
    {.nev = "Ikonok01", .felirat = "Növények", .szulo = "IkonokMenu", .kezelo = &M::Ikonok01Click, .jelolheto = true, .jelolt = true},
    {.nev = "Ikonok02", .felirat = "Másznivalók", .szulo = "IkonokMenu", .kezelo = &M::Ikonok01Click, .jelolheto = true, .jelolt = true},
    {.nev = "Ikonok03", .felirat = "Vízlelőhelyek", .szulo = "IkonokMenu", .kezelo = &M::Ikonok01Click, .jelolheto = true, .jelolt = true},
    {.nev = "Ikonok04", .felirat = "Épületek", .szulo = "IkonokMenu", .kezelo = &M::Ikonok01Click, .jelolheto = true, .jelolt = true},
    {.nev = "Ikonok05", .felirat = "Gödrök, kövek", .szulo = "IkonokMenu", .kezelo = &M::Ikonok01Click, .jelolheto = true, .jelolt = true},
    {.nev = "Ikonok06", .felirat = "Szörnyfészkek", .szulo = "IkonokMenu", .kezelo = &M::Ikonok01Click, .jelolheto = true, .jelolt = true},
    {.nev = "Ikonok07", .felirat = "Oltárok", .szulo = "IkonokMenu", .kezelo = &M::Ikonok01Click, .jelolheto = true, .jelolt = true},
    {.nev = "Ikonok08", .felirat = "Labirintusok", .szulo = "IkonokMenu", .kezelo = &M::Ikonok01Click, .jelolheto = true, .jelolt = true},
    {.nev = "Ikonok09", .felirat = "Rúnakövek", .szulo = "IkonokMenu", .kezelo = &M::Ikonok01Click, .jelolheto = true, .jelolt = true},
    {.nev = "Ikonok10", .felirat = "Kohófélék", .szulo = "IkonokMenu", .kezelo = &M::Ikonok01Click, .jelolheto = true, .jelolt = true},
    {.nev = "Ikonok11", .felirat = "Mínoszkúpok", .szulo = "IkonokMenu", .kezelo = &M::Ikonok01Click, .jelolheto = true, .jelolt = true},
    {.nev = "Ikonok12", .felirat = "Tornyok", .szulo = "IkonokMenu", .kezelo = &M::Ikonok01Click, .jelolheto = true, .jelolt = true},
    {.nev = "Ikonok13", .felirat = "Templomok", .szulo = "IkonokMenu", .kezelo = &M::Ikonok01Click, .jelolheto = true, .jelolt = true},
    {.nev = "Ikonok14", .felirat = "Csatamezők", .szulo = "IkonokMenu", .kezelo = &M::Ikonok01Click, .jelolheto = true, .jelolt = true},
    {.nev = "Ikonok15", .felirat = "TK küldetésadó", .szulo = "IkonokMenu", .kezelo = &M::Ikonok01Click, .jelolheto = true, .jelolt = true},
    {.nev = "Ikonok16", .felirat = "TK helyszín", .szulo = "IkonokMenu", .kezelo = &M::Ikonok01Click, .jelolheto = true, .jelolt = true},
    {.nev = "Ikon17", .felirat = "NJK", .szulo = "IkonokMenu", .kezelo = &M::Ikonok01Click, .jelolheto = true, .jelolt = true},
    {.nev = "N8", .szulo = "IkonokMenu", .elvalaszto = true},
    {.nev = "Ikonok20", .felirat = "Összes ikon", .kulcs = "Ctrl+F7", .szulo = "IkonokMenu", .kezelo = &M::Ikonok20Click, .jelolheto = true, .jelolt = true},

    {.nev = "ModositasMenu", .felirat = "&Mező módosítása", .almenu = true},
    {.nev = "Modositas01", .felirat = "Mező tipusa", .szulo = "ModositasMenu", .almenu = true, .terkepetValtoztat = true},
    {.nev = "Modositas0101", .felirat = "mezőtípus növelés", .kulcs = "Q", .szulo = "Modositas01", .kezelo = &M::Modositas0101Click, .terkepetValtoztat = true},
    {.nev = "Modositas0102", .felirat = "mezőtípus csökkentés", .kulcs = "A", .szulo = "Modositas01", .kezelo = &M::Modositas0102Click, .terkepetValtoztat = true},
    {.nev = "Modositas02", .felirat = "Ikonok", .szulo = "ModositasMenu", .almenu = true, .terkepetValtoztat = true},
    {.nev = "Modositas0201", .felirat = "új ikon felvétele", .kulcs = "U", .szulo = "Modositas02", .kezelo = &M::Modositas0201Click, .terkepetValtoztat = true},
    {.nev = "Modositas0202", .felirat = "felső ikon törlése", .kulcs = "Y", .szulo = "Modositas02", .kezelo = &M::Modositas0202Click, .terkepetValtoztat = true},
    {.nev = "Modositas0203", .felirat = "felső ikon típusának növelése", .kulcs = "E", .szulo = "Modositas02", .kezelo = &M::Modositas0203Click, .terkepetValtoztat = true},
    {.nev = "Modositas0204", .felirat = "felső ikon típusának csökkentése", .kulcs = "F", .szulo = "Modositas02", .kezelo = &M::Modositas0204Click, .terkepetValtoztat = true},
    {.nev = "Modositas0205", .felirat = "ikonok cseréje (legfelső legalulra)", .kulcs = "S", .szulo = "Modositas02", .kezelo = &M::Modositas0205Click, .terkepetValtoztat = true},
    {.nev = "Modositas03", .felirat = "Teljes mező törlése", .kulcs = "T", .szulo = "ModositasMenu", .kezelo = &M::Modositas03Click, .terkepetValtoztat = true},
    {.nev = "Modositas04", .felirat = "Mező ismeretségének változtatása (ki/be)", .kulcs = "W", .szulo = "ModositasMenu", .kezelo = &M::Modositas04Click, .terkepetValtoztat = true},
    {.nev = "Modositas05", .felirat = "Mező kijelölése (jelölt/nem jelölt)", .kulcs = "N", .szulo = "ModositasMenu", .kezelo = &M::Modositas05Click, .terkepetValtoztat = true},
    {.nev = "Modositas06", .felirat = "Tájegységek", .szulo = "ModositasMenu", .almenu = true, .terkepetValtoztat = true},
    {.nev = "Modositas0601", .felirat = "tájegység növelése", .kulcs = ",", .szulo = "Modositas06", .kezelo = &M::Modositas0601Click, .terkepetValtoztat = true},
    {.nev = "Modositas0602", .felirat = "tájegység csökkentése", .kulcs = ".", .szulo = "Modositas06", .kezelo = &M::Modositas0602Click, .terkepetValtoztat = true},
    {.nev = "Modositas07", .felirat = "Kijelölt mezők kijelölésének megszűntetése", .kulcs = "Ctrl+N", .szulo = "ModositasMenu", .kezelo = &M::Modositas07Click, .terkepetValtoztat = true},
    // Undo and redo, after the commands they undo. Redo has a second key, carried by a hidden item.
    {.nev = "N10", .szulo = "ModositasMenu", .elvalaszto = true},
    {.nev = "Modositas08", .felirat = "Visszavonás", .kulcs = "Ctrl+Z", .szulo = "ModositasMenu", .kezelo = &M::Modositas08Click, .terkepetValtoztat = true},
    {.nev = "Modositas09", .felirat = "Újra", .kulcs = "Ctrl+Y", .szulo = "ModositasMenu", .kezelo = &M::Modositas09Click, .terkepetValtoztat = true},
    {.nev = "Modositas10", .felirat = "Újra", .kulcs = "Ctrl+Shift+Z", .szulo = "ModositasMenu", .kezelo = &M::Modositas09Click, .rejtett = true, .terkepetValtoztat = true},

    {.nev = "BeallitasokMenu", .felirat = "Beállítások", .almenu = true},
    {.nev = "Beallit01", .felirat = "Egér követése teljes térképnél", .szulo = "BeallitasokMenu", .kezelo = &M::Beallit01Click, .jelolheto = true},
    {.nev = "Beallit02", .felirat = "Teljes térkép mérete", .szulo = "BeallitasokMenu", .almenu = true},
    {.nev = "Beallit0201", .felirat = "1", .szulo = "Beallit02", .kezelo = &M::Beallit0201Click, .jelolheto = true, .jelolt = true},
    {.nev = "Beallit0202", .felirat = "2", .szulo = "Beallit02", .kezelo = &M::Beallit0201Click, .jelolheto = true},
    {.nev = "Beallit0203", .felirat = "3", .szulo = "Beallit02", .kezelo = &M::Beallit0201Click, .jelolheto = true},
    {.nev = "Beallit03", .felirat = "Kurzor villogás", .szulo = "BeallitasokMenu", .kezelo = &M::Beallit03Click, .jelolheto = true},
    {.nev = "Beallit04", .felirat = "Keresésnél a nagytérkép fekete", .szulo = "BeallitasokMenu", .kezelo = &M::Beallit04Click, .jelolheto = true},
    {.nev = "Beallit05", .felirat = "Keresésnél kistérkép ne villogjon", .kulcs = "Ctrl+V", .szulo = "BeallitasokMenu", .kezelo = &M::Beallit05Click, .jelolheto = true},
    {.nev = "Beallit06", .felirat = "Régi típusú mezőképek", .szulo = "BeallitasokMenu", .kezelo = &M::Beallit06Click, .jelolheto = true},
    {.nev = "Beallit07", .felirat = "Élet Síkja ködök frissítése", .kulcs = "Ctrl+F1", .szulo = "BeallitasokMenu", .kezelo = &M::Beallit07Click},
    {.nev = "SugoMenu", .felirat = "Súgó", .almenu = true},
    {.nev = "Sugo01", .felirat = "Névjegy…", .szulo = "SugoMenu", .kezelo = &M::Sugo01Click},
};
// clang-format on

const MenuElem* menuTabla(int& db) {
    // The count covers every row: menus, submenus, separators and hidden items as well as
    // commands, so it is not the number of commands. std::size needs the complete array type,
    // known only after the definition above; in a file that saw nothing but the unbounded
    // declaration this would not compile. That is why the count is taken here and passed out with
    // the pointer. The cast narrows std::size_t to the int of the interface. Whatever db held
    // before is overwritten, so the caller need not set it.
    db = static_cast<int>(std::size(MenuTablaSorok::Tabla));
    // The array decays to a pointer to its first row and its length is lost, and no end marker
    // follows the last row: a caller must stop at db, with valid indexes 0 to db - 1. The rows
    // have static storage, so the pointer stays good for the whole run, every call gives the same
    // one, and the caller must not free it. The strings inside are literals with the same
    // lifetime. All the values are constants, so the table is filled before any code runs and can
    // be read at any point of the start-up.
    return MenuTablaSorok::Tabla;
}

} // namespace vod::gui
