// The cell edit dialog, opened by a double click on the grid.

#include "Kornyezet.h"

#include "edit/TModositas.h"
#include "model/Datum.h"
#include "view/rajz/Kepek.h"
#include "view/Vod.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using namespace vod;
using namespace vod::gui;
using namespace vod::gui::teszt;

namespace {

// cp1250: "Kovács", "Kis oltár", "Erdő".
const std::string Lista = "4 12 Kov\xE1" "cs\r\n4 30 Torony\r\n7 3 Kis olt\xE1r\r\n999 5 Puszta\r\n999 12 Erd\xF5\r\n";

// Pins the program's idea of today for the life of the object; the destructor hands back nullopt,
// so later tests do not inherit the date. A test that compares a written datum with Ma has to hold
// one before OK is clicked, since the dialog stamps the cell at that moment.
struct RogzitettNap {
    RogzitettNap() {
        maiNapBeallitasa(std::chrono::year_month_day{std::chrono::year{2024}, std::chrono::March, std::chrono::day{1}});
    }
    ~RogzitettNap() { maiNapBeallitasa(std::nullopt); }
};
// Tied to the date set in RogzitettNap: change one and the other must follow, or the datum checks
// fail.
constexpr std::uint16_t Ma = 10586; // 1 March 2024

// A main window whose dialog is driven by real mouse and key events. mezo() and nyit() must name
// the same cell, (3, 2), or the checks would read a cell the dialog never opened on.
struct Szerkeszto : Ablak {
    explicit Szerkeszto(const std::string& lst = Lista) : Ablak({}, lst) {}
    TModositas& d() { return *vezerlok(*w).Modositas; }
    ModositasVezerlok v() { return ModositasVezerlok(d()); }
    // A reference into the live map, not a copy: a test may fill the cell through it before
    // opening and read the result through it after OK.
    MezoRecord& mezo() { return belso(*w).terkep.adat.mezo(3, 2); }
    void nyit() {
        // The first press of a double click moves the cursor; QTest sends only the second.
        const QPoint p(3 * 40 + 20, 2 * 40 + 20);
        // The point is the middle of cell (3, 2) with 40 pixel cells: x = 3 * 40 + 20 = 140, y = 2
        // * 40 + 20 = 100.
        QTest::mouseClick(racs(*w), Qt::LeftButton, {}, p);
        QTest::mouseDClick(racs(*w), Qt::LeftButton, {}, p);
        ASSERT_TRUE(d().isVisible());
    }
    // On the box itself: the check box takes clicks on its box and its text only.
    void pipa() { QTest::mouseClick(v().VIsmert, Qt::LeftButton, {}, QPoint(6, 8)); }
    // Sends the key straight to the given control db times. On a closed combo box each Down or Up
    // moves the choice by one, while Home and End jump to the first and last item.
    void kulcs(QWidget* c, Qt::Key k, int db = 1) {
        for (int i = 0; i < db; ++i) QTest::keyClick(c, k);
    }
    // A cell with a bit of everything: names the list holds and does not hold, an empty slot
    // between used ones, a category without an item, and bytes the dialog must not touch.
    void mintaMezo(std::uint16_t taj) {
        MezoRecord& m = mezo();
        // Starts from an empty record, so the slots not named below are category 0 and a second
        // call leaves nothing of the first.
        m = MezoRecord{};
        m.terep = 6;
        m.tartalek = 0x5A;
        m.datum = 3;
        m.ismert = 1;
        m.jelolt = 1;
        m.taj = taj;
        // The order is category, reserved byte, number. Slots count from 0 here and from 1 in the
        // dialog's K and KS, so slotok[10] is shown by K[11] and KS[11].
        m.slotok[0] = {4, 0x11, 12};
        m.slotok[2] = {7, 0, 99};
        m.slotok[3] = {7, 0, 3};
        m.slotok[10] = {4, 0, 30};
        // The category list ends at index 17, so 25 can't be shown; the slot is here to prove that
        // OK carries such a pair through unchanged.
        m.slotok[11] = {25, 0, 777};
        m.slotok[19] = {7, 0, 3};
    }
};

QStringList tetelek(const QComboBox* l) {
    QStringList t;
    for (int i = 0; i < l->count(); ++i) t << l->itemText(i);
    return t;
}

// Compares pixels. Both sides are brought to one format first, because a picture that went through
// a pixmap may come back in another one.
bool kepe(const QLabel* l, const QImage& k) {
    return l->pixmap().toImage().convertToFormat(QImage::Format_ARGB32) == k.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

TEST(Modositas, DoubleClickShowsTheCursorCellCentredOverTheDisabledWindow) {
    Szerkeszto s;
    s.mintaMezo(12);
    // Moved off its first place, so that the position check below depends on the window's own
    // position.
    s.w->move(300, 200);
    s.nyit();
    EXPECT_FALSE(s.w->isEnabled());
    EXPECT_TRUE(s.d().isEnabled());
    EXPECT_EQ(s.d().windowTitle(), "Mező módosítás");
    // (600 - 611) / 2 and (450 - 491) / 2, cut toward zero.
    EXPECT_EQ(s.d().frameGeometry().topLeft(), s.w->frameGeometry().topLeft() + QPoint(-5, -20));

    EXPECT_EQ(belso(s.d()).ValasztottTerep, 6);
    EXPECT_TRUE(s.v().Timer->isActive());
    EXPECT_EQ(tetelek(s.v().KT), QStringList({"nincs tájegység", "5 Puszta", "12 Erdő"}));
    EXPECT_EQ(s.v().KT->currentText(), "12 Erdő");
    EXPECT_TRUE(s.v().VIsmert->isChecked());
    EXPECT_EQ(s.v().VIsmert->text(), "Ismert");
    // The focus starts on the region list, and Tab goes through the fixed controls first.
    EXPECT_EQ(s.d().focusWidget(), s.v().KT);
    EXPECT_EQ(s.v().KT->nextInFocusChain(), s.v().VIsmert);
    EXPECT_EQ(s.v().K[20]->count(), 18);
    EXPECT_EQ(s.v().K[20]->itemText(0), "üres");
    EXPECT_EQ(s.v().K[20]->itemText(17), "NJK");
    EXPECT_EQ(tetelek(s.v().KS[1]), QStringList({"0 ISMERETLEN", "12 Kovács", "30 Torony"}));
    // Slots count from 1. kategoria is the index expected in K, where -1 means that no item is
    // chosen.
    struct Eset {
        int slot, kategoria;
        QString szam; // the chosen number item; empty for an empty list
    } esetek[] = {
        {1, 4, "12 Kovács"},
        {2, 0, ""},             // "üres": no numbers
        {3, 7, "0 ISMERETLEN"}, // 99 is not in the name list
        {4, 7, "3 Kis oltár"},
        {11, 4, "30 Torony"},   // the right column
        {12, -1, ""},           // category 25 has no item
        {20, 7, "3 Kis oltár"},
    };
    for (const auto& e : esetek) {
        EXPECT_EQ(s.v().K[e.slot]->currentIndex(), e.kategoria) << e.slot;
        EXPECT_EQ(s.v().KS[e.slot]->currentText(), e.szam) << e.slot;
        // An empty expected text must go with a list without items, not merely with a list where
        // nothing is chosen.
        EXPECT_EQ(s.v().KS[e.slot]->count() == 0, e.szam.isEmpty()) << e.slot;
    }
}

// Walks one cell through the different fates of a slot: emptied, filled from empty, category
// changed, and left alone with a known, an unknown or an unlisted value.
TEST(Modositas, OkWritesTheChoicesIntoTheCellSlotBySlot) {
    RogzitettNap nap;
    Szerkeszto s;
    s.mintaMezo(99); // a region the list does not hold
    s.nyit();
    TModositas& d = s.d();
    const ModositasVezerlok v(d);
    EXPECT_EQ(v.KT->currentText(), "nincs tájegység");
    QTest::mouseClick(v.MT[9], Qt::LeftButton);
    s.pipa();
    EXPECT_EQ(v.VIsmert->text(), "Ismeretlen");
    s.kulcs(v.K[1], Qt::Key_Home); // "üres"
    EXPECT_EQ(v.KS[1]->count(), 0);
    // From "üres" at index 0, four steps reach category 4. Its number list is filled anew and
    // starts at "0 ISMERETLEN"; End then picks the last item, "30 Torony", so slot 2 is expected
    // as {4, 30}.
    s.kulcs(v.K[2], Qt::Key_Down, 4); // "épület"
    EXPECT_EQ(v.KS[2]->currentText(), "0 ISMERETLEN");
    s.kulcs(v.KS[2], Qt::Key_End);
    // Category 7 goes to 6, and the old number 3 does not come along: the slot ends as {6, 0}.
    s.kulcs(v.K[4], Qt::Key_Up); // "szörnyfészek" instead of "oltár"
    EXPECT_EQ(v.KS[4]->currentText(), "0 ISMERETLEN");
    QTest::mouseClick(v.VB1, Qt::LeftButton);

    EXPECT_FALSE(d.isVisible());
    EXPECT_FALSE(v.Timer->isActive());
    EXPECT_TRUE(s.w->isEnabled());
    EXPECT_TRUE(belso(*s.w).terkep.TerkepValtozott);
    const MezoRecord& m = s.mezo();
    EXPECT_EQ(m.terep, 9);
    EXPECT_EQ(m.datum, Ma);
    EXPECT_EQ(m.ismert, 0);
    // Region 99 had no item, so the dialog stood on "nincs tájegység", and OK writes that choice
    // as 0.
    EXPECT_EQ(m.taj, 0);
    EXPECT_EQ(m.jelolt, 1);
    EXPECT_EQ(m.tartalek, 0x5A);
    EXPECT_EQ(m.slotok[0].tartalek, 0x11);
    struct Eset {
        // Slot 3 was not touched, yet its 99 becomes 0, because the list could only show "0
        // ISMERETLEN" for it. Slot 12 keeps 25 and 777, as its category has no item at all.
        int slot, kategoria, szam;
    } esetek[] = {{1, 0, 0}, {2, 4, 30}, {3, 7, 0}, {4, 6, 0}, {5, 0, 0}, {11, 4, 30}, {12, 25, 777}, {20, 7, 3}};
    for (const auto& e : esetek) {
        EXPECT_EQ(m.slotok[e.slot - 1].kategoria, e.kategoria) << e.slot;
        EXPECT_EQ(m.slotok[e.slot - 1].szam, e.szam) << e.slot;
    }
    // The status line and the side panel show the cell as written.
    EXPECT_EQ(vezerlok(*s.w).IsmertFelirat->text(), "Ismeretlen Terület");
    EXPECT_EQ(vezerlok(*s.w).KompFeliratok[1]->text(), "Torony");
}

// With no object names the number lists stay empty even for categories 4 and 7, so OK writes
// number 0 and the stored 12 and 3 are gone. The changed flag and the date are set although
// nothing was chosen.
TEST(Modositas, WithoutObjectNamesOkKeepsTheCategoriesAndStampsAnUnchangedCell) {
    RogzitettNap nap;
    Szerkeszto s("999 12 Erd\xF5\r\n");
    MezoRecord& m = s.mezo();
    m.terep = 30; // no tile: given back as it is
    m.taj = 12;
    m.slotok[0] = {4, 0, 12};
    m.slotok[1] = {7, 0, 3};
    s.nyit();
    for (int i = 1; i <= 20; ++i) EXPECT_EQ(s.v().KS[i]->count(), 0) << i;
    QTest::mouseClick(s.v().VB1, Qt::LeftButton);
    EXPECT_TRUE(belso(*s.w).terkep.TerkepValtozott);
    EXPECT_EQ(m.datum, Ma);
    EXPECT_EQ(m.terep, 30);
    EXPECT_EQ(m.taj, 12);
    EXPECT_EQ(m.ismert, 0);
    EXPECT_EQ(m.slotok[0].kategoria, 4);
    EXPECT_EQ(m.slotok[0].szam, 0);
    EXPECT_EQ(m.slotok[1].kategoria, 7);
    EXPECT_EQ(m.slotok[1].szam, 0);
}

TEST(Modositas, CancelEscAndTheCloseBoxLeaveTheCellAndEnableTheWindow) {
    Szerkeszto s;
    s.mintaMezo(12);
    // A copy, since mezo() gives a reference that would follow a change and make the comparison
    // below meaningless.
    const MezoRecord elotte = s.mezo();
    struct Eset {
        const char* nev;
        std::function<void(TModositas&)> bezaras;
    } esetek[] = {
        {"Mégsem", [](TModositas& d) { QTest::mouseClick(ModositasVezerlok(d).VB2, Qt::LeftButton); }},
        {"Esc", [](TModositas& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"close box", [](TModositas& d) { d.close(); }},
        {"Enter on Mégsem",
         [](TModositas& d) {
             // With the focus on this button Return must count as cancel, not as OK.
             QPushButton* megsem = ModositasVezerlok(d).VB2;
             megsem->setFocus();
             QTest::keyClick(megsem, Qt::Key_Return);
         }},
    };
    // One dialog serves all the cases in turn, so the edits thrown away in one round are what the
    // next opening has to clear.
    for (const auto& e : esetek) {
        s.nyit();
        TModositas& d = s.d();
        const ModositasVezerlok v(d);
        // Every opening shows the cell afresh, whatever was chosen the time before.
        EXPECT_EQ(belso(d).ValasztottTerep, 6) << e.nev;
        EXPECT_EQ(v.K[1]->currentIndex(), 4) << e.nev;
        EXPECT_TRUE(v.VIsmert->isChecked()) << e.nev;
        QTest::mouseClick(v.MT[9], Qt::LeftButton);
        s.pipa();
        s.kulcs(v.K[1], Qt::Key_Home);
        QTest::keyClick(v.K[2], Qt::Key_Return); // Enter in a list writes nothing
        EXPECT_TRUE(d.isVisible()) << e.nev;
        e.bezaras(d);
        EXPECT_FALSE(d.isVisible()) << e.nev;
        EXPECT_FALSE(v.Timer->isActive()) << e.nev;
        EXPECT_TRUE(s.w->isEnabled()) << e.nev;
        EXPECT_FALSE(belso(*s.w).terkep.TerkepValtozott) << e.nev;
        // Compares the whole record byte by byte, reserved bytes and date included.
        EXPECT_EQ(std::memcmp(&s.mezo(), &elotte, sizeof elotte), 0) << e.nev;
        // The tile chosen before closing must be back to its plain picture, or the next opening
        // would show two marked tiles.
        EXPECT_TRUE(kepe(v.MT[9], kepek().MezokepNew.kepek[9])) << e.nev;
    }
}

TEST(Modositas, TheChosenTileBlinksAndAClickMovesTheChoice) {
    Szerkeszto s;
    s.mintaMezo(0);
    // sima holds the plain pictures and jelolt the marked ones of the same tile set.
    struct Eset {
        bool regi; // "Régi típusú mezőképek"
        const KepLista& sima;
        const KepLista& jelolt;
    } esetek[] = {{false, kepek().MezokepNew, kepek().NMezokepNew}, {true, kepek().MezokepOld, kepek().NMezokepOld}};
    for (const auto& e : esetek) {
        // The click handler flips the setting, so it is called only when the menu item does not
        // yet stand as the case needs.
        if (belso(*s.w).menuPont("Beallit06")->isChecked() != e.regi) belso(*s.w).Beallit06Click();
        // If the two pictures were the same, the blink checks below would pass without showing
        // anything.
        ASSERT_FALSE(e.sima.kepek[6] == e.jelolt.kepek[6]);
        s.nyit();
        TModositas& d = s.d();
        const ModositasVezerlok v(d);
        for (int j : {0, 6, 24}) EXPECT_TRUE(kepe(v.MT[j], e.sima.kepek[j])) << j;
        // Two ticks show both pictures of the chosen tile.
        belso(d).TimerTimer();
        // The test does not assume which picture the first tick brings; it notes it and asks the
        // second tick for the other one.
        const bool jeloltElobb = kepe(v.MT[6], e.jelolt.kepek[6]);
        EXPECT_TRUE(jeloltElobb || kepe(v.MT[6], e.sima.kepek[6]));
        belso(d).TimerTimer();
        EXPECT_TRUE(kepe(v.MT[6], (jeloltElobb ? e.sima : e.jelolt).kepek[6]));

        // A click also sets the phase of the blink: the new tile is marked at once, without
        // waiting for a tick, and the old one turns plain. The next tick must therefore show tile
        // 9 plain.
        QTest::mouseClick(v.MT[9], Qt::LeftButton);
        EXPECT_EQ(belso(d).ValasztottTerep, 9);
        EXPECT_TRUE(kepe(v.MT[6], e.sima.kepek[6]));
        EXPECT_TRUE(kepe(v.MT[9], e.jelolt.kepek[9]));
        belso(d).TimerTimer();
        EXPECT_TRUE(kepe(v.MT[9], e.sima.kepek[9]));
        belso(d).TimerTimer();
        EXPECT_TRUE(kepe(v.MT[9], e.jelolt.kepek[9]));
        EXPECT_TRUE(kepe(v.MT[6], e.sima.kepek[6]));

        QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_TRUE(kepe(v.MT[9], e.sima.kepek[9]));
    }
}

// Runs the dialog over a bare widget, without the main window: the names, the cell and the
// pictures come in through the constructor, and the result leaves only by the mezoIrva signal.
TEST(Modositas, OverAnyWindowTheDialogWritesNothingItselfAndAnswersWithTheCell) {
    RogzitettNap nap;
    QWidget fo;
    fo.resize(700, 600);
    auto* fokusz = new QWidget(&fo);
    auto* masik = new QWidget(&fo);
    for (QWidget* w : {fokusz, masik}) w->setFocusPolicy(Qt::StrongFocus);
    fo.show();
    // The focus starts on the other widget, so finding it on fokusz after OK shows that the dialog
    // put it there.
    masik->setFocus();
    Nevlista nevek;
    nevek.ObjektumNevek = {{7, 3, "Kis olt\xE1r"}, {7, 31, "Nagy"}};
    nevek.Tajegysegek = {{5, "Puszta"}};
    MezoRecord cella{};
    cella.terep = 5;
    cella.taj = 5;
    cella.ismert = 1;
    cella.slotok[0] = {7, 0, 3};
    const MezoRecord eredeti = cella;
    // The dialog gets the address of nevek and a function that reads cella by reference, so both
    // are declared before it and outlive it.
    TModositas d({&fo, fokusz, &nevek, [&] { return HelyesMezo{3, 2, cella}; },
                  [](bool jelolt) -> const KepLista& { return jelolt ? kepek().NMezokepNew : kepek().MezokepNew; }});
    struct Valasz {
        int x, y;
        MezoRecord m;
    };
    // Keeps a copy of each answer, as the signal passes the record by reference.
    std::vector<Valasz> valaszok;
    QObject::connect(&d, &TModositas::mezoIrva,
                     [&](int x, int y, const MezoRecord& m) { valaszok.push_back({x, y, m}); });

    const ModositasVezerlok v(d);
    d.megnyitas();
    EXPECT_FALSE(fo.isEnabled());
    EXPECT_EQ(v.KT->currentIndex(), 1); // "5 Puszta"
    EXPECT_EQ(v.K[1]->currentIndex(), 7);
    EXPECT_EQ(v.KS[1]->currentIndex(), 1); // "3 Kis oltár"
    QTest::mouseClick(v.MT[9], Qt::LeftButton);
    // Index 0 is the unknown item, 1 is number 3 and 2 is number 31, which is the number expected
    // in the answer.
    v.KS[1]->setCurrentIndex(2); // "31 Nagy"
    QTest::mouseClick(v.VB1, Qt::LeftButton);

    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(fo.isEnabled());
    EXPECT_EQ(fo.focusWidget(), fokusz); // the focus goes back where the owner said
    EXPECT_EQ(std::memcmp(&cella, &eredeti, sizeof cella), 0); // the owner writes, not the dialog
    // Stops the test here if there was no answer, since the lines below index the first one.
    ASSERT_EQ(valaszok.size(), 1u);
    EXPECT_EQ(valaszok[0].x, 3);
    EXPECT_EQ(valaszok[0].y, 2);
    EXPECT_EQ(valaszok[0].m.terep, 9);
    EXPECT_EQ(valaszok[0].m.taj, 5);
    EXPECT_EQ(valaszok[0].m.ismert, 1);
    EXPECT_EQ(valaszok[0].m.slotok[0].kategoria, 7);
    EXPECT_EQ(valaszok[0].m.slotok[0].szam, 31);
    EXPECT_EQ(valaszok[0].m.datum, Ma);

    // Cancel answers nothing.
    d.megnyitas();
    QTest::mouseClick(v.VB2, Qt::LeftButton);
    EXPECT_EQ(valaszok.size(), 1u);
    EXPECT_TRUE(fo.isEnabled());
}
