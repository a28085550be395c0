// The shared map's sync against real git: a bare repository and clones as players. Each
// player's map ends as the three-way merge of the model; the refusals and the failures leave the
// map and the work tree as they were.

#include "edit/core/KozosTerkep.h"
#include "edit/core/TerkepMentes.h"
#include "io/Git.h"
#include "io/JoinmapUnit.h"
#include "model/Fajl.h"
#include "tests/core/DokumentumTeszt.h"
#include "tests/core/GitTeszt.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <span>
#include <string>

using namespace vod;
using namespace vodteszt;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace fs = std::filesystem;

namespace {

// A player at their machine: the map loaded from the clone, and the sync's questions answered.
struct Jatekos {
    fs::path m;
    TerkepDokumentum dok;
    bool beolvasztas = true; // the preview's answer
    bool leallitva = false;  // the stop, asked before the sync began (during its checks)
    bool ujra = true;        // the answer to the refused push's question
    int elonezetek = 0, ujrakezdesek = 0;
    std::string latott; // the map the last preview showed
    std::function<void()> elonezetKozben;
    explicit Jatekos(fs::path mappa) : m(std::move(mappa)) { betoltes(); }
    void betoltes() {
        dok.betoltes([&](TerkepAdat& a) { TerkepBetoltese(a, m / "vod.dat"); });
    }
    void cella(int x, int y, const std::function<void(MezoRecord&)>& f) { dok.cellaValtoztatas(x, y, f); }
    std::string bajtok() const { return terkepBajtjai(dok.adat); }
    GitFuttato git() const {
        return [this](const std::vector<std::string>& a, bool) { return gitFuttatas(m, a); };
    }
    SzinkronEredmeny szinkron() {
        SzinkronKezelok k;
        k.git = git();
        k.leallitva = [&] { return leallitva; };
        k.mentes = [&] {
            TerkepMentes(dok, m, {.mentesek = 5});
            return true;
        };
        k.elonezet = [&](const BeolvasztasElonezet& e) {
            ++elonezetek;
            latott = terkepBajtjai(*e.utana);
            if (auto f = std::exchange(elonezetKozben, {})) f();
            return beolvasztas;
        };
        k.betoltes = [&] { KozosTerkepBetoltese(dok, m); };
        k.ujrakezdes = [&] {
            ++ujrakezdesek;
            return ujra;
        };
        return KozosTerkepSzinkronizalasa(k, m, dok, 5);
    }
};

// The model: ours with theirs merged three-way from base.
std::string modell(const TerkepAdat& base, const TerkepAdat& ours, const TerkepAdat& theirs) {
    TerkepAdat a = ours;
    const std::size_t n = static_cast<std::size_t>(Oszlopok) * Sorok;
    HaromUtasBeolvasztas(a, std::span<const MezoRecord>(base.cellak(), n),
                         std::span<const MezoRecord>(theirs.cellak(), n));
    return terkepBajtjai(a);
}

TerkepAdat terkepBajtokbol(const std::string& b) {
    TerkepAdat a;
    std::memcpy(a.bajtok(), b.data(), std::min(b.size(), TerkepBajtok));
    return a;
}

// The map both players start from: a building, a marked altar, known cells.
TerkepAdat alapTerkep() {
    TerkepAdat a;
    a.mezo(10, 10) = {};
    a.mezo(10, 10).terep = 3;
    a.mezo(10, 10).datum = 100;
    a.mezo(10, 10).slotok[0] = {4, 0, 12};
    a.mezo(20, 20).terep = 5;
    a.mezo(20, 20).jelolt = 1;
    a.mezo(20, 20).slotok[0] = {7, 0, 3};
    a.mezo(30, 30).terep = 2;
    a.mezo(30, 30).slotok[0] = {5, 0, 1};
    a.mezo(30, 30).datum = 100;
    return a;
}

} // namespace

