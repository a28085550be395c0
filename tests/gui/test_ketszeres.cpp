// The grid on a screen with a device pixel ratio of 2 (this executable runs with
// QT_SCALE_FACTOR=2): its backing image at that ratio, its tiles from the lists drawn for it,
// its lines and the cursor frame whole device pixels wide, and the widget showing the image;
// the side panel and the cell edit dialog with the same tiles, and the compass; the icons, the
// digits and the unknown mark of the grid and the side panel from their 2x pictures; and the
// overview's cells as blocks of whole device pixels.

#include "Kornyezet.h"

#include "model/Beallitasok.h"
#include "model/Terkep.h"
#include "view/rajz/Kepek.h"
#include "view/rajz/MezoRajzolas.h"
#include "view/rajz/SzintKepek.h"
#include "view/NagyTerkep.h"
#include "view/Vod.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

using namespace vod;
using namespace vod::gui;

namespace {

// A grid of 5 x 2 cells over a map whose cells 1, 2 and 3 of row 0 are plain, marked and
// fogged; every cell known, so that no mark covers its tile.
struct Racs2x {
    TerkepAdat adat;
    FlagTerkep kod, talalat;
    Beallitasok b;
    Vod v;
    explicit Racs2x(bool regi) {
        b.RegiTipusuMezokepek = regi;
        for (int x = 0; x < 5; ++x)
            for (int y = 0; y < 2; ++y) adat.mezo(x, y).ismert = 1;
        adat.mezo(1, 0).terep = 5;
        adat.mezo(2, 0).terep = 7;
        adat.mezo(2, 0).jelolt = 1;
        adat.mezo(3, 0).terep = 11;
        kod(3, 0) = 1;
        v.rajzolasiForras = [this] {
            RajzolasiAllapot a = RajzolasiBeallitasok(b);
            a.adat = &adat;
            a.KodTerkep = &kod;
            a.TalalatTerkep = &talalat;
            return a;
        };
        v.resize(5 * Racs - 1, 2 * Racs - 1);
        v.show();
        v.teljesUjrarajzolas();
    }
};

QImage eszkozKep(QImage k) {
    k.setDevicePixelRatio(1);
    return k.convertToFormat(QImage::Format_RGB32);
}

// Cell x of row 0 in the backing image, in device pixels.
QImage cella(const QImage& hatter, int x) { return eszkozKep(hatter.copy(x * Racs * 2, 0, 78, 78)); }

} // namespace

TEST(Ketszeres, TheTileListsAreDrawnAtTwiceTheResolution) {
    const Kepek& k = kepek();
    const std::pair<const KepLista*, const KepLista*> parok[] = {
        {&k.MezokepNew, &k.MezokepNew2x}, {&k.NMezokepNew, &k.NMezokepNew2x}, {&k.KMezokepNew, &k.KMezokepNew2x},
        {&k.MezokepOld, &k.MezokepOld2x}, {&k.NMezokepOld, &k.NMezokepOld2x}, {&k.KMezokepOld, &k.KMezokepOld2x}};
    for (const auto& [egy, ket] : parok) {
        ASSERT_EQ(ket->darab(), egy->darab());
        EXPECT_EQ(AranyosLista(egy, 2), ket);
        EXPECT_EQ(AranyosLista(egy, 1), egy);
        for (const QImage& kep : ket->kepek) {
            EXPECT_EQ(kep.size(), QSize(78, 78));
            EXPECT_EQ(kep.devicePixelRatio(), 2.0);
        }
    }
    // The new set is drawn anew at 2x, not its 1x pictures blown up into blocks.
    for (int t = 0; t < 25; ++t) {
        const QImage nagyitott = eszkozKep(*k.MezokepNew.kep(t)).scaled(78, 78);
        EXPECT_NE(eszkozKep(*k.MezokepNew2x.kep(t)), nagyitott) << "terrain " << t;
    }
}

