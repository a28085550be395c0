/*
 * Checks how KodokBetoltese turns a 1600-byte file into fog flags on the map plane. The bytes fill
 * a 40 by 40 square from (672, 44), with y running fastest, and only the value 1 sets a flag. Most
 * tests write a file through betolt, which loads it over a plane full of ones, and compare the
 * cells that kodosCellak collects.
 */
#include "model/Hiba.h"
#include "model/Kod.h"
#include "tests/core/TempMappa.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

using namespace vod;
using vodteszt::TempMappa;
using vodteszt::irFajl;

namespace {

// Cells come out by rising x, then y, and the comparisons with expected lists rely on that order.
// Any nonzero flag counts, so tests that need exactly 1 check the value separately.
std::vector<std::pair<int, int>> kodosCellak(const FlagTerkep& kod) {
    std::vector<std::pair<int, int>> ki;
    for (int x = 0; x < Oszlopok; ++x)
        for (int y = 0; y < Sorok; ++y)
            if (kod(x, y) != 0) ki.emplace_back(x, y);
    return ki;
}

FlagTerkep betolt(const TempMappa& mappa, const std::string& tartalom) {
    irFajl(mappa / KodFajl, tartalom);
    FlagTerkep kod;
    kod.flagek.fill(1); // loading starts from a clear plane
    KodokBetoltese(kod, mappa / KodFajl);
    return kod;
}

} // namespace

struct BajtCella {
    std::size_t bajt;
    int x, y;
};

void PrintTo(const BajtCella& e, std::ostream* os) {
    *os << "byte " << e.bajt << " -> (" << e.x << "," << e.y << ")";
}

class KodBajt : public ::testing::TestWithParam<BajtCella> {};

// Byte i belongs to x = 672 + i / 40, y = 44 + i % 40: byte 41 gives (673, 45) and byte 1599 gives
// (711, 83).
TEST_P(KodBajt, ByteOneFogsExactlyItsCell) {
    const BajtCella e = GetParam();
    TempMappa mappa;
    std::string fajl(1600, '\0');
    fajl[e.bajt] = 1;
    const FlagTerkep kod = betolt(mappa, fajl);
    EXPECT_EQ(kodosCellak(kod), (std::vector<std::pair<int, int>>{{e.x, e.y}}));
    EXPECT_EQ(kod.flagek[static_cast<std::size_t>(e.x) * Sorok + e.y], 1);
}

INSTANTIATE_TEST_SUITE_P(Kod, KodBajt,
                         ::testing::Values(BajtCella{0, 672, 44}, BajtCella{39, 672, 83},
                                           BajtCella{40, 673, 44}, BajtCella{41, 673, 45},
                                           BajtCella{1599, 711, 83}));

class KodNemEgy : public ::testing::TestWithParam<unsigned char> {};

TEST_P(KodNemEgy, OtherValuesLeaveTheCellClear) {
    TempMappa mappa;
    std::string fajl(1600, static_cast<char>(GetParam()));
    fajl[800] = 1; // (692, 44): shows the file was read
    EXPECT_EQ(kodosCellak(betolt(mappa, fajl)), (std::vector<std::pair<int, int>>{{692, 44}}));
}

INSTANTIATE_TEST_SUITE_P(Kod, KodNemEgy, ::testing::Values(0, 2, 255));

TEST(Kod, AllOnesFogExactlyTheSquare) {
    TempMappa mappa;
    const FlagTerkep kod = betolt(mappa, std::string(1600, '\x01'));
    const auto cellak = kodosCellak(kod);
    // Each cell is collected once, so 1600 cells that all lie inside the 40 by 40 square must fill
    // it completely.
    ASSERT_EQ(cellak.size(), 1600u);
    for (auto [x, y] : cellak) {
        EXPECT_TRUE(x >= 672 && x <= 711 && y >= 44 && y <= 83) << x << "," << y;
        EXPECT_EQ(kod(x, y), 1);
    }
    EXPECT_EQ(kod(671, 44), 0);
    EXPECT_EQ(kod(672, 84), 0);
    EXPECT_EQ(kod(712, 83), 0);
    EXPECT_EQ(kod(672, 43), 0);
}

TEST(Kod, BytesBehindThe1600AreIgnored) {
    TempMappa mappa;
    std::string fajl(1700, '\x01');
    // Only the last 100 bytes stay 1, so any flag found would come from behind the square's data.
    fajl.replace(0, 1600, 1600, '\0');
    EXPECT_TRUE(kodosCellak(betolt(mappa, fajl)).empty());
}

TEST(Kod, ShortFileFailsWithTheWholePlaneClear) {
    TempMappa mappa;
    irFajl(mappa / KodFajl, std::string(1599, '\x01'));
    FlagTerkep kod;
    kod.flagek.fill(1);
    try {
        KodokBetoltese(kod, mappa / KodFajl);
        FAIL() << "a short fog file must not load silently";
    } catch (const VodHiba& e) {
        EXPECT_NE(std::string(e.what()).find((mappa / KodFajl).string()), std::string::npos);
    }
    // Neither the old ones in the plane nor the 1599 bytes that were present may leave a flag
    // behind after the failure.
    EXPECT_TRUE(kodosCellak(kod).empty());
}
