// A dialog that disables the main window: nothing typed, clicked or turned on the window acts
// while it is open, menu keys included, and the dialog's own keys still do.

#include "Kornyezet.h"

#include "search/TKereses.h"
#include "search/TRegiMezok.h"
#include "search/TUgras.h"
#include "view/TerkepKeret.h"
#include "view/Vod.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <ostream>

using namespace vod;
using namespace vod::gui;
using namespace vod::gui::teszt;

namespace {

std::string letiltottTerkep(std::uint8_t terep) {
    TerkepAdat a;
    a.mezo(3, 4).terep = terep;
    a.mezo(3, 2).jelolt = 1; // Ctrl+N would unmark it
    return std::string(reinterpret_cast<const char*>(a.bajtok()), TerkepBajtok);
}

// What the window shows and holds that a key or a click could change.
struct Allapot {
    std::string bajtok;
    bool valtozott, classic;
    int col, row, leftCol, topRow;
    bool oldalpanel, nagyTerkep, lathato;
    bool operator==(const Allapot&) const = default;
};

void PrintTo(const Allapot& a, std::ostream* o) {
    *o << "{map " << std::hash<std::string>{}(a.bajtok) << (a.valtozott ? " changed" : "")
       << (a.classic ? " Classic" : " live") << ", cursor " << a.col << "," << a.row << ", view " << a.leftCol << ","
       << a.topRow << (a.oldalpanel ? ", side panel" : "") << (a.nagyTerkep ? ", overview" : "")
       << (a.lathato ? ", shown}" : ", closed}");
}

// A window in edit mode over a live and a Classic map, a name list for the edit dialog.
struct Letiltas {
    ProgramMappa m;
    std::shared_ptr<FelvettParbeszed> p = std::make_shared<FelvettParbeszed>();
    std::unique_ptr<TMain> w;
    Letiltas() {
        m.ir("vod.lst", "7 3 Kis olt\xE1r\r\n");
        m.ir("vod.dat", letiltottTerkep(7));
        m.ir("vod_classic.dat", letiltottTerkep(2));
        w = ablak(m, p, {"/mod"});
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    }
    Allapot allapot() {
        auto b = belso(*w);
        const Vod* v = racs(*w);
        return {std::string(reinterpret_cast<const char*>(b.terkep.adat.bajtok()), TerkepBajtok),
                b.terkep.TerkepValtozott,
                b.terkep.ClassicTerkep,
                v->Col(),
                v->Row(),
                v->LeftCol(),
                v->TopRow(),
                vezerlok(*w).KompPanel->isVisibleTo(w.get()),
                vezerlok(*w).NagyTerkepPanel->isVisibleTo(w.get()),
                w->isVisible()};
    }
};

struct LetiltoParbeszed {
    const char* nev;
    std::function<void(Letiltas&)> nyitas;
    std::function<QWidget*(Letiltas&)> ablak;
};

const LetiltoParbeszed LetiltoParbeszedek[] = {
    {"Mező módosítás",
     [](Letiltas& l) {
         // The first press of a double click moves the cursor; QTest sends only the second.
         const QPoint p(3 * 40 + 20, 2 * 40 + 20);
         QTest::mouseClick(racs(*l.w), Qt::LeftButton, {}, p);
         QTest::mouseDClick(racs(*l.w), Qt::LeftButton, {}, p);
     },
     [](Letiltas& l) -> QWidget* { return vezerlok(*l.w).Modositas; }},
    {"Keresés a térképen", [](Letiltas& l) { belso(*l.w).Kereses01Click(); },
     [](Letiltas& l) -> QWidget* { return vezerlok(*l.w).Kereses; }},
    {"Ugrás mezőre", [](Letiltas& l) { belso(*l.w).Kereses06Click(); },
     [](Letiltas& l) -> QWidget* { return nevSzerint<TUgras>(*l.w, QString()); }},
    {"Régi mezők keresése", [](Letiltas& l) { belso(*l.w).Kereses31Click(); },
     [](Letiltas& l) -> QWidget* { return nevSzerint<TRegiMezok>(*l.w, QString()); }},
    {"Keresés név szerint", [](Letiltas& l) { belso(*l.w).Kereses32Click(); },
     [](Letiltas& l) -> QWidget* { return nevSzerint<TNevKereses>(*l.w, QString()); }},
};

// The main window's keys: menu keys of every kind of handler (a map switch, a change of the
// map, the views, the quit), the grid's moving keys and the digits that edit in edit mode.
const QKeyCombination Billentyuk[] = {
    Qt::CTRL | Qt::Key_F6, Qt::CTRL | Qt::Key_N, Qt::Key_F3,          Qt::CTRL | Qt::Key_F3, Qt::Key_F4,
    Qt::Key_F6,            Qt::ALT | Qt::Key_X,  Qt::Key_F7,          Qt::CTRL | Qt::Key_G,  Qt::CTRL | Qt::Key_F7,
    Qt::Key_Q,             Qt::Key_T,            Qt::Key_W,           Qt::Key_N,             Qt::CTRL | Qt::Key_Z,
    Qt::CTRL | Qt::Key_V,  Qt::Key_Left,         Qt::Key_Right,       Qt::Key_Up,            Qt::Key_Down,
    Qt::Key_PageDown,      Qt::Key_End,          Qt::Key_5,           Qt::Key_Backspace,     Qt::ALT | Qt::Key_F,
    Qt::Key_Alt,
};

void gorgetes(QWidget* w, QPoint hol, int fok) {
    QWheelEvent e(hol, w->mapToGlobal(hol), QPoint(), QPoint(0, fok), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                  false);
    QApplication::sendEvent(w, &e);
}

} // namespace

