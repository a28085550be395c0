// One cell painted into an image: tile set, unknown mark, icons, digits and the cursor frame.

#include "view/rajz/Kepek.h"
#include "view/rajz/MezoRajzolas.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace vod;
using namespace vod::gui;

namespace {

constexpr int L = 40, T = 40; // the cell drawn at (1, 1) of a 3 x 3 image

// The state holds addresses of the map and the two layers beside it in this struct, so a copied
// Rajz would still draw from the original's members. Each test case therefore builds its own.
struct Rajz {
    TerkepAdat adat;
    FlagTerkep kod, talalat;
    RajzolasiAllapot a;
    Rajz() {
        a.adat = &adat;
        a.KodTerkep = &kod;
        a.TalalatTerkep = &talalat;
        a.ikonLathato.fill(true);
        a.kurzorX = 500; // off the drawn cell
        ujKeszlet(false);
    }
    void ujKeszlet(bool regi) {
        // The state keeps addresses inside the object kepek() returns, so the pictures are shared
        // by every Rajz and must outlive it. Switching sets only swaps three pointers, which is
        // why it can be called again after the constructor.
        const Kepek& k = kepek();
        a.Mezokep = regi ? &k.MezokepOld : &k.MezokepNew;
        a.NMezokep = regi ? &k.NMezokepOld : &k.NMezokepNew;
        a.KMezoKep = regi ? &k.KMezokepOld : &k.KMezokepNew;
    }
    // x and y choose the map cell that is read; the place in the image stays (L, T) whatever they
    // are. With terepIs false the cell is painted straight onto the background colour.
    QImage rajzol(int x, int y, bool terepIs = true) {
        QImage kep(120, 120, QImage::Format_RGB32);
        // A plain known background shows what the drawing leaves alone: a 39 pixel tile in a 40
        // pixel cell leaves one free row and column, and anything spilling over would break the
        // comparison.
        kep.fill(QColor(1, 2, 3));
        QPainter p(&kep);
        MezoRajzolas(p, L, T, x, y, terepIs, a);
        return kep;
    }
};

// The image as the cell should look: pictures placed by hand onto the same background.
struct Elvart {
    // Size and format must match those in rajzol(), because QImage's comparison takes images of
    // different formats as different even if they look alike.
    QImage kep{120, 120, QImage::Format_RGB32};
    QPainter p;
    Elvart() {
        kep.fill(QColor(1, 2, 3));
        p.begin(&kep);
    }
    // Pictures go on in the order of the calls, so a later one covers an earlier one. A missing
    // picture fails the test but is then skipped, so the rest of the image is still built.
    Elvart& tesz(const QImage* k, int x, int y) {
        EXPECT_NE(k, nullptr);
        if (k) p.drawImage(x, y, *k);
        return *this;
    }
    // The painter has to let go of the image before it is handed out and compared. This is the
    // last call on an Elvart; nothing can be drawn after it.
    QImage kesz() {
        p.end();
        return kep;
    }
};

const QImage* jegy(int d) { return kepek().Szamkep.kep(d); }
const QImage* ikon(int c) { return kepek().GyKompkep.kep(c); }

} // namespace

TEST(Kepek, EveryListHoldsItsPictures) {
    const Kepek& k = kepek();
    for (const KepLista* l : {&k.MezokepNew, &k.NMezokepNew, &k.KMezokepNew, &k.MezokepOld, &k.NMezokepOld})
        EXPECT_EQ(l->darab(), 25);
    // The old fog set is one picture short, so it stays out of the loop above. Its last index is
    // 23, and the tile set test below relies on terrain 24 having no picture there.
    EXPECT_EQ(k.KMezokepOld.darab(), 24);
    EXPECT_EQ(k.GyKompkep.darab(), 18);
    EXPECT_EQ(k.Egyebkep.darab(), 1);
    EXPECT_EQ(k.Szamkep.darab(), 10);
    EXPECT_EQ(k.Iranytu.size(), QSize(94, 92));
    EXPECT_EQ(k.MezokepNew.kep(3)->size(), QSize(39, 39));
    EXPECT_EQ(k.GyKompkep.kep(0)->size(), QSize(33, 15));
    EXPECT_EQ(k.Szamkep.kep(9)->size(), QSize(4, 7));
    // The sets must differ, or marked and fogged cells would not show.
    EXPECT_NE(*k.MezokepNew.kep(5), *k.NMezokepNew.kep(5));
    EXPECT_NE(*k.MezokepNew.kep(5), *k.KMezokepNew.kep(5));
    EXPECT_NE(*k.MezokepNew.kep(5), *k.MezokepOld.kep(5));
}

