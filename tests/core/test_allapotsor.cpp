// Who gets how much of the status line: the hit count whole at the right end, the labels before
// it cut where they would reach under it.

#include "view/core/AllapotSor.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace vod;

namespace {

// The status line's labels at their places.
const std::vector<int> Helyek = {9, 121, 241, 310, 438};
constexpr std::nullopt_t Egesz = std::nullopt;

} // namespace

TEST(AllapotSor, TheCountStaysWholeAtTheRightEndAndTheNearestLabelGivesWayFirst) {
    const struct {
        int sor, talalat;
        int talalatX, talalatSzel;
        std::vector<std::optional<int>> korlatok;
    } esetek[] = {
        // No count: every label whole.
        {600, 0, 592, 0, {Egesz, Egesz, Egesz, Egesz, Egesz}},
        {100, 0, 92, 0, {Egesz, Egesz, Egesz, Egesz, Egesz}},
        // The narrow window: the last label keeps what is left before the count.
        {600, 95, 497, 95, {476, 364, 244, 175, 47}},
        {1200, 95, 1097, 95, {1076, 964, 844, 775, 647}},
        // Narrower: the last label has nothing left, the one before it is cut next.
        {450, 95, 347, 95, {326, 214, 94, 25, 0}},
        // The count reaches back over every label.
        {120, 95, 17, 95, {0, 0, 0, 0, 0}},
        // Even the count does not fit: it starts at the line's left end, cut.
        {80, 95, 0, 72, {0, 0, 0, 0, 0}},
        {5, 95, 0, 0, {0, 0, 0, 0, 0}},
    };
    for (const auto& e : esetek) {
        const AllapotSorKiosztas k = AllapotSorElrendezes(e.sor, e.talalat, Helyek);
        EXPECT_EQ(k.talalatX, e.talalatX) << e.sor << " " << e.talalat;
        EXPECT_EQ(k.talalatSzelesseg, e.talalatSzel) << e.sor << " " << e.talalat;
        EXPECT_EQ(k.korlatok, e.korlatok) << e.sor << " " << e.talalat;
    }
}