// Both change the map, the first pushes, the second merges and pushes, the first fast-forwards:
// both end with the model's three-way merge. A removal travels, a mark cleared stays cleared, a
// cell both changed follows the cell rule (the object one removed comes back with the other's).
TEST(KozosTerkep, BothChangeTheMapAndEndWithTheThreeWayMerge) {
    KozosTarolo t;
    const fs::path am = t.jatekos("a");
    terkepRogzitese(am, alapTerkep());
    Jatekos a(am), b(t.jatekos("b"));
    ASSERT_EQ(b.bajtok(), terkepBajtjai(alapTerkep()));
    a.cella(10, 10, [](MezoRecord& c) { c.slotok[0] = {}; }); // the building fell
    a.cella(30, 30, [](MezoRecord& c) { c.slotok[0] = {}; }); // both changed it
    a.cella(40, 40, [](MezoRecord& c) {
        c.terep = 9;
        c.datum = 200;
    }); // only a
    b.cella(20, 20, [](MezoRecord& c) { c.jelolt = 0; }); // the mark cleared
    b.cella(30, 30, [](MezoRecord& c) {
        c.slotok[1] = {2, 0, 8};
        c.datum = 210;
    });
    b.cella(50, 50, [](MezoRecord& c) { c.terep = 4; });
    const TerkepAdat aSajat = a.dok.adat, bSajat = b.dok.adat;

    SzinkronEredmeny r = a.szinkron();
    EXPECT_EQ(r.vege, SzinkronEredmeny::Vege::Kesz) << r.uzenet;
    EXPECT_EQ(r.uzenet, "Feltöltve.");
    EXPECT_FALSE(a.dok.TerkepValtozott()); // saved first
    EXPECT_EQ(gitSor(am, {"log", "-1", "--format=%s"}), "Térkép: 3 mező változott");
    EXPECT_EQ(a.elonezetek, 0);

    r = b.szinkron();
    EXPECT_EQ(r.vege, SzinkronEredmeny::Vege::Kesz) << r.uzenet;
    EXPECT_EQ(r.uzenet, "Beolvasztva: 2 mező; feltöltve."); // (30,30) stays as b had it
    const std::string vart = modell(alapTerkep(), bSajat, aSajat);
    EXPECT_EQ(b.elonezetek, 1);
    EXPECT_EQ(b.latott, vart);
    EXPECT_EQ(b.bajtok(), vart);
    EXPECT_EQ(olvasFajl(b.m / "vod.dat"), vart);
    EXPECT_FALSE(b.dok.TerkepValtozott()); // the merged file is the saved state
    // The save of step 1 and the merge each kept the file they replaced.
    EXPECT_EQ(olvasFajl(b.m / "vod.dat.1"), terkepBajtjai(bSajat));
    EXPECT_EQ(olvasFajl(b.m / "vod.dat.2"), terkepBajtjai(alapTerkep()));
    EXPECT_TRUE(b.dok.adat.mezo(10, 10).slotok[0].kategoria == 0); // the removal reached b
    EXPECT_EQ(b.dok.adat.mezo(20, 20).jelolt, 0);
    EXPECT_EQ(b.dok.adat.mezo(30, 30).slotok[0].kategoria, 5); // back, with b's object beside it
    EXPECT_EQ(gitSor(b.m, {"status", "--porcelain"}), "");
    EXPECT_EQ(gitSor(b.m, {"rev-parse", "HEAD"}), gitSor(b.m, {"rev-parse", "origin/main"}));
    // One undo step back to the map before the merge, which then differs from the saved state.
    ASSERT_TRUE(b.dok.visszavonas());
    EXPECT_EQ(b.bajtok(), terkepBajtjai(bSajat));
    EXPECT_TRUE(b.dok.TerkepValtozott());
    ASSERT_TRUE(b.dok.ujra());

    r = a.szinkron();
    EXPECT_EQ(r.uzenet, "Beolvasztva: 3 mező.") << r.uzenet; // a fast-forward, nothing to push
    EXPECT_EQ(a.bajtok(), vart);
    EXPECT_EQ(olvasFajl(am / "vod.dat"), vart);
    // The third sync finds nothing to do.
    r = a.szinkron();
    EXPECT_EQ(r.uzenet, "A közös térkép naprakész.");
}

