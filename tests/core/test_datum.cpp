#include "model/Datum.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>

using namespace vod;
using std::chrono::year_month_day;

namespace {

year_month_day nap(int ev, unsigned honap, unsigned nap) {
    return year_month_day{std::chrono::year{ev}, std::chrono::month{honap}, std::chrono::day{nap}};
}

// Pins "today" for one test and lets the clock go again afterwards.
struct RogzitettMa {
    explicit RogzitettMa(year_month_day ma) { maiNapBeallitasa(ma); }
    ~RogzitettMa() { maiNapBeallitasa(std::nullopt); }
};

} // namespace

struct DatumEset {
    year_month_day ma;
    std::uint16_t vart;
};

std::string datumKi(const year_month_day& d) {
    return std::to_string(int(d.year())) + "-" + std::to_string(unsigned(d.month())) + "-" +
           std::to_string(unsigned(d.day()));
}

void PrintTo(const DatumEset& e, std::ostream* os) { *os << datumKi(e.ma) << " -> " << e.vart; }

class MaiDatumTabla : public ::testing::TestWithParam<DatumEset> {};

TEST_P(MaiDatumTabla, DayNumberOfTheDate) {
    const DatumEset e = GetParam();
    EXPECT_EQ(MaiDatum(e.ma), e.vart);
    RogzitettMa rogzites(e.ma);
    EXPECT_EQ(MaiDatum(), e.vart);
}

INSTANTIATE_TEST_SUITE_P(
    Datum, MaiDatumTabla,
    ::testing::Values(DatumEset{nap(1995, 3, 1), 1}, DatumEset{nap(1995, 2, 28), 0},
                      DatumEset{nap(1995, 12, 31), 306}, DatumEset{nap(1996, 1, 1), 307},
                      DatumEset{nap(1996, 2, 28), 365}, DatumEset{nap(1996, 3, 1), 366},
                      // 29 February has no number of its own: it counts as 1 March.
                      DatumEset{nap(1996, 2, 29), 366}, DatumEset{nap(2024, 2, 15), 10572},
                      DatumEset{nap(2024, 2, 29), 10586}, DatumEset{nap(2024, 3, 1), 10586},
                      DatumEset{nap(2023, 3, 1), 10221},
                      // 16-bit wrap: 17 September 2174 is day 65,536.
                      DatumEset{nap(2174, 9, 16), 65535}, DatumEset{nap(2174, 9, 17), 0},
                      DatumEset{nap(2174, 9, 18), 1},
                      // Before the start of the numbering the value wraps downwards.
                      DatumEset{nap(1995, 1, 1), 65478}));

TEST(Datum, FullValueDoesNotWrap) {
    EXPECT_EQ(TeljesDatumErtek(2174, 9, 17), 65536);
    EXPECT_EQ(TeljesDatumErtek(1995, 1, 1), -58);
    EXPECT_EQ(DatumErtek(2024, 3, 1), 10586);
}

struct SzovegEset {
    std::uint16_t datum;
    year_month_day ma;
    const char* vart;
};

void PrintTo(const SzovegEset& e, std::ostream* os) { *os << e.datum << " on " << datumKi(e.ma); }

class DatumSzovegTabla : public ::testing::TestWithParam<SzovegEset> {};

TEST_P(DatumSzovegTabla, TextOfTheStoredDay) {
    const SzovegEset e = GetParam();
    EXPECT_EQ(DatumSzoveg(e.datum, e.ma), e.vart);
}

INSTANTIATE_TEST_SUITE_P(
    Datum, DatumSzovegTabla,
    ::testing::Values(
        SzovegEset{0, nap(2024, 3, 1), "D\xE1tum: ismeretlen"},
        SzovegEset{10586, nap(2024, 3, 1), "D\xE1tum: 2024.3.1."},
        // Stored on 15 February 2024: a leap day lies between it and today, so one day later.
        SzovegEset{10572, nap(2024, 3, 1), "D\xE1tum: 2024.2.16."},
        // The same day seen a year earlier, 351 real days ahead.
        SzovegEset{10572, nap(2023, 3, 1), "D\xE1tum: 2024.2.15."},
        SzovegEset{365, nap(1996, 3, 1), "D\xE1tum: 1996.2.29."},
        SzovegEset{10586, nap(2024, 2, 29), "D\xE1tum: 2024.2.29."},
        SzovegEset{10586, nap(2023, 3, 1), "D\xE1tum: 2024.2.29."},
        SzovegEset{10220, nap(2023, 3, 1), "D\xE1tum: 2023.2.28."},
        SzovegEset{10000, nap(2024, 3, 1), "D\xE1tum: 2022.7.24."},
        // Eight leap days since 1995 (1996 .. 2024).
        SzovegEset{1, nap(2024, 3, 1), "D\xE1tum: 1995.3.9."},
        SzovegEset{65535, nap(2024, 3, 1), "D\xE1tum: 2174.8.11."},
        // Today past the 16-bit wrap: the distance is still counted with full integers.
        SzovegEset{65535, nap(2174, 9, 18), "D\xE1tum: 2174.9.16."}));

TEST(Datum, CellTextUsesTheCellsDateAndToday) {
    TerkepAdat adat;
    adat.mezo(839, 127).datum = 10572;
    RogzitettMa rogzites(nap(2024, 3, 1));
    EXPECT_EQ(DatumSzoveg(adat, 839, 127), "D\xE1tum: 2024.2.16.");
    EXPECT_EQ(DatumSzoveg(adat, 838, 127), "D\xE1tum: ismeretlen");
}
