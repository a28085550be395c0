#include "view/rajz/MezoRajzolas.h"

#include "model/Vektor.h"
#include "view/core/RacsMeret.h"
#include "view/core/Szamjegyek.h"
#include "view/rajz/SzintKepek.h"

#include <QPaintDevice>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>
#ifdef VOD_SSE2
#include <emmintrin.h>
#endif

namespace vod::gui {

namespace {

// One row of W pixels. Written out in 16-byte moves: for rows this short the compiler's own
// choice for a copy of known size (a string move) costs more to start than the copy.
template <int W>
inline void sor(uchar* ide, const uchar* innen) {
#ifdef VOD_SSE2
    constexpr int B = W * 4;
    int i = 0;
    for (; i + 16 <= B; i += 16)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(ide + i),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(innen + i)));
    if constexpr (B % 16 != 0) std::memcpy(ide + i, innen + i, B % 16);
#else
    std::memcpy(ide, innen, W * 4);
#endif
}

template <int W>
void sorok(uchar* ide, const uchar* innen, qsizetype celSor, qsizetype kepSor, int db) {
    for (int i = 0; i < db; ++i, ide += celSor, innen += kepSor) sor<W>(ide, innen);
}

// Where the pictures go. All pictures of the grid are opaque RGB32, like the grid's own
// image, so on that image with a plain painter a picture is a copy of rows: a full repaint
// puts some fourteen thousand small pictures, and the painter's own path costs more per
// picture than the pixels do. The target is looked at once per cell, not per picture.
// Where a picture's rows are: nothing for a picture that cannot be copied as rows.
struct KepSorok {
    const uchar* bits = nullptr;
    qsizetype sorHossz = 0;
    int w = 0, h = 0;
};
KepSorok kepSorai(const QImage& k) {
    if (k.format() != QImage::Format_RGB32) return {};
    return {k.constBits(), k.bytesPerLine(), k.width(), k.height()};
}

// The rows of the small pictures (icons, digits, the unknown mark), looked up once for a
// whole repaint instead of once for every one of its thousands of pictures.
struct KisKepek {
    std::vector<KepSorok> ikon, szam, egyeb;
    KisKepek() {
        const Kepek& kk = kepek();
        for (const QImage& k : kk.GyKompkep.kepek) ikon.push_back(kepSorai(k));
        for (const QImage& k : kk.Szamkep.kepek) szam.push_back(kepSorai(k));
        for (const QImage& k : kk.Egyebkep.kepek) egyeb.push_back(kepSorai(k));
    }
};

struct Vaszon {
    uchar* bits = nullptr; // the image's pixels when the rows can be copied straight in
    qsizetype sorHossz = 0;
    int w = 0, h = 0;
    const KisKepek* kis = nullptr;
    int arany = 1; // the device pixel ratio the small pictures are drawn for

    explicit Vaszon(QPainter& festo) : kulso_(&festo) {
        QPaintDevice* eszkoz = festo.device();
        if (eszkoz) arany = EgeszArany(eszkoz->devicePixelRatio());
        if (!eszkoz || eszkoz->devType() != QInternal::Image || festo.hasClipping() ||
            !festo.transform().isIdentity())
            return;
        kozvetlen(*static_cast<QImage*>(eszkoz));
    }
    // Straight onto an image: a painter is made only for what cannot be written as rows (a
    // high-density image), so a paint of the grid's own image allocates nothing.
    explicit Vaszon(QImage& kep) : kep_(&kep) {
        arany = EgeszArany(kep.devicePixelRatio());
        kozvetlen(kep);
    }

    QPainter& p() {
        if (kulso_) return *kulso_;
        if (!sajat_) sajat_.emplace(kep_);
        return *sajat_;
    }

    // A rectangle of one colour: written straight in where the rows can be, else painted.
    void kitolt(int x, int y, int kw, int kh, const QColor& szin) {
        if (!bits) {
            p().fillRect(x, y, kw, kh, szin);
            return;
        }
        const QRgb c = szin.rgb();
        const int x0 = std::max(x, 0), x1 = std::min(x + kw, w);
        const int y0 = std::max(y, 0), y1 = std::min(y + kh, h);
        for (int sor = y0; sor < y1; ++sor)
            std::fill_n(reinterpret_cast<QRgb*>(bits + sor * sorHossz) + x0, std::max(0, x1 - x0), c);
    }

