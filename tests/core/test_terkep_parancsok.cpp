// The commands that change the map, each defined once: what each one does to the changed flag
// and to the last changes, on a map it leaves as it is, on one where it changes only what
// does not count, and on one where it changes what counts.

#include "edit/core/MezoParancsok.h"
#include "edit/core/TerkepParancsok.h"
#include "model/Datum.h"
#include "model/Fajl.h"
#include "tests/core/TempMappa.h"
#include "tests/core/TesztTerkep.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

using namespace vod;
using vodteszt::irFajl;

namespace {

// A document whose map, as loaded, is terkep.
std::unique_ptr<TerkepDokumentum> dokumentum(const TerkepAdat& terkep) {
    // Loading through betoltes makes terkep the state that the changed flag is measured against;
    // assigning to d->adat directly would bypass that. The copy leaves the caller's map free to be
    // changed afterwards.
    auto d = std::make_unique<TerkepDokumentum>();
    d->betoltes([&](TerkepAdat& a) { a = terkep; });
    return d;
}

// One case: a map as loaded, and the command given the folder of the case (its files written there).
struct TeljesEset {
    const char* mi;
    // Prepares a fresh map before it is loaded, so what it does is part of the loaded state and
    // not a change.
    std::function<void(TerkepAdat&)> terkep;
    // Runs after the source map and the backup were made equal to the loaded map, so a case states
    // only its difference from it, writes its files, and then builds the command.
    std::function<TeljesParancs(const std::filesystem::path& mappa)> parancs;
    // Checked twice: by the cells the command reports and by comparing the map's bytes before and
    // after.
    bool valtozik;      // some byte of the map changes
    // Independent of valtozik: known flags can change with the flag left clear, and a recovery
    // that changes nothing still sets it.
    bool jelzo;         // the flag after it
    bool utolsoValtozas; // its cells (none too) become the last changes
};

} // namespace

