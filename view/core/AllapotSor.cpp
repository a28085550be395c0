/*
 * Places the hit count from the right end first, then measures each label's room up to it.
 */
#include "view/core/AllapotSor.h"

#include <algorithm>

namespace vod {

AllapotSorKiosztas AllapotSorElrendezes(int sorSzelesseg, int talalatSzelesseg, const std::vector<int>& feliratX) {
    AllapotSorKiosztas k;
    const int jobbVeg = std::max(0, sorSzelesseg - TalalatJobbMargo);
    k.talalatX = std::max(0, jobbVeg - talalatSzelesseg);
    k.talalatSzelesseg = std::min(talalatSzelesseg, jobbVeg - k.talalatX);
    for (int x : feliratX) {
        if (talalatSzelesseg <= 0) k.korlatok.emplace_back();
        else k.korlatok.emplace_back(std::max(0, k.talalatX - TalalatKoz - x));
    }
    return k;
}

} // namespace vod
