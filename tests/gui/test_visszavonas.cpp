// Undo and redo through the window: every kind of change comes back byte for byte, the view
// follows, the map-changed flag knows the state of the file, the Classic switch starts anew.

#include "Kornyezet.h"

#include "model/Datum.h"
#include "view/rajz/Kepek.h"
#include "view/Vod.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using namespace vod;
using namespace vod::gui;
using namespace vod::gui::teszt;

namespace {

const std::string Lista = "4 12 Kovacs\r\n3 407 Forras\r\n";

struct Nyitott : Ablak {
    explicit Nyitott(std::vector<std::string> args = {"MOD", "FULL"}) : Ablak(std::move(args), Lista) {
        racsMeret(*w, 11, 9);
    }
    Vod* g() { return racs(*w); }
    void kurzor(int col, int row) {
        g()->kurzorBeallitasa(col, row);
    }
    void kulcs(Qt::Key k, Qt::KeyboardModifiers mod = Qt::NoModifier) { QTest::keyClick(g(), k, mod); }
    TerkepAdat& adat() { return belso(*w).terkep.adat; }
    bool& valtozott() { return belso(*w).terkep.TerkepValtozott; }
    void visszavon() { kulcs(Qt::Key_Z, Qt::ControlModifier); }
    void ujra() { kulcs(Qt::Key_Y, Qt::ControlModifier); }
};

// A cell written out field by field.
constexpr auto R = cellaRekord;

// The whole store against another, naming the first cell that differs.
::testing::AssertionResult ugyanaz(const TerkepAdat& kapott, const TerkepAdat& vart) {
    for (int x = 0; x < Oszlopok; ++x)
        for (int y = 0; y < Sorok; ++y)
            if (std::memcmp(&kapott.mezo(x, y), &vart.mezo(x, y), sizeof(MezoRecord)) != 0)
                return ::testing::AssertionFailure() << "cell " << x << "," << y << " differs";
    return ::testing::AssertionSuccess();
}

// The cursor cell of the cell commands.
constexpr int X = 3, Y = 2;

// A map with a bit of everything, spare bytes included.
TerkepAdat alapTerkep() {
    TerkepAdat a;
    a.mezo(X, Y) = R(5, 0x5A, 1234, 1, 0, {{3, 0x11, 407}, {0, 0x22, 0}, {9, 0x33, 12}}, 7);
    a.mezo(2, 2) = R(8, 0x77, 4321, 1, 2, {{1, 0, 1}}, 3);
    a.mezo(10, 10) = R(2, 0x01, 99, 0, 1, {{7, 0, 3}}, 0);
    a.mezo(839, 127) = R(6, 0, 50, 1, 1, {}, 999);
    return a;
}

void jobbKattintas(Nyitott& n) {
    const QPoint hely(X * 40 + 20, Y * 40 + 20);
    // A move to where the pointer already is reports nothing.
    QTest::mouseMove(n.g(), hely + QPoint(40, 40));
    QTest::mouseMove(n.g(), hely);
    QTest::mouseClick(n.g(), Qt::RightButton, Qt::NoModifier, hely);
}

// A map file elsewhere, newer at the cursor cell, for the merges.
struct Forras {
    ProgramMappa m;
    QString ut;
    Forras() {
        TerkepAdat f;
        f.mezo(X, Y) = R(9, 0x44, 2000, 1, 1, {{4, 0x55, 12}}, 0);
        f.mezo(700, 100) = R(3, 0, 10, 1, 1, {}, 21);
        TerkepMentese(f, m.ut / "vod.dat");
        ut = QString::fromStdString((m.ut / "vod.dat").string());
    }
};

} // namespace