// The case lambdas capture the source map, the backup and the hits by reference and edit them, so
// the loop below resets all three before each case. What a case sets therefore reaches its command
// but not the next case.
TEST(TerkepParancsok, EachWholeMapCommandSetsTheFlagAndTheLastChangesByItsRule) {
    // Every case's own map and files, kept while the commands run.
    TerkepAdat forras, mentes;
    FlagTerkep talalat;
    auto semmi = [](TerkepAdat&) {};
    // Takes the width first and the folder later, since the folder exists only once the loop
    // reaches the case. The command names masik.dat, which the case must have written before the
    // command runs.
    auto beolvasztas = [](int W) {
        return [W](const std::filesystem::path& m) { return BeolvasztasParancs(m / "masik.dat", W); };
    };
    auto forrasIras = [&](const std::filesystem::path& m) { TerkepMentese(forras, m / "masik.dat"); };
    const TeljesEset esetek[] = {
        {"840: the same map", semmi, [&](const auto& m) { forrasIras(m); return beolvasztas(840)(m); }, false, false, true},
        {"840: known flags only", semmi,
         [&](const auto& m) {
             // A known flag alters a byte, so cells are reported, yet this difference does not
             // count as unsaved work and the flag stays clear.
             forras.mezo(3, 4).ismert = 1;
             forrasIras(m);
             return beolvasztas(840)(m);
         },
         true, false, true},
        {"840: an object", semmi,
         [&](const auto& m) {
             // The slot holds the object's kind 4 and its number 12, with the spare byte 0 between
             // them. Unlike a known flag, an object counts for the changed flag.
             forras.mezo(3, 4).slotok[0] = {4, 0, 12};
             forrasIras(m);
             return beolvasztas(840)(m);
         },
         true, true, true},
        {"428: an object beyond its width", semmi,
         [&](const auto& m) {
             // Column 500 lies past the merge width of 428, so the object is not taken over. The
             // empty list of cells still becomes the last changes, replacing whatever stood there.
             forras.mezo(500, 4).slotok[0] = {4, 0, 12};
             forrasIras(m);
             return beolvasztas(428)(m);
         },
         false, false, true},
        {"marked: a file without marks", semmi,
         [&](const auto& m) { forrasIras(m); return beolvasztas(JeloltBeolvasztasSzelesseg)(m); }, false, false, true},
        {"marked: an object only", semmi,
         [&](const auto& m) {
             // The cell has an object but no mark in the file, so the marked merge passes it by;
             // the merge of width 840 above takes the same object.
             forras.mezo(3, 4).slotok[0] = {4, 0, 12};
             forrasIras(m);
             return beolvasztas(JeloltBeolvasztasSzelesseg)(m);
         },
         false, false, true},
        {"marked: a mark", semmi,
         [&](const auto& m) {
             forras.mezo(3, 4).jelolt = 1;
             forrasIras(m);
             return beolvasztas(JeloltBeolvasztasSzelesseg)(m);
         },
         true, true, true},
        {"text dump: no lines", semmi,
         [](const auto& m) { irFajl(m / "vod.txt", ""); return SzovegesBeolvasasParancs(m / "vod.txt"); }, false, false,
         true},
        {"text dump: a terrain line", semmi,
         [](const auto& m) {
             // Column 3, row 4, terrain 9. Terrain read from a dump changes the map without
             // setting the flag, whereas the object line in the next case sets it.
             irFajl(m / "vod.txt", "  3   4 TEREP 9\r\n");
             return SzovegesBeolvasasParancs(m / "vod.txt");
         },
         true, false, true},
        {"text dump: an object line", semmi,
         [](const auto& m) {
             irFajl(m / "vod.txt", "  3   4 OBJEKTUM 2 57\r\n");
             return SzovegesBeolvasasParancs(m / "vod.txt");
         },
         true, true, true},
        {"import: a map it leaves", [](TerkepAdat& a) { for (int i = 0; i < Oszlopok * Sorok; ++i) a.cellak()[i].ismert = 1; },
         [](const auto& m) {
             // Both lists are empty and each cell is already known, so the import finds nothing to
             // change; it sets the flag all the same.
             irFajl(m / "vod.lst", "");
             irFajl(m / "vh.txt", "");
             return VhImportParancs(VhImportFajlok::ProgramKonyvtarban(m));
         },
         false, true, true},
        {"import: an empty map", semmi,
         [](const auto& m) {
             // The same empty lists as in the case before. The starting maps differ only in their
             // known bytes, so it is those that make this import change cells.
             irFajl(m / "vod.lst", "");
             irFajl(m / "vh.txt", "");
             return VhImportParancs(VhImportFajlok::ProgramKonyvtarban(m));
         },
         true, true, true},
        {"restore: the map as loaded", semmi, [&](const auto&) { return VisszatoltesParancs(mentes); }, false, false, false},
        {"restore: another map", semmi,
         [&](const auto&) {
             // Terrain 7 makes the backup differ from the loaded map, so restoring it sets the
             // flag. The equal backup in the case before leaves it clear, while a recovery of an
             // equal map sets it.
             mentes.mezo(3, 4).terep = 7;
             return VisszatoltesParancs(mentes);
         },
         true, true, false},
        {"recover: the map as it is", semmi, [&](const auto&) { return HelyreallitasParancs(mentes); }, false, true, false},
        {"unmark all: no marks", semmi, [](const auto&) { return JelolesekTorleseParancs(); }, false, true, false},
        {"mark hits: no hits", semmi, [&](const auto&) { return TalalatokKijeloleseParancs(talalat); }, false, true, false},
        {"mark hits: one", semmi,
         [&](const auto&) {
             talalat(3, 4) = 1;
             return TalalatokKijeloleseParancs(talalat);
         },
         true, true, false},
    };
    for (const TeljesEset& e : esetek) {
        SCOPED_TRACE(e.mi);
        // A new folder for each case keeps an earlier case's masik.dat or lists from being read.
        // It is declared before the command, so it still stands when the command runs.
        vodteszt::TempMappa mappa;
        forras.nullazas();
        mentes.nullazas();
        talalat.flagek.fill(0);
        TerkepAdat kezdet;
        e.terkep(kezdet);
        // These copies must come before e.parancs, which edits them and writes the source to disk;
        // copying later would wipe out the case's difference.
        forras = kezdet;
        mentes = kezdet;
        auto d = dokumentum(kezdet);
        const TeljesParancs p = e.parancs(mappa.utvonal());
        const TerkepValtozasok v = p.futtatas(*d);
        EXPECT_EQ(!v.cellak.empty(), e.valtozik);
        // Compares whole maps, so a command that changed bytes without reporting them, or reported
        // cells it left alone, fails here or on the line above.
        EXPECT_EQ(terkepBajtjai(d->adat) != terkepBajtjai(kezdet), e.valtozik);
        EXPECT_EQ(d->TerkepValtozott(), e.jelzo);
        // An empty list counts as a value: a merge that changed nothing still has last changes,
        // while a restore has none at all.
        EXPECT_EQ(d->UtolsoValtozasok().has_value(), e.utolsoValtozas);
        // The second condition keeps a failed expectation above from leading to a read of an empty
        // optional.
        if (e.utolsoValtozas && d->UtolsoValtozasok()) {
            EXPECT_EQ(*d->UtolsoValtozasok(), v.cellak);
        }
    }
}