TEST(MezoRajzolas, NumbersAreRightAlignedWithoutLeadingZeros) {
    // Offsets count from the cell's left edge. The last place stands at 29 and each place before
    // it 5 pixels further left, so 100 gives 19, 24 and 29; digits 4 pixels wide leave a gap of
    // one.
    struct Eset {
        std::uint16_t szam;
        std::vector<std::pair<int, int>> jegyek; // (x offset, digit)
    } esetek[] = {
        {7, {{29, 7}}},
        {100, {{19, 1}, {24, 0}, {29, 0}}},
        {0, {{29, 0}}},
        {65535, {{14, 6}, {19, 5}, {24, 5}, {29, 3}}},
    };
    for (const auto& e : esetek) {
        Rajz r;
        MezoRecord& m = r.adat.mezo(1, 1);
        m.terep = 5;
        // A cell with terrain that is not known would also get the unknown mark, which the
        // expected image here does not have.
        m.ismert = 1;
        m.slotok[0] = {4, 0, e.szam};
        Elvart v;
        // The icon goes on before the digits because they overlap: it covers x offsets 3 to 35,
        // the digits lie within that. Being 15 high from offset 4, it has the 7 pixel digits
        // centred at offset 8.
        v.tesz(kepek().MezokepNew.kep(5), L, T).tesz(ikon(4), L + 3, T + 4);
        for (auto [dx, d] : e.jegyek) v.tesz(jegy(d), L + dx, T + 8);
        EXPECT_EQ(r.rajzol(1, 1), v.kesz()) << e.szam;
    }
}

TEST(MezoRajzolas, FirstTwoDrawableSlotsGiveTheIcons) {
    // Slots are taken in index order, and a skipped one uses up no icon place. With 18, 0, 2, 200
    // and 3 in slots 0 to 4, the upper icon is 2 and the lower one 3.
    struct Eset {
        const char* nev;
        std::vector<std::pair<int, int>> slotok; // (slot index, category)
        std::vector<int> rejtett;                // unticked categories
        std::vector<int> vart;                   // categories drawn, upper then lower
    } esetek[] = {
        {"slots 3 and 7", {{2, 9}, {6, 13}}, {}, {9, 13}},
        {"unticked first slot", {{0, 1}, {1, 4}, {2, 6}}, {1}, {4, 6}},
        {"all unticked", {{0, 1}, {1, 4}}, {1, 4}, {}},
        {"0 and above 17 never count", {{0, 18}, {1, 0}, {2, 2}, {3, 200}, {4, 3}}, {}, {2, 3}},
        {"only two of many", {{0, 5}, {1, 6}, {2, 7}}, {}, {5, 6}},
    };
    for (const auto& e : esetek) {
        Rajz r;
        MezoRecord& m = r.adat.mezo(1, 1);
        // Terrain 0 has a tile of its own but gets no unknown mark, so the known flag need not be
        // set here.
        m.terep = 0;
        for (auto [i, c] : e.slotok) m.slotok[i] = {static_cast<std::uint8_t>(c), 0, 1};
        for (int c : e.rejtett) r.a.ikonLathato[static_cast<std::size_t>(c)] = false;
        Elvart v;
        v.tesz(kepek().MezokepNew.kep(0), L, T);
        for (std::size_t n = 0; n < e.vart.size(); ++n) {
            // The lower icon and its number sit 17 pixels below the upper: the icons start at
            // offsets 4 and 21, the digits at 8 and 25. Icons 15 high leave two rows between them.
            v.tesz(ikon(e.vart[n]), L + 3, T + 4 + 17 * static_cast<int>(n));
            v.tesz(jegy(1), L + 29, T + 8 + 17 * static_cast<int>(n));
        }
        EXPECT_EQ(r.rajzol(1, 1), v.kesz()) << e.nev;
    }
}

