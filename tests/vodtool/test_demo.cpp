// vodtool demo run as a program: the demo world, its name list, fog and first settings, written
// only where their files are missing.

#include "VodtoolSeged.h"

#include "io/Demo.h"
#include "model/Beallitasok.h"
#include "model/IniFajl.h"
#include "model/Kod.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace vodtoolteszt;

TEST(Vodtool, DemoWritesTheDemoWorldOnlyWhereItsFilesAreMissing) {
    TerkepAdat demo;
    DemoTerkep(demo);
    const Beallitasok demoBeallitasok = DemoBeallitasok(demo, DemoKodok());
    {
        SCOPED_TRACE("empty program folder");
        Helyszin h;
        const Futas f = h.futD({"demo"});
        ASSERT_TRUE(sikerult(f));
        EXPECT_EQ(f.kimenet, "megírva: vod.lst\nmegírva: vod_eletsik_kod.dat\nmegírva: vod.ini\nmegírva: vod.dat\n");
        EXPECT_TRUE(azonosBajtok(bajtok(demo), olvasFajl(h.program / "vod.dat")));
        EXPECT_TRUE(azonosBajtok(DemoNevlista(), olvasFajl(h.program / "vod.lst")));
        EXPECT_TRUE(azonosBajtok(DemoKodok(), olvasFajl(h.program / KodFajl)));
        EXPECT_FALSE(fs::exists(h.program / ClassicTerkepFajl));
        EXPECT_THAT(pillanatkep(h.munka), IsEmpty());
        // The settings of the first start, as the program reads them back.
        const std::string ini = olvasFajl(h.program / "vod.ini");
        const Beallitasok b = BeallitasokOlvasasa(IniFajl::szovegbol(ini));
        EXPECT_EQ(b.Width, 1280);
        EXPECT_EQ(b.Height, 800);
        EXPECT_TRUE(b.NagyTerkep);
        EXPECT_FALSE(b.Classic);
        EXPECT_EQ(b.LeftCol, demoBeallitasok.LeftCol);
        EXPECT_EQ(b.TopRow, demoBeallitasok.TopRow);
        EXPECT_NE(b.LeftCol + b.TopRow, 0); // not the ice of the corner
        ASSERT_GE(b.poziciok.size(), 5u);
        EXPECT_LE(b.poziciok.size(), 8u);
        for (std::size_t i = 0; i < b.poziciok.size(); ++i) {
            EXPECT_EQ(b.poziciok[i].nev, demoBeallitasok.poziciok[i].nev);
            EXPECT_EQ(b.poziciok[i].x, demoBeallitasok.poziciok[i].x);
            EXPECT_EQ(b.poziciok[i].y, demoBeallitasok.poziciok[i].y);
        }
        EXPECT_THAT(ini, HasSubstr("=Smaragdv\xF6lgy\r\n")); // cp1250, as the program writes it
    }
    {
        SCOPED_TRACE("only a name list of the user's");
        Helyszin h;
        irFajl(h.program / "vod.lst", KisNevlista);
        const Futas f = h.futD({"demo"});
        ASSERT_TRUE(sikerult(f));
        EXPECT_EQ(f.kimenet, "meghagyva (már megvolt): vod.lst\nmegírva: vod_eletsik_kod.dat\nmegírva: vod.ini\n"
                             "megírva: vod.dat\n");
        EXPECT_EQ(olvasFajl(h.program / "vod.lst"), KisNevlista);
        EXPECT_TRUE(azonosBajtok(bajtok(demo), olvasFajl(h.program / "vod.dat")));
        EXPECT_TRUE(azonosBajtok(DemoKodok(), olvasFajl(h.program / KodFajl)));
        EXPECT_TRUE(fs::exists(h.program / "vod.ini"));
    }
    {
        SCOPED_TRACE("a user's own vod.ini");
        Helyszin h;
        const std::string sajat = "[Main]\r\nWidth=700\r\n; mine\r\n";
        irFajl(h.program / "vod.ini", sajat);
        const Futas f = h.futD({"demo"});
        ASSERT_TRUE(sikerult(f));
        EXPECT_THAT(f.kimenet, HasSubstr("\nmeghagyva (már megvolt): vod.ini\n"));
        EXPECT_TRUE(azonosBajtok(bajtok(demo), olvasFajl(h.program / "vod.dat")));
        EXPECT_EQ(olvasFajl(h.program / "vod.ini"), sajat);
    }
    {
        SCOPED_TRACE("--classic");
        Helyszin h;
        ASSERT_TRUE(sikerult(h.futD({"--classic", "demo"})));
        EXPECT_TRUE(azonosBajtok(bajtok(demo), olvasFajl(h.program / ClassicTerkepFajl)));
        EXPECT_FALSE(fs::exists(h.program / "vod.dat"));
        // The settings open the map that was made.
        EXPECT_TRUE(BeallitasokOlvasasa(IniFajl::betoltes(h.program / "vod.ini")).Classic);
    }
}

// Beside a map already there demo writes nothing at all: no name list or fog beside a player's
// own map. It says so and exits 1, so that a script sees that no demo was made.
TEST(Vodtool, DemoBesideAMapWritesNothingAndFails) {
    for (const bool classic : {false, true}) {
        SCOPED_TRACE(classic);
        Helyszin h;
        const std::string terkep = classic ? std::string(ClassicTerkepFajl) : std::string("vod.dat");
        terkepIras(h.program / terkep, kisTerkep());
        const Pillanatkep elotte = pillanatkep(h.gyoker.utvonal());
        const Futas f = h.futD(classic ? std::vector<std::string>{"--classic", "demo"} : std::vector<std::string>{"demo"});
        EXPECT_EQ(f.kilepesiKod, 1) << ::testing::PrintToString(f);
        EXPECT_EQ(f.hibaKimenet, "vodtool: " + terkep + ": már van térkép, a demo nem írt semmit\n");
        EXPECT_EQ(f.kimenet, "");
        EXPECT_THAT(elteresek(elotte, pillanatkep(h.gyoker.utvonal())), IsEmpty());
    }
}

// A program folder that is not there yet is made, with the folders above it, and named.
TEST(Vodtool, DemoCreatesAMissingProgramFolder) {
    Helyszin h;
    const fs::path uj = h.program / "nincs" / "VOD térkép";
    const Futas f = h.fut({"-d", uj.string(), "demo"});
    ASSERT_TRUE(sikerult(f));
    EXPECT_THAT(f.kimenet, ::testing::StartsWith("mappa létrehozva: " + uj.string() + "\nmegírva: vod.lst\n"));
    EXPECT_EQ(fs::file_size(uj / "vod.dat"), 9461760u);
    EXPECT_TRUE(fs::exists(uj / "vod.lst"));
    EXPECT_TRUE(fs::exists(uj / "vod.ini"));
}

} // namespace
