// The search dialog, the search display in the grid and on the overview, marking the hits.

#include "Kornyezet.h"

#include "search/TKereses.h"
#include "view/Ablakok.h"
#include "view/rajz/Kepek.h"
#include "view/NagyTerkep.h"
#include "view/Vod.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace vod;
using namespace vod::gui;
using namespace vod::gui::teszt;

namespace {

// Altars 3 and 31 and a building, with their names.
const char* const Lst = "7 3 Kis olt\xE1r\r\n7 31 Nagy olt\xE1r\r\n4 12 Kov\xE1" "cs\r\n";

struct Kereso : Ablak {
    Kereso() : Ablak({}, Lst) {
        TerkepAdat& a = belso(*w).terkep.adat;
        a.mezo(1, 1).slotok[0] = {7, 0, 3};
        a.mezo(2, 1).slotok[19] = {7, 0, 31}; // only in slot 20
        a.mezo(3, 1).slotok[0] = {4, 0, 12};
        for (int x : {1, 2, 3}) {
            a.mezo(x, 1).terep = 5;
            a.mezo(x, 1).ismert = 1;
        }
        belso(*w).File22Click(); // the overview of this map
    }
    TKereses& d() { return *vezerlok(*w).Kereses; }
    KeresesVezerlok v() { return KeresesVezerlok(d()); }
    // The user picks category item i (0-based) and number item j.
    void valaszt(int i, int j) {
        v().tipusValasztas(i);
        v().KerSzam->setCurrentIndex(j);
    }
    bool talalat(int x, int y) { return belso(*w).TalalatTerkep(x, y) != 0; }
    QRgb attekintes2(int x, int y) { return vezerlok(*w).TerkepFedo->talalatok().pixel(x, y); }
};

} // namespace

TEST(Kereses, DialogListsTheCategoriesAndWantsOneChosen) {
    Kereso k;
    belso(*k.w).gyorsbillentyu(QKeySequence("F7"));
    EXPECT_FALSE(k.w->isEnabled());
    EXPECT_TRUE(k.d().isVisible());
    EXPECT_TRUE(k.d().isEnabled());
    EXPECT_EQ(k.d().windowTitle(), QStringLiteral("Keresés a térképen"));
    ASSERT_EQ(k.v().KerTipus->count(), 17);
    EXPECT_EQ(k.v().KerTipus->itemText(6), QStringLiteral("oltár"));
    EXPECT_EQ(k.v().KerTipus->itemText(16), QStringLiteral("NJK"));
    EXPECT_EQ(k.v().KerTipus->currentIndex(), -1);

    k.v().Keres->click();
    EXPECT_EQ(k.p->uzenetek, std::vector<QString>{QStringLiteral("Nem választottad ki a tereptárgy típusát!")});
    EXPECT_TRUE(k.d().isVisible());
    EXPECT_FALSE(vezerlok(*k.w).SearchTimer->isActive());

    k.valaszt(6, 0);
    const QStringList vart = {QStringLiteral("0 ISMERETLEN"), QStringLiteral("3 Kis oltár"),
                              QStringLiteral("31 Nagy oltár")};
    QStringList van;
    for (int i = 0; i < k.v().KerSzam->count(); ++i) van << k.v().KerSzam->itemText(i);
    EXPECT_EQ(van, vart);
    EXPECT_EQ(k.v().KerSzam->currentIndex(), 0);

    // Esc closes it, and the main window takes input again; the choices stay.
    QTest::keyClick(k.v().KerTipus, Qt::Key_Escape);
    EXPECT_FALSE(k.d().isVisible());
    EXPECT_TRUE(k.w->isEnabled());
    EXPECT_EQ(k.v().KerTipus->currentIndex(), 6);
}

