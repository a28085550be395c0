// Who gets how much of the status line: the labels up to the date whole at their places, the hit
// count in the room they leave at the right end, cut where that is too little, and the position's
// name after the date giving way to the count.

#include "view/core/AllapotSor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

using namespace vod;

namespace {

// The status line's labels at their places, as wide as typical texts: "Ismeretlen Terület", a
// region, the overview's cell (hidden), the date, and a saved position's name or nothing.
const std::vector<AllapotFelirat> Feliratok = {{9, 95}, {121, 80}, {241, 0}, {310, 100}, {438, 0, true}};
const std::vector<AllapotFelirat> NevVel = {{9, 95}, {121, 80}, {241, 0}, {310, 100}, {438, 170, true}};
constexpr int Talalat = 75; // "13. / 17 találat"
constexpr std::nullopt_t Egesz = std::nullopt;

} // namespace

TEST(AllapotSor, TheCountTakesTheRoomTheLabelsUpToTheDateLeave) {
    const struct {
        int sor, talalat;
        const std::vector<AllapotFelirat>* feliratok;
        int talalatX, talalatSzel;
        int nev; // how much of the name shows
    } esetek[] = {
        {1000, Talalat, &Feliratok, 917, 75, 0}, // room enough: whole at the right end
        {505, Talalat, &Feliratok, 422, 75, 0},  // just enough after the date
        {480, Talalat, &Feliratok, 422, 50, 0},  // after the date, cut
        {430, Talalat, &Feliratok, 422, 0, 0},   // no room left: nothing of it
        {200, Talalat, &Feliratok, 192, 0, 0},
        {5, Talalat, &Feliratok, 0, 0, 0},
        {600, 0, &NevVel, 592, 0, 170}, // no count: every label whole
        // The name gives way to the count, which stays whole while the date leaves it room.
        {1000, Talalat, &NevVel, 917, 75, 170},
        {600, Talalat, &NevVel, 517, 75, 67},
        {480, Talalat, &NevVel, 422, 50, 0},
    };
    for (const auto& e : esetek) {
        const AllapotSorKiosztas k = AllapotSorElrendezes(e.sor, e.talalat, *e.feliratok);
        EXPECT_EQ(k.talalatX, e.talalatX) << e.sor << " " << e.talalat;
        EXPECT_EQ(k.talalatSzelesseg, e.talalatSzel) << e.sor << " " << e.talalat;
        // Those up to the date never give way; the name paints what it may.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(k.korlatok[i], Egesz) << e.sor << " " << i;
        const int nev = (*e.feliratok)[4].szelesseg;
        EXPECT_EQ(std::min(nev, k.korlatok[4].value_or(nev)), e.nev) << e.sor << " " << e.talalat;
    }
}

// At every width from 200 to 1,000 pixels no two texts overlap, the date label is whole wherever
// the line holds it, and the count is whole wherever the room after the date holds it.
TEST(AllapotSor, NothingOverlapsAndTheDateLabelIsWholeWhereverItFits) {
    for (const auto* feliratok : {&Feliratok, &NevVel})
        for (int sor = 200; sor <= 1000; sor += 5) {
            const AllapotSorKiosztas k = AllapotSorElrendezes(sor, Talalat, *feliratok);
            const int vege = k.talalatX + k.talalatSzelesseg;
            EXPECT_LE(vege, sor) << sor;
            struct Resz {
                int bal, jobb;
            };
            std::vector<Resz> reszek;
            if (k.talalatSzelesseg > 0) reszek.push_back({k.talalatX, vege});
            for (std::size_t i = 0; i < feliratok->size(); ++i) {
                const AllapotFelirat& f = (*feliratok)[i];
                const int sz = std::min(f.szelesseg, k.korlatok[i].value_or(f.szelesseg));
                if (sz > 0) reszek.push_back({f.x, f.x + sz});
            }
            for (std::size_t i = 0; i < reszek.size(); ++i)
                for (std::size_t j = i + 1; j < reszek.size(); ++j)
                    EXPECT_TRUE(reszek[i].jobb <= reszek[j].bal || reszek[j].jobb <= reszek[i].bal)
                        << sor << ": " << reszek[i].bal << " and " << reszek[j].bal;
            const AllapotFelirat& datum = (*feliratok)[3];
            if (datum.x + datum.szelesseg <= sor) EXPECT_EQ(k.korlatok[3], Egesz) << sor;
            if (datum.x + datum.szelesseg + TalalatKoz + Talalat <= sor - TalalatJobbMargo)
                EXPECT_EQ(k.talalatSzelesseg, Talalat) << sor;
            else EXPECT_LT(k.talalatSzelesseg, Talalat) << sor;
        }
}
