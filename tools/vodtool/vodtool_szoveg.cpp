// vodtool dump, undump, list, codes, missing, import: the File menu's text commands.

#include "tools/vodtool/vodtool.h"

#include "io/Ellenorzes.h"
#include "io/Listazas.h"
#include "io/SzovegesMentes.h"
#include "io/VhImport.h"
#include "model/Fajl.h"
#include "model/FajlNevek.h"
#include "model/Nevlista.h"

#include <optional>

namespace {

using namespace vod;
using namespace vod::tool;

// The checks write by the bare file name, into the folder vodtool was started in.
const std::filesystem::path AktualisMappa{};

const VodtoolRegisztracio dumpParancs(Parancs{
    .sorrend = 10,
    .nev = "dump",
    .leiras = "a szöveges kiírás",
    .ir = "MAPPA/vod.txt",
    .futtat = [](Kornyezet& k, const std::vector<std::string>&) {
        SzovegesMentes(k.terkep.adat, k.konyvtar / SzovegesFajl);
    }});

const VodtoolRegisztracio undumpParancs(Parancs{
    .sorrend = 20,
    .nev = "undump",
    .leiras = "beolvassa a MAPPA/vod.txt fájlt a térképbe",
    .ir = "a térképet",
    .reszletek = "A vod.txt-t úgy olvassa, mint a Fájl menü szöveges beolvasása. Kiírja a megváltozott\n"
                 "mezők sorát; --dry-run mellett csak kiszámolja.",
    .terkepetIr = true,
    .valtozasokat = true,
    .naplotTilt = true,
    .futtat = [](Kornyezet& k, const std::vector<std::string>&) {
        k.valtoztatas(SzovegesBeolvasasParancs(k.konyvtar / SzovegesFajl));
    }});

const VodtoolRegisztracio listParancs(Parancs{
    .sorrend = 30,
    .nev = "list",
    .leiras = "a mezőnkénti listázás",
    .ir = "MAPPA/vod.txt",
    .futtat = [](Kornyezet& k, const std::vector<std::string>&) {
        TerkepListazasMentese(k.terkep.adat, k.konyvtar / SzovegesFajl);
    }});

const VodtoolRegisztracio codesParancs(Parancs{
    .sorrend = 40,
    .nev = "codes",
    .leiras = "a játék kódjaival írt listázás",
    .ir = "vod.txt az aktuális mappában",
    .futtat = [](Kornyezet& k, const std::vector<std::string>&) {
        JatekKodosListazasMentese(k.terkep.adat, AktualisMappa);
    }});

const VodtoolRegisztracio missingParancs(Parancs{
    .sorrend = 50,
    .nev = "missing",
    .leiras = "a MAPPA/vod.lst-ben név nélküli objektumok",
    .ir = "vod.lst.err az aktuális mappában",
    .futtat = [](Kornyezet& k, const std::vector<std::string>&) {
        Nevlista nevek;
        NevlistaBetoltese(nevek, k.konyvtar / NevlistaFajl);
        HianyzoNevekMentese(k.terkep.adat, nevek, AktualisMappa);
    }});

// Not terkepetIr: the import writes the map itself (see below).
const VodtoolRegisztracio importParancs(Parancs{
    .sorrend = 60,
    .nev = "import",
    .leiras = "a játék térképének importja a MAPPA/vh.txt, MAPPA/vod.lst, MAPPA/_qor.csv fájlból",
    .ir = "a térképet, MAPPA/vh_hiba.txt",
    .reszletek = "Úgy importál, mint a Fájl menü importja; a hibás sorokat a MAPPA/vh_hiba.txt sorolja fel.\n"
                 "Kiírja a megváltozott mezők sorát; --dry-run mellett csak kiszámolja, és a\n"
                 "vh_hiba.txt-t sem írja.",
    .valtozasokat = true,
    .naplotTilt = true,
    .futtat = [](Kornyezet& k, const std::vector<std::string>&) {
        // The map is written inside the import, between the error list's write and its
        // rename, so a failed map write leaves the old error list beside the old map. A dry
        // run is the same import without the error list's file (and importTerkepIras writes
        // nothing then). The change line goes out before the new map replaces the file, as
        // for every command; the store a still holds the map before the import.
        auto f = VhImportFajlok::ProgramKonyvtarban(k.konyvtar);
        if (k.probaFutas) f.vhHiba.clear();
        k.valtoztatas(VhImportParancs(std::move(f), [&](const TerkepAdat& elotte, const TerkepAdat& uj) {
            importTerkepIras(k, uj, [&] { valtozasSorKiirasa(k, TerkepOsszevetes(elotte, uj)); });
        }));
    }});

} // namespace
