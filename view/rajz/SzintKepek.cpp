#include "view/rajz/SzintKepek.h"

#include "model/MezoRecord.h"
#include "view/core/TerepSzin.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <utility>

namespace vod::gui {

namespace {

enum class Fajta { Sima, Jelolt, Kodos };

QRgb keveres(QRgb a, QRgb b, double t) {
    auto csat = [t](int x, int y) { return static_cast<int>(x + (y - x) * t + 0.5); };
    return qRgb(csat(qRed(a), qRed(b)), csat(qGreen(a), qGreen(b)), csat(qBlue(a), qBlue(b)));
}

// An unknown cell where its mark no longer fits: darkened towards black, its terrain still seen.
void sotetites(QImage& k) {
    for (int y = 0; y < k.height(); ++y) {
        auto* sor = reinterpret_cast<QRgb*>(k.scanLine(y));
        for (int x = 0; x < k.width(); ++x) sor[x] = keveres(sor[x], qRgb(10, 10, 14), 0.55);
    }
}

// The marked cell's ring, one cell pixel wide (arany device pixels), yellow and black by turns
// along it, so that it shows on yellow terrain as on black.
void gyuru(QImage& k, int arany) {
    const int n = k.width() / arany;
    for (int y = 0; y < k.height(); ++y) {
        auto* sor = reinterpret_cast<QRgb*>(k.scanLine(y));
        for (int x = 0; x < k.width(); ++x) {
            const int cx = x / arany, cy = y / arany;
            if (cx != 0 && cy != 0 && cx != n - 1 && cy != n - 1) continue;
            sor[x] = (cx + cy) % 2 == 0 ? JeloltGyuruFekete : JeloltGyuruSarga;
        }
    }
}

// An icon without its number: the dark field its digits stand on takes its frame's colour,
// somewhat darker, so that at half size the icon is its picture beside a bar of its
// category's colour rather than an empty black box. The field lies right of the picture
// (beyond a third of the width); the frame's colour is read at the middle of its right edge.
QImage szamNelkul(const QImage& ikon) {
    QImage k = ikon.convertToFormat(QImage::Format_RGB32);
    const int pont = std::max(1, k.width() / 33); // one pixel of the 100 % icon
    if (k.width() < 6 * pont || k.height() < 6 * pont) return k;
    // Inside the dark outline, on the frame's right edge.
    const QRgb keret = k.pixel(k.width() - 1 - pont, k.height() / 2);
    const QRgb mezo = keveres(keret, qRgb(0, 0, 0), 0.3);
    for (int y = 2 * pont; y < k.height() - 2 * pont; ++y) {
        auto* sor = reinterpret_cast<QRgb*>(k.scanLine(y));
        for (int x = k.width() / 3; x < k.width() - 2 * pont; ++x)
            if (qRed(sor[x]) < 48 && qGreen(sor[x]) < 48 && qBlue(sor[x]) < 48) sor[x] = mezo;
    }
    return k;
}

QImage kicsinyites(const QImage& k, int meret) {
    QImage e = k.scaled(meret, meret, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                   .convertToFormat(QImage::Format_RGB32);
    return e;
}

// Picture t of the level's list made from forras (of kind f) for device ratio arany.
QImage szintKep(const QImage& forras, int t, Fajta f, Nagyitas n, int arany, bool ismeretlen) {
    const int meret = SzintMerete(n).cella * arany;
    QImage k;
    if (n == Nagyitas::Nyolcad) {
        k = QImage(meret, meret, QImage::Format_RGB32);
        const std::uint32_t szin = TerepSzin(static_cast<std::uint8_t>(t));
        QRgb c = qRgb(static_cast<int>(szin >> 16) & 0xFF, static_cast<int>(szin >> 8) & 0xFF,
                      static_cast<int>(szin) & 0xFF);
        if (f == Fajta::Kodos) c = keveres(c, qRgb(214, 218, 224), 0.55);
        k.fill(c);
    } else {
        k = kicsinyites(forras, meret);
    }
    if (ismeretlen) sotetites(k);
    if (f == Fajta::Jelolt && n != Nagyitas::Otven) gyuru(k, arany);
    k.setDevicePixelRatio(arany);
    return k;
}

struct Keszlet {
    const KepLista* forras;
    Fajta fajta;
    int arany;
    // By level below 100 % (index - 1) and unknown or not.
    std::array<std::array<KepLista, 2>, NagyitasSzintek - 1> szintek;
};

struct SzintKepekTar {
    std::array<Keszlet, 12> keszletek;
    KepLista ikonok1x, ikonok2x;
    QImage jel1x, jel2x;

    SzintKepekTar() {
        const Kepek& k = kepek();
        const std::pair<const KepLista*, Fajta> egyx[] = {
            {&k.MezokepNew, Fajta::Sima}, {&k.NMezokepNew, Fajta::Jelolt}, {&k.KMezokepNew, Fajta::Kodos},
            {&k.MezokepOld, Fajta::Sima}, {&k.NMezokepOld, Fajta::Jelolt}, {&k.KMezokepOld, Fajta::Kodos}};
        const KepLista* ketx[] = {&k.MezokepNew2x, &k.NMezokepNew2x, &k.KMezokepNew2x,
                                  &k.MezokepOld2x, &k.NMezokepOld2x, &k.KMezokepOld2x};
        for (std::size_t i = 0; i < 6; ++i) {
            keszletek[i] = {egyx[i].first, egyx[i].second, 1, {}};
            keszletek[i + 6] = {ketx[i], egyx[i].second, 2, {}};
        }
        for (Keszlet& ksz : keszletek) {
            for (int s = 1; s < NagyitasSzintek; ++s) {
                // At 50 % an unknown cell keeps its mark: no darkened set.
                for (int ism = 0; ism < (s == static_cast<int>(Nagyitas::Otven) ? 1 : 2); ++ism) {
                    KepLista& l = ksz.szintek[static_cast<std::size_t>(s - 1)][static_cast<std::size_t>(ism)];
                    for (int t = 0; t < ksz.forras->darab(); ++t)
                        l.kepek.push_back(szintKep(*ksz.forras->kep(t), t, ksz.fajta,
                                                   static_cast<Nagyitas>(s), ksz.arany, ism != 0));
                }
            }
        }
        // The icons at half size: from the 2x pictures, smoothly, for ratio 1; the 100 %
        // pictures as they are for ratio 2.
        const KepLista& gy2 = k.GyKompkep2x.darab() == k.GyKompkep.darab() ? k.GyKompkep2x : k.GyKompkep;
        for (const QImage& i : gy2.kepek) {
            QImage e = szamNelkul(i);
            e.setDevicePixelRatio(1);
            e = e.scaled(17, 8, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .convertToFormat(QImage::Format_RGB32);
            ikonok1x.kepek.push_back(e);
        }
        for (const QImage& i : k.GyKompkep.kepek) {
            QImage e = szamNelkul(i);
            e.setDevicePixelRatio(2);
            ikonok2x.kepek.push_back(e);
        }
        if (const QImage* j = AranyosLista(&k.Egyebkep, 2)->kep(0)) {
            QImage e = j->copy();
            e.setDevicePixelRatio(1);
            jel1x = e.scaled(9, 9, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                        .convertToFormat(QImage::Format_RGB32);
        }
        if (const QImage* j = k.Egyebkep.kep(0)) {
            jel2x = j->copy();
            jel2x.setDevicePixelRatio(2);
        }
    }
};

const SzintKepekTar& tar() {
    static const SzintKepekTar t;
    return t;
}

} // namespace

const KepLista* SzintTerepLista(const KepLista* lista, Nagyitas n, bool ismeretlen) {
    if (!lista || n == Nagyitas::Szaz) return lista;
    for (const Keszlet& k : tar().keszletek)
        if (k.forras == lista)
            return &k.szintek[static_cast<std::size_t>(n) - 1][ismeretlen && n != Nagyitas::Otven ? 1 : 0];
    return nullptr;
}

const KepLista& FelesIkonok(int arany) { return arany >= 2 ? tar().ikonok2x : tar().ikonok1x; }

const QImage* FelesJel(int arany) {
    const QImage& j = arany >= 2 ? tar().jel2x : tar().jel1x;
    return j.isNull() ? nullptr : &j;
}

} // namespace vod::gui
