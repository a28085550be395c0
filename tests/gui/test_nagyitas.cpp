// The grid's zoom levels in a shown window: at 100 % the grid exactly as it always was (a
// picture kept from before the levels came), the cell under the mouse kept by Ctrl+wheel, the
// keys and the menu, paging by each level's visible counts, the overview's rectangle, the
// right click's cell, each level's look of the cells' states, and the setting in vod.ini.

#include "Kornyezet.h"

#include "view/Vod.h"
#include "view/core/TerepSzin.h"
#include "view/rajz/SzintKepek.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace vod;
using namespace vod::gui;
using namespace vod::gui::teszt;

namespace {

// A map patch with every look a cell can have: the terrains in turn, unknown cells, marked,
// fogged and hit cells, one to three numbered objects, a category unticked.
void vegyesTerkep(TMain& w) {
    TerkepAdat& a = belso(w).terkep.adat;
    for (int x = 0; x < 14; ++x)
        for (int y = 0; y < 9; ++y) {
            MezoRecord& m = a.mezo(x, y);
            m.terep = static_cast<std::uint8_t>((x * 7 + y * 3) % 26);
            m.ismert = (x + y) % 4 != 0;
            m.jelolt = (x * y) % 7 == 3;
            belso(w).KodTerkep(x, y) = (x + 2 * y) % 5 == 0;
            belso(w).TalalatTerkep(x, y) = (x + y) % 6 == 1;
            for (int i = 0; i < (x + y) % 4; ++i)
                m.slotok[i * 3] = {static_cast<std::uint8_t>((x + y + i) % 19), 0,
                                   static_cast<std::uint16_t>(x * 997 + y * 13 + i)};
        }
}

QImage racsKep(Vod* g) { return g->grab().toImage().convertToFormat(QImage::Format_RGB32); }

} // namespace

// The grid at 100 % pixel for pixel as it was drawn before there were other levels: the
// picture was taken from that program (VOD_MINTA_IRAS=1 writes it anew).
TEST(Nagyitas, At100PercentTheGridIsExactlyAsBefore) {
    RacsAblak n;
    n.meret(8, 6);
    vegyesTerkep(*n.w);
    n.w->findChild<QTimer*>("SearchTimer")->start();
    n.nezet(3, 2, 1, 0);
    for (bool villogas : {false, true}) {
        belso(*n.w).TalalatVillogas = villogas;
        belso(*n.w).TeljesRacsUjrarajzolas();
        const QImage kep = racsKep(n.g());
        const QString ut = QStringLiteral(VOD_TESZT_MINTAK "/racs_100_%1.png").arg(villogas ? 1 : 0);
        if (std::getenv("VOD_MINTA_IRAS")) {
            ASSERT_TRUE(kep.save(ut));
        }
        const QImage minta = QImage(ut).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(minta.isNull()) << ut.toStdString();
        EXPECT_EQ(kep, minta) << villogas;
    }
    n.w->findChild<QTimer*>("SearchTimer")->stop();
}

