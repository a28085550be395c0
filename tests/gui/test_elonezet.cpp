// The merge preview: a merge computed into a copy of the map, shown as hits and in a window of
// its own, applied whole or over the visible part, or dropped; while it is open nothing else
// changes the map.

#include "Kornyezet.h"

#include "model/Datum.h"
#include "model/Valtozasok.h"
#include "view/rajz/Kepek.h"
#include "view/rajz/MezoRajzolas.h"
#include "view/Vod.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

using namespace vod;
using namespace vod::gui;
using namespace vod::gui::teszt;

namespace {

const char* const Lst = "4 12 Torony\r\n999 3 \xC9szaki erd\xF5\r\n";

// The kinds the preview offers, in the order of its list, with the direct merge of each.
struct Fajta {
    const char* mi;
    void (TMainTesztHozzaferes::*kozvetlen)();
};
const Fajta Fajtak[] = {
    {"marked", &TMainTesztHozzaferes::File11Click}, {"840", &TMainTesztHozzaferes::File09Click},
    {"628", &TMainTesztHozzaferes::File10Click},    {"500", &TMainTesztHozzaferes::File03Click},
    {"428", &TMainTesztHozzaferes::File08Click},
};

// A map and another player's file that differ over the whole width in every part: terrain,
// dates, known flags, regions, marks and objects, on every fifth cell.
void vilag(TerkepAdat& terkep, TerkepAdat& forras) {
    std::uint32_t mag = 21;
    auto v = [&](std::uint32_t n) {
        mag = mag * 1103515245u + 12345u;
        return (mag >> 16) % n;
    };
    for (int x = 0; x < Oszlopok; ++x)
        for (int y = 0; y < Sorok; ++y) {
            if (v(5) != 0) continue;
            MezoRecord& d = terkep.mezo(x, y);
            MezoRecord& s = forras.mezo(x, y);
            d.terep = static_cast<std::uint8_t>(v(25));
            s.terep = static_cast<std::uint8_t>(v(25));
            d.datum = static_cast<std::uint16_t>(v(3));
            s.datum = static_cast<std::uint16_t>(v(3));
            d.ismert = static_cast<std::uint8_t>(v(2));
            s.ismert = static_cast<std::uint8_t>(v(2));
            d.taj = static_cast<std::uint16_t>(v(2) * v(4));
            s.taj = static_cast<std::uint16_t>(v(4));
            s.jelolt = static_cast<std::uint8_t>(v(4) == 0);
            for (int i = 0; i < static_cast<int>(v(4)); ++i) {
                s.slotok[i] = {static_cast<std::uint8_t>(1 + v(17)), 0, static_cast<std::uint16_t>(v(3))};
                if (v(2)) d.slotok[i] = s.slotok[i];
            }
        }
}

// A window in edit mode over the map of vilag(), with the other file at masik.dat.
struct Elonezo : RacsAblak {
    MaiNap ma;
    std::filesystem::path masik = m.ut / "masik.dat";
    Elonezo() : RacsAblak({"FULL", "MOD"}, Lst) {
        TerkepAdat forras;
        vilag(belso(*w).terkep.adat, forras);
        TerkepMentese(forras, masik);
        belso(*w).File22Click(); // the overview of this map
        p->megnyitasValasz = QString::fromStdString(masik.string());
    }
    std::string bajtok() {
        const TerkepAdat& a = belso(*w).terkep.adat;
        return {reinterpret_cast<const char*>(a.bajtok()), TerkepBajtok};
    }
    // The preview of kind i of the list, of the file the open dialog answers.
    void nyit(int i) {
        p->valasztasValasz = i;
        belso(*w).File31Click();
    }
    TBeolvasztasElonezet* ablak() { return elonezetAblak(*w); }
    ElonezetVezerlok ev() { return ElonezetVezerlok(*ablak()); }
    bool nyitva() { return belso(*w).elonezetNyitva() && ablak() && ablak()->isVisible(); }
    std::vector<std::uint32_t> talalatok() {
        std::vector<std::uint32_t> t;
        for (std::uint32_t i = 0; i < Oszlopok * Sorok; ++i)
            if (belso(*w).TalalatTerkep.flagek[i]) t.push_back(i);
        return t;
    }
    // The last changes, as "Utolsó változások mutatása" shows them.
    std::vector<std::uint32_t> utolsoValtozasok() {
        belso(*w).Kereses30Click();
        auto t = talalatok();
        belso(*w).Kereses02Click();
        return t;
    }
};

TEST(Elonezet, TheMenuItemFollowsTheBackupLoadAndAsksForTheKindWithTheMergeCaptions) {
    Elonezo e;
    QAction* a = belso(*e.w).menuPont("File31");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->text(), QStringLiteral("Beolvasztás előnézete…")); // no key
    const QList<QAction*> pontok = qobject_cast<QMenu*>(a->parent())->actions();
    const auto i = pontok.indexOf(a);
    ASSERT_GT(i, 0);
    EXPECT_EQ(pontok[i - 1], belso(*e.w).menuPont("File30"));
    e.p->valasztasValasz.reset();
    belso(*e.w).File31Click();
    ASSERT_EQ(e.p->listak.size(), 1u);
    EXPECT_EQ(e.p->listak[0],
              (QStringList{QStringLiteral("Másik vod.dat kijelölt mezőinek betöltése a jelenlegi térképre (756x128)"),
                           QStringLiteral("Új vod.dat betöltése a jelenlegi térképre (756x128-as map)"),
                           QStringLiteral("Új vod.dat betöltése a jelenlegi térképre (628x128-as map)"),
                           QStringLiteral("Új vod.dat betöltése a jelenlegi térképre (500x128-as map)"),
                           QStringLiteral("Új vod.dat betöltése a jelenlegi térképre (428x128-as map)")}));
    EXPECT_TRUE(e.p->szurok.empty()); // cancelled: no file asked
    EXPECT_FALSE(belso(*e.w).elonezetNyitva());
    // Cancelling the file dialog opens nothing either; it is the merges' dialog.
    e.p->megnyitasValasz.reset();
    e.nyit(1);
    ASSERT_EQ(e.p->szurok.size(), 1u);
    EXPECT_EQ(e.p->szurok[0], QStringLiteral("Vod program file (vod.dat)|vod.dat"));
    EXPECT_FALSE(belso(*e.w).elonezetNyitva());
    EXPECT_TRUE(e.p->uzenetek.empty());
}