TEST(Kereses, HitsShowOnTheOverviewAndBlinkInTheGrid) {
    Kereso k;
    belso(*k.w).Kereses01Click();
    k.valaszt(6, 2); // altar 31
    k.v().Keres->click();
    EXPECT_FALSE(k.d().isVisible());
    EXPECT_TRUE(k.w->isEnabled());
    ASSERT_TRUE(vezerlok(*k.w).SearchTimer->isActive());
    EXPECT_FALSE(k.talalat(1, 1));
    EXPECT_TRUE(k.talalat(2, 1));
    NagyTerkep& n = *vezerlok(*k.w).TerkepFedo;
    EXPECT_EQ(n.mod(), NagyTerkep::Mod::Talalatok);
    EXPECT_EQ(k.attekintes2(2, 1), 0xFFFFFFFFu);
    EXPECT_EQ(k.attekintes2(1, 1), n.szines().pixel(1, 1));

    // A tick: the hit shows the marked tile, the overview swaps to the base picture.
    belso(*k.w).SearchTimerTimer();
    EXPECT_TRUE(belso(*k.w).TalalatVillogas);
    // (below the cell's icon row)
    auto also = [&](const QImage& kep, int x0, int y0) { return kep.copy(x0, y0 + 22, 39, 17); };
    EXPECT_EQ(also(racs(*k.w)->hatter(), 80, 40), also(*kepek().NMezokepNew.kep(5), 0, 0));
    EXPECT_EQ(n.mod(), NagyTerkep::Mod::Szines);
    belso(*k.w).SearchTimerTimer();
    EXPECT_EQ(also(racs(*k.w)->hatter(), 80, 40), also(*kepek().MezokepNew.kep(5), 0, 0));
    EXPECT_EQ(n.mod(), NagyTerkep::Mod::Talalatok);

    // With the overview told not to blink it stays on the hit picture.
    belso(*k.w).Beallit05Click();
    belso(*k.w).SearchTimerTimer();
    belso(*k.w).SearchTimerTimer();
    EXPECT_EQ(n.mod(), NagyTerkep::Mod::Talalatok);

    // Stopping shows the ordinary map again; the hits are kept for a search that adds.
    belso(*k.w).gyorsbillentyu(QKeySequence("Alt+F7"));
    EXPECT_FALSE(vezerlok(*k.w).SearchTimer->isActive());
    EXPECT_EQ(n.mod(), NagyTerkep::Mod::Szines);
    EXPECT_TRUE(k.talalat(2, 1));
    k.valaszt(3, 0); // buildings
    k.v().Plusz->setChecked(true);
    k.v().Keres->click();
    EXPECT_TRUE(k.talalat(2, 1));
    EXPECT_TRUE(k.talalat(3, 1));
    k.v().Plusz->setChecked(false);
    k.v().Keres->click();
    EXPECT_FALSE(k.talalat(2, 1));
    EXPECT_TRUE(k.talalat(3, 1));
}

TEST(Kereses, MarkingTheHitsOnlyWhileTheSearchRuns) {
    Kereso k;
    belso(*k.w).terkep.TerkepValtozott = false;
    belso(*k.w).TalalatTerkep(1, 1) = 1;
    belso(*k.w).gyorsbillentyu(QKeySequence("Ctrl+F7"));
    EXPECT_EQ(belso(*k.w).terkep.adat.mezo(1, 1).jelolt, 0);
    EXPECT_FALSE(belso(*k.w).terkep.TerkepValtozott);

    k.valaszt(6, 0); // every altar
    k.v().Keres->click();
    belso(*k.w).gyorsbillentyu(QKeySequence("Ctrl+F7"));
    EXPECT_EQ(belso(*k.w).terkep.adat.mezo(1, 1).jelolt, 1);
    EXPECT_EQ(belso(*k.w).terkep.adat.mezo(2, 1).jelolt, 1);
    EXPECT_EQ(belso(*k.w).terkep.adat.mezo(3, 1).jelolt, 0);
    EXPECT_TRUE(belso(*k.w).terkep.TerkepValtozott);

    // Marking hits that are marked already changes no byte, and still counts as a change.
    belso(*k.w).terkep.TerkepValtozott = false;
    belso(*k.w).gyorsbillentyu(QKeySequence("Ctrl+F7"));
    EXPECT_TRUE(belso(*k.w).terkep.TerkepValtozott);
}

