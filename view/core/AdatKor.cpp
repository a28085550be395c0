/*
 * Each cell's date becomes a day count and the count a colour; the picture is filled this way
 * while the dates are kept as its source.
 */
#include "view/core/AdatKor.h"

namespace vod {

int AdatKorNapok(std::uint16_t datum, std::uint16_t ma) {
    if (datum == 0) return -1;
    return datum > ma ? 0 : ma - datum;
}

std::uint32_t AdatKorSzin(std::uint16_t datum, std::uint16_t ma) {
    const int n = AdatKorNapok(datum, ma);
    // This test must come first: -1 would also pass n <= 7 and turn an undated cell green.
    if (n < 0) return 0xFF000000u;
    if (n <= 7) return 0xFF00C800u;
    if (n <= 30) return 0xFFAADC00u;
    if (n <= 90) return 0xFFF0C800u;
    if (n <= 365) return 0xFFF07800u;
    return 0xFFB40000u;
}

AdatKorForras AdatKorKep(const TerkepAdat& adat, std::uint16_t ma, std::uint32_t* ki) {
    AdatKorForras f;
    f.ma = ma;
    const MezoRecord* cellak = adat.cellak();
    for (int x = 0; x < Oszlopok; ++x)
        for (int y = 0; y < Sorok; ++y) {
            // The store lies by columns, the picture by rows: cell (2, 5) is read at 261 and
            // painted at 5 * 840 + 2 = 4202.
            const std::size_t j = static_cast<std::size_t>(x) * Sorok + static_cast<std::size_t>(y);
            f.datum[j] = cellak[j].datum;
            if (ki) ki[static_cast<std::size_t>(y) * Oszlopok + static_cast<std::size_t>(x)] = AdatKorSzin(f.datum[j], ma);
        }
    return f;
}

} // namespace vod