TEST(Ketszeres, TheGridPaintsItsCellsFromTheTwoTimesTiles) {
    for (bool regi : {false, true}) {
        auto r = std::make_unique<Racs2x>(regi);
        ASSERT_EQ(r->v.devicePixelRatio(), 2.0);
        const QImage& h = r->v.hatter();
        ASSERT_EQ(h.size(), QSize(2 * (5 * Racs - 1), 2 * (2 * Racs - 1)));
        EXPECT_EQ(h.devicePixelRatio(), 2.0);
        const Kepek& k = kepek();
        const KepLista& sima = regi ? k.MezokepOld2x : k.MezokepNew2x;
        const KepLista& jelolt = regi ? k.NMezokepOld2x : k.NMezokepNew2x;
        const KepLista& kodos = regi ? k.KMezokepOld2x : k.KMezokepNew2x;
        EXPECT_EQ(cella(h, 1), eszkozKep(*sima.kep(5))) << regi;
        EXPECT_EQ(cella(h, 2), eszkozKep(*jelolt.kep(7))) << regi;
        EXPECT_EQ(cella(h, 3), eszkozKep(*kodos.kep(11))) << regi;
        EXPECT_EQ(cella(h, 4), eszkozKep(*sima.kep(0))) << regi;
        // The grid lines two device pixels wide, the cursor frame of cell (0, 0) four.
        for (int d : {78, 79}) {
            EXPECT_EQ(h.pixel(d, 20), Vod::VonalSzin);
            EXPECT_EQ(h.pixel(20, d), Vod::VonalSzin);
        }
        EXPECT_EQ(h.pixel(3, 40), qRgb(255, 0, 0));
        EXPECT_EQ(h.pixel(4, 40), sima.kep(0)->pixel(4, 40));
        // The widget shows the image device pixel for device pixel.
        const QImage kepernyo = eszkozKep(r->v.grab().toImage());
        ASSERT_EQ(kepernyo.size(), h.size());
        EXPECT_EQ(kepernyo, eszkozKep(h)) << regi;
    }
}

TEST(Ketszeres, TheSidePanelAndTheEditDialogShowTheTwoTimesTiles) {
    teszt::Ablak a;
    teszt::belso(*a.w).terkep.adat.mezo(0, 0).terep = 5;
    teszt::belso(*a.w).AllapotFrissites();
    const QPixmap panel = teszt::vezerlok(*a.w).NK[0]->pixmap();
    EXPECT_EQ(panel.devicePixelRatio(), 2.0);
    EXPECT_EQ(eszkozKep(panel.toImage()), eszkozKep(*kepek().MezokepNew2x.kep(5)));
    // The compass, drawn anew at 2x.
    const QLabel* iranytu = a.w->findChild<QLabel*>(QStringLiteral("Iranytu"));
    ASSERT_NE(iranytu, nullptr);
    EXPECT_EQ(kepek().Iranytu2x.size(), QSize(188, 184));
    EXPECT_EQ(iranytu->pixmap().devicePixelRatio(), 2.0);
    EXPECT_EQ(eszkozKep(iranytu->pixmap().toImage()), eszkozKep(kepek().Iranytu2x));
    EXPECT_NE(eszkozKep(kepek().Iranytu2x), eszkozKep(kepek().Iranytu).scaled(188, 184));

    teszt::belso(*a.w).cellaSzerkeszto();
    const teszt::ModositasVezerlok v(*teszt::vezerlok(*a.w).Modositas);
    for (int j : {0, 9, 24}) {
        const QPixmap csempe = v.MT[j]->pixmap();
        EXPECT_EQ(csempe.devicePixelRatio(), 2.0) << j;
        EXPECT_EQ(eszkozKep(csempe.toImage()), eszkozKep(*kepek().MezokepNew2x.kep(j))) << j;
    }
}

// Device pixels w x h at (x, y) of a picture.
static QImage resz(const QImage& k, int x, int y, int w, int h) { return eszkozKep(k).copy(x, y, w, h); }

