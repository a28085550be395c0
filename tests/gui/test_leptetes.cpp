// Stepping through the hits of a search, and the go-to dialog.

#include "Kornyezet.h"

#include "view/VagottFelirat.h"

#include "search/TKereses.h"
#include "search/TUgras.h"
#include "view/Vod.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace vod;
using namespace vod::gui;
using namespace vod::gui::teszt;

namespace {

const char* const Lst = "7 3 Kis olt\xE1r\r\n";

// Altars at (1, 1), (2, 1) and far off at (500, 100).
struct Lepteto : Ablak {
    Lepteto() : Ablak({}, Lst) {
        TerkepAdat& a = belso(*w).terkep.adat;
        a.mezo(1, 1).slotok[0] = {7, 0, 3};
        a.mezo(2, 1).slotok[4] = {7, 0, 3};
        a.mezo(500, 100).slotok[0] = {7, 0, 3};
    }
    void keresesOltarokra() {
        const KeresesVezerlok d(*vezerlok(*w).Kereses);
        d.tipusValasztas(6);
        d.KerSzam->setCurrentIndex(0);
        d.Keres->click();
    }
    QLabel* felirat() { return nevSzerint<QLabel>(*w, "TalalatFelirat"); }
    std::pair<int, int> kurzor() { return {racs(*w)->Col(), racs(*w)->Row()}; }
    void billentyu(const char* k) { belso(*w).gyorsbillentyu(QKeySequence(QString::fromLatin1(k))); }
};

using Cella = std::pair<int, int>;

} // namespace

TEST(TalalatLeptetes, StepsThroughTheHitsOfTheRunningSearchOnly) {
    Lepteto l;
    l.billentyu("F8"); // no search: nothing
    EXPECT_EQ(l.kurzor(), Cella(0, 0));
    EXPECT_EQ(l.felirat()->text(), QString());

    l.keresesOltarokra();
    EXPECT_EQ(l.felirat()->text(), QString()); // not stepping yet
    l.billentyu("F8");
    EXPECT_EQ(l.kurzor(), Cella(1, 1));
    EXPECT_EQ(l.felirat()->text(), QStringLiteral("1. / 3 találat"));
    // The normal cursor path: the side panel follows.
    EXPECT_EQ(vezerlok(*l.w).NagyKoord->text(), QStringLiteral("1;1"));
    l.billentyu("F8");
    EXPECT_EQ(l.kurzor(), Cella(2, 1));
    l.billentyu("F8");
    EXPECT_EQ(l.kurzor(), Cella(500, 100));
    EXPECT_EQ(l.felirat()->text(), QStringLiteral("3. / 3 találat"));
    // The grid scrolled the far hit into view.
    const Vod& v = *racs(*l.w);
    EXPECT_LE(v.LeftCol(), 500);
    EXPECT_GT(v.LeftCol() + v.lathatoOszlopok(), 500);
    EXPECT_LE(v.TopRow(), 100);
    EXPECT_GT(v.TopRow() + v.lathatoSorok(), 100);
    EXPECT_EQ(vezerlok(*l.w).NagyKoord->text(), QStringLiteral("500;100"));

    l.billentyu("F8"); // round the end
    EXPECT_EQ(l.kurzor(), Cella(1, 1));
    EXPECT_EQ(l.felirat()->text(), QStringLiteral("1. / 3 találat"));
    l.billentyu("Shift+F8"); // and back round the start
    EXPECT_EQ(l.kurzor(), Cella(500, 100));
    l.billentyu("Shift+F8");
    EXPECT_EQ(l.kurzor(), Cella(2, 1));
    EXPECT_EQ(l.felirat()->text(), QStringLiteral("2. / 3 találat"));

    // Stopping empties the count, and the keys do nothing any more.
    l.billentyu("Alt+F7");
    EXPECT_EQ(l.felirat()->text(), QString());
    l.billentyu("F8");
    EXPECT_EQ(l.kurzor(), Cella(2, 1));
    EXPECT_EQ(l.felirat()->text(), QString());
}

