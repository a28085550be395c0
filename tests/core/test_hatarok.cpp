// Values of vod.ini that the program limits when it reads them: the number of saved
// positions and the main window's rectangle.

#include "model/Beallitasok.h"
#include "model/MezoRecord.h"
#include "view/core/AblakTeglalap.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>

using namespace vod;

namespace vod {
// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// Teglalap. Without it a failed comparison would print the raw bytes of the struct.
void PrintTo(const Teglalap& t, std::ostream* os) { *os << '(' << t.x << ", " << t.y << ' ' << t.w << 'x' << t.h << ')'; }
} // namespace vod

// The count is clamped to 0..10000: 10001 gives 10000 and -3 gives 0. Text that is no 32-bit
// integer counts as the default 0, so 99999999999 gives an empty list, not a full one.
TEST(MentettPoziciok, MaxKoordIsLimitedWhenRead) {
    struct Eset {
        const char* ertek;
        std::size_t vart;
    } esetek[] = {
        {"2147483647", 10000}, {"10001", 10000}, {"10000", 10000}, {"5", 5},
        {"0", 0},              {"-3", 0},        {"sok", 0},       {"-2147483648", 0},
        {"99999999999", 0}, // beyond 32 bits: not a number, so the default
    };
    for (const auto& e : esetek) {
        const IniFajl ini = IniFajl::szovegbol(std::string("[Koord]\r\nMaxKoord=") + e.ertek + "\r\n");
        const auto lista = PoziciokBeolvasasa(ini);
        EXPECT_EQ(lista.size(), e.vart) << e.ertek;
        // Without their keys the entries take the defaults, the last one as well.
        if (!lista.empty()) {
            // The last entry is the one to look at, because a list cut or filled short would show
            // there first.
            EXPECT_EQ(lista.back().nev, "") << e.ertek;
            EXPECT_EQ(lista.back().x, 0) << e.ertek;
            EXPECT_EQ(lista.back().y, 0) << e.ertek;
        }
    }
}

TEST(MentettPoziciok, EntriesAreReadWithTheirLimits) {
    // The largest column is 839 and the largest row 127, so X1=900 and Y1=200 are pulled back to
    // these, while the third entry sits exactly on them and stays. The second entry has no name
    // and the fourth no keys, so these take the defaults.
    const IniFajl ini = IniFajl::szovegbol("[Koord]\r\nMaxKoord=4\r\nNev1=H\xE1z\r\nX1=900\r\nY1=200\r\n"
                                           "X2=-1\r\nY2=5\r\nNev3=C\r\nX3=839\r\nY3=127\r\n");
    const auto lista = PoziciokBeolvasasa(ini);
    ASSERT_EQ(lista.size(), 4u);
    EXPECT_EQ(lista[0].nev, "H\xE1z");
    EXPECT_EQ(lista[0].x, 839);
    EXPECT_EQ(lista[0].y, 127);
    EXPECT_EQ(lista[1].nev, "");
    EXPECT_EQ(lista[1].x, 839); // -1 is 65,535 in 16 bits
    EXPECT_EQ(lista[1].y, 5);
    EXPECT_EQ(lista[2].x, 839);
    EXPECT_EQ(lista[2].y, 127);
    EXPECT_EQ(lista[3].nev, "");
    EXPECT_EQ(lista[3].x, 0);
}

TEST(MentettPoziciok, AFullListComesBackWhole) {
    std::vector<MentettPozicio> lista;
    // Column and row wrap at different lengths, so neighbouring entries differ in both. For the
    // last one 9999 = 11 * 840 + 759 and 9999 = 78 * 128 + 15, which gives the 759 and 15 expected
    // below.
    for (int i = 0; i < 10000; ++i)
        lista.push_back({"P" + std::to_string(i), static_cast<std::uint16_t>(i % Oszlopok),
                         static_cast<std::uint16_t>(i % Sorok)});
    IniFajl ini;
    PoziciokMentese(ini, lista);
    // The list goes through the ini text and a fresh parse, so the check covers what a saved file
    // would hold and not just the object in memory.
    const auto vissza = PoziciokBeolvasasa(IniFajl::szovegbol(ini.szoveg()));
    ASSERT_EQ(vissza.size(), 10000u);
    EXPECT_EQ(vissza[9999].nev, "P9999");
    EXPECT_EQ(vissza[9999].x, 759);
    EXPECT_EQ(vissza[9999].y, 15);
    EXPECT_EQ(vissza[0].nev, "P0");
}

