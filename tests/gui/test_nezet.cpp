// Navigation, status line, side panel, overview and saved positions in a shown window.

#include "Kornyezet.h"

#include "model/Datum.h"
#include "view/NagyTerkep.h"
#include "view/Vod.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QTest>

#include <gtest/gtest.h>

using namespace vod;
using namespace vod::gui;
using namespace vod::gui::teszt;

namespace {

struct Nyitott : RacsAblak {
    explicit Nyitott(std::vector<std::string> args = {}, const std::string& lst = {})
        : RacsAblak(std::move(args), lst) {}
};

// The grid's lines alone: black, with a light-grey line after every cell.
QImage csakRacs(QSize meret) {
    QImage racs(meret, QImage::Format_ARGB32_Premultiplied);
    racs.fill(Qt::black);
    QPainter p(&racs);
    p.setPen(QColor(192, 192, 192));
    for (int x = 39; x < racs.width(); x += 40) p.drawLine(x, 0, x, racs.height() - 1);
    for (int y = 39; y < racs.height(); y += 40) p.drawLine(0, y, racs.width() - 1, y);
    p.end();
    return racs.convertToFormat(QImage::Format_RGB32);
}

// The grid's visible cells painted one by one with the cell painter over its lines alone, from
// the drawing state the grid paints with.
QImage cellankent(const Vod& g) {
    QImage kep = csakRacs(g.size());
    QPainter p(&kep);
    RajzolasiAllapot a = g.rajzolasiAllapot();
    const int x1 = std::min(Oszlopok, g.LeftCol() + g.lathatoOszlopok());
    const int y1 = std::min(Sorok, g.TopRow() + g.lathatoSorok());
    for (int x = g.LeftCol(); x < x1; ++x)
        for (int y = g.TopRow(); y < y1; ++y)
            MezoRajzolas(p, (x - g.LeftCol()) * 40, (y - g.TopRow()) * 40, x, y, true, a);
    return kep;
}

} // namespace

