#pragma once
// The batch front end: each command group registers its commands from its own file
// (tools/vodtool/vodtool_*.cpp) with a static VodtoolRegisztracio.

#include "edit/core/TerkepDokumentum.h"
#include "edit/core/TerkepParancsok.h"
#include "model/Hiba.h"
#include "model/Valtozasok.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vod::tool {

struct Kornyezet {
    std::filesystem::path konyvtar;  // the program folder (-d DIR), with its files
    std::filesystem::path terkepFajl; // DIR/vod.dat or DIR/vod_classic.dat
    // The map, loaded as at start; one run is one change, so no undo history is kept.
    TerkepDokumentum terkep{VisszavonasKorlat{0, 0}};
    bool probaFutas = false;          // --dry-run: everything computed, no file written
    bool mappaLetrehozva = false;     // the run created the program folder (mappatLetrehoz)
    // What the command's change of the map changed, for its line on standard output.
    std::optional<TerkepValtozasok> valtozasok;

    // The change line is out on standard output (see valtozasSorKiirasa).
    bool sorKiirva = false;
    // Runs once the new map stands written out, before it replaces the file and before the
    // change line (recover notes the save in the journal it applied): an exception from it
    // leaves the map and its backups as they were.
    std::function<void()> csereElott;
    // Runs once the map the command changed is written in place (recover removes the journal
    // it applied only then).
    std::function<void()> irasUtan;

    // Runs a command of the whole map through the document and keeps what it changed.
    void valtoztatas(const TeljesParancs& p) { valtozasok = p.futtatas(terkep); }
};

// Prints the command's change line (ValtozasSor) on standard output and flushes it, once per
// run. Throws VodHiba when standard output fails. A command that writes the map prints it
// after the new map is written out and before it replaces the file, so that a failing standard
// output stops the command with the map and its backups as they were.
void valtozasSorKiirasa(Kornyezet& k, const TerkepValtozasok& v);

// Writes the document's map to the map file through the map's one save (TerkepMentes), keeping
// the file it replaces as a backup (as many as [Main] Biztonsagi_mentesek of DIR/vod.ini says,
// at least minMentes). A map equal to the file is not written again and moves no backup. A
// backup that could not be made is a line on standard error; the map is written all the same.
// csereElott: see TerkepMenteseMentessel. Writes nothing with --dry-run.
void terkepIras(Kornyezet& k, int minMentes = 0, const std::function<void()>& csereElott = {});
// The same for the map an import computes, written from inside its change, before the document
// holds it (the import keeps its order of writes: see VhImport).
void importTerkepIras(const Kornyezet& k, const TerkepAdat& adat, const std::function<void()>& csereElott);

// Written with designated initializers, one field a line; a field left out keeps the value
// given here (no arguments, the map not written back).
struct Parancs {
    int sorrend = 0;            // place in the --help table
    std::string nev;            // e.g. "merge"
    std::string argumentumok{}; // e.g. "W FILE"; empty for none
    std::string leiras;         // what it does
    std::string ir;             // what it writes
    std::string reszletek{};    // more for "vodtool help COMMAND": lines ending without '\n'
    std::size_t minArg = 0;     // how many arguments it takes, at least and at most
    std::size_t maxArg = 0;
    bool terkepetIr = false;    // writes the map back when it has run to its end
    // Loads the map before it runs. The backup commands do not: a map file that no longer
    // loads (cut short) is just what a backup restores.
    bool terkepetBetolt = true;
    // Only reads (the backup list): like a trial run it creates, changes and removes nothing.
    bool csakOlvas = false;
    // Prints on standard output what it changed in the map (one line, see ValtozasSor: the
    // change it ran through Kornyezet::valtoztatas), and may run with --dry-run, which only
    // computes and prints it.
    bool valtozasokat = false;
    // Writes the map (or files beside it) from something other than the map in memory: refused,
    // before anything is written, while the map has a journal of unsaved changes (NaploTiltas).
    // Its trial run runs.
    bool naplotTilt = false;
    // Creates the program folder (and the folders above it) when it is not there yet.
    bool mappatLetrehoz = false;
    // What makes the arguments a usage error beyond their count (exit status 2, before any file
    // is looked at); empty when they can be run.
    std::function<std::string(const std::vector<std::string>&)> argumentumHiba{};
    // Opens the program folder before it runs (its lock, vod.ini, the clean-up of temporaries,
    // the map). Without it the command works on the files it is given alone and Kornyezet holds
    // only konyvtar: git calls its driver and its textconv on files of its own while a window
    // may hold the folder.
    bool mappatNyit = true;
    std::function<void(Kornyezet&, const std::vector<std::string>&)> futtat;
};

std::vector<Parancs>& parancsok();

// Throws VodHiba when anything stands at the map's journal name (a journal of this map, of
// another one, or a broken one: each is unsaved work or evidence of it). A journal that needs
// no question (MentettNaploTorlese: a stopped save left it) is removed instead.
void NaploTiltas(const Kornyezet& k);

struct VodtoolRegisztracio {
    explicit VodtoolRegisztracio(Parancs p) { parancsok().push_back(std::move(p)); }
};

} // namespace vod::tool