// Nobody had a map: both add one, and git gives the driver the empty map as base.
TEST(KozosTerkep, AFirstSyncWhereBothAddedTheMap) {
    KozosTarolo t;
    Jatekos a(t.jatekos("a")), b(t.jatekos("b"));
    a.cella(1, 1, [](MezoRecord& c) {
        c.terep = 6;
        c.slotok[0] = {4, 0, 1};
    });
    b.cella(1, 1, [](MezoRecord& c) {
        c.terep = 7;
        c.slotok[0] = {6, 0, 2};
    });
    b.cella(2, 2, [](MezoRecord& c) { c.terep = 8; });
    const TerkepAdat aSajat = a.dok.adat, bSajat = b.dok.adat;
    EXPECT_EQ(a.szinkron().uzenet, "Feltöltve.");
    EXPECT_EQ(gitSor(a.m, {"log", "-1", "--format=%s"}), "Térkép: 1 mező változott");
    const SzinkronEredmeny r = b.szinkron();
    EXPECT_EQ(r.vege, SzinkronEredmeny::Vege::Kesz) << r.uzenet;
    EXPECT_EQ(b.bajtok(), modell(TerkepAdat{}, bSajat, aSajat));
    EXPECT_EQ(olvasFajl(b.m / "vod.dat"), b.bajtok());
}

// Another player pushes between this player's fetch and push: the push is refused, the answer
// starts again from the fetch, and the second round merges that player's map too.
TEST(KozosTerkep, ARefusedPushAsksAndTheSecondRoundMergesTheNewcomer) {
    KozosTarolo t;
    const fs::path am = t.jatekos("a");
    terkepRogzitese(am, alapTerkep());
    Jatekos b(t.jatekos("b"));
    const fs::path cm = t.jatekos("c");
    TerkepAdat a2 = alapTerkep();
    a2.mezo(5, 5).terep = 3;
    terkepRogzitese(am, a2);
    b.cella(6, 6, [](MezoRecord& c) { c.terep = 4; });
    b.elonezetKozben = [&] {
        gitKell(cm, {"pull", "-q", "--no-rebase"}); // c has a's map, and pushes its own on top
        terkepRogzitese(cm, [&] {
            TerkepAdat x = a2;
            x.mezo(7, 7).terep = 5;
            return x;
        }());
    };
    const SzinkronEredmeny r = b.szinkron();
    EXPECT_EQ(r.vege, SzinkronEredmeny::Vege::Kesz) << r.uzenet;
    EXPECT_EQ(b.ujrakezdesek, 1);
    EXPECT_EQ(b.elonezetek, 2);
    EXPECT_TRUE(r.feltoltve);
    EXPECT_EQ(b.dok.adat.mezo(5, 5).terep, 3);
    EXPECT_EQ(b.dok.adat.mezo(6, 6).terep, 4);
    EXPECT_EQ(b.dok.adat.mezo(7, 7).terep, 5);
    EXPECT_EQ(gitSor(b.m, {"rev-parse", "HEAD"}),
              gitSor(t.mappa.utvonal(), {"--git-dir=" + t.tarolo.string(), "rev-parse", "main"}));
}

