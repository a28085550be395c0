// The print pictures: pure black on white, for the printed map.

#include "nyomtatasi_kepek.h"

#include "alap.h"
#include "jelek.h"

#include <QPointF>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace assetgen {

namespace {

// Paper pictures: pure black on white, so every printer gives them crisp. Terrain reads by its
// pattern (waves, stipple, tufts, trees...), as on a printed map legend. Each tile has a 1-pixel
// frame; neighbours overlap by 2 pixels on the page, so the frames make a single grid line.

// A white picture to draw on with a hard-edged black pen; turned into 1-bit at the end.
struct Papir {
    QImage k;
    Papir(int w, int h) : k(ujKep(w, h, Qt::white)) {}
    bool bent(int x, int y) const { return x >= 0 && y >= 0 && x < k.width() && y < k.height(); }
    void pont(int x, int y, bool fekete = true) {
        if (bent(x, y)) k.setPixelColor(x, y, fekete ? Qt::black : Qt::white);
    }
    // Bresenham, so the same pixels come out everywhere.
    void vonal(int x0, int y0, int x1, int y1, bool fekete = true) {
        int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1, dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
        int e = dx + dy;
        for (;;) {
            pont(x0, y0, fekete);
            if (x0 == x1 && y0 == y1) break;
            int e2 = 2 * e;
            if (e2 >= dy) { e += dy; x0 += sx; }
            if (e2 <= dx) { e += dx; y0 += sy; }
        }
    }
    void keret() {
        const int w = k.width() - 1, h = k.height() - 1;
        vonal(0, 0, w, 0); vonal(0, h, w, h); vonal(0, 0, 0, h); vonal(w, 0, w, h);
    }
    // A filled polygon, scan-converted by pixel centres.
    void sokszog(const std::vector<QPointF>& p, bool fekete = true) {
        for (int y = 0; y < k.height(); ++y)
            for (int x = 0; x < k.width(); ++x) {
                const double px = x + 0.5, py = y + 0.5;
                bool be = false;
                for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
                    if ((p[i].y() > py) != (p[j].y() > py) &&
                        px < (p[j].x() - p[i].x()) * (py - p[i].y()) / (p[j].y() - p[i].y()) + p[i].x())
                        be = !be;
                if (be) pont(x, y, fekete);
            }
    }
    void korvonal(double cx, double cy, double r) {
        for (int i = 0; i < 64; ++i) {
            double a0 = i * 2 * M_PI / 64, a1 = (i + 1) * 2 * M_PI / 64;
            vonal(static_cast<int>(std::lround(cx + r * std::cos(a0))), static_cast<int>(std::lround(cy + r * std::sin(a0))),
                  static_cast<int>(std::lround(cx + r * std::cos(a1))), static_cast<int>(std::lround(cy + r * std::sin(a1))));
        }
    }
    bool fekete(int x, int y) const { return bent(x, y) && qGray(k.pixel(x, y)) < 128; }
    QImage mono() const { return k.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither); }
};

void pHullam(Papir& p, int x0, int x1, int y, double amp, double hossz, double fazis) {
    int elozo = y;
    for (int x = x0; x <= x1; ++x) {
        int yy = y + static_cast<int>(std::lround(amp * std::sin((x + fazis) * 2 * M_PI / hossz)));
        if (x > x0) p.vonal(x - 1, elozo, x, yy);
        elozo = yy;
    }
}

void pFuszal(Papir& p, int x, int y) { // a grass tuft: three strokes from one root
    p.vonal(x, y, x - 2, y - 3);
    p.vonal(x, y, x, y - 4);
    p.vonal(x, y, x + 2, y - 3);
}

void pHopehely(Papir& p, int x, int y) {
    p.vonal(x - 2, y, x + 2, y);
    p.vonal(x - 1, y - 2, x + 1, y + 2);
    p.vonal(x + 1, y - 2, x - 1, y + 2);
}

void pFa(Papir& p, int x, int y) { // a round crown on a trunk
    p.korvonal(x, y, 4);
    p.pont(x - 1, y - 1);
    p.vonal(x, y + 4, x, y + 7);
    p.vonal(x - 1, y + 7, x + 1, y + 7);
}

} // namespace