TEST(Letiltott, ADialogThatDisablesTheWindowLeavesItsKeysClicksAndWheelWithoutEffect) {
    for (const LetiltoParbeszed& pa : LetiltoParbeszedek) {
        SCOPED_TRACE(pa.nev);
        Letiltas l;
        pa.nyitas(l);
        QWidget* d = pa.ablak(l);
        ASSERT_TRUE(d->isVisible());
        ASSERT_FALSE(l.w->isEnabled());
        ASSERT_TRUE(belso(*l.w).engedelyezett("Modositas01")); // the digits edit
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8(pa.nev));

        std::vector<QString> futott;
        belso(*l.w).kezeloFigyelo = [&](const QString& nev) { futott.push_back(nev); };
        const Allapot elotte = l.allapot();
        // The window holds the focus, as after a click on it on a desktop.
        l.w->activateWindow();
        for (const QKeyCombination k : Billentyuk) {
            SCOPED_TRACE(QKeySequence(k).toString().toStdString());
            for (QWidget* cel : {static_cast<QWidget*>(l.w.get()), static_cast<QWidget*>(racs(*l.w))}) {
                QTest::keyClick(cel, k.key(), k.keyboardModifiers());
                ASSERT_TRUE(d->isVisible());
                EXPECT_EQ(l.allapot(), elotte);
            }
        }
        // A click on another cell, a double click, a right click, a middle drag and a wheel turn.
        const QPoint masik(6 * 40 + 20, 5 * 40 + 20);
        QTest::mouseClick(racs(*l.w), Qt::LeftButton, {}, masik);
        QTest::mouseDClick(racs(*l.w), Qt::LeftButton, {}, masik);
        QTest::mouseClick(racs(*l.w), Qt::RightButton, {}, masik);
        QTest::mousePress(racs(*l.w), Qt::MiddleButton, {}, masik);
        QTest::mouseMove(racs(*l.w), masik + QPoint(200, 120));
        QTest::mouseRelease(racs(*l.w), Qt::MiddleButton, {}, masik + QPoint(200, 120));
        gorgetes(racs(*l.w), masik, -360);
        EXPECT_EQ(l.allapot(), elotte);
        EXPECT_TRUE(futott.empty()) << futott.front().toStdString();
        EXPECT_TRUE(l.p->kerdesek.empty());
        EXPECT_TRUE(l.p->uzenetek.empty());
        EXPECT_FALSE(l.w->isEnabled());

        // The dialog's own keys: digits typed into the go-to dialog's field, and Esc, which
        // closes it and gives the window its input back.
        if (auto* u = qobject_cast<TUgras*>(d)) {
            QLineEdit* oszlop = UgrasVezerlok(*u).UgrasOszlop;
            oszlop->clear();
            QTest::keyClicks(oszlop, "12");
            EXPECT_EQ(oszlop->text(), "12");
        }
        QTest::keyClick(d->focusWidget() ? d->focusWidget() : d, Qt::Key_Escape);
        EXPECT_FALSE(d->isVisible());
        EXPECT_TRUE(l.w->isEnabled());
        // And the window's keys act again.
        QTest::keyClick(l.w.get(), Qt::Key_F4);
        EXPECT_NE(l.allapot().oldalpanel, elotte.oldalpanel);
    }
}

// While a dialog disables the window, the pictures of the map and the cell keep their own
// colours: the compass, the four tiles, the object rows and the overview look as before.
TEST(Letiltott, ThePicturesOfTheSidePanelAndTheOverviewKeepTheirColours) {
    Letiltas l;
    auto* keret = l.w->findChild<TerkepKeret*>();
    ASSERT_TRUE(keret);
    for (int i = 1; i <= 20; ++i) keret->kompSorFrissites(i, static_cast<std::uint8_t>(1 + i % 17), static_cast<std::uint16_t>(i));
    belso(*l.w).File22Click(); // the overview of this map
    const Vezerlok v = vezerlok(*l.w);
    const auto kepek = [&] { return std::pair{v.KompPanel->grab().toImage(), v.TerkepFedo->grab().toImage()}; };
    const auto elotte = kepek();
    l.w->setEnabled(false);
    const auto utana = kepek();
    l.w->setEnabled(true);
    EXPECT_TRUE(elotte.first == utana.first) << "the side panel";
    EXPECT_TRUE(elotte.second == utana.second) << "the overview";
}
