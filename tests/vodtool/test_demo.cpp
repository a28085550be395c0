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
        ASSERT_TRUE(sikerult(h.futD({"demo"})));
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
        SCOPED_TRACE("a user's own map and name list");
        Helyszin h;
        const TerkepAdat m = kisTerkep();
        terkepIras(h.program / "vod.dat", m);
        irFajl(h.program / "vod.lst", KisNevlista);
        ASSERT_TRUE(sikerult(h.futD({"demo"})));
        EXPECT_TRUE(azonosBajtok(bajtok(m), olvasFajl(h.program / "vod.dat")));
        EXPECT_EQ(olvasFajl(h.program / "vod.lst"), KisNevlista);
        EXPECT_TRUE(azonosBajtok(DemoKodok(), olvasFajl(h.program / KodFajl)));
        EXPECT_FALSE(fs::exists(h.program / "vod.ini")); // no map made, no settings either
    }
    {
        SCOPED_TRACE("a user's own vod.ini");
        Helyszin h;
        const std::string sajat = "[Main]\r\nWidth=700\r\n; mine\r\n";
        irFajl(h.program / "vod.ini", sajat);
        ASSERT_TRUE(sikerult(h.futD({"demo"})));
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

} // namespace
