// How old the map's knowledge is: the overview by the age of the cells' dates with its hover
// hint, and the search for the cells known only from long ago.

#include "Kornyezet.h"

#include "model/Datum.h"
#include "model/IniFajl.h"
#include "search/TKereses.h"
#include "search/TRegiMezok.h"
#include "view/NagyTerkep.h"
#include "view/Vod.h"

#include <QAction>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>

using namespace vod;
using namespace vod::gui;
using namespace vod::gui::teszt;

namespace {

const char* const Lst = "7 3 Kis olt\xE1r\r\n";

struct RogzitettMaiNap {
    RogzitettMaiNap() { maiNapBeallitasa(std::chrono::year_month_day{std::chrono::year{2024}, std::chrono::June, std::chrono::day{15}}); }
    ~RogzitettMaiNap() { maiNapBeallitasa(std::nullopt); }
};

// Today pinned before the window starts; every cell seen today but a few.
struct Korok : RogzitettMaiNap, Ablak {
    std::uint16_t ma = MaiDatum();
    Korok() : Ablak({}, Lst) {
        TerkepAdat& a = belso(*w).terkep.adat;
        for (int x = 0; x < Oszlopok; ++x)
            for (int y = 0; y < Sorok; ++y) a.mezo(x, y).datum = ma;
        a.mezo(1, 1).datum = static_cast<std::uint16_t>(ma - 40);
        a.mezo(2, 1).datum = static_cast<std::uint16_t>(ma - 400);
        a.mezo(3, 1).datum = 0;
        a.mezo(4, 1).datum = static_cast<std::uint16_t>(ma + 3); // after today
        a.mezo(5, 1).datum = static_cast<std::uint16_t>(ma - 1);
        a.mezo(2, 1).slotok[0] = {7, 0, 3}; // the one altar
        belso(*w).File22Click();
    }
    NagyTerkep& n() { return *vezerlok(*w).TerkepFedo; }
    QString tipp(int x, int y) {
        belso(*w).TerkepFedoMouseMove(x, y);
        return n().toolTip();
    }
    bool talalat(int x, int y) { return belso(*w).TalalatTerkep(x, y) != 0; }
    TRegiMezok& d() { return *nevSzerint<TRegiMezok>(*w, QString()); }
    // The old cells dialog opened from its item, days typed and Enter pressed.
    void regiMezok(const QString& napok, bool datumNelkul) {
        belso(*w).menuPont("Kereses31")->trigger();
        const RegiMezokVezerlok v(d());
        EXPECT_TRUE(d().isVisible());
        v.RegiNapok->setText(napok);
        v.RegiDatumNelkul->setChecked(datumNelkul);
        QTest::keyClick(v.RegiNapok, Qt::Key_Return);
    }
};

} // namespace

TEST(AdatKor, TheItemColoursTheOverviewByAgeAndItsHintTellsTheAgeAsBuilt) {
    Korok k;
    EXPECT_EQ(k.n().mod(), NagyTerkep::Mod::Szines);
    EXPECT_EQ(k.tipp(1, 1), QString()); // no hint outside the mode
    QAction* pont = belso(*k.w).menuPont("Terkep30");
    pont->trigger();
    EXPECT_TRUE(pont->isChecked());
    EXPECT_TRUE(belso(*k.w).beallitasok.NagyTerkepKor);
    ASSERT_EQ(k.n().mod(), NagyTerkep::Mod::Kor);
    const QImage& kep = k.n().lathatoKep();
    EXPECT_EQ(kep.pixel(0, 0), 0xFF00C800u);
    EXPECT_EQ(kep.pixel(1, 1), 0xFFF0C800u);
    EXPECT_EQ(kep.pixel(2, 1), 0xFFB40000u);
    EXPECT_EQ(kep.pixel(3, 1), 0xFF000000u);
    EXPECT_EQ(kep.pixel(4, 1), 0xFF00C800u);
    EXPECT_EQ(k.n().szines().pixel(3, 1), k.n().szines().pixel(0, 0)); // the terrain picture stays

    EXPECT_EQ(k.tipp(1, 1), QStringLiteral("40 napja frissítve"));
    EXPECT_EQ(k.tipp(5, 1), QStringLiteral("1 napja frissítve"));
    EXPECT_EQ(k.tipp(0, 0), QStringLiteral("ma frissítve"));
    EXPECT_EQ(k.tipp(4, 1), QStringLiteral("ma frissítve"));
    EXPECT_EQ(k.tipp(3, 1), QStringLiteral("nincs dátum"));
    // The hint tells what the picture shows: a later edit waits for the next build.
    belso(*k.w).terkep.adat.mezo(1, 1).datum = k.ma;
    EXPECT_EQ(k.tipp(1, 1), QStringLiteral("40 napja frissítve"));
    belso(*k.w).gyorsbillentyu(QKeySequence("Ctrl+R"));
    EXPECT_EQ(k.tipp(1, 1), QStringLiteral("ma frissítve"));

    // A search shows its hits as always, and the mode comes back when it stops.
    k.regiMezok(QStringLiteral("30"), false);
    EXPECT_EQ(k.n().mod(), NagyTerkep::Mod::Talalatok);
    EXPECT_EQ(k.tipp(2, 1), QString());
    belso(*k.w).gyorsbillentyu(QKeySequence("Alt+F7"));
    EXPECT_EQ(k.n().mod(), NagyTerkep::Mod::Kor);

    pont->trigger();
    EXPECT_FALSE(pont->isChecked());
    EXPECT_FALSE(belso(*k.w).beallitasok.NagyTerkepKor);
    EXPECT_EQ(k.n().mod(), NagyTerkep::Mod::Szines);
    EXPECT_EQ(k.tipp(1, 1), QString());
}

