// The zoom levels: stepping, vod.ini's values, the grid's layout and counts at each level, the
// view after a change of level around a point (the cell under it stays), the cell under a
// point, and the rulers' labels.

#include "model/MezoRecord.h"
#include "view/core/Nagyitas.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

using namespace vod;

namespace vod {
void PrintTo(const NezetAllapot& n, std::ostream* o); // test_navigacio.cpp
} // namespace vod

namespace {
constexpr Nagyitas N100 = Nagyitas::Szaz, N50 = Nagyitas::Otven, N25 = Nagyitas::Negyed,
                   N12 = Nagyitas::Nyolcad;
}

TEST(Nagyitas, StepsStopAtTheFirstAndTheLastLevel) {
    EXPECT_EQ(NagyitasLepes(N100, -1), N50);
    EXPECT_EQ(NagyitasLepes(N50, -1), N25);
    EXPECT_EQ(NagyitasLepes(N25, -1), N12);
    EXPECT_EQ(NagyitasLepes(N12, -1), N12);
    EXPECT_EQ(NagyitasLepes(N12, 1), N25);
    EXPECT_EQ(NagyitasLepes(N50, 1), N100);
    EXPECT_EQ(NagyitasLepes(N100, 1), N100);
}

TEST(Nagyitas, TheSettingsValuesAndAnyOtherAs100) {
    EXPECT_EQ(NagyitasErtekbol(100), N100);
    EXPECT_EQ(NagyitasErtekbol(50), N50);
    EXPECT_EQ(NagyitasErtekbol(25), N25);
    EXPECT_EQ(NagyitasErtekbol(12), N12);
    for (long rossz : {0L, 13L, 125L, -50L, 200L, 1L}) EXPECT_EQ(NagyitasErtekbol(rossz), N100) << rossz;
    for (Nagyitas n : {N100, N50, N25, N12}) EXPECT_EQ(NagyitasErtekbol(SzintMerete(n).szazalek), n);
}

TEST(Nagyitas, TheGridTakesWholeCellsOfItsLevelAndCountsAtMostTheMap) {
    struct Eset {
        int w, h;
        Nagyitas n;
        RacsElrendezes vart;
    } esetek[] = {
        {450, 370, N100, {439, 359, 11, 9}},
        {1925, 1085, N100, {1919, 1079, 48, 27}},
        {450, 370, N50, {439, 359, 22, 18}},
        {450, 370, N25, {449, 369, 45, 37}},
        {450, 370, N12, {450, 370, 90, 74}},
        // 12.5 % of a 1920 x 1080 grid: 384 columns, the map's 128 rows.
        {1920, 1080, N12, {1920, 1080, 384, 128}},
        {1920, 1440, N25, {1919, 1439, 192, 128}},
        {5000, 700, N12, {5000, 700, 840, 128}},
        {3, 3, N100, {0, 0, 0, 0}},
        {0, 0, N12, {0, 0, 0, 0}},
    };
    for (const Eset& e : esetek) {
        const RacsElrendezes r = RacsElrendezese(e.w, e.h, e.n);
        EXPECT_EQ(r.w, e.vart.w) << e.w << " " << SzintMerete(e.n).szazalek;
        EXPECT_EQ(r.h, e.vart.h) << e.h << " " << SzintMerete(e.n).szazalek;
        EXPECT_EQ(r.V, e.vart.V) << e.w << " " << SzintMerete(e.n).szazalek;
        EXPECT_EQ(r.H, e.vart.H) << e.h << " " << SzintMerete(e.n).szazalek;
    }
}

