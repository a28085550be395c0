// The one-key cell commands and the cell clipboard through the window's keys, paging up,
// the fog re-read, and the cursor frame leaving the cell it was on.

#include "Kornyezet.h"

#include "model/Datum.h"
#include "model/Hiba.h"
#include "view/rajz/Kepek.h"
#include "edit/core/TerkepParancsok.h"
#include "view/Vod.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>

using namespace vod;
using namespace vod::gui;
using namespace vod::gui::teszt;

namespace {

// Dates are stored as a day count: 1234 shows as 1998.7.24 in the label tests below, and 9352 days
// later is 10586, 2024.3.1.
constexpr std::uint16_t Ma = 10586; // 2024-03-01, the day every test here runs on

// A window opened at a fixed grid size, with shortcuts to the live cell record and to the cell's
// pixels. The tests compare the two separately, because a record can change without the grid
// having been repainted.
struct Nyitott : RacsAblak {
    explicit Nyitott(std::vector<std::string> args = {}, const std::string& lst = {})
        : RacsAblak(std::move(args), lst) {
        // The paging and cursor expectations are worked out from this size: a page is 9 rows, so
        // the last possible top row of a 128 row map is 128 - 9 = 119.
        meret(11, 9);
    }
    // Returns a reference into the map that is loaded at the time of the call. Writing through it
    // goes round the map document, so nothing is repainted and TerkepValtozott is not raised; a
    // test that needs the screen to agree must refresh it itself.
    MezoRecord& mezo(int x, int y) { return belso(*w).terkep.adat.mezo(x, y); }
    // Cell (x, y) as the grid's backing image holds it.
    QImage cella(int x, int y) {
        // Cells lie 40 pixels apart and 39 of them are compared. With LeftCol() at 672, cell 673
        // starts at pixel 40. The cell has to be in view, since a copy from outside the image
        // brings back blank pixels and not an error.
        return g()->hatter().copy((x - g()->LeftCol()) * 40, (y - g()->TopRow()) * 40, 39, 39);
    }
};

// A cell written out field by field.
constexpr auto R = cellaRekord;

// Dumps the record's raw bytes for the failure message, so that a difference in a spare byte can
// be seen too.
std::string hex(const MezoRecord& m) {
    const auto* b = reinterpret_cast<const unsigned char*>(&m);
    std::string s;
    // Two hex digits, a space and the closing zero: 0x5A becomes "5A ".
    char t[4];
    for (std::size_t i = 0; i < sizeof m; ++i) {
        std::snprintf(t, sizeof t, "%02X ", b[i]);
        s += t;
    }
    return s;
}

::testing::AssertionResult ugyanaz(const MezoRecord& kapott, const MezoRecord& vart) {
    // The whole record is compared, spare bytes and empty slots included, so a command that tidies
    // a byte it should leave alone fails here.
    if (std::memcmp(&kapott, &vart, sizeof(MezoRecord)) == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\n  got      " << hex(kapott) << "\n  expected " << hex(vart);
}

// The 20 slots of a full cell, and what the commands make of them.
#define TELE                                                                                               \
    {1, 0xA1, 101}, {2, 0xA2, 102}, {3, 0xA3, 103}, {4, 0xA4, 104}, {5, 0xA5, 105}, {6, 0xA6, 106},     \
        {7, 0xA7, 107}, {8, 0xA8, 108}, {9, 0xA9, 109}, {10, 0xAA, 110}, {11, 0xAB, 111},               \
        {12, 0xAC, 112}, {13, 0xAD, 113}, {14, 0xAE, 114}, {15, 0xAF, 115}, {16, 0xB0, 116},            \
        {17, 0xB1, 117}, {1, 0xB2, 118}, {2, 0xB3, 119}, {3, 0xB4, 120}
// After U: a new object of category 1 and number 0 stands first, with the spare byte 0xA1 of the
// old first slot, the others move one slot down, and {3, 0xB4, 120} falls off the end.
#define TELE_UJ_IKONNAL                                                                                    \
    {1, 0xA1, 0}, {1, 0xA1, 101}, {2, 0xA2, 102}, {3, 0xA3, 103}, {4, 0xA4, 104}, {5, 0xA5, 105},       \
        {6, 0xA6, 106}, {7, 0xA7, 107}, {8, 0xA8, 108}, {9, 0xA9, 109}, {10, 0xAA, 110},                \
        {11, 0xAB, 111}, {12, 0xAC, 112}, {13, 0xAD, 113}, {14, 0xAE, 114}, {15, 0xAF, 115},            \
        {16, 0xB0, 116}, {17, 0xB1, 117}, {1, 0xB2, 118}, {2, 0xB3, 119}
// After Y: slots 2 to 20 move one place up. The last slot then has its category and number zeroed
// but keeps its spare byte 0xB4, hence {0, 0xB4, 0}.
#define TELE_TORLES_UTAN                                                                                   \
    {2, 0xA2, 102}, {3, 0xA3, 103}, {4, 0xA4, 104}, {5, 0xA5, 105}, {6, 0xA6, 106}, {7, 0xA7, 107},     \
        {8, 0xA8, 108}, {9, 0xA9, 109}, {10, 0xAA, 110}, {11, 0xAB, 111}, {12, 0xAC, 112},              \
        {13, 0xAD, 113}, {14, 0xAE, 114}, {15, 0xAF, 115}, {16, 0xB0, 116}, {17, 0xB1, 117},            \
        {1, 0xB2, 118}, {2, 0xB3, 119}, {3, 0xB4, 120}, {0, 0xB4, 0}

// The cursor cell of the command tests.
constexpr int X = 3, Y = 2;

// Right clicks the middle of the cursor cell. The pixel position is counted from the grid's
// corner, so the view has to start at (0, 0).
void jobbKattintas(Nyitott& n) {
    // For cell (3, 2) this is pixel (140, 100).
    const QPoint hely(X * 40 + 20, Y * 40 + 20);
    // A move to where the pointer already is (over an earlier window) reports nothing.
    QTest::mouseMove(n.g(), hely + QPoint(40, 40));
    QTest::mouseMove(n.g(), hely);
    QTest::mouseClick(n.g(), Qt::RightButton, Qt::NoModifier, hely);
}

} // namespace

// Runs each row of the table twice, in a window with the MOD switch and in one without. Without it
// the rows marked kellMod must leave both the record and the change flag alone, while the others
// act as before.
TEST(CellaParancsok, EveryCommandChangesTheCursorCellByteForByte) {
    MaiNap ma;
    // The records list terrain, a spare byte, date, known flag, mark, the slots as category, spare
    // byte and number, and last the region. Terrain runs 0 to 24, category 1 to 17 and region 1 to
    // 999, each wrapping at its ends. Terrain and object commands and W stamp the day, even when
    // no slot changes (Y on an empty cell); marks and regions leave the date alone, and T sets it
    // to 0.
    struct Eset {
        const char* nev;
        Qt::Key k;             // Qt::Key_unknown: the right mouse button
        Qt::KeyboardModifiers mod;
        bool kellMod;          // acts only with the edit switch
        // S takes the first object to the slot behind the last used one. A gap moves up with the
        // rest: categories 3, 0, 9 become 0, 9, 3.
        MezoRecord elotte, utana;
    } esetek[] = {
        {"Q", Qt::Key_Q, {}, true, R(5, 0x5A, 1234, 1, 0, {{3, 0x11, 407}}, 7), R(6, 0x5A, Ma, 1, 0, {{3, 0x11, 407}}, 7)},
        {"Q 24 wraps to 0", Qt::Key_Q, {}, true, R(24, 0, 1234, 1, 1, {}, 0), R(0, 0, Ma, 1, 1, {}, 0)},
        {"A", Qt::Key_A, {}, true, R(5, 0x5A, 1234, 0, 0, {}, 9), R(4, 0x5A, Ma, 0, 0, {}, 9)},
        {"A 0 wraps to 24", Qt::Key_A, {}, true, R(0, 0, 0, 0, 0, {}, 0), R(24, 0, Ma, 0, 0, {}, 0)},
        {"U", Qt::Key_U, {}, true,
         R(5, 0, 1234, 1, 0, {{3, 0x11, 407}, {0, 0x22, 0}, {9, 0x33, 12}}, 7),
         R(5, 0, Ma, 1, 0, {{1, 0x11, 0}, {3, 0x11, 407}, {0, 0x22, 0}, {9, 0x33, 12}}, 7)},
        {"U on a full cell loses slot 20", Qt::Key_U, {}, true, R(5, 0, 1234, 1, 0, {TELE}, 7),
         R(5, 0, Ma, 1, 0, {TELE_UJ_IKONNAL}, 7)},
        {"Y", Qt::Key_Y, {}, true,
         R(5, 0, 1234, 1, 0, {{3, 0x11, 407}, {0, 0x22, 0}, {9, 0x33, 12}}, 7),
         R(5, 0, Ma, 1, 0, {{0, 0x22, 0}, {9, 0x33, 12}}, 7)},
        {"Y on a full cell empties slot 20, its spare stays", Qt::Key_Y, {}, true, R(5, 0, 1234, 1, 0, {TELE}, 7),
         R(5, 0, Ma, 1, 0, {TELE_TORLES_UTAN}, 7)},
        {"Y with one object", Qt::Key_Y, {}, true, R(5, 0, 1234, 1, 0, {{4, 0x11, 9}}, 7), R(5, 0, Ma, 1, 0, {}, 7)},
        {"Y on an empty cell", Qt::Key_Y, {}, true, R(5, 0, 1234, 1, 0, {}, 7), R(5, 0, Ma, 1, 0, {}, 7)},
        {"E", Qt::Key_E, {}, true, R(5, 0, 1234, 1, 0, {{3, 0x11, 407}}, 7), R(5, 0, Ma, 1, 0, {{4, 0x11, 407}}, 7)},
        {"E 17 wraps to 1", Qt::Key_E, {}, true, R(5, 0, 1234, 1, 0, {{17, 0, 5}}, 7), R(5, 0, Ma, 1, 0, {{1, 0, 5}}, 7)},
        {"E on an empty slot 1", Qt::Key_E, {}, true, R(5, 0, 1234, 1, 0, {{0, 0, 0}, {3, 0, 4}}, 7),
         R(5, 0, Ma, 1, 0, {{0, 0, 0}, {3, 0, 4}}, 7)},
        {"F", Qt::Key_F, {}, true, R(5, 0, 1234, 1, 0, {{3, 0x11, 407}}, 7), R(5, 0, Ma, 1, 0, {{2, 0x11, 407}}, 7)},
        {"F 1 wraps to 17", Qt::Key_F, {}, true, R(5, 0, 1234, 1, 0, {{1, 0, 5}}, 7), R(5, 0, Ma, 1, 0, {{17, 0, 5}}, 7)},
        {"F on an empty slot 1", Qt::Key_F, {}, true, R(5, 0, 1234, 1, 0, {{0, 0, 0}, {3, 0, 4}}, 7),
         R(5, 0, Ma, 1, 0, {{0, 0, 0}, {3, 0, 4}}, 7)},
        {"S with a gap in slot 2", Qt::Key_S, {}, true,
         R(5, 0, 1234, 1, 0, {{3, 0x11, 407}, {0, 0x22, 0}, {9, 0x33, 12}}, 7),
         R(5, 0, Ma, 1, 0, {{0, 0x22, 0}, {9, 0x33, 12}, {3, 0x11, 407}}, 7)},
        {"S on a full cell", Qt::Key_S, {}, true, R(5, 0, 1234, 1, 0, {TELE}, 7),
         R(5, 0, Ma, 1, 0, {{2, 0xA2, 102}, {3, 0xA3, 103}, {4, 0xA4, 104}, {5, 0xA5, 105}, {6, 0xA6, 106},
                            {7, 0xA7, 107}, {8, 0xA8, 108}, {9, 0xA9, 109}, {10, 0xAA, 110}, {11, 0xAB, 111},
                            {12, 0xAC, 112}, {13, 0xAD, 113}, {14, 0xAE, 114}, {15, 0xAF, 115}, {16, 0xB0, 116},
                            {17, 0xB1, 117}, {1, 0xB2, 118}, {2, 0xB3, 119}, {3, 0xB4, 120}, {1, 0xA1, 101}},
           7)},
        {"S with one object", Qt::Key_S, {}, true, R(5, 0, 1234, 1, 0, {{3, 0x11, 407}}, 7),
         R(5, 0, Ma, 1, 0, {{3, 0x11, 407}}, 7)},
        {"S on an empty cell", Qt::Key_S, {}, true, R(5, 0, 1234, 1, 0, {}, 7), R(5, 0, Ma, 1, 0, {}, 7)},
        {"T keeps the flags and the spare bytes", Qt::Key_T, {}, true,
         R(5, 0x5A, 1234, 1, 1, {{3, 0x11, 407}, {0, 0x22, 0}, {9, 0x33, 12}}, 7),
         R(0, 0x5A, 0, 1, 1, {{0, 0x11, 0}, {0, 0x22, 0}, {0, 0x33, 0}}, 0)},
        {"W", Qt::Key_W, {}, false, R(5, 0, 1234, 1, 0, {}, 7), R(5, 0, Ma, 0, 0, {}, 7)},
        {"W on an unknown cell", Qt::Key_W, {}, false, R(5, 0, 1234, 0, 0, {}, 7), R(5, 0, Ma, 1, 0, {}, 7)},
        {"N", Qt::Key_N, {}, false, R(5, 0, 1234, 1, 0, {}, 7), R(5, 0, 1234, 1, 1, {}, 7)},
        {"N on a flag of 2", Qt::Key_N, {}, false, R(5, 0, 1234, 1, 2, {}, 7), R(5, 0, 1234, 1, 0, {}, 7)},
        {"comma", Qt::Key_Comma, {}, false, R(5, 0, 1234, 1, 0, {}, 7), R(5, 0, 1234, 1, 0, {}, 8)},
        {"comma 999 wraps to 1", Qt::Key_Comma, {}, false, R(5, 0, 1234, 1, 0, {}, 999), R(5, 0, 1234, 1, 0, {}, 1)},
        {"comma on 0", Qt::Key_Comma, {}, false, R(5, 0, 1234, 1, 0, {}, 0), R(5, 0, 1234, 1, 0, {}, 1)},
        {"full stop", Qt::Key_Period, {}, false, R(5, 0, 1234, 1, 0, {}, 7), R(5, 0, 1234, 1, 0, {}, 6)},
        {"full stop 1 wraps to 999", Qt::Key_Period, {}, false, R(5, 0, 1234, 1, 0, {}, 1),
         R(5, 0, 1234, 1, 0, {}, 999)},
        {"full stop on 0", Qt::Key_Period, {}, false, R(5, 0, 1234, 1, 0, {}, 0), R(5, 0, 1234, 1, 0, {}, 999)},
        {"Ctrl+N", Qt::Key_N, Qt::ControlModifier, false, R(5, 0, 1234, 1, 1, {{3, 0, 4}}, 7),
         R(5, 0, 1234, 1, 0, {{3, 0, 4}}, 7)},
        {"right click", Qt::Key_unknown, {}, false, R(5, 0, 1234, 1, 0, {}, 7), R(5, 0, 1234, 1, 1, {}, 7)},
        {"right click flips the lowest bit", Qt::Key_unknown, {}, false, R(5, 0, 1234, 1, 2, {}, 7),
         R(5, 0, 1234, 1, 3, {}, 7)},
    };
    for (bool szerk : {true, false}) {
        // The window is shared by all rows of a pass, so each row has to put back everything it
        // depends on.
        Nyitott n(szerk ? std::vector<std::string>{"MOD"} : std::vector<std::string>{});
        n.nezet(X, Y, 0, 0);
        for (const Eset& e : esetek) {
            n.mezo(X, Y) = e.elotte;
            // Cleared for each row, or the flag raised by an earlier command would hide one that
            // fails to raise it.
            belso(*n.w).terkep.TerkepValtozott = false;
            if (e.k == Qt::Key_unknown) jobbKattintas(n);
            else n.kulcs(e.k, e.mod);
            // The command is expected to act when the switch is on or when it needs no switch.
            const bool hat = szerk || !e.kellMod;
            EXPECT_TRUE(ugyanaz(n.mezo(X, Y), hat ? e.utana : e.elotte)) << e.nev << (szerk ? "" : ", without MOD");
            EXPECT_EQ(belso(*n.w).terkep.TerkepValtozott, hat) << e.nev << (szerk ? "" : ", without MOD");
            // The commands work in place. This holds for the right click too, as it lands on the
            // cursor's own cell.
            EXPECT_EQ(n.g()->Col(), X) << e.nev;
            EXPECT_EQ(n.g()->Row(), Y) << e.nev;
        }
    }
}

namespace {

// Brought to RGB32 because comparing two QImages takes their pixel format into account, and a
// pixmap may come back in another one.
QImage kepe(const QLabel* l) { return l->pixmap().toImage().convertToFormat(QImage::Format_RGB32); }
// The picture pointer is dereferenced unchecked, so ask only for a terrain that has a tile; 30,
// used in the cursor test, has none.
const QImage& terepKep(int t) { return *kepek().MezokepNew.kep(t); }
// The inside of a tile, within the cursor frame.
QImage belseje(const QImage& cella) { return cella.copy(2, 2, 35, 35); }
// The top rows of the first object icon of a cell, above where its digits go, and of an icon.
QImage ikonTeteje(const QImage& cella) { return cella.copy(3, 4, 33, 4); }
// The counterpart of the cell version above: an icon sits 3 pixels right and 4 down in its cell,
// so rows 4 to 7 of the cell are rows 0 to 3 of the icon.
QImage ikonTeteje(int c) { return kepek().GyKompkep.kep(c)->copy(0, 0, 33, 4); }

} // namespace

// One key press has to reach the date label, the region label, the tile pictures of the side panel
// and the cell on the grid.
TEST(CellaParancsok, TerrainAndRegionCommandsRefreshTheStatusLineAndTheCell) {
    MaiNap ma;
    // In the name list a first number of 999 marks a region name, followed by the region's number:
    // here region 8 is "Nyolcas". Region 999 itself is left without a name for the last row.
    Nyitott n({"MOD"}, "999 8 Nyolcas\r\n");
    n.nezet(X, Y, 0, 0);
    // All rows start from terrain 5 and day 1234, so a label or tile that was not refreshed is
    // told apart from the expected one where the command changes it. Region 0 gives an empty
    // label, and day 0, left by T, reads "ismeretlen".
    struct Eset {
        const char* nev;
        Qt::Key k;
        MezoRecord elotte;
        int terep;         // the tile shown after the key, in the cell and in the side panel
        const char* datum; // the date label after the key
        const char* taj;   // the region label after the key
    } esetek[] = {
        {"Q", Qt::Key_Q, R(5, 0, 1234, 1, 0, {}, 0), 6, "Dátum: 2024.3.1.", ""},
        {"A", Qt::Key_A, R(5, 0, 1234, 1, 0, {}, 8), 4, "Dátum: 2024.3.1.", "Nyolcas (#8)"},
        {"T", Qt::Key_T, R(5, 0, 1234, 1, 0, {}, 8), 0, "Dátum: ismeretlen", ""},
        {"comma", Qt::Key_Comma, R(5, 0, 1234, 1, 0, {}, 7), 5, "Dátum: 1998.7.24.", "Nyolcas (#8)"},
        {"full stop", Qt::Key_Period, R(5, 0, 1234, 1, 0, {}, 9), 5, "Dátum: 1998.7.24.", "Nyolcas (#8)"},
        {"full stop to an unnamed region", Qt::Key_Period, R(5, 0, 1234, 1, 0, {}, 1), 5, "Dátum: 1998.7.24.",
         "ISMERETLEN TÁJ (#999)"},
    };
    for (const Eset& e : esetek) {
        n.mezo(X, Y) = e.elotte;
        // The record was written directly, so the grid and the labels have to be brought up to
        // date before the key, each by its own call.
        belso(*n.w).TeljesRacsUjrarajzolas();
        belso(*n.w).VodClick(); // the labels show the cell as it was
        // Makes sure the old tile is really on screen; otherwise a match after the key would prove
        // nothing.
        ASSERT_EQ(belseje(n.cella(X, Y)), belseje(terepKep(5))) << e.nev;
        n.kulcs(e.k);
        EXPECT_EQ(vezerlok(*n.w).DatumFelirat->text(), QString::fromUtf8(e.datum)) << e.nev;
        EXPECT_EQ(vezerlok(*n.w).Tajfelirat->text(), QString::fromUtf8(e.taj)) << e.nev;
        for (QLabel* nk : vezerlok(*n.w).NK) EXPECT_EQ(kepe(nk), terepKep(e.terep)) << e.nev;
        EXPECT_EQ(belseje(n.cella(X, Y)), belseje(terepKep(e.terep))) << e.nev;
    }
}

// E and F change the category of the first object, so its name, its side panel picture and its
// icon on the grid must follow, while the date label is left as it was.
TEST(CellaParancsok, TopCategoryCommandsRefreshRowOneOfTheSidePanelAndTheIcon) {
    MaiNap ma;
    // Object names are found by category and number together: the same number 407 has three names,
    // so the label shows which category was looked up.
    Nyitott n({"MOD"}, "4 407 Negy\r\n2 407 Ketto\r\n3 407 Harom\r\n");
    n.nezet(X, Y, 0, 0);
    const Kepek& k = kepek();
    // Builds the expected picture of the first side panel row: icon 0 as the ground, the
    // category's icon over it, and the digits of 407 on top. The drawing order matters, as later
    // layers cover earlier ones.
    auto sor1 = [&](int c) {
        QImage v(33, 15, QImage::Format_RGB32);
        v.fill(Qt::black);
        QPainter p(&v);
        p.drawImage(0, 0, *k.GyKompkep.kep(0));
        p.drawImage(0, 0, *k.GyKompkep.kep(c));
        // The three digits stand 5 pixels apart, at 17, 22 and 27, and start at row 4.
        for (auto [x, d] : {std::pair{17, 4}, {22, 0}, {27, 7}}) p.drawImage(x, 4, *k.Szamkep.kep(d));
        return v;
    };
    // The icon check looks at four pixel rows only, so the icons must differ there for it to tell
    // the categories apart.
    ASSERT_NE(ikonTeteje(2), ikonTeteje(3));
    ASSERT_NE(ikonTeteje(4), ikonTeteje(3));
    for (auto [kulcs, c, nev] : {std::tuple{Qt::Key_E, 4, "Negy"}, {Qt::Key_F, 2, "Ketto"}}) {
        n.mezo(X, Y) = R(5, 0, 1234, 1, 0, {{3, 0, 407}}, 0);
        belso(*n.w).TeljesRacsUjrarajzolas();
        belso(*n.w).VodClick();
        ASSERT_EQ(vezerlok(*n.w).KompFeliratok[0]->text(), QStringLiteral("Harom"));
        ASSERT_EQ(ikonTeteje(n.cella(X, Y)), ikonTeteje(3));
        // On the press itself: every key release refreshes the whole panel anyway.
        QTest::keyPress(n.g(), kulcs);
        EXPECT_EQ(vezerlok(*n.w).KompFeliratok[0]->text(), QString::fromLatin1(nev));
        EXPECT_EQ(kepe(vezerlok(*n.w).KompKepek[0]), sor1(c));
        QTest::keyRelease(n.g(), kulcs);
        // Category 3 was asserted here before the key, so the new icon can only come from the
        // command's repaint of the cell.
        EXPECT_EQ(ikonTeteje(n.cella(X, Y)), ikonTeteje(c));
        EXPECT_EQ(vezerlok(*n.w).DatumFelirat->text(), QStringLiteral("Dátum: 1998.7.24.")); // no status refresh
    }
}

// W stamps the date in the record, yet of the labels checked here only the known label may change;
// the date label goes on showing the day it had.
TEST(CellaParancsok, KnownToggleRefreshesOnlyTheKnownLabel) {
    MaiNap ma;
    Nyitott n;
    n.nezet(X, Y, 0, 0);
    n.mezo(X, Y) = R(5, 0, 1234, 1, 0, {}, 0);
    belso(*n.w).VodClick();
    // A known cell has an empty label; only an unknown one is named.
    ASSERT_EQ(vezerlok(*n.w).IsmertFelirat->text(), QString());
    n.kulcs(Qt::Key_W);
    EXPECT_EQ(vezerlok(*n.w).IsmertFelirat->text(), QStringLiteral("Ismeretlen Terület"));
    EXPECT_EQ(vezerlok(*n.w).DatumFelirat->text(), QStringLiteral("Dátum: 1998.7.24.")); // from before the stamp
    // Now unknown with a terrain: the cell shows the unknown mark.
    const QImage jel = *kepek().Egyebkep.kep(0);
    // The mark covers pixels 11 to 29 both ways, well inside the cursor frame.
    EXPECT_EQ(n.cella(X, Y).copy(11, 11, 19, 19), jel);
    n.kulcs(Qt::Key_W);
    EXPECT_EQ(vezerlok(*n.w).IsmertFelirat->text(), QString());
    // The second W makes the cell known again, and the mark has to give way to the terrain tile.
    EXPECT_EQ(belseje(n.cella(X, Y)), belseje(terepKep(5)));
}

TEST(CellaParancsok, UnmarkAllClearsEveryMarkAndRepaintsTheGrid) {
    MaiNap ma;
    Nyitott n;
    n.nezet(X, Y, 0, 0);
    // The first and last cells of the 840 x 128 map and one from the middle are included, so a
    // loop that stops early or clears only the cells in view is caught.
    for (auto [x, y] : {std::pair{0, 0}, {5, 4}, {839, 127}, {400, 60}}) n.mezo(x, y) = R(5, 0, 1234, 1, 1, {}, 3);
    // A mark is whatever is not 0: a flag of 2 has to be cleared as well as a 1.
    n.mezo(6, 4) = R(5, 0, 1234, 1, 2, {}, 3);
    belso(*n.w).TeljesRacsUjrarajzolas();
    const QImage jelolt = *kepek().NMezokepNew.kep(5);
    // The cursor is on (3, 2), so this cell has no frame and can be compared whole.
    ASSERT_EQ(n.cella(5, 4), jelolt);
    n.kulcs(Qt::Key_N, Qt::ControlModifier);
    for (auto [x, y] : {std::pair{0, 0}, {5, 4}, {6, 4}, {839, 127}, {400, 60}})
        EXPECT_TRUE(ugyanaz(n.mezo(x, y), R(5, 0, 1234, 1, 0, {}, 3))) << x << "," << y;
    EXPECT_TRUE(belso(*n.w).terkep.TerkepValtozott);
    EXPECT_EQ(n.cella(5, 4), terepKep(5));
    EXPECT_EQ(n.cella(6, 4), terepKep(5));
    // A map without marks is flagged all the same.
    belso(*n.w).terkep.TerkepValtozott = false;
    n.kulcs(Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(belso(*n.w).terkep.TerkepValtozott);
}

// The clipboard holds the full record, date included: a paste brings the old date back and does
// not stamp the current day.
TEST(CellaVagolap, PasteRestoresTheCopiedCellWithItsDate) {
    MaiNap ma;
    Nyitott n; // copy and paste work without any switch
    n.nezet(X, Y, 0, 0);
    // No field is left at zero apart from the known flag, so a field missed by the copy or the
    // paste shows up in the byte comparison.
    const MezoRecord eredeti = R(7, 0x5A, 777, 0, 1, {{3, 0x11, 407}, {0, 0x22, 0}, {9, 0x33, 12}}, 42);

    // Before any copy the paste does nothing.
    n.mezo(X, Y) = eredeti;
    n.kulcs(Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(ugyanaz(n.mezo(X, Y), eredeti));
    EXPECT_FALSE(belso(*n.w).terkep.TerkepValtozott);
    EXPECT_FALSE(belso(*n.w).menuPont("Beallit05")->isChecked());

    n.kulcs(Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(belso(*n.w).MezoVagolapTele);
    EXPECT_FALSE(belso(*n.w).terkep.TerkepValtozott); // copying changes nothing
    // From here to the slot write, each field the user can change is moved away from the copy:
    // known 0 to 1, mark 1 to 0, region 42 to 43, then terrain and a slot.
    n.kulcs(Qt::Key_W);     // known, stamped
    n.kulcs(Qt::Key_N);     // unmarked
    n.kulcs(Qt::Key_Comma); // region 43
    n.mezo(X, Y).terep = 2;
    n.mezo(X, Y).slotok[1] = {5, 0, 5};
    // W has replaced day 777 with the current day, so getting 777 back below can only be the work
    // of the paste.
    ASSERT_EQ(n.mezo(X, Y).datum, Ma);
    belso(*n.w).terkep.TerkepValtozott = false;
    n.kulcs(Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(ugyanaz(n.mezo(X, Y), eredeti));
    EXPECT_TRUE(belso(*n.w).terkep.TerkepValtozott);
    EXPECT_FALSE(belso(*n.w).menuPont("Beallit05")->isChecked()); // the other item showing Ctrl+V

    // Into another cell, which the grid shows at once with the marked tile.
    n.kulcs(Qt::Key_Right);
    // The cursor has moved one column right, to (4, 2), and the same clipboard is pasted a second
    // time: pasting does not use it up.
    n.kulcs(Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(ugyanaz(n.mezo(X + 1, Y), eredeti));
    // (the column left of the icons, inside the cursor frame)
    EXPECT_EQ(n.cella(X + 1, Y).copy(2, 2, 1, 35), kepek().NMezokepNew.kep(7)->copy(2, 2, 1, 35));
}

TEST(CellaVagolap, TheClipboardSurvivesTheSwitchToTheClassicMap) {
    MaiNap ma;
    // Both map files are written full of zeros, so after a switch the copied cell exists nowhere
    // but on the clipboard.
    const std::string ures(TerkepBajtok, '\0');
    Nyitott n;
    n.m.ir("vod.dat", ures);
    n.m.ir("vod_classic.dat", ures);
    n.nezet(X, Y, 0, 0);
    const MezoRecord eredeti = R(7, 0x5A, 777, 1, 0, {{3, 0x11, 407}}, 42);
    n.mezo(X, Y) = eredeti;
    n.kulcs(Qt::Key_C, Qt::ControlModifier);
    n.kulcs(Qt::Key_F6, Qt::ControlModifier);
    ASSERT_TRUE(belso(*n.w).terkep.ClassicTerkep);
    // The cell was written directly and copying changes nothing, so the change flag is still down
    // and the switch has no reason to ask.
    EXPECT_TRUE(n.p->kerdesek.empty());
    ASSERT_TRUE(ugyanaz(n.mezo(X, Y), R(0, 0, 0, 0, 0, {}, 0))); // the Classic map's own cell
    n.kulcs(Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(ugyanaz(n.mezo(X, Y), eredeti));
    EXPECT_TRUE(belso(*n.w).terkep.TerkepValtozott);
    // And back: the live map has its own cell, the clipboard still the copied one.
    n.p->valasz = false;
    // The paste has raised the change flag, so the answer to a possible question is set
    // beforehand.
    n.kulcs(Qt::Key_F6, Qt::ControlModifier);
    ASSERT_FALSE(belso(*n.w).terkep.ClassicTerkep);
    // The cell written at the start lived only in memory and was never saved; the live map comes
    // back from its file, which holds zeros.
    EXPECT_TRUE(ugyanaz(n.mezo(X, Y), R(0, 0, 0, 0, 0, {}, 0)));
    n.kulcs(Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(ugyanaz(n.mezo(X, Y), eredeti));
}

TEST(Lapozas, PageUpAndPageDownMoveTheViewAndTheCursorByAScreenful) {
    Nyitott n; // 11 x 9 cells
    // Cursor and view each move by 9 rows and stop separately. From row 13 with top 5, Page Up
    // takes the cursor to 4 while the view stops at 0; from 117 with top 115, Page Down gives row
    // 126 and top 119.
    struct Eset {
        Qt::Key k;
        int row, top;       // before
        int ujRow, ujTop;   // after
    } esetek[] = {
        {Qt::Key_PageUp, 25, 20, 16, 11},
        {Qt::Key_PageUp, 13, 5, 4, 0},
        {Qt::Key_PageUp, 8, 5, 0, 0},   // the cursor stops at row 0
        {Qt::Key_PageUp, 6, 0, 0, 0},   // the view is at the top: only the cursor moves
        {Qt::Key_PageUp, 0, 0, 0, 0},
        {Qt::Key_PageDown, 3, 0, 12, 9},
        {Qt::Key_PageDown, 117, 115, 126, 119}, // the view stops at the last full page
        {Qt::Key_PageDown, 120, 119, 127, 119},
    };
    for (const Eset& e : esetek) {
        n.nezet(4, e.row, 0, e.top);
        // The expected rows count from this top, so the starting view has to be exactly the one
        // asked for.
        ASSERT_EQ(n.g()->TopRow(), e.top);
        n.kulcs(e.k);
        EXPECT_EQ(n.g()->Row(), e.ujRow) << e.row << "," << e.top;
        EXPECT_EQ(n.g()->TopRow(), e.ujTop) << e.row << "," << e.top;
        // Paging is vertical only: column and left edge stay put.
        EXPECT_EQ(n.g()->Col(), 4);
        EXPECT_EQ(n.g()->LeftCol(), 0);
        EXPECT_EQ(vezerlok(*n.w).NagyKoord->text(), QStringLiteral("4;%1").arg(e.ujRow));
        // The first row label follows the top row of the view, not the cursor.
        EXPECT_EQ(vezerlok(*n.w).KoordYFeliratok[0]->text(), QString::number(e.ujTop));
    }
}

TEST(Kod, FogSettingReadsTheFogFileAgainAndRepaints) {
    Nyitott n;
    // The cursor stands on (680, 50) to keep its red frame off the two cells that are compared
    // whole.
    n.nezet(680, 50, 672, 44); // cells (672, 44) and (673, 44) on screen, the cursor away
    const QImage& sima = terepKep(0);
    const QImage& kodos = *kepek().KMezokepNew.kep(0);
    ASSERT_NE(sima, kodos);
    // The fog file has one byte for each cell of a 40 x 40 area starting at (672, 44), stored
    // column by column: cell (x, y) is at (x - 672) * 40 + (y - 44). So 40 is (673, 44), and 1599
    // = 39 * 40 + 39 is (711, 83).
    std::string kod(1600, '\0');
    kod[0] = 1; // (672, 44)
    n.m.ir("vod_eletsik_kod.dat", kod);
    n.kulcs(Qt::Key_F1, Qt::ControlModifier);
    EXPECT_EQ(belso(*n.w).KodTerkep(672, 44), 1);
    EXPECT_EQ(belso(*n.w).KodTerkep(673, 44), 0);
    EXPECT_EQ(n.cella(672, 44), kodos);
    EXPECT_EQ(n.cella(673, 44), sima);

    // The cell fogged by the first read gets another value, which shows that a new read replaces
    // the old fog and does not add to it.
    kod[0] = 2; // not fogged: only 1 is
    kod[40] = 1;   // (673, 44)
    kod[1599] = 1; // (711, 83)
    n.m.ir("vod_eletsik_kod.dat", kod);
    n.kulcs(Qt::Key_F1, Qt::ControlModifier);
    EXPECT_EQ(belso(*n.w).KodTerkep(672, 44), 0);
    EXPECT_EQ(belso(*n.w).KodTerkep(673, 44), 1);
    EXPECT_EQ(belso(*n.w).KodTerkep(711, 83), 1);
    EXPECT_EQ(n.cella(672, 44), sima);
    EXPECT_EQ(n.cella(673, 44), kodos);
    EXPECT_TRUE(n.p->uzenetek.empty());

    // A short file is an error, shown; nothing stays fogged.
    n.m.ir("vod_eletsik_kod.dat", std::string(1599, '\1'));
    // The file is one byte short of 1600 and all ones, so using any part of it would leave fog on
    // the cells checked below.
    n.kulcs(Qt::Key_F1, Qt::ControlModifier);
    ASSERT_EQ(n.p->uzenetek.size(), 1u);
    EXPECT_TRUE(n.p->uzenetek[0].contains(QStringLiteral("vod_eletsik_kod.dat"))) << n.p->uzenetek[0].toStdString();
    EXPECT_EQ(belso(*n.w).KodTerkep(673, 44), 0);
    EXPECT_EQ(n.cella(673, 44), sima);
    // Fog is kept apart from the map, so reading it, well or badly, does not make the map count as
    // changed.
    EXPECT_FALSE(belso(*n.w).terkep.TerkepValtozott);
}

namespace {

// The cursor frame: two red pixel rings at the edge of the cell.
bool keretes(const QImage& cella) {
    // The four points cover both rings: pixels 0 and 38 belong to the outer one, 1 and 37 to the
    // inner one.
    const QColor piros(255, 0, 0);
    return cella.pixelColor(0, 0) == piros && cella.pixelColor(1, 20) == piros &&
           cella.pixelColor(38, 38) == piros && cella.pixelColor(20, 37) == piros;
}

} // namespace

TEST(Kurzor, EveryMoveRepaintsTheCellLeftWithoutTheFrame) {
    // The rows are chosen so that the cell left is still in view after the move, also when the
    // view shifts: from left 3 to 0, column 9 remains among the 11 shown. Otherwise its pixels
    // could not be read back.
    struct Eset {
        const char* nev;
        int col, row, left, top; // before; (col, row) is the cell left
        std::function<void(Nyitott&)> lepes;
        int ujCol, ujRow, ujLeft, ujTop;
    } esetek[] = {
        {"Right", 9, 0, 0, 0, [](Nyitott& n) { n.kulcs(Qt::Key_Right); }, 10, 0, 0, 0},
        {"Left", 9, 0, 0, 0, [](Nyitott& n) { n.kulcs(Qt::Key_Left); }, 8, 0, 0, 0},
        {"Down", 9, 0, 0, 0, [](Nyitott& n) { n.kulcs(Qt::Key_Down); }, 9, 1, 0, 0},
        {"Up", 9, 1, 0, 0, [](Nyitott& n) { n.kulcs(Qt::Key_Up); }, 9, 0, 0, 0},
        {"Home", 9, 0, 0, 0, [](Nyitott& n) { n.kulcs(Qt::Key_Home); }, 0, 0, 0, 0},
        {"Home paging", 9, 0, 3, 0, [](Nyitott& n) { n.kulcs(Qt::Key_Home); }, 0, 0, 0, 0},
        {"End on the last page", 835, 0, 829, 0, [](Nyitott& n) { n.kulcs(Qt::Key_End); }, 839, 0, 829, 0},
        {"Page Up", 9, 6, 0, 0, [](Nyitott& n) { n.kulcs(Qt::Key_PageUp); }, 9, 0, 0, 0},
        {"Page Up paging", 9, 8, 0, 5, [](Nyitott& n) { n.kulcs(Qt::Key_PageUp); }, 9, 0, 0, 0},
        {"Page Down", 9, 120, 0, 119, [](Nyitott& n) { n.kulcs(Qt::Key_PageDown); }, 9, 127, 0, 119},
        {"click", 9, 0, 0, 0,
         [](Nyitott& n) { QTest::mouseClick(n.g(), Qt::LeftButton, Qt::NoModifier, QPoint(2 * 40 + 20, 3 * 40 + 20)); },
         2, 3, 0, 0},
        {"right click", 9, 0, 0, 0,
         [](Nyitott& n) {
             const QPoint hely(2 * 40 + 20, 3 * 40 + 20);
             QTest::mouseMove(n.g(), hely + QPoint(40, 40));
             QTest::mouseMove(n.g(), hely);
             QTest::mouseClick(n.g(), Qt::RightButton, Qt::NoModifier, hely);
         },
         2, 3, 0, 0},
        {"overview click", 9, 0, 0, 0,
         [](Nyitott& n) {
             // The press takes no position of its own, so the move has to come first to say which
             // cell is meant. The cursor and the view's left edge both go to column 3.
             belso(*n.w).TerkepFedoMouseMove(3, 0);
             belso(*n.w).TerkepFedoMouseDown();
         },
         3, 0, 3, 0},
        {"saved position (F3)", 9, 0, 0, 0,
         [](Nyitott& n) {
             // F3 needs a saved position to go to; this one is column 2, row 0, and the view's
             // left edge follows the cursor there.
             belso(*n.w).beallitasok.poziciok.push_back({nativSzoveg(QStringLiteral("A")), 2, 0});
             n.kulcs(Qt::Key_F3);
         },
         2, 0, 2, 0},
    };
    for (const Eset& e : esetek) {
        // The cell left has a tile picture, or none (a terrain beyond the tile sets): then
        // it is black.
        for (std::uint8_t terep : {5, 30}) {
            // A new window for each row and terrain, so a saved position or an opened overview
            // does not carry over to the next one.
            Nyitott n;
            if (std::string(e.nev) == "overview click") {
                belso(*n.w).Terkep02Click();
                // The size is set again once the overview has been switched, because the expected
                // views count on 11 x 9 cells.
                n.meret(11, 9);
            }
            n.mezo(e.col, e.row) = R(terep, 0, 0, 1, 0, {}, 0);
            n.nezet(e.col, e.row, e.left, e.top);
            ASSERT_EQ(n.g()->LeftCol(), e.left) << e.nev;
            ASSERT_EQ(n.g()->TopRow(), e.top) << e.nev;
            // The frame has to be there before the move, or its absence afterwards would say
            // nothing.
            ASSERT_TRUE(keretes(n.cella(e.col, e.row))) << e.nev;
            e.lepes(n);
            // The landing place is checked before the pixels: after a wrong move the images would
            // be read from the wrong cells.
            ASSERT_EQ(n.g()->Col(), e.ujCol) << e.nev;
            ASSERT_EQ(n.g()->Row(), e.ujRow) << e.nev;
            ASSERT_EQ(n.g()->LeftCol(), e.ujLeft) << e.nev;
            ASSERT_EQ(n.g()->TopRow(), e.ujTop) << e.nev;
            QImage regi = n.cella(e.col, e.row);
            QImage vart(39, 39, QImage::Format_RGB32);
            vart.fill(Qt::black);
            if (terep == 5) vart = terepKep(5);
            // The cell is compared to its very edge, so one pixel left of either ring fails. It
            // has no objects, mark or region, so nothing but the tile, or black, is expected.
            EXPECT_EQ(regi, vart) << e.nev << ", terrain " << int(terep);
            EXPECT_TRUE(keretes(n.cella(e.ujCol, e.ujRow))) << e.nev;
            // Nowhere else a trace: the grid is what a full repaint gives.
            const QImage racs = n.g()->hatter().copy();
            // The full repaint draws over the same backing image, so the state the move left was
            // copied out first.
            belso(*n.w).TeljesRacsUjrarajzolas();
            EXPECT_EQ(racs, n.g()->hatter()) << e.nev << ", terrain " << int(terep);
        }
    }
}

// The grid hears each change from the map document and repaints what the refresh table says
// for its kind: the touched cells it shows, every cell it shows, or none; whichever command
// made the change. The backing image is painted over first, so a cell shows whether it was
// painted anew.
TEST(Parancsok, TheGridRepaintsWhatTheDocumentSaysWasTouched) {
    using Cellak = std::vector<std::pair<int, int>>;
    // (1, 2) and (9, 8) are on the 11 x 9 grid at (0, 0), (20, 3) is not.
    const Cellak erintett{{1, 2}, {9, 8}, {20, 3}};
    Cellak mindLathato;
    // Column by column, in the same order as the painted cells are collected below, since
    // comparing two vectors compares their order too.
    for (int x = 0; x < 11; ++x)
        for (int y = 0; y < 9; ++y) mindLathato.emplace_back(x, y);
    struct Eset {
        const char* nev;
        std::function<void(TerkepDokumentum&)> valtozas;
        Cellak festett;
    } esetek[] = {
        {"whole map, a kind that shows its cells: the touched ones in view",
         [&](TerkepDokumentum& d) {
             // Of the three cells marked, only the two in view can be repainted; (20, 3) is beyond
             // column 10.
             d.teljesValtoztatas(
                 [&](TerkepAdat& a, bool&) {
                     for (auto [x, y] : erintett) a.mezo(x, y).jelolt = 1;
                 },
                 {.fajta = Valtozas::Jeloles});
         },
         {{1, 2}, {9, 8}}},
        {"a merge: every cell in view",
         [&](TerkepDokumentum& d) {
             // The one cell changed is out of view, yet the whole view is expected: for a merge
             // the grid goes by the kind of change and not by which cells it touched.
             d.teljesValtoztatas([&](TerkepAdat& a, bool&) { a.mezo(20, 3).terep = 3; }, BeolvasztasModja);
         },
         mindLathato},
        {"the hits marked (Ctrl+F7): no cell at once",
         [&](TerkepDokumentum& d) {
             // Two of the hits are in view, so an empty result shows that this command really
             // holds back the repaint.
             FlagTerkep talalat;
             for (auto [x, y] : erintett) talalat(x, y) = 1;
             TalalatokKijeloleseParancs(talalat).futtatas(d);
         },
         {}},
        {"one cell in view, no byte changed: that cell",
         [](TerkepDokumentum& d) {
             // The change does nothing to the record, which shows that the repaint follows from
             // the cell being reported, not from a comparison of bytes.
             d.cellaValtoztatas(4, 5, [](MezoRecord&) {}, ValtozottSzabaly::Mindig, false, Valtozas::Ikon);
         },
         {{4, 5}}},
        {"one cell out of view: none",
         [](TerkepDokumentum& d) { CellaParancsa(CellaMuvelet::TerepNoveles).futtatas(d, 20, 3); }, {}},
        {"the region (the status line only): none",
         [](TerkepDokumentum& d) { CellaParancsa(CellaMuvelet::TajNoveles).futtatas(d, 4, 5); }, {}},
        {"a failed merge: none",
         [](TerkepDokumentum& d) {
             // The exception has to come through to the caller; it is caught here so that the
             // painted cells can still be examined.
             EXPECT_ANY_THROW(d.teljesValtoztatas(
                 [](TerkepAdat& a, bool&) {
                     // The cell is in view and already altered when the exception is thrown, so a
                     // repaint made in spite of the failure would show.
                     a.mezo(1, 2).terep = 3;
                     throw VodHiba("rossz");
                 },
                 BeolvasztasModja));
         },
         {}},
    };
    for (const auto& e : esetek) {
        Nyitott n;
        n.nezet(0, 0, 0, 0);
        // Painted over only after the view is set, so the painting done by opening and positioning
        // the window does not count.
        n.g()->hatter().fill(Qt::magenta);
        e.valtozas(belso(*n.w).dokumentum());
        Cellak festett;
        // One pixel in the middle of the cell stands for the whole: if it is no longer magenta,
        // the cell was repainted.
        for (int x = 0; x < 11; ++x)
            for (int y = 0; y < 9; ++y)
                if (n.cella(x, y).pixel(19, 19) != QColor(Qt::magenta).rgb()) festett.emplace_back(x, y);
        EXPECT_EQ(festett, e.festett) << e.nev;
    }
}

// A text dump read stopped by a bad line keeps the lines before it: the grid shows them once
// its message is closed, as the rest of the window's refresh does.
TEST(Parancsok, AFailedDumpReadShowsOnTheGridAfterItsMessage) {
    Nyitott n;
    n.nezet(0, 0, 0, 0);
    // The first line sets the terrain of cell (1, 2) to 3; the second has a letter where the
    // column number belongs and stops the read.
    n.m.ir("vod.txt", "  1   2 TEREP 3\r\n  x   2 TEREP 9\r\n");
    n.g()->hatter().fill(Qt::magenta);
    const QRgb magenta = QColor(Qt::magenta).rgb();
    // Starts out true, so the check below also fails if no message ever comes up and the hook is
    // never run.
    bool uzenetKozbenFestett = true;
    // Runs while the message is open, and notes whether the cell that was read has already been
    // repainted by then.
    n.p->uzenetKozben = [&] { uzenetKozbenFestett = n.cella(1, 2).pixel(19, 19) != magenta; };
    belso(*n.w).File02Click();
    ASSERT_EQ(n.p->uzenetek.size(), 1u);
    // The line read before the bad one stays in the map; the failure does not roll it back.
    EXPECT_EQ(n.mezo(1, 2).terep, 3);
    EXPECT_FALSE(uzenetKozbenFestett);
    // The whole view is repainted, not just the cell the dump managed to change.
    for (int x = 0; x < 11; ++x)
        for (int y = 0; y < 9; ++y) EXPECT_NE(n.cella(x, y).pixel(19, 19), magenta) << x << " " << y;
}
