// Paging with Home and End and with Page Up and Page Down, the view following the cursor, the
// view clamp, and the digit places of a shown number.

#include "view/core/Navigacio.h"
#include "view/core/Szamjegyek.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

using namespace vod;

namespace vod {
// Failures name the four numbers and the level rather than the bytes.
void PrintTo(const NezetAllapot& n, std::ostream* o) {
    *o << "{Col " << n.Col << ", Row " << n.Row << ", LeftCol " << n.LeftCol << ", TopRow " << n.TopRow
       << ", " << SzintMerete(n.Szint).szazalek << "%}";
}
} // namespace vod

// Figures used throughout: columns run 0 to 839 and rows 0 to 127, so with 11 columns visible the
// last full page starts at 840 - 11 = 829. Home and End shift both LeftCol and Col by W, and each
// is then held to the map by itself.
TEST(Navigacio, HomeAndEndPageByTheVisibleColumns) {
    struct Eset {
        const char* nev;
        bool end;
        int W;
        // The End rows pin down when the cursor goes to 839: when the moved cursor reaches column
        // 829 or beyond. From 815 it moves to 826, short of 829, and stays there; from 820 it
        // moves to 831 and so goes to 839, while LeftCol is still the plain 815 + 11 = 826.
        NezetAllapot elotte, utana;
    } esetek[] = {
        {"Home at column 0 puts the cursor on 0", false, 11, {5, 3, 0, 0}, {0, 3, 0, 0}},
        {"Home near the left edge", false, 11, {8, 3, 4, 0}, {0, 3, 0, 0}},
        {"Home pages left", false, 11, {116, 3, 111, 0}, {105, 3, 100, 0}},
        {"End pages right", true, 11, {105, 3, 100, 0}, {116, 3, 111, 0}},
        {"End to the last full page", true, 11, {825, 3, 820, 0}, {839, 3, 829, 0}},
        {"End on the last page", true, 11, {839, 3, 829, 0}, {839, 3, 829, 0}},
        {"End on the last page moves the cursor to 839", true, 11, {830, 3, 829, 0}, {839, 3, 829, 0}},
        {"End, cursor rule on the last page", true, 11, {815, 3, 810, 0}, {826, 3, 821, 0}},
        {"End where the moved cursor lands on the last page", true, 11, {820, 3, 815, 0}, {839, 3, 826, 0}},
    };
    for (const auto& e : esetek) {
        NezetAllapot u = e.end ? EndLapozas(e.elotte, e.W) : HomeLapozas(e.elotte, e.W);
        EXPECT_EQ(u.Col, e.utana.Col) << e.nev;
        EXPECT_EQ(u.LeftCol, e.utana.LeftCol) << e.nev;
        // Paging sideways must leave the row alone. TopRow is not compared in this loop.
        EXPECT_EQ(u.Row, e.utana.Row) << e.nev;
    }
    // End, then Home, comes back.
    NezetAllapot n{105, 0, 100, 0};
    // The round trip holds only away from the edges: 105 goes to 116 and back. End from 825 lands
    // on 839, a shift of 14 rather than 11, so Home would not return to the start there.
    EXPECT_EQ(HomeLapozas(EndLapozas(n, 11), 11), n);
}

// The view moves just far enough to hold the cursor. Past the right edge LeftCol becomes c - V +
// 1, so column 11 with 11 visible gives 1; past the left edge LeftCol becomes c itself. Rows work
// the same way with H.
TEST(Navigacio, TheViewFollowsTheCursor) {
    struct Eset {
        const char* nev;
        NezetAllapot elotte;
        // The wanted cell may lie off the map; it is held to the map before the view follows. V
        // and H of 0 count as 1, otherwise c - V + 1 would put the view at 6, past the cursor on
        // 5.
        int c, r, V, H;
        NezetAllapot utana;
    } esetek[] = {
        {"inside the view only the cursor moves", {5, 5, 0, 0}, 6, 5, 11, 9, {6, 5, 0, 0}},
        {"one past the right edge", {10, 3, 0, 0}, 11, 3, 11, 9, {11, 3, 1, 0}},
        {"one past the left edge", {20, 3, 20, 0}, 19, 3, 11, 9, {19, 3, 19, 0}},
        {"one below the view", {3, 8, 0, 0}, 3, 9, 11, 9, {3, 9, 0, 1}},
        {"one above the view", {3, 10, 0, 10}, 3, 9, 11, 9, {3, 9, 0, 9}},
        {"a far jump puts the cursor in the last visible cell", {0, 0, 0, 0}, 500, 100, 11, 9,
         {500, 100, 490, 92}},
        {"beyond the last cell the cursor stays on it", {839, 127, 829, 119}, 840, 128, 11, 9,
         {839, 127, 829, 119}},
        {"before the first cell the cursor stays on it", {0, 0, 0, 0}, -1, -1, 11, 9, {0, 0, 0, 0}},
        {"no whole cell visible counts as one", {0, 0, 0, 0}, 5, 5, 0, 0, {5, 5, 5, 5}},
    };
    for (const auto& e : esetek) EXPECT_EQ(KurzorKovetes(e.elotte, e.c, e.r, e.V, e.H), e.utana) << e.nev;
}