TEST(AdatKor, TheOldCellsSearchShowsItsHitsAsAFinishedSearchDoes) {
    Korok k;
    k.regiMezok(QStringLiteral("30"), false);
    EXPECT_FALSE(k.d().isVisible());
    EXPECT_TRUE(k.w->isEnabled());
    EXPECT_EQ(k.n().mod(), NagyTerkep::Mod::Talalatok);
    EXPECT_TRUE(vezerlok(*k.w).SearchTimer->isActive());
    EXPECT_TRUE(k.talalat(1, 1));
    EXPECT_TRUE(k.talalat(2, 1));
    EXPECT_FALSE(k.talalat(3, 1));
    EXPECT_FALSE(k.talalat(4, 1));
    EXPECT_FALSE(k.talalat(5, 1));
    EXPECT_EQ(k.n().talalatok().pixel(1, 1), 0xFFFFFFFFu);
    belso(*k.w).gyorsbillentyu(QKeySequence("F8"));
    EXPECT_EQ(racs(*k.w)->Col(), 1);
    EXPECT_EQ(racs(*k.w)->Row(), 1);
    belso(*k.w).gyorsbillentyu(QKeySequence("Ctrl+F7"));
    EXPECT_EQ(belso(*k.w).terkep.adat.mezo(2, 1).jelolt, 1);

    k.regiMezok(QStringLiteral("100"), true);
    EXPECT_FALSE(k.talalat(1, 1));
    EXPECT_TRUE(k.talalat(2, 1));
    EXPECT_TRUE(k.talalat(3, 1));
    belso(*k.w).gyorsbillentyu(QKeySequence("Alt+F7"));
    EXPECT_FALSE(vezerlok(*k.w).SearchTimer->isActive());
}

TEST(AdatKor, TheOldCellsDialogRefusesADayCountOutsideItsRange) {
    Korok k;
    belso(*k.w).Kereses31Click();
    TRegiMezok& d = k.d();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Régi mezők keresése"));
    const RegiMezokVezerlok v(d);
    EXPECT_EQ(d.focusWidget(), v.RegiNapok);
    const QString hiba = QStringLiteral("A napok száma 1 és 36500 közötti egész szám lehet!");
    for (const char* s : {"0", "36501", "-1", "", "abc", "1.5", "12x"}) {
        k.p->uzenetek.clear();
        v.RegiNapok->setText(QString::fromLatin1(s));
        QTest::keyClick(v.RegiNapok, Qt::Key_Return);
        EXPECT_EQ(k.p->uzenetek, std::vector<QString>{hiba}) << s;
        EXPECT_TRUE(d.isVisible()) << s;
        EXPECT_FALSE(vezerlok(*k.w).SearchTimer->isActive()) << s;
    }
    k.p->uzenetek.clear();
    v.RegiNapok->setText(QStringLiteral(" 36500 "));
    QTest::keyClick(v.RegiNapok, Qt::Key_Return);
    EXPECT_TRUE(k.p->uzenetek.empty());
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(vezerlok(*k.w).SearchTimer->isActive()); // a search with no hits still shows
}

// The black overview setting draws the hits shown on its new base, whatever made them: the
// search dialog's last choice is not run again over them.
TEST(AdatKor, TheBlackOverviewSettingKeepsTheHitsShown) {
    Korok k;
    const KeresesVezerlok s(*vezerlok(*k.w).Kereses);
    s.tipusValasztas(6); // altars: the cell (2, 1)
    s.KerSzam->setCurrentIndex(0);
    s.Keres->click();
    ASSERT_TRUE(k.talalat(2, 1));
    k.regiMezok(QStringLiteral("30"), false);
    ASSERT_TRUE(k.talalat(1, 1));
    belso(*k.w).Beallit04Click();
    EXPECT_TRUE(k.talalat(1, 1));
    EXPECT_TRUE(k.talalat(2, 1));
    EXPECT_EQ(k.n().talalatok().pixel(1, 1), 0xFFFFFFFFu);
    EXPECT_EQ(k.n().talalatok().pixel(7, 7), k.n().fekete().pixel(7, 7));
}

// The item's tick is kept in vod.ini across a close and a start, and a start with it ticked
// builds the age picture at once.
TEST(AdatKor, TheItemsTickIsKeptAcrossACloseAndAStart) {
    const RogzitettMaiNap pin;
    ProgramMappa m;
    {
        auto w = ablak(m, std::make_shared<FelvettParbeszed>());
        EXPECT_FALSE(belso(*w).menuPont("Terkep30")->isChecked());
        belso(*w).Terkep30Click();
        w->close();
    }
    EXPECT_TRUE(IniFajl::szovegbol(m.olvas("vod.ini")).olvasLogikai("Vod", "NagyTerkepKor", false));
    auto w = ablak(m, std::make_shared<FelvettParbeszed>());
    EXPECT_TRUE(belso(*w).menuPont("Terkep30")->isChecked());
    EXPECT_EQ(vezerlok(*w).TerkepFedo->mod(), NagyTerkep::Mod::Kor);
    EXPECT_FALSE(vezerlok(*w).TerkepFedo->kor().isNull());
}
