// The terrain tiles of the grid: the new and the old sets, and the marked and fogged looks
// made from them.

#include "terep_kepek.h"

#include "alap.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace assetgen {

// ---------------------------------------------------------------- new terrain tiles

void hullamok(QPainter& p, Rng& r, const QColor& vilagos, const QColor& sotet, int db, double hossz, double magas) {
    // Each wave is drawn twice from one path: first the dark stroke 1.4 units lower, then the
    // light one over it, so the dark shows only as a shadow under the crest. Swapping the two
    // would bury the light line.
    for (int i = 0; i < db; ++i) {
        // A wave may hang over either side by at most 4 units. With hossz 22 on the 39-unit tile,
        // x runs from -4 to 21 and the right end reaches 43 at the furthest.
        double x = r.r(-4, Tile - hossz + 4), y = r.r(4, Tile - 3);
        QPainterPath ut;
        ut.moveTo(x, y);
        // The control point lies magas above the line, but a quadratic curve rises only half as
        // far as its control point, so magas 3.5 gives humps 1.75 high.
        ut.quadTo(x + hossz / 4, y - magas, x + hossz / 2, y);
        ut.quadTo(x + hossz * 3 / 4, y - magas, x + hossz, y);
        p.setPen(toll(sotet, 1.6));
        p.drawPath(ut.translated(0, 1.4));
        p.setPen(toll(vilagos, 1.3));
        p.drawPath(ut);
    }
}

// Blades grow upwards from a root at (x, y), each 60 to 100 percent of hossz tall and leaning up
// to 2.2 units either way. Roots may lie 2 units below the tile, so the bottom edge is not left
// bare. The two colours alternate blade by blade.
void fuszalak(QPainter& p, Rng& r, const QColor& a, const QColor& b, int db, double hossz) {
    for (int i = 0; i < db; ++i) {
        double x = r.r(0, Tile), y = r.r(2, Tile + 2);
        double d = r.r(-2.2, 2.2), h = r.r(hossz * 0.6, hossz);
        p.setPen(toll(i % 2 ? a : b, 1.0));
        p.drawLine(QPointF(x, y), QPointF(x + d, y - h));
    }
}

// Each crack is a random walk of lepes straight pieces, 5 units long each, so 3 steps give a crack
// 15 units long. It may leave the tile, where the painter cuts it off.
void repedesek(QPainter& p, Rng& r, const QColor& c, double w, int db, int lepes) {
    for (int i = 0; i < db; ++i) {
        QPointF pt(r.r(0, Tile), r.r(0, Tile));
        double irany = r.r(0, 6.283);
        QPainterPath ut(pt);
        for (int j = 0; j < lepes; ++j) {
            // The turn is added to the previous direction and is at most 0.9 radian (about 52
            // degrees), so the crack wanders without doubling back in one step.
            irany += r.r(-0.9, 0.9);
            pt += QPointF(std::cos(irany) * 5, std::sin(irany) * 5);
            ut.lineTo(pt);
        }
        p.setPen(toll(c, w));
        p.drawPath(ut);
    }
}

