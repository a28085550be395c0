// vodtool demo: a first start gets a demo world to look at. Files already there are never
// touched, so a user's own map, name list or fog survives every run.

#include "tools/vodtool/vodtool.h"

#include "edit/core/TerkepMentes.h"
#include "io/Demo.h"
#include "model/Beallitasok.h"
#include "model/Fajl.h"
#include "model/FajlNevek.h"
#include "model/IniFajl.h"
#include "model/Kod.h"

namespace {

using namespace vod;
using namespace vod::tool;

// Not terkepetIr: the map is written only where it was missing.
const VodtoolRegisztracio demoParancs(Parancs{
    .sorrend = 90,
    .nev = "demo",
    .leiras = "the demo map, name list and fog, where they are missing",
    .ir = "the map, DIR/vod.lst, DIR/vod_eletsik_kod.dat (only those missing); DIR/vod.ini with the map when "
          "missing",
    .naplotTilt = true,
    .futtat = [](Kornyezet& k, const std::vector<std::string>&) {
        if (!fajlLetezik(k.konyvtar / NevlistaFajl)) fajlIrasAtomikus(k.konyvtar / NevlistaFajl, DemoNevlista());
        if (!fajlLetezik(k.konyvtar / KodFajl)) fajlIrasAtomikus(k.konyvtar / KodFajl, DemoKodok());
        // The map last: a run that fails on the other files leaves no map behind, as every
        // failed command leaves the map file as it was.
        if (!fajlLetezik(k.terkepFajl)) {
            k.terkep.teljesValtoztatas([](TerkepAdat& a, bool&) { DemoTerkep(a); });
            // A first start opens on the demo's most varied part with its notable places stored,
            // not on the ice of cell (0, 0); a player's own settings are never replaced. Written
            // before the map, so that the map stays the mark of a finished run.
            const auto ini = k.konyvtar / BeallitasFajl;
            if (!fajlLetezik(ini)) {
                Beallitasok b = DemoBeallitasok(k.terkep.adat, DemoKodok());
                b.Classic = k.terkep.ClassicTerkep();
                IniFajl f;
                BeallitasokIrasa(f, b);
                f.mentes(ini);
            }
            // The map's one save, which finds no file there: no backup to make.
            TerkepMentes(k.terkep, k.konyvtar, {.fajlEllenorzes = false});
        }
    }});

} // namespace