TEST(Visszavonas, EveryKindOfChangeIsUndoneAndRedoneByteForByte) {
    MaiNap ma;
    Nyitott n;
    Forras forras;
    n.p->megnyitasValasz = forras.ut;
    n.m.ir("vod.txt", "  3   2 OBJEKTUM 4 12\r\n  4   2 TEREP 7\r\n  4   2 JELOLT\r\n");
    n.m.ir("vh.txt", "3 2 M 9\r\n3 2 E 12\r\n5 5 T 407\r\n");
    const TerkepAdat alap = alapTerkep();
    using Lepes = std::function<void(Nyitott&)>;
    auto billentyu = [](Qt::Key k, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        return Lepes([k, mod](Nyitott& n) { n.kulcs(k, mod); });
    };
    struct Eset {
        const char* nev;
        Lepes lepes;
    } esetek[] = {
        {"Q", billentyu(Qt::Key_Q)},
        {"A", billentyu(Qt::Key_A)},
        {"U", billentyu(Qt::Key_U)},
        {"Y", billentyu(Qt::Key_Y)},
        {"E", billentyu(Qt::Key_E)},
        {"F", billentyu(Qt::Key_F)},
        {"S", billentyu(Qt::Key_S)},
        {"T", billentyu(Qt::Key_T)},
        {"W", billentyu(Qt::Key_W)},
        {"N", billentyu(Qt::Key_N)},
        {"comma", billentyu(Qt::Key_Comma)},
        {"full stop", billentyu(Qt::Key_Period)},
        {"Ctrl+N", billentyu(Qt::Key_N, Qt::ControlModifier)},
        {"digits typed, one step",
         [](Nyitott& n) {
             for (Qt::Key k : {Qt::Key_4, Qt::Key_2, Qt::Key_Backspace, Qt::Key_7}) n.kulcs(k);
             ASSERT_EQ(n.adat().mezo(X, Y).slotok[0].szam, 747);
         }},
        {"right click", jobbKattintas},
        {"paste",
         [](Nyitott& n) {
             n.kurzor(2, 2);
             n.kulcs(Qt::Key_C, Qt::ControlModifier);
             n.kurzor(X, Y);
             n.kulcs(Qt::Key_V, Qt::ControlModifier);
         }},
        {"the cell edit dialog's OK",
         [](Nyitott& n) {
             belso(*n.w).cellaSzerkeszto();
             TModositas& d = *vezerlok(*n.w).Modositas;
             ASSERT_TRUE(d.isVisible());
             const ModositasVezerlok v(d);
             QTest::mouseClick(v.MT[9], Qt::LeftButton);
             QTest::mouseClick(v.VB1, Qt::LeftButton);
             ASSERT_EQ(n.adat().mezo(X, Y).terep, 9);
         }},
        {"marking the search hits",
         [](Nyitott& n) {
             emit vezerlok(*n.w).Kereses->keresesValasztva(3, 0, false);
             n.kulcs(Qt::Key_F7, Qt::ControlModifier);
             belso(*n.w).Kereses02Click();
             ASSERT_EQ(n.adat().mezo(X, Y).jelolt, 1);
         }},
        {"text dump read", [](Nyitott& n) { belso(*n.w).File02Click(); }},
        {"game map import", [](Nyitott& n) { belso(*n.w).File07Click(); }},
        {"full-width merge", [](Nyitott& n) { belso(*n.w).File09Click(); }},
        {"428-wide merge", [](Nyitott& n) { belso(*n.w).File08Click(); }},
        {"marked-flag merge", [](Nyitott& n) { belso(*n.w).File11Click(); }},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        n.adat() = alap; // not a step: the history knows nothing of it
        n.kurzor(X, Y);
        e.lepes(n);
        ASSERT_TRUE(n.p->uzenetek.empty()) << n.p->uzenetek[0].toStdString();
        const TerkepAdat utana = n.adat();
        ASSERT_FALSE(ugyanaz(utana, alap)); // the command changed something

        n.visszavon();
        EXPECT_TRUE(ugyanaz(n.adat(), alap));
        n.ujra();
        EXPECT_TRUE(ugyanaz(n.adat(), utana));
        n.visszavon();
        n.kulcs(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_TRUE(ugyanaz(n.adat(), utana));
        n.ujra(); // nothing more to redo
        EXPECT_TRUE(ugyanaz(n.adat(), utana));
    }
}

TEST(Visszavonas, ASingleCellStepBringsTheCursorBackAndShowsTheCell) {
    MaiNap ma;
    Nyitott n;
    n.adat() = alapTerkep();
    n.kurzor(X, Y);
    n.kulcs(Qt::Key_Q); // terrain 6, today's date
    n.kurzor(8, 6);
    n.visszavon();
    EXPECT_EQ(n.g()->Col(), X);
    EXPECT_EQ(n.g()->Row(), Y);
    EXPECT_EQ(vezerlok(*n.w).DatumFelirat->text(), QStringLiteral("Dátum: 1998.7.24."));
    EXPECT_EQ(vezerlok(*n.w).KompFeliratok[0]->text(), QStringLiteral("Forras"));
    // The cell shows its old tile again (the inside of the tile, within the cursor frame).
    const QImage cella = n.g()->hatter().copy((X - n.g()->LeftCol()) * 40 + 2, (Y - n.g()->TopRow()) * 40 + 2, 1, 35);
    EXPECT_EQ(cella, kepek().MezokepNew.kep(5)->copy(2, 2, 1, 35));

    // Far off the view, the grid brings the cell into sight.
    n.kurzor(800, 120);
    n.kulcs(Qt::Key_W);
    n.kurzor(0, 0);
    n.visszavon();
    EXPECT_EQ(n.g()->Col(), 800);
    EXPECT_EQ(n.g()->Row(), 120);
    EXPECT_LE(n.g()->LeftCol(), 800);
    EXPECT_GT(n.g()->LeftCol() + n.g()->lathatoOszlopok(), 800);
}

TEST(Visszavonas, AfterAWholeMapStepTheOverviewIsRebuilt) {
    Nyitott n;
    Forras forras;
    n.p->megnyitasValasz = forras.ut;
    belso(*n.w).File22Click();
    const QImage elotte = vezerlok(*n.w).TerkepFedo->szines();
    belso(*n.w).File09Click();
    ASSERT_EQ(vezerlok(*n.w).TerkepFedo->szines(), elotte); // the merge leaves it to Ctrl+R
    n.visszavon();
    EXPECT_EQ(vezerlok(*n.w).TerkepFedo->szines(), elotte);
    n.ujra();
    EXPECT_NE(vezerlok(*n.w).TerkepFedo->szines(), elotte);
    belso(*n.w).File22Click();
    const QImage ujraUtan = vezerlok(*n.w).TerkepFedo->szines();
    n.visszavon();
    n.ujra();
    EXPECT_EQ(vezerlok(*n.w).TerkepFedo->szines(), ujraUtan);
}

TEST(Visszavonas, BackAtTheLoadedMapTheMapCountsAsUnchanged) {
    MaiNap ma;
    Nyitott elso;
    elso.w.reset();
    ProgramMappa& m = elso.m;
    TerkepMentese(alapTerkep(), m.ut / "vod.dat");
    auto p = std::make_shared<FelvettParbeszed>();
    auto w = ablak(m, p, {"MOD", "FULL"});
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    racs(*w)->kurzorBeallitasa(X, Y);
    bool& valtozott = belso(*w).terkep.TerkepValtozott;
    auto kulcs = [&](const char* k) { belso(*w).gyorsbillentyu(QKeySequence(QString::fromLatin1(k))); };

    kulcs("Q");
    ASSERT_TRUE(valtozott);
    kulcs("Ctrl+Z");
    EXPECT_FALSE(valtozott);
    kulcs("Ctrl+Y");
    EXPECT_TRUE(valtozott);
    kulcs("Ctrl+Z");

    // N twice gives the file's map again, and the command still counts as a change; any
    // undo or redo that does not end at the file's map sets the flag.
    kulcs("N");
    kulcs("N");
    EXPECT_TRUE(valtozott);
    kulcs("Ctrl+Z");
    EXPECT_TRUE(valtozott);
    kulcs("Ctrl+Z");
    EXPECT_FALSE(valtozott);

    // A text dump without object lines leaves the flag alone, and is a step all the same.
    m.ir("vod.txt", "  3   2 TEREP 11\r\n");
    belso(*w).File02Click();
    ASSERT_EQ(belso(*w).terkep.adat.mezo(X, Y).terep, 11);
    EXPECT_FALSE(valtozott);
    kulcs("Ctrl+Z");
    EXPECT_EQ(belso(*w).terkep.adat.mezo(X, Y).terep, 5);
    EXPECT_FALSE(valtozott);
    kulcs("Ctrl+Shift+Z");
    EXPECT_TRUE(valtozott);
    kulcs("Ctrl+Z");

    // Closing at the file's map asks nothing and writes nothing.
    const std::string fajl = m.olvas("vod.dat");
    w->close();
    EXPECT_TRUE(p->kerdesek.empty());
    EXPECT_EQ(m.olvas("vod.dat"), fajl);
}

TEST(Visszavonas, UndoWorksWithoutTheSwitchesAndNotUnderADialog) {
    Nyitott n(std::vector<std::string>{});
    n.adat() = alapTerkep();
    n.kurzor(X, Y);
    n.kulcs(Qt::Key_W);
    n.kulcs(Qt::Key_Comma);
    ASSERT_EQ(n.adat().mezo(X, Y).taj, 8);
    n.visszavon();
    EXPECT_EQ(n.adat().mezo(X, Y).taj, 7);
    EXPECT_EQ(n.adat().mezo(X, Y).ismert, 0);

    // While the cell edit dialog is open, the window takes no undo.
    belso(*n.w).cellaSzerkeszto();
    ASSERT_FALSE(n.w->isEnabled());
    belso(*n.w).Modositas08Click();
    EXPECT_EQ(n.adat().mezo(X, Y).ismert, 0);
    vezerlok(*n.w).Modositas->close();
    ASSERT_TRUE(n.w->isEnabled());
    belso(*n.w).Modositas08Click();
    EXPECT_EQ(n.adat().mezo(X, Y).ismert, 1);
}

TEST(Visszavonas, TheClassicSwitchEmptiesTheHistory) {
    Nyitott n;
    TerkepAdat classic;
    classic.mezo(X, Y).terep = 17;
    TerkepMentese(alapTerkep(), n.m.ut / "vod.dat");
    TerkepMentese(classic, n.m.ut / "vod_classic.dat");
    n.kurzor(X, Y);
    n.kulcs(Qt::Key_Q);
    n.p->valasz = false; // do not save
    n.kulcs(Qt::Key_F6, Qt::ControlModifier);
    ASSERT_TRUE(belso(*n.w).terkep.ClassicTerkep);
    n.visszavon();
    n.ujra();
    EXPECT_TRUE(ugyanaz(n.adat(), classic));
    EXPECT_FALSE(n.valtozott());
}

TEST(Visszavonas, DigitsTypedAfterACursorMoveAreAStepOfTheirOwn) {
    Nyitott n;
    n.adat() = alapTerkep(); // slot 1: category 3, number 407
    n.kurzor(X, Y);
    n.kulcs(Qt::Key_1);
    n.kulcs(Qt::Key_2);
    ASSERT_EQ(n.adat().mezo(X, Y).slotok[0].szam, 712); // 4071, then 712
    n.kulcs(Qt::Key_Right);
    n.kulcs(Qt::Key_Left);
    n.kulcs(Qt::Key_3);
    ASSERT_EQ(n.adat().mezo(X, Y).slotok[0].szam, 7123);
    n.visszavon();
    EXPECT_EQ(n.adat().mezo(X, Y).slotok[0].szam, 712);
    n.visszavon();
    EXPECT_EQ(n.adat().mezo(X, Y).slotok[0].szam, 407);
}

// The undo items are greyed out, and their keys run nothing, whenever the history has no step
// their way: at the start, at either end of the history, after a change and after the Classic
// switch.
TEST(Visszavonas, TheItemsAreEnabledExactlyWhenThereIsAStepTheirWay) {
    Nyitott n;
    TerkepMentese(TerkepAdat{}, n.m.ut / "vod_classic.dat");
    std::vector<QString> futott;
    belso(*n.w).kezeloFigyelo = [&](const QString& nev) { futott.push_back(nev); };
    n.kurzor(X, Y);
    struct Lepes {
        const char* mi;
        std::function<void()> tett;
        bool visszavonhato, ujra;
    } lepesek[] = {
        {"start", [] {}, false, false},
        {"Q", [&] { n.kulcs(Qt::Key_Q); }, true, false},
        {"Q again", [&] { n.kulcs(Qt::Key_Q); }, true, false},
        {"undo", [&] { n.visszavon(); }, true, true},
        {"undo to the start", [&] { n.visszavon(); }, false, true},
        {"redo", [&] { n.ujra(); }, true, true},
        {"Ctrl+Shift+Z to the end", [&] { n.kulcs(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }, true, false},
        {"undo, then a change", [&] { n.visszavon(); n.kulcs(Qt::Key_A); }, true, false},
        {"Classic switch", [&] { n.kulcs(Qt::Key_F6, Qt::ControlModifier); }, false, false},
    };
    n.p->valasz = false; // the switch's save question: no
    for (const Lepes& l : lepesek) {
        l.tett();
        EXPECT_EQ(belso(*n.w).menuPont("Modositas08")->isEnabled(), l.visszavonhato) << l.mi;
        EXPECT_EQ(belso(*n.w).menuPont("Modositas09")->isEnabled(), l.ujra) << l.mi;
        EXPECT_EQ(belso(*n.w).engedelyezett("Modositas08"), l.visszavonhato) << l.mi;
        EXPECT_EQ(belso(*n.w).engedelyezett("Modositas09"), l.ujra) << l.mi;
        EXPECT_EQ(belso(*n.w).engedelyezett("Modositas10"), l.ujra) << l.mi;
        // A greyed item's key does nothing, and no other item runs in its place.
        const TerkepAdat elotte = n.adat();
        futott.clear();
        if (!l.visszavonhato) n.visszavon();
        if (!l.ujra) {
            n.ujra();
            n.kulcs(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        }
        EXPECT_TRUE(futott.empty()) << l.mi << ": " << (futott.empty() ? "" : futott.front().toStdString());
        EXPECT_TRUE(ugyanaz(n.adat(), elotte)) << l.mi;
    }
    ASSERT_TRUE(belso(*n.w).terkep.ClassicTerkep);
}
