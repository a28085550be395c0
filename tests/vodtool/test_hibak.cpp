// vodtool's errors run as a program: every error of the files or their data exits 1 with a
// message naming the file and the cause, while every file stays exactly as it was. (The command
// line's own errors, status 2, are in test_parancssor.cpp.)

#include "VodtoolSeged.h"
#include "model/Fajl.h"
#include "model/Hiba.h"
#include "tests/core/FajlMeretKorlat.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace {

using namespace vodtoolteszt;

// One row of the error table. The loop below first writes a full vod.dat, then calls elokeszites,
// which may add to, shorten or remove what is there, and runs vodtool with the arguments it
// returns. What elokeszites leaves behind counts as the state that must survive.
struct HibaEset {
    const char* nev;
    // Writes what the case needs beside the full-size map vod.dat and gives the arguments.
    std::function<std::vector<std::string>(const Helyszin&)> elokeszites;
    // Each piece is looked for on its own, so their order is not checked. Paths begin at
    // "program/" because the temporary folder before it differs from run to run.
    std::vector<std::string> uzenetben; // the file and the cause, as they must appear on stderr
    // When set, no file of the child may grow past one byte: a write that fails even for root.
    bool irasKorlat = false;
};

// Puts the option in front of the command: {"undump"} becomes {"-d", "<program folder>",
// "undump"}. args is taken by value, so the insertion changes only this copy.
std::vector<std::string> dArg(const Helyszin& h, std::vector<std::string> args) {
    args.insert(args.begin(), {"-d", h.program.string()});
    return args;
}

