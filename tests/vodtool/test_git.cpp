// git carries a group's map: the real git on PATH with a bare repository and clones as
// players, set up by vodtool git-setup, merging maps through vodtool git-merge and showing them
// through vodtool text. Each test in its own temporary folder; the machine's git configuration
// is kept out (no global or system file, HOME a temporary folder, the author given).

#include "VodtoolSeged.h"

#include "io/Git.h"
#include "io/JoinmapUnit.h"
#include "io/SzovegesMentes.h"
#include "model/Fajl.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <span>
#include <string>
#include <vector>

namespace {

using namespace vodtoolteszt;
using ::testing::Not;
using vodteszt::mappaTartalma;

constexpr std::size_t Cellak = TerkepBajtok / sizeof(MezoRecord);

std::span<const MezoRecord> cellak(const TerkepAdat& a) { return {a.cellak(), Cellak}; }

// The temporary folder with a home for git, and the environment every git of the test sees,
// vodtool's own runs of git and git's runs of vodtool included.
struct GitHelyszin {
    vodteszt::TempMappa gyoker;
    fs::path kozos = gyoker / "kozos.git";
    GitHelyszin() {
        fs::create_directories(gyoker / "otthon");
        ::setenv("HOME", (gyoker / "otthon").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (gyoker / "otthon").c_str(), 1);
        ::setenv("GIT_CONFIG_GLOBAL", "/dev/null", 1);
        ::setenv("GIT_CONFIG_NOSYSTEM", "1", 1);
        ::setenv("GIT_AUTHOR_NAME", "Jatekos", 1);
        ::setenv("GIT_AUTHOR_EMAIL", "jatekos@vod.invalid", 1);
        ::setenv("GIT_COMMITTER_NAME", "Jatekos", 1);
        ::setenv("GIT_COMMITTER_EMAIL", "jatekos@vod.invalid", 1);
        // git never looks above the test's folder for a repository.
        ::setenv("GIT_CEILING_DIRECTORIES", gyoker.utvonal().c_str(), 1);
        for (const char* nev : {"GIT_DIR", "GIT_WORK_TREE", "GIT_INDEX_FILE", "GIT_OBJECT_DIRECTORY"}) ::unsetenv(nev);
    }
};

FolyamatEredmeny git(const fs::path& mappa, const std::vector<std::string>& args) {
    std::vector<std::string> a = {"-c", "init.defaultBranch=main", "-c", "core.quotePath=false"};
    a.insert(a.end(), args.begin(), args.end());
    return gitFuttatas(mappa, a);
}

// A git step that must succeed.
std::string gitOk(const fs::path& mappa, const std::vector<std::string>& args) {
    const FolyamatEredmeny e = git(mappa, args);
    std::string parancs;
    for (const auto& a : args) parancs += " " + a;
    EXPECT_TRUE(e.elindult && e.kilepesiKod == 0)
        << "git" << parancs << " in " << mappa << ": " << e.hiba << e.hibaKimenet << e.kimenet;
    return e.kimenet;
}

Futas vodtool(const fs::path& mappa, const std::vector<std::string>& args) {
    return programFuttatas(VODTOOL_PROGRAM, args, mappa);
}

// One cell's change through vodtool, as a player would: a dump line read into the map.
void undump(const fs::path& mappa, const std::string& sorok) {
    irFajl(mappa / "vod.txt", sorok);
    ASSERT_TRUE(sikerult(vodtool(mappa, {"undump"})));
}

// A player: a clone of the shared repository, set up by git-setup.
fs::path jatekos(const GitHelyszin& h, const std::string& nev) {
    gitOk(h.gyoker.utvonal(), {"clone", "-q", h.kozos.string(), nev});
    const fs::path p = h.gyoker / nev;
    const Futas f = vodtool(p, {"git-setup"});
    EXPECT_TRUE(sikerult(f));
    return p;
}

void kozosLetrehozasa(const GitHelyszin& h) { gitOk(h.gyoker.utvonal(), {"init", "-q", "--bare", h.kozos.string()}); }

void rogzites(const fs::path& mappa, const std::string& uzenet) {
    fs::remove(mappa / "vod.txt");
    gitOk(mappa, {"add", "-A"});
    gitOk(mappa, {"commit", "-q", "-m", uzenet});
}

TerkepAdat kozosAlap() {
    TerkepAdat alap = kisTerkep();
    alap.mezo(20, 20).jelolt = 1;
    alap.mezo(20, 20).terep = 2;
    objektum(alap.mezo(30, 30), 1, 4, 4);
    objektum(alap.mezo(50, 50), 1, 2, 57);
    return alap;
}

// Two players change the map, one pushes, the other merges with git merge and pushes: both end
// with the model's three-way result. A removal travels, a mark one cleared stays cleared where
// the other changed the cell, and an object one removed where the other added another comes back.
TEST(VodtoolGit, TwoPlayersEndWithTheThreeWayMerge) {
    GitHelyszin h;
    kozosLetrehozasa(h);
    const fs::path a = jatekos(h, "a");
    const TerkepAdat alap = kozosAlap();
    terkepIras(a / "vod.dat", alap);
    rogzites(a, "alap");
    gitOk(a, {"push", "-q", "origin", "HEAD"});
    const fs::path b = jatekos(h, "b");
    ASSERT_TRUE(azonosBajtok(bajtok(alap), olvasFajl(b / "vod.dat")));

    {   // a: removes the object of (30, 30) and the one of (50, 50), clears the mark of (20, 20)
        TerkepAdat t = terkepOlvasas(a / "vod.dat");
        t.mezo(30, 30).slotok[0] = {};
        t.mezo(50, 50).slotok[0] = {};
        t.mezo(20, 20).jelolt = 0;
        terkepIras(a / "vod.dat", t);
    }
    undump(a, "  5   5 TEREP 9\r\n");
    rogzites(a, "a");
    gitOk(a, {"push", "-q"});

    {   // b: changes (20, 20) too, adds an object where a removed one, and one of its own
        TerkepAdat t = terkepOlvasas(b / "vod.dat");
        t.mezo(20, 20).terep = 7;
        t.mezo(20, 20).datum = 3000;
        objektum(t.mezo(50, 50), 2, 4, 499);
        objektum(t.mezo(40, 40), 1, 11, 100);
        terkepIras(b / "vod.dat", t);
    }
    undump(b, "  7   7 TEREP 4\r\n");
    rogzites(b, "b");
    const TerkepAdat aMapja = terkepOlvasas(a / "vod.dat");
    const TerkepAdat bMapja = terkepOlvasas(b / "vod.dat");

    gitOk(b, {"pull", "-q", "--no-rebase", "--no-edit"});
    TerkepAdat vart = bMapja;
    HaromUtasBeolvasztas(vart, cellak(alap), cellak(aMapja));
    const TerkepAdat uj = terkepOlvasas(b / "vod.dat");
    EXPECT_TRUE(azonosBajtok(bajtok(vart), bajtok(uj)));
    EXPECT_EQ(uj.mezo(5, 5).terep, 9);
    EXPECT_EQ(uj.mezo(7, 7).terep, 4);
    EXPECT_EQ(uj.mezo(30, 30).slotok[0].kategoria, 0);  // a's removal travelled
    EXPECT_EQ(uj.mezo(20, 20).terep, 7);
    EXPECT_EQ(uj.mezo(20, 20).jelolt, 0);               // a's cleared mark stays cleared
    EXPECT_EQ(slotok(uj.mezo(50, 50)), (std::vector<std::string>{"2 57", "4 499"})); // came back
    EXPECT_EQ(slotok(uj.mezo(40, 40)), (std::vector<std::string>{"11 100"}));
    EXPECT_THAT(gitOk(b, {"status", "--porcelain"}), IsEmpty());
    EXPECT_THAT(gitOk(b, {"log", "--format=%s", "-1"}), HasSubstr("Merge"));

    // The same as vodtool merge3 makes of the same three files.
    const fs::path m = h.gyoker / "merge3";
    fs::create_directories(m);
    terkepIras(m / "vod.dat", bMapja);
    terkepIras(m / "alap.dat", alap);
    terkepIras(m / "masik.dat", aMapja);
    ASSERT_TRUE(sikerult(vodtool(m, {"merge3", "alap.dat", "masik.dat"})));
    EXPECT_TRUE(azonosBajtok(olvasFajl(m / "vod.dat"), bajtok(uj)));

    // b sends it out, a takes it in: the same map on both.
    gitOk(b, {"push", "-q"});
    gitOk(a, {"pull", "-q", "--no-rebase", "--no-edit"});
    EXPECT_TRUE(azonosBajtok(olvasFajl(b / "vod.dat"), olvasFajl(a / "vod.dat")));
}

// Both players added their map after the repository was set up: git's base is empty, the
// empty map.
TEST(VodtoolGit, AFirstMergeWhereBothAddedTheMapHasTheEmptyMapAsBase) {
    GitHelyszin h;
    kozosLetrehozasa(h);
    const fs::path a = jatekos(h, "a");
    rogzites(a, "beallitas");
    gitOk(a, {"push", "-q", "origin", "HEAD"});
    const fs::path b = jatekos(h, "b");

    TerkepAdat aMapja = kisTerkep();
    aMapja.mezo(3, 3).terep = 5;
    terkepIras(a / "vod.dat", aMapja);
    rogzites(a, "a");
    gitOk(a, {"push", "-q"});
    TerkepAdat bMapja = kisTerkep();
    bMapja.mezo(0, 0).slotok[1] = {};
    objektum(bMapja.mezo(9, 9), 1, 2, 57);
    terkepIras(b / "vod.dat", bMapja);
    rogzites(b, "b");

    gitOk(b, {"pull", "-q", "--no-rebase", "--no-edit"});
    TerkepAdat vart = bMapja;
    const TerkepAdat ures;
    HaromUtasBeolvasztas(vart, cellak(ures), cellak(aMapja));
    EXPECT_TRUE(azonosBajtok(bajtok(vart), olvasFajl(b / "vod.dat")));
    EXPECT_THAT(gitOk(b, {"status", "--porcelain"}), IsEmpty());
}

// git diff and git log -p show the changed cells as dump lines (LF-ended), not "Binary files".
TEST(VodtoolGit, GitDiffShowsDumpLines) {
    GitHelyszin h;
    kozosLetrehozasa(h);
    const fs::path a = jatekos(h, "a");
    terkepIras(a / "vod.dat", kisTerkep());
    rogzites(a, "alap");
    undump(a, "  5  12 TEREP 9\r\n");
    fs::remove(a / "vod.txt");
    const std::string diff = gitOk(a, {"diff"});
    EXPECT_THAT(diff, HasSubstr("\n-  5  12 TEREP 3\n+  5  12 TEREP 9\n"));
    EXPECT_THAT(diff, Not(HasSubstr("Binary")));
    EXPECT_THAT(diff, Not(HasSubstr("\r")));
    rogzites(a, "valtozas");
    EXPECT_THAT(gitOk(a, {"log", "-p", "-1"}), HasSubstr("+  5  12 TEREP 9\n"));
}

// vodtool text: the dump's lines with LF; it opens no program folder, so a folder another
// holds, a stale temporary there and a missing -d folder change nothing.
TEST(VodtoolGit, TextPrintsTheDumpWithoutOpeningAFolder) {
    Helyszin h;
    terkepIras(h.munka / "terkep.dat", kisTerkep());
    const std::string regi = ".vod.dat.abc123.vod-ideiglenes.tmp";
    irFajl(h.program / regi, "x");
    auto zar = MappaZar::megszerzes(h.program);
    ASSERT_TRUE(zar.has_value());
    const Pillanatkep elotte = pillanatkep(h.gyoker.utvonal());
    std::string vart = SzovegesKiiras(kisTerkep());
    for (std::size_t p; (p = vart.find("\r\n")) != std::string::npos;) vart.erase(p, 1);
    for (const auto& args : {std::vector<std::string>{"-d", h.program.string(), "text", "terkep.dat"},
                             std::vector<std::string>{"-d", (h.gyoker / "nincs").string(), "text", "terkep.dat"}}) {
        const Futas f = h.fut(args);
        ASSERT_TRUE(sikerult(f));
        EXPECT_EQ(f.kimenet, vart);
    }
    // An empty file is the empty map; a short one is refused as the merge refuses it.
    irFajl(h.munka / "ures.dat", "");
    const Futas ures = h.fut({"text", "ures.dat"});
    EXPECT_TRUE(sikerult(ures));
    EXPECT_THAT(ures.kimenet, IsEmpty());
    terkepIras(h.munka / "rovid.dat", kisTerkep(), 839);
    const Futas rovid = h.fut({"text", "rovid.dat"});
    EXPECT_EQ(rovid.kilepesiKod, 1);
    EXPECT_THAT(rovid.hibaKimenet, HasSubstr("rovid.dat"));
    EXPECT_EQ(elteresek(elotte, pillanatkep(h.gyoker.utvonal())),
              (std::vector<std::string>{"added: munka/rovid.dat", "added: munka/ures.dat"}));
}

// The driver's errors: exit status 1, OURS byte for byte as it was, the message naming P; no
// program folder opened. A real merge whose other side is a cut map is then git's conflict
// with our map in the work tree.
TEST(VodtoolGit, TheDriversErrorLeavesOursUntouched) {
    Helyszin h;
    const fs::path m = h.munka;
    TerkepAdat ours = kisTerkep();
    ours.mezo(1, 1).terep = 6;
    terkepIras(m / "O", kisTerkep());
    terkepIras(m / "A", ours);
    terkepIras(m / "B", kisTerkep());
    terkepIras(m / "rovid", kisTerkep(), 839);
    const std::string oursBajtjai = olvasFajl(m / "A");
    struct Eset {
        std::vector<std::string> args;
        int kod;
    };
    const Eset esetek[] = {
        {{"O", "A", "rovid", "vod.dat"}, 1},
        {{"rovid", "A", "B", "vod.dat"}, 1},
        {{"nincs", "A", "B", "vod.dat"}, 1},
        {{"O", "A", "nincs", "vod.dat"}, 1},
        {{"O", "A"}, 2},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.args[0] + " " + e.args[1]);
        std::vector<std::string> args = {"-d", h.program.string(), "git-merge"};
        args.insert(args.end(), e.args.begin(), e.args.end());
        const Futas f = h.fut(args);
        EXPECT_EQ(f.kilepesiKod, e.kod) << ::testing::PrintToString(f);
        if (e.kod == 1) EXPECT_THAT(f.hibaKimenet, HasSubstr("vodtool: vod.dat: "));
        EXPECT_TRUE(azonosBajtok(oursBajtjai, olvasFajl(m / "A")));
    }
    // A short OURS is refused too, and left as it is.
    const std::string rovid = olvasFajl(m / "rovid");
    EXPECT_EQ(h.fut({"git-merge", "O", "rovid", "B"}).kilepesiKod, 1);
    EXPECT_EQ(olvasFajl(m / "rovid"), rovid);
    EXPECT_EQ(mappaTartalma(h.program), std::vector<std::string>{});
    EXPECT_EQ(mappaTartalma(m), (std::vector<std::string>{"A", "B", "O", "rovid"}));

