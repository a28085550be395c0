// vodtool demo: a first start gets a demo world to look at. It runs only where there is no map:
// beside a player's own map it writes nothing at all, and a name list, fog or settings already
// there are never touched. Each file is named on standard output as written or left.

#include "tools/vodtool/vodtool.h"

#include "edit/core/TerkepMentes.h"
#include "io/Demo.h"
#include "model/Beallitasok.h"
#include "model/Fajl.h"
#include "model/FajlNevek.h"
#include "model/Hiba.h"
#include "model/IniFajl.h"
#include "model/Kod.h"

#include <iostream>
#include <string>

namespace {

using namespace vod;
using namespace vod::tool;

void sor(const std::string& s) {
    std::cout << s << "\n";
    std::cout.flush();
    if (!std::cout) throw VodHiba("demo: a fájlok listája nem írható a szabványos kimenetre");
}

// Writes the file with iras() when it is missing; says which it did.
template <class Iras> void hianyzoIrasa(const std::filesystem::path& fajl, Iras iras) {
    if (fajlLetezik(fajl)) {
        sor("meghagyva (már megvolt): " + utvonalSzoveg(fajl.filename()));
        return;
    }
    iras();
    sor("megírva: " + utvonalSzoveg(fajl.filename()));
}

// Not terkepetIr: the map is written here, and only where it was missing.
const VodtoolRegisztracio demoParancs(Parancs{
    .sorrend = 90,
    .nev = "demo",
    .leiras = "a demo térkép a névlistával, a köddel és az első beállításokkal, ha még nincs térkép",
    .ir = "a térképet, és ami hiányzik ezek közül: MAPPA/vod.lst, MAPPA/vod_eletsik_kod.dat, MAPPA/vod.ini",
    .reszletek = "Létrehozza MAPPA-t, ha még nincs, és soronként megnevezi, melyik fájlt írta meg\n"
                 "(\"megírva: vod.lst\") és melyiket hagyta úgy, ahogy volt (\"meghagyva (már megvolt):\n"
                 "vod.ini\"). Ha a térkép már megvan, semmit nem ír (sem névlistát, sem ködöt a játékos\n"
                 "saját térképe mellé), és 1-gyel lép ki.",
    .naplotTilt = true,
    .mappatLetrehoz = true,
    .futtat = [](Kornyezet& k, const std::vector<std::string>&) {
        if (fajlLetezik(k.terkepFajl))
            throw VodHiba(utvonalSzoveg(k.terkepFajl.filename()) + ": már van térkép, a demo nem írt semmit");
        if (k.mappaLetrehozva) sor("mappa létrehozva: " + utvonalSzoveg(k.konyvtar));
        hianyzoIrasa(k.konyvtar / NevlistaFajl, [&] { fajlIrasAtomikus(k.konyvtar / NevlistaFajl, DemoNevlista()); });
        hianyzoIrasa(k.konyvtar / KodFajl, [&] { fajlIrasAtomikus(k.konyvtar / KodFajl, DemoKodok()); });
        k.terkep.teljesValtoztatas([](TerkepAdat& a, bool&) { DemoTerkep(a); });
        // A first start opens on the demo's most varied part with its notable places stored,
        // not on the ice of cell (0, 0); a player's own settings are never replaced.
        const auto ini = k.konyvtar / BeallitasFajl;
        hianyzoIrasa(ini, [&] {
            Beallitasok b = DemoBeallitasok(k.terkep.adat, DemoKodok());
            b.Classic = k.terkep.ClassicTerkep();
            IniFajl f;
            BeallitasokIrasa(f, b);
            f.mentes(ini);
        });
        // The map last: a run that fails on the other files leaves no map behind, as every
        // failed command leaves the map file as it was, and the map stays the mark of a
        // finished run. The map's one save, which finds no file there: no backup to make.
        TerkepMentes(k.terkep, k.konyvtar, {.fajlEllenorzes = false});
        sor("megírva: " + utvonalSzoveg(k.terkepFajl.filename()));
    }});

} // namespace