TEST(Vodtool, EveryErrorExitsWithOneAndAMessageAndLeavesEveryFileAsItWas) {
    const TerkepAdat m = kisTerkep();
    // A cell takes 88 bytes, so 1000 bytes end inside the twelfth cell (11 × 88 = 968).
    const std::string rovidTerkep = bajtok(m).substr(0, 1000);
    // Some of the lambdas hold m and rovidTerkep by reference, so both must be declared before the
    // table and outlive the loop.
    const HibaEset esetek[] = {
        {"short map",
         [&](const Helyszin& h) {
             irFajl(h.program / "vod.dat", rovidTerkep);
             // A valid line, so that only the short map can make undump fail.
             irFajl(h.program / "vod.txt", "  1   1 TEREP 2\r\n");
             return dArg(h, {"undump"});
         },
         {"program/vod.dat: olvasás a fájl végén túl", "1000 bájtos"}},
        {"short Classic map",
         [&](const Helyszin& h) {
             // The full vod.dat stays beside the short file, so the error also shows that
             // --classic reads the other map.
             irFajl(h.program / ClassicTerkepFajl, rovidTerkep);
             irFajl(h.program / "vod.txt", "  1   1 TEREP 2\r\n");
             return dArg(h, {"--classic", "undump"});
         },
         {"program/vod_classic.dat: olvasás a fájl végén túl"}},
        {"missing merge source",
         [](const Helyszin& h) { return dArg(h, {"merge", "840", "nincs.dat"}); },
         {"nincs.dat: nem nyitható meg olvasásra: a fájl nem létezik"}},
        {"short merge source (a 500-column file for 628)",
         [&](const Helyszin& h) {
             // 500 columns of 128 cells of 88 bytes make 5632000 bytes, while width 628 needs 628
             // × 128 × 88 = 7073792, the number expected in the message.
             terkepIras(h.munka / "forras.dat", m, 500);
             return dArg(h, {"merge", "628", "forras.dat"});
         },
         {"forras.dat: olvasás a fájl végén túl", "7073792"}},
        {"short source of the marked-flag merge",
         [&](const Helyszin& h) {
             // Just one column short: 839 × 128 × 88 = 9450496 bytes where the full map has
             // 9461760.
             terkepIras(h.munka / "forras.dat", m, 839);
             return dArg(h, {"merge-marked", "forras.dat"});
         },
         {"forras.dat: olvasás a fájl végén túl", "9461760"}},
        {"bad line in vod.txt",
         [](const Helyszin& h) {
             // The first line is good and would change (5, 12). As the map must stay as it was, a
             // later bad line has to stop the whole text from being applied.
             irFajl(h.program / "vod.txt", "  5  12 TEREP 9\r\n  5 x12 TEREP 4\r\n");
             return dArg(h, {"undump"});
         },
         {"program/vod.txt, 2. sor: ", "x12", "nem érvényes egész szám"}},
        {"missing vod.txt",
         [](const Helyszin& h) { return dArg(h, {"undump"}); },
         {"program/vod.txt: nem nyitható meg olvasásra: a fájl nem létezik"}},
        {"bad line in vh.txt",
         [](const Helyszin& h) {
             irFajl(h.program / "vod.lst", "1 29 Rozsa\r\n");
             irFajl(h.program / "vh.txt", "5 12 M 4\r\nx 1 E 600\r\n");
             // An import that fails must not empty or replace the error file of the one before;
             // the comparison of the snapshots would show it.
             irFajl(h.program / "vh_hiba.txt", "an earlier import's errors\r\n");
             return dArg(h, {"import"});
         },
         {"program/vh.txt, 2. sor: ", "nem érvényes egész szám"}},
        {"bad line in vod.lst (import)",
         [](const Helyszin& h) {
             irFajl(h.program / "vod.lst", "1 29 Rozsa\r\negy 2 Ketto\r\n");
             irFajl(h.program / "vh.txt", "5 12 M 4\r\n");
             return dArg(h, {"import"});
         },
         {"program/vod.lst, 2. sor: ", "egy", "nem érvényes egész szám"}},
        {"missing vod.lst (import)",
         [](const Helyszin& h) {
             irFajl(h.program / "vh.txt", "5 12 M 4\r\n");
             return dArg(h, {"import"});
         },
         {"program/vod.lst: nem nyitható meg olvasásra: a fájl nem létezik"}},
        {"bad line in vod.lst (missing)",
         [](const Helyszin& h) {
             irFajl(h.program / "vod.lst", "2 57 Rozsa\r\n4 sok Haz\r\n");
             return dArg(h, {"missing"});
         },
         {"program/vod.lst, 2. sor: ", "sok", "nem érvényes egész szám"}},
        {"the map cannot be written",
         [](const Helyszin& h) {
             // The text and the map are both readable, so the run gets as far as writing. The old
             // vod.dat must then survive whole, with no temporary file left beside it.
             irFajl(h.program / "vod.txt", "  1   1 TEREP 2\r\n");
             return dArg(h, {"undump"});
         },
         {"program/vod.dat: írási hiba"}, true},
        {"the listing of the current folder cannot be written",
         [](const Helyszin& h) {
             return dArg(h, {"codes"});
         },
         {"vod.txt: írási hiba"}, true},
        {"demo whose name list cannot be written leaves no map behind",
         [](const Helyszin& h) {
             // The loop has already written a map. With it removed before the snapshot, a map left
             // by the failed demo would show up as an added file.
             fs::remove(h.program / "vod.dat");
             return dArg(h, {"demo"});
         },
         {"program/vod.lst: írási hiba"}, true},
        {"bad merge width",
         [&](const Helyszin& h) {
             // The source is full size, so the width is the only thing wrong.
             terkepIras(h.munka / "forras.dat", m);
             return dArg(h, {"merge", "756", "forras.dat"});
         },
         {"\"756\"", "840, 628, 500 vagy 428"}},
        {"merge width with a stray character",
         [&](const Helyszin& h) {
             // A number that starts well is not enough: "840x" must not be taken as 840.
             terkepIras(h.munka / "forras.dat", m);
             return dArg(h, {"merge", "840x", "forras.dat"});
         },
         {"\"840x\""}},
        {"no such program folder",
         [](const Helyszin& h) {
             return std::vector<std::string>{"-d", (h.program / "nincs").string(), "dump"};
         },
         {"program/nincs: nincs ilyen mappa"}},
        {"a file named as the program folder",
         [](const Helyszin& h) {
             return std::vector<std::string>{"-d", (h.program / "vod.dat").string(), "dump"};
         },
         {"program/vod.dat: nem mappa"}},
        {"a folder where the map should be",
         [](const Helyszin& h) {
             // The file has to go first, since no folder can be created under a name that a file
             // holds. The old vod.txt is there to show that dump does not touch its output when
             // the map is unreadable.
             fs::remove(h.program / "vod.dat");
             fs::create_directories(h.program / "vod.dat" / "benne");
             irFajl(h.program / "vod.txt", "a regi kiiras\r\n");
             return dArg(h, {"dump"});
         },
         {"program/vod.dat: nem közönséges fájl"}},
        {"a folder where the Classic map should be",
         [](const Helyszin& h) {
             fs::create_directories(h.program / ClassicTerkepFajl);
             irFajl(h.program / "vod.txt", "  1   1 TEREP 2\r\n");
             return dArg(h, {"--classic", "undump"});
         },
         {"program/vod_classic.dat: nem közönséges fájl"}},
        {"program folder that cannot be looked at (a link to itself)",
         [](const Helyszin& h) {
             // Following the link leads back to itself, so the lookup fails with an error instead
             // of finding that nothing is there. The cause is left open here; the next test
             // compares it in full.
             fs::create_symlink("hurok", h.munka / "hurok");
             return std::vector<std::string>{"-d", "hurok", "dump"};
         },
         {"hurok: a mappa nem vizsgálható: "}},
    };

    for (const HibaEset& e : esetek) {
        SCOPED_TRACE(e.nev);
        Helyszin h;
        terkepIras(h.program / "vod.dat", m);
        const std::vector<std::string> args = e.elokeszites(h);
        // Taken after the preparation, otherwise the case's own files would count as differences.
        const Pillanatkep elotte = pillanatkep(h.gyoker.utvonal());

        // The limit starts only after the preparation has written its maps of several megabytes,
        // and is lifted before the next case writes its own. Rows without irasKorlat leave the
        // optional empty.
        std::optional<vodteszt::FajlMeretKorlat> korlat;
        if (e.irasKorlat) korlat.emplace(1);
        const Futas f = h.fut(args);
        korlat.reset();

        EXPECT_EQ(f.kilepesiKod, 1) << ::testing::PrintToString(f);
        EXPECT_EQ(f.jelzes, 0);
        EXPECT_THAT(f.hibaKimenet, ::testing::StartsWith("vodtool: "));
        for (const auto& resz : e.uzenetben) EXPECT_THAT(f.hibaKimenet, HasSubstr(resz));
        EXPECT_EQ(f.kimenet, "");
        // Catches added, removed and changed files alike, in the program folder and in the working
        // folder.
        EXPECT_THAT(elteresek(elotte, pillanatkep(h.gyoker.utvonal())), IsEmpty());
    }
}

