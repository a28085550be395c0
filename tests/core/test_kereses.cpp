#include "search/core/Kereses.h"

#include <gtest/gtest.h>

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

TEST(TalalatokKijelolese, MarksTheHitsOnly) {
    Terkep t;
    FlagTerkep talalat;
    talalat(2, 3) = 1;
    t.adat.mezo(7, 7).jelolt = 1;
    TalalatokKijelolese(t, talalat);
    EXPECT_EQ(t.adat.mezo(2, 3).jelolt, 1);
    EXPECT_EQ(t.adat.mezo(7, 7).jelolt, 1);
    EXPECT_EQ(t.adat.mezo(2, 4).jelolt, 0);
    EXPECT_TRUE(t.TerkepValtozott);
}
