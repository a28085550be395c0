// assetgen OUTDIR            draws every picture list of the main window into OUTDIR as PNG strips
// assetgen --preview FILE    draws a contact sheet of all lists and a small map patch into FILE
//
// Everything is drawn from code with fixed seeds, so a run gives the same pixels every time.
// A strip holds picture i at x = i * width; the window cuts it up when it loads it.

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int Tile = 39;
constexpr int IkonW = 33, IkonH = 15;
constexpr int SzamW = 4, SzamH = 7;

// The overview colours; every tile of a type keeps this hue as its base.
constexpr std::uint32_t TerepSzinek[25] = {
    0x000060, 0x0000CC, 0xFFFF20, 0x000000, 0x99824D, 0x00FF00, 0xFF0000, 0x99824D, 0x8A008A,
    0x000000, 0x7F7F7F, 0xBFBFBF, 0xFFFF20, 0x0000CC, 0x008800, 0x000000, 0x2131AC, 0xAC8821,
    0x0AF853, 0xF80C5A, 0x1C500C, 0xF7F908, 0xF908F7, 0x801909, 0x0CF5ED,
};

// ---------------------------------------------------------------- helpers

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

QColor rgb(std::uint32_t c) { return QColor((c >> 16) & 255, (c >> 8) & 255, c & 255); }

QColor mix(const QColor& a, const QColor& b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return QColor(static_cast<int>(std::lround(a.red() + (b.red() - a.red()) * t)),
                  static_cast<int>(std::lround(a.green() + (b.green() - a.green()) * t)),
                  static_cast<int>(std::lround(a.blue() + (b.blue() - a.blue()) * t)));
}
// v < 0 darkens towards black, v > 0 lightens towards white.
QColor shade(const QColor& c, double v) {
    return v < 0 ? mix(c, Qt::black, -v) : mix(c, Qt::white, v);
}
QColor alpha(QColor c, int a) {
    c.setAlpha(a);
    return c;
}

double hash2(int x, int y, std::uint32_t seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                      seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFFFF) / 16777215.0;
}

// Smooth value noise in 0..1 with lattice spacing `cell` pixels (sx, sy stretch it).
double noise(double x, double y, double cell, std::uint32_t seed) {
    double fx = x / cell, fy = y / cell;
    int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
    double tx = fx - ix, ty = fy - iy;
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    double a = hash2(ix, iy, seed), b = hash2(ix + 1, iy, seed);
    double c = hash2(ix, iy + 1, seed), d = hash2(ix + 1, iy + 1, seed);
    return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
}

double fbm(double x, double y, std::uint32_t seed) {
    return 0.55 * noise(x, y, 9, seed) + 0.30 * noise(x, y, 4, seed + 7) + 0.15 * noise(x, y, 2, seed + 13);
}

// Fills the tile with the base colour, varied by noise (amplitude amp), stretched by sx/sy.
void alap(QImage& k, const QColor& base, double amp, std::uint32_t seed, double sx = 1, double sy = 1) {
    for (int y = 0; y < k.height(); ++y)
        for (int x = 0; x < k.width(); ++x) {
            double n = fbm(x * sx, y * sy, seed) - 0.5;
            k.setPixelColor(x, y, shade(base, n * 2 * amp));
        }
}

QImage ujKep(int w, int h, const QColor& c = Qt::black) {
    QImage k(w, h, QImage::Format_RGB32);
    k.fill(c);
    return k;
}

