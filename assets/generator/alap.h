#pragma once
// What all pictures of the generator are drawn with: their sizes, the overview colours, the
// deterministic random source, hash and noise, colour mixing, a blank picture and a pen.

#include <QColor>
#include <QImage>
#include <QPen>

#include <algorithm>
#include <cmath>

#include <cstdint>

namespace assetgen {

inline constexpr int Tile = 39;
inline constexpr int IkonW = 33, IkonH = 15;
inline constexpr int SzamW = 4, SzamH = 7;

// A small deterministic generator (the standard distributions differ between libraries).
struct Rng {
    std::uint32_t s;
    explicit Rng(std::uint32_t seed) : s(seed * 2654435761u + 0x9E3779B9u) { next(); }
    std::uint32_t next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
    double f() { return (next() >> 8) / 16777216.0; }           // 0..1
    double r(double a, double b) { return a + (b - a) * f(); }   // a..b
    int i(int a, int b) { return a + static_cast<int>(next() % static_cast<std::uint32_t>(b - a + 1)); }
};

inline double hash2(int x, int y, std::uint32_t seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                      seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFFFF) / 16777215.0;
}

// The device pixels per picture pixel the pictures are drawn for: 1 for the plain lists, 2 for
// the lists of high-density screens. A picture is sized and painted in picture pixels (its
// device pixel ratio is this), so the painted shapes come out at the finer resolution; the
// loops over single pixels go over the device pixels and sample at their picture position.
inline int Szorzo = 1;

inline QImage ujKep(int w, int h, const QColor& c = Qt::black) {
    QImage k(w * Szorzo, h * Szorzo, QImage::Format_RGB32);
    k.setDevicePixelRatio(Szorzo);
    k.fill(c);
    return k;
}

// Picture pixel (x, y): the block of device pixels it covers.
inline void pont(QImage& k, int x, int y, const QColor& c) {
    for (int dy = 0; dy < Szorzo; ++dy)
        for (int dx = 0; dx < Szorzo; ++dx) k.setPixelColor(x * Szorzo + dx, y * Szorzo + dy, c);
}

// Calls f(device x, device y, picture x, picture y) for every device pixel of k, row by row.
template <class F>
inline void keppontok(QImage& k, F f) {
    for (int y = 0; y < k.height(); ++y)
        for (int x = 0; x < k.width(); ++x) f(x, y, static_cast<double>(x) / Szorzo, static_cast<double>(y) / Szorzo);
}

// The overview colours; every tile of a type keeps this hue as its base.
inline constexpr std::uint32_t TerepSzinek[25] = {
    0x000060, 0x0000CC, 0xFFFF20, 0x000000, 0x99824D, 0x00FF00, 0xFF0000, 0x99824D, 0x8A008A,
    0x000000, 0x7F7F7F, 0xBFBFBF, 0xFFFF20, 0x0000CC, 0x008800, 0x000000, 0x2131AC, 0xAC8821,
    0x0AF853, 0xF80C5A, 0x1C500C, 0xF7F908, 0xF908F7, 0x801909, 0x0CF5ED,
};


inline QColor rgb(std::uint32_t c) { return QColor((c >> 16) & 255, (c >> 8) & 255, c & 255); }

inline QColor mix(const QColor& a, const QColor& b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return QColor(static_cast<int>(std::lround(a.red() + (b.red() - a.red()) * t)),
                  static_cast<int>(std::lround(a.green() + (b.green() - a.green()) * t)),
                  static_cast<int>(std::lround(a.blue() + (b.blue() - a.blue()) * t)));
}
// v < 0 darkens towards black, v > 0 lightens towards white.
inline QColor shade(const QColor& c, double v) {
    return v < 0 ? mix(c, Qt::black, -v) : mix(c, Qt::white, v);
}
inline QColor alpha(QColor c, int a) {
    c.setAlpha(a);
    return c;
}

// Smooth value noise in 0..1 with lattice spacing `cell` pixels (sx, sy stretch it).
inline double noise(double x, double y, double cell, std::uint32_t seed) {
    double fx = x / cell, fy = y / cell;
    int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
    double tx = fx - ix, ty = fy - iy;
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    double a = hash2(ix, iy, seed), b = hash2(ix + 1, iy, seed);
    double c = hash2(ix, iy + 1, seed), d = hash2(ix + 1, iy + 1, seed);
    return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
}

inline double fbm(double x, double y, std::uint32_t seed) {
    return 0.55 * noise(x, y, 9, seed) + 0.30 * noise(x, y, 4, seed + 7) + 0.15 * noise(x, y, 2, seed + 13);
}

// Fills the tile with the base colour, varied by noise (amplitude amp), stretched by sx/sy.
inline void alap(QImage& k, const QColor& base, double amp, std::uint32_t seed, double sx = 1, double sy = 1) {
    keppontok(k, [&](int x, int y, double px, double py) {
        double n = fbm(px * sx, py * sy, seed) - 0.5;
        k.setPixelColor(x, y, shade(base, n * 2 * amp));
    });
}

inline QPen toll(const QColor& c, double w) {
    QPen p(c, w);
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

} // namespace assetgen
