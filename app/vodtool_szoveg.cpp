// vodtool dump, undump, list, codes, missing, import: the File menu's text commands.

#include "app/vodtool.h"

#include "io/Ellenorzes.h"
#include "io/Listazas.h"
#include "io/SzovegesMentes.h"
#include "io/VhImport.h"
#include "model/Nevlista.h"

namespace {

using namespace vod;
using namespace vod::tool;

// The checks write by the bare file name, into the folder vodtool was started in.
const std::filesystem::path AktualisMappa{};

const VodtoolRegisztracio dumpParancs(Parancs{
    10, "dump", "", "the text dump", "DIR/vod.txt", 0, 0, false,
    [](Kornyezet& k, const std::vector<std::string>&) {
        SzovegesMentes(k.terkep.adat, k.konyvtar / SzovegesFajl);
    }});

const VodtoolRegisztracio undumpParancs(Parancs{
    20, "undump", "", "reads DIR/vod.txt into the map", "the map", 0, 0, true,
    [](Kornyezet& k, const std::vector<std::string>&) {
        SzovegesBeolvasas(k.terkep, k.konyvtar / SzovegesFajl);
    }});

const VodtoolRegisztracio listParancs(Parancs{
    30, "list", "", "the per-cell listing", "DIR/vod.txt", 0, 0, false,
    [](Kornyezet& k, const std::vector<std::string>&) {
        TerkepListazasMentese(k.terkep.adat, k.konyvtar / SzovegesFajl);
    }});

const VodtoolRegisztracio codesParancs(Parancs{
    40, "codes", "", "the game-coded listing", "vod.txt in the current folder", 0, 0, false,
    [](Kornyezet& k, const std::vector<std::string>&) {
        JatekKodosListazasMentese(k.terkep.adat, AktualisMappa);
    }});

const VodtoolRegisztracio missingParancs(Parancs{
    50, "missing", "", "objects without a name in DIR/vod.lst", "vod.lst.err in the current folder",
    0, 0, false,
    [](Kornyezet& k, const std::vector<std::string>&) {
        Nevlista nevek;
        NevlistaBetoltese(nevek, k.konyvtar / "vod.lst");
        HianyzoNevekMentese(k.terkep.adat, nevek, AktualisMappa);
    }});

const VodtoolRegisztracio importParancs(Parancs{
    60, "import", "", "the game map import from DIR/vh.txt, DIR/vod.lst, DIR/_qor.csv",
    "the map, DIR/vh_hiba.txt", 0, 0, false,
    [](Kornyezet& k, const std::vector<std::string>&) {
        // The map is written inside the import, between the error list's write and its
        // rename, so a failed map write leaves the old error list beside the old map.
        VhImport(k.terkep.adat, k.konyvtar,
                 [&](const TerkepAdat& uj) { TerkepMentese(uj, k.terkepFajl); });
        k.terkep.TerkepValtozott = true;
    }});

} // namespace