    void kep(int x, int y, const QImage& k) { kep(x, y, k, bits ? kepSorai(k) : KepSorok{}); }

    // Picture i of a list of small pictures, with its rows from the lookup when there is one.
    void listaKep(int x, int y, const KepLista& lista, const std::vector<KepSorok> KisKepek::*sorok, int i) {
        // On a high-density image, the list drawn for its ratio; the lookup holds the 1x rows,
        // which are only copied onto an image of ratio 1.
        const QImage* k = AranyosLista(&lista, arany)->kep(i);
        if (!k) return;
        if (kis && bits && arany == 1) kep(x, y, *k, (kis->*sorok)[static_cast<std::size_t>(i)]);
        else kep(x, y, *k);
    }

    void kep(int x, int y, const QImage& k, const KepSorok& ks) {
        if (!bits || !ks.bits) {
            p().drawImage(x, y, k);
            return;
        }
        const int kw = ks.w;
        const int x0 = std::max(x, 0), x1 = std::min(x + kw, w);
        const int y0 = std::max(y, 0), y1 = std::min(y + ks.h, h);
        if (x0 >= x1 || y0 >= y1) return;
        const qsizetype kepSor = ks.sorHossz;
        uchar* ide = bits + y0 * sorHossz + x0 * 4;
        const uchar* innen = ks.bits + (y0 - y) * kepSor + (x0 - x) * 4;
        // The widths of the grid's pictures, unclipped, as copies of a known size.
        switch (x0 == x && x1 == x + kw ? kw : 0) {
        case CellaMeret: sorok<CellaMeret>(ide, innen, sorHossz, kepSor, y1 - y0); break;
        case 33: sorok<33>(ide, innen, sorHossz, kepSor, y1 - y0); break;
        case 19: sorok<19>(ide, innen, sorHossz, kepSor, y1 - y0); break;
        case 17: sorok<17>(ide, innen, sorHossz, kepSor, y1 - y0); break;
        case 9: sorok<9>(ide, innen, sorHossz, kepSor, y1 - y0); break;
        case 5: sorok<5>(ide, innen, sorHossz, kepSor, y1 - y0); break;
        case 4: sorok<4>(ide, innen, sorHossz, kepSor, y1 - y0); break;
        default:
            for (int sor = y0; sor < y1; ++sor, ide += sorHossz, innen += kepSor)
                std::memcpy(ide, innen, static_cast<std::size_t>(x1 - x0) * 4);
        }
    }

private:
    void kozvetlen(QImage& cel) {
        // On a high-density image the painter scales the cell's coordinates: its way it is.
        if (cel.format() != QImage::Format_RGB32 || cel.devicePixelRatio() != 1) return;
        bits = cel.bits();
        sorHossz = cel.bytesPerLine();
        w = cel.width();
        h = cel.height();
    }
    QPainter* kulso_ = nullptr;
    QImage* kep_ = nullptr;
    std::optional<QPainter> sajat_;
};

void szamok(Vaszon& v, int x0, int y, std::uint16_t szam) {
    const KepLista& szamkep = kepek().Szamkep;
    Szamjegyek sj = SzamjegyekSzamra(szam);
    for (int hely = sj.elso; hely <= 4; ++hely)
        v.listaKep(x0 + 5 * (hely - 1), y, szamkep, &KisKepek::szam, sj.jegy[static_cast<std::size_t>(hely - 1)]);
}

} // namespace

void SzamRajzolas(QPainter& p, int x0, int y, std::uint16_t szam) {
    Vaszon v(p);
    szamok(v, x0, y, szam);
}

RajzolasiAllapot RajzolasiBeallitasok(const Beallitasok& b) {
    RajzolasiAllapot a;
    a.ikonLathato = b.ikonLathato;
    const Kepek& k = kepek();
    const bool regi = b.RegiTipusuMezokepek;
    a.Mezokep = regi ? &k.MezokepOld : &k.MezokepNew;
    a.NMezokep = regi ? &k.NMezokepOld : &k.NMezokepNew;
    a.KMezoKep = regi ? &k.KMezokepOld : &k.KMezokepNew;
    return a;
}