TEST(TalalatLeptetes, TheCountSitsAtTheRightEndAfterEveryOtherLabel) {
    Lepteto l;
    belso(*l.w).beallitasok.poziciok.push_back({nativSzoveg(QStringLiteral("Hosszú nevű hely")), 0, 0});
    l.billentyu("F3"); // a saved position's name in the status line's last label
    l.keresesOltarokra();
    l.billentyu("F8");
    Vezerlok v = vezerlok(*l.w);
    // The status line's other labels keep their places.
    EXPECT_EQ(v.IsmertFelirat->pos(), QPoint(9, 0));
    EXPECT_EQ(v.Tajfelirat->pos(), QPoint(121, 0));
    EXPECT_EQ(v.DatumFelirat->pos(), QPoint(310, 0));
    EXPECT_EQ(v.KoordFelirat->pos(), QPoint(438, 0));
    ASSERT_FALSE(v.KoordFelirat->text().isEmpty());
    QLabel* t = l.felirat();
    EXPECT_EQ(t->parentWidget()->objectName(), QStringLiteral("EmptyPanel"));
    EXPECT_GT(t->x(), v.KoordFelirat->geometry().right());
    // Wide enough a window: it ends at the status line's right end.
    l.w->resize(1200, 500);
    EXPECT_GT(t->x(), 900);
    EXPECT_LE(t->geometry().right(), t->parentWidget()->width());
}

// In a window too narrow for the count after the date, the date label stays whole and the count
// takes what is left, cut.
TEST(TalalatLeptetes, InANarrowWindowTheDateLabelStaysWholeBeforeTheCount) {
    Lepteto l;
    l.keresesOltarokra();
    l.billentyu("F8");
    Vezerlok v = vezerlok(*l.w);
    auto* t = static_cast<VagottFelirat*>(l.felirat());
    for (const int szel : {380, 450, 520}) {
        l.w->resize(szel, 450);
        QCoreApplication::processEvents();
        SCOPED_TRACE(l.w->width());
        const auto* datum = static_cast<VagottFelirat*>(v.DatumFelirat);
        ASSERT_FALSE(datum->text().isEmpty());
        EXPECT_FALSE(datum->vagott());
        if (t->width() > 0) EXPECT_GT(t->x(), datum->geometry().right());
        EXPECT_LE(t->geometry().right(), t->parentWidget()->width());
    }
}

