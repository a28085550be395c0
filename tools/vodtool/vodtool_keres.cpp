// vodtool find TEXT: the search by name, every cell holding an object or a region whose name in
// the name list holds the text, case and accents aside.

#include "tools/vodtool/vodtool.h"

#include "model/Cp1250.h"
#include "model/FajlNevek.h"
#include "model/Hiba.h"
#include "model/Nevlista.h"
#include "search/core/NevKereses.h"

#include <iostream>
#include <string>

namespace {

using namespace vod;
using namespace vod::tool;

// The run goes from the name list to the hits, each hit pairing a cell with an index into the
// searcher's rows, then to one output string that is printed in a single go. It only reads k.
const VodtoolRegisztracio find(Parancs{
    .sorrend = 86,
    .nev = "find",
    .argumentumok = "SZÖVEG",
    .leiras = "a SZÖVEG-et tartalmazó objektum- és tájegységnevek mezői: mezőnként és nevenként egy "
              "X;Y;KATEGÓRIA;SZÁM;NÉV sor, végül a mezők száma",
    .ir = "semmit",
    .reszletek = "Úgy keres, mint az ablak Keresés név szerint… parancsa: a MAPPA/vod.lst minden\n"
                 "objektum- és tájegységnevét, amely tartalmazza SZÖVEG-et; a kis- és nagybetű és a betűk\n"
                 "ékezete nem számít (á = a, ő = ö = ô = õ = o, ű = ü = û = u), más karakter csak önmaga.\n"
                 "A 0 számú objektumnév és a korábbit ismétlő bejegyzés nem számít. Minden mezőről és a\n"
                 "benne talált névről egy sor: X;Y;KATEGÓRIA;SZÁM;NÉV, KATEGÓRIA a kategória rövid neve\n"
                 "(tájegységnél: tájegység), SZÁM az objektum száma (tájegységnél az azonosító), NÉV a név\n"
                 "UTF-8-ban. A mezők oszloponként, azon belül soronként növekvő sorrendben jönnek, egy mező\n"
                 "több találata a vod.lst sorrendjében. Végül: Talált mezők: N (a mezők, amelyekben bármi\n"
                 "találat van). Csak olvas; a kilépési állapot 0 akkor is, ha semmit sem talál. vod.lst\n"
                 "nélkül (vagy ha nincs benne név) hibát jelez; az üres SZÖVEG hibás parancssor.",
    .minArg = 1,
    .maxArg = 1,
    .csakOlvas = true,
    .argumentumHiba = [](const std::vector<std::string>& a) -> std::string {
        // An empty argument still counts as one argument, so minArg alone would let it through.
        return a[0].empty() ? "find: a keresett SZÖVEG nem lehet üres" : "";
    },
    .futtat = [](Kornyezet& k, const std::vector<std::string>& a) {
        Nevlista nevek;
        NevlistaBetoltese(nevek, k.konyvtar / NevlistaFajl);
        // Without this check a list that cannot be searched would look like a search that found
        // nothing, which is a normal result with exit state 0.
        if (!NevKeresesLehet(nevek)) throw VodHiba(std::string(NevlistaFajl) + ": nincs névlista");
        NevKereso kereso(nevek);
        const std::vector<NevMezo> mezok = kereso.mezok(k.terkep.adat, kereso.szures(a[0]));
        const auto& rovidNevek = KategoriaRovidNevek();
        // Gathered first and printed at the end, so an exception while the lines are being built
        // leaves no half list on the output.
        std::string ki;
        long talaltMezok = 0;
        // No cell has the number -1, so the first hit counts as a new cell.
        int elozo = -1;
        for (const NevMezo& m : mezok) {
            const NevSor& s = kereso.sorok()[m.sor];
            // One number per cell, column by column: with 128 rows, x = 2 and y = 5 give 2 * 128 +
            // 5 = 261.
            const int cella = m.x * Sorok + m.y;
            // A cell is counted when its number differs from the hit before, so the hits of one
            // cell must stand next to each other: 261, 261, 262 print three lines but count two
            // cells.
            if (cella != elozo) ++talaltMezok;
            elozo = cella;
            ki += std::to_string(m.x) + ';' + std::to_string(m.y) + ';';
            // The region test comes first, so the category of a region row is never used as an
            // index.
            ki += s.taj() ? "tájegység" : rovidNevek[static_cast<std::size_t>(s.kategoria)];
            ki += ';' + std::to_string(s.szam) + ';' + cp1250ToUtf8(s.nev) + '\n';
        }
        ki += "Talált mezők: " + std::to_string(talaltMezok) + '\n';
        std::cout << ki;
        // A failed write may show only when the buffer is emptied, so the stream is tested after
        // the flush.
        std::cout.flush();
        if (!std::cout) throw VodHiba("find: a találatok nem írhatók a szabványos kimenetre");
    }});

} // namespace
