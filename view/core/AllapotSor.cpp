/*
 * A first pass over the labels finds where the whole ones end, which fixes the count's place; a
 * second caps the yielding labels against it.
 */
#include "view/core/AllapotSor.h"

#include <algorithm>

namespace vod {

AllapotSorKiosztas AllapotSorElrendezes(int sorSzelesseg, int talalatSzelesseg, const std::vector<AllapotFelirat>& feliratok) {
    AllapotSorKiosztas k;
    const int talalat = std::max(0, talalatSzelesseg);
    const int jobbVeg = std::max(0, sorSzelesseg - TalalatJobbMargo);
    // Where the room the whole labels leave begins.
    int szabad = 0;
    for (const AllapotFelirat& f : feliratok)
        if (!f.enged && f.szelesseg > 0) szabad = std::max(szabad, f.x + f.szelesseg + TalalatKoz);
    // Width 500, count 100, whole labels ending at 410: jobbVeg is 492, the start max(422, 392) =
    // 422, leaving 70 pixels.
    k.talalatX = std::min(std::max(szabad, jobbVeg - talalat), jobbVeg);
    k.talalatSzelesseg = std::clamp(jobbVeg - k.talalatX, 0, talalat);
    for (const AllapotFelirat& f : feliratok) {
        if (talalat == 0 || !f.enged) k.korlatok.emplace_back();
        else k.korlatok.emplace_back(std::max(0, k.talalatX - TalalatKoz - f.x));
    }
    return k;
}

} // namespace vod