QImage nyomtatasiTerep(int t) {
    Papir p(PTile, PTile);
    Rng r(5000u + static_cast<std::uint32_t>(t) * 31u);
    switch (t) {
    case 0: // nothing recorded: blank paper
        break;
    case 1: // sea: close rows of waves over the whole cell
        for (int y = 4; y <= 37; y += 4) pHullam(p, 1, 39, y, 1.2, 8, y * 1.5);
        break;
    case 13: // lake: a few short ripples on calm water
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 2; ++j) {
                int x = 5 + j * 17 + (i % 2) * 7, y = 9 + i * 11;
                pHullam(p, x, x + 10, y, 1.2, 8, 0);
            }
        break;
    case 2: // sand: an even stipple
        for (int y = 2; y < 39; y += 3)
            for (int x = 2 + (y / 3) % 2; x < 39; x += 3)
                if (r.f() < 0.55) p.pont(x + r.i(-1, 1) * (x > 2 && x < 38), y);
        break;
    case 12: // desert: dune crests with their lee side stippled
        for (int d = 0; d < 3; ++d) {
            int y0 = 10 + d * 11, xs = (d % 2) * 8;
            for (int x = 2; x < 39; ++x) {
                double u = (x + xs) / 20.0;
                int y = y0 - static_cast<int>(std::lround(3 * std::sin(u * M_PI)));
                p.pont(x, y);
                for (int k = 2; k <= 6; k += 2)
                    if (hash2(x, y + k, 77u + static_cast<std::uint32_t>(d)) < 0.32) p.pont(x, y + k);
            }
        }
        break;
    case 3: { // chasm: a black rift between ledges
        std::vector<QPointF> bal, jobb;
        for (int i = 0; i <= 8; ++i) {
            double y = i * 41.0 / 8;
            double kozep = 14 + i * 1.6 + (i % 2 ? 2.5 : -2.5);
            bal.emplace_back(kozep - 4 - r.r(0, 2), y);
            jobb.emplace_back(kozep + 4 + r.r(0, 2), y);
        }
        std::vector<QPointF> rs = bal;
        rs.insert(rs.end(), jobb.rbegin(), jobb.rend());
        p.sokszog(rs);
        for (const auto& q : bal) p.vonal(static_cast<int>(q.x()) - 5, static_cast<int>(q.y()), static_cast<int>(q.x()) - 2, static_cast<int>(q.y()) + 2);
        for (const auto& q : jobb) p.vonal(static_cast<int>(q.x()) + 2, static_cast<int>(q.y()), static_cast<int>(q.x()) + 5, static_cast<int>(q.y()) + 2);
        break;
    }
    case 9: // void: black with a few stars
        p.sokszog({{0, 0}, {41, 0}, {41, 41}, {0, 41}});
        for (auto [x, y] : {std::pair{8, 9}, {27, 6}, {17, 20}, {33, 25}, {7, 31}, {24, 34}}) {
            p.pont(x, y, false);
            if ((x + y) % 3 == 0) { p.pont(x - 1, y, false); p.pont(x + 1, y, false); p.pont(x, y - 1, false); p.pont(x, y + 1, false); }
        }
        break;
    case 4: // hills: rows of round humps, shaded on the right
        for (int row = 0; row < 3; ++row)
            for (int j = 0; j < 3; ++j) {
                int cx = 7 + j * 13 + (row % 2) * 6, cy = 12 + row * 11;
                if (cx > 36) continue;
                for (int i = 0; i < 16; ++i) {
                    double a0 = M_PI + i * M_PI / 16, a1 = M_PI + (i + 1) * M_PI / 16;
                    p.vonal(static_cast<int>(std::lround(cx + 5 * std::cos(a0))), static_cast<int>(std::lround(cy + 4 * std::sin(a0))),
                            static_cast<int>(std::lround(cx + 5 * std::cos(a1))), static_cast<int>(std::lround(cy + 4 * std::sin(a1))));
                }
                p.vonal(cx + 2, cy - 2, cx + 4, cy);
                p.vonal(cx + 1, cy - 1, cx + 2, cy);
            }
        break;
    case 7: { // mountains: two peaks, their shadow sides hatched
        struct Csucs { int x, y, fel; } csucsok[] = {{15, 7, 13}, {29, 14, 10}};
        for (const auto& c : csucsok) {
            const int alj = 36;
            p.sokszog({{double(c.x - c.fel), double(alj)}, {double(c.x), double(c.y)}, {double(c.x + c.fel), double(alj)}}, false);
            p.vonal(c.x - c.fel, alj, c.x, c.y);
            p.vonal(c.x, c.y, c.x + c.fel, alj);
            for (int y = c.y + 3; y < alj; y += 2) {
                int szel = (y - c.y) * c.fel / (alj - c.y);
                p.vonal(c.x + 1, y, c.x + szel - 1, y);
            }
        }
        p.vonal(2, 36, 38, 36);
        break;
    }
    case 5: // grass: scattered tufts
        for (int row = 0; row < 5; ++row)
            for (int j = 0; j < 4; ++j) {
                int x = 5 + j * 9 + (row % 2) * 4 + r.i(-1, 1), y = 8 + row * 7 + r.i(0, 1);
                if (x < 37) pFuszal(p, x, y);
            }
        break;
    case 6: { // fire land: three-tongued flames, black with a white heart
        static const double alak[][2] = {{0, 0.05},    {0.5, -0.02}, {0.78, -0.3}, {0.72, -0.6}, {0.6, -0.85},
                                         {0.42, -0.58}, {0.26, -0.72}, {0.05, -1.0}, {-0.16, -0.66}, {-0.34, -0.52},
                                         {-0.62, -0.82}, {-0.78, -0.42}, {-0.55, -0.05}};
        struct Lang { double x, y, m; } langok[] = {{11, 19, 15}, {29, 16, 13}, {19, 37, 14}, {34, 37, 9}};
        for (const auto& l : langok) {
            std::vector<QPointF> k, belso;
            for (const auto& q : alak) {
                k.emplace_back(l.x + q[0] * l.m * 0.55, l.y + q[1] * l.m);
                belso.emplace_back(l.x + q[0] * l.m * 0.22, l.y - 1.5 + q[1] * l.m * 0.4);
            }
            p.sokszog(k);
            p.sokszog(belso, false);
        }
        break;
    }
    case 8: // swamp: the marsh sign, water lines with reeds
        for (int row = 0; row < 5; ++row)
            for (int j = 0; j < 3; ++j) {
                int x = 3 + j * 13 + (row % 2) * 6, y = 7 + row * 7;
                if (x + 8 > 39) continue;
                p.vonal(x, y, x + 8, y);
                if ((row + j) % 2 == 0) {
                    p.vonal(x + 4, y - 1, x + 4, y - 4);
                    p.vonal(x + 2, y - 1, x + 1, y - 3);
                    p.vonal(x + 6, y - 1, x + 7, y - 3);
                }
            }
        break;
    case 10: { // rock: blocky boulders, shaded below
        struct Ko { int x, y, w, h; } kovek[] = {{4, 5, 13, 9}, {22, 4, 14, 10}, {10, 19, 15, 10}, {28, 20, 9, 8}, {3, 31, 10, 7}, {19, 32, 16, 6}};
        for (const auto& k : kovek) {
            std::vector<QPointF> t = {{double(k.x + 2), double(k.y)}, {double(k.x + k.w - 3), double(k.y)},
                                      {double(k.x + k.w), double(k.y + 3)}, {double(k.x + k.w - 1), double(k.y + k.h)},
                                      {double(k.x + 1), double(k.y + k.h)}, {double(k.x), double(k.y + 3)}};
            for (std::size_t i = 0; i < t.size(); ++i) {
                const QPointF& a = t[i];
                const QPointF& b = t[(i + 1) % t.size()];
                p.vonal(int(a.x()), int(a.y()), int(b.x()), int(b.y()));
            }
            for (int x = k.x + 2; x < k.x + k.w - 1; x += 2) p.pont(x, k.y + k.h - 1);
            p.vonal(k.x + 3, k.y + 2, k.x + 5, k.y + 2);
        }
        break;
    }
    case 11: // snowfield: snowflakes and a few drifts
        for (int row = 0; row < 4; ++row)
            for (int j = 0; j < 3; ++j) {
                int x = 7 + j * 12 + (row % 2) * 6, y = 7 + row * 9;
                if (x < 37) pHopehely(p, x, y);
            }
        break;
    case 14: // forest: round trees
        for (int row = 0; row < 3; ++row)
            for (int j = 0; j < 3; ++j) {
                int x = 7 + j * 12 + (row % 2) * 5, y = 7 + row * 12;
                if (x < 37) pFa(p, x, y);
            }
        break;
    default:
        break;
    }
    p.keret();
    return p.mono();
}