// Draws each stone from the bottom layer up: offset shadow, body, highlight towards the upper
// left, outline. Stones are finished one by one, so a later one covers the earlier ones. The
// painter is left with no brush, which keeps the cracks drawn after the stones of tile 10 as bare
// lines.
void kovek(QPainter& p, Rng& r, const QColor& base, int db, double rmin, double rmax) {
    for (int i = 0; i < db; ++i) {
        double rx = r.r(rmin, rmax), ry = rx * r.r(0.6, 0.85);
        // The centre keeps one radius away from every side, so the body lies wholly on the tile
        // and only its shadow can pass the edge. This needs rmax below half of Tile, or the range
        // turns upside down.
        QPointF c(r.r(rx, Tile - rx), r.r(ry, Tile - ry));
        p.setPen(Qt::NoPen);
        p.setBrush(alpha(Qt::black, 90));
        p.drawEllipse(c + QPointF(1.5, 1.8), rx, ry);
        p.setBrush(shade(base, r.r(-0.12, 0.05)));
        p.drawEllipse(c, rx, ry);
        p.setBrush(shade(base, 0.3));
        p.drawEllipse(c + QPointF(-rx * 0.3, -ry * 0.35), rx * 0.45, ry * 0.35);
        p.setPen(toll(shade(base, -0.35), 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, rx, ry);
    }
}

// Collects the trees first and draws them afterwards, because the painting order depends on all
// their positions.
void lombfak(QPainter& p, Rng& r, const QColor& base, int db) {
    struct Fa { double x, y, rr; };
    std::vector<Fa> fak;
    for (int i = 0; i < db; ++i) fak.push_back({r.r(5, 34), r.r(5, 34), r.r(5.0, 7.5)});
    // Sorted from top to bottom, so a tree nearer the lower edge is painted later and overlaps the
    // ones behind it.
    std::sort(fak.begin(), fak.end(), [](const Fa& a, const Fa& b) { return a.y < b.y; });
    for (const Fa& f : fak) {
        p.setPen(Qt::NoPen);
        p.setBrush(alpha(Qt::black, 110));
        p.drawEllipse(QPointF(f.x + 2, f.y + 2.5), f.rr, f.rr * 0.9);
        p.setBrush(shade(base, -0.25));
        p.drawEllipse(QPointF(f.x, f.y), f.rr, f.rr);
        p.setBrush(shade(base, 0.0));
        p.drawEllipse(QPointF(f.x - 0.8, f.y - 0.8), f.rr * 0.8, f.rr * 0.8);
        p.setBrush(shade(base, 0.28));
        p.drawEllipse(QPointF(f.x - f.rr * 0.35, f.y - f.rr * 0.4), f.rr * 0.35, f.rr * 0.3);
    }
}

// Here y is the foot of the tree, not its middle, so sorting by y puts the nearer trees in front.
// Each tree is two triangles sharing the centre line, the left one lit and the right one dark.
void fenyok(QPainter& p, Rng& r, const QColor& base, int db) {
    struct Fa { double x, y, h; };
    std::vector<Fa> fak;
    for (int i = 0; i < db; ++i) fak.push_back({r.r(2, 37), r.r(9, 40), r.r(9, 14)});
    std::sort(fak.begin(), fak.end(), [](const Fa& a, const Fa& b) { return a.y < b.y; });
    for (const Fa& f : fak) {
        // Half the width of the foot: a tree 10 units tall reaches 4.2 units to each side.
        double w = f.h * 0.42;
        QPolygonF bal, jobb;
        bal << QPointF(f.x, f.y - f.h) << QPointF(f.x - w, f.y) << QPointF(f.x, f.y);
        jobb << QPointF(f.x, f.y - f.h) << QPointF(f.x + w, f.y) << QPointF(f.x, f.y);
        p.setPen(Qt::NoPen);
        p.setBrush(shade(base, 0.22));
        p.drawPolygon(bal);
        p.setBrush(shade(base, -0.35));
        p.drawPolygon(jobb);
        p.setPen(toll(shade(base, -0.55), 0.7));
        p.drawLine(QPointF(f.x - w, f.y), QPointF(f.x + w, f.y));
    }
}

// A crystal stands on y and has its shoulders at 60 percent of its height. Both facets share the
// edge from foot to tip, and dol shifts only the tip, so the crystal leans while its foot stays in
// place. The outline comes last, over both facets, and leaves out that shared edge.
void kristalyok(QPainter& p, Rng& r, const QColor& base, int db) {
    for (int i = 0; i < db; ++i) {
        double x = r.r(4, 35), y = r.r(12, 38), h = r.r(7, 13), w = r.r(2.2, 3.5);
        double dol = r.r(-2, 2);
        QPolygonF bal, jobb;
        bal << QPointF(x + dol, y - h) << QPointF(x - w, y - h * 0.6) << QPointF(x - w, y) << QPointF(x, y);
        jobb << QPointF(x + dol, y - h) << QPointF(x + w, y - h * 0.6) << QPointF(x + w, y) << QPointF(x, y);
        p.setPen(Qt::NoPen);
        p.setBrush(shade(base, 0.45));
        p.drawPolygon(bal);
        p.setBrush(shade(base, -0.2));
        p.drawPolygon(jobb);
        p.setPen(toll(shade(base, -0.5), 0.6));
        p.setBrush(Qt::NoBrush);
        QPolygonF korv;
        korv << QPointF(x + dol, y - h) << QPointF(x - w, y - h * 0.6) << QPointF(x - w, y) << QPointF(x + w, y)
             << QPointF(x + w, y - h * 0.6);
        p.drawPolygon(korv);
    }
}

void csillagok(QPainter& p, Rng& r, int db) {
    for (int i = 0; i < db; ++i) {
        QPointF c(r.r(1, 38), r.r(1, 38));
        int v = r.i(70, 230);
        // Blue is 25 above the other two channels for a cold tint. At the brightest v, 230, it
        // reaches exactly 255, so the limit starts to cut only if the range of v is raised.
        QColor col(v, v, std::min(255, v + 25));
        p.setPen(Qt::NoPen);
        p.setBrush(col);
        double rr = r.r(0.4, 0.9);
        p.drawEllipse(c, rr, rr);
        // Every fifth star, counting from the first, also gets a faint cross: with db 16 these are
        // numbers 0, 5, 10 and 15.
        if (i % 5 == 0) {
            p.setPen(toll(alpha(col, 150), 0.6));
            p.drawLine(c - QPointF(2.5, 0), c + QPointF(2.5, 0));
            p.drawLine(c - QPointF(0, 2.5), c + QPointF(0, 2.5));
        }
    }
}

// Cracked ground: each pixel near the border of two Voronoi cells becomes a crack.
void voronoiRepedes(QImage& k, Rng& r, int db, double szel, const QColor& repedes, const QColor& base, double szor) {
    // Needs db of at least 1, since the shade of the nearest seed is looked up for each pixel. The
    // two lists run in parallel: arny[i] is the shade of the cell round magok[i].
    std::vector<QPointF> magok;
    std::vector<double> arny;
    for (int i = 0; i < db; ++i) {
        // Seeds may fall up to 4 units outside the tile, so cells are also cut by the edge instead
        // of all being centred inside it.
        magok.emplace_back(r.r(-4, Tile + 4), r.r(-4, Tile + 4));
        arny.push_back(r.r(-szor, szor));
    }
    keppontok(k, [&](int x, int y, double px, double py) {
        // d1 and d2 end as the distances to the nearest and second nearest seed, and legk as the
        // index of the nearest. With a single seed d2 stays huge, so no crack appears.
        double d1 = 1e9, d2 = 1e9;
        std::size_t legk = 0;
        for (std::size_t i = 0; i < magok.size(); ++i) {
            double dx = px - magok[i].x(), dy = py - magok[i].y(), d = std::sqrt(dx * dx + dy * dy);
            // When a new nearest seed turns up, the old nearest becomes the second. The move to d2
            // must come before d1 is overwritten.
            if (d < d1) { d2 = d1; d1 = d; legk = i; } else if (d < d2) d2 = d;
        }
        QColor c = k.pixelColor(x, y);
        // The value of base is not used for colouring, only whether it is valid: an invalid colour
        // switches off the shade per cell and leaves just the cracks.
        if (base.isValid()) c = shade(c, arny[legk]);
        // On the border both distances are equal and the pixel takes the crack colour. With
        // distances 6.0 and 7.1 and szel 2.2 the ratio is 1.1 / 2.2 * 0.5 = 0.25. It stops at 0.5,
        // so the crack keeps a visible edge instead of fading out.
        if (d2 - d1 < szel) c = mix(repedes, c, (d2 - d1) / szel * 0.5);
        k.setPixelColor(x, y, c);
    });
}

// Long low swell lines, lit on top and shadowed below.
void hullamVonalak(QPainter& p, Rng& r, const QColor& vilagos, const QColor& sotet, int db) {
    for (int i = 0; i < db; ++i) {
        double x0 = r.r(-6, 20), y0 = 4 + i * (Tile - 6.0) / db + r.r(-1.5, 1.5), hossz = r.r(14, 22);
        QPainterPath ut;
        for (double x = 0; x <= hossz; x += 1) {
            // x / hossz runs from 0 to about 1, so each line holds about one full sine wave
            // whatever its length, swinging 1.6 units up and down.
            QPointF pt(x0 + x, y0 + std::sin(x / hossz * 6.283) * 1.6);
            if (x == 0) ut.moveTo(pt); else ut.lineTo(pt);
        }
        // The shadow goes down first and lower, so the light line drawn afterwards stays whole on
        // top.
        p.setPen(toll(sotet, 1.4));
        p.drawPath(ut.translated(0, 1.3));
        p.setPen(toll(vilagos, 1.1));
        p.drawPath(ut);
    }
}

// Works in two passes over t: the first switch lays the ground, the second draws the details over
// it. A new tile number normally needs a case in both; without one it gets the default ground and
// no details. t indexes TerepSzinek unchecked, so the caller must pass a number the table holds.
QImage ujTerep(int t) {
    const QColor base = rgb(TerepSzinek[t]);
    // The seed depends only on t (t = 2 gives 1154), which ties the random details to the tile
    // number. One generator serves the whole tile, so adding, removing or reordering a draw
    // changes everything drawn after it.
    const std::uint32_t seed = 1000u + static_cast<std::uint32_t>(t) * 77u;
    Rng r(seed);
    QImage k = ujKep(Tile, Tile);
    switch (t) {
    case 0: // nothing recorded: a dark, quiet cloth
        alap(k, base, 0.10, seed);
        break;
    case 1: // sea
        alap(k, base, 0.16, seed, 0.5, 1.6);
        break;
    case 13: // lake
        alap(k, base, 0.12, seed, 1, 1);
        break;
    case 16: // deep water
        alap(k, base, 0.14, seed, 0.4, 1.2);
        break;
    case 2: case 12: case 21:
        alap(k, base, 0.07, seed);
        break;
    case 3: case 9: case 15:
        // These three start from plain black and not from their table colour; what is seen on them
        // comes from the second switch alone.
        k.fill(Qt::black);
        break;
    case 5: case 18:
        alap(k, base, 0.16, seed);
        break;
    case 6:
        alap(k, base, 0.22, seed);
        break;
    default:
        alap(k, base, 0.14, seed);
        break;
    }

    QPainter p(&k);
    p.setRenderHint(QPainter::Antialiasing);
    switch (t) {
    case 0: {
        p.setPen(toll(shade(base, 0.10), 0.6));
        // The 45-degree lines start a whole tile to the left of the edge, because those entering
        // from the left side are the ones that cover the lower left half.
        for (int d = -Tile; d < Tile; d += 7) p.drawLine(QPointF(d, 0), QPointF(d + Tile, Tile));
        break;
    }
    case 1:
        hullamVonalak(p, r, QColor(110, 140, 255), shade(base, -0.40), 7);
        p.setPen(toll(QColor(220, 230, 255), 1.0));
        for (int i = 0; i < 4; ++i) {
            QPointF c(r.r(4, 35), r.r(4, 35));
            p.drawPoint(c);
        }
        break;
    case 13: {
        for (int i = 0; i < 3; ++i) {
            QPointF c(r.r(9, 30), r.r(9, 30));
            // Three rings per ripple, at 3, 6.5 and 10, with opacity falling outwards: 188, 139
            // and 90.
            for (double rr = 3; rr < 11; rr += 3.5) {
                p.setPen(toll(alpha(QColor(120, 150, 255), static_cast<int>(230 - rr * 14)), 1.1));
                p.setBrush(Qt::NoBrush);
                p.drawEllipse(c, rr * 1.3, rr * 0.7);
            }
        }
        p.setPen(toll(QColor(225, 235, 255), 1.2));
        p.drawLine(QPointF(6, 8), QPointF(10, 8));
        p.drawLine(QPointF(27, 31), QPointF(31, 31));
        break;
    }
    case 16:
        hullamok(p, r, shade(base, 0.22), shade(base, -0.45), 4, 22, 3.5);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 3; ++i) {
            p.setBrush(alpha(shade(base, -0.5), 120));
            p.drawEllipse(QPointF(r.r(6, 33), r.r(6, 33)), r.r(3, 6), r.r(2, 3));
        }
        break;
    case 2: // sand: fine grains and a few pebbles
        for (int i = 0; i < 110; ++i) {
            // Two grains out of three are dark, the third is light. Coordinates 0 to 38 cover the
            // 39 units of the tile.
            pont(k, r.i(0, 38), r.i(0, 38), i % 3 ? shade(base, -0.22) : shade(base, 0.5));
        }
        for (int i = 0; i < 4; ++i) {
            QPointF c(r.r(4, 35), r.r(4, 35));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(190, 170, 90));
            p.drawEllipse(c, 1.6, 1.2);
        }
        break;
    case 12: // desert: dunes with a long lit windward side and a short dark slip face
        keppontok(k, [&](int x, int y, double px, double py) {
            // f is the position inside a dune band 10 units high. The noise bends the bands by up
            // to 7 times its value and px * 0.15 tilts them. Its seed differs from that of the
            // ground, so the dunes do not follow the ground's own pattern.
            double f = (py + 7 * noise(px, py * 0.3, 14, seed + 5) + px * 0.15) / 10.0;
            f -= std::floor(f);
            // The brightness climbs slowly over 78 percent of the band, from 0.05 to about 0.32 (f
            // = 0.5 gives 0.225), then drops at once to -0.35. This sudden drop is the sharp crest
            // line.
            double v = f < 0.78 ? 0.05 + f * 0.35 : -0.35;
            k.setPixelColor(x, y, shade(k.pixelColor(x, y), v));
        });
        break;
    case 21: { // golden grain field: rows of ears
        for (int row = 0; row < 5; ++row) {
            double y = 6 + row * 8;
            // Odd rows start 2 units later, half the spacing of 4, so the ears of neighbouring
            // rows stand in gaps.
            for (double x = 1 + (row % 2) * 2; x < Tile; x += 4) {
                p.setPen(toll(shade(base, -0.40), 1.0));
                p.drawLine(QPointF(x, y + 4), QPointF(x + 0.8, y - 1));
                p.setPen(Qt::NoPen);
                p.setBrush(shade(base, 0.45));
                p.drawEllipse(QPointF(x + 0.8, y - 1.5), 1.0, 1.8);
            }
        }
        break;
    }
    case 3: { // chasm: a black rift between grey ledges
        QColor perem(58, 56, 54);
        QPolygonF fent, lent;
        fent << QPointF(0, 0) << QPointF(Tile, 0) << QPointF(Tile, 6);
        // The ragged edges run from right to left, continuing the polygon from its right-hand
        // corner so that it does not cross itself. The upper edge stays within 6 to 13 and the
        // lower one within 27 to 33, so at least 14 units of black remain between them.
        for (double x = Tile; x >= 0; x -= 5) fent << QPointF(x, 6 + r.r(0, 7));
        fent << QPointF(0, 8);
        lent << QPointF(0, Tile) << QPointF(Tile, Tile) << QPointF(Tile, 33);
        for (double x = Tile; x >= 0; x -= 5) lent << QPointF(x, 27 + r.r(0, 6));
        lent << QPointF(0, 31);
        p.setPen(Qt::NoPen);
        p.setBrush(perem);
        p.drawPolygon(fent);
        p.drawPolygon(lent);
        p.setPen(toll(QColor(105, 100, 95), 1.0));
        // The cracks drawn below are paths, which a brush would fill; clearing it here keeps them
        // as lines.
        p.setBrush(Qt::NoBrush);
        // Picks out just the ragged points: the first 3 are corners and the last one closes the
        // side. With 8 ragged points the polygon has 12, and mid(3, 8) returns those 8. Adding a
        // corner above means changing these numbers too.
        p.drawPolyline(lent.mid(3, lent.size() - 4));
        p.setPen(toll(QColor(20, 20, 20), 1.0));
        p.drawPolyline(fent.mid(3, fent.size() - 4));
        repedesek(p, r, QColor(30, 30, 30), 0.8, 3, 3);
        break;
    }
    case 9: // void: the starry nothing
        csillagok(p, r, 16);
        break;
    case 15: { // obsidian: dark facets with a faint ember seam
        for (int i = 0; i < 7; ++i) {
            QPolygonF lap;
            QPointF c(r.r(0, 39), r.r(0, 39));
            int n = r.i(4, 6);
            for (int j = 0; j < n; ++j) {
                // Corners are spread evenly round the centre and moved by at most 0.3 radian. Even
                // with 6 corners, about 1.05 apart, they keep their order, so the facet never
                // folds over itself.
                double a = j * 6.283 / n + r.r(-0.3, 0.3), rr = r.r(5, 10);
                lap << c + QPointF(std::cos(a) * rr, std::sin(a) * rr);
            }
            p.setPen(toll(QColor(52, 52, 60), 0.8));
            p.setBrush(QColor(r.i(8, 22), r.i(8, 22), r.i(10, 26)));
            p.drawPolygon(lap);
        }
        repedesek(p, r, QColor(110, 20, 0), 0.9, 2, 5);
        break;
    }
    case 4: { // hills
        for (int i = 0; i < 3; ++i) {
            // The three hills stand near x 6, 19 and 32, with the middle one 14 units lower, so
            // they form a zigzag and not a row.
            double cx = 6 + i * 13 + r.r(-2, 2), cy = 14 + (i % 2) * 14 + r.r(-2, 2), w = r.r(9, 12);
            QPainterPath domb;
            domb.moveTo(cx - w, cy + 4);
            // The control point is 9 above cy, but the curve itself peaks at only cy - 2.5,
            // halfway between the base line at cy + 4 and the control point.
            domb.quadTo(cx, cy - 9, cx + w, cy + 4);
            domb.closeSubpath();
            p.setPen(Qt::NoPen);
            p.setBrush(shade(base, -0.25));
            p.drawPath(domb.translated(1.5, 1.5));
            p.setBrush(shade(base, 0.12));
            p.drawPath(domb);
            p.setPen(toll(shade(base, 0.42), 1.2));
            // Without this the open ridge line would be filled as a shape with the hill colour.
            p.setBrush(Qt::NoBrush);
            QPainterPath gerinc;
            gerinc.moveTo(cx - w * 0.6, cy);
            gerinc.quadTo(cx - w * 0.2, cy - 5.5, cx + w * 0.2, cy - 4);
            p.drawPath(gerinc);
        }
        for (int i = 0; i < 30; ++i) pont(k, r.i(0, 38), r.i(0, 38), shade(base, -0.3));
        break;
    }
    case 7: { // mountains
        struct Csucs { double x, y, w, h; };
        std::array<Csucs, 3> cs{{{12, 30, 12, 22}, {27, 35, 12, 24}, {33, 20, 8, 13}}};
        // Orders the peaks by their foot, here 20, 30 and 35, so the small one at the back is
        // drawn first and the front ones cover it.
        std::sort(cs.begin(), cs.end(), [](const Csucs& a, const Csucs& b) { return a.y < b.y; });
        for (const Csucs& c : cs) {
            QPolygonF bal, jobb;
            bal << QPointF(c.x, c.y - c.h) << QPointF(c.x - c.w, c.y) << QPointF(c.x + 1, c.y);
            jobb << QPointF(c.x, c.y - c.h) << QPointF(c.x + c.w, c.y) << QPointF(c.x + 1, c.y);
            p.setPen(Qt::NoPen);
            p.setBrush(shade(base, 0.30));
            p.drawPolygon(bal);
            p.setBrush(shade(base, -0.40));
            p.drawPolygon(jobb);
            QPolygonF csucs;
            // The outer corners of the cap lie exactly on the flanks, a quarter of the way down:
            // for the peak at 12, 30 the left one is (9, 13.5). The middle point hangs lower and
            // gives the snow its notched edge. The cap must follow both flanks, which would
            // otherwise cover it.
            csucs << QPointF(c.x, c.y - c.h) << QPointF(c.x - c.w * 0.25, c.y - c.h * 0.75)
                  << QPointF(c.x + 0.5, c.y - c.h * 0.68) << QPointF(c.x + c.w * 0.25, c.y - c.h * 0.75);
            p.setBrush(shade(base, 0.62));
            p.drawPolygon(csucs);
            p.setPen(toll(shade(base, -0.6), 0.8));
            p.drawLine(QPointF(c.x, c.y - c.h), QPointF(c.x + 1, c.y));
        }
        break;
    }
    case 5: // grass
        fuszalak(p, r, shade(base, -0.42), shade(base, 0.45), 80, 5);
        break;
    case 18: { // flowering meadow
        fuszalak(p, r, shade(base, -0.35), shade(base, 0.4), 45, 4);
        const QColor virag[3] = {QColor(255, 255, 255), QColor(255, 240, 60), QColor(255, 120, 200)};
        for (int i = 0; i < 9; ++i) {
            QPointF c(r.r(3, 36), r.r(3, 36));
            p.setPen(Qt::NoPen);
            p.setBrush(virag[i % 3]);
            p.drawEllipse(c, 1.4, 1.4);
            p.setBrush(QColor(200, 120, 0));
            p.drawEllipse(c, 0.5, 0.5);
        }
        break;
    }
    case 6: { // fire land: a red crust split by glowing seams
        // From here on the tile is made by reading and writing the pixels of k directly, so the
        // painter is closed first; p cannot be used again in this case.
        p.end();
        voronoiRepedes(k, r, 9, 2.2, QColor(255, 150, 0), base, 0.18);
        keppontok(k, [&](int x, int y, double, double) {
            QColor c = k.pixelColor(x, y);
            // Makes the seams glow: the greener the pixel, the more pale yellow it takes. The pure
            // seam colour has green 150, so its ratio is (150 - 120) / 200 = 0.15. Pixels with
            // green of 120 or less stay as they are.
            if (c.green() > 120) k.setPixelColor(x, y, mix(c, QColor(255, 240, 120), (c.green() - 120) / 200.0));
        });
        break;
    }
    case 8: { // swamp: murky pools, bubbles, reeds
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 4; ++i) {
            p.setBrush(shade(base, -0.38));
            p.drawEllipse(QPointF(r.r(6, 33), r.r(6, 33)), r.r(4, 7), r.r(2.5, 4));
        }
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < 6; ++i) {
            p.setPen(toll(shade(base, 0.5), 0.8));
            double rr = r.r(0.8, 1.8);
            p.drawEllipse(QPointF(r.r(4, 35), r.r(4, 35)), rr, rr);
        }
        for (int i = 0; i < 3; ++i) {
            double x = r.r(4, 35), y = r.r(14, 37);
            p.setPen(toll(QColor(60, 40, 20), 1.0));
            p.drawLine(QPointF(x, y), QPointF(x - 1, y - 8));
            p.drawLine(QPointF(x + 2, y), QPointF(x + 3, y - 6));
            // A short thick stroke on top of the taller stem forms the reed head. As y is at least
            // 14, the head ends at 4 or lower and is not cut by the upper edge.
            p.setPen(toll(QColor(90, 50, 20), 2.0));
            p.drawLine(QPointF(x - 1, y - 8), QPointF(x - 1.2, y - 10));
        }
        break;
    }
    case 10: // rock
        kovek(p, r, base, 6, 4, 8);
        repedesek(p, r, shade(base, -0.45), 0.7, 2, 3);
        break;
    case 11: { // snowfield on stone: drifts and shadows
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 5; ++i) {
            double y = r.r(3, 36), x = r.r(-5, 30);
            p.setBrush(alpha(QColor(120, 130, 150), 110));
            // The greyish ellipse lies 2 units below the white one and is painted first, so only
            // its lower rim shows, as the shadow of the drift.
            p.drawEllipse(QPointF(x + 7, y + 2), r.r(7, 11), 2.5);
            p.setBrush(alpha(QColor(245, 248, 255), 200));
            p.drawEllipse(QPointF(x + 6, y), r.r(6, 10), 2.2);
        }
        for (int i = 0; i < 18; ++i) pont(k, r.i(0, 38), r.i(0, 38), QColor(250, 252, 255));
        break;
    }
    case 14: // forest
        lombfak(p, r, base, 9);
        break;
    case 20: // dense conifer forest
        fenyok(p, r, shade(base, 0.08), 16);
        break;
    case 17: { // ploughed fields: furrows
        // The furrows lean 20 units to the left on the way down, so the one that ends in the lower
        // right corner starts at Tile + 20. The loop therefore has to run well past the right
        // edge.
        for (double d = -Tile; d < Tile * 2; d += 4.5) {
            p.setPen(toll(shade(base, -0.32), 1.3));
            p.drawLine(QPointF(d, 0), QPointF(d - 20, Tile));
            p.setPen(toll(shade(base, 0.28), 0.7));
            p.drawLine(QPointF(d + 1.6, 0), QPointF(d - 18.4, Tile));
        }
        break;
    }
    case 19: // crystal field
        kristalyok(p, r, base, 7);
        break;
    case 22: { // enchanted land: swirls and sparks
        for (int i = 0; i < 3; ++i) {
            QPointF c(r.r(8, 31), r.r(8, 31));
            QPainterPath spir;
            // The radius grows with the angle, 0.8 units per radian, so the spiral makes a little
            // under one and a half turns and ends about 7 units from its centre.
            for (double a = 0; a < 9; a += 0.3) {
                QPointF pt = c + QPointF(std::cos(a) * a * 0.8, std::sin(a) * a * 0.8);
                if (a == 0) spir.moveTo(pt); else spir.lineTo(pt);
            }
            p.setPen(toll(shade(base, -0.38), 1.1));
            p.drawPath(spir);
        }
        for (int i = 0; i < 7; ++i) {
            QPointF c(r.r(2, 37), r.r(2, 37));
            p.setPen(toll(QColor(255, 230, 255), 0.9));
            p.drawLine(c - QPointF(2, 0), c + QPointF(2, 0));
            p.drawLine(c - QPointF(0, 2), c + QPointF(0, 2));
        }
        break;
    }
    case 23: { // scorched badlands: cracked dry clay
        p.end();
        voronoiRepedes(k, r, 14, 1.6, shade(base, -0.65), base, 0.12);
        break;
    }
    case 24: { // glacier ice: facets, cracks and a shine
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 4; ++i) {
            QPolygonF lap;
            QPointF c(r.r(0, 39), r.r(0, 39));
            for (int j = 0; j < 4; ++j) {
                // Four corners about a quarter turn apart, moved by at most 0.4 radian, so they
                // keep their order and the facet does not cross itself.
                double a = j * 1.57 + r.r(-0.4, 0.4), rr = r.r(6, 11);
                lap << c + QPointF(std::cos(a) * rr, std::sin(a) * rr);
            }
            p.setBrush(alpha(shade(base, i % 2 ? 0.35 : -0.18), 150));
            p.drawPolygon(lap);
        }
        repedesek(p, r, shade(base, -0.5), 0.9, 3, 4);
        p.setPen(toll(alpha(Qt::white, 200), 2.0));
        p.drawLine(QPointF(6, 16), QPointF(16, 6));
        p.setPen(toll(alpha(Qt::white, 160), 1.0));
        p.drawLine(QPointF(9, 19), QPointF(19, 9));
        break;
    }
    default:
        break;
    }
    return k;
}