namespace {

// Which of the three sets cell (x, y) takes: 0 plain, 1 marked, 2 fogged.
int keszletSzam(int x, int y, const RajzolasiAllapot& a) {
    if (a.keresesFut && (*a.TalalatTerkep)(x, y) != 0) return a.TalalatVillogas ? 1 : 0;
    if (a.adat->mezo(x, y).jelolt != 0) return 1;
    if ((*a.KodTerkep)(x, y) != 0) return 2;
    return 0;
}

} // namespace

const KepLista* TerepKeszlet(int x, int y, const RajzolasiAllapot& a) {
    const KepLista* const keszletek[] = {a.Mezokep, a.NMezokep, a.KMezoKep};
    return keszletek[keszletSzam(x, y, a)];
}

const QImage* TerepKep(int x, int y, const RajzolasiAllapot& a) {
    const KepLista* keszlet = TerepKeszlet(x, y, a);
    return keszlet ? keszlet->kep(a.adat->mezo(x, y).terep) : nullptr;
}

namespace {

// Everything of a cell above its tile: the unknown mark, the icons with their numbers, and on
// the cursor cell the frame (which blinks on a redraw without the tile).
void felsoReteg(Vaszon& v, int L, int T, int x, int y, bool terepIs, RajzolasiAllapot& a) {
    const MezoRecord& m = a.adat->mezo(x, y);
    const Kepek& kk = kepek();
    if (m.ismert == 0 && m.terep != 0) v.listaKep(L + 11, T + 11, kk.Egyebkep, &KisKepek::egyeb, 0);

    IkonSlotok ik = LathatoIkonok(m, a.ikonLathato);
    for (int n = 0; n < ik.db; ++n) {
        const ObjektumSlot& s = m.slotok[ik.slot[static_cast<std::size_t>(n)]];
        v.listaKep(L + 3, T + 4 + 17 * n, kk.GyKompkep, &KisKepek::ikon, s.kategoria);
        szamok(v, L + 14, T + 8 + 17 * n, s.szam);
    }

    if (x == a.kurzorX && y == a.kurzorY) {
        QColor szin(255, 0, 0);
        if (a.villogasFut && !terepIs) {
            szin = a.KurzorFazis ? QColor(255, 0, 0) : QColor(255, 255, 255);
            a.KurzorFazis = !a.KurzorFazis;
        }
        // The four 2-pixel lines through (L+1, T+1) .. (R-1, B-1), R and B exclusive: the
        // frame covers the two outermost pixel rings of the tile.
        v.kitolt(L, T, CellaMeret, 2, szin);
        v.kitolt(L, T + CellaMeret - 2, CellaMeret, 2, szin);
        v.kitolt(L, T, 2, CellaMeret, szin);
        v.kitolt(L + CellaMeret - 2, T, 2, CellaMeret, szin);
    }
}

// The cursor's frame of a cell of `meret` pixels, `vastag` wide, in the colour its blink gives.
void kurzorKeret(Vaszon& v, int L, int T, int meret, int vastag, bool terepIs, RajzolasiAllapot& a) {
    QColor szin(255, 0, 0);
    if (a.villogasFut && !terepIs) {
        szin = a.KurzorFazis ? QColor(255, 0, 0) : QColor(255, 255, 255);
        a.KurzorFazis = !a.KurzorFazis;
    }
    v.kitolt(L, T, meret, vastag, szin);
    v.kitolt(L, T + meret - vastag, meret, vastag, szin);
    v.kitolt(L, T, vastag, meret, szin);
    v.kitolt(L + meret - vastag, T, vastag, meret, szin);
}

// The three sets' lists at the level, and the darkened ones of unknown cells, looked up once
// for a paint.
struct SzintListak {
    const KepLista* l[3][2] = {};
    explicit SzintListak(const RajzolasiAllapot& a) {
        const KepLista* const keszletek[] = {a.Mezokep, a.NMezokep, a.KMezoKep};
        for (int k = 0; k < 3; ++k)
            for (int i = 0; i < 2; ++i) l[k][i] = SzintTerepLista(keszletek[k], a.szint, i != 0);
    }
};

// A cell below 100 %: its level's tile (at 25 % and 12.5 % the darkened one of an unknown
// cell), at 50 % the unknown mark and the first two icons without their numbers, and on the
// cursor cell the frame.
void szintCella(Vaszon& v, const SzintListak& listak, int L, int T, int x, int y, bool terepIs,
                RajzolasiAllapot& a) {
    const MezoRecord& m = a.adat->mezo(x, y);
    const SzintMeret sm = SzintMerete(a.szint);
    const bool ismeretlen = m.ismert == 0 && m.terep != 0;
    if (terepIs) {
        const KepLista* l = listak.l[keszletSzam(x, y, a)][ismeretlen ? 1 : 0];
        if (const QImage* k = l ? l->kep(m.terep) : nullptr) v.kep(L, T, *k);
        else v.kitolt(L, T, sm.cella, sm.cella, Qt::black);
    }
    if (a.szint == Nagyitas::Otven) {
        if (ismeretlen)
            if (const QImage* j = FelesJel(v.arany)) v.kep(L + 5, T + 5, *j);
        const KepLista& ikonok = FelesIkonok(v.arany);
        IkonSlotok ik = LathatoIkonok(m, a.ikonLathato);
        for (int n = 0; n < ik.db; ++n)
            if (const QImage* i = ikonok.kep(m.slotok[ik.slot[static_cast<std::size_t>(n)]].kategoria))
                v.kep(L + 1, T + 2 + 8 * n, *i);
    }
    // Two pixels wide while the cell leaves room inside it, one at 12.5 %.
    if (x == a.kurzorX && y == a.kurzorY) {
        const int vastag = a.szint == Nagyitas::Nyolcad ? 1 : 2;
        kurzorKeret(v, L, T, sm.cella, vastag, terepIs, a);
        // At 25 % and 12.5 % the marked look (and a hit's blink) is only its ring at the edge,
        // where the frame now stands: it comes again just inside the frame.
        if (a.szint != Nagyitas::Otven && keszletSzam(x, y, a) == 1) {
            const int n = sm.cella - 2 * vastag;
            for (int cy = 0; cy < n; ++cy)
                for (int cx = 0; cx < n; ++cx) {
                    if (cx != 0 && cy != 0 && cx != n - 1 && cy != n - 1) continue;
                    v.kitolt(L + vastag + cx, T + vastag + cy, 1, 1,
                             QColor::fromRgb((cx + cy) % 2 == 0 ? JeloltGyuruFekete : JeloltGyuruSarga));
                }
        }
    }
}

// The cells of a level below 100 %, row by row, each with its grid line column when the level
// has one and it lies within the picture.
void szintCellak(Vaszon& v, int x0, int x1, int y0, int y1, int L0, int T0, int lepes, RajzolasiAllapot& a,
                 std::optional<QRgb> vonal) {
    const int cella = SzintMerete(a.szint).cella;
    const bool vonalas = vonal.has_value() && lepes > cella;
    const QRgb vonalRgb = vonal.value_or(0);
    const QColor vonalSzin = QColor::fromRgb(vonalRgb);
    const SzintListak listak(a);
    for (int y = y0; y < y1; ++y) {
        const int T = T0 + (y - y0) * lepes;
        for (int x = x0; x < x1; ++x) {
            const int L = L0 + (x - x0) * lepes;
            szintCella(v, listak, L, T, x, y, true, a);
            if (!vonalas) continue;
            if (v.bits && v.arany == 1) {
                if (L + cella >= v.w || L + cella < 0) continue;
                for (int r = std::max(0, T); r < std::min(v.h, T + cella); ++r)
                    reinterpret_cast<QRgb*>(v.bits + r * v.sorHossz)[L + cella] = vonalRgb;
            } else {
                v.kitolt(L + cella, T, 1, cella, vonalSzin);
            }
        }
    }
}

} // namespace

