// The overview's pictures of every mode, from the map as the overview was built.

#include "view/core/NagyTerkepKep.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

using namespace vod;

namespace {

constexpr std::size_t N = static_cast<std::size_t>(Oszlopok) * Sorok;
constexpr std::uint32_t Feher = 0xFFFFFFFFu, Fekete = 0xFF000000u;

struct Kepek {
    std::vector<std::uint32_t> szines = std::vector<std::uint32_t>(N, 0x12345678u);
    std::vector<std::uint32_t> fekete = std::vector<std::uint32_t>(N, 0x12345678u);
    std::vector<std::uint32_t> talalatok = std::vector<std::uint32_t>(N, 0x12345678u);
    NagyTerkepCelok celok() { return {szines.data(), fekete.data(), talalatok.data()}; }
    static std::uint32_t pont(const std::vector<std::uint32_t>& k, int x, int y) {
        return k[static_cast<std::size_t>(y) * Oszlopok + x];
    }
};

// A map whose cells (x, 0) have terrain x (0..30), the last cell 6.
std::unique_ptr<TerkepAdat> terkep() {
    auto a = std::make_unique<TerkepAdat>();
    for (int x = 0; x <= 30; ++x) a->mezo(x, 0).terep = static_cast<std::uint8_t>(x);
    a->mezo(839, 127).terep = 6;
    return a;
}

} // namespace

TEST(NagyTerkepKep, ColourAndBlackPicturesByTerrainAndTheHitPictureAsTheColourOne) {
    const auto a = terkep();
    Kepek k;
    NagyTerkepKepek(*a, k.celok());
    const struct {
        int terep;
        std::uint32_t szines, fekete;
    } esetek[] = {{0, 0xFF000060u, Fekete},   {1, 0xFF0000CCu, 0xFF0000CCu}, {5, 0xFF00FF00u, Fekete},
                  {6, 0xFFFF0000u, 0xFFFF0000u}, {13, 0xFF0000CCu, Fekete}, {24, 0xFF0CF5EDu, Fekete},
                  {25, Fekete, Fekete},       {30, Fekete, Fekete}};
    for (const auto& e : esetek) {
        EXPECT_EQ(Kepek::pont(k.szines, e.terep, 0), e.szines) << e.terep;
        EXPECT_EQ(Kepek::pont(k.fekete, e.terep, 0), e.fekete) << e.terep;
    }
    EXPECT_EQ(Kepek::pont(k.szines, 839, 127), 0xFFFF0000u); // row-major: the last pixel is the last cell
    EXPECT_EQ(Kepek::pont(k.szines, 0, 1), 0xFF000060u);
    EXPECT_EQ(k.talalatok, k.szines); // a build shows no hits
    // Made again from the build's source, without hits, whatever the black setting: the same.
    Kepek ujra;
    NagyTerkepKepek(NagyTerkepKepek(*a, {}), nullptr, true, ujra.celok());
    EXPECT_EQ(ujra.szines, k.szines);
    EXPECT_EQ(ujra.fekete, k.fekete);
    EXPECT_EQ(ujra.talalatok, k.szines);
    // Only the colour picture, as the map pictures ask.
    Kepek csak;
    NagyTerkepKepek(*a, {.szines = csak.szines.data()});
    EXPECT_EQ(csak.szines, k.szines);
    EXPECT_EQ(csak.fekete, std::vector<std::uint32_t>(N, 0x12345678u));
}

TEST(NagyTerkepKep, HitsWhiteOnTheChosenBase) {
    const auto a = terkep();
    FlagTerkep t;
    t(5, 0) = 1;
    t(839, 127) = 2;
    for (bool feketeAlap : {false, true}) {
        Kepek k;
        NagyTerkepKepek(NagyTerkepKepek(*a, {}), &t, feketeAlap, k.celok());
        const auto& alap = feketeAlap ? k.fekete : k.szines;
        for (int y = 0; y < Sorok; ++y)
            for (int x = 0; x < Oszlopok; ++x) {
                const std::uint32_t vart = t(x, y) != 0 ? Feher : Kepek::pont(alap, x, y);
                ASSERT_EQ(Kepek::pont(k.talalatok, x, y), vart) << x << "," << y << " " << feketeAlap;
            }
        EXPECT_NE(Kepek::pont(k.fekete, 2, 0), Kepek::pont(k.szines, 2, 0)); // the two bases differ
    }
}

// The pictures come from the map as it was at the build, and a missing picture is left alone.
TEST(NagyTerkepKep, PicturesOfTheMapAsBuiltAndOnlyThoseAskedFor) {
    auto a = terkep();
    const NagyTerkepForras f = NagyTerkepKepek(*a, {});
    a->mezo(5, 0).terep = 6;
    Kepek k;
    FlagTerkep t;
    t(1, 0) = 1;
    NagyTerkepKepek(f, &t, false, {.szines = k.szines.data(), .talalatok = k.talalatok.data()});
    EXPECT_EQ(Kepek::pont(k.szines, 5, 0), 0xFF00FF00u);
    EXPECT_EQ(Kepek::pont(k.talalatok, 5, 0), 0xFF00FF00u);
    EXPECT_EQ(Kepek::pont(k.talalatok, 1, 0), Feher);
    EXPECT_EQ(k.fekete, std::vector<std::uint32_t>(N, 0x12345678u));
}
