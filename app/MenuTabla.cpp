#include "app/MenuTabla.h"

#include "app/TMain.h"

namespace vod::gui {

namespace {

using M = TMain;
constexpr bool J = true;

// clang-format off
const MenuElem Tabla[] = {
    {"FileMenu", "&File", "", "", nullptr, false, false, false, false, J},
    {"File01", "Térkép adatok text file-ba konvertálása", "", "FileMenu", &M::File01Click},
    {"File02", "Térkép adatok text file-ból beolvasása", "", "FileMenu", &M::File02Click},
    {"File05", "Térkép adatainak ellenőrzése (vod.txt)", "", "FileMenu", &M::File05Click},
    {"File06", "Térkép ellenőrzés LST file szerint", "", "FileMenu", &M::File06Click},
    {"File07", "VH térkép beolvasása", "", "FileMenu", &M::File07Click},
    {"File11", "Másik vod.dat kijelölt mezőinek betöltése a jelenlegi térképre (756x128)", "", "FileMenu", &M::File11Click},
    {"File09", "Új vod.dat betöltése a jelenlegi térképre (756x128-as map)", "F5", "FileMenu", &M::File09Click},
    {"File10", "Új vod.dat betöltése a jelenlegi térképre (628x128-as map)", "Ctrl+Shift+F5", "FileMenu", &M::File10Click},
    {"File03", "Új vod.dat betöltése a jelenlegi térképre (500x128-as map)", "Alt+F5", "FileMenu", &M::File03Click},
    {"File08", "Új vod.dat betöltése a jelenlegi térképre (428x128-as map)", "Ctrl+F5", "FileMenu", &M::File08Click},
    {"File20", "Mező másolása", "Ctrl+C", "FileMenu", &M::File20Click},
    {"File21", "Mező beillesztése", "Ctrl+V", "FileMenu", &M::File21Click},
    {"File22", "Nagytérkép frissítése", "Ctrl+R", "FileMenu", &M::File22Click},
    {"File23", "Térkép konvertálása TEXT file-ba", "", "FileMenu", &M::File23Click},
    {"N3", "", "", "FileMenu", nullptr, false, false, J, J},
    {"File04", "Kilépés", "Alt+X", "FileMenu", &M::File04Click},

    {"TerkepMenu", "&Térképek", "", "", nullptr, false, false, false, false, J},
    {"Terkep01", "Jobb oldali panel eltüntetése / megjelenítése", "F4", "TerkepMenu", &M::Terkep01Click},
    {"Terkep02", "Teljes térkép", "F6", "TerkepMenu", &M::Terkep02Click},
    {"Terkep04", "Térkép nyomtatása", "F9", "TerkepMenu", &M::Terkep04Click, false, false, false, J},
    {"Terkep05", "Aktuális térkép pozíció mentése", "Ctrl+F3", "TerkepMenu", &M::Terkep05Click},
    {"Terkep06", "Váltás a mentett térkép pozíciók között", "F3", "TerkepMenu", &M::Terkep06Click},
    {"Terkep07", "Váltás Classic és éles térkép között", "Ctrl+F6", "TerkepMenu", &M::Terkep07Click},

    {"KeresesMenu", "&Keresés", "", "", nullptr, false, false, false, false, J},
    {"Kereses01", "Keresés elindítása", "F7", "KeresesMenu", &M::Kereses01Click},
    {"Kereses02", "Keresés leállítása", "Alt+F7", "KeresesMenu", &M::Kereses02Click},
    {"Kereses03", "Talált mezők kijelölése", "Ctrl+F7", "KeresesMenu", &M::Kereses03Click},

    {"IkonokMenu", "Ikonok", "", "", nullptr, false, false, false, false, J},
    {"Ikonok01", "Növények", "", "IkonokMenu", &M::Ikonok01Click, J, J},
    {"Ikonok02", "Másznivalók", "", "IkonokMenu", &M::Ikonok01Click, J, J},
    {"Ikonok03", "Vízlelőhelyek", "", "IkonokMenu", &M::Ikonok01Click, J, J},
    {"Ikonok04", "Épületek", "", "IkonokMenu", &M::Ikonok01Click, J, J},
    {"Ikonok05", "Gödrök, kövek", "", "IkonokMenu", &M::Ikonok01Click, J, J},
    {"Ikonok06", "Szörnyfészkek", "", "IkonokMenu", &M::Ikonok01Click, J, J},
    {"Ikonok07", "Oltárok", "", "IkonokMenu", &M::Ikonok01Click, J, J},
    {"Ikonok08", "Labirintusok", "", "IkonokMenu", &M::Ikonok01Click, J, J},
    {"Ikonok09", "Rúnakövek", "", "IkonokMenu", &M::Ikonok01Click, J, J},
    {"Ikonok10", "Kohófélék", "", "IkonokMenu", &M::Ikonok01Click, J, J},
    {"Ikonok11", "Mínoszkúpok", "", "IkonokMenu", &M::Ikonok01Click, J, J},
    {"Ikonok12", "Tornyok", "", "IkonokMenu", &M::Ikonok01Click, J, J},
    {"Ikonok13", "Templomok", "", "IkonokMenu", &M::Ikonok01Click, J, J},
    {"Ikonok14", "Csatamezők", "", "IkonokMenu", &M::Ikonok01Click, J, J},
    {"Ikonok15", "TK küldetésadó", "", "IkonokMenu", &M::Ikonok01Click, J, J},
    {"Ikonok16", "TK helyszín", "", "IkonokMenu", &M::Ikonok01Click, J, J},
    {"Ikon17", "NJK", "", "IkonokMenu", &M::Ikonok01Click, J, J},
    {"N8", "", "", "IkonokMenu", nullptr, false, false, J},
    {"Ikonok20", "Összes ikon", "Ctrl+F7", "IkonokMenu", &M::Ikonok20Click, J, J},

    {"ModositasMenu", "&Mező módosítása", "", "", nullptr, false, false, false, false, J},
    {"Modositas01", "Mező tipusa", "", "ModositasMenu", nullptr, false, false, false, false, J},
    {"Modositas0101", "mezőtípus növelés", "Q", "Modositas01", &M::Modositas0101Click},
    {"Modositas0102", "mezőtípus csökkentés", "A", "Modositas01", &M::Modositas0102Click},
    {"Modositas02", "Ikonok", "", "ModositasMenu", nullptr, false, false, false, false, J},
    {"Modositas0201", "új ikon felvétele", "U", "Modositas02", &M::Modositas0201Click},
    {"Modositas0202", "felső ikon törlése", "Y", "Modositas02", &M::Modositas0202Click},
    {"Modositas0203", "felső ikon típusának növelése", "E", "Modositas02", &M::Modositas0203Click},
    {"Modositas0204", "felső ikon típusának csökkentése", "F", "Modositas02", &M::Modositas0204Click},
    {"Modositas0205", "ikonok cseréje (legfelső legalulra)", "S", "Modositas02", &M::Modositas0205Click},
    {"Modositas03", "Teljes mező törlése", "T", "ModositasMenu", &M::Modositas03Click},
    {"Modositas04", "Mező ismeretségének változtatása (ki/be)", "W", "ModositasMenu", &M::Modositas04Click},
    {"Modositas05", "Mező kijelölése (jelölt/nem jelölt)", "N", "ModositasMenu", &M::Modositas05Click},
    {"Modositas06", "Tájegységek", "", "ModositasMenu", nullptr, false, false, false, false, J},
    {"Modositas0601", "tájegység növelése", ",", "Modositas06", &M::Modositas0601Click},
    {"Modositas0602", "tájegység csökkentése", ".", "Modositas06", &M::Modositas0602Click},
    {"Modositas07", "Kijelölt mezők kijelölésének megszűntetése", "Ctrl+N", "ModositasMenu", &M::Modositas07Click},

    {"BeallitasokMenu", "Beállítások", "", "", nullptr, false, false, false, false, J},
    {"Beallit01", "Egér követése teljes térképnél", "", "BeallitasokMenu", &M::Beallit01Click, J},
    {"Beallit02", "Teljes térkép mérete", "", "BeallitasokMenu", nullptr, false, false, false, false, J},
    {"Beallit0201", "1", "", "Beallit02", &M::Beallit0201Click, J, J},
    {"Beallit0202", "2", "", "Beallit02", &M::Beallit0201Click, J},
    {"Beallit0203", "3", "", "Beallit02", &M::Beallit0201Click, J},
    {"Beallit03", "Kurzor villogás", "", "BeallitasokMenu", &M::Beallit03Click, J},
    {"Beallit04", "Keresésnél a nagytérkép fekete", "", "BeallitasokMenu", &M::Beallit04Click, J},
    {"Beallit05", "Keresésnél kistérkép ne villogjon", "Ctrl+V", "BeallitasokMenu", &M::Beallit05Click, J},
    {"Beallit06", "Régi típusú mezőképek", "", "BeallitasokMenu", &M::Beallit06Click, J},
    {"Beallit07", "Élet Síkja ködök frissítése", "Ctrl+F1", "BeallitasokMenu", &M::Beallit07Click},
};
// clang-format on

} // namespace

const MenuElem* menuTabla(int& db) {
    db = static_cast<int>(sizeof Tabla / sizeof Tabla[0]);
    return Tabla;
}

} // namespace vod::gui