// Restoring a backup that equals the map as loaded, after a change, clears the flag again.
TEST(TerkepParancsok, RestoringTheMapAsLoadedClearsTheFlag) {
    TerkepAdat betoltott;
    betoltott.mezo(1, 1).terep = 3;
    auto d = dokumentum(betoltott);
    // Moves the terrain at (1, 1) away from the loaded 3, so the restore below has a real
    // difference to undo.
    CellaParancsa(CellaMuvelet::TerepNoveles).futtatas(*d, 1, 1);
    ASSERT_TRUE(d->TerkepValtozott());
    VisszatoltesParancs(betoltott).futtatas(*d);
    // The restore did change the map compared with the moment before it, so a clear flag shows
    // that the comparison is with the map as loaded.
    EXPECT_FALSE(d->TerkepValtozott());
    EXPECT_EQ(terkepBajtjai(d->adat), terkepBajtjai(betoltott));
}

// The marked merge reports exactly the cells it changes, so that the preview takes its report
// from the same place as the merges by width.
TEST(TerkepParancsok, TheMarkedMergeReportsTheCellsItChanges) {
    vodteszt::TempMappa mappa;
    TerkepAdat forras, adat;
    forras.mezo(3, 4).jelolt = 1;
    forras.mezo(5, 6).jelolt = 1;
    adat.mezo(5, 6).jelolt = 1; // marked already: not a change
    TerkepMentese(forras, mappa.utvonal() / "masik.dat");
    // Starts empty; the merge gives it one byte per cell, in store order.
    std::vector<std::uint8_t> jelentes;
    EXPECT_TRUE(Beolvasztas(adat, mappa.utvonal() / "masik.dat", JeloltBeolvasztasSzelesseg, &jelentes));
    // Stops here on a wrong size, since the loop runs over the report's own length and would pass
    // on an empty one.
    ASSERT_EQ(jelentes.size(), static_cast<std::size_t>(Oszlopok) * Sorok);
    // A cell's index is column * Sorok + row. With 128 rows the new mark at (3, 4) is 3 * 128 + 4
    // = 388, the single 1 expected; the cell marked before, 5 * 128 + 6 = 646, must stay 0.
    for (std::size_t i = 0; i < jelentes.size(); ++i) EXPECT_EQ(jelentes[i], i == 3 * Sorok + 4 ? 1 : 0) << i;
}

namespace {

// Fixes today's date for as long as the object lives, so a stamp and the later MaiDatum() agree
// even when midnight passes during the test. It must be a named local: a temporary would end at
// once.
struct MaiNap {
    MaiNap() {
        maiNapBeallitasa(std::chrono::year_month_day{std::chrono::year{2024}, std::chrono::March, std::chrono::day{1}});
    }
    // Withdraws the fixed day on every way out of the test, a failed ASSERT included, so that it
    // does not reach later tests.
    ~MaiNap() { maiNapBeallitasa(std::nullopt); }
};

} // namespace

