// vodtool and the journal of unsaved changes: the commands that would write over it refuse,
// recover applies it.

#include "Futtatas.h"

#include "edit/core/TerkepDokumentum.h"
#include "edit/core/TerkepNaplo.h"
#include "model/Terkep.h"
#include "tests/core/NaplozottDokumentum.h"
#include "tests/core/TempMappa.h"
#include "tests/core/TesztTerkep.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace vod;
namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using vodteszt::irFajl;
using vodteszt::mappaBajtjai;
using vodteszt::olvasFajl;
using vodteszt::TempMappa;
using vodtoolteszt::Futas;


// Compared whole with standard error, final newline included, so a refused command may print this
// line and no other.
const char* const Tiltas = "vodtool: vod.dat: nem mentett változások naplója van (vod.dat.naplo); a program "
                           "indításakor visszaállíthatók, vagy: vodtool [-d DIR] [--classic] recover\n";

struct Hely {
    TempMappa program, munka;
    // Filled by naploHagyasa alone; until then it is a default map.
    TerkepAdat szerkesztett; // the map in the window that was killed

    Hely() {
        TerkepAdat a;
        a.mezo(5, 12).terep = 3;
        a.mezo(5, 12).ismert = 1;
        irFajl(program / "vod.dat", terkepBajtjai(a));
        irFajl(program / "vod.dat.1", terkepBajtjai(a));
        irFajl(program / "forras.dat", terkepBajtjai(a));
        // Changes the terrain of (5, 12) from 3 to 9, so an undump that did run would alter the
        // map.
        irFajl(program / "vod.txt", "  5  12 TEREP 9\r\n");
        irFajl(program / "vod.lst", "1 29 Rozsa\r\n");
        irFajl(program / "vh.txt", "5 12 M 4\r\n");
    }

    // A window's edits, then a kill: its journal stays.
    void naploHagyasa() {
        auto d = std::make_unique<vodteszt::NaplozottDokumentum>();
        d->naplo.bekapcsolas(program.utvonal(), [](const std::string&) {});
        d->betoltes([&](TerkepAdat& a) { TerkepBetoltese(a, program / "vod.dat"); });
        d->naplo.vizsgalat();
        d->cellaValtoztatas(7, 7, [](MezoRecord& m) { m.jelolt = 1; });
        d->teljesValtoztatas([](TerkepAdat& a, bool&) {
            for (int x = 0; x < Oszlopok; x += 100) a.mezo(x, 3).taj = 4;
        });
        szerkesztett = d->adat;
    }

    // The folder option goes in front of whatever the caller passes, so "--dry-run" may stand
    // first in args.
    Futas fut(std::vector<std::string> args) const {
        args.insert(args.begin(), {"-d", program.utvonal().string()});
        return vodtoolteszt::programFuttatas(VODTOOL_PROGRAM, args, munka.utvonal());
    }
};

// A state of the journal to test against. The tests branch on nev, so a renamed entry needs its
// comparisons changed as well.
struct Naplo {
    const char* nev;
    std::function<void(Hely&)> keszit;
};

const std::vector<Naplo>& naplok() {
    static const std::vector<Naplo> v{
        {"Egyezo", [](Hely& h) { h.naploHagyasa(); }},
        {"Eltero",
         [](Hely& h) {
             // The journal has to come first: it belongs to the map loaded here, and replacing
             // that map afterwards is what makes the two differ.
             h.naploHagyasa();
             irFajl(h.program / "vod.dat", terkepBajtjai(TerkepAdat{}));
         }},
        {"Hibas", [](Hely& h) { irFajl(h.program / "vod.dat.naplo", "nem napló"); }},
        {"Mappa", [](Hely& h) { fs::create_directory(h.program / "vod.dat.naplo"); }},
    };
    return v;
}