    // Through git: the other side committed a cut map.
    GitHelyszin g;
    kozosLetrehozasa(g);
    const fs::path a = jatekos(g, "a");
    terkepIras(a / "vod.dat", kisTerkep());
    rogzites(a, "alap");
    gitOk(a, {"push", "-q", "origin", "HEAD"});
    const fs::path b = jatekos(g, "b");
    terkepIras(a / "vod.dat", kisTerkep(), 839);
    rogzites(a, "vagott");
    gitOk(a, {"push", "-q"});
    terkepIras(b / "vod.dat", ours);
    rogzites(b, "b");
    const FolyamatEredmeny e = git(b, {"pull", "--no-rebase", "--no-edit"});
    EXPECT_NE(e.kilepesiKod, 0);
    EXPECT_THAT(e.kimenet + e.hibaKimenet, HasSubstr("CONFLICT"));
    EXPECT_TRUE(azonosBajtok(oursBajtjai, olvasFajl(b / "vod.dat")));
    gitOk(b, {"merge", "--abort"});
}

// git-setup: what it adds and prints, nothing the second time, only what a file lacks (in the
// file's own line ends), patterns that keep out exactly the program's personal files, and a
// driver that still runs from a folder whose name holds a quote and a blank.
TEST(VodtoolGit, GitSetupAddsWhatIsMissingOnce) {
    GitHelyszin h;
    const fs::path fa = h.gyoker / "fa";
    const fs::path mappa = fa / "VOD térkép";
    fs::create_directories(mappa);
    gitOk(fa, {"init", "-q"});
    irFajl(mappa / ".gitignore", "build/\r\n/vod.lock");
    const std::string vodtoolUt = fs::canonical(VODTOOL_PROGRAM).string();

    const Futas elso = vodtool(fa, {"git-setup", "-d", "VOD térkép"});
    ASSERT_TRUE(sikerult(elso));
    const std::string q = "'" + vodtoolUt + "'";
    EXPECT_EQ(elso.kimenet, ".gitattributes: /vod.dat merge=vod diff=vod -text\n"
                            ".gitattributes: /vod_classic.dat merge=vod diff=vod -text\n"
                            ".gitattributes: /vod.lst -text\n"
                            ".gitattributes: /vod_eletsik_kod.dat -text\n"
                            "git config: merge.vod.name = VOD térkép: háromutas beolvasztás (vodtool git-merge)\n"
                            "git config: merge.vod.driver = " + q + " git-merge %O %A %B %P\n"
                            "git config: diff.vod.textconv = " + q + " text\n"
                            "git config: diff.vod.cachetextconv = true\n"
                            ".gitignore: /vod.dat.naplo\n"
                            ".gitignore: /vod.dat.naplo.elvetett\n"
                            ".gitignore: /vod.dat.[1-9]\n"
                            ".gitignore: /vod.dat.[1-9][0-9]\n"
                            ".gitignore: /vod_classic.dat.naplo\n"
                            ".gitignore: /vod_classic.dat.naplo.elvetett\n"
                            ".gitignore: /vod_classic.dat.[1-9]\n"
                            ".gitignore: /vod_classic.dat.[1-9][0-9]\n"
                            ".gitignore: /.*.vod-ideiglenes.tmp\n"
                            ".gitignore: /vod.ini\n");
    EXPECT_THAT(olvasFajl(mappa / ".gitignore"), ::testing::StartsWith("build/\r\n/vod.lock\r\n/vod.dat.naplo\r\n"));
    EXPECT_EQ(gitOk(fa, {"config", "--local", "--get", "merge.vod.driver"}), q + " git-merge %O %A %B %P\n");

    // The second run, and one through the option before the command: nothing.
    const Pillanatkep elotte = pillanatkep(fa);
    for (const auto& args : {std::vector<std::string>{"git-setup"}, std::vector<std::string>{"-d", ".", "git-setup"}}) {
        const Futas f = vodtool(mappa, args);
        ASSERT_TRUE(sikerult(f));
        EXPECT_THAT(f.kimenet, IsEmpty());
    }
    EXPECT_EQ(elteresek(elotte, pillanatkep(fa)), std::vector<std::string>{});

    // Exactly the program's personal files are left out; the maps, the name list and the fog
    // go in, as bytes.
    const std::vector<std::string> kimarad = {"vod.lock", "vod.ini", "vod.dat.1", "vod.dat.99", "vod_classic.dat.7",
                                              "vod.dat.naplo", "vod_classic.dat.naplo.elvetett",
                                              ".vod.dat.a1B2c3.vod-ideiglenes.tmp", ".vod.ini.zz99aa.vod-ideiglenes.tmp"};
    const std::vector<std::string> bent = {"vod.dat", "vod_classic.dat", "vod.lst", "vod_eletsik_kod.dat", "vod.dat.0",
                                           "vod.dat.100", "vod.dat.01", "vod.txt", "vod.dat.naplo.regi"};
    for (const auto& n : kimarad) irFajl(mappa / n, "x");
    for (const auto& n : bent) irFajl(mappa / n, "x");
    std::vector<std::string> kerdes = {"check-ignore", "--no-index"};
    for (const auto& n : kimarad) kerdes.push_back("VOD térkép/" + n);
    for (const auto& n : bent) kerdes.push_back("VOD térkép/" + n);
    const FolyamatEredmeny ki = git(fa, kerdes);
    std::string vartKi;
    for (const auto& n : kimarad) vartKi += "VOD térkép/" + n + "\n";
    EXPECT_EQ(ki.kimenet, vartKi);
    EXPECT_EQ(gitOk(fa, {"check-attr", "merge", "diff", "text", "--", "VOD térkép/vod_classic.dat", "VOD térkép/vod.lst"}),
              "VOD térkép/vod_classic.dat: merge: vod\nVOD térkép/vod_classic.dat: diff: vod\n"
              "VOD térkép/vod_classic.dat: text: unset\nVOD térkép/vod.lst: merge: unspecified\n"
              "VOD térkép/vod.lst: diff: unspecified\nVOD térkép/vod.lst: text: unset\n");
}