// A folder that cannot be looked at is wrong data, not a mistyped command: the message is the
// one vodpng gives, with its cause, exit status 1 and no pointer to the help.
TEST(Vodtool, AFolderThatCannotBeLookedAtIsNamedWithItsCause) {
    // Unlike the table above, these cases compare the whole message, so each row carries the
    // system's text for the error number it provokes.
    const struct {
        const char* nev;
        std::function<std::string(const Helyszin&)> mappa; // the -d argument
        std::string ok;
    } esetek[] = {
        {"a link to itself",
         [](const Helyszin& h) {
             fs::create_symlink("hurok", h.munka / "hurok");
             return std::string("hurok");
         },
         vod::rendszerHibaSzoveg(ELOOP)},
        {"a name too long", [](const Helyszin&) { return std::string(300, 'm'); },
         vod::rendszerHibaSzoveg(ENAMETOOLONG)},
#ifndef _WIN32
        {"no permission",
         [](const Helyszin& h) {
             // The inner folder must be made before its parent is closed. Looking up zart/program
             // needs search permission on zart, so it fails with EACCES, while zart itself could
             // still be looked at.
             fs::create_directories(h.munka / "zart" / "program");
             fs::permissions(h.munka / "zart", fs::perms::none);
             return std::string("zart/program");
         },
         vod::rendszerHibaSzoveg(EACCES)},
#endif
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.nev);
#ifndef _WIN32
        // Root looks into any folder.
        if (std::string(e.nev) == "no permission" && ::geteuid() == 0) continue;
#endif
        Helyszin h;
        const std::string mappa = e.mappa(h);
        const Futas f = h.fut({"-d", mappa, "dump"});
        // Permissions are given back before the checks, because the content of a closed folder
        // cannot be deleted. munka comes first, since finding zart needs access to it.
        fs::permissions(h.munka, fs::perms::owner_all);
        if (fs::exists(h.munka / "zart")) fs::permissions(h.munka / "zart", fs::perms::owner_all);
        EXPECT_EQ(f.kilepesiKod, 1);
        // The folder appears as it was typed, here a relative name, not as a full path.
        EXPECT_EQ(f.hibaKimenet, "vodtool: " + mappa + ": a mappa nem vizsgálható: " + e.ok + "\n");
        EXPECT_EQ(f.kimenet, "");
    }
}

// The lock's message names the folder by its full path, also when it was given as ".".
TEST(Vodtool, TheLockMessageNamesTheFolderByItsFullPath) {
    Helyszin h;
    // The lock is held by the test's own process until the end of the test, so the vodtool started
    // below meets it as another process would.
    auto zar = vod::MappaZar::megszerzes(h.program);
    ASSERT_TRUE(zar.has_value());
    // No -d is given and the run starts inside the program folder, so the folder is ".". It holds
    // neither a map nor vod.txt, yet the lock is what must be reported.
    const Futas f = h.fut({"undump"}, h.program);
    EXPECT_EQ(f.kilepesiKod, 1);
    // canonical resolves links in the temporary folder's path, as the message is expected to do.
    // Only the beginning of the message is compared.
    EXPECT_THAT(f.hibaKimenet, ::testing::StartsWith("vodtool: " + vod::utvonalSzoveg(fs::canonical(h.program)) +
                                                     ": a mappát most egy másik VOD ablak"));
}

} // namespace