// Every cell command counts as a change, also when it changes no byte; the ones that stamp put
// today's date into the cell; none is a last change.
TEST(TerkepParancsok, EachCellCommandSetsTheFlagAndStampsByItsDefinition) {
    MaiNap ma;
    struct Eset {
        const char* mi;
        CellaParancs p;
        int datum; // after it; -1: today
    };
    // The cell starts with date 7, which tells the outcomes apart: -1 means stamped with today, 7
    // left alone, 0 cleared with the cell, and 9 brought in by the written record.
    const Eset esetek[] = {
        {"terrain up", CellaParancsa(CellaMuvelet::TerepNoveles), -1},
        {"terrain down", CellaParancsa(CellaMuvelet::TerepCsokkentes), -1},
        {"new icon", CellaParancsa(CellaMuvelet::UjIkon), -1},
        {"top icon removed", CellaParancsa(CellaMuvelet::FelsoIkonTorles), -1},
        {"top type up", CellaParancsa(CellaMuvelet::FelsoTipusNoveles), -1},
        {"top type down", CellaParancsa(CellaMuvelet::FelsoTipusCsokkentes), -1},
        {"icons swapped", CellaParancsa(CellaMuvelet::IkonCsere), -1},
        {"cell cleared", CellaParancsa(CellaMuvelet::MezoTorles), 0},
        {"known toggled", CellaParancsa(CellaMuvelet::IsmertValtas), -1},
        {"mark toggled", CellaParancsa(CellaMuvelet::JeloltValtas), 7},
        {"region up", CellaParancsa(CellaMuvelet::TajNoveles), 7},
        {"region down", CellaParancsa(CellaMuvelet::TajCsokkentes), 7},
        {"right-click mark", CellaParancsa(CellaMuvelet::JobbKattintasJeloles), 7},
        {"a digit typed", SzamGepelesParancs(5), -1},
        {"the edit dialog's cell", MezoBeirasParancs(MezoRecord{.datum = 9}), 9},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.mi);
        TerkepAdat kezdet;
        kezdet.mezo(2, 3).datum = 7;
        auto d = dokumentum(kezdet);
        // The cell has no objects, so commands such as removing the top icon find nothing to work
        // on, and still have to set the flag and the date.
        e.p.futtatas(*d, 2, 3);
        EXPECT_TRUE(d->TerkepValtozott());
        EXPECT_EQ(d->adat.mezo(2, 3).datum, e.datum < 0 ? MaiDatum() : e.datum);
        EXPECT_FALSE(d->UtolsoValtozasok().has_value());
    }
}

// The side panel's first row is told only when the top object's kind or number changed; digits
// typed into one cell are one undo step.
TEST(TerkepParancsok, TopObjectReportsAndTypingJoinsOneStep) {
    MaiNap ma;
    TerkepAdat kezdet;
    kezdet.mezo(2, 3).slotok[0] = {4, 0, 1};
    auto d = dokumentum(kezdet);
    bool felso = false;
    // The report goes out through the last argument, which each run overwrites: the true left here
    // has to turn false in the next call.
    CellaParancsa(CellaMuvelet::FelsoTipusNoveles).futtatas(*d, 2, 3, &felso);
    EXPECT_TRUE(felso);
    CellaParancsa(CellaMuvelet::FelsoTipusNoveles).futtatas(*d, 5, 5, &felso); // an empty top slot
    EXPECT_FALSE(felso);
    // The cell itself changes, but its top object keeps its kind and number, so the panel's row
    // needs no refresh.
    CellaParancsa(CellaMuvelet::TerepNoveles).futtatas(*d, 2, 3, &felso);
    EXPECT_FALSE(felso);

    // A new document, so that its undo history holds the typed digits and none of the commands
    // above.
    auto g = dokumentum(kezdet);
    // A digit is appended to the number already there: 1 becomes 12, and the 3 typed next makes 12
    // * 10 + 3 = 123.
    SzamGepelesParancs(2).futtatas(*g, 2, 3, &felso);
    EXPECT_TRUE(felso);
    SzamGepelesParancs(3).futtatas(*g, 2, 3, &felso);
    EXPECT_TRUE(felso);
    EXPECT_EQ(g->adat.mezo(2, 3).slotok[0].szam, 123);
    ASSERT_TRUE(g->visszavonas());
    // One undo takes back both digits and also the date they stamped, since the whole map's bytes
    // are compared.
    EXPECT_EQ(terkepBajtjai(g->adat), terkepBajtjai(kezdet));
    // A second step left here would mean that the digits had been recorded separately.
    EXPECT_FALSE(g->vanVisszavonhato());
}

// The right click flips the low bit of the mark byte; the menu's mark command makes it 0 or 1.
TEST(TerkepParancsok, TheRightClickAndTheMenuMarkDifferOnOddBytes) {
    TerkepAdat kezdet;
    kezdet.mezo(2, 3).jelolt = 2;
    auto d = dokumentum(kezdet);
    // 2 is binary 10, so flipping the low bit gives 3. A plain switch between marked and unmarked
    // would have given 0.
    CellaParancsa(CellaMuvelet::JobbKattintasJeloles).futtatas(*d, 2, 3);
    EXPECT_EQ(d->adat.mezo(2, 3).jelolt, 3);
    // Starts from the 3 left by the right click: any nonzero byte counts as marked, so the menu's
    // command clears it to 0 and drops the upper bit too.
    CellaParancsa(CellaMuvelet::JeloltValtas).futtatas(*d, 2, 3);
    EXPECT_EQ(d->adat.mezo(2, 3).jelolt, 0);
}

