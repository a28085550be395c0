#pragma once
// Every command that changes the map, defined once: what it does to the store, how it sets the
// changed flag (ValtozottSzabaly) and whether the cells it changed become the last changes.
// The window, vodtool and the merge preview run these definitions through the map document,
// so that a command means the same wherever it runs. Each names its kind of change (Valtozas),
// which the document tells its listeners and by which the views' refresh goes.

#include "edit/core/TerkepDokumentum.h"
#include "io/VhImport.h"
#include "model/Terkep.h"
#include "model/Valtozasok.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace vod {

// ---- commands of the whole map ----

struct TeljesParancs {
    TerkepDokumentum::TeljesMunka munka;
    TeljesValtozas mod;
    // One undoable change of the document; errors go on to the caller (what ran before the
    // error stays, as teljesValtoztatas says). The maps and names a definition was given are
    // read while it runs: run it while they live.
    TerkepValtozasok futtatas(TerkepDokumentum& dok) const { return dok.teljesValtoztatas(munka, mod); }
};

// Given for the width of a merge, the marked-cells merge: it takes over the marked flags of a
// full-width file and nothing else.
inline constexpr int JeloltBeolvasztasSzelesseg = 0;

// A merge counts as a change only when its routine reports one (newer terrain or objects; not
// known flags or regions alone), and the cells it changed become the last changes. The merge
// preview's apply is a merge too, taken in part.
inline constexpr TeljesValtozas BeolvasztasModja{
    .szabaly = ValtozottSzabaly::Jelentesre, .utolsoValtozas = true, .fajta = Valtozas::TeljesTerkep};

// Merges fajl into adat: the first W columns (W of BeolvasztasiSzelessegek), or the marked
// flags for JeloltBeolvasztasSzelesseg. True when the merge counts it as a change. With
// cellaJelentesek, one byte per cell of the map: 1 where that cell's merge reported a change
// (for the marked merge, exactly the cells it changed). Errors as TerkepBeolvasztas's.
bool Beolvasztas(TerkepAdat& adat, const std::filesystem::path& fajl, int W,
                 std::vector<std::uint8_t>* cellaJelentesek = nullptr);

// The File menu's merges and vodtool merge / merge-marked.
TeljesParancs BeolvasztasParancs(std::filesystem::path fajl, int W);

// The three-way merge of fajl (theirs) into the map (ours), alap their common ancestor: both
// full-width files, read before any cell changes, an empty alap (0 bytes) the empty map.
// Errors as the merge's for a missing or short file. A change when some cell changed; those
// cells become the last changes. vodtool merge3.
TeljesParancs HaromUtasBeolvasztasParancs(std::filesystem::path alap, std::filesystem::path fajl);

// The text dump read (vod.txt): a change only when it read object lines; a bad line stops it
// with the lines before it applied, and those are the last changes.
TeljesParancs SzovegesBeolvasasParancs(std::filesystem::path fajl);

// The import of the game's own export: always a change; its cells become the last changes.
// iras, when given, writes the new map before the store takes it (vodtool writes the map file
// there), with the store as it stands before the import beside it.
using ImportIras = std::function<void(const TerkepAdat& elotte, const TerkepAdat& uj)>;
TeljesParancs VhImportParancs(VhImportFajlok fajlok, ImportIras iras = {});

// A backup put in the map's place: the flag says whether the map now differs from the state as
// last loaded or saved (a backup equal to the file clears it). Not the last changes.
TeljesParancs VisszatoltesParancs(const TerkepAdat& mentes);

// A window's journal of unsaved changes applied: the replayed map in the store's place, always a
// change (its changes are unsaved ones). Not the last changes.
TeljesParancs HelyreallitasParancs(const TerkepAdat& visszajatszott);

// Every mark cleared ("Kijelölt mezők kijelölésének megszűntetése"): a change also on a map
// without marks. Not the last changes.
TeljesParancs JelolesekTorleseParancs();

// The hits marked ("Talált mezők kijelölése"): a change also when every hit was marked. Not the
// last changes.
TeljesParancs TalalatokKijeloleseParancs(const FlagTerkep& talalat);

// ---- commands of one cell ----

// Every one-cell command counts as a change (ValtozottSzabaly::Mindig), also when no byte
// changes, and none is a last change.
struct CellaParancs {
    // The change; true when it changed the top object's category or number in a way the side
    // panel's first row shows at once (the type keys and the typing).
    std::function<bool(MezoRecord&)> muvelet;
    bool belyegzes = false; // today's date into the cell after the change
    bool gepeles = false;   // a digit typed: one undo step with the digits typed into the cell just before
    Valtozas fajta = Valtozas::MezoBeiras; // the kind of change told to the listeners
    // felsoValtozott, when given, receives what muvelet returned.
    MezoValtozas futtatas(TerkepDokumentum& dok, int x, int y, bool* felsoValtozott = nullptr) const;
};

// The edit keys of the "Mező módosítása" menu, and the right click's mark.
enum class CellaMuvelet {
    TerepNoveles,
    TerepCsokkentes,
    UjIkon,
    FelsoIkonTorles,
    FelsoTipusNoveles,
    FelsoTipusCsokkentes,
    IkonCsere,
    MezoTorles,
    IsmertValtas,
    JeloltValtas,
    TajNoveles,
    TajCsokkentes,
    JobbKattintasJeloles, // flips the low bit of the marked byte (JeloltValtas makes it 0 or 1)
};
CellaParancs CellaParancsa(CellaMuvelet m);

// A digit 0..9 (or -1 for Backspace) typed into the top object's number.
CellaParancs SzamGepelesParancs(int jegy);

// The cell's bytes replaced by m: the edit dialog's OK and the cell paste. No date stamp: the
// cell keeps the date it is given.
CellaParancs MezoBeirasParancs(const MezoRecord& m);

// The cell clipboard pasted: the same write, a change of its own kind.
CellaParancs BeillesztesParancs(const MezoRecord& vagolap);

} // namespace vod