// For every kind: nothing changes while it is open; "Beolvasztás" leaves the map, its flag and
// the last changes as the direct merge leaves them in a window over the same folder contents.
TEST(Elonezet, BeolvasztasGivesTheDirectMergesBytesFlagAndLastChanges) {
    for (int i = 0; i < static_cast<int>(std::size(Fajtak)); ++i) {
        SCOPED_TRACE(Fajtak[i].mi);
        Elonezo e, kozvetlen;
        const std::string elotte = e.bajtok();
        (belso(*kozvetlen.w).*Fajtak[i].kozvetlen)();
        e.nyit(i);
        ASSERT_TRUE(e.nyitva());
        EXPECT_TRUE(e.p->uzenetek.empty());
        // It does not block the main window.
        EXPECT_FALSE(e.ablak()->isModal());
        EXPECT_TRUE(e.w->isEnabled());
        // Open: the map, its flag and its history as they were; the cells shown as hits.
        EXPECT_TRUE(e.bajtok() == elotte);
        EXPECT_FALSE(belso(*e.w).terkep.TerkepValtozott);
        EXPECT_FALSE(belso(*e.w).engedelyezett("Modositas08"));
        EXPECT_TRUE(vezerlok(*e.w).SearchTimer->isActive());
        EXPECT_EQ(vezerlok(*e.w).TerkepFedo->mod(), NagyTerkep::Mod::Talalatok);
        const TerkepValtozasok v = TerkepOsszevetes(belso(*e.w).terkep.adat, belso(*kozvetlen.w).terkep.adat);
        ASSERT_FALSE(v.cellak.empty());
        EXPECT_EQ(e.talalatok(), v.cellak);
        EXPECT_EQ(e.ev().ValtozasSor->text(), QString::fromStdString(ValtozasSor(v)));

        e.ev().Beolvasztas->click();
        EXPECT_FALSE(e.nyitva());
        EXPECT_FALSE(belso(*e.w).elonezetNyitva()); // the copy is freed
        EXPECT_FALSE(vezerlok(*e.w).SearchTimer->isActive());
        EXPECT_TRUE(e.bajtok() == kozvetlen.bajtok());
        EXPECT_EQ(belso(*e.w).terkep.TerkepValtozott, belso(*kozvetlen.w).terkep.TerkepValtozott);
        EXPECT_EQ(e.utolsoValtozasok(), kozvetlen.utolsoValtozasok());
        // One undo step puts the map back; the commands are there again.
        EXPECT_TRUE(belso(*e.w).engedelyezett("File09"));
        e.kulcs(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(e.bajtok() == elotte);
        EXPECT_FALSE(belso(*e.w).engedelyezett("Modositas08"));
    }
}

TEST(Elonezet, CsakALathatoReszenTakesTheVisibleCellsOnly) {
    Elonezo e, kozvetlen;
    e.meret(10, 8);
    e.nezet(100, 50, 95, 45); // cells [95, 105) x [45, 53)
    const std::string elotte = e.bajtok();
    belso(*kozvetlen.w).File09Click();
    e.nyit(1);
    ASSERT_TRUE(e.nyitva());
    e.ev().CsakLathato->click();
    EXPECT_FALSE(e.nyitva());
    const TerkepAdat& a = belso(*e.w).terkep.adat;
    const TerkepAdat& k = belso(*kozvetlen.w).terkep.adat;
    TerkepAdat eredeti;
    std::memcpy(eredeti.bajtok(), elotte.data(), TerkepBajtok);
    std::vector<std::uint32_t> bent; // the cells inside that the merge changes
    int rossz = 0;
    for (int x = 0; x < Oszlopok; ++x)
        for (int y = 0; y < Sorok; ++y) {
            const bool benne = x >= 95 && x < 105 && y >= 45 && y < 53;
            const MezoRecord& vart = benne ? k.mezo(x, y) : eredeti.mezo(x, y);
            if (MezoElter(a.mezo(x, y), vart)) ++rossz;
            if (benne && MezoElter(eredeti.mezo(x, y), k.mezo(x, y)))
                bent.push_back(static_cast<std::uint32_t>(x * Sorok + y));
        }
    EXPECT_EQ(rossz, 0);
    ASSERT_FALSE(bent.empty());
    EXPECT_EQ(e.utolsoValtozasok(), bent);
    e.kulcs(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(e.bajtok() == elotte);
}

// Errors are the merge's own, shown as it shows them; a merge without a change says so. Nothing
// opens then.
TEST(Elonezet, ErrorsAndAMergeWithoutChangesOpenNothing) {
    Elonezo e;
    e.m.ir("rovid.dat", std::string(1000, '\0'));
    const std::string elotte = e.bajtok();
    struct Eset {
        const char* mi;
        std::string fajl;
    };
    for (const Eset& c : {Eset{"missing", "nincs.dat"}, Eset{"short", "rovid.dat"}}) {
        SCOPED_TRACE(c.mi);
        e.p->uzenetek.clear();
        e.p->megnyitasValasz = QString::fromStdString((e.m.ut / c.fajl).string());
        belso(*e.w).File09Click();
        ASSERT_EQ(e.p->uzenetek.size(), 1u);
        e.nyit(1);
        ASSERT_EQ(e.p->uzenetek.size(), 2u);
        EXPECT_EQ(e.p->uzenetek[1], e.p->uzenetek[0]);
        EXPECT_FALSE(belso(*e.w).elonezetNyitva());
        EXPECT_TRUE(!e.ablak() || !e.ablak()->isVisible());
        EXPECT_FALSE(vezerlok(*e.w).SearchTimer->isActive());
        EXPECT_TRUE(belso(*e.w).engedelyezett("File09"));
    }
    // A file without marked cells: nothing for the marked merge.
    TerkepMentese(TerkepAdat{}, e.m.ut / "ures.dat");
    e.p->uzenetek.clear();
    e.p->megnyitasValasz = QString::fromStdString((e.m.ut / "ures.dat").string());
    e.nyit(0);
    EXPECT_EQ(e.p->uzenetek, std::vector<QString>{QStringLiteral("A beolvasztás semmit nem változtatna.")});
    EXPECT_FALSE(belso(*e.w).elonezetNyitva());
    EXPECT_FALSE(vezerlok(*e.w).SearchTimer->isActive());
    EXPECT_TRUE(e.bajtok() == elotte);
}

// A small map of its own: one cell the merge changes in every part, one it leaves.
struct Reszletes : RacsAblak {
    MaiNap ma;
    explicit Reszletes(int fajta = 1) : RacsAblak({"FULL", "MOD"}, Lst) {
        const std::uint16_t nap = MaiDatum();
        MezoRecord& d = belso(*w).terkep.adat.mezo(2, 1);
        d.terep = 5;
        d.datum = static_cast<std::uint16_t>(nap - 1);
        TerkepAdat forras;
        MezoRecord& s = forras.mezo(2, 1);
        s.terep = 3;
        s.datum = nap;
        s.ismert = 1;
        s.taj = 3;
        s.slotok[0] = {4, 0, 12};
        s.slotok[1] = {6, 0, 4};
        s.jelolt = 1;
        TerkepMentese(forras, m.ut / "masik.dat");
        p->megnyitasValasz = QString::fromStdString((m.ut / "masik.dat").string());
        p->valasztasValasz = fajta;
        belso(*w).File31Click();
    }
    ElonezetVezerlok ev() { return ElonezetVezerlok(*elonezetAblak(*w)); }
};

TEST(Elonezet, TheWindowDescribesTheCursorCellAndFollowsTheCursor) {
    Reszletes r;
    ASSERT_TRUE(belso(*r.w).elonezetNyitva());
    const ElonezetVezerlok v = r.ev();
    EXPECT_EQ(v.ValtozasSor->text(),
              QStringLiteral("Megváltozott mezők: 1 (terep 1, objektumok 1, tájegység 1, ismert 1, jelölt 0, dátum 1)"));
    // The cursor at (0, 0): a cell it leaves.
    EXPECT_EQ(v.Reszletek->text(), QStringLiteral("Ezt a mezőt a beolvasztás nem változtatja meg."));
    EXPECT_FALSE(v.TerepSzoveg->isVisible());
    // F8 in the preview window steps to its one hit, with the hit label.
    QTest::keyClick(v.Megsem, Qt::Key_F8);
    EXPECT_EQ(r.g()->Col(), 2);
    EXPECT_EQ(r.g()->Row(), 1);
    EXPECT_EQ(nevSzerint<QLabel>(*r.w, "TalalatFelirat")->text(), QStringLiteral("1. / 1 találat"));
    EXPECT_EQ(v.CellaCim->text(), QStringLiteral("Mező: (2,1)"));
    EXPECT_EQ(v.TerepSzoveg->text(), QStringLiteral("Terep: 5 → 3"));
    EXPECT_TRUE(v.TerepSzoveg->isVisible());
    const KepLista& tiles = *RajzolasiBeallitasok(belso(*r.w).beallitasok).Mezokep;
    EXPECT_EQ(v.TerepElotte->pixmap().toImage(), tiles.kep(5)->convertToFormat(v.TerepElotte->pixmap().toImage().format()));
    EXPECT_EQ(v.TerepUtana->pixmap().toImage(), tiles.kep(3)->convertToFormat(v.TerepUtana->pixmap().toImage().format()));
    EXPECT_EQ(v.Reszletek->text(), QStringLiteral("Dátum: 2024.2.29. → 2024.3.1.\n"
                                                  "Tájegység: nincs tájegység → Északi erdő (#3)\n"
                                                  "Ismert: nem → igen\n"
                                                  "Új objektumok: Torony, szörnyfészek 4"));
    // An arrow key in the preview window moves the grid's cursor.
    QTest::keyClick(v.Megsem, Qt::Key_Right);
    EXPECT_EQ(r.g()->Col(), 3);
    EXPECT_TRUE(belso(*r.w).elonezetNyitva());
    EXPECT_EQ(v.Reszletek->text(), QStringLiteral("Ezt a mezőt a beolvasztás nem változtatja meg."));
    EXPECT_EQ(vezerlok(*r.w).NagyKoord->text(), QStringLiteral("3;1")); // the main window's cursor path
    // A key in the main window moves the cursor there, and the preview follows.
    r.kulcs(Qt::Key_Left);
    EXPECT_EQ(v.TerepSzoveg->text(), QStringLiteral("Terep: 5 → 3"));
    r.kulcs(Qt::Key_Down);
    EXPECT_EQ(v.Reszletek->text(), QStringLiteral("Ezt a mezőt a beolvasztás nem változtatja meg."));
    // A mouse click on the grid is a cursor move too.
    QRect c;
    ASSERT_TRUE(r.g()->cellaTeglalap(2, 1, c));
    QTest::mouseClick(r.g(), Qt::LeftButton, {}, c.center());
    EXPECT_EQ(v.TerepSzoveg->text(), QStringLiteral("Terep: 5 → 3"));
}

// The marked merge brings the mark only: no terrain row, one line.
TEST(Elonezet, TheMarkedMergeShowsTheMarkOnly) {
    Reszletes r(0);
    r.nezet(2, 1, 0, 0);
    const ElonezetVezerlok v = r.ev();
    EXPECT_FALSE(v.TerepSzoveg->isVisible());
    EXPECT_FALSE(v.TerepElotte->isVisible());
    EXPECT_EQ(v.Reszletek->text(), QStringLiteral("Jelölt: nem → igen"));
}

// Escape in either window and the close box are "Mégsem": the map as it was, the hits gone, the
// copy freed.
TEST(Elonezet, EscapeInEitherWindowAndMegsemDropIt) {
    const std::vector<std::pair<const char*, std::function<void(Reszletes&)>>> utak = {
        {"Mégsem", [](Reszletes& r) { r.ev().Megsem->click(); }},
        {"Escape in the preview", [](Reszletes& r) { QTest::keyClick(r.ev().Beolvasztas, Qt::Key_Escape); }},
        {"Escape in the main window", [](Reszletes& r) { r.kulcs(Qt::Key_Escape); }},
        {"its close box", [](Reszletes& r) { elonezetAblak(*r.w)->close(); }},
    };
    for (const auto& [mi, ut] : utak) {
        SCOPED_TRACE(mi);
        Reszletes r;
        ASSERT_TRUE(elonezetAblak(*r.w)->isVisible());
        ut(r);
        EXPECT_FALSE(elonezetAblak(*r.w)->isVisible());
        EXPECT_FALSE(belso(*r.w).elonezetNyitva());
        EXPECT_FALSE(vezerlok(*r.w).SearchTimer->isActive());
        EXPECT_EQ(vezerlok(*r.w).TerkepFedo->mod(), NagyTerkep::Mod::Szines);
        EXPECT_EQ(belso(*r.w).terkep.adat.mezo(2, 1).terep, 5);
        EXPECT_FALSE(belso(*r.w).terkep.TerkepValtozott);
        EXPECT_TRUE(belso(*r.w).engedelyezett("File31"));
        EXPECT_TRUE(belso(*r.w).engedelyezett("Modositas01"));
        EXPECT_FALSE(belso(*r.w).engedelyezett("Modositas08")); // still nothing to undo
    }
}

TEST(Elonezet, ClosingTheMainWindowDropsItFirst) {
    Reszletes r;
    r.w->close();
    EXPECT_FALSE(r.w->isVisible());
    EXPECT_FALSE(belso(*r.w).elonezetNyitva());
    EXPECT_FALSE(elonezetAblak(*r.w)->isVisible());
    EXPECT_TRUE(r.p->kerdesek.empty()); // nothing changed: no save question
    TerkepAdat mentett;
    TerkepBetoltese(mentett, r.m.ut / "vod.dat");
    EXPECT_EQ(mentett.mezo(2, 1).terep, 5);
}

// Greyed itself or through a menu it sits in.
bool szurke(const QAction* a) {
    if (!a->isEnabled()) return true;
    for (auto* m = qobject_cast<const QMenu*>(a->parent()); m; m = qobject_cast<const QMenu*>(m->parent()))
        if (!m->menuAction()->isEnabled()) return true;
    return false;
}

// Every command that changes the map is off while the preview is open: its item greyed, its key
// swallowed, its handler doing nothing; afterwards they are back as they were.
TEST(Elonezet, TheCommandsThatChangeTheMapAreUnavailableWhileItIsOpen) {
    Reszletes r;
    // Something to undo first, so that undo would act without the preview.
    r.ev().Megsem->click();
    r.nezet(10, 10, 0, 0);
    r.kulcs(Qt::Key_W);
    ASSERT_TRUE(belso(*r.w).engedelyezett("Modositas08"));
    belso(*r.w).File31Click();
    ASSERT_TRUE(belso(*r.w).elonezetNyitva());
    belso(*r.w).terkep.TerkepValtozott = false;
    const std::string elotte(reinterpret_cast<const char*>(belso(*r.w).terkep.adat.bajtok()), TerkepBajtok);
    struct Pont {
        const char* nev;
        const char* kulcs; // "" for an item without a key
    };
    const Pont pontok[] = {
        {"File02", ""},          {"File07", ""},          {"File11", ""},           {"File09", "F5"},
        {"File10", "Ctrl+Shift+F5"}, {"File03", "Alt+F5"}, {"File08", "Ctrl+F5"},   {"File21", "Ctrl+V"},
        {"File30", ""},          {"File31", ""},          {"Terkep07", "Ctrl+F6"},  {"Kereses03", "Ctrl+F7"},
        {"Modositas0101", "Q"},  {"Modositas0102", "A"},  {"Modositas0201", "U"},   {"Modositas0202", "Y"},
        {"Modositas0203", "E"},  {"Modositas0204", "F"},  {"Modositas0205", "S"},   {"Modositas03", "T"},
        {"Modositas04", "W"},    {"Modositas05", "N"},    {"Modositas0601", ","},   {"Modositas0602", "."},
        {"Modositas07", "Ctrl+N"}, {"Modositas08", "Ctrl+Z"}, {"Modositas09", "Ctrl+Y"}, {"Modositas10", "Ctrl+Shift+Z"},
    };
    std::vector<QString> futott;
    belso(*r.w).kezeloFigyelo = [&](const QString& n) { futott.push_back(n); };
    r.g()->kurzorBeallitasa(2, 1);
    for (const Pont& pt : pontok) {
        SCOPED_TRACE(pt.nev);
        const QString nev = QString::fromLatin1(pt.nev);
        QAction* a = belso(*r.w).menuPont(nev);
        ASSERT_TRUE(a);
        EXPECT_TRUE(szurke(a));
        if (*pt.kulcs) {
            const QKeySequence k(QString::fromLatin1(pt.kulcs));
            QTest::keySequence(r.g(), k);
        }
    }
    EXPECT_TRUE(futott.empty());
    // The handlers themselves, as a stale menu would run them, and the grid's own ways.
    r.p->valasztasValasz = 0;
    r.p->megnyitasValasz = QString::fromStdString((r.m.ut / "masik.dat").string());
    r.m.ir("vod.txt", "  2   1 TEREP 9\r\n");
    auto b = belso(*r.w);
    for (auto f : {&TMainTesztHozzaferes::File02Click, &TMainTesztHozzaferes::File07Click,
                   &TMainTesztHozzaferes::File11Click, &TMainTesztHozzaferes::File09Click,
                   &TMainTesztHozzaferes::File30Click, &TMainTesztHozzaferes::File31Click,
                   &TMainTesztHozzaferes::Terkep07Click, &TMainTesztHozzaferes::Kereses03Click,
                   &TMainTesztHozzaferes::Modositas04Click, &TMainTesztHozzaferes::Modositas07Click,
                   &TMainTesztHozzaferes::Modositas08Click, &TMainTesztHozzaferes::Modositas09Click,
                   &TMainTesztHozzaferes::VodDblClick})
        (b.*f)();
    r.kulcs(Qt::Key_7); // typing
    QRect c;
    ASSERT_TRUE(r.g()->cellaTeglalap(4, 2, c));
    QTest::mouseClick(r.g(), Qt::RightButton, {}, c.center()); // the right-click mark, which moves the cursor
    EXPECT_EQ(r.g()->Col(), 2);
    EXPECT_EQ(r.g()->Row(), 1);
    EXPECT_FALSE(vezerlok(*r.w).Modositas->isVisible());        // no edit dialog
    EXPECT_TRUE(std::memcmp(belso(*r.w).terkep.adat.bajtok(), elotte.data(), TerkepBajtok) == 0);
    EXPECT_FALSE(belso(*r.w).terkep.TerkepValtozott);
    EXPECT_TRUE(r.p->uzenetek.empty());
    EXPECT_EQ(r.p->listak.size(), 2u); // only the two openings' own questions
    EXPECT_TRUE(belso(*r.w).elonezetNyitva());

    // Closed: the items as before (redo with nothing to redo, so still off).
    r.ev().Megsem->click();
    for (const Pont& pt : pontok) {
        SCOPED_TRACE(pt.nev);
        const std::string n = pt.nev;
        const bool ujra = n == "Modositas09" || n == "Modositas10";
        EXPECT_EQ(szurke(belso(*r.w).menuPont(QString::fromLatin1(pt.nev))), ujra);
    }
}

// The commands that would put other hits in place of the preview's, or stop them, drop the
// preview first, then run.
TEST(Elonezet, TheCommandsThatReplaceTheHitsDropItFirst) {
    struct Eset {
        const char* mi;
        std::function<void(Reszletes&)> fut;
        std::function<bool(Reszletes&)> futott;
    };
    const std::vector<Eset> esetek = {
        {"F7", [](Reszletes& r) { r.kulcs(Qt::Key_F7); },
         [](Reszletes& r) { return vezerlok(*r.w).Kereses->isVisible(); }},
        {"Alt+F7", [](Reszletes& r) { r.kulcs(Qt::Key_F7, Qt::AltModifier); },
         [](Reszletes& r) { return !vezerlok(*r.w).SearchTimer->isActive(); }},
        {"Utolsó változások mutatása", [](Reszletes& r) { belso(*r.w).Kereses30Click(); },
         [](Reszletes& r) { return r.p->uzenetek.size() == 1; }}, // none yet: its message
        {"Régi mezők keresése", [](Reszletes& r) { belso(*r.w).Kereses31Click(); },
         [](Reszletes& r) { return nevSzerint<TRegiMezok>(*r.w, QString())->isVisible(); }},
        {"Ctrl+F", [](Reszletes& r) { r.kulcs(Qt::Key_F, Qt::ControlModifier); },
         [](Reszletes& r) { return nevSzerint<TNevKereses>(*r.w, QString())->isVisible(); }},
        {"Beallit04", [](Reszletes& r) { belso(*r.w).Beallit04Click(); },
         [](Reszletes& r) { return belso(*r.w).beallitasok.KeresesnelFeketeTerkep; }},
        {"Ctrl+R", [](Reszletes& r) { r.kulcs(Qt::Key_R, Qt::ControlModifier); },
         [](Reszletes& r) { return vezerlok(*r.w).TerkepFedo->mod() == NagyTerkep::Mod::Szines; }},
    };
    for (const Eset& c : esetek) {
        SCOPED_TRACE(c.mi);
        Reszletes r;
        ASSERT_TRUE(belso(*r.w).elonezetNyitva());
        c.fut(r);
        EXPECT_FALSE(belso(*r.w).elonezetNyitva());
        EXPECT_FALSE(elonezetAblak(*r.w)->isVisible());
        EXPECT_TRUE(c.futott(r));
        EXPECT_EQ(belso(*r.w).terkep.adat.mezo(2, 1).terep, 5);
        EXPECT_TRUE(belso(*r.w).engedelyezett("File09"));
        vezerlok(*r.w).Kereses->close();
        nevSzerint<TRegiMezok>(*r.w, QString())->close();
        nevSzerint<TNevKereses>(*r.w, QString())->close();
    }
}

} // namespace

// Its first place is beside the main window where the screen has room; over it, it leaves the
// side panel's compass, tile and object rows and the cursor cell in sight; once moved, it stays.
TEST(Elonezet, ItFirstOpensBesideTheMainWindowElseClearOfThePanelAndTheCursor) {
    {
        Elonezo e;
        const QRect kepernyo = e.w->screen()->availableGeometry();
        e.w->move(kepernyo.topLeft());
        e.w->resize(e.w->minimumSize());
        QCoreApplication::processEvents();
        e.nyit(1);
        ASSERT_TRUE(e.nyitva());
        const QRect fo = e.w->frameGeometry(), ablak = e.ablak()->frameGeometry();
        ASSERT_GE(kepernyo.right() - fo.right(), ablak.width()) << "the screen leaves no room on the right";
        EXPECT_EQ(ablak.left(), fo.right() + 1);
        EXPECT_EQ(ablak.top(), fo.top());
    }
    Elonezo e;
    const QRect kepernyo = e.w->screen()->availableGeometry();
    e.w->setGeometry(kepernyo);
    QCoreApplication::processEvents();
    e.nyit(1);
    ASSERT_TRUE(e.nyitva());
    const QRect ablak = e.ablak()->frameGeometry();
    EXPECT_TRUE(kepernyo.contains(ablak));
    const Vezerlok v = vezerlok(*e.w);
    std::vector<const QWidget*> latszik{nevSzerint<QLabel>(*e.w, "Iranytu")};
    latszik.insert(latszik.end(), std::begin(v.NK), std::end(v.NK));
    latszik.insert(latszik.end(), std::begin(v.KompKepek), std::end(v.KompKepek));
    latszik.insert(latszik.end(), v.KompFeliratok.begin(), v.KompFeliratok.end());
    for (const QWidget* l : latszik)
        EXPECT_FALSE(ablak.intersects(QRect(l->mapToGlobal(QPoint(0, 0)), l->size()))) << l->objectName().toStdString();
    const Vod* g = racs(*e.w);
    QRect cella;
    ASSERT_TRUE(g->cellaTeglalap(g->Col(), g->Row(), cella));
    EXPECT_FALSE(ablak.intersects(QRect(g->mapToGlobal(cella.topLeft()), cella.size())));

    const QPoint ide = kepernyo.topLeft() + QPoint(40, 30);
    e.ablak()->move(ide);
    e.ev().Megsem->click();
    e.nyit(1);
    ASSERT_TRUE(e.nyitva());
    EXPECT_EQ(e.ablak()->pos(), ide);
}