TEST(TalalatokKijelolese, MarksTheHitsOnly) {
    struct {
        TerkepAdat adat;
    } t;
    FlagTerkep talalat;
    talalat(2, 3) = 1;
    // Marked beforehand and not a hit: it has to stay marked, because hits are added to the marks
    // and do not replace them.
    t.adat.mezo(7, 7).jelolt = 1;
    TalalatokKijelolese(t.adat, talalat);
    EXPECT_EQ(t.adat.mezo(2, 3).jelolt, 1);
    EXPECT_EQ(t.adat.mezo(7, 7).jelolt, 1);
    EXPECT_EQ(t.adat.mezo(2, 4).jelolt, 0);
}

// Each definition names the kind of change the document tells, by which the views refresh.
TEST(TerkepParancsok, EachCommandNamesItsKindOfChange) {
    // The commands below are built to read their kind and are never run, so an empty map, no hits
    // and file names with no file behind them are enough.
    const TerkepAdat ures;
    const FlagTerkep talalat;
    struct Eset {
        const char* nev;
        Valtozas kapott, vart;
    } esetek[] = {
        {"merge", BeolvasztasParancs("x.dat", Oszlopok).mod.fajta, Valtozas::TeljesTerkep},
        {"marked merge", BeolvasztasParancs("x.dat", JeloltBeolvasztasSzelesseg).mod.fajta, Valtozas::TeljesTerkep},
        {"the preview's apply", BeolvasztasModja.fajta, Valtozas::TeljesTerkep},
        {"text dump read", SzovegesBeolvasasParancs("vod.txt").mod.fajta, Valtozas::SzovegBeolvasas},
        {"import", VhImportParancs(VhImportFajlok::ProgramKonyvtarban(".")).mod.fajta, Valtozas::TeljesTerkep},
        {"restore", VisszatoltesParancs(ures).mod.fajta, Valtozas::Visszatoltes},
        {"recover", HelyreallitasParancs(ures).mod.fajta, Valtozas::NaploVisszaallitas},
        {"unmark all", JelolesekTorleseParancs().mod.fajta, Valtozas::JelolesTorles},
        {"mark hits", TalalatokKijeloleseParancs(talalat).mod.fajta, Valtozas::TalalatJeloles},
        {"terrain up", CellaParancsa(CellaMuvelet::TerepNoveles).fajta, Valtozas::Terep},
        {"terrain down", CellaParancsa(CellaMuvelet::TerepCsokkentes).fajta, Valtozas::Terep},
        {"new icon", CellaParancsa(CellaMuvelet::UjIkon).fajta, Valtozas::Ikon},
        {"top icon deleted", CellaParancsa(CellaMuvelet::FelsoIkonTorles).fajta, Valtozas::Ikon},
        {"top type up", CellaParancsa(CellaMuvelet::FelsoTipusNoveles).fajta, Valtozas::Ikon},
        {"top type down", CellaParancsa(CellaMuvelet::FelsoTipusCsokkentes).fajta, Valtozas::Ikon},
        {"icons rotated", CellaParancsa(CellaMuvelet::IkonCsere).fajta, Valtozas::Ikon},
        {"cell cleared", CellaParancsa(CellaMuvelet::MezoTorles).fajta, Valtozas::MezoTorles},
        {"known", CellaParancsa(CellaMuvelet::IsmertValtas).fajta, Valtozas::Ismertseg},
        {"marked", CellaParancsa(CellaMuvelet::JeloltValtas).fajta, Valtozas::Jeloles},
        {"right-click mark", CellaParancsa(CellaMuvelet::JobbKattintasJeloles).fajta, Valtozas::Jeloles},
        {"region up", CellaParancsa(CellaMuvelet::TajNoveles).fajta, Valtozas::Taj},
        {"region down", CellaParancsa(CellaMuvelet::TajCsokkentes).fajta, Valtozas::Taj},
        {"typing", SzamGepelesParancs(3).fajta, Valtozas::Gepeles},
        {"edit dialog", MezoBeirasParancs({}).fajta, Valtozas::MezoBeiras},
        {"paste", BeillesztesParancs({}).fajta, Valtozas::Beillesztes},
    };
    // The case name goes into the failure message, as the two enum values alone would not tell
    // which command is wrong.
    for (const auto& e : esetek) EXPECT_EQ(e.kapott, e.vart) << e.nev;
}