// A page is H rows, at least 1, for the cursor and for TopRow. The last full page starts at 128 -
// 9 = 119, so Page Down from row 122 with TopRow 115 would reach 131 and 124 and ends at 127 and
// 119.
TEST(Navigacio, PageUpAndPageDownMoveByTheVisibleRows) {
    struct Eset {
        const char* nev;
        bool le; // Page Down
        // V matters although the paging is vertical: with the cursor on column 50 and LeftCol 0,
        // the view is also brought sideways to 50 - 11 + 1 = 40. With H at 200 the map fits whole,
        // so TopRow stays 0 and only the cursor moves.
        int V, H;
        NezetAllapot elotte, utana;
    } esetek[] = {
        {"Page Up pages", false, 11, 9, {3, 25, 0, 20}, {3, 16, 0, 11}},
        {"Page Up to the first page", false, 11, 9, {3, 13, 0, 5}, {3, 4, 0, 0}},
        {"Page Up: the cursor stops at row 0", false, 11, 9, {3, 8, 0, 5}, {3, 0, 0, 0}},
        {"Page Up at the top moves only the cursor", false, 11, 9, {3, 6, 0, 0}, {3, 0, 0, 0}},
        {"Page Up at the top and on row 0", false, 11, 9, {3, 0, 0, 0}, {3, 0, 0, 0}},
        {"Page Up at the top: the view follows a cursor off to the side", false, 11, 9, {50, 6, 0, 0},
         {50, 0, 40, 0}},
        {"Page Down pages", true, 11, 9, {3, 3, 0, 0}, {3, 12, 0, 9}},
        {"Page Down to the last full page", true, 11, 9, {3, 117, 0, 115}, {3, 126, 0, 119}},
        {"Page Down to the last page: the cursor stops at row 127", true, 11, 9, {3, 122, 0, 115},
         {3, 127, 0, 119}},
        {"Page Down on the last page moves only the cursor", true, 11, 9, {3, 120, 0, 119}, {3, 127, 0, 119}},
        {"Page Down on the last page and on row 127", true, 11, 9, {3, 127, 0, 119}, {3, 127, 0, 119}},
        {"no whole row visible pages by one", true, 11, 0, {3, 10, 0, 10}, {3, 11, 0, 11}},
        {"more rows visible than the map has", true, 11, 200, {3, 10, 0, 0}, {3, 127, 0, 0}},
    };
    for (const auto& e : esetek) {
        const NezetAllapot u = e.le ? PageDownLapozas(e.elotte, e.V, e.H) : PageUpLapozas(e.elotte, e.V, e.H);
        EXPECT_EQ(u, e.utana) << e.nev;
    }
}

// Cursor and corner get the same shift but stop at their own limits, so their distance can change
// at an edge: 3 columns right from LeftCol 828 stops at 829, while the cursor still goes the full
// way from 835 to 838.
TEST(Navigacio, WheelAndDragShiftTheViewAndTheCursorTogether) {
    struct Eset {
        const char* nev;
        int dc, dr, V, H;
        // An axis with a shift of 0 is not clamped either: LeftCol 835 stays, although 829 is the
        // last full page, and the cursor on column 5 is not brought into view.
        NezetAllapot elotte, utana;
    } esetek[] = {
        {"one notch down", 0, 3, 11, 9, {5, 20, 0, 15}, {5, 23, 0, 18}},
        {"two notches up", 0, -6, 11, 9, {5, 20, 0, 15}, {5, 14, 0, 9}},
        {"up near the top: the view as far as it can, the cursor by all", 0, -3, 11, 9, {5, 5, 0, 1},
         {5, 2, 0, 0}},
        {"up at the top: only the cursor", 0, -3, 11, 9, {5, 5, 0, 0}, {5, 2, 0, 0}},
        {"up at the top: the cursor stops at row 0", 0, -3, 11, 9, {5, 1, 0, 0}, {5, 0, 0, 0}},
        {"down near the bottom", 0, 3, 11, 9, {5, 125, 0, 118}, {5, 127, 0, 119}},
        {"down at the bottom on row 127", 0, 3, 11, 9, {5, 127, 0, 119}, {5, 127, 0, 119}},
        {"columns right", 3, 0, 11, 9, {105, 4, 100, 0}, {108, 4, 103, 0}},
        {"columns right near the last page", 3, 0, 11, 9, {835, 4, 828, 0}, {838, 4, 829, 0}},
        {"columns left at the first page, cursor stops at 0", -3, 0, 11, 9, {2, 4, 0, 0}, {0, 4, 0, 0}},
        {"a drag both ways", -2, 4, 11, 9, {50, 50, 45, 45}, {48, 54, 43, 49}},
        {"more rows visible than the map has", 0, 3, 11, 200, {5, 10, 0, 0}, {5, 13, 0, 0}},
        {"no move leaves an axis as it is", 0, 0, 11, 9, {5, 5, 835, 0}, {5, 5, 835, 0}},
    };
    for (const auto& e : esetek) EXPECT_EQ(NezetEltolas(e.elotte, e.dc, e.dr, e.V, e.H), e.utana) << e.nev;
}