// The icons: a framed badge, the category's symbol in black in its left box, white where the
// number's digits go.
QImage nyomtatasiIkon(int c) {
    // Which letters of the symbol are ink on paper.
    static const char* const tinta[15] = {"", "abc", "ab", "ab", "ab", "a", "a", "ac", "a", "ac", "ab", "ac", "ac", "abc", "abc"};
    Papir p(IkonW, IkonH);
    p.keret();
    p.vonal(10, 0, 10, IkonH - 1);
    const Kategoria& kat = Kategoriak[c - 1];
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 9; ++x) {
            const char ch = kat.jel[y][x];
            if (ch != '.' && std::string(tinta[c]).find(ch) != std::string::npos) p.pont(1 + x, 1 + y);
        }
    return p.mono();
}

QImage nyomtatasiSzamok() {
    Papir p(SzamW * 10, SzamH);
    for (int d = 0; d < 10; ++d)
        for (int y = 0; y < SzamH; ++y)
            for (int x = 0; x < SzamW; ++x)
                if (Szamjegyek[d][y][x] == '#') p.pont(d * SzamW + x, y);
    return p.mono();
}

QImage nyomtatasiIsmeretlen() {
    // A framed question mark, white inside so it reads on any terrain pattern.
    static const char* const jel[19] = {
        "...................", ".#################.", ".#...............#.", ".#.....#####.....#.",
        ".#....#######....#.", ".#...###...###...#.", ".#...##.....##...#.", ".#..........##...#.",
        ".#.........###...#.", ".#........###....#.", ".#.......###.....#.", ".#.......##......#.",
        ".#.......##......#.", ".#...............#.", ".#.......##......#.", ".#.......##......#.",
        ".#...............#.", ".#################.", "..................."};
    Papir p(19, 19);
    for (int y = 0; y < 19; ++y)
        for (int x = 0; x < 19; ++x)
            if (jel[y][x] == '#') p.pont(x, y);
    return p.mono();
}

} // namespace assetgen