// "Nem" to the refused push's question: the merge made before stays, and the player is told of it.
TEST(KozosTerkep, NemAfterARefusedPushSaysWhatWasMerged) {
    KozosTarolo t;
    const fs::path am = t.jatekos("a");
    terkepRogzitese(am, alapTerkep());
    Jatekos b(t.jatekos("b"));
    const fs::path cm = t.jatekos("c");
    TerkepAdat a2 = alapTerkep();
    a2.mezo(5, 5).terep = 3;
    terkepRogzitese(am, a2);
    b.cella(6, 6, [](MezoRecord& c) { c.terep = 4; });
    b.ujra = false;
    b.elonezetKozben = [&] {
        gitKell(cm, {"pull", "-q", "--no-rebase"});
        TerkepAdat x = a2;
        x.mezo(7, 7).terep = 5;
        terkepRogzitese(cm, x);
    };
    const SzinkronEredmeny r = b.szinkron();
    EXPECT_EQ(r.vege, SzinkronEredmeny::Vege::Leallitva);
    EXPECT_EQ(r.uzenet, "Beolvasztva: 1 mező.");
    EXPECT_FALSE(r.feltoltve);
    EXPECT_EQ(b.dok.adat.mezo(5, 5).terep, 3);
    EXPECT_EQ(b.dok.adat.mezo(7, 7).terep, 0);
}

// A fetch that fails and a conflict in another file: the line of the step, git's message under
// it, and the map and the work tree as they were (a commit of the player's own map stays).
TEST(KozosTerkep, AFailingFetchLeavesTheMapAndTheWorkTreeAsTheyWere) {
    KozosTarolo t;
    Jatekos b(t.jatekos("b"));
    gitKell(b.m, {"remote", "set-url", "origin", (t.mappa / "nincs.git").string()});
    const MunkafaAllapot elotte = munkafaAllapot(b.m);
    const std::string terkep = b.bajtok();
    const SzinkronEredmeny r = b.szinkron();
    EXPECT_EQ(r.vege, SzinkronEredmeny::Vege::Hiba);
    EXPECT_THAT(r.uzenet, StartsWith("A közös térkép letöltése nem sikerült:\n"));
    EXPECT_THAT(r.uzenet, HasSubstr("nincs.git"));
    EXPECT_EQ(munkafaAllapot(b.m), elotte);
    EXPECT_EQ(b.bajtok(), terkep);
}

// A stop (or the window's close) that came while the refusals were checked: no save question, no
// commit, nothing fetched.
TEST(KozosTerkep, AStopBeforeTheFirstStepDoesNothing) {
    KozosTarolo t;
    Jatekos b(t.jatekos("b"));
    b.cella(5, 5, [](MezoRecord& c) { c.terep = 4; });
    const MunkafaAllapot elotte = munkafaAllapot(b.m);
    const bool volt = fajlLetezik(b.m / "vod.dat");
    b.leallitva = true;
    const SzinkronEredmeny r = b.szinkron();
    EXPECT_EQ(r.vege, SzinkronEredmeny::Vege::Leallitva);
    EXPECT_EQ(munkafaAllapot(b.m), elotte);
    EXPECT_EQ(fajlLetezik(b.m / "vod.dat"), volt); // not saved
    EXPECT_TRUE(b.dok.TerkepValtozott());
}

TEST(KozosTerkep, AConflictInAnotherFileUndoesTheMergeAndNamesTheFile) {
    KozosTarolo t;
    const fs::path am = t.jatekos("a");
    Jatekos b(t.jatekos("b"));
    irFajl(am / "jegyzet.txt", "a\n");
    gitKell(am, {"commit", "-q", "-am", "jegyzet"});
    TerkepAdat a2;
    a2.mezo(3, 3).terep = 2;
    terkepRogzitese(am, a2);
    irFajl(b.m / "jegyzet.txt", "b\n");
    gitKell(b.m, {"commit", "-q", "-am", "jegyzet"});
    b.cella(4, 4, [](MezoRecord& c) { c.terep = 6; });
    const std::string terkep = b.bajtok();
    const SzinkronEredmeny r = b.szinkron();
    EXPECT_EQ(r.vege, SzinkronEredmeny::Vege::Hiba);
    EXPECT_THAT(r.uzenet, StartsWith("A beolvasztás nem sikerült:\n"));
    EXPECT_THAT(r.uzenet, HasSubstr("  jegyzet.txt"));
    EXPECT_EQ(b.elonezetek, 1);
    // The player's own map was committed in step 2 and stays so; the merge left nothing.
    EXPECT_EQ(gitSor(b.m, {"log", "-1", "--format=%s"}), "Térkép: 1 mező változott");
    EXPECT_EQ(gitSor(b.m, {"status", "--porcelain", "--untracked-files=all"}), "");
    EXPECT_EQ(b.bajtok(), terkep);
    EXPECT_EQ(olvasFajl(b.m / "vod.dat"), terkep);
    EXPECT_FALSE(b.dok.TerkepValtozott());
}

