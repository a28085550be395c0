/*
 * Turns calendar dates into the day numbers stored with the cells, and such numbers back into
 * display text. DatumErtek cuts TeljesDatumErtek to 16 bits, while DatumSzoveg measures the
 * distance from today with the uncut value. Today comes from maiNap, where a day pinned through
 * maiNapBeallitasa replaces the clock until an empty value is set.
 */
#include "model/Datum.h"

#include "model/Fajl.h"

#include <ctime>

namespace vod {

namespace {
constexpr int HonapHosszak[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
std::optional<std::chrono::year_month_day> rogzitettNap;
} // namespace

// The -59 cancels January and February, so 1 March 1995 gives -59 + 31 + 28 + 1 = 1. With no leap
// days counted, 29 February 1996 and 1 March 1996 both give 366.
long TeljesDatumErtek(int ev, unsigned honap, unsigned nap) {
    long ertek = (static_cast<long>(ev) - 1995) * 365 - 59;
    for (unsigned m = 1; m < honap && m <= 12; ++m) ertek += HonapHosszak[m - 1];
    return ertek + static_cast<long>(nap);
}

std::uint16_t DatumErtek(int ev, unsigned honap, unsigned nap) {
    return static_cast<std::uint16_t>(TeljesDatumErtek(ev, honap, nap));
}

std::chrono::year_month_day maiNap() {
    if (rogzitettNap) return *rogzitettNap;
    const std::tm helyi = helyiIdo(std::time(nullptr));
    return std::chrono::year_month_day{std::chrono::year{helyi.tm_year + 1900},
                                       std::chrono::month{static_cast<unsigned>(helyi.tm_mon + 1)},
                                       std::chrono::day{static_cast<unsigned>(helyi.tm_mday)}};
}

void maiNapBeallitasa(std::optional<std::chrono::year_month_day> nap) { rogzitettNap = nap; }

std::uint16_t MaiDatum(const std::chrono::year_month_day& ma) {
    return DatumErtek(static_cast<int>(ma.year()), static_cast<unsigned>(ma.month()),
                      static_cast<unsigned>(ma.day()));
}

std::uint16_t MaiDatum() { return MaiDatum(maiNap()); }

std::string DatumSzoveg(std::uint16_t datum, const std::chrono::year_month_day& ma) {
    if (datum == 0) return "D\xE1tum: ismeretlen";
    long t = TeljesDatumErtek(static_cast<int>(ma.year()), static_cast<unsigned>(ma.month()),
                              static_cast<unsigned>(ma.day()));
    // The difference is stepped off in real days: with today 10 March 1996 (375), a stored 365
    // goes ten days back to 29 February. A number above today's gives a later date.
    std::chrono::sys_days nap = std::chrono::sys_days{ma} - std::chrono::days{t - datum};
    std::chrono::year_month_day d{nap};
    return "D\xE1tum: " + std::to_string(static_cast<int>(d.year())) + "." +
           std::to_string(static_cast<unsigned>(d.month())) + "." +
           std::to_string(static_cast<unsigned>(d.day())) + ".";
}

std::string DatumSzoveg(const TerkepAdat& adat, int x, int y) {
    return DatumSzoveg(adat.mezo(x, y).datum, maiNap());
}

} // namespace vod