// ---------------------------------------------------------------- old terrain tiles
// The old set is chunky pixel art: a 13 x 13 picture in three flat tones, enlarged three times.

constexpr int OldN = 13;

// The old set is pixel art: its 13 x 13 picture is drawn once and each of its pixels becomes
// a square block of the tile, of 3 picture pixels and so of 3 x Szorzo device pixels.
QImage nagyit3(const QImage& kicsi) {
    // FastTransformation copies the nearest pixel without blending, which keeps the blocks sharp.
    // The blocks come out equal only while Tile is exactly three times OldN.
    QImage k = kicsi.scaled(Tile * Szorzo, Tile * Szorzo, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // With the ratio set, painters opened on the picture later, as in jelolt, work in the same 39
    // units as on the new tiles.
    k.setDevicePixelRatio(Szorzo);
    return k;
}

// Draws one tile on the 13 x 13 grid with three tones: the table colour as ground, sot as dark and
// vil as light. As in ujTerep, t must be a valid index of TerepSzinek, and a number without a case
// gives a plain tile.
QImage regiTerep(int t) {
    const QColor base = rgb(TerepSzinek[t]);
    const bool fekete = base == QColor(Qt::black);
    // On a black ground both tones are fixed greys, because no darker tone could show there. On
    // such tiles sot is therefore lighter than the ground.
    const QColor sot = fekete ? QColor(40, 40, 40) : shade(base, -0.35);
    const QColor vil = fekete ? QColor(90, 90, 90) : shade(base, 0.40);
    Rng r(5000u + static_cast<std::uint32_t>(t) * 31u);
    QImage k(OldN, OldN, QImage::Format_RGB32);
    k.fill(base);
    auto px = [&](int x, int y, const QColor& c) {
        // Pixels outside the grid are dropped silently. The cases below rely on it: their shapes
        // may hang over the edge without checks of their own.
        if (x >= 0 && y >= 0 && x < OldN && y < OldN) k.setPixelColor(x, y, c);
    };
    auto szor = [&](int db, const QColor& c) {
        // Positions may repeat, so fewer than db pixels can be seen. The bounds 0 and 12 are tied
        // to OldN being 13.
        for (int i = 0; i < db; ++i) px(r.i(0, 12), r.i(0, 12), c);
    };
    switch (t) {
    case 0:
        // Rows 1, 5 and 9 get dots every 4 pixels, with the middle row shifted by 2.
        for (int y = 1; y < OldN; y += 4) for (int x = (y / 4) % 2 * 2; x < OldN; x += 4) px(x, y, vil.darker(140));
        break;
    case 1: case 13: case 16:
        for (int y = 2; y < OldN; y += 4)
            for (int x = (y / 4 % 2) * 3; x < OldN; x += 6) {
                // One wave is a three-pixel arch, its middle a row higher; tile 16 adds a dark
                // pixel under the arch. Alternate rows are shifted by 3, half the spacing of 6.
                px(x, y, vil); px(x + 1, y - 1, vil); px(x + 2, y, vil);
                if (t == 16) px(x + 1, y + 1, sot);
            }
        if (t == 13) { px(6, 6, QColor(200, 210, 255)); px(2, 10, QColor(200, 210, 255)); }
        break;
    case 2:
        szor(14, sot); szor(6, vil);
        break;
    case 12:
        for (int y = 2; y < OldN; y += 5)
            for (int x = 0; x < OldN; ++x) {
                // The crest steps down by one pixel in every second group of three columns, which
                // gives a wavy line. For the last row, y = 12, the shadow falls off the grid and
                // is dropped.
                int yy = y + ((x / 3) % 2);
                px(x, yy, vil); px(x, yy + 1, sot);
            }
        break;
    case 21:
        for (int y = 1; y < OldN; y += 4)
            for (int x = (y / 4 % 2); x < OldN; x += 2) { px(x, y, vil); px(x, y + 1, sot); }
        break;
    case 3:
        // Row 0 and row 12 are solid rims; rows 1 and 11 are broken at every third and every
        // fourth pixel, so the inner edges look ragged.
        for (int x = 0; x < OldN; ++x) { px(x, 0, sot); px(x, 1, x % 3 ? sot : base); px(x, 12, sot); px(x, 11, x % 4 ? sot : vil); }
        px(5, 5, sot); px(6, 6, sot); px(7, 7, sot);
        break;
    case 9:
        szor(7, vil); px(r.i(2, 10), r.i(2, 10), QColor(200, 200, 220));
        break;
    case 15:
        for (int i = 0; i < 4; ++i) {
            int x = r.i(0, 10), y = r.i(0, 10);
            px(x, y, sot); px(x + 1, y, sot); px(x, y + 1, sot); px(x + 1, y + 1, vil);
        }
        px(6, 3, QColor(120, 20, 0)); px(7, 4, QColor(120, 20, 0)); px(7, 5, QColor(120, 20, 0));
        break;
    case 4:
        for (int h = 0; h < 3; ++h) {
            int cx = 2 + h * 4, cy = 4 + (h % 2) * 5;
            for (int dx = -2; dx <= 2; ++dx) px(cx + dx, cy + 1, sot);
            for (int dx = -1; dx <= 1; ++dx) px(cx + dx, cy, vil);
        }
        break;
    case 7:
        for (int row = 0; row < 8; ++row)
            for (int dx = -row; dx <= row; ++dx) px(6 + dx, 3 + row, dx < 0 ? vil : sot);
        px(6, 3, Qt::white); px(5, 4, Qt::white); px(6, 4, Qt::white);
        break;
    case 5: case 18:
        for (int i = 0; i < 9; ++i) {
            int x = r.i(1, 11), y = r.i(1, 12);
            // A tuft is a small V: the root and two tips one row higher, to the left and right.
            px(x, y, sot); px(x - 1, y - 1, sot); px(x + 1, y - 1, sot);
        }
        if (t == 18) { px(3, 3, Qt::white); px(9, 6, QColor(255, 240, 60)); px(5, 10, QColor(255, 120, 200)); }
        break;
    case 6:
        for (int i = 0; i < 3; ++i) {
            int x = r.i(0, 12), y = r.i(0, 12);
            // The stream falls one row per pixel and drifts by at most one column. Started near
            // the bottom it is cut short: from y = 10 only three of its five pixels land on the
            // grid.
            for (int j = 0; j < 5; ++j) { px(x, y, QColor(255, 200, 0)); x += r.i(-1, 1); y += 1; }
        }
        szor(8, sot);
        break;
    case 8:
        for (int i = 0; i < 3; ++i) {
            int x = r.i(1, 9), y = r.i(1, 10);
            px(x, y, sot); px(x + 1, y, sot); px(x + 2, y, sot); px(x + 1, y + 1, sot);
        }
        szor(4, vil);
        break;
    case 10:
        for (int i = 0; i < 4; ++i) {
            int x = r.i(0, 10), y = r.i(0, 10);
            // The two pixels in the ground colour are not wasted: they wipe out what an earlier
            // stone left there, so overlapping stones stay apart.
            px(x, y, vil); px(x + 1, y, base); px(x, y + 1, base); px(x + 1, y + 1, sot); px(x + 2, y + 1, sot);
        }
        break;
    case 11:
        szor(12, QColor(250, 250, 255)); szor(5, sot);
        break;
    case 14:
        for (int i = 0; i < 3; ++i) {
            int x = 2 + i * 4, y = 3 + (i % 2) * 5;
            // The dark 3 x 3 crown must come first, as the light pixel is set in its upper left
            // corner. The trunk goes one row below the crown.
            for (int dy = -1; dy <= 1; ++dy) for (int dx = -1; dx <= 1; ++dx) px(x + dx, y + dy, sot);
            px(x - 1, y - 1, vil); px(x, y + 2, QColor(90, 60, 20));
        }
        break;
    case 20:
        for (int i = 0; i < 4; ++i) {
            // The four trees get x 1, 5, 7 and 11 and alternate between y 4 and 9, so their
            // outlines do not run into each other.
            int x = 1 + i * 3 + (i % 2), y = 4 + (i % 2) * 5;
            px(x, y, vil); px(x - 1, y + 1, vil); px(x, y + 1, sot); px(x + 1, y + 1, sot);
            px(x - 1, y + 2, vil); px(x, y + 2, sot); px(x + 1, y + 2, sot); px(x, y + 3, QColor(60, 40, 20));
        }
        break;
    case 17:
        for (int y = 0; y < OldN; y += 3) for (int x = 0; x < OldN; ++x) px(x, y, sot);
        break;
    case 19: case 24:
        for (int i = 0; i < 4; ++i) {
            int x = r.i(1, 11), y = r.i(3, 11);
            px(x, y, vil); px(x, y - 1, vil); px(x, y - 2, vil); px(x + 1, y, sot); px(x + 1, y - 1, sot);
        }
        break;
    case 22:
        for (int i = 0; i < 4; ++i) {
            int x = r.i(1, 11), y = r.i(1, 11);
            px(x, y, vil); px(x - 1, y, vil); px(x + 1, y, vil); px(x, y - 1, vil); px(x, y + 1, vil);
        }
        break;
    case 23:
        for (int i = 0; i < 3; ++i) {
            int x = r.i(0, 12), y = 0;
            // The crack goes down through all 13 rows. x may wander off the side and come back,
            // since px ignores the pixels outside.
            while (y < OldN) { px(x, y, sot); x += r.i(-1, 1); y += 1; }
        }
        szor(5, vil);
        break;
    default:
        break;
    }
    return nagyit3(k);
}

// ---------------------------------------------------------------- marked and fogged variants

// Marked: a yellow and black band round the edge and a light hatch, so a marked cell stands out
// on any terrain (including the yellow ones) and is never taken for the red cursor frame.
QImage jelolt(const QImage& eredeti, bool regi) {
    // Works on a copy, so the caller's picture keeps its unmarked look. All coordinates below are
    // units of the 39-unit tile, whichever set it comes from.
    QImage k = eredeti.copy();
    QPainter p(&k);
    if (regi) {
        // Pixel-art: a checker of yellow and black three-pixel blocks along the edge.
        for (int b = 0; b < OldN; ++b) {
            // 13 blocks of 3 units fill the 39-unit side exactly, so the band falls on the same
            // grid as the enlarged pixels of the old tiles. The bottom and right sides use the two
            // colours in reverse.
            QColor c1 = b % 2 ? QColor(20, 20, 20) : QColor(255, 220, 0);
            QColor c2 = b % 2 ? QColor(255, 220, 0) : QColor(20, 20, 20);
            p.fillRect(b * 3, 0, 3, 3, c1);
            p.fillRect(b * 3, 36, 3, 3, c2);
            p.fillRect(0, b * 3, 3, 3, c1);
            p.fillRect(36, b * 3, 3, 3, c2);
        }
        // Dots sit on multiples of 3 to match the block grid. Rows at 6, 18 and 30 start at x 9,
        // those at 12 and 24 at x 6, which staggers them.
        for (int y = 6; y < 33; y += 6) for (int x = 6 + (y / 6 % 2) * 3; x < 33; x += 6) p.fillRect(x, y, 3, 3, QColor(255, 220, 0));
        return k;
    }
    p.setRenderHint(QPainter::Antialiasing);
    // Keeps the hatch inside the 3-unit band. The clip has to be lifted before the band is drawn,
    // or the band itself would be cut away.
    p.setClipRect(3, 3, 33, 33);
    p.setPen(QPen(QColor(255, 235, 80, 95), 1.3));
    for (int d = -Tile; d < Tile; d += 8) p.drawLine(QPointF(d, Tile), QPointF(d + Tile, 0));
    p.setClipping(false);
    // The band needs hard edges, so smoothing is used for the slanted hatch only.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 220, 0));
    p.drawRect(0, 0, 39, 3);
    p.drawRect(0, 36, 39, 3);
    p.drawRect(0, 0, 3, 39);
    p.drawRect(36, 0, 3, 39);
    p.setBrush(QColor(15, 15, 15));
    // Black dashes on the band, and a thin black line inside it.
    for (int i = 0; i < Tile; i += 8) {
        // Each side has a dash of 3 units in every 8. The bottom and left sides are shifted by 4,
        // half the period, against the top and right ones.
        p.drawRect(i, 0, 3, 3);
        p.drawRect(i + 4, 36, 3, 3);
        p.drawRect(0, i + 4, 3, 3);
        p.drawRect(36, i, 3, 3);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QColor(15, 15, 15));
    // An outline drawn with a one-unit pen covers one unit more than its size, so 3 + 32 = 35 is
    // its last unit, right beside the band that starts at 36.
    p.drawRect(3, 3, 32, 32);
    return k;
}

// Fogged: a whitish-grey veil with brighter drifting wisps; the terrain colour shows through.
QImage kodos(const QImage& eredeti, bool regi, int t) {
    // Veils a copy, so the original stays clear. The old set gets a blocky pattern without random
    // parts, the new one soft noise and wisps; t is used only for the seed of the latter.
    QImage k = eredeti.copy();
    const QColor kod(214, 218, 224);
    if (regi) {
        keppontok(k, [&](int x, int y, double px, double py) {
            QColor c = mix(k.pixelColor(x, y), kod, 0.45);
            // Dividing by 3 gives the number of the old picture pixel, so a whole block gets the
            // same amount of fog. Blocks with an even sum are mixed a second time: of the terrain
            // colour 0.55 remains in one kind, and 0.55 * 0.45, about 0.25, in the other.
            int bx = static_cast<int>(px) / 3, by = static_cast<int>(py) / 3;
            if ((bx + by) % 2 == 0) c = mix(c, kod, 0.55);
            k.setPixelColor(x, y, c);
        });
        return k;
    }
    // A seed of its own for each terrain, in a range apart from those of ujTerep and regiTerep for
    // the tile numbers handled there.
    const std::uint32_t seed = 9000u + static_cast<std::uint32_t>(t);
    keppontok(k, [&](int x, int y, double px, double py) {
        // Scaling y more strongly than x stretches the coarse noise sideways into flat banks; the
        // finer second layer, with its own seed, roughens them.
        double n = noise(px * 0.6, py * 2.2, 8, seed) * 0.7 + noise(px, py, 3, seed + 3) * 0.3;
        // Even where the noise is 0 the fog takes 0.42 of the colour, and n = 0.5 gives 0.57.
        // Raising these figures hides the terrain below.
        double fed = 0.42 + 0.30 * n;
        k.setPixelColor(x, y, mix(k.pixelColor(x, y), kod, fed));
    });
    QPainter p(&k);
    p.setRenderHint(QPainter::Antialiasing);
    Rng r(seed);
    for (int i = 0; i < 3; ++i) {
        // The wisps start near heights 7, 19 and 31, moved by up to 2, so they stay apart. Each
        // spans 34 units from a start between -8 and 10, so it often runs over a side and is cut
        // there.
        double y = 7 + i * 12 + r.r(-2, 2), x = r.r(-8, 10);
        QPainterPath ut;
        ut.moveTo(x, y);
        ut.cubicTo(x + 10, y - 4, x + 18, y + 4, x + 34, y - 1);
        p.setPen(toll(QColor(250, 252, 255, 170), 2.2));
        p.drawPath(ut);
    }
    return k;
}

} // namespace assetgen
