// The search by name through its dialog: the rows as the player types, the search of a row
// against the search dialog's, the tick that adds, the counts after a change, the greyed item.

#include "Kornyezet.h"

#include "search/TKereses.h"
#include "search/TNevKereses.h"
#include "view/Vod.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace vod;
using namespace vod::gui;
using namespace vod::gui::teszt;

namespace {

// Two altars, a building and a region of the word, and a plant that does not match.
const char* const NevLst = "7 3 Kis olt\xE1r\r\n7 31 Nagy olt\xE1r\r\n4 12 Olt\xE1rh\xE1z\r\n"
                        "999 5 \xD6reg olt\xE1rv\xF6lgy\r\n1 4 R\xF3zsa\r\n";

TerkepAdat nevTerkep() {
    TerkepAdat a;
    a.mezo(1, 1).slotok[0] = {7, 0, 3};
    a.mezo(4, 1).slotok[5] = {7, 0, 3};
    a.mezo(4, 1).slotok[6] = {7, 0, 3};   // twice in one cell
    a.mezo(2, 1).slotok[19] = {7, 0, 31}; // only in slot 20
    a.mezo(3, 1).slotok[0] = {4, 0, 12};
    a.mezo(6, 2).slotok[0] = {7, 0, 9};   // an altar without a name
    for (const auto& [x, y] : {std::pair{10, 10}, {10, 11}, {11, 10}}) a.mezo(x, y).taj = 5;
    return a;
}

// Typed into the field as a keyboard types it, accented letters too (QTest types only ASCII).
void betuk(QWidget* w, const QString& s) {
    for (const QChar c : s) {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &e);
    }
}

// A window over the map and the name list above, both there before it starts.
struct NevAblak {
    ProgramMappa m;
    std::shared_ptr<FelvettParbeszed> p = std::make_shared<FelvettParbeszed>();
    std::unique_ptr<TMain> w;
    explicit NevAblak(const std::string& lst = NevLst) {
        if (!lst.empty()) m.ir("vod.lst", lst);
        TerkepMentese(nevTerkep(), m.ut / "vod.dat");
        w = ablak(m, p);
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    }
    TNevKereses& d() { return *nevSzerint<TNevKereses>(*w, QString()); }
    NevKeresesVezerlok v() { return NevKeresesVezerlok(d()); }
    void nyit() { belso(*w).gyorsbillentyu(QKeySequence(QStringLiteral("Ctrl+F"))); }
    void gepel(const QString& s) {
        v().NevSzoveg->clear();
        betuk(v().NevSzoveg, s);
    }
    // Row i chosen from the text field with the arrow keys, then Enter.
    void enterSoron(int i) {
        for (int k = 0; k <= i; ++k) QTest::keyClick(v().NevSzoveg, Qt::Key_Down);
        QTest::keyClick(v().NevSzoveg, Qt::Key_Return);
    }
    FlagTerkep& talalatok() { return belso(*w).TalalatTerkep; }
    // The search dialog's search for category c and number n, as the player runs it.
    void keresesDialogus(int c, int n, bool plusz) {
        belso(*w).Kereses01Click();
        const KeresesVezerlok k(*vezerlok(*w).Kereses);
        k.tipusValasztas(c - 1);
        k.KerSzam->setCurrentIndex(k.KerSzam->findData(QVariant::fromValue<qlonglong>(n)));
        ASSERT_GE(k.KerSzam->currentIndex(), 1);
        k.Plusz->setChecked(plusz);
        k.Keres->click();
    }
};

} // namespace

TEST(NevKereses, TheRowsAsThePlayerTypes) {
    NevAblak a;
    a.nyit();
    ASSERT_TRUE(a.d().isVisible());
    EXPECT_EQ(a.d().windowTitle(), QStringLiteral("Keresés név szerint"));
    EXPECT_FALSE(a.w->isEnabled());
    EXPECT_EQ(a.v().sorok(), QStringList{}); // an empty field: no row
    betuk(a.v().NevSzoveg, QStringLiteral("OLTAR"));
    EXPECT_EQ(a.v().sorok(), (QStringList{QStringLiteral("Öreg oltárvölgy | tájegység | 3"),
                                          QStringLiteral("Kis oltár | oltár | 2"), QStringLiteral("Nagy oltár | oltár | 1"),
                                          QStringLiteral("Oltárház | épület | 1")}));
    a.gepel(QStringLiteral("ház"));
    EXPECT_EQ(a.v().sorok(), QStringList{QStringLiteral("Oltárház | épület | 1")});
    a.gepel(QStringLiteral("xyz"));
    EXPECT_EQ(a.v().sorok(), QStringList{});
    QTest::keyClick(a.v().NevSzoveg, Qt::Key_Return); // no row: nothing happens
    EXPECT_TRUE(a.d().isVisible());
    QTest::keyClick(a.v().NevSzoveg, Qt::Key_Escape);
    EXPECT_FALSE(a.d().isVisible());
    EXPECT_TRUE(a.w->isEnabled());
    EXPECT_FALSE(vezerlok(*a.w).SearchTimer->isActive());
}