TEST(MezoRajzolas, TileSetAndUnknownMark) {
    // The rows fix the order of precedence. In a running search a hit takes the marked or plain
    // set from the blink phase alone, even if the cell is marked; otherwise the mark decides, and
    // fog shows only on an unmarked cell.
    struct Eset {
        const char* nev;
        std::uint8_t terep, ismert, jelolt, kod, talalat;
        bool keresesFut, villogas, regi;
        int keszlet; // 0 plain, 1 marked, 2 fog, -1 no tile
        bool jel;    // unknown mark
    } esetek[] = {
        {"plain", 5, 1, 0, 0, 0, false, false, false, 0, false},
        {"unknown with terrain", 5, 0, 0, 0, 0, false, false, false, 0, true},
        {"unknown without terrain", 0, 0, 0, 0, 0, false, false, false, 0, false},
        {"marked", 5, 1, 1, 0, 0, false, false, false, 1, false},
        {"fog", 5, 1, 0, 1, 0, false, false, false, 2, false},
        {"marked under fog", 5, 1, 1, 1, 0, false, false, false, 1, false},
        {"hit, phase 1", 5, 1, 0, 0, 1, true, true, false, 1, false},
        {"marked hit, phase 0", 5, 1, 1, 0, 1, true, false, false, 0, false},
        {"hit without running search", 5, 1, 1, 0, 1, false, true, false, 1, false},
        {"old fog set has no picture 24", 24, 1, 0, 1, 0, false, false, true, -1, false},
        {"old fog set, terrain 23", 23, 1, 0, 1, 0, false, false, true, 2, false},
    };
    for (const auto& e : esetek) {
        Rajz r;
        r.ujKeszlet(e.regi);
        MezoRecord& m = r.adat.mezo(1, 1);
        m.terep = e.terep;
        m.ismert = e.ismert;
        m.jelolt = e.jelolt;
        r.kod(1, 1) = e.kod;
        r.talalat(1, 1) = e.talalat;
        r.a.keresesFut = e.keresesFut;
        r.a.TalalatVillogas = e.villogas;
        Elvart v;
        // The order matches the keszlet numbers 0, 1 and 2. The lists are read from the state
        // after ujKeszlet(), so the rows with the old pictures are compared with the old sets.
        const KepLista* listak[3] = {r.a.Mezokep, r.a.NMezokep, r.a.KMezoKep};
        // Where the set has no picture for the terrain, a black square of the tile's size is
        // expected, not the untouched background.
        if (e.keszlet >= 0) v.tesz(listak[e.keszlet]->kep(e.terep), L, T);
        else v.p.fillRect(L, T, 39, 39, Qt::black);
        if (e.jel) v.tesz(kepek().Egyebkep.kep(0), L + 11, T + 11);
        EXPECT_EQ(r.rajzol(1, 1), v.kesz()) << e.nev;
    }
}

// The settings give the drawing state its icon filters and its tile sets; the rest is the
// caller's and stays empty.
TEST(MezoRajzolas, TheSettingsPickTheTileSetsAndTheIconFilters) {
    const Kepek& k = kepek();
    struct Eset {
        bool regi;
        const KepLista *sima, *jelolt, *kod;
    } esetek[] = {{false, &k.MezokepNew, &k.NMezokepNew, &k.KMezokepNew},
                  {true, &k.MezokepOld, &k.NMezokepOld, &k.KMezokepOld}};
    for (const auto& e : esetek) {
        Beallitasok b;
        b.RegiTipusuMezokepek = e.regi;
        b.ikonLathato[7] = false;
        b.ikonLathato[17] = false;
        const RajzolasiAllapot a = RajzolasiBeallitasok(b);
        // Addresses are compared, not contents: the state has to point at the very lists kepek()
        // holds.
        EXPECT_EQ(a.Mezokep, e.sima) << e.regi;
        EXPECT_EQ(a.NMezokep, e.jelolt) << e.regi;
        EXPECT_EQ(a.KMezoKep, e.kod) << e.regi;
        // Categories count from 1, so entry 0 is not checked. All filters but the two switched off
        // above must come through as shown.
        for (int c = 1; c <= KategoriakSzama; ++c)
            EXPECT_EQ(a.ikonLathato[static_cast<std::size_t>(c)], c != 7 && c != 17) << c;
        EXPECT_EQ(a.adat, nullptr);
        EXPECT_EQ(a.KodTerkep, nullptr);
        EXPECT_FALSE(a.keresesFut);
    }
}