// The first window without vod.ini, a long saved name and a three-digit count: the count shows
// whole at the status line's right end; the name's label keeps its text and place, painted cut
// before the count, with the whole text as its hint.
TEST(TalalatLeptetes, TheCountIsWholeInANarrowWindowAndTheNameGivesWay) {
    Ablak a({}, "4 12 Kov\xE1" "cs\r\n");
    for (int i = 0; i < 240; ++i) belso(*a.w).terkep.adat.mezo(100 + i, 50).slotok[0] = {4, 0, 12};
    ASSERT_EQ(a.w->size(), QSize(600, 450));
    Vod* g = racs(*a.w);
    a.p->bevitelValasz = QStringLiteral("Nagy var eszaki kapuja");
    QTest::keyClick(g, Qt::Key_F3, Qt::ControlModifier);
    QTest::keyClick(g, Qt::Key_F3);
    QTest::keyClick(g, Qt::Key_F7);
    const KeresesVezerlok d(*vezerlok(*a.w).Kereses);
    d.tipusValasztas(3); // buildings
    d.KerSzam->setCurrentIndex(0);
    d.Keres->click();
    QTest::keyClick(g, Qt::Key_F8);

    Vezerlok v = vezerlok(*a.w);
    auto* t = nevSzerint<QLabel>(*a.w, "TalalatFelirat");
    QWidget* sor = t->parentWidget();
    ASSERT_EQ(t->text(), QStringLiteral("1. / 240 találat"));
    // Whole, inside the status line, which spans the window.
    EXPECT_TRUE(t->isVisible());
    EXPECT_GE(t->width(), t->fontMetrics().horizontalAdvance(t->text()));
    EXPECT_GE(t->x(), 0);
    EXPECT_LE(t->geometry().right(), sor->width() - 1);
    EXPECT_EQ(sor->width(), a.w->width());
    EXPECT_TRUE(t->toolTip().isEmpty());
    // Its last word is painted: the status line's rightmost lit pixel lies in its last part.
    const QImage kep = sor->grab().toImage();
    int jobb = -1;
    for (int x = 0; x < kep.width(); ++x)
        for (int y = 0; y < kep.height(); ++y)
            if (qGray(kep.pixel(x, y)) > 128) jobb = x;
    EXPECT_GT(jobb, t->x() + t->width() * 3 / 4);
    EXPECT_LE(jobb, t->geometry().right());

    // The name: its text and place as they were, its painting cut before the count.
    const QString nev = QStringLiteral("Koordináta: Nagy var eszaki kapuja");
    EXPECT_EQ(v.KoordFelirat->text(), nev);
    EXPECT_EQ(v.KoordFelirat->pos(), QPoint(438, 0));
    EXPECT_LT(v.KoordFelirat->geometry().right(), t->x());
    EXPECT_LT(v.KoordFelirat->width(), v.KoordFelirat->fontMetrics().horizontalAdvance(nev));
    EXPECT_EQ(v.KoordFelirat->toolTip(), nev);
    // The labels further left still fit whole.
    EXPECT_EQ(v.DatumFelirat->pos(), QPoint(310, 0));
    EXPECT_GE(v.DatumFelirat->width(), v.DatumFelirat->fontMetrics().horizontalAdvance(v.DatumFelirat->text()));
    EXPECT_TRUE(v.DatumFelirat->toolTip().isEmpty());

    // Wide again: nothing is cut.
    a.w->resize(1200, 450);
    EXPECT_GE(v.KoordFelirat->width(), v.KoordFelirat->fontMetrics().horizontalAdvance(nev));
    EXPECT_TRUE(v.KoordFelirat->toolTip().isEmpty());
    EXPECT_LE(t->geometry().right(), sor->width() - 1);
    EXPECT_GT(t->x(), v.KoordFelirat->geometry().right());
}

// What the player types: a whole decimal number within the map, blanks around it allowed.
TEST(Ugras, TypedNumberWithinTheMap) {
    const struct {
        const char* szoveg;
        std::optional<int> szam;
    } esetek[] = {{"0", 0},        {"839", 839},         {" 12 ", 12},         {"\t7\n", 7},
                  {"+5", 5},       {"007", 7},           {"840", std::nullopt}, {"-1", std::nullopt},
                  {"", std::nullopt}, {"  ", std::nullopt}, {"12x", std::nullopt}, {"1 2", std::nullopt},
                  {"0x10", std::nullopt}};
    for (const auto& e : esetek) EXPECT_EQ(UgrasSzam(QString::fromLatin1(e.szoveg), 839), e.szam) << e.szoveg;
    EXPECT_EQ(UgrasSzam(QStringLiteral("127"), 127), 127);
    EXPECT_EQ(UgrasSzam(QStringLiteral("128"), 127), std::nullopt);
}