TEST(Ketszeres, IconsDigitsAndTheUnknownMarkComeFromTheTwoTimesPictures) {
    const Kepek& k = kepek();
    const std::pair<const KepLista*, const KepLista*> parok[] = {
        {&k.GyKompkep, &k.GyKompkep2x}, {&k.Szamkep, &k.Szamkep2x}, {&k.Egyebkep, &k.Egyebkep2x}};
    for (const auto& [egy, ket] : parok) {
        ASSERT_EQ(ket->darab(), egy->darab());
        EXPECT_EQ(AranyosLista(egy, 2), ket);
        EXPECT_EQ(ket->kepek.front().size(), egy->kepek.front().size() * 2);
        EXPECT_EQ(ket->kepek.front().devicePixelRatio(), 2.0);
    }
    // Drawn at 2x, not the 1x pictures blown up into blocks: every category icon, every digit
    // and the mark.
    const auto nagyitott = [](const QImage& k) {
        return eszkozKep(k).scaled(k.width() * 2, k.height() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    };
    const std::tuple<const char*, const KepLista*, const KepLista*, int> kepsorok[] = {
        {"icon", &k.GyKompkep, &k.GyKompkep2x, 1}, {"digit", &k.Szamkep, &k.Szamkep2x, 0},
        {"unknown mark", &k.Egyebkep, &k.Egyebkep2x, 0}};
    for (const auto& [nev, egy, ket, elso] : kepsorok)
        for (int i = elso; i < egy->darab(); ++i)
            EXPECT_NE(eszkozKep(*ket->kep(i)), nagyitott(*egy->kep(i))) << nev << " " << i;
    // Cell (4, 1) with an icon of category 3 and the number 1234; cell (0, 1) not known.
    Racs2x r(false);
    r.adat.mezo(4, 1).slotok[0] = {3, 0, 1234};
    r.adat.mezo(0, 1).terep = 5;
    r.adat.mezo(0, 1).ismert = 0;
    r.v.teljesUjrarajzolas();
    const QImage& h = r.v.hatter();
    const int L = 2 * 4 * Racs, T = 2 * Racs;
    // The icon's box left of its digits, the first digit, and the mark, each device pixel for
    // device pixel from the 2x pictures.
    EXPECT_EQ(resz(h, L + 6, T + 8, 22, 30), resz(*k.GyKompkep2x.kep(3), 0, 0, 22, 30));
    EXPECT_EQ(resz(h, L + 28, T + 16, 8, 14), eszkozKep(*k.Szamkep2x.kep(1)));
    EXPECT_EQ(resz(h, 22, T + 22, 38, 38), eszkozKep(*k.Egyebkep2x.kep(0)));

    // The side panel's object row shows the same icon and digit.
    teszt::Ablak a;
    teszt::belso(*a.w).terkep.adat.mezo(0, 0).slotok[0] = {3, 0, 1234};
    teszt::belso(*a.w).KompPanelFrissites();
    const QPixmap sor = teszt::vezerlok(*a.w).KompKepek[0]->pixmap();
    EXPECT_EQ(sor.devicePixelRatio(), 2.0);
    EXPECT_EQ(resz(sor.toImage(), 0, 0, 22, 30), resz(*k.GyKompkep2x.kep(3), 0, 0, 22, 30));
    EXPECT_EQ(resz(sor.toImage(), 24, 8, 8, 14), eszkozKep(*k.Szamkep2x.kep(1)));}

TEST(Ketszeres, TheOverviewPaintsEachCellAsABlockOfWholeDevicePixels) {
    // Neighbouring cells of clearly different colours, so that any smoothing shows as a blend.
    QImage kep(840, 128, QImage::Format_RGB32);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 840; ++x) kep.setPixel(x, y, (x + y) % 2 ? qRgb(200, 0, 0) : qRgb(0, 0, 200));
    NagyTerkep n;
    n.kepekBeallitasa(kep, kep, kep);
    n.kurzorBeallitasa(QRect(10, 10, 20, 20));
    n.resize(840 * 2, 128 * 2);
    n.show();
    ASSERT_EQ(n.devicePixelRatio(), 2.0);
    const QImage kepernyo = eszkozKep(n.grab().toImage());
    ASSERT_EQ(kepernyo.size(), QSize(840 * 4, 128 * 4));
    // Every device pixel is its cell's colour or the frame's white: 4 x 4 blocks, a crisp frame.
    int feher = 0;
    for (int y = 0; y < kepernyo.height(); ++y)
        for (int x = 0; x < kepernyo.width(); ++x) {
            const QRgb p = kepernyo.pixel(x, y);
            if (p == qRgb(255, 255, 255)) { ++feher; continue; }
            ASSERT_EQ(p, kep.pixel(x / 4, y / 4)) << x << "," << y;
        }
    EXPECT_GT(feher, 0);
}