TEST(Kereses, BlackOverviewSettingDrawsTheHitsAgainOnTheBlackBase) {
    Kereso k;
    k.valaszt(6, 1); // altar 3
    k.v().Keres->click();
    belso(*k.w).Beallit04Click();
    NagyTerkep& n = *vezerlok(*k.w).TerkepFedo;
    EXPECT_EQ(n.mod(), NagyTerkep::Mod::Talalatok);
    EXPECT_TRUE(k.talalat(1, 1));
    EXPECT_FALSE(k.talalat(2, 1));
    EXPECT_EQ(k.attekintes2(1, 1), 0xFFFFFFFFu);
    EXPECT_EQ(k.attekintes2(5, 1), n.fekete().pixel(5, 1));
    EXPECT_NE(n.fekete().pixel(5, 1), n.szines().pixel(5, 1));
    // The blink swaps to the black base, not to the colour picture.
    belso(*k.w).SearchTimerTimer();
    EXPECT_EQ(n.mod(), NagyTerkep::Mod::Fekete);
}

// The hit picture lies on the overview as last built, not on the map as it is now; a rebuild
// other than by a scale change leaves it without the hits, a scale change draws them again.
TEST(Kereses, TheHitPictureLiesOnTheOverviewAsBuilt) {
    Kereso k;
    NagyTerkep& n = *vezerlok(*k.w).TerkepFedo;
    const QRgb regi = n.szines().pixel(1, 1);
    belso(*k.w).terkep.adat.mezo(1, 1).terep = 6;
    belso(*k.w).terkep.adat.mezo(5, 1).terep = 6;
    k.valaszt(3, 0); // buildings: the cell (3, 1)
    k.v().Keres->click();
    EXPECT_EQ(k.attekintes2(3, 1), 0xFFFFFFFFu);
    EXPECT_EQ(k.attekintes2(1, 1), regi);
    EXPECT_EQ(n.szines().pixel(1, 1), regi);
    EXPECT_NE(k.attekintes2(5, 1), 0xFFFF0000u);

    belso(*k.w).File22Click();
    EXPECT_EQ(n.talalatok(), n.szines());
    EXPECT_EQ(n.szines().pixel(1, 1), 0xFFFF0000u);
    EXPECT_EQ(n.mod(), NagyTerkep::Mod::Talalatok);

    belso(*k.w).menuPont("Beallit0202")->trigger();
    EXPECT_EQ(k.attekintes2(3, 1), 0xFFFFFFFFu);
    EXPECT_EQ(k.attekintes2(5, 1), 0xFFFF0000u);
}

TEST(Kereses, OverAnyWindowTheDialogAnswersWithTheChosenSearch) {
    QWidget fo;
    fo.resize(700, 600);
    fo.show();
    Nevlista nevek;
    nevek.ObjektumNevek = {{7, 3, "Kis olt\xE1r"}, {7, 31, "Nagy"}};
    std::vector<QString> hibak;
    TKereses d({&fo, nullptr, &nevek, [&](QWidget*, const QString& s) { hibak.push_back(s); }});
    struct Valasz {
        int c;
        long n;
        bool plusz;
    };
    std::vector<Valasz> valaszok;
    QObject::connect(&d, &TKereses::keresesValasztva,
                     [&](int c, long n, bool plusz) { valaszok.push_back({c, n, plusz}); });
    megnyitasFolott(d, fo);
    const KeresesVezerlok v(d);

    v.Keres->click(); // no category yet
    ASSERT_EQ(hibak.size(), 1u);
    EXPECT_EQ(hibak[0], QStringLiteral("Nem választottad ki a tereptárgy típusát!"));
    EXPECT_TRUE(valaszok.empty());
    EXPECT_TRUE(d.isVisible());

    v.tipusValasztas(6); // altars
    ASSERT_EQ(v.KerSzam->count(), 3);
    v.KerSzam->setCurrentIndex(2); // "31 Nagy"
    v.Plusz->setChecked(true);
    v.Keres->click();
    ASSERT_EQ(valaszok.size(), 1u);
    EXPECT_EQ(valaszok[0].c, 7);
    EXPECT_EQ(valaszok[0].n, 31);
    EXPECT_TRUE(valaszok[0].plusz);
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(fo.isEnabled());
}
