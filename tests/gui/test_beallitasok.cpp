// vod.ini values from a damaged or hostile file: the window still starts in its normal time,
// with the values limited, and writes back what it used.

#include "Kornyezet.h"

#include "model/IniFajl.h"

#include <gtest/gtest.h>

using namespace vod;
using namespace vod::gui;
using namespace vod::gui::teszt;

TEST(Beallitasok, AHugeMaxKoordGivesAtMostTenThousandPositions) {
    ProgramMappa m;
    m.ir("vod.ini", "[Koord]\r\nMaxKoord=2147483647\r\nNev2=B\r\nX2=7\r\nY2=3\r\n");
    auto w = ablak(m, std::make_shared<FelvettParbeszed>());
    EXPECT_TRUE(w->fajlBetoltesVolt());
    ASSERT_EQ(w->KoordinataLista.size(), 10000u);
    EXPECT_EQ(w->KoordinataLista[1].Nev, QStringLiteral("B"));
    EXPECT_EQ(w->KoordinataLista[1].X, 7);
    EXPECT_EQ(w->KoordinataLista[1].Y, 3);
    EXPECT_EQ(w->KoordinataLista[9999].Nev, QString());
    EXPECT_EQ(w->KoordinataLista[9999].X, 0);
    w->close();
    const IniFajl ini = IniFajl::szovegbol(m.olvas("vod.ini"));
    EXPECT_EQ(ini.olvasEgesz("Koord", "MaxKoord", 0), 10000);
    EXPECT_EQ(ini.olvasSzoveg("Koord", "Nev2"), "B");
    EXPECT_EQ(ini.olvasEgesz("Koord", "X10000", -1), 0);
}