// Each refusal says why, and the sync changes nothing: git amid a merge, no branch, another
// tracked file changed, the other map's journal, the driver missing, no upstream.
TEST(KozosTerkep, TheRefusalsSayWhyAndChangeNothing) {
    KozosTarolo t;
    struct Eset {
        const char* mi;
        std::function<void(const fs::path&)> elokeszites;
        const char* reszlet;
    };
    const Eset esetek[] = {
        {"clean", [](const fs::path&) {}, nullptr},
        {"merge", [](const fs::path& m) { irFajl(m / ".git" / "MERGE_HEAD", "0\n"); }, "félbemaradt merge"},
        {"rebase", [](const fs::path& m) { fs::create_directories(m / ".git" / "rebase-merge"); },
         "félbemaradt rebase"},
        {"cherry-pick", [](const fs::path& m) { irFajl(m / ".git" / "CHERRY_PICK_HEAD", "0\n"); },
         "cherry-pick"},
        {"detached",
         [](const fs::path& m) {
             gitKell(m, {"checkout", "-q", "--detach"});
         },
         "nincs ág kiválasztva"},
        {"other file", [](const fs::path& m) { irFajl(m / "jegyzet.txt", "más\n"); },
         "rögzítve:\n  jegyzet.txt\n"},
        {"journal", [](const fs::path& m) { irFajl(m / "vod_classic.dat.naplo", "x"); },
         "vod_classic.dat.naplo"},
        {"driver",
         [](const fs::path& m) {
             gitKell(m, {"config", "--unset", "merge.vod.driver"});
         },
         "vodtool git-setup"},
        {"upstream",
         [](const fs::path& m) {
             gitKell(m, {"branch", "-q", "--unset-upstream"});
         },
         "upstream"},
    };
    int i = 0;
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.mi);
        Jatekos j(t.jatekos("j" + std::to_string(i++)));
        e.elokeszites(j.m);
        // The work tree's files; git's own (its index refreshed by a status) aside.
        const auto fajlok = [&] {
            auto b = mappaBajtjai(j.m);
            std::erase_if(b, [](const auto& p) { return p.first.starts_with(".git/") || p.first == ".git"; });
            return b;
        };
        const auto elotte = fajlok();
        const auto akadaly = SzinkronAkadaly(j.git(), j.m, "vod.dat");
        if (!e.reszlet) {
            EXPECT_EQ(akadaly, std::nullopt);
            continue;
        }
        ASSERT_TRUE(akadaly);
        EXPECT_THAT(*akadaly, StartsWith("A közös térkép nem szinkronizálható: "));
        EXPECT_THAT(*akadaly, HasSubstr(e.reszlet));
        EXPECT_EQ(fajlok(), elotte);
    }
}

TEST(KozosTerkep, TheCommitCountsTheCellsOfBothMapsThatDifferFromTheLastCommit) {
    std::string a(TerkepBajtok, '\0'), b = a;
    EXPECT_EQ(ElteroMezok(a, b), 0);
    b[0] = 1; // cell 0
    b[87] = 1; // cell 0 again
    b[88 * 5] = 1; // cell 5
    EXPECT_EQ(ElteroMezok(a, b), 2);
    EXPECT_EQ(ElteroMezok(std::string(), b), 2); // a missing file: the empty map
    EXPECT_EQ(ElteroMezok(a.substr(0, 88 * 3 + 10), a), 1); // a cut cell differs, the rest is empty
    EXPECT_EQ(RogzitesUzenet(12), "Térkép: 12 mező változott");
}