namespace {

// The map area (TerkepPanel) of w x h pixels.
void nagyitasTerulet(TMain& w, int szel, int mag) {
    for (int i = 0; i < 4; ++i) {
        const QSize d = QSize(szel, mag) - vezerlok(w).TerkepPanel->size();
        if (d.isNull()) break;
        w.resize(w.size() + d);
        QCoreApplication::processEvents();
    }
    ASSERT_EQ(vezerlok(w).TerkepPanel->size(), QSize(szel, mag));
}

void ctrlGorgetes(QWidget* w, QPoint szog, Qt::KeyboardModifiers mod, QPoint hely) {
    QWheelEvent e(hely, w->mapToGlobal(hely), QPoint(), szog, Qt::NoButton, mod, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

// The level by the menu's item, as the player picks it.
void szintValasztas(RacsAblak& n, Nagyitas s) {
    const char* nevek[] = {"Terkep43", "Terkep44", "Terkep45", "Terkep46"};
    belso(*n.w).menuPont(QString::fromLatin1(nevek[static_cast<int>(s)]))->trigger();
    ASSERT_EQ(n.g()->szint(), s);
}

std::vector<int> nagyitasNezet(Vod* g) { return {g->Col(), g->Row(), g->LeftCol(), g->TopRow()}; }

constexpr Nagyitas N100 = Nagyitas::Szaz, N50 = Nagyitas::Otven, N25 = Nagyitas::Negyed,
                   N12 = Nagyitas::Nyolcad;

} // namespace

// Ctrl+wheel: a level per notch (touchpad steps adding up), around the cell under the mouse,
// which stays under it but at the map's edges; the window lays the grid out for the level.
TEST(Nagyitas, CtrlWheelKeepsTheCellUnderTheMouse) {
    RacsAblak n;
    nagyitasTerulet(*n.w, 450, 370);
    struct Eset {
        const char* nev;
        Nagyitas elotte;
        std::vector<int> nezet;
        QPoint eger;
        std::vector<int> szogek;
        Nagyitas utana;
        std::vector<int> vart;
        bool cellaMarad;
    } esetek[] = {
        {"out, middle of the map",
         N100,
         {105, 23, 100, 20},
         {210, 130},
         {-120},
         N50,
         {105, 23, 95, 17},
         true},
        {"in, middle", N50, {105, 23, 95, 17}, {210, 130}, {120}, N100, {105, 23, 100, 20}, true},
        {"two notches at once", N100, {405, 60, 400, 55}, {100, 100}, {-240}, N25, {405, 60, 392, 47}, true},
        {"touchpad steps add up",
         N25,
         {405, 60, 392, 47},
         {55, 55},
         {40, 40, 40},
         N50,
         {405, 60, 395, 50},
         true},
        {"short of a notch nothing",
         N50,
         {405, 60, 395, 50},
         {55, 55},
         {50, 50},
         N50,
         {405, 60, 395, 50},
         false},
        {"out to 12.5 %", N25, {300, 60, 290, 50}, {200, 100}, {-120}, N12, {300, 60, 270, 40}, true},
        {"at the left edge", N100, {2, 2, 1, 1}, {200, 200}, {-120}, N50, {2, 2, 0, 0}, false},
        {"at the right edge",
         N100,
         {835, 120, 829, 119},
         {400, 300},
         {-120},
         N50,
         {835, 120, 818, 110},
         false},
        {"in at the right edge, cursor brought in",
         N50,
         {830, 100, 818, 110},
         {430, 10},
         {120},
         N100,
         {830, 110, 829, 110},
         false},
        {"farthest stays farthest", N12, {10, 10, 0, 0}, {20, 20}, {-120}, N12, {10, 10, 0, 0}, true},
    };
    for (const Eset& e : esetek) {
        szintValasztas(n, e.elotte);
        n.nezet(e.nezet[0], e.nezet[1], e.nezet[2], e.nezet[3]);
        const RacsCella alatta = n.g()->cellaPontban(e.eger.x(), e.eger.y());
        for (int s : e.szogek) ctrlGorgetes(n.g(), {0, s}, Qt::ControlModifier, e.eger);
        EXPECT_EQ(n.g()->szint(), e.utana) << e.nev;
        EXPECT_EQ(nagyitasNezet(n.g()), e.vart) << e.nev;
        if (e.cellaMarad) {
            const RacsCella most = n.g()->cellaPontban(e.eger.x(), e.eger.y());
            EXPECT_EQ(most.c, alatta.c) << e.nev;
            EXPECT_EQ(most.r, alatta.r) << e.nev;
        }
        // The window's counts, the radio mark and the rulers follow.
        EXPECT_EQ(belso(*n.w).lathatoOszlopok(), n.g()->lathatoOszlopok()) << e.nev;
        EXPECT_TRUE(belso(*n.w)
                        .menuPont(QStringLiteral("Terkep4%1").arg(3 + static_cast<int>(e.utana)))
                        ->isChecked());
        EXPECT_EQ(vezerlok(*n.w).NagyKoord->text(), QStringLiteral("%1;%2").arg(e.vart[0]).arg(e.vart[1]))
            << e.nev;
    }
}

// The plain wheel and the middle-button drag at a level: the wheel moves the view as many
// pixels a notch as at 100 % (three rows of 40 pixels: six rows at 50 %), the drag by the
// level's whole cells.
TEST(Nagyitas, TheWheelAndTheDragMoveByTheLevelsCells) {
    RacsAblak n;
    nagyitasTerulet(*n.w, 450, 370);
    ASSERT_EQ(QApplication::wheelScrollLines(), 3);
    szintValasztas(n, N50);
    n.nezet(100, 40, 95, 30);
    ctrlGorgetes(n.g(), {0, -120}, Qt::NoModifier, {100, 100});
    EXPECT_EQ(nagyitasNezet(n.g()), (std::vector<int>{100, 46, 95, 36}));
    szintValasztas(n, N25);
    n.nezet(100, 40, 95, 30);
    QTest::mousePress(n.g(), Qt::MiddleButton, Qt::NoModifier, {200, 200});
    QMouseEvent huzas(QEvent::MouseMove, QPointF(235, 200), n.g()->mapToGlobal(QPointF(235, 200)), Qt::NoButton,
                      Qt::MiddleButton, Qt::NoModifier);
    QApplication::sendEvent(n.g(), &huzas);
    QTest::mouseRelease(n.g(), Qt::MiddleButton, Qt::NoModifier, {235, 200});
    EXPECT_EQ(nagyitasNezet(n.g()), (std::vector<int>{97, 40, 92, 30})); // 35 pixels right: 3 cells of 10
}

// The keys: Ctrl++ however the layout types + (Shift+3 on a Hungarian keyboard, or the
// keypad), Ctrl+- also from the keypad, Ctrl+0 back to 100 %, each around the cursor.
TEST(Nagyitas, TheKeysZoomAroundTheCursor) {
    RacsAblak n;
    nagyitasTerulet(*n.w, 450, 370);
    n.nezet(405, 63, 400, 60);
    n.kulcs(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(n.g()->szint(), N50);
    // The middle of the cursor's cell, (220, 140), lies in the cursor's cell at 50 % too.
    EXPECT_EQ(nagyitasNezet(n.g()), (std::vector<int>{405, 63, 394, 56}));
    struct Lepes {
        Qt::Key k;
        Qt::KeyboardModifiers mod;
        Nagyitas vart;
    } lepesek[] = {
        {Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, N25},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, N50}, // Shift+3 on a Hungarian keyboard
        {Qt::Key_Minus, Qt::ControlModifier, N25},
        {Qt::Key_Minus, Qt::ControlModifier, N12},
        {Qt::Key_Minus, Qt::ControlModifier, N12},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, N25},
        {Qt::Key_0, Qt::ControlModifier | Qt::KeypadModifier, N100},
        {Qt::Key_Plus, Qt::ControlModifier, N100},
    };
    for (const Lepes& l : lepesek) {
        const RacsPont kozep = KurzorKozepe(n.g()->nezet());
        n.kulcs(l.k, l.mod);
        EXPECT_EQ(n.g()->szint(), l.vart) << SzintMerete(l.vart).szazalek;
        EXPECT_EQ(n.g()->Col(), 405);
        EXPECT_EQ(n.g()->Row(), 63);
        const RacsCella c = n.g()->cellaPontban(kozep.x, kozep.y);
        EXPECT_EQ(c.c, 405) << SzintMerete(l.vart).szazalek;
        EXPECT_EQ(c.r, 63) << SzintMerete(l.vart).szazalek;
    }
    n.kulcs(Qt::Key_Minus, Qt::ControlModifier);
    n.kulcs(Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(n.g()->szint(), N100);
    // A plain minus is no zoom.
    n.kulcs(Qt::Key_Minus);
    EXPECT_EQ(n.g()->szint(), N100);
}

// In edit mode Ctrl+0 is the zoom's and types nothing; the plain digits still type.
TEST(Nagyitas, CtrlZeroTypesNoDigitInEditMode) {
    RacsAblak n({"MOD"});
    MezoRecord& m = belso(*n.w).terkep.adat.mezo(0, 0);
    m.slotok[0] = {3, 0, 4};
    n.kulcs(Qt::Key_Minus, Qt::ControlModifier);
    n.kulcs(Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(n.g()->szint(), N100);
    EXPECT_EQ(m.slotok[0].szam, 4);
    n.kulcs(Qt::Key_0, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(m.slotok[0].szam, 4);
    n.kulcs(Qt::Key_0);
    EXPECT_EQ(m.slotok[0].szam, 40);
    n.kulcs(Qt::Key_0, Qt::KeypadModifier);
    EXPECT_EQ(m.slotok[0].szam, 400);
}

// Page Up and Down by the rows, Home and End by the columns each level shows, beyond 255;
// the overview's rectangle is the visible part at each level.
TEST(Nagyitas, PagingAndTheOverviewFrameFollowTheLevelsCounts) {
    RacsAblak n;
    belso(*n.w).Terkep02Click(); // the overview, before the size: it takes its height
    struct Eset {
        Nagyitas s;
        int V, H;
    } esetek[] = {{N100, 48, 10}, {N50, 96, 20}, {N25, 192, 40}, {N12, 384, 80}};
    nagyitasTerulet(*n.w, 1920, 400);
    for (const Eset& e : esetek) {
        szintValasztas(n, e.s);
        ASSERT_EQ(belso(*n.w).lathatoOszlopok(), e.V) << e.V;
        ASSERT_EQ(belso(*n.w).lathatoSorok(), e.H) << e.V;
        n.nezet(5, 3, 0, 0);
        n.kulcs(Qt::Key_End);
        EXPECT_EQ(nagyitasNezet(n.g()), (std::vector<int>{5 + e.V, 3, e.V, 0})) << e.V;
        n.kulcs(Qt::Key_PageDown); // the view stops at the last full page
        EXPECT_EQ(nagyitasNezet(n.g()), (std::vector<int>{5 + e.V, 3 + e.H, e.V, std::min(e.H, Sorok - e.H)}))
            << e.V;
        n.kulcs(Qt::Key_Home);
        n.kulcs(Qt::Key_PageUp);
        EXPECT_EQ(nagyitasNezet(n.g()), (std::vector<int>{5, 3, 0, 0})) << e.V;
        const int s = belso(*n.w).beallitasok.NagyTerkepMerete;
        EXPECT_EQ(vezerlok(*n.w).TerkepFedo->kurzor(), QRect(0, 0, e.V * s, e.H * s)) << e.V;
        // End at the last page: the last full page, the cursor on the last column.
        n.nezet(800, 3, 800 - e.V, 0);
        n.kulcs(Qt::Key_End);
        EXPECT_EQ(nagyitasNezet(n.g()), (std::vector<int>{839, 3, 840 - e.V, 0})) << e.V;
        EXPECT_EQ(vezerlok(*n.w).TerkepFedo->kurzor(), QRect((840 - e.V) * s, 0, e.V * s, e.H * s)) << e.V;
    }
    // A click on the overview at 12.5 %: the view's corner there, kept to the last full page.
    belso(*n.w).TerkepFedoMouseMove(700 * belso(*n.w).beallitasok.NagyTerkepMerete,
                                    60 * belso(*n.w).beallitasok.NagyTerkepMerete);
    belso(*n.w).TerkepFedoMouseDown();
    EXPECT_EQ(nagyitasNezet(n.g()), (std::vector<int>{700, 60, 840 - 384, 48}));
    // F3 to a saved position at 12.5 %: its corner, kept to the last full page, the cursor on it.
    belso(*n.w).beallitasok.poziciok.push_back({"A", 835, 60});
    n.kulcs(Qt::Key_F3);
    EXPECT_EQ(nagyitasNezet(n.g()), (std::vector<int>{835, 60, 840 - 384, 48}));
    // A grid larger than the map counts its 128 rows, and the frame covers the map's height.
    nagyitasTerulet(*n.w, 1920, 1000);
    ASSERT_EQ(belso(*n.w).lathatoSorok(), Sorok);
    EXPECT_EQ(vezerlok(*n.w).TerkepFedo->kurzor().height(), Sorok * belso(*n.w).beallitasok.NagyTerkepMerete);
}

// The right click marks the cell under the mouse at every level, the double click edits it;
// beyond the map neither does anything.
TEST(Nagyitas, TheRightClickMarksTheCellUnderTheMouse) {
    RacsAblak n({}, "4 12 Kovacsmuhely\r\n");
    int szerkesztve = 0;
    belso(*n.w).cellaSzerkeszto = [&] { ++szerkesztve; };
    nagyitasTerulet(*n.w, 800, 800);
    for (Nagyitas s : {N100, N50, N25, N12}) {
        szintValasztas(n, s);
        n.nezet(0, 0, 0, 0);
        const int lepes = SzintMerete(s).lepes;
        const QPoint hely(7 * lepes + lepes / 2, 3 * lepes + 1);
        QTest::mouseMove(n.g(), hely);
        QTest::mouseClick(n.g(), Qt::RightButton, Qt::NoModifier, hely);
        EXPECT_EQ(n.g()->Col(), 7);
        EXPECT_EQ(n.g()->Row(), 3);
        EXPECT_EQ(belso(*n.w).terkep.adat.mezo(7, 3).jelolt, 1) << SzintMerete(s).szazalek;
        belso(*n.w).terkep.adat.mezo(7, 3).jelolt = 0;
        const QPoint masik(2 * lepes + 1, 5 * lepes + lepes - 1);
        QTest::mouseClick(n.g(), Qt::LeftButton, Qt::NoModifier,
                          masik); // the first press of the double click
        QTest::mouseDClick(n.g(), Qt::LeftButton, Qt::NoModifier, masik);
        EXPECT_EQ(n.g()->Col(), 2);
        EXPECT_EQ(n.g()->Row(), 5);
    }
    EXPECT_EQ(szerkesztve, 4);
    // At 12.5 % the grid of 800 pixels shows the map's 128 rows and black below them.
    ASSERT_GT(n.g()->height(), Sorok * 5);
    n.nezet(2, 2, 0, 0);
    const QPoint lent(12, Sorok * 5 + 20);
    QTest::mouseMove(n.g(), lent);
    QTest::mouseClick(n.g(), Qt::RightButton, Qt::NoModifier, lent);
    QTest::mouseClick(n.g(), Qt::LeftButton, Qt::NoModifier, lent);
    QTest::mouseDClick(n.g(), Qt::LeftButton, Qt::NoModifier, lent);
    EXPECT_EQ(nagyitasNezet(n.g()), (std::vector<int>{2, 2, 0, 0}));
    EXPECT_EQ(szerkesztve, 4);
    EXPECT_EQ(belso(*n.w).terkep.adat.mezo(2, 127).jelolt, 0);
    EXPECT_EQ(n.g()->hatter().pixel(12, Sorok * 5 + 20), qRgb(0, 0, 0));
}

// A bad Nagyitas reads as 100 %; a level is read, shown ticked and written back at close.
TEST(Nagyitas, TheSettingKeepsTheLevelAndABadValueIs100) {
    for (const auto& [ertek, vart] : {std::pair{"33", N100}, {"50", N50}, {"12", N12}, {"x", N100}}) {
        ProgramMappa m;
        m.ir("vod.ini", std::string("[Vod]\r\nNagyitas=") + ertek + "\r\n");
        auto p = std::make_shared<FelvettParbeszed>();
        auto w = ablak(m, p);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        EXPECT_EQ(racs(*w)->szint(), vart) << ertek;
        EXPECT_TRUE(
            belso(*w).menuPont(QStringLiteral("Terkep4%1").arg(3 + static_cast<int>(vart)))->isChecked());
        EXPECT_TRUE(p->uzenetek.empty());
        belso(*w).menuPont("Terkep45")->trigger();
        w->close();
        EXPECT_NE(m.olvas("vod.ini").find("Nagyitas=25\r\n"), std::string::npos) << ertek;
    }
}

// Each level's look of a plain, marked, fogged, unknown and hit cell, the icons at 50 %, the
// cursor frame and the grid line: what a player tells them apart by.
TEST(Nagyitas, EachLevelShowsTheStatesOfTheCells) {
    RacsAblak n;
    nagyitasTerulet(*n.w, 450, 370);
    TerkepAdat& a = belso(*n.w).terkep.adat;
    for (int x = 0; x < 8; ++x) {
        a.mezo(x, 0).terep = 5;
        a.mezo(x, 0).ismert = 1;
    }
    a.mezo(1, 0).jelolt = 1;
    belso(*n.w).KodTerkep(2, 0) = 1;
    a.mezo(3, 0).ismert = 0;
    belso(*n.w).TalalatTerkep(4, 0) = 1;
    a.mezo(5, 0).slotok[2] = {4, 0, 77};
    a.mezo(5, 0).slotok[6] = {9, 0, 1234};
    QTimer* keresesIdozito = n.w->findChild<QTimer*>("SearchTimer");
    keresesIdozito->start();
    const Kepek& k = kepek();
    for (Nagyitas s : {N50, N25, N12}) {
        const int sz = SzintMerete(s).szazalek;
        szintValasztas(n, s);
        n.nezet(6, 0, 0, 0);
        auto cella = [&](int x) {
            QRect r;
            EXPECT_TRUE(n.g()->cellaTeglalap(x, 0, r));
            return n.g()->hatter().copy(r);
        };
        auto lista = [&](const KepLista& l, bool ism) { return *SzintTerepLista(&l, s, ism)->kep(5); };
        belso(*n.w).TalalatVillogas = true;
        belso(*n.w).TeljesRacsUjrarajzolas();
        const QImage sima = cella(0);
        EXPECT_EQ(sima, lista(k.MezokepNew, false)) << sz;
        EXPECT_EQ(cella(1), lista(k.NMezokepNew, false)) << sz;
        EXPECT_EQ(cella(2), lista(k.KMezokepNew, false)) << sz;
        EXPECT_EQ(cella(4), cella(1)) << sz; // a hit blinks to the marked look...
        for (int x : {1, 2, 3}) EXPECT_NE(cella(x), sima) << sz << " " << x;
        EXPECT_NE(cella(1), cella(2)) << sz;
        if (s == N50) {
            // The unknown mark and the icons at half size, without numbers.
            QImage jel = sima.copy();
            QPainter(&jel).drawImage(5, 5, *FelesJel(1));
            EXPECT_EQ(cella(3), jel);
            QImage ikonok = sima.copy();
            {
                QPainter p(&ikonok);
                p.drawImage(1, 2, *FelesIkonok(1).kep(4));
                p.drawImage(1, 10, *FelesIkonok(1).kep(9));
            }
            EXPECT_EQ(cella(5), ikonok);
            EXPECT_EQ(FelesIkonok(1).kep(4)->size(), QSize(17, 8));
        } else {
            // Too small for the mark: the cell darkened; for the icons: the tile alone.
            EXPECT_EQ(cella(3), lista(k.MezokepNew, true)) << sz;
            EXPECT_LT(qGray(cella(3).pixel(2, 2)), qGray(sima.pixel(2, 2))) << sz;
            EXPECT_EQ(cella(5), sima) << sz;
            // The marked cell's yellow and black ring.
            EXPECT_EQ(cella(1).pixel(0, 0), JeloltGyuruFekete) << sz;
            EXPECT_EQ(cella(1).pixel(1, 0), JeloltGyuruSarga) << sz;
        }
        if (s == N12) {
            EXPECT_EQ(sima.pixel(2, 2) & 0xFFFFFF, TerepSzin(5)); // the overview's colour
            EXPECT_EQ(sima.size(), QSize(5, 5));
            QRect r;
            ASSERT_TRUE(n.g()->cellaTeglalap(1, 0, r));
            EXPECT_EQ(r.left(), 5); // no grid line: the next cell's pixels follow at once
        } else {
            EXPECT_EQ(n.g()->hatter().pixel(SzintMerete(s).cella, 2), Vod::VonalSzin) << sz;
        }
        // ...and to the plain one.
        belso(*n.w).TalalatVillogas = false;
        belso(*n.w).TeljesRacsUjrarajzolas();
        EXPECT_EQ(cella(4), sima) << sz;
        // The cursor's red frame, at the cell's edge.
        EXPECT_EQ(cella(6).pixel(0, 0), qRgb(255, 0, 0)) << sz;
        EXPECT_EQ(cella(6).pixel(SzintMerete(s).cella - 1, 1), qRgb(255, 0, 0)) << sz;
        // Under the cursor the marked look and a hit's blink still show.
        const auto kurzorral = [&](int x) {
            n.nezet(x, 0, 0, 0);
            belso(*n.w).TeljesRacsUjrarajzolas();
            return cella(x);
        };
        const QImage simaKurzorral = kurzorral(0);
        EXPECT_NE(kurzorral(1), simaKurzorral) << sz;
        belso(*n.w).TalalatVillogas = true;
        const QImage villanva = kurzorral(4);
        belso(*n.w).TalalatVillogas = false;
        EXPECT_NE(kurzorral(4), villanva) << sz;
        EXPECT_EQ(kurzorral(4), simaKurzorral) << sz;
        kurzorral(6);
        // A single cell drawn again gives the same pixels as the full repaint.
        const QImage elotte = n.g()->hatter().copy();
        belso(*n.w).Modositas04Click(); // the cursor cell's known flag, twice
        belso(*n.w).Modositas04Click();
        EXPECT_EQ(n.g()->hatter(), elotte) << sz;
    }
    keresesIdozito->stop();
}