TEST(Nagyitas, TheCellUnderTheMouseStaysUnderIt) {
    struct Eset {
        const char* nev;
        NezetAllapot elotte;
        Nagyitas uj;
        int px, py, V, H;
        NezetAllapot vart;
    } esetek[] = {
        // 100 % to 50 % over cell (105, 23): at 50 % pixel (210, 130) lies in the 11th column.
        {"out, middle", {100, 20, 100, 20, N100}, N50, 210, 130, 22, 18, {100, 20, 95, 17, N50}},
        {"in, middle", {100, 20, 95, 17, N50}, N100, 210, 130, 11, 9, {100, 20, 100, 20, N100}},
        {"out to 12.5 %, all rows", {300, 60, 300, 50, N25}, N12, 200, 100, 90, 128, {300, 60, 280, 0, N12}},
        {"in from 12.5 %", {300, 60, 280, 0, N12}, N25, 203, 311, 45, 37, {300, 60, 300, 31, N25}},
        // At the left and top edges the view stops at 0; the cell is then where the edge puts it.
        {"left edge", {2, 2, 1, 1, N100}, N50, 200, 200, 22, 18, {2, 2, 0, 0, N50}},
        // At the right edge the view stops at the last full page.
        {"right edge", {835, 120, 829, 119, N100}, N50, 400, 300, 22, 18, {835, 120, 818, 110, N50}},
        {"right edge in", {830, 100, 818, 110, N50}, N100, 430, 10, 11, 9, {830, 110, 829, 110, N100}},
        // The cursor outside the new view comes to its nearest edge.
        {"cursor brought in from the left",
         {101, 20, 100, 20, N50},
         N100,
         400,
         60,
         11,
         9,
         {110, 22, 110, 22, N100}},
        {"cursor brought in from the right and below",
         {120, 40, 100, 20, N50},
         N100,
         100,
         20,
         11,
         9,
         {113, 29, 103, 21, N100}},
    };
    for (const Eset& e : esetek) {
        const NezetAllapot u = NagyitasPontKorul(e.elotte, e.uj, e.px, e.py, e.V, e.H);
        EXPECT_EQ(u, e.vart) << e.nev;
        // Away from the edges the same cell lies under the point at the new level.
        const RacsCella regi = PontCella(e.elotte, e.px, e.py), most = PontCella(u, e.px, e.py);
        if (u.LeftCol > 0 && u.LeftCol < Oszlopok - e.V) {
            EXPECT_EQ(most.c, regi.c) << e.nev;
        }
        if (u.TopRow > 0 && u.TopRow < Sorok - e.H) {
            EXPECT_EQ(most.r, regi.r) << e.nev;
        }
    }
}

TEST(Nagyitas, TheCellUnderAPointAndBeyondTheMap) {
    const NezetAllapot n{0, 0, 700, 0, N12};
    const RacsCella a = PontCella(n, 12, 639);
    EXPECT_EQ(a.c, 702);
    EXPECT_EQ(a.r, 127);
    EXPECT_FALSE(a.kint);
    const RacsCella b = PontCella(n, 4, 640);
    EXPECT_EQ(b.r, 128);
    EXPECT_TRUE(b.kint);
    EXPECT_TRUE(PontCella(n, 700, 0).kint); // column 840
    const RacsCella c = PontCella({0, 0, 10, 10, N50}, 39, 40);
    EXPECT_EQ(c.c, 11);
    EXPECT_EQ(c.r, 12);
    EXPECT_EQ(KurzorKozepe({12, 13, 10, 10, N50}).x, 50);
    EXPECT_EQ(KurzorKozepe({12, 13, 10, 10, N50}).y, 70);
}

TEST(Nagyitas, RulersLabelTheNumbersOfTheLevelsStep) {
    std::vector<VonalzoFelirat> f;
    VonalzoFeliratok(7, 4, N100, f);
    ASSERT_EQ(f.size(), 4u);
    EXPECT_EQ(f[0].szam, 7);
    EXPECT_EQ(f[3].cella, 3);
    VonalzoFeliratok(7, 10, N50, f); // 8, 10, 12, 14, 16
    ASSERT_EQ(f.size(), 5u);
    EXPECT_EQ(f[0].szam, 8);
    EXPECT_EQ(f[0].cella, 1);
    VonalzoFeliratok(3, 12, N25, f); // 5, 10
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[1].szam, 10);
    VonalzoFeliratok(456, 384, N12, f); // 460 .. 830: 38 labels
    ASSERT_EQ(f.size(), 38u);
    EXPECT_EQ(f.front().szam, 460);
    EXPECT_EQ(f.back().szam, 830);
    EXPECT_EQ(f.back().cella, 374);
    VonalzoFeliratok(0, 128, N12, f);
    EXPECT_EQ(f.size(), 13u);
    EXPECT_EQ(f.front().szam, 0);
}
