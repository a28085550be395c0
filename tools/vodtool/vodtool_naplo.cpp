// vodtool recover: the journal of unsaved changes a window left (it was killed, or the machine
// stopped) replayed onto the map file, without a window.

#include "tools/vodtool/vodtool.h"

#include "edit/core/TerkepNaplo.h"
#include "model/Fajl.h"
#include "model/Hiba.h"

namespace {

using namespace vod;
using namespace vod::tool;

// The map written by main (terkepetIr), the journal removed only after that: a run that fails
// on the way leaves the map and its journal as they were.
const VodtoolRegisztracio recoverParancs(Parancs{
    .sorrend = 120,
    .nev = "recover",
    .leiras = "applies a window's journal of unsaved changes (MAP.naplo) to the map, then removes it",
    .ir = "the map and its backups; removes MAP.naplo",
    .terkepetIr = true,
    .valtozasokat = true,
    .futtat = [](Kornyezet& k, const std::vector<std::string>&) {
        const std::filesystem::path naplo = NaploUtvonal(k.terkepFajl);
        const std::string terkepNev = utvonalSzoveg(k.terkepFajl.filename());
        const std::string naploNev = utvonalSzoveg(naplo.filename());
        TerkepAdat adat(k.terkep.adat);
        const NaploOlvasas r = NaploFajlVisszajatszasa(naplo, FajlAzonosito(k.terkepFajl), adat);
        switch (r.allapot) {
        case NaploOlvasas::Allapot::Nincs: throw VodHiba(terkepNev + ": nincs napló");
        case NaploOlvasas::Allapot::Hibas: throw VodHiba(naploNev + ": " + r.ok + ", ezért nem alkalmazom");
        case NaploOlvasas::Allapot::Elter:
            throw VodHiba("A térkép (" + terkepNev + ") megváltozott a napló (" + naploNev +
                          ") óta, ezért a napló nem alkalmazható");
        case NaploOlvasas::Allapot::Alkalmazva: break;
        }
        k.valtoztatas(HelyreallitasParancs(adat));
        k.irasUtan = [naplo] { fajlTorles(naplo); };
    }});

} // namespace
