// vodtool's command line run as a program: the help, --classic, the program folder with and
// without -d, and a missing map as the empty map.

#include "VodtoolSeged.h"

#include "io/Ellenorzes.h"
#include "io/SzovegesMentes.h"
#include "tests/core/TesztTerkep.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace vodtoolteszt;

TEST(Vodtool, HelpListsEveryCommandAndOptionAndTouchesNothing) {
    for (const char* kapcsolo : {"--help", "-h"}) {
        SCOPED_TRACE(kapcsolo);
        Helyszin h;
        const Futas f = h.fut({kapcsolo});
        ASSERT_TRUE(sikerult(f));
        for (const char* sor :
             {"Usage: vodtool [-d DIR] [--classic] [--dry-run] COMMAND [ARG...]", "\n  -d DIR ",
              "\n  --classic ", "\n  --dry-run ", "\n  dump ", "\n  undump ", "\n  list ", "\n  codes ",
              "\n  missing ", "\n  import ", "\n  merge W FILE ", "\n  merge-marked FILE ", "\n  compare FILE ",
              "\n  demo ", "\n  backups ", "\n  restore K ", "\n  recover ", "writes: vod.txt in the current folder",
              "writes: vod.lst.err in the current folder", "exit status 1",
              "A run that only reads (--dry-run, backups) creates, changes and removes nothing"})
            EXPECT_THAT(f.kimenet, HasSubstr(sor));
        EXPECT_THAT(pillanatkep(h.gyoker.utvonal()),
                    (Pillanatkep{{"munka", "<folder>"}, {"program", "<folder>"}}));
    }
}

TEST(Vodtool, HelpThatCannotBeWrittenIsNotASuccess) {
    Helyszin h;
    const Futas f = vodtoolteszt::programFuttatas(VODTOOL_PROGRAM, {"--help"}, h.munka, "/dev/full");
    EXPECT_EQ(f.kilepesiKod, 1) << ::testing::PrintToString(f);
    EXPECT_THAT(f.hibaKimenet, HasSubstr("vodtool: the help could not be written"));
}

TEST(Vodtool, ClassicWorksOnTheClassicMapAndLeavesVodDatAlone) {
    Helyszin h;
    const TerkepAdat elo = kisTerkep();
    TerkepAdat classic;
    classic.mezo(20, 30).terep = 6;
    objektum(classic.mezo(20, 30), 1, 13, 4);
    terkepIras(h.program / "vod.dat", elo);
    terkepIras(h.program / ClassicTerkepFajl, classic);
    irFajl(h.program / "vod.txt", " 20  30 OBJEKTUM 9 3\r\n");

    ASSERT_TRUE(sikerult(h.futD({"--classic", "undump"})));
    TesztTerkep vart;
    vart.adat = classic;
    SzovegesBeolvasas(vart.adat, h.program / "vod.txt", vart.TerkepValtozott);
    EXPECT_TRUE(azonosBajtok(bajtok(vart.adat), olvasFajl(h.program / ClassicTerkepFajl)));
    EXPECT_EQ(slotok(terkepOlvasas(h.program / ClassicTerkepFajl).mezo(20, 30)),
              (std::vector<std::string>{"13 4", "9 3"}));
    EXPECT_TRUE(azonosBajtok(bajtok(elo), olvasFajl(h.program / "vod.dat")));

    ASSERT_TRUE(sikerult(h.futD({"--classic", "dump"})));
    EXPECT_EQ(olvasFajl(h.program / "vod.txt"),
              " 20  30 TEREP 6\r\n 20  30 OBJEKTUM 13 4\r\n 20  30 OBJEKTUM 9 3\r\n");
    EXPECT_TRUE(azonosBajtok(bajtok(elo), olvasFajl(h.program / "vod.dat")));
}

TEST(Vodtool, WithoutDirTheCurrentFolderIsTheProgramFolder) {
    Helyszin h;
    const TerkepAdat m = kisTerkep();
    terkepIras(h.program / "vod.dat", m);

    ASSERT_TRUE(sikerult(h.fut({"dump"}, h.program)));
    EXPECT_TRUE(azonosBajtok(SzovegesKiiras(m), olvasFajl(h.program / "vod.txt")));

    // A relative DIR is taken from the working folder; codes still writes into that folder.
    ASSERT_TRUE(sikerult(h.fut({"-d", "program", "codes"}, h.gyoker.utvonal())));
    EXPECT_TRUE(azonosBajtok(JatekKodosListazas(m), olvasFajl(h.gyoker / "vod.txt")));
    EXPECT_TRUE(azonosBajtok(SzovegesKiiras(m), olvasFajl(h.program / "vod.txt")));
}

TEST(Vodtool, AMissingMapIsTheEmptyMap) {
    {
        SCOPED_TRACE("dump");
        Helyszin h;
        ASSERT_TRUE(sikerult(h.futD({"dump"})));
        EXPECT_EQ(olvasFajl(h.program / "vod.txt"), "");
        EXPECT_FALSE(fs::exists(h.program / "vod.dat")); // not a command that writes the map
    }
    {
        SCOPED_TRACE("undump");
        Helyszin h;
        irFajl(h.program / "vod.txt", "  1   2 TEREP 4\r\n839 127 ISMERT\r\n");
        ASSERT_TRUE(sikerult(h.futD({"undump"})));
        TerkepAdat vart;
        vart.mezo(1, 2).terep = 4;
        vart.mezo(839, 127).ismert = 1;
        EXPECT_TRUE(azonosBajtok(bajtok(vart), olvasFajl(h.program / "vod.dat")));
    }
    {
        SCOPED_TRACE("--classic merge-marked");
        Helyszin h;
        TerkepAdat forras;
        forras.mezo(3, 4).jelolt = 7;
        forras.mezo(3, 4).terep = 2;
        terkepIras(h.munka / "masik.dat", forras);
        ASSERT_TRUE(sikerult(h.futD({"--classic", "merge-marked", "masik.dat"})));
        TerkepAdat vart;
        vart.mezo(3, 4).jelolt = 1;
        EXPECT_TRUE(azonosBajtok(bajtok(vart), olvasFajl(h.program / ClassicTerkepFajl)));
        EXPECT_FALSE(fs::exists(h.program / "vod.dat"));
    }
}

} // namespace