// Each row's search is the search dialog's for its category and number, and closes the dialog;
// a region's, its cells.
TEST(NevKereses, ARowsHitsAreTheSearchDialogsForItsCategoryAndNumber) {
    NevAblak a;
    const int db = 4;
    for (int i = 0; i < db; ++i) {
        SCOPED_TRACE(i);
        a.nyit();
        a.gepel(QStringLiteral("oltár"));
        ASSERT_EQ(a.v().sorok().size(), db);
        a.enterSoron(i);
        EXPECT_FALSE(a.d().isVisible());
        EXPECT_TRUE(a.w->isEnabled());
        EXPECT_TRUE(vezerlok(*a.w).SearchTimer->isActive());
        const FlagTerkep nevTalalatok = a.talalatok();
        FlagTerkep vart;
        if (i == 0) { // the region
            for (int x = 0; x < Oszlopok; ++x)
                for (int y = 0; y < Sorok; ++y) vart(x, y) = belso(*a.w).terkep.adat.mezo(x, y).taj == 5;
        } else {
            const int c = i == 3 ? 4 : 7, n = i == 1 ? 3 : i == 2 ? 31 : 12;
            a.keresesDialogus(c, n, false);
            vart = a.talalatok();
        }
        EXPECT_EQ(nevTalalatok.flagek, vart.flagek);
    }
    // A double click on a row runs it too.
    a.nyit();
    a.gepel(QStringLiteral("nagy"));
    QAbstractItemView* l = a.v().NevLista;
    const QRect r = l->visualRect(l->model()->index(0, 0));
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_FALSE(a.d().isVisible());
    EXPECT_TRUE(a.talalatok()(2, 1));
    EXPECT_FALSE(a.talalatok()(1, 1));
}

// The dialog's own tick adds to the hits; it starts unticked and stays between openings. The
// hits are then stepped, marked and stopped as after any search.
TEST(NevKereses, TheTickAddsAndTheHitsAreAnySearchs) {
    NevAblak a;
    a.nyit();
    EXPECT_FALSE(a.v().NevPlusz->isChecked());
    EXPECT_EQ(a.v().NevPlusz->text(), QStringLiteral("Az eddigi kereséshez hozzaadódjon az eredmény"));
    a.gepel(QStringLiteral("kis"));
    QTest::keyClick(a.v().NevSzoveg, Qt::Key_Return); // no row chosen: the first
    EXPECT_TRUE(a.talalatok()(1, 1));
    EXPECT_TRUE(a.talalatok()(4, 1));
    EXPECT_FALSE(a.talalatok()(3, 1));

    a.nyit();
    EXPECT_EQ(a.v().NevSzoveg->selectedText(), QStringLiteral("kis")); // for typing over
    a.v().NevPlusz->setChecked(true);
    a.gepel(QStringLiteral("völgy"));
    QTest::keyClick(a.v().NevSzoveg, Qt::Key_Return);
    for (const auto& [x, y] : {std::pair{1, 1}, {4, 1}, {10, 10}, {10, 11}, {11, 10}}) EXPECT_TRUE(a.talalatok()(x, y));
    a.nyit();
    EXPECT_TRUE(a.v().NevPlusz->isChecked());
    a.v().NevPlusz->setChecked(false);
    a.gepel(QStringLiteral("oltárház"));
    QTest::keyClick(a.v().NevSzoveg, Qt::Key_Return);
    EXPECT_TRUE(a.talalatok()(3, 1));
    EXPECT_FALSE(a.talalatok()(1, 1));
    EXPECT_FALSE(a.talalatok()(10, 10));

    belso(*a.w).gyorsbillentyu(QKeySequence(QStringLiteral("F8")));
    EXPECT_EQ(racs(*a.w)->Col(), 3);
    EXPECT_EQ(racs(*a.w)->Row(), 1);
    belso(*a.w).gyorsbillentyu(QKeySequence(QStringLiteral("Ctrl+F7")));
    EXPECT_EQ(belso(*a.w).terkep.adat.mezo(3, 1).jelolt, 1);
    EXPECT_EQ(belso(*a.w).terkep.adat.mezo(1, 1).jelolt, 0);
    belso(*a.w).gyorsbillentyu(QKeySequence(QStringLiteral("Alt+F7")));
    EXPECT_FALSE(vezerlok(*a.w).SearchTimer->isActive());
}

// The counts are the map's as it stands after each change, counted when the list next shows.
TEST(NevKereses, TheCountsFollowTheChangesOfTheMap) {
    NevAblak a;
    a.nyit();
    a.gepel(QStringLiteral("kis"));
    EXPECT_EQ(a.v().sorok(), QStringList{QStringLiteral("Kis oltár | oltár | 2")});
    QTest::keyClick(a.v().NevSzoveg, Qt::Key_Escape);
    belso(*a.w).dokumentum().cellaValtoztatas(8, 8, [](MezoRecord& m) { m.slotok[0] = {7, 0, 3}; });
    a.nyit();
    EXPECT_EQ(a.v().sorok(), QStringList{QStringLiteral("Kis oltár | oltár | 3")});
    QTest::keyClick(a.v().NevSzoveg, Qt::Key_Escape);
    belso(*a.w).Modositas08Click(); // undone
    a.nyit();
    EXPECT_EQ(a.v().sorok(), QStringList{QStringLiteral("Kis oltár | oltár | 2")});
}

TEST(NevKereses, WithoutANameTheItemIsGreyed) {
    struct Eset {
        const char* lst;
        bool van;
    } esetek[] = {{"", false}, {"0 3 Semmi\r\n18 2 Semmi\r\n", false}, {"999 2 Puszta\r\n", true}, {"7 0 Nulla\r\n", true}};
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.lst);
        NevAblak a(e.lst);
        EXPECT_EQ(belso(*a.w).engedelyezett("Kereses32"), e.van);
        EXPECT_EQ(belso(*a.w).menuPont("Kereses32")->isEnabled(), e.van);
        a.nyit();
        EXPECT_EQ(a.d().isVisible(), e.van);
        a.d().close();
    }
}
