// The overview's age colours by the days since a cell's date, against today's date pinned.

#include "model/Datum.h"
#include "view/core/AdatKor.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

using namespace vod;

namespace {

struct MaiNap {
    MaiNap() { maiNapBeallitasa(std::chrono::year_month_day{std::chrono::year{2024}, std::chrono::June, std::chrono::day{15}}); }
    ~MaiNap() { maiNapBeallitasa(std::nullopt); }
};

} // namespace

TEST(AdatKor, ColoursAtTheBandEdgesCountedFromToday) {
    const MaiNap pin;
    const std::uint16_t ma = MaiDatum();
    const struct {
        int napja; // days before today; negative: after today
        std::uint32_t szin;
        int kor;
    } esetek[] = {{0, 0xFF00C800u, 0},       {7, 0xFF00C800u, 7},        {8, 0xFFAADC00u, 8},
                  {30, 0xFFAADC00u, 30},     {31, 0xFFF0C800u, 31},      {90, 0xFFF0C800u, 90},
                  {91, 0xFFF07800u, 91},     {365, 0xFFF07800u, 365},    {366, 0xFFB40000u, 366},
                  {-1, 0xFF00C800u, 0},      {-400, 0xFF00C800u, 0}};
    for (const auto& e : esetek) {
        const auto d = static_cast<std::uint16_t>(ma - e.napja);
        EXPECT_EQ(AdatKorSzin(d, ma), e.szin) << e.napja;
        EXPECT_EQ(AdatKorNapok(d, ma), e.kor) << e.napja;
    }
    EXPECT_EQ(AdatKorSzin(0, ma), 0xFF000000u); // no date
    EXPECT_EQ(AdatKorNapok(0, ma), -1);
}

TEST(AdatKor, PictureRowMajorAndItsSourceTellsTheAgeOfEachCell) {
    const MaiNap pin;
    const std::uint16_t ma = MaiDatum();
    auto a = std::make_unique<TerkepAdat>();
    a->mezo(839, 127).datum = static_cast<std::uint16_t>(ma - 40);
    a->mezo(3, 0).datum = ma;
    std::vector<std::uint32_t> kep(static_cast<std::size_t>(Oszlopok) * Sorok, 0x12345678u);
    const AdatKorForras f = AdatKorKep(*a, ma, kep.data());
    EXPECT_EQ(kep.back(), 0xFFF0C800u);
    EXPECT_EQ(kep[3], 0xFF00C800u);
    EXPECT_EQ(kep[Oszlopok], 0xFF000000u); // (0, 1): no date
    EXPECT_EQ(f.napok(839, 127), 40);
    EXPECT_EQ(f.napok(3, 0), 0);
    EXPECT_EQ(f.napok(0, 1), -1);
    // Taken at the build: a later change of the map leaves the source as the picture shows.
    a->mezo(3, 0).datum = 0;
    EXPECT_EQ(f.napok(3, 0), 0);
}