// git's shell runs the driver by the path git-setup wrote, however odd the folder's name.
TEST(VodtoolGit, TheDriverRunsFromAFolderWithAQuoteInItsName) {
    GitHelyszin h;
    const fs::path furcsa = h.gyoker / "it's a \"vod\" $HOME";
    fs::create_directories(furcsa);
    fs::copy_file(VODTOOL_PROGRAM, furcsa / "vodtool");
    fs::permissions(furcsa / "vodtool", fs::perms::owner_all);
    kozosLetrehozasa(h);
    gitOk(h.gyoker.utvonal(), {"clone", "-q", h.kozos.string(), "a"});
    const fs::path a = h.gyoker / "a";
    ASSERT_TRUE(sikerult(programFuttatas((furcsa / "vodtool").string(), {"git-setup"}, a)));
    TerkepAdat alap = kisTerkep();
    terkepIras(a / "vod.dat", alap);
    rogzites(a, "alap");
    gitOk(a, {"checkout", "-q", "-b", "masik"});
    TerkepAdat masik = alap;
    masik.mezo(2, 2).terep = 4;
    terkepIras(a / "vod.dat", masik);
    rogzites(a, "masik");
    gitOk(a, {"checkout", "-q", "main"});
    TerkepAdat sajat = alap;
    sajat.mezo(3, 3).terep = 5;
    terkepIras(a / "vod.dat", sajat);
    rogzites(a, "sajat");
    gitOk(a, {"merge", "-q", "--no-edit", "masik"});
    const TerkepAdat uj = terkepOlvasas(a / "vod.dat");
    EXPECT_EQ(uj.mezo(2, 2).terep, 4);
    EXPECT_EQ(uj.mezo(3, 3).terep, 5);
    EXPECT_THAT(gitOk(a, {"diff", "HEAD~1", "--", "vod.dat"}), HasSubstr("+  2   2 TEREP 4\n"));
}

TEST(VodtoolGit, GitSetupOutsideAWorkTreeSaysSoAndWritesNothing) {
    GitHelyszin h;
    const fs::path kint = h.gyoker / "kint";
    fs::create_directories(kint);
    const Futas f = vodtool(h.gyoker.utvonal(), {"git-setup", "-d", "kint"});
    EXPECT_EQ(f.kilepesiKod, 1);
    EXPECT_EQ(f.hibaKimenet, "vodtool: kint: a mappa nincs git-tárolóban\n");
    EXPECT_THAT(f.kimenet, IsEmpty());
    EXPECT_EQ(mappaTartalma(kint), std::vector<std::string>{});
    const Futas d = vodtool(kint, {"git-setup"});
    EXPECT_EQ(d.kilepesiKod, 1);
    EXPECT_EQ(d.hibaKimenet, "vodtool: .: a mappa nincs git-tárolóban\n");
}

} // namespace
