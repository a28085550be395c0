#include "search/core/Kereses.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

using namespace vod;

namespace {

namespace K = ObjektumKategoria;

std::vector<std::pair<int, int>> talalatok(const FlagTerkep& t) {
    std::vector<std::pair<int, int>> v;
    for (int x = 0; x < Oszlopok; ++x)
        for (int y = 0; y < Sorok; ++y)
            if (t(x, y)) v.emplace_back(x, y);
    return v;
}

struct Vilag {
    TerkepAdat adat;
    FlagTerkep talalat;
    Vilag() {
        adat.mezo(0, 0).slotok[0] = {K::Oltar, 0, 3};   // altar 3
        adat.mezo(5, 9).slotok[19] = {K::Oltar, 0, 8};  // altar 8, only in slot 20
        adat.mezo(839, 127).slotok[2] = {K::Noveny, 0, 3};
        adat.mezo(839, 127).slotok[3] = {K::Oltar, 0, 3};
        adat.mezo(100, 50).slotok[0] = {K::Epulet, 0, 12};
    }
};

using Cellak = std::vector<std::pair<int, int>>;

} // namespace

TEST(ObjektumKereses, CategoryWithAnyNumberOrWithOneNumber) {
    struct Eset {
        int c;
        long n;
        Cellak vart;
    } esetek[] = {
        {K::Oltar, 0, {{0, 0}, {5, 9}, {839, 127}}},
        {K::Oltar, 3, {{0, 0}, {839, 127}}},
        {K::Oltar, 8, {{5, 9}}},
        {K::Noveny, 0, {{839, 127}}},
        {K::EpithetoTerkapu, 0, {}},
    };
    for (const auto& e : esetek) {
        Vilag v;
        v.talalat(3, 3) = 1; // an old hit: gone without plusz
        ObjektumKereses(v.adat, v.talalat, e.c, e.n, false);
        EXPECT_EQ(talalatok(v.talalat), e.vart) << e.c << "/" << e.n;
    }
}

TEST(ObjektumKereses, PluszAddsToTheHitsOfBefore) {
    Vilag v;
    ObjektumKereses(v.adat, v.talalat, 4, 0, false);
    ObjektumKereses(v.adat, v.talalat, 7, 8, true);
    EXPECT_EQ(talalatok(v.talalat), (Cellak{{5, 9}, {100, 50}}));
    ObjektumKereses(v.adat, v.talalat, 7, 8, false);
    EXPECT_EQ(talalatok(v.talalat), (Cellak{{5, 9}}));
}

// The slot's spare byte never takes part; a category or number that no slot can hold (the
// dialog never gives one, but the routine takes an int and a long) finds nothing, not its
// low bits.
TEST(ObjektumKereses, SpareByteAndValuesOutOfRange) {
    struct Eset {
        int c;
        long n;
        Cellak vart;
    } esetek[] = {
        {7, 3, {{2, 2}}},
        {7, 0, {{2, 2}}},
        {7 + 256, 0, {}},
        {7, 3 + 65536, {}},
        {-249, 0, {}}, // -249 & 0xFF == 7
        {9, 65535, {{6, 100}}},
    };
    for (const auto& e : esetek) {
        TerkepAdat adat;
        FlagTerkep talalat;
        adat.mezo(2, 2).slotok[5] = {7, 0xAB, 3};
        adat.mezo(6, 100).slotok[19] = {9, 0xFF, 65535};
        ObjektumKereses(adat, talalat, e.c, e.n, false);
        EXPECT_EQ(talalatok(talalat), e.vart) << e.c << "/" << e.n;
    }
}

// An old hit keeps its flag under plusz; a cell that is no hit stays 0.
TEST(ObjektumKereses, PluszKeepsTheOldFlagAsItWas) {
    TerkepAdat adat;
    FlagTerkep talalat;
    talalat(4, 4) = 5;
    adat.mezo(4, 4).slotok[0] = {3, 0, 1};
    ObjektumKereses(adat, talalat, 3, 1, true);
    EXPECT_EQ(talalat(4, 4), 5);
    ObjektumKereses(adat, talalat, 3, 1, false);
    EXPECT_EQ(talalat(4, 4), 1);
}

TEST(RegiMezokKeresese, CellsOlderThanTheDaysWithOrWithoutTheUndatedOnes) {
    const std::uint16_t ma = 10000;
    auto a = std::make_unique<TerkepAdat>();
    for (int x = 0; x < Oszlopok; ++x)
        for (int y = 0; y < Sorok; ++y) a->mezo(x, y).datum = ma; // all seen today
    a->mezo(1, 1).datum = ma - 30; // exactly 30 days: not older
    a->mezo(2, 2).datum = ma - 31;
    a->mezo(839, 127).datum = 1;
    a->mezo(4, 4).datum = ma + 50; // after today: counts as today
    a->mezo(5, 5).datum = 0;
    auto t = std::make_unique<FlagTerkep>();
    t->flagek.fill(1); // the hits of before are replaced
    RegiMezokKeresese(*a, *t, 30, false, ma);
    EXPECT_EQ(talalatok(*t), (Cellak{{2, 2}, {839, 127}}));
    RegiMezokKeresese(*a, *t, 30, true, ma);
    EXPECT_EQ(talalatok(*t), (Cellak{{2, 2}, {5, 5}, {839, 127}}));
    RegiMezokKeresese(*a, *t, 1, false, ma);
    EXPECT_EQ(talalatok(*t), (Cellak{{1, 1}, {2, 2}, {839, 127}}));
}