TEST(VodtoolNaplo, TheWritingCommandsRefuseAMapWithAJournalBeforeWritingAnything) {
    // The flag tells whether the command is also tried with --dry-run. FORRAS stands for a path
    // known only once the folder exists.
    const std::vector<std::pair<std::vector<std::string>, bool>> parancsok{
        {{"import"}, true}, {{"undump"}, true}, {{"merge", "840", "FORRAS"}, true},
        {{"merge-marked", "FORRAS"}, true}, {{"restore", "1"}, false}, {{"demo"}, false}};
    for (const Naplo& n : naplok()) {
        for (const auto& [parancs, probaFuthat] : parancsok) {
            SCOPED_TRACE(std::string(n.nev) + " " + parancs[0]);
            Hely h;
            // demo writes only what is missing: a folder without the name list and the map.
            if (parancs[0] == "demo") {
                // Removed before the journal is made, so that the journal fits the folder demo
                // will find. "Eltero" writes a map again, but the name list stays missing.
                fs::remove(h.program / "vod.lst");
                fs::remove(h.program / "vod.dat");
            }
            n.keszit(h);
            std::vector<std::string> args;
            for (const auto& a : parancs) args.push_back(a == "FORRAS" ? (h.program / "forras.dat").string() : a);
            // Taken after the journal is in place, so the comparison covers the journal's own
            // bytes too.
            const auto elotte = mappaBajtjai(h.program.utvonal());
            const Futas f = h.fut(args);
            EXPECT_EQ(f.kilepesiKod, 1);
            EXPECT_EQ(f.hibaKimenet, Tiltas);
            EXPECT_EQ(f.kimenet, "");
            EXPECT_TRUE(mappaBajtjai(h.program.utvonal()) == elotte);
            EXPECT_TRUE(fs::is_empty(h.munka.utvonal()));
            // A dry run writes nothing, so a matching journal doesn't stop it. Only the start of
            // its line is checked, as the count differs by command: the merge source equals the
            // map on disk.
            if (probaFuthat && std::string(n.nev) == "Egyezo") {
                args.insert(args.begin(), "--dry-run");
                const Futas p = h.fut(args);
                EXPECT_EQ(p.kilepesiKod, 0) << p.hibaKimenet;
                EXPECT_THAT(p.kimenet, StartsWith("Megváltozott mezők: "));
                EXPECT_TRUE(mappaBajtjai(h.program.utvonal()) == elotte);
            }
        }
    }
}

TEST(VodtoolNaplo, RecoverAppliesAMatchingJournalAsASaveAndRemovesIt) {
    Hely h;
    h.naploHagyasa();
    const std::string regi = olvasFajl(h.program / "vod.dat");
    const auto elotte = mappaBajtjai(h.program.utvonal());

    const Futas proba = h.fut({"--dry-run", "recover"});
    ASSERT_EQ(proba.kilepesiKod, 0) << proba.hibaKimenet;
    // The space after the number keeps 100 or 101 from passing as 10.
    EXPECT_THAT(proba.kimenet, StartsWith("Megváltozott mezők: 10 "));
    EXPECT_TRUE(mappaBajtjai(h.program.utvonal()) == elotte);

    const Futas f = h.fut({"recover"});
    ASSERT_EQ(f.kilepesiKod, 0) << f.hibaKimenet;
    // The dry run has to foretell the real run's line exactly.
    EXPECT_EQ(f.kimenet, proba.kimenet);
    EXPECT_EQ(f.hibaKimenet, "");
    EXPECT_TRUE(olvasFajl(h.program / "vod.dat") == terkepBajtjai(h.szerkesztett));
    EXPECT_TRUE(olvasFajl(h.program / "vod.dat.1") == regi); // the map it replaced is the first backup
    EXPECT_FALSE(fs::exists(h.program / "vod.dat.naplo"));
    // Nothing left to recover.
    const Futas ujra = h.fut({"recover"});
    EXPECT_EQ(ujra.kilepesiKod, 1);
    EXPECT_EQ(ujra.hibaKimenet, "vodtool: vod.dat: nincs napló\n");
}

