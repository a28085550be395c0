// assetgen OUTDIR            draws every picture list of the main window into OUTDIR as PNG strips
// assetgen --preview FILE    draws a contact sheet of all lists and a small map patch into FILE
//
// Everything is drawn from code with fixed seeds, so a run gives the same pixels every time.
// A strip holds picture i at x = i * width; the window cuts it up when it loads it.

#include "alap.h"
#include "jelek.h"
#include "nyomtatasi_kepek.h"
#include "terep_kepek.h"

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

using namespace assetgen;

namespace {


// ---------------------------------------------------------------- icons, digits, marks

// Digits: light on the dark plate of the icons; the plate colour is their background.
const QColor Lemez(24, 24, 28);
const QColor SzamSzin(250, 250, 240);

// Pixel art of w x h letters at picture pixel (x0, y0); szin gives a letter's colour, or an
// invalid one where the picture below stays. At 2x each pixel's four device pixels follow the
// Scale2x rule: a corner takes the colour its two neighbours share there, so steps become
// diagonals and curves come out rounder while the shape and its colours stay the same.
template <class Szin>
void pixelrajz(QImage& k, int x0, int y0, int w, int h, const char* const* sorok, Szin szin) {
    const auto jel = [&](int x, int y) { return x < 0 || y < 0 || x >= w || y >= h ? '.' : sorok[y][x]; };
    const auto tesz = [&](int x, int y, char ch) {
        const QColor c = szin(ch);
        if (c.isValid()) k.setPixelColor(x, y, c);
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const char e = jel(x, y);
            if (Szorzo != 2) {
                if (szin(e).isValid()) pont(k, x0 + x, y0 + y, szin(e));
                continue;
            }
            const char a = jel(x, y - 1), b = jel(x + 1, y), c = jel(x - 1, y), d = jel(x, y + 1);
            const int dx = 2 * (x0 + x), dy = 2 * (y0 + y);
            tesz(dx, dy, c == a && c != d && a != b ? a : e);
            tesz(dx + 1, dy, a == b && a != c && b != d ? b : e);
            tesz(dx, dy + 1, d == c && d != b && c != a ? c : e);
            tesz(dx + 1, dy + 1, b == d && b != a && d != c ? d : e);
        }
}

QImage szamkep() {
    QImage k = ujKep(SzamW * 10, SzamH, Lemez);
    for (int d = 0; d < 10; ++d) {
        const auto be = [&](int x, int y) {
            return x >= 0 && y >= 0 && x < SzamW && y < SzamH && Szamjegyek[d][y][x] == '#';
        };
        for (int y = 0; y < SzamH; ++y)
            for (int x = 0; x < SzamW; ++x) {
                if (!be(x, y)) continue;
                if (Szorzo != 2) {
                    pont(k, d * SzamW + x, y, SzamSzin);
                    continue;
                }
                // At 2x the strokes are one device pixel: the pixels' centres joined along the
                // glyph, across a corner only where no straight neighbour already joins them.
                const int dx = 2 * (d * SzamW + x), dy = 2 * y;
                k.setPixelColor(dx, dy, SzamSzin);
                if (be(x + 1, y)) k.setPixelColor(dx + 1, dy, SzamSzin);
                if (be(x, y + 1)) k.setPixelColor(dx, dy + 1, SzamSzin);
                if (be(x + 1, y + 1) && !be(x + 1, y) && !be(x, y + 1)) k.setPixelColor(dx + 1, dy + 1, SzamSzin);
                if (be(x - 1, y + 1) && !be(x - 1, y) && !be(x, y + 1)) k.setPixelColor(dx - 1, dy + 1, SzamSzin);
            }
    }
    return k;
}

QImage ureskep() {
    // The empty slot of the side panel: a dim outline on black round the digit plate colour.
    QImage k = ujKep(IkonW, IkonH, Qt::black);
    QPainter p(&k);
    p.fillRect(1, 1, IkonW - 2, IkonH - 2, Lemez);
    p.setPen(QColor(70, 70, 76));
    // Pixels as filled squares, so that at 2x each covers its block of device pixels.
    const QColor pontok(70, 70, 76);
    for (int x = 0; x < IkonW; x += 2) { p.fillRect(x, 0, 1, 1, pontok); p.fillRect(x, IkonH - 1, 1, 1, pontok); }
    for (int y = 0; y < IkonH; y += 2) { p.fillRect(0, y, 1, 1, pontok); p.fillRect(IkonW - 1, y, 1, 1, pontok); }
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
    // At 2x the edges are one device pixel thin, the finer line that resolution allows.
    p.fillRect(QRectF(1, 1, 9, 1.0 / Szorzo), shade(doboz, 0.45));
    p.fillRect(QRectF(1, 14 - 1.0 / Szorzo, 9, 1.0 / Szorzo), shade(doboz, -0.35));
    p.end();
    pixelrajz(k, 1, 1, 9, 13, kat.jel, [&](char ch) {
        switch (ch) {
        case 'a': return rgb(kat.a);
        case 'b': return rgb(kat.b);
        case 'c': return rgb(kat.c);
        case 'k': return QColor(10, 10, 10);
        case 'w': return QColor(Qt::white);
        default: return QColor(); // the box and its edges show
        }
    });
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
    const QColor kivul(10, 10, 12), lap(40, 36, 52), keret(255, 210, 40), kerdojel(255, 230, 90);
    QImage k = ujKep(19, 19, kivul);
    QPainter p(&k);
    p.fillRect(1, 1, 17, 17, keret);
    // At 2x the frame is one device pixel thin, its outer one.
    const double vastag = 1.0 / Szorzo;
    p.fillRect(QRectF(1 + vastag, 1 + vastag, 17 - 2 * vastag, 17 - 2 * vastag), lap);
    p.end();
    pixelrajz(k, 0, 0, 19, 19, jel, [&](char ch) { return ch == 'y' ? kerdojel : QColor(); });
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

// ---------------------------------------------------------------- output

// In device pixels: a strip of the 2x lists holds picture i at x = i * 2 * width.
QImage csik(const std::vector<QImage>& kepek) {
    int w = kepek.front().width(), h = kepek.front().height();
    QImage k(w * static_cast<int>(kepek.size()), h, QImage::Format_RGB32);
    k.fill(Qt::black);
    QPainter p(&k);
    for (std::size_t i = 0; i < kepek.size(); ++i) {
        QImage egy = kepek[i];
        egy.setDevicePixelRatio(1);
        p.drawImage(static_cast<int>(i) * w, 0, egy);
    }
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

// Without mindet only the tile lists (the ones with a 2x strip).
Listak rajzol(bool mindet = true) {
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
    if (!mindet) return l;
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

// The program's icon (menu entry, window list): a corner of the map itself, a few new-set
// tiles running from snowy peaks through forest and meadow down to the shore and the sea,
// on the dark plate of the panels, with a red marker pin on it. The small size shows fewer,
// larger tiles so that it still reads at a glance.
QImage programIkon(const Listak& l, int meret) {
    QImage k(meret, meret, QImage::Format_ARGB32_Premultiplied);
    k.fill(Qt::transparent);
    QPainter p(&k);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const double s = meret;
    const QRectF lap(s * 0.05, s * 0.05, s * 0.90, s * 0.90);
    const double sugar = s * 0.14;

    // Drop shadow, then the plate.
    p.setPen(Qt::NoPen);
    p.setBrush(alpha(Qt::black, 90));
    p.drawRoundedRect(lap.translated(0, s * 0.02), sugar, sugar);
    p.setBrush(Lemez);
    p.drawRoundedRect(lap, sugar, sugar);

    const bool kicsi = meret < 100;
    const int n = kicsi ? 3 : 4;
    static const int Kis[3][3] = {{7, 14, 5}, {14, 5, 2}, {5, 2, 1}};
    static const int Nagy[4][4] = {{11, 7, 14, 5}, {7, 14, 5, 2}, {14, 5, 2, 1}, {5, 2, 1, 16}};
    const double perem = s * (kicsi ? 0.09 : 0.085);
    const QRectF racs = lap.adjusted(perem, perem, -perem, -perem);
    const double vonal = std::max(1.0, s / 128.0);
    const double cella = (racs.width() - vonal * (n - 1)) / n;
    QPainterPath belso;
    belso.addRoundedRect(racs, sugar * 0.55, sugar * 0.55);
    p.save();
    p.setClipPath(belso);
    p.fillRect(racs, QColor(10, 10, 12));
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const int t = kicsi ? Kis[y][x] : Nagy[y][x];
            const QRectF c(racs.left() + x * (cella + vonal), racs.top() + y * (cella + vonal), cella, cella);
            p.drawImage(c, l.uj[static_cast<std::size_t>(t)]);
        }
    // A soft light from the upper left gives the sheet some depth.
    QLinearGradient feny(racs.topLeft(), racs.bottomRight());
    feny.setColorAt(0, alpha(Qt::white, 50));
    feny.setColorAt(0.5, alpha(Qt::white, 0));
    feny.setColorAt(1, alpha(Qt::black, 70));
    p.fillRect(racs, feny);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(toll(alpha(QColor(250, 250, 240), 70), std::max(1.0, s / 96.0)));
    p.drawRoundedRect(lap.adjusted(s * 0.012, s * 0.012, -s * 0.012, -s * 0.012), sugar * 0.9, sugar * 0.9);

    // The marker pin: a drop whose point stands on a meadow cell.
    const QPointF hegy(s * 0.53, s * 0.66);
    const double r = s * (kicsi ? 0.19 : 0.165);
    const QPointF kozep(hegy.x(), hegy.y() - r * 1.75);
    auto csepp = [&](const QPointF& eltol, double nagyit) {
        QPainterPath c;
        const double rr = r * nagyit;
        const QPointF k0 = kozep + eltol, h0 = hegy + eltol + QPointF(0, (nagyit - 1) * r);
        c.moveTo(h0);
        c.cubicTo(k0 + QPointF(-rr * 0.55, rr * 1.05), k0 + QPointF(-rr * 1.0, rr * 0.55), k0 + QPointF(-rr, 0));
        c.arcTo(QRectF(k0.x() - rr, k0.y() - rr, 2 * rr, 2 * rr), 180, -180);
        c.cubicTo(k0 + QPointF(rr * 1.0, rr * 0.55), k0 + QPointF(rr * 0.55, rr * 1.05), h0);
        c.closeSubpath();
        return c;
    };
    p.setPen(Qt::NoPen);
    p.setBrush(alpha(Qt::black, 110));
    p.drawEllipse(QRectF(hegy.x() - r * 0.45, hegy.y() - r * 0.12, r * 0.9, r * 0.24));
    p.setBrush(QColor(250, 250, 240));
    p.drawPath(csepp({0, 0}, 1.16));
    QRadialGradient piros(kozep + QPointF(-r * 0.35, -r * 0.4), r * 1.6);
    piros.setColorAt(0, QColor(255, 110, 90));
    piros.setColorAt(0.55, QColor(214, 30, 30));
    piros.setColorAt(1, QColor(120, 8, 12));
    p.setBrush(piros);
    p.drawPath(csepp({0, 0}, 1.0));
    p.setBrush(QColor(250, 250, 240));
    p.drawEllipse(kozep, r * 0.38, r * 0.38);
    p.setBrush(QColor(24, 24, 28));
    p.drawEllipse(kozep, r * 0.16, r * 0.16);
    p.end();
    return k;
}

// A tile's colour as a whole: the mean of its pixels, for cells too small to show its drawing.
QColor atlagSzin(const QImage& kep) {
    const QImage k = kep.convertToFormat(QImage::Format_RGB32);
    double r = 0, g = 0, b = 0;
    for (int y = 0; y < k.height(); ++y)
        for (int x = 0; x < k.width(); ++x) {
            const QRgb c = k.pixel(x, y);
            r += qRed(c);
            g += qGreen(c);
            b += qBlue(c);
        }
    const double n = static_cast<double>(k.width()) * k.height();
    return QColor(static_cast<int>(r / n + 0.5), static_cast<int>(g / n + 0.5), static_cast<int>(b / n + 0.5));
}

// The icon at the panel and title-bar sizes (16 to 32 pixels), drawn on whole pixels: the same
// plate, map and pin, but two tiles a side (three at 32) in their flat colours with a pixel of
// plate between them, no shadow or sheen, and a pin drawn larger with a dark rim, so that
// nothing turns into a blur.
QImage aproProgramIkon(const Listak& l, int meret) {
    QImage k(meret, meret, QImage::Format_ARGB32_Premultiplied);
    k.fill(Qt::transparent);
    QPainter p(&k);
    const int s = meret;
    const int perem = s >= 32 ? 2 : 1;
    const QRect lap(perem, perem, s - 2 * perem, s - 2 * perem);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Lemez);
    const double sugar = s >= 24 ? 3 : 2;
    p.drawRoundedRect(QRectF(lap), sugar, sugar);
    p.setRenderHint(QPainter::Antialiasing, false);

    const int n = s >= 32 ? 3 : 2;
    static const int Ketto[2][2] = {{7, 14}, {5, 1}};
    static const int Harom[3][3] = {{7, 14, 5}, {14, 5, 2}, {5, 2, 1}};
    const int belso = s >= 32 ? 2 : 1; // plate around the map
    const QRect racs = lap.adjusted(belso, belso, -belso, -belso);
    const int koz = 1;
    const int cella = (racs.width() - koz * (n - 1)) / n;
    // What the cells leave over goes to the plate on the right and at the bottom.
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const int t = n == 2 ? Ketto[y][x] : Harom[y][x];
            const QColor szin = atlagSzin(l.uj[static_cast<std::size_t>(t)]);
            const QRect c(racs.left() + x * (cella + koz), racs.top() + y * (cella + koz), cella, cella);
            p.fillRect(c, szin);
            // A lighter top row gives each cell a little relief.
            p.fillRect(QRect(c.left(), c.top(), c.width(), 1), szin.lighter(125));
        }

    // The pin: a drop with its point on the lower middle cell, a dark rim and a light eye.
    p.setRenderHint(QPainter::Antialiasing);
    const double r = s * 0.22;
    const QPointF hegy(s * 0.55, s * 0.80);
    const QPointF kozep(hegy.x(), hegy.y() - r * 1.7);
    QPainterPath csepp;
    csepp.moveTo(hegy);
    csepp.cubicTo(kozep + QPointF(-r * 0.5, r * 1.0), kozep + QPointF(-r, r * 0.5), kozep + QPointF(-r, 0));
    csepp.arcTo(QRectF(kozep.x() - r, kozep.y() - r, 2 * r, 2 * r), 180, -180);
    csepp.cubicTo(kozep + QPointF(r, r * 0.5), kozep + QPointF(r * 0.5, r * 1.0), hegy);
    csepp.closeSubpath();
    p.setPen(toll(QColor(40, 4, 6), 1.0));
    p.setBrush(QColor(224, 36, 32));
    p.drawPath(csepp);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 250, 240));
    p.drawEllipse(kozep, r * 0.42, r * 0.42);
    p.end();
    return k;
}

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
    // The tile lists once more for a device pixel ratio of 2, drawn at that resolution.
    {
        Szorzo = 2;
        const Listak k2 = rajzol(false);
        Szorzo = 1;
        const std::vector<QImage>* listak2[] = {&k2.uj, &k2.nUj, &k2.kUj, &k2.regi, &k2.nRegi, &k2.kRegi};
        for (int i = 0; i < 6; ++i) {
            QString nev = QString::fromLatin1(Nevek[i]) + QStringLiteral("@2x.png");
            ok = ment(csik(*listak2[i]), mappa + QLatin1Char('/') + nev) && ok;
            qrc += QStringLiteral("    <file alias=\"assets/%1\">%1</file>\n").arg(nev);
        }
        // The icons, the digits and the unknown mark, drawn at 2x: finer edges and strokes,
        // rounder curves.
        Szorzo = 2;
        std::vector<QImage> ikonok2{ureskep()};
        for (int c = 1; c <= 17; ++c) ikonok2.push_back(ikon(c));
        const QImage kicsik2[] = {csik(ikonok2), egyebkep(), szamkep()};
        Szorzo = 1;
        for (int i = 0; i < 3; ++i) {
            QImage kep = kicsik2[i];
            kep.setDevicePixelRatio(1);
            QString nev = QString::fromLatin1(Nevek[6 + i]) + QStringLiteral("@2x.png");
            ok = ment(kep, mappa + QLatin1Char('/') + nev) && ok;
            qrc += QStringLiteral("    <file alias=\"assets/%1\">%1</file>\n").arg(nev);
        }
        // The compass, painted anew at the finer resolution.
        Szorzo = 2;
        QImage kompasz = iranytu();
        Szorzo = 1;
        kompasz.setDevicePixelRatio(1);
        ok = ment(kompasz, mappa + QStringLiteral("/Iranytu@2x.png")) && ok;
        qrc += QStringLiteral("    <file alias=\"assets/Iranytu@2x.png\">Iranytu@2x.png</file>\n");
    }
    qrc += QStringLiteral("  </qresource>\n</RCC>\n");
    // The icon is not a picture of the window: it goes with the installation files.
    QDir().mkpath(mappa + QStringLiteral("/telepites"));
    for (int meret : {16, 22, 24, 32, 48, 64, 128, 256})
        ok = ment(meret < 40 ? aproProgramIkon(l, meret) : programIkon(l, meret),
                  mappa + QStringLiteral("/telepites/vod_%1.png").arg(meret)) && ok;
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
