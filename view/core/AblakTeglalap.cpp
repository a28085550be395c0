#include "view/core/AblakTeglalap.h"

#include <algorithm>

namespace vod {

namespace {

// a within [also, felso]; also when the range is empty (the window is wider than the screen).
int beleIgazit(int a, int also, int felso) { return felso < also ? also : std::clamp(a, also, felso); }

} // namespace

Teglalap AblakIgazitas(Teglalap kert, Teglalap k, int minW, int minH) {
    Teglalap t;
    t.w = std::max(std::min(kert.w, k.w), minW);
    t.h = std::max(std::min(kert.h, k.h), minH);
    // In 64 bits: the right and bottom edges of the screen minus the size cannot overflow.
    t.x = beleIgazit(kert.x, k.x, static_cast<int>(static_cast<long long>(k.x) + k.w - t.w));
    t.y = beleIgazit(kert.y, k.y, static_cast<int>(static_cast<long long>(k.y) + k.h - t.h));
    return t;
}

} // namespace vod