// Below 100 % every level is drawn in device pixels: at 50 % the tiles of 38 x 38 device
// pixels made from the 2x lists and the icons from the 100 % pictures' own pixels, at 12.5 % a
// block of 10 x 10 device pixels; the lines and the frame whole device pixels.
TEST(Ketszeres, TheZoomLevelsAreDrawnInDevicePixels) {
    auto r = std::make_unique<Racs2x>(false);
    r->adat.mezo(4, 1).slotok[0] = {6, 0, 5};
    const Kepek& k = kepek();
    struct Eset {
        Nagyitas s;
        int lepes, cella;
    } esetek[] = {{Nagyitas::Otven, 20, 19}, {Nagyitas::Negyed, 10, 9}, {Nagyitas::Nyolcad, 5, 5}};
    for (const Eset& e : esetek) {
        r->v.nezetBeallitasa({0, 0, 0, 0, e.s});
        const QImage& h = r->v.hatter();
        ASSERT_EQ(h.devicePixelRatio(), 2.0);
        auto cellaKep = [&](int x, int y) {
            return eszkozKep(h.copy(x * e.lepes * 2, y * e.lepes * 2, e.cella * 2, e.cella * 2));
        };
        const QImage* sima = SzintTerepLista(&k.MezokepNew2x, e.s, false)->kep(5);
        ASSERT_EQ(sima->size(), QSize(e.cella * 2, e.cella * 2));
        EXPECT_EQ(cellaKep(1, 0), eszkozKep(*sima)) << e.lepes;
        EXPECT_EQ(cellaKep(2, 0), eszkozKep(*SzintTerepLista(&k.NMezokepNew2x, e.s, false)->kep(7)))
            << e.lepes;
        EXPECT_EQ(cellaKep(3, 0), eszkozKep(*SzintTerepLista(&k.KMezokepNew2x, e.s, false)->kep(11)))
            << e.lepes;
        // The cursor's frame of cell (0, 0), whole device pixels.
        EXPECT_EQ(h.pixel(0, 6), qRgb(255, 0, 0)) << e.lepes;
        EXPECT_EQ(h.pixel(1, 6), qRgb(255, 0, 0)) << e.lepes;
        if (e.s != Nagyitas::Nyolcad) {
            EXPECT_EQ(h.pixel(e.cella * 2, 6), Vod::VonalSzin) << e.lepes;
            EXPECT_EQ(h.pixel(e.cella * 2 + 1, 6), Vod::VonalSzin) << e.lepes;
        }
        if (e.s == Nagyitas::Otven) {
            // From the 2x tiles, not the 1x ones made larger; the icon is the 100 % picture.
            EXPECT_NE(eszkozKep(*sima),
                      eszkozKep(*SzintTerepLista(&k.MezokepNew, e.s, false)->kep(5)).scaled(38, 38));
            const QImage ikon = cellaKep(4, 1).copy(2, 4, 33, 15);
            EXPECT_EQ(ikon, eszkozKep(*FelesIkonok(2).kep(6)));
            // Its picture is the 100 % icon's own, pixel for pixel; its number field no longer black.
            EXPECT_EQ(ikon.copy(0, 0, 11, 15), eszkozKep(*k.GyKompkep.kep(6)).copy(0, 0, 11, 15));
            EXPECT_GT(qGray(ikon.pixel(22, 7)), 48);
        }
        if (e.s == Nagyitas::Nyolcad) {
            EXPECT_EQ(cellaKep(1, 0).size(), QSize(10, 10));
        }
    }
}
