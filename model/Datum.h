#pragma once
// The day numbering of the cells' dates: 1 March 1995 is day 1, every year 365 days,
// February always 28 days, 16-bit unsigned; 0 means the date is unknown.

#include "model/Terkep.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace vod {

// The day number of a calendar date with full integers (no 16-bit wrap).
long TeljesDatumErtek(int ev, unsigned honap, unsigned nap);
// The same in the stored 16-bit form.
std::uint16_t DatumErtek(int ev, unsigned honap, unsigned nap);

// Today's local calendar date. Tests can pin it with maiNapBeallitasa.
std::chrono::year_month_day maiNap();
void maiNapBeallitasa(std::optional<std::chrono::year_month_day> nap);

// Today's day number.
std::uint16_t MaiDatum();
std::uint16_t MaiDatum(const std::chrono::year_month_day& ma);

// "Dátum: ismeretlen" for 0, else "Dátum: Y.M.D." counted back from today in real calendar
// days. The text is in code page 1250, like every display text of the core.
std::string DatumSzoveg(std::uint16_t datum, const std::chrono::year_month_day& ma);
std::string DatumSzoveg(const TerkepAdat& adat, int x, int y);

} // namespace vod