TEST(Nezet, HomeAndEndKeysPageTheView) {
    Nyitott n;
    n.meret(11, 9);
    struct Eset {
        Qt::Key k;
        int col, left;
    };
    n.nezet(825, 0, 820, 0);
    for (Eset e : {Eset{Qt::Key_End, 839, 829}, {Qt::Key_End, 839, 829}, {Qt::Key_Home, 828, 818}}) {
        n.kulcs(e.k);
        EXPECT_EQ(n.g()->Col(), e.col);
        EXPECT_EQ(n.g()->LeftCol(), e.left);
    }
    n.nezet(105, 0, 100, 0);
    n.kulcs(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(n.g()->Col(), 116);
    EXPECT_EQ(n.g()->LeftCol(), 111);
    EXPECT_EQ(vezerlok(*n.w).KoordXFeliratok[0]->text(), "111");
    EXPECT_EQ(vezerlok(*n.w).NagyKoord->text(), "116;0");
    n.kulcs(Qt::Key_Home);
    EXPECT_EQ(n.g()->Col(), 105);
    EXPECT_EQ(n.g()->LeftCol(), 100);
}

// Home and End page by the columns of the window's last layout, not by a size the grid got
// otherwise; a page that leaves the cursor where it is still brings the rulers along.
TEST(Nezet, HomeAndEndPageByTheLastLayoutAndTheRulersFollow) {
    Nyitott n;
    n.meret(11, 9);
    n.nezet(105, 0, 100, 0);
    n.g()->resize(13 * 40 - 1, n.g()->height());
    ASSERT_EQ(n.g()->lathatoOszlopok(), 13);
    n.kulcs(Qt::Key_End);
    EXPECT_EQ(n.g()->Col(), 116);
    EXPECT_EQ(n.g()->LeftCol(), 111);

    n.nezet(0, 0, 20, 0);
    n.kulcs(Qt::Key_Home);
    EXPECT_EQ(n.g()->Col(), 0);
    EXPECT_EQ(n.g()->LeftCol(), 9);
    EXPECT_EQ(vezerlok(*n.w).KoordXFeliratok[0]->text(), "9");
}

TEST(Nezet, ArrowKeysMoveTheCursorAndTheViewFollows) {
    Nyitott n;
    n.meret(11, 9);
    n.nezet(10, 8, 0, 0);
    n.kulcs(Qt::Key_Right);
    EXPECT_EQ(n.g()->Col(), 11);
    EXPECT_EQ(n.g()->LeftCol(), 1);
    n.kulcs(Qt::Key_Down);
    EXPECT_EQ(n.g()->Row(), 9);
    EXPECT_EQ(n.g()->TopRow(), 1);
    EXPECT_EQ(vezerlok(*n.w).KoordYFeliratok[0]->text(), "1");
    n.nezet(0, 0, 0, 0);
    n.kulcs(Qt::Key_Left);
    n.kulcs(Qt::Key_Up);
    EXPECT_EQ(n.g()->Col(), 0);
    EXPECT_EQ(n.g()->Row(), 0);
    n.kulcs(Qt::Key_PageDown);
    EXPECT_EQ(n.g()->Row(), 9);
}

TEST(Nezet, DigitsTypeTheTopNumberOnlyInEditMode) {
    maiNapBeallitasa(std::chrono::year_month_day{std::chrono::year{2024}, std::chrono::March, std::chrono::day{1}});
    for (bool szerk : {true, false}) {
        Nyitott n(szerk ? std::vector<std::string>{"MOD"} : std::vector<std::string>{});
        MezoRecord& m = belso(*n.w).terkep.adat.mezo(0, 0);
        m.slotok[0] = {3, 0, 0};
        n.kulcs(Qt::Key_4, Qt::KeypadModifier);
        n.kulcs(Qt::Key_0);
        n.kulcs(Qt::Key_7);
        EXPECT_EQ(m.slotok[0].szam, szerk ? 407 : 0);
        n.kulcs(Qt::Key_Backspace);
        EXPECT_EQ(m.slotok[0].szam, szerk ? 40 : 0);
        EXPECT_EQ(m.datum, szerk ? 10586 : 0);
        EXPECT_EQ(belso(*n.w).terkep.TerkepValtozott, szerk);
    }
    // An empty slot changes no number but is still stamped.
    Nyitott n({"MOD"});
    n.kulcs(Qt::Key_5);
    EXPECT_EQ(belso(*n.w).terkep.adat.mezo(0, 0).slotok[0].szam, 0);
    EXPECT_EQ(belso(*n.w).terkep.adat.mezo(0, 0).datum, 10586);
    EXPECT_TRUE(belso(*n.w).terkep.TerkepValtozott);
    maiNapBeallitasa(std::nullopt);
}

TEST(Nezet, ShrinkingAndTheSidePanelKeepTheCursorInTheView) {
    Nyitott n;
    n.meret(11, 9);
    n.nezet(10, 8, 0, 0);
    n.meret(8, 6);
    EXPECT_EQ(n.g()->Col(), 7);
    EXPECT_EQ(n.g()->Row(), 5);
    EXPECT_FALSE(vezerlok(*n.w).KoordXFeliratok[8]->isVisible());
    EXPECT_TRUE(vezerlok(*n.w).KoordXFeliratok[7]->isVisible());
    EXPECT_FALSE(vezerlok(*n.w).KoordYFeliratok[6]->isVisible());
    // Without the side panel 190 more pixels: four more whole columns.
    belso(*n.w).Terkep01Click();
    EXPECT_EQ(belso(*n.w).lathatoOszlopok(), 13);
    n.nezet(11, 0, 0, 0);
    belso(*n.w).Terkep01Click();
    EXPECT_EQ(belso(*n.w).lathatoOszlopok(), 8);
    EXPECT_EQ(n.g()->Col(), 7);
    // Growing at the right edge moves the view left.
    n.nezet(839, 0, 832, 0);
    n.meret(11, 6);
    EXPECT_EQ(n.g()->LeftCol(), 829);
    EXPECT_EQ(n.g()->Col(), 839);
}

// A click goes to the cell the label shows: before any mouse move its first text, (0,0); after
// a move past the map's edge that cell, which the view clamp brings back onto the map.
TEST(Nezet, OverviewClickGoesToTheCellTheLabelShows) {
    Nyitott n;
    belso(*n.w).Terkep02Click();
    n.meret(11, 9);
    auto nezet = [&] { return std::vector<int>{n.g()->Col(), n.g()->Row(), n.g()->LeftCol(), n.g()->TopRow()}; };
    n.nezet(50, 40, 45, 35);
    belso(*n.w).TerkepFedoMouseDown();
    EXPECT_EQ(nezet(), (std::vector<int>{0, 0, 0, 0}));
    belso(*n.w).TerkepFedoMouseMove(900, 50);
    ASSERT_EQ(vezerlok(*n.w).Koordinata->text(), "(900,50)");
    belso(*n.w).TerkepFedoMouseDown();
    EXPECT_EQ(nezet(), (std::vector<int>{839, 50, 829, 50}));
}

TEST(Nezet, OverviewClickJumpsAndClampsTheView) {
    Nyitott n;
    belso(*n.w).Terkep02Click();
    ASSERT_TRUE(vezerlok(*n.w).NagyTerkepPanel->isVisible());
    EXPECT_TRUE(vezerlok(*n.w).Koordinata->isVisible());
    n.meret(11, 9);
    struct Eset {
        int c, r, left, top;
    };
    for (Eset e : {Eset{835, 60, 829, 60}, {835, 125, 829, 119}}) {
        belso(*n.w).TerkepFedoMouseMove(e.c, e.r);
        belso(*n.w).TerkepFedoMouseDown();
        EXPECT_EQ(n.g()->LeftCol(), e.left);
        EXPECT_EQ(n.g()->TopRow(), e.top);
        EXPECT_EQ(n.g()->Col(), e.c);
        EXPECT_EQ(n.g()->Row(), e.r);
        EXPECT_EQ(vezerlok(*n.w).TerkepFedo->kurzor(), QRect(e.left, e.top, 11, 9));
    }
    EXPECT_TRUE(vezerlok(*n.w).NagyTerkepPanel->isVisible()); // mouse following off: it stays
}

TEST(Nezet, OverviewScaleAndMouseFollowing) {
    Nyitott n;
    belso(*n.w).Terkep02Click();
    belso(*n.w).Sender = "Beallit0202";
    belso(*n.w).Beallit0201Click();
    EXPECT_TRUE(belso(*n.w).menuPont("Beallit0202")->isChecked());
    EXPECT_FALSE(belso(*n.w).menuPont("Beallit0201")->isChecked());
    EXPECT_EQ(vezerlok(*n.w).TerkepFedo->size(), QSize(1680, 256));
    EXPECT_EQ(vezerlok(*n.w).NagyTerkepPanel->height(), 271);
    belso(*n.w).TerkepFedoMouseMove(11, 5);
    EXPECT_EQ(vezerlok(*n.w).Koordinata->text(), "(5,2)");
    n.meret(11, 6);
    EXPECT_EQ(vezerlok(*n.w).TerkepFedo->kurzor(), QRect(0, 0, 22, 12));

    belso(*n.w).menuPont("Beallit01")->trigger();
    ASSERT_TRUE(belso(*n.w).menuPont("Beallit01")->isChecked());
    belso(*n.w).TerkepFedoMouseMove(2 * 400, 2 * 50);
    EXPECT_EQ(n.g()->Col(), 400);
    EXPECT_EQ(n.g()->Row(), 50);
    EXPECT_EQ(n.g()->LeftCol(), 400);
    EXPECT_EQ(n.g()->TopRow(), 50);
    EXPECT_EQ(vezerlok(*n.w).NagyKoord->text(), "400;50");
    belso(*n.w).TerkepFedoMouseMove(2 * 900, 2 * 50); // off the map: only the label
    EXPECT_EQ(vezerlok(*n.w).Koordinata->text(), "(900,50)");
    EXPECT_EQ(n.g()->Col(), 400);
    belso(*n.w).TerkepFedoMouseMove(2 * 830, 2 * 126);
    EXPECT_EQ(n.g()->LeftCol(), 829);
    EXPECT_EQ(n.g()->TopRow(), 122);
    belso(*n.w).TerkepFedoMouseDown();
    EXPECT_FALSE(vezerlok(*n.w).NagyTerkepPanel->isVisible());
    EXPECT_FALSE(vezerlok(*n.w).Koordinata->isVisible());
}

TEST(Nezet, OverviewPicturesFollowTheTerrainColours) {
    Nyitott n;
    belso(*n.w).terkep.adat.mezo(10, 20).terep = 6;
    belso(*n.w).terkep.adat.mezo(11, 20).terep = 5;
    belso(*n.w).File22Click();
    const auto& f = *vezerlok(*n.w).TerkepFedo;
    EXPECT_EQ(f.szines().pixel(10, 20), 0xFFFF0000u);
    EXPECT_EQ(f.fekete().pixel(10, 20), 0xFFFF0000u);
    EXPECT_EQ(f.szines().pixel(11, 20), 0xFF00FF00u);
    EXPECT_EQ(f.fekete().pixel(11, 20), 0xFF000000u);
    EXPECT_EQ(f.szines().pixel(0, 0), 0xFF000060u);
    EXPECT_EQ(f.talalatok(), f.szines());
    // An edit does not show until the next rebuild.
    belso(*n.w).terkep.adat.mezo(10, 20).terep = 1;
    belso(*n.w).VodClick();
    EXPECT_EQ(f.szines().pixel(10, 20), 0xFFFF0000u);
}

TEST(Nezet, SavedPositionsCycleAndReturnToTheStartingView) {
    Nyitott n;
    n.meret(11, 9);
    belso(*n.w).Terkep06Click();
    ASSERT_EQ(n.p->uzenetek.size(), 1u);
    EXPECT_EQ(n.p->uzenetek[0], QStringLiteral("Nincs tárolt koordináta!"));

    struct Hely {
        const char* nev;
        int left, top;
    };
    for (Hely h : {Hely{"A", 100, 20}, {"B", 835, 0}, {"A", 5, 5}}) {
        n.nezet(h.left + 5, h.top + 5, h.left, h.top);
        n.p->bevitelValasz = QString::fromLatin1(h.nev);
        belso(*n.w).Terkep05Click();
    }
    n.p->bevitelValasz = QString(); // an empty name stores nothing
    belso(*n.w).Terkep05Click();
    n.p->bevitelValasz.reset();
    belso(*n.w).Terkep05Click();
    ASSERT_EQ(belso(*n.w).beallitasok.poziciok.size(), 3u);
    EXPECT_EQ(belso(*n.w).beallitasok.poziciok[1].x, 835);

    n.nezet(300, 40, 295, 35);
    struct Vart {
        int left, top, col, row;
        const char* felirat;
    } vart[] = {{100, 20, 100, 20, "Koordináta: A"}, {829, 0, 835, 0, "Koordináta: B"},
                {5, 5, 5, 5, "Koordináta: A"},    {295, 35, 295, 35, ""},
                {100, 20, 100, 20, "Koordináta: A"}};
    for (const auto& v : vart) {
        belso(*n.w).Terkep06Click();
        EXPECT_EQ(n.g()->LeftCol(), v.left);
        EXPECT_EQ(n.g()->TopRow(), v.top);
        EXPECT_EQ(n.g()->Col(), v.col);
        EXPECT_EQ(n.g()->Row(), v.row);
        EXPECT_EQ(vezerlok(*n.w).KoordFelirat->text(), QString::fromUtf8(v.felirat));
    }
    // The name stays while the cursor moves away.
    n.kulcs(Qt::Key_Right);
    EXPECT_EQ(vezerlok(*n.w).KoordFelirat->text(), QStringLiteral("Koordináta: A"));
}

// A name with a letter cp1250 has not: the status line shows it as typed; vod.ini gets what
// cp1250 makes of it.
TEST(Nezet, ASavedNameOutsideCp1250ShowsAsTyped) {
    Nyitott n;
    n.meret(11, 9);
    const QString nev = QStringLiteral("Vár \u03A9");
    n.p->bevitelValasz = nev;
    belso(*n.w).Terkep05Click();
    belso(*n.w).Terkep06Click();
    EXPECT_EQ(vezerlok(*n.w).KoordFelirat->text(), QStringLiteral("Koordináta: ") + nev);
    EXPECT_EQ(belso(*n.w).beallitasok.poziciok[0].nev, std::string("V\xE1r ?"));
}

TEST(Nezet, SavedPositionAtColumn835ShowsTheLastFullPage) {
    Nyitott n;
    n.meret(11, 9);
    belso(*n.w).beallitasok.poziciok.push_back({nativSzoveg(QStringLiteral("C")), 835, 10});
    belso(*n.w).Terkep06Click();
    EXPECT_EQ(n.g()->LeftCol(), 829);
    EXPECT_EQ(n.g()->Col(), 835);
}

TEST(Nezet, ASavedPositionWithoutANameIsStillNamedInTheStatusLine) {
    Nyitott n;
    n.meret(11, 9);
    // As a [Koord] entry without its name line reads.
    belso(*n.w).beallitasok.poziciok.push_back({std::string(), 5, 5});
    belso(*n.w).Terkep06Click();
    EXPECT_EQ(vezerlok(*n.w).KoordFelirat->text(), QStringLiteral("Koordináta: "));
    belso(*n.w).Terkep06Click(); // back at the view of before the cycle
    EXPECT_EQ(vezerlok(*n.w).KoordFelirat->text(), QString());
}

TEST(Nezet, StatusLineTexts) {
    maiNapBeallitasa(std::chrono::year_month_day{std::chrono::year{2024}, std::chrono::March, std::chrono::day{1}});
    Nyitott n({}, "999 7 \r\n999 9 V\xF6r\xF6s-hegys\xE9g\r\n");
    MezoRecord& m = belso(*n.w).terkep.adat.mezo(1, 0);
    m.terep = 5;
    m.datum = 10572;
    m.taj = 7;
    n.g()->kurzorBeallitasa(1, n.g()->Row());
    EXPECT_EQ(vezerlok(*n.w).IsmertFelirat->text(), QStringLiteral("Ismeretlen Terület"));
    EXPECT_EQ(vezerlok(*n.w).Tajfelirat->text(), QStringLiteral(" (#7)"));
    EXPECT_EQ(vezerlok(*n.w).DatumFelirat->text(), QStringLiteral("Dátum: 2024.2.16."));
    m.ismert = 1;
    m.taj = 9;
    n.g()->kurzorBeallitasa(0, n.g()->Row());
    n.g()->kurzorBeallitasa(1, n.g()->Row());
    EXPECT_EQ(vezerlok(*n.w).IsmertFelirat->text(), QString());
    EXPECT_EQ(vezerlok(*n.w).Tajfelirat->text(), QStringLiteral("Vörös-hegység (#9)"));
    m.taj = 8;
    m.datum = 0;
    belso(*n.w).AllapotFrissites();
    EXPECT_EQ(vezerlok(*n.w).Tajfelirat->text(), QStringLiteral("ISMERETLEN TÁJ (#8)"));
    EXPECT_EQ(vezerlok(*n.w).DatumFelirat->text(), QStringLiteral("Dátum: ismeretlen"));
    m.taj = 0;
    belso(*n.w).AllapotFrissites();
    EXPECT_EQ(vezerlok(*n.w).Tajfelirat->text(), QString());
    maiNapBeallitasa(std::nullopt);
}

TEST(Nezet, SidePanelRows) {
    Nyitott n({}, "4 12 Kov\xE1" "csm\xFBhely\r\n");
    MezoRecord& m = belso(*n.w).terkep.adat.mezo(0, 0);
    m.slotok[0] = {4, 0, 12};
    m.slotok[1] = {4, 0, 0};
    m.slotok[3] = {18, 0, 7};
    belso(*n.w).KompPanelFrissites();
    const Kepek& k = kepek();
    auto kep = [&](int i) { return vezerlok(*n.w).KompKepek[i]->pixmap().toImage().convertToFormat(QImage::Format_RGB32); };
    auto varhato = [&](int c, std::vector<std::pair<int, int>> jegyek) {
        QImage v(33, 15, QImage::Format_RGB32);
        v.fill(Qt::black);
        QPainter p(&v);
        p.drawImage(0, 0, *k.GyKompkep.kep(0));
        if (const QImage* i = k.GyKompkep.kep(c)) p.drawImage(0, 0, *i);
        for (auto [x, d] : jegyek) p.drawImage(x, 4, *k.Szamkep.kep(d));
        return v;
    };
    EXPECT_EQ(vezerlok(*n.w).KompFeliratok[0]->text(), QStringLiteral("Kovácsműhely"));
    EXPECT_EQ(kep(0), varhato(4, {{22, 1}, {27, 2}}));
    EXPECT_EQ(vezerlok(*n.w).KompFeliratok[1]->text(), QString());
    EXPECT_EQ(kep(1), varhato(4, {{27, 0}}));   // number 0: one "0"
    EXPECT_EQ(kep(2), varhato(0, {}));          // empty slot: no digits
    EXPECT_EQ(kep(3), varhato(18, {{27, 7}}));  // above 17: empty picture with digits
    EXPECT_EQ(vezerlok(*n.w).KompFeliratok[3]->text(), QString());
    EXPECT_EQ(vezerlok(*n.w).KompFeliratok[0]->font().family(), QStringLiteral("Arial"));
}

TEST(Nezet, DoubleClickWithoutNameListExplainsHowToEdit) {
    Nyitott n;
    belso(*n.w).VodDblClick();
    ASSERT_EQ(n.p->uzenetek.size(), 1u);
    EXPECT_EQ(n.p->uzenetek[0],
              QStringLiteral("Nincs a térképhez listafile!\r\nHa módosítani akarod a térképet, manuálisan megteheted "
                             "ha \"vod.exe /mod\" paranccsal indítod a programot.\r\nEkkor megjelenik egy "
                             "\"Mező módosítása\" menüpont a felső menüben."));
    Nyitott l({}, "4 1 A\r\n");
    int nyitva = 0;
    belso(*l.w).cellaSzerkeszto = [&] { ++nyitva; };
    belso(*l.w).VodDblClick();
    EXPECT_EQ(nyitva, 1);
    EXPECT_TRUE(l.p->uzenetek.empty());
}

TEST(Nezet, FullRepaintIsTheCellsPaintedOneByOneOnTheGrid) {
    Nyitott n;
    n.meret(11, 9);
    belso(*n.w).Beallit06Click(); // the old sets: a fogged cell of terrain 24 has no tile
    TerkepAdat& a = belso(*n.w).terkep.adat;
    for (int x = 0; x < 12; ++x)
        for (int y = 0; y < 10; ++y) {
            MezoRecord& m = a.mezo(x, y);
            m.terep = static_cast<std::uint8_t>((x * 5 + y) % 25);
            m.ismert = (x + y) % 3 != 0;
            m.slotok[0] = {static_cast<std::uint8_t>(1 + (x + y) % 17), 0, static_cast<std::uint16_t>(x * 1000 + y)};
            if (y % 2) m.slotok[3] = {7, 0, 42};
        }
    a.mezo(2, 3).terep = 24;
    belso(*n.w).KodTerkep(2, 3) = 1;
    n.nezet(1, 1, 0, 0);
    belso(*n.w).TeljesRacsUjrarajzolas();
    const QImage kep = n.g()->hatter().copy();
    EXPECT_EQ(kep.pixelColor(2 * 40 + 2, 3 * 40 + 30), QColor(Qt::black)); // no tile: background

    // Cell by cell over a black grid gives the same picture.
    EXPECT_EQ(cellankent(*n.g()), kep);

    // And the grid alone is black with the grey lines the painter would draw.
    n.g()->rajzolasiForras = nullptr;
    belso(*n.w).TeljesRacsUjrarajzolas();
    EXPECT_EQ(n.g()->hatter(), csakRacs(kep.size()));
}

// The same on a screen-sized grid with every kind of cell: the new tile sets, marked, fogged
// and hit cells while the search display runs, unknown cells, some categories unticked,
// the cursor inside, the view scrolled.
TEST(Nezet, FullRepaintOfALargeGridIsTheCellsPaintedOneByOne) {
    Nyitott n;
    n.meret(48, 27);
    belso(*n.w).menuPont("Ikonok05")->trigger();
    TerkepAdat& a = belso(*n.w).terkep.adat;
    for (int x = 100; x < 148; ++x)
        for (int y = 50; y < 77; ++y) {
            MezoRecord& m = a.mezo(x, y);
            m.terep = static_cast<std::uint8_t>((x * 7 + y * 3) % 26); // 25: no picture
            m.ismert = (x + y) % 4 != 0;
            m.jelolt = (x * y) % 7 == 0;
            belso(*n.w).KodTerkep(x, y) = (x + 2 * y) % 5 == 0;
            belso(*n.w).TalalatTerkep(x, y) = (x + y) % 6 == 0;
            for (int i = 0; i < (x + y) % 4; ++i)
                m.slotok[i * 3] = {static_cast<std::uint8_t>((x + y + i) % 19), 0,
                                   static_cast<std::uint16_t>(x * 997 + y * 13 + i)};
        }
    n.nezet(120, 60, 100, 50);
    QTimer* keresesIdozito = n.w->findChild<QTimer*>("SearchTimer");
    ASSERT_NE(keresesIdozito, nullptr);
    keresesIdozito->start();
    // The window keeps the grid's last line outside; one pixel wider, the last column's line
    // is on the grid too.
    for (int tobb : {0, 1}) {
        if (tobb) n.g()->resize(n.g()->width() + tobb, n.g()->height());
        for (bool villogas : {false, true}) {
            belso(*n.w).TalalatVillogas = villogas;
            n.g()->hatter().fill(Qt::magenta); // nothing of an earlier picture may stay
            belso(*n.w).TeljesRacsUjrarajzolas();
            EXPECT_EQ(n.g()->hatter(), cellankent(*n.g())) << villogas << " " << tobb;
        }
    }
    keresesIdozito->stop();
}

// The blinking frame alternates white and red on the grid's cursor cell; a redraw with the
// tile shows it red and leaves the phase.
TEST(Nezet, CursorBlinkAlternatesTheFrameOnTheGrid) {
    Nyitott n;
    n.meret(11, 9);
    n.nezet(2, 3, 0, 0);
    belso(*n.w).Beallit03Click();
    ASSERT_TRUE(vezerlok(*n.w).Timer->isActive());
    auto keret = [&] { return QColor(n.g()->hatter().pixel(2 * 40, 3 * 40)); };
    belso(*n.w).TimerTimer();
    EXPECT_EQ(keret(), QColor(Qt::white));
    belso(*n.w).TimerTimer();
    EXPECT_EQ(keret(), QColor(Qt::red));
    belso(*n.w).TeljesRacsUjrarajzolas();
    EXPECT_EQ(keret(), QColor(Qt::red));
    belso(*n.w).TimerTimer();
    EXPECT_EQ(keret(), QColor(Qt::white));
    belso(*n.w).Beallit03Click();
}

TEST(Nezet, RightClickMovesTheCursorThereAndFlipsTheMark) {
    Nyitott n;
    n.meret(11, 9);
    n.nezet(0, 0, 0, 0);
    belso(*n.w).terkep.TerkepValtozott = false;
    const QPoint hely(2 * 40 + 20, 1 * 40 + 20);
    QTest::mouseMove(n.g(), hely);
    QTest::mouseClick(n.g(), Qt::RightButton, Qt::NoModifier, hely);
    EXPECT_EQ(n.g()->Col(), 2);
    EXPECT_EQ(n.g()->Row(), 1);
    EXPECT_EQ(belso(*n.w).terkep.adat.mezo(2, 1).jelolt, 1);
    EXPECT_EQ(belso(*n.w).terkep.adat.mezo(2, 1).datum, 0);
    EXPECT_TRUE(belso(*n.w).terkep.TerkepValtozott);
    QTest::mouseClick(n.g(), Qt::RightButton, Qt::NoModifier, hely);
    EXPECT_EQ(belso(*n.w).terkep.adat.mezo(2, 1).jelolt, 0);
}

TEST(Nezet, KnownToggleShowsTheUnknownLabel) {
    Nyitott n({"MOD"});
    n.meret(11, 9);
    n.nezet(0, 0, 0, 0);
    belso(*n.w).terkep.adat.mezo(0, 0).ismert = 1;
    belso(*n.w).VodClick(); // a known cell: the label is empty
    belso(*n.w).Modositas04Click();
    EXPECT_EQ(vezerlok(*n.w).IsmertFelirat->text(), QStringLiteral("Ismeretlen Terület"));
    EXPECT_GE(vezerlok(*n.w).IsmertFelirat->width(), vezerlok(*n.w).IsmertFelirat->sizeHint().width());
}

TEST(Nezet, KeysWithoutAFocusWidgetGoToTheGrid) {
    Nyitott n;
    n.meret(11, 9);
    n.nezet(0, 0, 0, 0);
    n.g()->clearFocus(); // as after a dialog that the window system did not give back
    QTest::keyClick(n.w.get(), Qt::Key_Right);
    EXPECT_EQ(n.g()->Col(), 1);
    QTest::keyClick(n.w.get(), Qt::Key_Down);
    EXPECT_EQ(n.g()->Row(), 1);
    QTest::keyClick(n.w.get(), Qt::Key_F4); // the menu's keys still come first
    EXPECT_FALSE(vezerlok(*n.w).KompPanel->isVisibleTo(n.w.get()));
}

TEST(Nezet, TheOverviewShowsThePictureOfItsModeStretchedWithTheViewRectangle) {
    NagyTerkep f;
    f.resize(2 * 840, 2 * 128);
    auto egyszinu = [](QRgb szin) {
        QImage k(840, 128, QImage::Format_RGB32);
        k.fill(szin);
        return k;
    };
    f.kepekBeallitasa(egyszinu(0xFF00FF00u), egyszinu(0xFF000060u), egyszinu(0xFFFF0000u));
    f.kurzorBeallitasa(QRect(100, 20, 30, 10));
    const struct {
        NagyTerkep::Mod mod;
        QRgb szin;
    } esetek[] = {{NagyTerkep::Mod::Szines, 0xFF00FF00u},
                  {NagyTerkep::Mod::Fekete, 0xFF000060u},
                  {NagyTerkep::Mod::Talalatok, 0xFFFF0000u}};
    for (const auto& e : esetek) {
        f.mutat(e.mod);
        const QImage kep = f.grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(kep.pixel(1679, 255), e.szin) << static_cast<int>(e.mod);
        EXPECT_EQ(kep.pixel(50, 50), e.szin) << static_cast<int>(e.mod);
        EXPECT_EQ(kep.pixel(100, 20), 0xFFFFFFFFu) << static_cast<int>(e.mod); // the rectangle's corner
        EXPECT_EQ(kep.pixel(129, 29), 0xFFFFFFFFu) << static_cast<int>(e.mod);
        EXPECT_EQ(kep.pixel(110, 25), e.szin) << static_cast<int>(e.mod); // inside it, the picture
    }
    // New pictures keep the mode.
    f.kepekBeallitasa(egyszinu(0xFF00FF00u), egyszinu(0xFF000060u), egyszinu(0xFF0000FFu));
    EXPECT_EQ(f.mod(), NagyTerkep::Mod::Talalatok);
    EXPECT_EQ(f.lathatoKep().pixel(3, 3), 0xFF0000FFu);
}

namespace {

// A wheel event as the window system sends it over point hely of widget w.
void gorgetes(QWidget* w, QPoint szog, Qt::KeyboardModifiers mod = Qt::NoModifier, QPoint hely = {200, 180}) {
    QWheelEvent e(hely, w->mapToGlobal(hely), QPoint(), szog, Qt::NoButton, mod, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

// The view the grid shows, and what the window shows of it: the status line's cell, the
// rulers' first labels and the overview's frame.
std::vector<int> nezetEsKijelzes(RacsAblak& n) {
    const Vod* g = n.g();
    const Vezerlok v = vezerlok(*n.w);
    EXPECT_EQ(v.NagyKoord->text(), QStringLiteral("%1;%2").arg(g->Col()).arg(g->Row()));
    EXPECT_EQ(v.KoordXFeliratok[0]->text(), QString::number(g->LeftCol()));
    EXPECT_EQ(v.KoordYFeliratok[0]->text(), QString::number(g->TopRow()));
    EXPECT_EQ(v.TerkepFedo->kurzor(), QRect(g->LeftCol(), g->TopRow(), 11, 9));
    return {g->Col(), g->Row(), g->LeftCol(), g->TopRow()};
}

} // namespace

// The wheel moves the view by the wheel's lines per notch and the cursor with it, through the
// arrow keys' path; at the edges the cursor goes on to the edge row or column.
TEST(Nezet, TheWheelMovesTheViewAndTheCursorTogether) {
    Nyitott n({}, "4 12 Kov\xE1" "csm\xFBhely\r\n");
    belso(*n.w).Terkep02Click();
    n.meret(11, 9);
    ASSERT_EQ(QApplication::wheelScrollLines(), 3);
    struct Eset {
        const char* nev;
        std::vector<int> elotte;
        std::vector<QPoint> szogek;
        Qt::KeyboardModifiers mod;
        std::vector<int> utana;
    } esetek[] = {
        {"one notch back shows the rows below", {5, 20, 0, 15}, {{0, -120}}, {}, {5, 23, 0, 18}},
        {"one notch forward shows the rows above", {5, 20, 0, 15}, {{0, 120}}, {}, {5, 17, 0, 12}},
        {"two notches at once", {5, 20, 0, 15}, {{0, -240}}, {}, {5, 26, 0, 21}},
        {"touchpad steps add up to a notch", {5, 20, 0, 15}, {{0, -40}, {0, -40}, {0, -40}}, {}, {5, 23, 0, 18}},
        {"steps short of a notch move nothing", {5, 20, 0, 15}, {{0, -50}, {0, -50}}, {}, {5, 20, 0, 15}},
        {"near the top the view moves as far as it can", {5, 5, 0, 1}, {{0, 120}}, {}, {5, 2, 0, 0}},
        {"at the top the cursor stops on row 0", {5, 1, 0, 0}, {{0, 120}}, {}, {5, 0, 0, 0}},
        {"near the bottom", {5, 125, 0, 118}, {{0, -120}}, {}, {5, 127, 0, 119}},
        {"Shift turns the wheel to columns", {105, 4, 100, 0}, {{0, -120}}, Qt::ShiftModifier, {108, 4, 103, 0}},
        {"a sideways wheel moves by columns", {105, 4, 100, 0}, {{-120, 0}}, {}, {108, 4, 103, 0}},
        {"sideways at the left edge", {2, 4, 0, 0}, {{120, 0}}, {}, {0, 4, 0, 0}},
        {"sideways at the right edge", {836, 4, 828, 0}, {{-120, 0}}, {}, {839, 4, 829, 0}},
    };
    for (const auto& e : esetek) {
        n.nezet(e.elotte[0], e.elotte[1], e.elotte[2], e.elotte[3]);
        belso(*n.w).VodClick(); // the display shows the starting view
        for (QPoint s : e.szogek) gorgetes(n.g(), s, e.mod);
        EXPECT_EQ(nezetEsKijelzes(n), e.utana) << e.nev;
    }
    // The lines per notch are the desktop's; the side panel shows the cell reached.
    belso(*n.w).terkep.adat.mezo(5, 25).slotok[0] = {4, 0, 12};
    QApplication::setWheelScrollLines(5);
    n.nezet(5, 20, 0, 15);
    belso(*n.w).VodClick();
    ASSERT_EQ(vezerlok(*n.w).KompFeliratok[0]->text(), QString());
    gorgetes(n.g(), {0, -120});
    QApplication::setWheelScrollLines(3);
    EXPECT_EQ(nezetEsKijelzes(n), (std::vector<int>{5, 25, 0, 20}));
    EXPECT_EQ(vezerlok(*n.w).KompFeliratok[0]->text(), QStringLiteral("Kovácsműhely"));
}

TEST(Nezet, TheWheelOverTheOverviewDoesNothing) {
    Nyitott n;
    belso(*n.w).Terkep02Click();
    n.meret(11, 9);
    n.nezet(5, 20, 0, 15);
    belso(*n.w).VodClick();
    for (QPoint s : {QPoint(0, -120), QPoint(0, 120), QPoint(-120, 0)}) gorgetes(vezerlok(*n.w).TerkepFedo, s, {}, {20, 20});
    EXPECT_EQ(nezetEsKijelzes(n), (std::vector<int>{5, 20, 0, 15}));
}

// Dragging with the middle button moves the map with the mouse by whole cells, the cursor
// keeping its place on the screen; releasing the button ends it.
TEST(Nezet, DraggingWithTheMiddleButtonMovesTheView) {
    Nyitott n;
    belso(*n.w).Terkep02Click();
    n.meret(11, 9);
    const QPoint kezdet(200, 180);
    struct Eset {
        const char* nev;
        std::vector<int> elotte;
        std::vector<QPoint> utak; // from the press
        std::vector<int> utana;
    } esetek[] = {
        {"two cells down shows two rows above", {50, 50, 45, 45}, {{0, 30}, {0, 85}}, {50, 48, 45, 43}},
        {"three cells left shows three columns to the right", {50, 50, 45, 45}, {{-125, 0}}, {53, 50, 48, 45}},
        {"less than a cell moves nothing", {50, 50, 45, 45}, {{35, -35}}, {50, 50, 45, 45}},
        {"there and back", {50, 50, 45, 45}, {{0, 85}, {0, 0}}, {50, 50, 45, 45}},
        {"at the top the cursor goes on to row 0", {5, 2, 0, 1}, {{0, 130}}, {5, 0, 0, 0}},
        {"at the right edge", {836, 4, 828, 0}, {{-130, 0}}, {839, 4, 829, 0}},
    };
    for (const auto& e : esetek) {
        n.nezet(e.elotte[0], e.elotte[1], e.elotte[2], e.elotte[3]);
        belso(*n.w).VodClick(); // the display shows the starting view
        QTest::mousePress(n.g(), Qt::MiddleButton, {}, kezdet);
        for (QPoint u : e.utak) QTest::mouseMove(n.g(), kezdet + u);
        QTest::mouseRelease(n.g(), Qt::MiddleButton, {}, kezdet + e.utak.back());
        EXPECT_EQ(nezetEsKijelzes(n), e.utana) << e.nev;
        QTest::mouseMove(n.g(), kezdet + e.utak.back() + QPoint(0, 120)); // released: no more
        EXPECT_EQ(nezetEsKijelzes(n), e.utana) << e.nev;
    }
}

TEST(Nezet, TheGridTakesItsViewStateInOneCall) {
    Vod v;
    v.resize(5 * Racs - 1, 3 * Racs - 1);
    int jelentesek = 0;
    v.kattintas = [&] { ++jelentesek; };
    // Before the grid is on screen a cursor set from outside leaves the view where it is.
    v.kurzorBeallitasa(30, 20);
    EXPECT_EQ(v.nezet(), (NezetAllapot{30, 20, 0, 0}));
    EXPECT_EQ(jelentesek, 1);
    v.show();
    // Cursor and view moved together: one report.
    v.nezetBeallitasa({20, 10, 18, 9});
    EXPECT_EQ(v.nezet(), (NezetAllapot{20, 10, 18, 9}));
    EXPECT_EQ(jelentesek, 2);
    // The view alone: no report.
    v.nezetBeallitasa({20, 10, 17, 8});
    EXPECT_EQ(jelentesek, 2);
    // Every value kept on the map.
    v.nezetBeallitasa({900, 200, -3, 130});
    EXPECT_EQ(v.nezet(), (NezetAllapot{839, 127, 0, 127}));
    // On screen a cursor set from outside brings its cell into view.
    v.nezetBeallitasa({0, 0, 0, 0});
    v.kurzorBeallitasa(30, 20);
    EXPECT_EQ(v.nezet(), (NezetAllapot{30, 20, 26, 18}));
    EXPECT_EQ(jelentesek, 5);
}
