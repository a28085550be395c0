// vodtool compare FILE: where the map and another player's map file differ, cell by cell,
// before anything is merged.

#include "tools/vodtool/vodtool.h"

#include "io/JoinmapUnit.h"
#include "model/Fajl.h"
#include "model/Hiba.h"
#include "model/Valtozasok.h"

#include <iostream>
#include <memory>
#include <string>

namespace {

using namespace vod;
using namespace vod::tool;

const VodtoolRegisztracio compare(Parancs{
    .sorrend = 85,
    .nev = "compare",
    .argumentumok = "FÁJL",
    .leiras = "összeveti a térképet a teljes FÁJL térképfájllal: minden eltérő mezőről egy X;Y;RÉSZEK sor, "
              "végül a számuk",
    .ir = "semmit",
    .reszletek = "FÁJL teljes térképfájl (9 461 760 bájt); a rövidebbet elutasítja, mint a beolvasztás, a\n"
                 "hosszabbnak az elejét olvassa. A hiányzó térkép az üres térkép. Minden eltérő mezőről\n"
                 "kiírja: X;Y; és az eltérő részeket vesszővel (terep, dátum, tájegység, ismert, jelölt,\n"
                 "objektumok), végül: Eltérő mezők: N (...). Csak olvas; a kilépési állapot 0, akár\n"
                 "eltérnek a térképek, akár nem.",
    .minArg = 1,
    .maxArg = 1,
    .csakOlvas = true,
    .futtat = [](Kornyezet& k, const std::vector<std::string>& a) {
        // Read as the full-width merge reads its source, so a file the merge refuses is refused
        // here with the same words.
        const auto masik = std::make_unique<TerkepAdat>();
        BeolvasztasiForrasBeolvasasa(*masik, argumentumUtvonal(a[0]));
        const TerkepValtozasok v = TerkepOsszevetes(k.terkep.adat, *masik);
        // One write: a map against an empty one differs in every cell.
        std::string ki;
        ki.reserve(static_cast<std::size_t>(v.mezok) * 24 + 100);
        for (std::size_t i = 0; i < v.cellak.size(); ++i) {
            ki += std::to_string(v.cellak[i] / Sorok);
            ki += ';';
            ki += std::to_string(v.cellak[i] % Sorok);
            ki += ';';
            ki += ReszSzavak(v.reszek[i]);
            ki += '\n';
        }
        ki += ElteresSor(v);
        ki += '\n';
        std::cout << ki;
        std::cout.flush();
        if (!std::cout) throw VodHiba("compare: az eltérések nem írhatók a szabványos kimenetre");
    }});

} // namespace