TEST(MezoRajzolas, CursorFrameColourAndBlinkPhase) {
    Rajz r;
    r.adat.mezo(1, 1).terep = 5;
    r.a.kurzorX = 1;
    r.a.kurzorY = 1;
    auto szin = [](const QImage& k, int x, int y) { return k.pixelColor(x, y); };
    const QColor piros(255, 0, 0), feher(255, 255, 255);

    QImage k = r.rajzol(1, 1);
    // The frame is two pixels thick inside the 39 pixel tile: offsets 0 and 38 belong to the outer
    // ring, 1 and 37 to the inner one.
    for (auto [x, y] : {std::pair{L, T}, {L + 1, T + 1}, {L + 38, T + 38}, {L + 20, T + 37}, {L + 37, T + 20}})
        EXPECT_EQ(szin(k, x, y), piros) << x << "," << y;
    EXPECT_NE(szin(k, L + 20, T + 20), piros); // the inside stays the tile
    EXPECT_NE(szin(k, L + 39, T + 20), piros); // nothing beyond the cell

    // A tile redraw is red and leaves the phase; blink redraws alternate white, red.
    r.a.villogasFut = true;
    k = r.rajzol(1, 1, true);
    EXPECT_EQ(szin(k, L, T), piros);
    EXPECT_FALSE(r.a.KurzorFazis);
    k = r.rajzol(1, 1, false);
    EXPECT_EQ(szin(k, L, T), feher);
    EXPECT_TRUE(r.a.KurzorFazis);
    k = r.rajzol(1, 1, false);
    EXPECT_EQ(szin(k, L, T), piros);
    EXPECT_FALSE(r.a.KurzorFazis);
    // Without the blink timer a redraw without tile stays red.
    r.a.villogasFut = false;
    k = r.rajzol(1, 1, false);
    EXPECT_EQ(szin(k, L, T), piros);
    EXPECT_FALSE(r.a.KurzorFazis);
}

TEST(MezoRajzolas, RedrawWithoutTileKeepsMarksIconsAndNumbers) {
    Rajz r;
    MezoRecord& m = r.adat.mezo(1, 1);
    m.terep = 5;
    m.slotok[0] = {4, 0, 305};
    QImage egesz = r.rajzol(1, 1, true);
    // The copy shares its pixels with egesz until the painter opens on it and detaches it, so the
    // first picture stays as it was for the comparison.
    QImage k(egesz);
    {
        QPainter p(&k);
        // This pass goes over the finished cell, so whatever it paints must land on the same
        // pixels with the same colours. The cell is not known, so the unknown mark is part of the
        // picture as well.
        MezoRajzolas(p, L, T, 1, 1, false, r.a);
    }
    EXPECT_EQ(k, egesz);
}

TEST(MezoRajzolas, PicturesCutAtTheImageEdgeLikeThePainterCutsThem) {
    Rajz r;
    MezoRecord& m = r.adat.mezo(1, 1);
    m.terep = 9;
    m.slotok[0] = {5, 0, 4321};
    // The three places cut at the right and bottom, at the left and top, and at the right only. At
    // 90 the last digit starts in column 119, so just one column of it is left.
    for (auto [L0, T0] : {std::pair{100, 100}, {-20, -7}, {90, 30}}) {
        QImage kep(120, 120, QImage::Format_RGB32), vart(120, 120, QImage::Format_ARGB32_Premultiplied);
        kep.fill(QColor(1, 2, 3));
        vart.fill(QColor(1, 2, 3));
        {
            // The block ends both painters before their images are read below.
            QPainter p(&kep);
            MezoRajzolas(p, L0, T0, 1, 1, true, r.a);
            QPainter q(&vart); // another format: the painter's own way
            MezoRajzolas(q, L0, T0, 1, 1, true, r.a);
        }
        // The formats must agree before the images can be compared. The background is opaque, so
        // dropping the alpha channel loses nothing.
        EXPECT_EQ(kep, vart.convertToFormat(QImage::Format_RGB32)) << L0 << "," << T0;
    }
}