TEST(VodtoolNaplo, RecoverReplaysATornTailUpToItsLastWholeRecord) {
    Hely h;
    h.naploHagyasa();
    const std::string naplo = olvasFajl(h.program / "vod.dat.naplo");
    // Five bytes less leave the last record incomplete while the one for (7, 7) stays whole, hence
    // the single changed cell below.
    irFajl(h.program / "vod.dat.naplo", naplo.substr(0, naplo.size() - 5)); // the merge's record cut
    const Futas f = h.fut({"recover"});
    ASSERT_EQ(f.kilepesiKod, 0) << f.hibaKimenet;
    EXPECT_THAT(f.kimenet, StartsWith("Megváltozott mezők: 1 "));
    TerkepAdat a;
    TerkepBetoltese(a, h.program / "vod.dat");
    EXPECT_EQ(a.mezo(7, 7).jelolt, 1);
    // The first of the nine cells of the cut record: no part of it may reach the map.
    EXPECT_EQ(a.mezo(0, 3).taj, 0);
}

TEST(VodtoolNaplo, RecoverRefusesAMismatchedOrBrokenJournalAndChangesNothing) {
    for (const Naplo& n : naplok()) {
        if (std::string(n.nev) == "Egyezo") continue;
        SCOPED_TRACE(n.nev);
        Hely h;
        n.keszit(h);
        const auto elotte = mappaBajtjai(h.program.utvonal());
        const Futas f = h.fut({"recover"});
        EXPECT_EQ(f.kilepesiKod, 1);
        EXPECT_EQ(f.kimenet, "");
        // A changed map gets a message naming both files; an unreadable journal and a folder in
        // its place share the one that starts with the journal's name.
        EXPECT_THAT(f.hibaKimenet, StartsWith(std::string(n.nev) == "Eltero"
                                                  ? "vodtool: A térkép (vod.dat) megváltozott a napló (vod.dat.naplo) óta"
                                                  : "vodtool: vod.dat.naplo: "));
        // The refused journal stays as well, not just the map.
        EXPECT_TRUE(mappaBajtjai(h.program.utvonal()) == elotte);
    }
}

// A recover stopped once its new map stood in place, before it removed the journal. The stop
// here is a standard output that takes nothing: it comes after the journal's note of the save
// and before the replace, which is then made by hand, as the recover's rename would make it.
// The next run finds the journal saved: a trial recover reports no change and no mismatch, and
// a command that refuses a journal removes it without a word and runs.
TEST(VodtoolNaplo, ARecoverStoppedAfterItsReplaceLeavesAJournalTheNextRunRemovesSilently) {
    Hely h;
    h.naploHagyasa();
    const std::string regi = olvasFajl(h.program / "vod.dat");
    const Futas leallitott = vodtoolteszt::programFuttatas(
        VODTOOL_PROGRAM, {"-d", h.program.utvonal().string(), "recover"}, h.munka.utvonal(), "/dev/full");
    ASSERT_EQ(leallitott.kilepesiKod, 1) << leallitott.hibaKimenet;
    ASSERT_TRUE(olvasFajl(h.program / "vod.dat") == regi);
    // Stopped before the replace, the journal still gives every change.
    const Futas elotte = h.fut({"--dry-run", "recover"});
    ASSERT_EQ(elotte.kilepesiKod, 0) << elotte.hibaKimenet;
    EXPECT_THAT(elotte.kimenet, StartsWith("Megváltozott mezők: 10 "));

    irFajl(h.program / "vod.dat", terkepBajtjai(h.szerkesztett));
    const Futas proba = h.fut({"--dry-run", "recover"});
    EXPECT_EQ(proba.kilepesiKod, 0);
    EXPECT_EQ(proba.hibaKimenet, "");
    EXPECT_THAT(proba.kimenet, StartsWith("Megváltozott mezők: 0 "));
    EXPECT_TRUE(fs::exists(h.program / "vod.dat.naplo"));

    const Futas f = h.fut({"undump"});
    EXPECT_EQ(f.kilepesiKod, 0);
    EXPECT_EQ(f.hibaKimenet, "");
    EXPECT_FALSE(fs::exists(h.program / "vod.dat.naplo"));
    EXPECT_FALSE(fs::exists(h.program / "vod.dat.naplo.elvetett"));
    TerkepAdat a;
    TerkepBetoltese(a, h.program / "vod.dat");
    EXPECT_EQ(a.mezo(7, 7).jelolt, 1); // the recovered changes stay, the undump's come on top
    EXPECT_EQ(a.mezo(5, 12).terep, 9);
}

} // namespace
