#include "view/core/AblakTeglalap.h"

#include <algorithm>

namespace vod {

namespace {

// a within [also, felso]; also when the range is empty (the window is wider than the screen).
int beleIgazit(int a, int also, int felso) { return felso < also ? also : std::clamp(a, also, felso); }

long long jobbSzel(const Teglalap& t) { return static_cast<long long>(t.x) + t.w; }
long long alsoSzel(const Teglalap& t) { return static_cast<long long>(t.y) + t.h; }

bool fedi(const Teglalap& a, const Teglalap& b) {
    return a.x < jobbSzel(b) && b.x < jobbSzel(a) && a.y < alsoSzel(b) && b.y < alsoSzel(a);
}

// Position a within [also, felso - meret], as far in as the range allows.
int helyben(long long a, long long also, long long felso, int meret) {
    const long long f = felso - meret;
    return static_cast<int>(f < also ? also : std::clamp(a, also, f));
}

} // namespace

Teglalap MellettiAblakHelye(int w, int h, Teglalap fo, Teglalap k, const std::vector<Teglalap>& szabadon) {
    const auto kepernyon = [&](long long x, long long y) {
        return Teglalap{helyben(x, k.x, jobbSzel(k), w), helyben(y, k.y, alsoSzel(k), h), w, h};
    };
    if (jobbSzel(k) - jobbSzel(fo) >= w) return kepernyon(jobbSzel(fo), fo.y);
    if (static_cast<long long>(fo.x) - k.x >= w) return kepernyon(static_cast<long long>(fo.x) - w, fo.y);
    if (alsoSzel(k) - alsoSzel(fo) >= h) return kepernyon(fo.x, alsoSzel(fo));

    // Over the main window: the places along its edges and along the edges of what must stay
    // in sight, tried from the top right (where the grid is least needed) on.
    std::vector<long long> xek{jobbSzel(fo) - w};
    std::vector<long long> yok{fo.y};
    for (const Teglalap& s : szabadon) {
        xek.push_back(static_cast<long long>(s.x) - w);
        xek.push_back(jobbSzel(s));
        yok.push_back(alsoSzel(s));
        yok.push_back(static_cast<long long>(s.y) - h);
    }
    xek.push_back(fo.x);
    yok.push_back(alsoSzel(fo) - h);
    for (long long y : yok)
        for (long long x : xek) {
            // Within the main window first, then on the screen.
            const Teglalap t = kepernyon(helyben(x, fo.x, jobbSzel(fo), w), helyben(y, fo.y, alsoSzel(fo), h));
            if (std::none_of(szabadon.begin(), szabadon.end(), [&](const Teglalap& s) { return fedi(t, s); }))
                return t;
        }
    return kepernyon(jobbSzel(fo) - w, fo.y);
}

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
