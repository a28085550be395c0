// vod.ini values from a damaged or hostile file: the window still starts in its normal time,
// with the values limited, and writes back what it used.

#include "Kornyezet.h"

#include "model/IniFajl.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

using namespace vod;
using namespace vod::gui;
using namespace vod::gui::teszt;

// The position count in the file is capped before it sizes the list, and the capped count is what
// closing writes back. Only entry 2 is filled in here, so both a given and a missing entry can be
// checked.
TEST(Beallitasok, AHugeMaxKoordGivesAtMostTenThousandPositions) {
    ProgramMappa m;
    m.ir("vod.ini", "[Koord]\r\nMaxKoord=2147483647\r\nNev2=B\r\nX2=7\r\nY2=3\r\n");
    auto w = ablak(m, std::make_shared<FelvettParbeszed>());
    EXPECT_TRUE(belso(*w).fajlBetoltesVolt());
    // Stops the test on a wrong size, because the lines below index up to element 9999.
    ASSERT_EQ(belso(*w).beallitasok.poziciok.size(), 10000u);
    // Keys count from 1 and the list from 0: Nev2, X2 and Y2 land in element 1.
    EXPECT_EQ(qtSzoveg(belso(*w).beallitasok.poziciok[1].nev), QStringLiteral("B"));
    EXPECT_EQ(belso(*w).beallitasok.poziciok[1].x, 7);
    EXPECT_EQ(belso(*w).beallitasok.poziciok[1].y, 3);
    EXPECT_EQ(qtSzoveg(belso(*w).beallitasok.poziciok[9999].nev), QString());
    EXPECT_EQ(belso(*w).beallitasok.poziciok[9999].x, 0);
    // Closing writes vod.ini, so it has to come before the file is read again.
    w->close();
    const IniFajl ini = IniFajl::szovegbol(m.olvas("vod.ini"));
    EXPECT_EQ(ini.olvasEgesz("Koord", "MaxKoord", 0), 10000);
    EXPECT_EQ(ini.olvasSzoveg("Koord", "Nev2"), "B");
    // X10000 belongs to element 9999. The default of -1 tells a written 0 from a missing key.
    EXPECT_EQ(ini.olvasEgesz("Koord", "X10000", -1), 0);
}

TEST(Beallitasok, TheWindowRectangleIsFittedToTheScreenAndWrittenBackSo) {
    const QRect kep = QGuiApplication::primaryScreen()->availableGeometry();
    // A window that sticks out is moved, not cut: Left=-30 with Width=300 keeps its 300 and starts
    // at the screen's left edge. QRect::right() is left + width - 1, hence the + 1: on a screen
    // covering 0 to 1919, a width of 600 gives 1919 + 1 - 600 = 1320.
    struct Eset {
        const char* ini;
        QRect vart; // left, top, width, height
    } esetek[] = {
        {"[Main]\r\nWidth=2147483647\r\nHeight=2147483647\r\n", kep},
        {"[Main]\r\nLeft=2147483647\r\nTop=2147483647\r\nWidth=600\r\nHeight=450\r\n",
         {kep.right() + 1 - 600, kep.bottom() + 1 - 450, 600, 450}},
        {"[Main]\r\nLeft=-2147483648\r\nTop=-2147483648\r\nWidth=600\r\nHeight=450\r\n",
         {kep.left(), kep.top(), 600, 450}},
        {"[Main]\r\nLeft=-30\r\nTop=40\r\nWidth=300\r\nHeight=200\r\n", {kep.left(), 40, 300, 200}},
        {"[Main]\r\nLeft=20\r\nTop=30\r\nWidth=400\r\nHeight=300\r\n", {20, 30, 400, 300}},
    };
    for (const auto& e : esetek) {
        ProgramMappa m;
        m.ir("vod.ini", e.ini);
        {
            // The window lives in this inner block, so it is closed and destroyed before the file
            // is read.
            auto w = ablak(m, std::make_shared<FelvettParbeszed>());
            w->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
            EXPECT_EQ(QRect(w->pos(), w->size()), e.vart) << e.ini;
            EXPECT_TRUE(kep.contains(QRect(w->pos(), w->size()))) << e.ini;
            w->close();
        }
        const IniFajl ini = IniFajl::szovegbol(m.olvas("vod.ini"));
        // A missing Width or Height would read as -1, which matches no expected rectangle.
        EXPECT_EQ(QRect(static_cast<int>(ini.olvasEgesz("Main", "Left", -1)),
                        static_cast<int>(ini.olvasEgesz("Main", "Top", -1)),
                        static_cast<int>(ini.olvasEgesz("Main", "Width", -1)),
                        static_cast<int>(ini.olvasEgesz("Main", "Height", -1))),
                  e.vart)
            << e.ini;
    }
}

TEST(Beallitasok, ATooSmallWindowGetsTheSmallestUsableSize) {
    // Negative, zero and merely small sizes all end at the same minimum, each side limited on its
    // own.
    for (const char* ini : {"[Main]\r\nWidth=-5\r\nHeight=0\r\n", "[Main]\r\nWidth=1\r\nHeight=-2147483648\r\n"}) {
        ProgramMappa m;
        m.ir("vod.ini", ini);
        auto w = ablak(m, std::make_shared<FelvettParbeszed>());
        EXPECT_EQ(w->size(), QSize(200, 150)) << ini;
    }
}