// A notch is 120 units. Whole notches are returned and the rest, with its sign, is carried to the
// next call, so 100 and 100 give one notch and 80 left over.
TEST(Navigacio, WheelStepsAddUpToNotches) {
    struct Eset {
        const char* nev;
        // A change of direction discards the carried part first. In 60, -60, -60 the 60 is
        // dropped, and the two steps back make a full notch; plain adding would end at -60 with no
        // notch.
        std::vector<int> szogek;
        int fokok, maradek;
    } esetek[] = {
        {"one notch", {120}, 1, 0},
        {"one notch back", {-120}, -1, 0},
        {"two at once", {240}, 2, 0},
        {"touchpad steps add up", {40, 40, 40}, 1, 0},
        {"the remainder is kept", {100, 100}, 1, 80},
        {"turning back drops the part turned before", {60, -60, -60}, -1, 0},
        {"turning back after a notch", {180, -60}, 1, -60},
        {"backwards adds up too", {-90, -90}, -1, -60},
    };
    for (const auto& e : esetek) {
        // The remainder is passed by reference and must outlive the single step, so it is declared
        // outside the loop over the steps and starts at 0 for each case.
        int maradek = 0, fokok = 0;
        for (int s : e.szogek) fokok += GorgetesFokok(maradek, s);
        EXPECT_EQ(fokok, e.fokok) << e.nev;
        EXPECT_EQ(maradek, e.maradek) << e.nev;
    }
}

// Here the view has priority, the reverse of KurzorKovetes: the corner is held to the last full
// page, then the cursor is pulled into the view. With LeftCol 10 and 11 columns, a cursor on 50
// ends on 10 + 11 - 1 = 20.
TEST(Navigacio, ViewClampKeepsTheViewOnTheMap) {
    struct Eset {
        NezetAllapot elotte;
        int V, H;
        NezetAllapot utana;
    } esetek[] = {
        {{835, 60, 835, 60}, 11, 9, {835, 60, 829, 60}},
        {{835, 125, 835, 125}, 11, 9, {835, 125, 829, 119}},
        {{50, 20, 10, 0}, 11, 9, {20, 8, 10, 0}},   // cursor beyond the view: last visible cell
        {{0, 0, 0, 0}, 900, 200, {0, 0, 0, 0}},     // negative results count as 0
        {{839, 127, 839, 127}, 11, 9, {839, 127, 829, 119}},
    };
    for (const auto& e : esetek) EXPECT_EQ(NezetKorlat(e.elotte, e.V, e.H), e.utana);
}

// The cell becomes both cursor and wanted corner, and the corner is then held to the last full
// page. Column 835 therefore gives LeftCol 829, with the cursor still on 835.
TEST(Navigacio, TheGridFollowsTheMouseOverTheOverview) {
    struct Eset {
        const char* nev;
        NezetAllapot elotte;
        int c, r, V, H;
        // False stands for a grid not yet on screen. The old view at 0, 0 then limits the cursor
        // to 10 and 8, while the corner still moves to 829 and 60, so the cursor ends outside the
        // new view.
        bool kovet;
        NezetAllapot utana;
    } esetek[] = {
        {"the cell under the mouse becomes the cursor and the top-left cell", {137, 29, 124, 22}, 300, 50, 26, 15,
         true, {300, 50, 300, 50}},
        {"at the right edge the view stops at the last full page", {0, 0, 0, 0}, 835, 60, 11, 9, true,
         {835, 60, 829, 60}},
        {"at the bottom edge likewise", {0, 0, 0, 0}, 100, 125, 11, 9, true, {100, 125, 100, 119}},
        {"the last cell", {5, 5, 0, 0}, 839, 127, 11, 9, true, {839, 127, 829, 119}},
        {"a view wider than the map stays at 0", {5, 5, 0, 0}, 30, 20, 900, 200, true, {30, 20, 0, 0}},
        {"back to the first cell", {500, 100, 490, 92}, 0, 0, 11, 9, true, {0, 0, 0, 0}},
        // Before the grid is on screen the view does not follow the cursor, so the cursor is
        // drawn back into the view it had before the view moves.
        {"off screen the cursor is kept in the old view", {0, 0, 0, 0}, 835, 60, 11, 9, false,
         {10, 8, 829, 60}},
    };
    for (const auto& e : esetek)
        EXPECT_EQ(NagyTerkepKovetes(e.elotte, e.c, e.r, e.V, e.H, e.kovet), e.utana) << e.nev;
}