TEST(Ugras, RefusesWhatIsNotACellOfTheMapAndStaysOpen) {
    QWidget fo;
    fo.resize(700, 600);
    fo.show();
    std::vector<QString> hibak;
    TUgras d({&fo, nullptr, [&](QWidget*, const QString& s) { hibak.push_back(s); }});
    std::vector<Cella> valaszok;
    QObject::connect(&d, &TUgras::ugrasValasztva, [&](int c, int r) { valaszok.emplace_back(c, r); });
    const UgrasVezerlok v(d);
    d.megnyitas(12, 7);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    EXPECT_EQ(v.UgrasOszlop->text(), QStringLiteral("12"));
    EXPECT_EQ(v.UgrasOszlop->selectedText(), QStringLiteral("12"));
    EXPECT_EQ(v.UgrasSor->text(), QStringLiteral("7"));
    EXPECT_EQ(d.focusWidget(), v.UgrasOszlop);
    QTest::keyClick(v.UgrasOszlop, Qt::Key_Tab);
    EXPECT_EQ(d.focusWidget(), v.UgrasSor);

    const QString oszlopHiba = QStringLiteral("Az oszlop 0 és 839 közötti szám lehet!");
    const QString sorHiba = QStringLiteral("A sor 0 és 127 közötti szám lehet!");
    struct Eset {
        const char* oszlop;
        const char* sor;
        QString hiba;
    } esetek[] = {
        {"840", "0", oszlopHiba}, {"-1", "0", oszlopHiba}, {"abc", "0", oszlopHiba}, {"", "0", oszlopHiba},
        {"12x", "0", oszlopHiba}, {"0", "128", sorHiba},   {"0", "-1", sorHiba},     {"0", "", sorHiba},
        {"839", "sor", sorHiba},
    };
    for (const Eset& e : esetek) {
        hibak.clear();
        v.UgrasOszlop->setText(QString::fromLatin1(e.oszlop));
        v.UgrasSor->setText(QString::fromLatin1(e.sor));
        QTest::keyClick(d.focusWidget(), Qt::Key_Return);
        EXPECT_EQ(hibak, std::vector<QString>{e.hiba}) << e.oszlop << " " << e.sor;
        EXPECT_TRUE(d.isVisible()) << e.oszlop << " " << e.sor;
        EXPECT_TRUE(valaszok.empty()) << e.oszlop << " " << e.sor;
    }

    hibak.clear();
    v.UgrasOszlop->setText(QStringLiteral("839"));
    v.UgrasSor->setText(QStringLiteral("127"));
    QTest::keyClick(v.UgrasSor, Qt::Key_Return);
    EXPECT_TRUE(hibak.empty());
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(valaszok, std::vector<Cella>{Cella(839, 127)});
    EXPECT_TRUE(fo.isEnabled());
}

TEST(Ugras, MovesCursorAndViewAsAClickOnTheOverviewDoes) {
    Lepteto l;
    belso(*l.w).Beallit01Click(); // mouse following on: the go-to still leaves the overview alone
    QWidget* panel = vezerlok(*l.w).NagyTerkepPanel;
    const bool attekintes = panel->isVisibleTo(l.w.get());
    racs(*l.w)->kurzorBeallitasa(12, racs(*l.w)->Row());
    l.billentyu("Ctrl+G");
    TUgras& d = *nevSzerint<TUgras>(*l.w, QString());
    const UgrasVezerlok u(d);
    ASSERT_TRUE(d.isVisible());
    EXPECT_FALSE(l.w->isEnabled());
    EXPECT_EQ(u.UgrasOszlop->selectedText(), QStringLiteral("12"));

    u.UgrasOszlop->setText(QStringLiteral("300"));
    u.UgrasSor->setText(QStringLiteral("40"));
    u.UgrasGomb->click();
    EXPECT_TRUE(l.w->isEnabled());
    const Vod& v = *racs(*l.w);
    EXPECT_EQ(l.kurzor(), Cella(300, 40));
    EXPECT_EQ(v.LeftCol(), 300); // the cell becomes the view's top-left one
    EXPECT_EQ(v.TopRow(), 40);
    EXPECT_EQ(vezerlok(*l.w).NagyKoord->text(), QStringLiteral("300;40"));
    EXPECT_EQ(vezerlok(*l.w).KoordXFeliratok[0]->text(), QStringLiteral("300"));
    EXPECT_EQ(panel->isVisibleTo(l.w.get()), attekintes);
    EXPECT_TRUE(belso(*l.w).menuPont("Beallit01")->isChecked());

    // Near the corner the view stops at the last full page, the cursor on the cell.
    belso(*l.w).Kereses06Click();
    u.UgrasOszlop->setText(QStringLiteral("839"));
    u.UgrasSor->setText(QStringLiteral("127"));
    u.UgrasGomb->click();
    EXPECT_EQ(l.kurzor(), Cella(839, 127));
    EXPECT_EQ(v.LeftCol(), 840 - v.lathatoOszlopok());
    EXPECT_EQ(v.TopRow(), 128 - v.lathatoSorok());
}