QPen toll(const QColor& c, double w) {
    QPen p(c, w);
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

// ---------------------------------------------------------------- new terrain tiles

void hullamok(QPainter& p, Rng& r, const QColor& vilagos, const QColor& sotet, int db, double hossz, double magas) {
    for (int i = 0; i < db; ++i) {
        double x = r.r(-4, Tile - hossz + 4), y = r.r(4, Tile - 3);
        QPainterPath ut;
        ut.moveTo(x, y);
        ut.quadTo(x + hossz / 4, y - magas, x + hossz / 2, y);
        ut.quadTo(x + hossz * 3 / 4, y - magas, x + hossz, y);
        p.setPen(toll(sotet, 1.6));
        p.drawPath(ut.translated(0, 1.4));
        p.setPen(toll(vilagos, 1.3));
        p.drawPath(ut);
    }
}

void fuszalak(QPainter& p, Rng& r, const QColor& a, const QColor& b, int db, double hossz) {
    for (int i = 0; i < db; ++i) {
        double x = r.r(0, Tile), y = r.r(2, Tile + 2);
        double d = r.r(-2.2, 2.2), h = r.r(hossz * 0.6, hossz);
        p.setPen(toll(i % 2 ? a : b, 1.0));
        p.drawLine(QPointF(x, y), QPointF(x + d, y - h));
    }
}

void repedesek(QPainter& p, Rng& r, const QColor& c, double w, int db, int lepes) {
    for (int i = 0; i < db; ++i) {
        QPointF pt(r.r(0, Tile), r.r(0, Tile));
        double irany = r.r(0, 6.283);
        QPainterPath ut(pt);
        for (int j = 0; j < lepes; ++j) {
            irany += r.r(-0.9, 0.9);
            pt += QPointF(std::cos(irany) * 5, std::sin(irany) * 5);
            ut.lineTo(pt);
        }
        p.setPen(toll(c, w));
        p.drawPath(ut);
    }
}

void kovek(QPainter& p, Rng& r, const QColor& base, int db, double rmin, double rmax) {
    for (int i = 0; i < db; ++i) {
        double rx = r.r(rmin, rmax), ry = rx * r.r(0.6, 0.85);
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

void lombfak(QPainter& p, Rng& r, const QColor& base, int db) {
    struct Fa { double x, y, rr; };
    std::vector<Fa> fak;
    for (int i = 0; i < db; ++i) fak.push_back({r.r(5, 34), r.r(5, 34), r.r(5.0, 7.5)});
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

void fenyok(QPainter& p, Rng& r, const QColor& base, int db) {
    struct Fa { double x, y, h; };
    std::vector<Fa> fak;
    for (int i = 0; i < db; ++i) fak.push_back({r.r(2, 37), r.r(9, 40), r.r(9, 14)});
    std::sort(fak.begin(), fak.end(), [](const Fa& a, const Fa& b) { return a.y < b.y; });
    for (const Fa& f : fak) {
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
        QColor col(v, v, std::min(255, v + 25));
        p.setPen(Qt::NoPen);
        p.setBrush(col);
        double rr = r.r(0.4, 0.9);
        p.drawEllipse(c, rr, rr);
        if (i % 5 == 0) {
            p.setPen(toll(alpha(col, 150), 0.6));
            p.drawLine(c - QPointF(2.5, 0), c + QPointF(2.5, 0));
            p.drawLine(c - QPointF(0, 2.5), c + QPointF(0, 2.5));
        }
    }
}

// Cracked ground: each pixel near the border of two Voronoi cells becomes a crack.
void voronoiRepedes(QImage& k, Rng& r, int db, double szel, const QColor& repedes, const QColor& base, double szor) {
    std::vector<QPointF> magok;
    std::vector<double> arny;
    for (int i = 0; i < db; ++i) {
        magok.emplace_back(r.r(-4, Tile + 4), r.r(-4, Tile + 4));
        arny.push_back(r.r(-szor, szor));
    }
    for (int y = 0; y < Tile; ++y)
        for (int x = 0; x < Tile; ++x) {
            double d1 = 1e9, d2 = 1e9;
            std::size_t legk = 0;
            for (std::size_t i = 0; i < magok.size(); ++i) {
                double dx = x - magok[i].x(), dy = y - magok[i].y(), d = std::sqrt(dx * dx + dy * dy);
                if (d < d1) { d2 = d1; d1 = d; legk = i; } else if (d < d2) d2 = d;
            }
            QColor c = k.pixelColor(x, y);
            if (base.isValid()) c = shade(c, arny[legk]);
            if (d2 - d1 < szel) c = mix(repedes, c, (d2 - d1) / szel * 0.5);
            k.setPixelColor(x, y, c);
        }
}

// Long low swell lines, lit on top and shadowed below.
void hullamVonalak(QPainter& p, Rng& r, const QColor& vilagos, const QColor& sotet, int db) {
    for (int i = 0; i < db; ++i) {
        double x0 = r.r(-6, 20), y0 = 4 + i * (Tile - 6.0) / db + r.r(-1.5, 1.5), hossz = r.r(14, 22);
        QPainterPath ut;
        for (double x = 0; x <= hossz; x += 1) {
            QPointF pt(x0 + x, y0 + std::sin(x / hossz * 6.283) * 1.6);
            if (x == 0) ut.moveTo(pt); else ut.lineTo(pt);
        }
        p.setPen(toll(sotet, 1.4));
        p.drawPath(ut.translated(0, 1.3));
        p.setPen(toll(vilagos, 1.1));
        p.drawPath(ut);
    }
}

QImage ujTerep(int t) {
    const QColor base = rgb(TerepSzinek[t]);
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
            k.setPixelColor(r.i(0, 38), r.i(0, 38), i % 3 ? shade(base, -0.22) : shade(base, 0.5));
        }
        for (int i = 0; i < 4; ++i) {
            QPointF c(r.r(4, 35), r.r(4, 35));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(190, 170, 90));
            p.drawEllipse(c, 1.6, 1.2);
        }
        break;
    case 12: // desert: dunes with a long lit windward side and a short dark slip face
        for (int y = 0; y < Tile; ++y)
            for (int x = 0; x < Tile; ++x) {
                double f = (y + 7 * noise(x, y * 0.3, 14, seed + 5) + x * 0.15) / 10.0;
                f -= std::floor(f);
                double v = f < 0.78 ? 0.05 + f * 0.35 : -0.35;
                k.setPixelColor(x, y, shade(k.pixelColor(x, y), v));
            }
        break;
    case 21: { // golden grain field: rows of ears
        for (int row = 0; row < 5; ++row) {
            double y = 6 + row * 8;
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
        p.setBrush(Qt::NoBrush);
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
            double cx = 6 + i * 13 + r.r(-2, 2), cy = 14 + (i % 2) * 14 + r.r(-2, 2), w = r.r(9, 12);
            QPainterPath domb;
            domb.moveTo(cx - w, cy + 4);
            domb.quadTo(cx, cy - 9, cx + w, cy + 4);
            domb.closeSubpath();
            p.setPen(Qt::NoPen);
            p.setBrush(shade(base, -0.25));
            p.drawPath(domb.translated(1.5, 1.5));
            p.setBrush(shade(base, 0.12));
            p.drawPath(domb);
            p.setPen(toll(shade(base, 0.42), 1.2));
            p.setBrush(Qt::NoBrush);
            QPainterPath gerinc;
            gerinc.moveTo(cx - w * 0.6, cy);
            gerinc.quadTo(cx - w * 0.2, cy - 5.5, cx + w * 0.2, cy - 4);
            p.drawPath(gerinc);
        }
        for (int i = 0; i < 30; ++i) k.setPixelColor(r.i(0, 38), r.i(0, 38), shade(base, -0.3));
        break;
    }
    case 7: { // mountains
        struct Csucs { double x, y, w, h; };
        std::array<Csucs, 3> cs{{{12, 30, 12, 22}, {27, 35, 12, 24}, {33, 20, 8, 13}}};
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
        p.end();
        voronoiRepedes(k, r, 9, 2.2, QColor(255, 150, 0), base, 0.18);
        for (int y = 0; y < Tile; ++y)
            for (int x = 0; x < Tile; ++x) {
                QColor c = k.pixelColor(x, y);
                if (c.green() > 120) k.setPixelColor(x, y, mix(c, QColor(255, 240, 120), (c.green() - 120) / 200.0));
            }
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
            p.drawEllipse(QPointF(x + 7, y + 2), r.r(7, 11), 2.5);
            p.setBrush(alpha(QColor(245, 248, 255), 200));
            p.drawEllipse(QPointF(x + 6, y), r.r(6, 10), 2.2);
        }
        for (int i = 0; i < 18; ++i) k.setPixelColor(r.i(0, 38), r.i(0, 38), QColor(250, 252, 255));
        break;
    }
    case 14: // forest
        lombfak(p, r, base, 9);
        break;
    case 20: // dense conifer forest
        fenyok(p, r, shade(base, 0.08), 16);
        break;
    case 17: { // ploughed fields: furrows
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

QImage nagyit3(const QImage& kicsi) { return kicsi.scaled(Tile, Tile, Qt::IgnoreAspectRatio, Qt::FastTransformation); }

QImage regiTerep(int t) {
    const QColor base = rgb(TerepSzinek[t]);
    const bool fekete = base == QColor(Qt::black);
    const QColor sot = fekete ? QColor(40, 40, 40) : shade(base, -0.35);
    const QColor vil = fekete ? QColor(90, 90, 90) : shade(base, 0.40);
    Rng r(5000u + static_cast<std::uint32_t>(t) * 31u);
    QImage k = ujKep(OldN, OldN, base);
    auto px = [&](int x, int y, const QColor& c) {
        if (x >= 0 && y >= 0 && x < OldN && y < OldN) k.setPixelColor(x, y, c);
    };
    auto szor = [&](int db, const QColor& c) {
        for (int i = 0; i < db; ++i) px(r.i(0, 12), r.i(0, 12), c);
    };
    switch (t) {
    case 0:
        for (int y = 1; y < OldN; y += 4) for (int x = (y / 4) % 2 * 2; x < OldN; x += 4) px(x, y, vil.darker(140));
        break;
    case 1: case 13: case 16:
        for (int y = 2; y < OldN; y += 4)
            for (int x = (y / 4 % 2) * 3; x < OldN; x += 6) {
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
                int yy = y + ((x / 3) % 2);
                px(x, yy, vil); px(x, yy + 1, sot);
            }
        break;
    case 21:
        for (int y = 1; y < OldN; y += 4)
            for (int x = (y / 4 % 2); x < OldN; x += 2) { px(x, y, vil); px(x, y + 1, sot); }
        break;
    case 3:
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
            px(x, y, sot); px(x - 1, y - 1, sot); px(x + 1, y - 1, sot);
        }
        if (t == 18) { px(3, 3, Qt::white); px(9, 6, QColor(255, 240, 60)); px(5, 10, QColor(255, 120, 200)); }
        break;
    case 6:
        for (int i = 0; i < 3; ++i) {
            int x = r.i(0, 12), y = r.i(0, 12);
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
            px(x, y, vil); px(x + 1, y, base); px(x, y + 1, base); px(x + 1, y + 1, sot); px(x + 2, y + 1, sot);
        }
        break;
    case 11:
        szor(12, QColor(250, 250, 255)); szor(5, sot);
        break;
    case 14:
        for (int i = 0; i < 3; ++i) {
            int x = 2 + i * 4, y = 3 + (i % 2) * 5;
            for (int dy = -1; dy <= 1; ++dy) for (int dx = -1; dx <= 1; ++dx) px(x + dx, y + dy, sot);
            px(x - 1, y - 1, vil); px(x, y + 2, QColor(90, 60, 20));
        }
        break;
    case 20:
        for (int i = 0; i < 4; ++i) {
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
    QImage k = eredeti.copy();
    QPainter p(&k);
    if (regi) {
        // Pixel-art: a checker of yellow and black three-pixel blocks along the edge.
        for (int b = 0; b < OldN; ++b) {
            QColor c1 = b % 2 ? QColor(20, 20, 20) : QColor(255, 220, 0);
            QColor c2 = b % 2 ? QColor(255, 220, 0) : QColor(20, 20, 20);
            p.fillRect(b * 3, 0, 3, 3, c1);
            p.fillRect(b * 3, 36, 3, 3, c2);
            p.fillRect(0, b * 3, 3, 3, c1);
            p.fillRect(36, b * 3, 3, 3, c2);
        }
        for (int y = 6; y < 33; y += 6) for (int x = 6 + (y / 6 % 2) * 3; x < 33; x += 6) p.fillRect(x, y, 3, 3, QColor(255, 220, 0));
        return k;
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(3, 3, 33, 33);
    p.setPen(QPen(QColor(255, 235, 80, 95), 1.3));
    for (int d = -Tile; d < Tile; d += 8) p.drawLine(QPointF(d, Tile), QPointF(d + Tile, 0));
    p.setClipping(false);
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
        p.drawRect(i, 0, 3, 3);
        p.drawRect(i + 4, 36, 3, 3);
        p.drawRect(0, i + 4, 3, 3);
        p.drawRect(36, i, 3, 3);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QColor(15, 15, 15));
    p.drawRect(3, 3, 32, 32);
    return k;
}

// Fogged: a whitish-grey veil with brighter drifting wisps; the terrain colour shows through.
QImage kodos(const QImage& eredeti, bool regi, int t) {
    QImage k = eredeti.copy();
    const QColor kod(214, 218, 224);
    if (regi) {
        for (int y = 0; y < Tile; ++y)
            for (int x = 0; x < Tile; ++x) {
                QColor c = mix(k.pixelColor(x, y), kod, 0.45);
                int bx = x / 3, by = y / 3;
                if ((bx + by) % 2 == 0) c = mix(c, kod, 0.55);
                k.setPixelColor(x, y, c);
            }
        return k;
    }
    const std::uint32_t seed = 9000u + static_cast<std::uint32_t>(t);
    for (int y = 0; y < Tile; ++y)
        for (int x = 0; x < Tile; ++x) {
            double n = noise(x * 0.6, y * 2.2, 8, seed) * 0.7 + noise(x, y, 3, seed + 3) * 0.3;
            double fed = 0.42 + 0.30 * n;
            k.setPixelColor(x, y, mix(k.pixelColor(x, y), kod, fed));
        }
    QPainter p(&k);
    p.setRenderHint(QPainter::Antialiasing);
    Rng r(seed);
    for (int i = 0; i < 3; ++i) {
        double y = 7 + i * 12 + r.r(-2, 2), x = r.r(-8, 10);
        QPainterPath ut;
        ut.moveTo(x, y);
        ut.cubicTo(x + 10, y - 4, x + 18, y + 4, x + 34, y - 1);
        p.setPen(toll(QColor(250, 252, 255, 170), 2.2));
        p.drawPath(ut);
    }
    return k;
}

// ---------------------------------------------------------------- icons, digits, marks

// Digits: light on the dark plate of the icons; the plate colour is their background.
const QColor Lemez(24, 24, 28);
const QColor SzamSzin(250, 250, 240);

const char* const Szamjegyek[10][SzamH] = {
    {".##.", "#..#", "#..#", "#..#", "#..#", "#..#", ".##."},
    {".#..", "##..", ".#..", ".#..", ".#..", ".#..", "###."},
    {".##.", "#..#", "...#", "..#.", ".#..", "#...", "####"},
    {"###.", "...#", "...#", ".##.", "...#", "...#", "###."},
    {"..#.", ".##.", "#.#.", "#.#.", "####", "..#.", "..#."},
    {"####", "#...", "###.", "...#", "...#", "#..#", ".##."},
    {".##.", "#...", "#...", "###.", "#..#", "#..#", ".##."},
    {"####", "...#", "..#.", "..#.", ".#..", ".#..", ".#.."},
    {".##.", "#..#", "#..#", ".##.", "#..#", "#..#", ".##."},
    {".##.", "#..#", "#..#", ".###", "...#", "...#", ".##."},
};

QImage szamkep() {
    QImage k = ujKep(SzamW * 10, SzamH, Lemez);
    for (int d = 0; d < 10; ++d)
        for (int y = 0; y < SzamH; ++y)
            for (int x = 0; x < SzamW; ++x)
                if (Szamjegyek[d][y][x] == '#') k.setPixelColor(d * SzamW + x, y, SzamSzin);
    return k;
}

// The symbols, 9 x 13 pixel art in the left box of an icon. Letters pick colours:
// '.' the box colour, 'k' near black, 'w' white, 'a'/'b'/'c' the colours of the category.
struct Kategoria {
    std::uint32_t doboz;   // box colour
    std::uint32_t a, b, c; // symbol colours
    const char* jel[13];
};

const Kategoria Kategoriak[17] = {
    // 1 plant: a sprout with two leaves
    {0x9ED86A, 0x2E7D1E, 0x57B23A, 0x6B4A22,
     {".........", "....a....", "...aba...", "..abba...", "....a.ab.", ".ab.a.abb", "abbba.aa.",
      ".aa.aa...", "....a....", "....a....", "...ccc...", "..ccccc..", "........."}},
    // 2 climbable: a ladder
    {0xD8B07A, 0x6A4220, 0x9A6A3A, 0x000000,
     {".a.....a.", ".a.....a.", ".abbbbba.", ".a.....a.", ".a.....a.", ".abbbbba.", ".a.....a.",
      ".a.....a.", ".abbbbba.", ".a.....a.", ".a.....a.", ".abbbbba.", ".a.....a."}},
    // 3 water source: a drop
    {0x9CD2FF, 0x0B3FA8, 0x2A78E8, 0xFFFFFF,
     {"....a....", "....a....", "...aba...", "...aba...", "..abbba..", "..abbba..", ".abcbbba.",
      ".abcbbba.", ".abbbbba.", ".abbbbba.", "..abbba..", "...aaa...", "........."}},
    // 4 building: a house with a red roof
    {0xE6DCC4, 0xA82A1A, 0x5A4030, 0xF0C040,
     {"....a....", "...aaa...", "..aaaaa..", ".aaaaaaa.", "aaaaaaaaa", ".bbbbbbb.", ".b.....b.",
      ".b.c.c.b.", ".b.....b.", ".b..bb.b.", ".b..bb.b.", ".bbbbbbb.", "........."}},
    // 5 pit, stone: a pile of stones
    {0xB4B4B4, 0x404040, 0x7A7A7A, 0xE0E0E0,
     {".........", ".........", ".........", "...aaa...", "..abcba..", "..abbba..", ".aaaaaaa.",
      "abcbaabca", "abbbaabba", "aaaaaaaaa", "abcbbabca", "abbbbabba", "aaaaaaaaa"}},
    // 6 monster nest: a skull
    {0x9A2A1E, 0xF4EEDC, 0x000000, 0xC8BFA8,
     {".........", "..aaaaa..", ".aaaaaaa.", ".aaaaaaa.", ".abbabba.", ".abbabba.", ".aaaaaaa.",
      "..aabaa..", "..aaaaa..", "..acaca..", "..aaaaa..", ".........", "........."}},
    // 7 altar: a stone table with a flame
    {0xEBCB6A, 0xE04A10, 0xFFD830, 0x505050,
     {"....a....", "...aa....", "...aba...", "..abba...", "..abbaa..", "...aaa...", "ccccccccc",
      ".ccccccc.", "..c...c..", "..c...c..", "..c...c..", ".ccc.ccc.", "........."}},
    // 8 labyrinth: a maze square
    {0xC2A8E8, 0x3A1A6A, 0x000000, 0x000000,
     {"aaaaaaaaa", "a.......a", "a.aaaaa.a", "a.a...a.a", "a.a.a.a.a", "a.a.a...a", "a.a.aaaaa",
      "a.a.....a", "a.aaaaa.a", "a.....a.a", "aaaaa.a.a", "a.....a.a", "aaaaaaa.a"}},
    // 9 rune stone: a standing stone with a glowing rune
    {0x2E4A70, 0x15151C, 0xB4B4BE, 0x40F0FF,
     {"...aaa...", "..abbba..", ".abbcbba.", ".abccbba.", ".abbcbba.", ".abbcbba.", ".abbccba.",
      ".abbcbba.", ".abbcbba.", ".abbbbba.", ".abbbbba.", "aaaaaaaaa", "........."}},
    // 10 furnace: a dark oven with fire in its mouth
    {0xF08A3A, 0x2A2420, 0xFFD830, 0xFF4A10,
     {"...aa....", "...aa....", "..aaaaa..", ".aaaaaaa.", "aaaaaaaaa", "aa.....aa", "aa.ccc.aa",
      "aa.cbc.aa", "aacbbbcaa", "aaaaaaaaa", "aaaaaaaaa", ".a.....a.", "........."}},
    // 11 cone, cave: a mound with a black opening
    {0x8A6A48, 0x3E2814, 0xC09868, 0x000000,
     {".........", ".........", "....a....", "...aba...", "..abbba..", "..abbbba.", ".abbcbbba",
      ".abcccbba", "abbcccbba", "abccccbba", "abccccbba", "aaaaaaaaa", "........."}},
    // 12 buildable, portal: a ringed gate
    {0x6A3ABE, 0xD8D8E0, 0xFF70FF, 0x60F0FF,
     {".........", "..aaaaa..", ".aabbbaa.", "aabcccbaa", "abccbccba", "abcbbbcba", "abcbcbcba",
      "abcbbcbba", "abccccbba", "abbbbbbba", "aaaaaaaaa", "aaaaaaaaa", "........."}},
    // 13 temple: a pediment on columns
    {0x3A68C8, 0xFFFFFF, 0xC8D4F0, 0xFFD84A,
     {"....c....", "...aaa...", "..aaaaa..", ".aaaaaaa.", "aaaaaaaaa", ".b.b.b.b.", ".b.b.b.b.",
      ".b.b.b.b.", ".b.b.b.b.", ".b.b.b.b.", "aaaaaaaaa", "aaaaaaaaa", "........."}},
    // 14 battlefield, camp: crossed swords
    {0xD84040, 0xF0F0F0, 0x5A3A10, 0xFFD830,
     {"a.......a", ".a.....a.", "..a...a..", "...a.a...", "....a....", "...a.a...", "..c...c..",
      ".b.....b.", "b.......b", ".........", ".........", ".........", "........."}},
    // 15 quest giver: an exclamation mark
    {0xFFD21A, 0x000000, 0x000000, 0x000000,
     {".........", "...aaa...", "...aaa...", "...aaa...", "...aaa...", "...aaa...", "....a....",
      "....a....", ".........", "...aaa...", "...aaa...", ".........", "........."}},
    // 16 quest location: a flag on a pole
    {0xFF9CC4, 0x000000, 0xD0101A, 0xFFFFFF,
     {".........", ".abb.....", ".abbbb...", ".abbbbbb.", ".abbbb...", ".abb.....", ".a.......",
      ".a.......", ".a.......", ".a.......", "aaa......", ".........", "........."}},
    // 17 NPC: a figure
    {0x48D0BC, 0x143C36, 0xFFE0C0, 0x000000,
     {"...bbb...", "..bbbbb..", "..bbbbb..", "...bbb...", "..aaaaa..", ".aaaaaaa.", "a.aaaaa.a",
      "a.aaaaa.a", "..aaaaa..", "..aa.aa..", "..aa.aa..", "..aa.aa..", ".aaa.aaa."}},
};

QImage ureskep() {
    // The empty slot of the side panel: a dim outline on black round the digit plate colour.
    QImage k = ujKep(IkonW, IkonH, Qt::black);
    QPainter p(&k);
    p.fillRect(1, 1, IkonW - 2, IkonH - 2, Lemez);
    p.setPen(QColor(70, 70, 76));
    for (int x = 0; x < IkonW; x += 2) { p.drawPoint(x, 0); p.drawPoint(x, IkonH - 1); }
    for (int y = 0; y < IkonH; y += 2) { p.drawPoint(0, y); p.drawPoint(IkonW - 1, y); }
    return k;
}

QImage ikon(int c) {
    const Kategoria& kat = Kategoriak[c - 1];
    const QColor doboz = rgb(kat.doboz);
    QImage k = ujKep(IkonW, IkonH, QColor(8, 8, 8));
    QPainter p(&k);
    // The left box with the symbol.
    p.fillRect(1, 1, 9, 13, doboz);
    // A light and a dark edge so it reads as a badge; the symbol may cover them.
    p.setPen(shade(doboz, 0.45));
    p.drawLine(1, 1, 9, 1);
    p.setPen(shade(doboz, -0.35));
    p.drawLine(1, 13, 9, 13);
    p.end();
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 9; ++x) {
            char ch = kat.jel[y][x];
            QColor col;
            switch (ch) {
            case 'a': col = rgb(kat.a); break;
            case 'b': col = rgb(kat.b); break;
            case 'c': col = rgb(kat.c); break;
            case 'k': col = QColor(10, 10, 10); break;
            case 'w': col = Qt::white; break;
            default: continue;
            }
            k.setPixelColor(1 + x, 1 + y, col);
        }
    // The digit plate: dark, framed in the category colour, calm where the digits go
    // (x 11..31, y 4..10).
    QPainter q(&k);
    q.fillRect(10, 1, 22, 13, Lemez);
    q.fillRect(11, 1, 21, 2, doboz);
    q.fillRect(11, 12, 21, 2, doboz);
    q.fillRect(31, 1, 1, 13, doboz);
    return k;
}

QImage egyebkep() {
    // The unknown-cell mark: a dark plate with a yellow question mark, 19 x 19, drawn opaque.
    static const char* const jel[19] = {
        "...................", ".kkkkkkkkkkkkkkkkk.", ".k...............k.", ".k.....yyyyy.....k.",
        ".k....yyyyyyy....k.", ".k...yyy...yyy...k.", ".k...yy.....yy...k.", ".k..........yy...k.",
        ".k.........yyy...k.", ".k........yyy....k.", ".k.......yyy.....k.", ".k.......yy......k.",
        ".k.......yy......k.", ".k...............k.", ".k.......yy......k.", ".k.......yy......k.",
        ".k...............k.", ".kkkkkkkkkkkkkkkkk.", "..................."};
    QImage k = ujKep(19, 19, QColor(10, 10, 12));
    for (int y = 0; y < 19; ++y)
        for (int x = 0; x < 19; ++x) {
            QColor c;
            switch (jel[y][x]) {
            case 'k': c = QColor(255, 210, 40); break;
            case 'y': c = QColor(255, 230, 90); break;
            case '.': c = (x > 1 && x < 17 && y > 1 && y < 17) ? QColor(40, 36, 52) : QColor(10, 10, 12); break;
            default: continue;
            }
            k.setPixelColor(x, y, c);
        }
    return k;
}

QImage iranytu() {
    // The compass rose of the side panel, on the panel's black.
    QImage k = ujKep(94, 92, Qt::black);
    QPainter p(&k);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QPointF c(47, 47);
    p.setPen(QPen(QColor(150, 120, 60), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 30, 30);
    p.setPen(QPen(QColor(100, 80, 40), 0.8));
    p.drawEllipse(c, 26, 26);
    for (int i = 0; i < 32; ++i) {
        double a = i * 6.283185 / 32, r1 = i % 4 ? 28 : 26;
        p.drawLine(c + QPointF(std::cos(a) * r1, std::sin(a) * r1), c + QPointF(std::cos(a) * 30, std::sin(a) * 30));
    }
    auto ag = [&](double szog, double hossz, double szel, const QColor& vil, const QColor& sot) {
        QPointF cs = c + QPointF(std::cos(szog) * hossz, std::sin(szog) * hossz);
        QPointF b = c + QPointF(std::cos(szog - 1.5708) * szel, std::sin(szog - 1.5708) * szel);
        QPointF j = c + QPointF(std::cos(szog + 1.5708) * szel, std::sin(szog + 1.5708) * szel);
        p.setPen(Qt::NoPen);
        p.setBrush(vil);
        p.drawPolygon(QPolygonF() << c << cs << b);
        p.setBrush(sot);
        p.drawPolygon(QPolygonF() << c << cs << j);
    };
    for (int i = 0; i < 4; ++i) ag(-0.785398 + i * 1.5708, 18, 3.5, QColor(170, 170, 170), QColor(90, 90, 90));
    const double pi = 3.14159265;
    ag(-pi / 2, 30, 6, QColor(255, 80, 60), QColor(170, 20, 10)); // north in red
    ag(0, 28, 6, QColor(240, 230, 200), QColor(150, 140, 110));
    ag(pi / 2, 28, 6, QColor(240, 230, 200), QColor(150, 140, 110));
    ag(pi, 28, 6, QColor(240, 230, 200), QColor(150, 140, 110));
    p.setBrush(QColor(220, 180, 80));
    p.setPen(QPen(QColor(80, 60, 20), 0.8));
    p.drawEllipse(c, 2.6, 2.6);

    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    auto betu = [&](const QString& s, QPointF hol, const QColor& col) {
        QRectF rr(hol.x() - 10, hol.y() - 7, 20, 14);
        p.setPen(col);
        p.drawText(rr, Qt::AlignCenter, s);
    };
    betu(QStringLiteral("É"), QPointF(47, 8), QColor(255, 90, 70));
    betu(QStringLiteral("D"), QPointF(47, 86), QColor(230, 220, 190));
    betu(QStringLiteral("Ny"), QPointF(8, 47), QColor(230, 220, 190));
    betu(QStringLiteral("K"), QPointF(86, 47), QColor(230, 220, 190));
    return k;
}

// ---------------------------------------------------------------- print pictures
// Paper pictures: pure black on white, so every printer gives them crisp. Terrain reads by its
// pattern (waves, stipple, tufts, trees...), as on a printed map legend. Each tile has a 1-pixel
// frame; neighbours overlap by 2 pixels on the page, so the frames make a single grid line.

constexpr int PTile = 41;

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

// ---------------------------------------------------------------- output

QImage csik(const std::vector<QImage>& kepek) {
    int w = kepek.front().width(), h = kepek.front().height();
    QImage k = ujKep(w * static_cast<int>(kepek.size()), h);
    QPainter p(&k);
    for (std::size_t i = 0; i < kepek.size(); ++i) p.drawImage(static_cast<int>(i) * w, 0, kepek[i]);
    return k;
}

// The print pictures stay 1-bit in their strip.
QImage monoCsik(const std::vector<QImage>& kepek) {
    return csik(kepek).convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
}

struct Listak {
    std::vector<QImage> uj, nUj, kUj, regi, nRegi, kRegi, ikonok;
    QImage szam, egyeb, kompasz;
    std::vector<QImage> pKep, pKomp; // print tiles 0..14, print icons 1..14
    QImage pSzam, pIsmert;
};

Listak rajzol() {
    Listak l;
    for (int t = 0; t < 25; ++t) {
        QImage u = ujTerep(t), r = regiTerep(t);
        l.uj.push_back(u);
        l.nUj.push_back(jelolt(u, false));
        l.kUj.push_back(kodos(u, false, t));
        l.regi.push_back(r);
        l.nRegi.push_back(jelolt(r, true));
        if (t < 24) l.kRegi.push_back(kodos(r, true, t));
    }
    l.ikonok.push_back(ureskep());
    for (int c = 1; c <= 17; ++c) l.ikonok.push_back(ikon(c));
    l.szam = szamkep();
    l.egyeb = egyebkep();
    l.kompasz = iranytu();
    for (int t = 0; t <= 14; ++t) l.pKep.push_back(nyomtatasiTerep(t));
    for (int c = 1; c <= 14; ++c) l.pKomp.push_back(nyomtatasiIkon(c));
    l.pSzam = nyomtatasiSzamok();
    l.pIsmert = nyomtatasiIsmeretlen();
    return l;
}

bool ment(const QImage& k, const QString& fajl) {
    if (!k.save(fajl, "PNG")) {
        std::fprintf(stderr, "assetgen: nem sikerült írni: %s\n", qPrintable(fajl));
        return false;
    }
    return true;
}

const char* const Nevek[] = {"MezokepNew", "NMezokepNew", "KMezokepNew", "MezokepOld", "NMezokepOld",
                             "KMezokepOld", "GyKompkep", "Egyebkep", "Szamkep", "Iranytu",
                             "PKep", "PKomp", "PSzam", "PIsmert"};

int kiir(const QString& mappa) {
    QDir().mkpath(mappa);
    Listak l = rajzol();
    const QImage kepek[] = {csik(l.uj), csik(l.nUj), csik(l.kUj), csik(l.regi), csik(l.nRegi),
                            csik(l.kRegi), csik(l.ikonok), l.egyeb, l.szam, l.kompasz,
                            monoCsik(l.pKep), monoCsik(l.pKomp), l.pSzam, l.pIsmert};
    bool ok = true;
    QString qrc = QStringLiteral("<RCC>\n  <qresource prefix=\"/\">\n");
    for (int i = 0; i < 14; ++i) {
        QString nev = QString::fromLatin1(Nevek[i]) + QStringLiteral(".png");
        ok = ment(kepek[i], mappa + QLatin1Char('/') + nev) && ok;
        qrc += QStringLiteral("    <file alias=\"assets/%1\">%1</file>\n").arg(nev);
    }
    qrc += QStringLiteral("  </qresource>\n</RCC>\n");
    QFile f(mappa + QStringLiteral("/resources.qrc"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(qrc.toUtf8()) < 0) {
        std::fprintf(stderr, "assetgen: nem sikerült írni: resources.qrc\n");
        ok = false;
    }
    return ok ? 0 : 1;
}

// ---------------------------------------------------------------- preview

// One cell drawn the way the grid draws it: tile, unknown mark, up to two icons with numbers.
struct MintaMezo {
    int terep;
    char allapot; // ' ' plain, 'n' marked, 'k' fogged
    bool ismeretlen;
    int kat1, szam1, kat2, szam2;
};

void szamRajz(QPainter& p, const Listak& l, int x0, int y0, int szam) {
    std::string t = std::to_string(szam);
    if (t.size() > 4) t = t.substr(0, 4);
    t.insert(0, 4 - t.size(), '0');
    int f = 3;
    for (int i = 0; i < 4; ++i) if (t[static_cast<std::size_t>(i)] != '0') { f = i; break; }
    for (int i = f; i < 4; ++i)
        p.drawImage(x0 + 5 * i, y0, l.szam.copy((t[static_cast<std::size_t>(i)] - '0') * SzamW, 0, SzamW, SzamH));
}

void mezoRajz(QPainter& p, const Listak& l, bool regi, int L, int T, const MintaMezo& m) {
    const auto& n = regi ? l.regi : l.uj;
    const auto& nn = regi ? l.nRegi : l.nUj;
    const auto& kk = regi ? l.kRegi : l.kUj;
    const std::vector<QImage>& halmaz = m.allapot == 'n' ? nn : m.allapot == 'k' ? kk : n;
    if (m.terep < static_cast<int>(halmaz.size())) p.drawImage(L, T, halmaz[static_cast<std::size_t>(m.terep)]);
    if (m.ismeretlen && m.terep != 0) p.drawImage(L + 11, T + 11, l.egyeb);
    int db = 0;
    for (auto [k, sz] : {std::pair{m.kat1, m.szam1}, std::pair{m.kat2, m.szam2}}) {
        if (k < 1 || k > 17) continue;
        p.drawImage(L + 3, T + 4 + 17 * db, l.ikonok[static_cast<std::size_t>(k)]);
        szamRajz(p, l, L + 14, T + 8 + 17 * db, sz);
        ++db;
    }
}

int elonezet(const QString& fajl) {
    Listak l = rajzol();
    const int S = 3;
    QImage lap = ujKep(25 * 40 * S + 20, 2600, QColor(40, 40, 44));
    QPainter p(&lap);
    int y = 10;
    auto sor = [&](const std::vector<QImage>& kepek, int lepes) {
        for (std::size_t i = 0; i < kepek.size(); ++i) {
            QImage nagy = kepek[i].scaled(kepek[i].width() * S, kepek[i].height() * S, Qt::IgnoreAspectRatio,
                                          Qt::FastTransformation);
            p.drawImage(10 + static_cast<int>(i) * lepes * S, y, nagy);
        }
        y += kepek.front().height() * S + 8;
    };
    sor(l.uj, 40);
    sor(l.nUj, 40);
    sor(l.kUj, 40);
    sor(l.regi, 40);
    sor(l.nRegi, 40);
    sor(l.kRegi, 40);
    std::vector<QImage> ik(l.ikonok);
    sor(ik, 36);
    {
        std::vector<QImage> szamok;
        for (int d = 0; d < 10; ++d) szamok.push_back(l.szam.copy(d * SzamW, 0, SzamW, SzamH));
        szamok.push_back(l.egyeb.copy(0, 0, 4, 7)); // spacer look
        p.drawImage(10, y, l.egyeb.scaled(19 * S, 19 * S));
        for (int d = 0; d < 10; ++d)
            p.drawImage(90 + d * 6 * S, y, szamok[static_cast<std::size_t>(d)].scaled(SzamW * S, SzamH * S));
        p.drawImage(400, y, l.kompasz);
        y += 100;
    }
    // Two map patches, 12 x 8 cells, drawn as the grid draws them, at 2x.
    Rng r(4242);
    std::vector<MintaMezo> minta;
    for (int i = 0; i < 96; ++i) {
        MintaMezo m{};
        m.terep = i < 25 ? i : r.i(0, 24);
        m.allapot = i % 13 == 5 ? 'n' : i % 11 == 7 ? 'k' : ' ';
        m.ismeretlen = i % 9 == 4;
        if (i % 3 != 0) { m.kat1 = 1 + i % 17; m.szam1 = r.i(0, 2) == 0 ? r.i(0, 9) : r.i(10, 9999); }
        if (i % 4 == 1) { m.kat2 = 1 + (i * 7) % 17; m.szam2 = r.i(0, 600); }
        minta.push_back(m);
    }
    for (int v = 0; v < 2; ++v) {
        QImage folt = ujKep(12 * 40, 8 * 40, QColor(192, 192, 192));
        QPainter q(&folt);
        for (int i = 0; i < 96; ++i) mezoRajz(q, l, v == 1, (i % 12) * 40, (i / 12) * 40, minta[static_cast<std::size_t>(i)]);
        q.end();
        p.drawImage(10 + v * (12 * 40 * 2 + 20), y, folt.scaled(folt.width() * 2, folt.height() * 2));
    }
    y += 8 * 40 * 2 + 10;
    // Side panel rows: empty slot, a few categories with numbers.
    QImage panel = ujKep(190, 18 * 18 + 10, Qt::black);
    {
        QPainter q(&panel);
        for (int i = 0; i < 18; ++i) {
            QImage k = l.ikonok[0].copy();
            QPainter kp(&k);
            kp.drawImage(0, 0, l.ikonok[static_cast<std::size_t>(i)]);
            if (i) {
                int n = (i * 137) % 2000;
                char s[8];
                std::snprintf(s, sizeof s, "%04d", n);
                int f = 3;
                for (int j = 0; j < 4; ++j) if (s[j] != '0') { f = j; break; }
                for (int j = f; j < 4; ++j) kp.drawImage(12 + 5 * j, 4, l.szam.copy((s[j] - '0') * SzamW, 0, SzamW, SzamH));
            }
            kp.end();
            q.drawImage(5, 5 + 18 * i, k);
        }
    }
    p.drawImage(10, y, panel.scaled(panel.width() * 2, panel.height() * 2));
    p.end();
    lap = lap.copy(0, 0, lap.width(), std::min(lap.height(), y + panel.height() * 2 + 10));
    return ment(lap, fajl) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    // Fonts need a platform plugin; the offscreen one needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == QStringLiteral("--preview")) return elonezet(args[2]);
    if (args.size() != 2 || args[1].startsWith(QLatin1Char('-'))) {
        std::fprintf(stderr, "Használat: assetgen KIMENETI_MAPPA | assetgen --preview FAJL.png\n");
        return 2;
    }
    return kiir(args[1]);
}
