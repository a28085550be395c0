/*
 * Checks TalalatLeptetes, which steps from a cursor cell to the next or previous marked cell of a
 * FlagTerkep. Cells are ordered by column first and row second, and the step wraps round at both
 * ends. A table gives the marked cells, the cursor and the direction; one loop builds a fresh flag
 * map for each case and compares the answer, so no case sees another's hits.
 */
#include "search/core/TalalatLeptetes.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

using namespace vod;

namespace {

struct Eset {
    const char* nev;
    std::vector<std::pair<int, int>> talalatok;
    int col, row;
    bool elore;
    // Column and row of the hit, its 1-based place in the column-then-row order, and the number of
    // hits; nullopt when the map has none. With hits (1, 1), (5, 5), (7, 0) and the cursor on (5,
    // 5), forward gives {7, 0, 3, 3}: the hit under the cursor is passed over but still numbered.
    std::optional<TalalatHely> vart;
};

} // namespace

TEST(TalalatLeptetes, ColumnThenRowOrderWithWrap) {
    const Eset esetek[] = {
        {"no hits", {}, 10, 10, true, std::nullopt},
        {"no hits, back", {}, 10, 10, false, std::nullopt},
        {"one hit after", {{20, 5}}, 10, 10, true, TalalatHely{20, 5, 1, 1}},
        {"one hit before, forward wraps", {{3, 5}}, 10, 10, true, TalalatHely{3, 5, 1, 1}},
        {"one hit after, back wraps", {{20, 5}}, 10, 10, false, TalalatHely{20, 5, 1, 1}},
        {"only hit on the cursor stays", {{10, 10}}, 10, 10, true, TalalatHely{10, 10, 1, 1}},
        {"only hit on the cursor, back", {{10, 10}}, 10, 10, false, TalalatHely{10, 10, 1, 1}},
        // Column before row: (10, 11) comes after (10, 10), (11, 0) after (10, 127).
        {"same column lower row first", {{11, 0}, {10, 11}}, 10, 10, true, TalalatHely{10, 11, 1, 2}},
        {"next column from the column's last row", {{11, 0}, {10, 5}}, 10, 127, true, TalalatHely{11, 0, 2, 2}},
        {"back within the column", {{9, 127}, {10, 9}}, 10, 10, false, TalalatHely{10, 9, 2, 2}},
        {"back across a column", {{9, 127}, {10, 11}}, 10, 10, false, TalalatHely{9, 127, 1, 2}},
        // Hits at both ends of the map.
        {"both ends, forward from the middle", {{0, 0}, {839, 127}}, 400, 60, true, TalalatHely{839, 127, 2, 2}},
        {"both ends, back from the middle", {{0, 0}, {839, 127}}, 400, 60, false, TalalatHely{0, 0, 1, 2}},
        {"both ends, forward wraps from the last", {{0, 0}, {839, 127}}, 839, 127, true, TalalatHely{0, 0, 1, 2}},
        {"both ends, back wraps from the first", {{0, 0}, {839, 127}}, 0, 0, false, TalalatHely{839, 127, 2, 2}},
        // A hit on the cursor is skipped, and counted in the place of the next one.
        {"cursor on a hit, forward", {{1, 1}, {5, 5}, {7, 0}}, 5, 5, true, TalalatHely{7, 0, 3, 3}},
        {"cursor on a hit, back", {{1, 1}, {5, 5}, {7, 0}}, 5, 5, false, TalalatHely{1, 1, 1, 3}},
        {"cursor on the last hit, forward wraps", {{1, 1}, {5, 5}, {7, 0}}, 7, 0, true, TalalatHely{1, 1, 1, 3}},
        {"cursor on the first hit, back wraps", {{1, 1}, {5, 5}, {7, 0}}, 1, 1, false, TalalatHely{7, 0, 3, 3}},
    };
    for (const Eset& e : esetek) {
        FlagTerkep t;
        for (auto [x, y] : e.talalatok) t(x, y) = 1;
        EXPECT_EQ(TalalatLeptetes(t, e.col, e.row, e.elore), e.vart) << e.nev;
    }
}
