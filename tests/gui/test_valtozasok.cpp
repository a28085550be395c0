// "Utolsó változások mutatása": the cells the last text dump read, import or merge changed,
// shown as the hits of a search.

#include "Kornyezet.h"

#include "search/TKereses.h"
#include "view/NagyTerkep.h"

#include <QComboBox>
#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

using namespace vod;
using namespace vod::gui;
using namespace vod::gui::teszt;

namespace {

struct Valtozo : Ablak {
    Valtozo() : Ablak({"FULL"}, "4 12 Kov\xE1" "cs\r\n") {
        TerkepAdat& a = belso(*w).terkep.adat;
        a.mezo(3, 1).slotok[0] = {4, 0, 12};
        a.mezo(3, 1).ismert = 1;
        belso(*w).File22Click();
    }
    std::vector<std::pair<int, int>> talalatok() {
        std::vector<std::pair<int, int>> t;
        for (int x = 0; x < Oszlopok; ++x)
            for (int y = 0; y < Sorok; ++y)
                if (belso(*w).TalalatTerkep(x, y) != 0) t.emplace_back(x, y);
        return t;
    }
    // What the status line and the side panel show.
    std::vector<QString> allapotsor() {
        const Vezerlok v = vezerlok(*w);
        std::vector<QString> s{v.IsmertFelirat->text(), v.Tajfelirat->text(), v.Koordinata->text(),
                               v.DatumFelirat->text(), v.KoordFelirat->text(), v.NagyKoord->text()};
        for (QLabel* l : v.KompFeliratok) s.push_back(l->text());
        return s;
    }
};

using Cellak = std::vector<std::pair<int, int>>;

TEST(UtolsoValtozasok, TheCellsOfTheLastDumpReadShowAsHitsAndCanBeMarked) {
    Valtozo v;
    v.m.ir("vod.txt", "  5  12 TEREP 9\r\n100   3 TAJ 12\r\n  3   1 ISMERT\r\n");
    belso(*v.w).File02Click();
    const auto elotte = v.allapotsor();
    belso(*v.w).Kereses30Click();
    EXPECT_TRUE(v.p->uzenetek.empty());
    const Vezerlok z = vezerlok(*v.w);
    ASSERT_TRUE(z.SearchTimer->isActive());
    // (3, 1) was known already: the line changed nothing there.
    EXPECT_EQ(v.talalatok(), (Cellak{{5, 12}, {100, 3}}));
    EXPECT_EQ(z.TerkepFedo->mod(), NagyTerkep::Mod::Talalatok);
    EXPECT_EQ(z.TerkepFedo->talalatok().pixel(5, 12), 0xFFFFFFFFu);
    EXPECT_EQ(z.TerkepFedo->talalatok().pixel(6, 12), z.TerkepFedo->szines().pixel(6, 12));
    EXPECT_EQ(v.allapotsor(), elotte);

    belso(*v.w).gyorsbillentyu(QKeySequence("Ctrl+F7"));
    EXPECT_EQ(belso(*v.w).terkep.adat.mezo(5, 12).jelolt, 1);
    EXPECT_EQ(belso(*v.w).terkep.adat.mezo(100, 3).jelolt, 1);
    EXPECT_EQ(belso(*v.w).terkep.adat.mezo(6, 12).jelolt, 0);
    belso(*v.w).gyorsbillentyu(QKeySequence("Alt+F7"));
    EXPECT_FALSE(z.SearchTimer->isActive());
    EXPECT_EQ(z.TerkepFedo->mod(), NagyTerkep::Mod::Szines);
}

TEST(UtolsoValtozasok, ALaterMergeReplacesThemAndALaterSearchReplacesTheHits) {
    Valtozo v;
    v.m.ir("vod.txt", "  5  12 TEREP 9\r\n");
    belso(*v.w).File02Click();
    belso(*v.w).Kereses30Click();
    EXPECT_EQ(v.talalatok(), (Cellak{{5, 12}}));
    TerkepAdat forras;
    forras.mezo(200, 7).jelolt = 1;
    TerkepMentese(forras, v.m.ut / "masik.dat");
    v.p->megnyitasValasz = QString::fromStdString((v.m.ut / "masik.dat").string());
    belso(*v.w).File11Click();
    belso(*v.w).Kereses30Click();
    EXPECT_EQ(v.talalatok(), (Cellak{{200, 7}}));

    // A search for buildings: its hits, not the changes, without adding.
    const KeresesVezerlok d(*vezerlok(*v.w).Kereses);
    belso(*v.w).Kereses01Click();
    d.tipusValasztas(3);
    d.KerSzam->setCurrentIndex(0);
    d.Keres->click();
    EXPECT_EQ(v.talalatok(), (Cellak{{3, 1}}));
}

TEST(UtolsoValtozasok, BeforeAnyWholeMapCommandThereIsNothingToShow) {
    Valtozo v;
    belso(*v.w).Kereses30Click();
    EXPECT_EQ(v.p->uzenetek.size(), 1u);
    EXPECT_FALSE(vezerlok(*v.w).SearchTimer->isActive());
    // A failed merge that read nothing is no step either.
    v.p->megnyitasValasz = QString::fromStdString((v.m.ut / "nincs.dat").string());
    belso(*v.w).File09Click();
    belso(*v.w).Kereses30Click();
    EXPECT_EQ(v.p->uzenetek.size(), 3u);
    EXPECT_FALSE(vezerlok(*v.w).SearchTimer->isActive());
}

// The other map is loaded from its file: the changes of the map before are not its changes.
TEST(UtolsoValtozasok, SwitchingToTheClassicMapForgetsThem) {
    Valtozo v;
    TerkepMentese(TerkepAdat{}, v.m.ut / "vod_classic.dat");
    v.m.ir("vod.txt", "  5  12 TEREP 9\r\n");
    belso(*v.w).File02Click();
    v.p->valasz = false; // no save
    belso(*v.w).Terkep07Click();
    belso(*v.w).Kereses30Click();
    EXPECT_FALSE(vezerlok(*v.w).SearchTimer->isActive());
    EXPECT_TRUE(v.talalatok().empty());
}

} // namespace
