// vodtool --dry-run: the map commands compute and print what they would change and write no
// file; the real run prints the same and writes.

#include "Futtatas.h"

#include "model/MezoRecord.h"
#include "model/Terkep.h"
#include "tests/core/TempMappa.h"
#include "tests/core/TesztTerkep.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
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


struct Eset {
    // It becomes the last part of the gtest name, where a hyphen is not allowed; hence
    // merge_marked for the command merge-marked.
    const char* nev;
    std::vector<std::string> args;
    std::function<void(const fs::path&)> elokeszites; // fills the program folder
};

// The cell (5, 12) is the one that the undump, import and merge inputs also touch, so they meet
// existing data and not just empty cells.
TerkepAdat alapTerkep() {
    TerkepAdat a;
    a.mezo(5, 12).terep = 3;
    a.mezo(5, 12).ismert = 1;
    a.mezo(5, 12).slotok[0] = {2, 0, 57};
    a.mezo(20, 20).datum = 700;
    return a;
}

// Both merges find work here: merge-marked needs the flag at (6, 12), which the base map lacks,
// and the plain merge also meets a filled cell at (5, 12) and an empty one at (7, 12).
TerkepAdat forrasTerkep() {
    TerkepAdat f;
    f.mezo(5, 12).terep = 6;
    f.mezo(5, 12).datum = 2000;
    f.mezo(6, 12).jelolt = 1;
    f.mezo(7, 12).slotok[0] = {3, 0, 9};
    f.mezo(7, 12).datum = 10;
    return f;
}

// The merge source beside the map.
void forrasIras(const fs::path& p) { irFajl(p / "forras.dat", terkepBajtjai(forrasTerkep())); }

class ProbaFutas : public ::testing::TestWithParam<Eset> {};

TEST_P(ProbaFutas, WritesNothingAndCountsWhatTheRealRunChanges) {
    const Eset& e = GetParam();
    TempMappa program, munka;
    irFajl(program / "vod.dat", terkepBajtjai(alapTerkep()));
    e.elokeszites(program.utvonal());
    // What a killed save left: a run that only reads leaves it for the next writer.
    irFajl(program / ".vod.dat.Ab12Cd.tmp", "felbehagyott");
    // Taken after the leftover temporary file is in place, so a dry run that tidied it away would
    // fail the comparison.
    const auto elotte = mappaBajtjai(program.utvonal());
    // Builds the command line in the order folder, extra options, command. For merge the dry run
    // becomes -d P --dry-run merge 840 P/forras.dat. The word FORRAS stands for the source path,
    // which is known only once the temporary folder exists.
    auto fut = [&](std::vector<std::string> elol) {
        elol.insert(elol.begin(), {"-d", program.utvonal().string()});
        for (const auto& a : e.args) elol.push_back(a == "FORRAS" ? (program / "forras.dat").string() : a);
        return vodtoolteszt::programFuttatas(VODTOOL_PROGRAM, elol, munka.utvonal());
    };

    const Futas proba = fut({"--dry-run"});
    ASSERT_EQ(proba.kilepesiKod, 0) << proba.hibaKimenet;
    EXPECT_EQ(proba.hibaKimenet, "");
    EXPECT_THAT(proba.kimenet, StartsWith("Megváltozott mezők: "));
    // A case that changed nothing would make the rest of the test pass without proving anything.
    EXPECT_THAT(proba.kimenet, ::testing::Not(StartsWith("Megváltozott mezők: 0 ")));
    // The map's bytes, its backups, vh_hiba.txt: nothing was written anywhere.
    EXPECT_TRUE(mappaBajtjai(program.utvonal()) == elotte);
    EXPECT_FALSE(fs::exists(program / "vod.lock")); // not even the lock file is made
    EXPECT_TRUE(fs::is_empty(munka.utvonal()));

    const Futas valodi = fut({});
    ASSERT_EQ(valodi.kilepesiKod, 0) << valodi.hibaKimenet;
    // The dry run left the files alone, so the real run starts from the same state and must print
    // the same counts.
    EXPECT_EQ(valodi.kimenet, proba.kimenet);
    // The maps are compared inside EXPECT_FALSE and EXPECT_TRUE because EXPECT_EQ would print
    // megabytes of bytes on a failure.
    EXPECT_FALSE(olvasFajl(program / "vod.dat") == terkepBajtjai(alapTerkep()));
    // Saving keeps the previous map as the first backup.
    EXPECT_TRUE(olvasFajl(program / "vod.dat.1") == terkepBajtjai(alapTerkep()));
}

INSTANTIATE_TEST_SUITE_P(
    Vodtool, ProbaFutas,
    ::testing::Values(
        Eset{"undump", {"undump"},
             [](const fs::path& p) { irFajl(p / "vod.txt", "  5  12 TEREP 9\r\n100   3 JELOLT\r\n100   3 TAJ 12\r\n"); }},
        Eset{"import", {"import"},
             [](const fs::path& p) {
                 // Import needs this name list: without vod.lst it stops with an error.
                 irFajl(p / "vod.lst", "1 29 Rozsa\r\n");
                 irFajl(p / "vh.txt", "5 12 M 4\r\n5 12 T 31\r\n5 12 T 29\r\n");
             }},
        Eset{"merge", {"merge", "840", "FORRAS"}, forrasIras},
        Eset{"merge_marked", {"merge-marked", "FORRAS"}, forrasIras}),
    [](const ::testing::TestParamInfo<Eset>& i) { return std::string(i.param.nev); });

TEST(Vodtool, DryRunGoesOnlyWithTheMapCommands) {
    TempMappa program, munka;
    irFajl(program / "vod.dat", terkepBajtjai(alapTerkep()));
    const auto elotte = mappaBajtjai(program.utvonal());
    // compare and find get valid arguments and the map exists, so --dry-run is the only thing left
    // to refuse.
    for (std::vector<std::string> parancs : {std::vector<std::string>{"dump"}, {"list"}, {"demo"}, {"backups"},
                                             {"compare", (program / "vod.dat").string()}, {"find", "x"}}) {
        // The option goes before the command: -d P --dry-run dump.
        parancs.insert(parancs.begin(), {"-d", program.utvonal().string(), "--dry-run"});
        const Futas f = vodtoolteszt::programFuttatas(VODTOOL_PROGRAM, parancs, munka.utvonal());
        EXPECT_EQ(f.kilepesiKod, 2) << parancs.back(); // a usage error
        EXPECT_THAT(f.hibaKimenet, HasSubstr("a --dry-run csak az import")) << parancs.back();
        EXPECT_EQ(f.kimenet, "") << parancs.back();
    }
    EXPECT_TRUE(mappaBajtjai(program.utvonal()) == elotte);
    EXPECT_FALSE(fs::exists(program / "vod.lock")); // not even the lock file is made
    EXPECT_TRUE(fs::is_empty(munka.utvonal()));
}

} // namespace