TEST(AblakTeglalap, TheWindowFitsTheScreenItOpensOn) {
    const Teglalap kepernyo{0, 0, 800, 600};
    const Teglalap masodik{1920, 40, 1280, 984}; // a screen right of the first, below a top panel
    // The size is brought between the minimum and the screen, then the position is moved so that
    // the window ends inside. On masodik the furthest left edge for a width of 600 is 1920 + 1280
    // - 600 = 2600, and the furthest top is 40 + 984 - 450 = 574. With INT_MAX as position an int
    // sum of x and width would overflow. Where the minimum is larger than the screen, the minimum
    // wins and the window starts at the screen's corner.
    struct Eset {
        Teglalap kert, kepernyo, vart;
    } esetek[] = {
        {{0, 0, 600, 450}, kepernyo, {0, 0, 600, 450}},     // the defaults stay
        {{10, 20, 300, 200}, kepernyo, {10, 20, 300, 200}}, // inside: as read
        {{0, 0, INT_MAX, INT_MAX}, kepernyo, {0, 0, 800, 600}},
        {{INT_MAX, INT_MAX, 600, 450}, kepernyo, {200, 150, 600, 450}},
        {{INT_MIN, INT_MIN, 600, 450}, kepernyo, {0, 0, 600, 450}},
        {{INT_MAX, INT_MIN, INT_MAX, INT_MAX}, kepernyo, {0, 0, 800, 600}},
        {{-50, 100, 600, 450}, kepernyo, {0, 100, 600, 450}},
        {{700, 500, 600, 450}, kepernyo, {200, 150, 600, 450}},
        {{100, 100, 50, 40}, kepernyo, {100, 100, 200, 150}},   // below the minimum
        {{100, 100, -5, INT_MIN}, kepernyo, {100, 100, 200, 150}},
        {{0, 0, 600, 450}, masodik, {1920, 40, 600, 450}},
        {{3000, 900, 600, 450}, masodik, {2600, 574, 600, 450}},
        {{5000, 0, 5000, 5000}, masodik, {1920, 40, 1280, 984}},
        {{50, 60, 600, 450}, {0, 0, 150, 100}, {0, 0, 200, 150}}, // a screen smaller than the minimum
    };
    // The last two arguments are the smallest width and height, 200 by 150.
    for (const auto& e : esetek)
        EXPECT_EQ(AblakIgazitas(e.kert, e.kepernyo, 200, 150), e.vart)
            << e.kert.x << ' ' << e.kert.y << ' ' << e.kert.w << 'x' << e.kert.h;
}

// The merge preview's first place (430 x 300) against the main window and its screen.
TEST(MellettiAblak, StandsRightThenLeftThenBelowThenOverTheMainWindowWithoutHidingThePanel) {
    const Teglalap kepernyo{0, 0, 1280, 800};
    const Teglalap masodik{1920, 40, 1280, 984};
    const Teglalap panel{1100, 0, 180, 500}; // the compass, the tile and the object rows
    struct Eset {
        Teglalap fo, kepernyo;
        std::vector<Teglalap> szabadon;
        Teglalap vart;
    };
    const Eset esetek[] = {
        {{100, 50, 600, 500}, kepernyo, {}, {700, 50, 430, 300}},    // room on the right
        {{100, 600, 600, 150}, kepernyo, {}, {700, 500, 430, 300}},  // right, moved up onto the screen
        {{600, 100, 600, 500}, kepernyo, {}, {170, 100, 430, 300}},  // room on the left only
        {{200, 0, 900, 400}, kepernyo, {}, {200, 400, 430, 300}},    // room below only
        {{2000, 100, 800, 600}, masodik, {}, {2000, 700, 430, 300}}, // another screen: below
        // No room beside it: over the main window, clear of the panel and the cursor cell.
        {{0, 0, 1280, 800}, kepernyo, {panel, {500, 300, 39, 39}}, {670, 0, 430, 300}},
        {{0, 0, 1280, 800}, kepernyo, {panel, {700, 100, 39, 39}}, {270, 0, 430, 300}},
        {{0, 0, 1280, 800}, kepernyo, {panel, {200, 100, 39, 39}, {700, 100, 39, 39}}, {239, 0, 430, 300}},
        {{0, 0, 1280, 800}, kepernyo, {{0, 0, 1280, 800}}, {850, 0, 430, 300}}, // nowhere clear
    };
    for (const auto& e : esetek)
        EXPECT_EQ(MellettiAblakHelye(430, 300, e.fo, e.kepernyo, e.szabadon), e.vart)
            << e.fo.x << ' ' << e.fo.y << ' ' << e.fo.w << 'x' << e.fo.h;
}