void MezoRajzolas(QPainter& p, int L, int T, int x, int y, bool terepIs, RajzolasiAllapot& a) {
    Vaszon v(p);
    if (a.szint != Nagyitas::Szaz) {
        szintCella(v, SzintListak(a), L, T, x, y, terepIs, a);
        return;
    }
    // A tile redraw covers the whole square, so whatever was there (the cursor frame of a
    // cell the cursor left) goes; a cell without a tile picture gets the black background.
    if (terepIs) {
        if (const QImage* k = TerepKep(x, y, a)) v.kep(L, T, *k);
        else v.kitolt(L, T, CellaMeret, CellaMeret, Qt::black);
    }
    felsoReteg(v, L, T, x, y, terepIs, a);
}

namespace {

void cellakRajzolasa(Vaszon& v, int x0, int x1, int y0, int y1, int L0, int T0, int lepes,
                     RajzolasiAllapot& a, std::optional<QRgb> vonal) {
    if (a.szint != Nagyitas::Szaz) {
        szintCellak(v, x0, x1, y0, y1, L0, T0, lepes, a, vonal);
        return;
    }
    // The small pictures' rows, looked up once for the run: a paint allocates nothing.
    static const KisKepek kis;
    v.kis = &kis;
    const int oszlopok = std::min(x1 - x0, Oszlopok);
    const bool belul = oszlopok > 0 && y1 > y0 && lepes >= CellaMeret && L0 >= 0 && T0 >= 0 &&
                       L0 + (oszlopok - 1) * lepes + CellaMeret <= v.w &&
                       T0 + (y1 - y0 - 1) * lepes + CellaMeret <= v.h;
    if (lepes <= CellaMeret) vonal.reset();
    const QRgb vonalSzin = vonal.value_or(0);
    if (!v.bits || !belul) {
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const int L = L0 + (x - x0) * lepes, T = T0 + (y - y0) * lepes;
                MezoRajzolas(v.p(), L, T, x, y, true, a);
                if (vonal) v.p().fillRect(L + CellaMeret, T, 1, CellaMeret, QColor::fromRgb(vonalSzin));
            }
        }
        return;
    }
    // The cells whose line pixel lies within the picture: all but perhaps the last.
    const int vonalak = !vonal ? 0 : L0 + (oszlopok - 1) * lepes + CellaMeret < v.w ? oszlopok : oszlopok - 1;
    // The tiles of one row of cells go in pixel row by pixel row, so the image is written in
    // the order it lies in memory; tiles of another size or format, and cells without one,
    // take the general way.
    std::array<const uchar*, Oszlopok> sorKezdet;
    std::array<qsizetype, Oszlopok> sorHossz;
    for (int y = y0; y < y1; ++y) {
        const int T = T0 + (y - y0) * lepes;
        for (int i = 0; i < oszlopok; ++i) {
            const QImage* k = TerepKep(x0 + i, y, a);
            const bool sima =
                k && k->format() == QImage::Format_RGB32 && k->width() == CellaMeret && k->height() == CellaMeret;
            sorKezdet[static_cast<std::size_t>(i)] = sima ? k->constBits() : nullptr;
            sorHossz[static_cast<std::size_t>(i)] = sima ? k->bytesPerLine() : 0;
            if (!sima) {
                const int L = L0 + i * lepes;
                if (k) v.kep(L, T, *k);
                else v.kitolt(L, T, CellaMeret, CellaMeret, Qt::black);
            }
        }
        for (int r = 0; r < CellaMeret; ++r) {
            uchar* ide = v.bits + (T + r) * v.sorHossz + L0 * 4;
            for (int i = 0; i < oszlopok; ++i, ide += lepes * 4) {
                if (const uchar* innen = sorKezdet[static_cast<std::size_t>(i)])
                    sor<CellaMeret>(ide, innen + r * sorHossz[static_cast<std::size_t>(i)]);
                if (i < vonalak) reinterpret_cast<QRgb*>(ide)[CellaMeret] = vonalSzin;
            }
        }
        for (int i = 0; i < oszlopok; ++i) felsoReteg(v, L0 + i * lepes, T, x0 + i, y, true, a);
    }
}

} // namespace

void CellakRajzolasa(QPainter& p, int x0, int x1, int y0, int y1, int L0, int T0, int lepes,
                     RajzolasiAllapot& a, std::optional<QRgb> vonal) {
    Vaszon v(p);
    cellakRajzolasa(v, x0, x1, y0, y1, L0, T0, lepes, a, vonal);
}

void CellakRajzolasa(QImage& kep, int x0, int x1, int y0, int y1, int L0, int T0, int lepes,
                     RajzolasiAllapot& a, std::optional<QRgb> vonal) {
    Vaszon v(kep);
    cellakRajzolasa(v, x0, x1, y0, y1, L0, T0, lepes, a, vonal);
}

} // namespace vod::gui