// The loaded map's file after git's merge is not what the preview showed (a driver that keeps
// ours; a store that is not its file's): the merge is undone, after a fast-forward too, and the
// map, its file and the work tree stay as they were.
TEST(KozosTerkep, AFailedCheckUndoesTheMergeAfterBothKindsOfMerge) {
    for (const bool gyors : {false, true}) {
        SCOPED_TRACE(gyors ? "fast-forward" : "merge commit");
        KozosTarolo t;
        const fs::path am = t.jatekos("a");
        terkepRogzitese(am, alapTerkep());
        Jatekos b(t.jatekos("b"));
        TerkepAdat a2 = alapTerkep();
        a2.mezo(3, 3).terep = 2;
        terkepRogzitese(am, a2);
        if (gyors) {
            // A cell of the store that its file does not hold, the map counting as unchanged.
            TerkepDokumentumTesztHozzaferes(b.dok).adat.mezo(4, 4).terep = 6;
        } else {
            b.cella(4, 4, [](MezoRecord& c) { c.terep = 6; });
            TerkepMentes(b.dok, b.m, {.mentesek = 0});
            gitKell(b.m, {"commit", "-q", "-am", "sajat"});
            gitKell(b.m, {"config", "merge.vod.driver", "true"});
        }
        const MunkafaAllapot elotte = munkafaAllapot(b.m);
        const std::string terkep = b.bajtok();
        const SzinkronEredmeny r = b.szinkron();
        EXPECT_EQ(b.elonezetek, 1);
        EXPECT_EQ(r.vege, SzinkronEredmeny::Vege::Hiba);
        EXPECT_EQ(r.uzenet,
                  "A beolvasztás nem sikerült:\nvod.dat: a beolvasztott térkép nem az, amit az előnézet "
                  "mutatott; a beolvasztást visszavontam.");
        EXPECT_EQ(munkafaAllapot(b.m), elotte);
        EXPECT_EQ(b.bajtok(), terkep);
        EXPECT_FALSE(fs::exists(b.m / ".git" / "MERGE_HEAD"));
    }
}

// A git step that fails (here a hook of the player's that refuses) stops the sync with its line
// and git's message under it; what the steps before did stays.
TEST(KozosTerkep, AFailingCommitOrPushShowsItsLineAndGitsMessage) {
    struct Eset {
        const char* horog;
        const char* sor;
        bool rogzitve; // the player's map was committed before the step failed
    };
    const Eset esetek[] = {{"pre-commit", "A térkép rögzítése nem sikerült:\n", false},
                           {"pre-push", "A feltöltés nem sikerült:\n", true}};
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.horog);
        KozosTarolo t;
        Jatekos b(t.jatekos("b"));
        const fs::path horog = b.m / ".git" / "hooks" / e.horog;
        irFajl(horog, "#!/bin/sh\necho 'a csoport szabalya szerint nem' >&2\nexit 1\n");
        fs::permissions(horog, fs::perms::owner_all);
        const std::string head = gitSor(b.m, {"rev-parse", "HEAD"});
        b.cella(4, 4, [](MezoRecord& c) { c.terep = 6; });
        const SzinkronEredmeny r = b.szinkron();
        EXPECT_EQ(r.vege, SzinkronEredmeny::Vege::Hiba);
        EXPECT_THAT(r.uzenet, StartsWith(e.sor));
        EXPECT_THAT(r.uzenet, HasSubstr("a csoport szabalya szerint nem"));
        EXPECT_EQ(gitSor(b.m, {"rev-parse", "HEAD"}) != head, e.rogzitve);
        EXPECT_EQ(olvasFajl(b.m / "vod.dat"), b.bajtok()); // saved in step 1 all the same
    }
}