TEST(Navigacio, JumpsToACellAndToASavedPositionEndInTheViewClamp) {
    // An overview click or the go-to dialog: cursor and corner on the cell, then the clamp.
    EXPECT_EQ(NagyTerkepUgras({3, 3, 0, 0}, 835, 60, 11, 9, true), (NezetAllapot{835, 60, 829, 60}));
    // Both axes are clamped at once: the corner stops at 829 and 119, and the cursor keeps the
    // asked cell because it lies inside that view.
    EXPECT_EQ(NagyTerkepUgras({3, 3, 0, 0}, 835, 125, 11, 9, true), (NezetAllapot{835, 125, 829, 119}));
    EXPECT_EQ(NagyTerkepUgras({3, 3, 0, 0}, 200, 40, 11, 9, true), (NezetAllapot{200, 40, 200, 40}));
    // A saved position is a view: the cursor goes to its corner.
    EXPECT_EQ(PozicioUgras({105, 25, 100, 20}, 300, 60, 11, 9, true), (NezetAllapot{300, 60, 300, 60}));
    EXPECT_EQ(PozicioUgras({105, 25, 100, 20}, 835, 60, 11, 9, true), (NezetAllapot{835, 60, 829, 60}));
    // Jumping to the position already shown still moves the cursor, from 105, 25 to the corner
    // 100, 20.
    EXPECT_EQ(PozicioUgras({105, 25, 100, 20}, 100, 20, 11, 9, true), (NezetAllapot{100, 20, 100, 20}));
}

// On screen, the order in which the values are set shows in the result. For the last case the
// plain clamp wants row 18 with TopRow 10; setting the column first makes the grid follow row 22,
// so TopRow becomes 22 - 9 + 1 = 14. Row 18 is visible from there, and TopRow stays 14.
TEST(Navigacio, TheWindowSetsTheClampValueByValue) {
    struct Eset {
        const char* nev;
        NezetAllapot elotte;
        int V, H;
        NezetAllapot utana;
    } esetek[] = {
        {"nothing to clamp", {15, 15, 10, 10}, 11, 9, {15, 15, 10, 10}},
        {"the view beyond the right edge", {835, 60, 835, 60}, 11, 9, {835, 60, 829, 60}},
        {"the cursor beyond the last visible column", {25, 12, 10, 10}, 11, 9, {20, 12, 10, 10}},
        // The column is set first, and the grid brings the row, still beyond the view, into
        // view with it, before the row is set.
        {"the cursor beyond both: the view follows its row first", {25, 22, 10, 10}, 11, 9, {20, 18, 10, 14}},
    };
    for (const auto& e : esetek) EXPECT_EQ(NezetKorlatBeallitas(e.elotte, e.V, e.H, true), e.utana) << e.nev;
    // Before the grid is on screen the clamp's values are what the window sets.
    const NezetAllapot n{25, 22, 10, 10};
    EXPECT_EQ(NezetKorlatBeallitas(n, 11, 9, false), NezetKorlat(n, 11, 9));
}

// The number is laid out over four places, aligned right, and elso is the place of its first
// digit, counted from 1. It tells a leading zero from a real one: 305 has elso 2, and 0 has elso
// 4, so one zero remains. Five-digit numbers keep their first four digits, so 12345 gives 1, 2, 3,
// 4.
TEST(Navigacio, DigitPlacesOfANumber) {
    struct Eset {
        std::uint16_t szam;
        int elso;
        std::array<int, 4> jegy;
    } esetek[] = {{7, 4, {0, 0, 0, 7}}, {305, 2, {0, 3, 0, 5}}, {0, 4, {0, 0, 0, 0}},
                  {12345, 1, {1, 2, 3, 4}}, {65535, 1, {6, 5, 5, 3}}, {1000, 1, {1, 0, 0, 0}}};
    for (const auto& e : esetek) {
        Szamjegyek s = SzamjegyekSzamra(e.szam);
        EXPECT_EQ(s.elso, e.elso) << e.szam;
        // The whole array is compared, so the places before elso must hold 0 as well.
        EXPECT_EQ(s.jegy, e.jegy) << e.szam;
    }
}
