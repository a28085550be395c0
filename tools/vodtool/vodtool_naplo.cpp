// vodtool recover: the journal of unsaved changes a window left (it was killed, or the machine
// stopped) replayed onto the map file, without a window.

#include "tools/vodtool/vodtool.h"

#include "edit/core/TerkepNaplo.h"
#include "edit/core/TerkepNaplozas.h"
#include "model/Fajl.h"

namespace {

using namespace vod;
using namespace vod::tool;

// The map written by main (terkepetIr), the journal removed only after that: a run that fails
// on the way leaves the map and its journal as they were. Before the new map replaces the
// file the journal gets the note of the save, as a window's save notes it: a run stopped after
// the replace leaves a journal that needs no question, removed without a word by the next
// run or the window's start.
const VodtoolRegisztracio recoverParancs(Parancs{
    .sorrend = 120,
    .nev = "recover",
    .leiras = "egy ablak nem mentett változásainak naplóját (TÉRKÉP.naplo) a térképre alkalmazza, majd "
              "törli",
    .ir = "a térképet és a mentéseit; törli a TÉRKÉP.naplo fájlt",
    .reszletek = "A félbeszakadt naplót az utolsó teljes bejegyzéséig alkalmazza. Napló nélkül, a térkép\n"
                 "más állapotához készült naplóval vagy nem naplóval 1-gyel lép ki, megmondja, miért, és\n"
                 "nem változtat semmit. Kiírja a megváltozott mezők sorát; --dry-run mellett csak\n"
                 "kiszámolja.",
    .terkepetIr = true,
    .valtozasokat = true,
    .futtat = [](Kornyezet& k, const std::vector<std::string>&) {
        k.valtozasok = NaploVisszaallitasa(k.terkep, k.terkepFajl);
        k.csereElott = [&k] { NaploMentesJegyzese(k.terkepFajl, k.terkep.adat); };
        k.irasUtan = [naplo = NaploUtvonal(k.terkepFajl)] { fajlTorles(naplo); };
    }});

} // namespace
