// The history of undo and redo: steps of single cells and of the whole map, the typing of
// digits as one step, the bounds on steps and bytes, the saved state.

#include "edit/core/Visszavonas.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using namespace vod;

namespace {

// Value-initialised first, so every slot and flag the arguments don't cover is zero and two cells
// made here differ only in terrain, date and spare byte.
MezoRecord cella(std::uint8_t terep, std::uint16_t datum, std::uint8_t tartalek = 0) {
    MezoRecord m{};
    m.terep = terep;
    m.datum = datum;
    m.tartalek = tartalek;
    return m;
}

// Compares the raw bytes of both stores, so a lost spare byte counts as a difference even when
// every visible field agrees.
bool ugyanaz(const TerkepAdat& a, const TerkepAdat& b) {
    return std::memcmp(a.bajtok(), b.bajtok(), TerkepBajtok) == 0;
}

// Changes cell (x, y) of the store and records it, as a one-key command does.
void valtoztat(Visszavonas& v, TerkepAdat& a, int x, int y, const MezoRecord& uj, bool gepeles = false) {
    // Has to be a copy taken before the write: a reference would show the new value, and the step
    // would look as if nothing had changed.
    const MezoRecord elotte = a.mezo(x, y);
    a.mezo(x, y) = uj;
    v.cellaLepes(x, y, elotte, uj, gepeles);
}

} // namespace

TEST(Visszavonas, UndoAndRedoPutBackEveryByteOfTheCellAndTellWhere) {
    auto v = std::make_unique<Visszavonas>();
    TerkepAdat a;
    a.mezo(839, 127) = cella(5, 1234, 0x5A);
    // Called after the cell is filled in, so this content is the saved state that the two undos
    // must come back to.
    v->ujrakezdes(a);
    valtoztat(*v, a, 839, 127, cella(6, 10586, 0x5A));
    valtoztat(*v, a, 0, 0, cella(1, 7, 0xFF));

    auto h = v->visszavonas(a);
    ASSERT_TRUE(h);
    EXPECT_TRUE(h->egyCella);
    EXPECT_FALSE(h->teljes);
    EXPECT_EQ(h->x, 0);
    EXPECT_EQ(h->y, 0);
    EXPECT_EQ(a.mezo(0, 0).tartalek, 0);
    h = v->visszavonas(a);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->x, 839);
    EXPECT_EQ(h->y, 127);
    EXPECT_EQ(a.mezo(839, 127).terep, 5);
    EXPECT_EQ(a.mezo(839, 127).datum, 1234);
    EXPECT_EQ(a.mezo(839, 127).tartalek, 0x5A);
    // Two steps were recorded, so a third undo has nothing to give and returns an empty result.
    EXPECT_FALSE(v->visszavonas(a));
    EXPECT_TRUE(v->mentettAllapot(a));

    ASSERT_TRUE(v->ujra(a));
    EXPECT_EQ(a.mezo(839, 127).datum, 10586);
    ASSERT_TRUE(v->ujra(a));
    EXPECT_EQ(a.mezo(0, 0).tartalek, 0xFF);
    EXPECT_FALSE(v->ujra(a));
}

TEST(Visszavonas, ANewChangeAfterAnUndoDropsTheRedoSteps) {
    auto v = std::make_unique<Visszavonas>();
    TerkepAdat a;
    valtoztat(*v, a, 1, 1, cella(1, 0));
    valtoztat(*v, a, 2, 2, cella(2, 0));
    v->visszavonas(a);
    EXPECT_TRUE(v->vanUjra());
    valtoztat(*v, a, 3, 3, cella(3, 0));
    EXPECT_FALSE(v->vanUjra());
    // Two steps less the undone one, plus the new one: 1 + 1 = 2.
    EXPECT_EQ(v->lepesekSzama(), 2u);
    EXPECT_FALSE(v->ujra(a));
    EXPECT_EQ(a.mezo(2, 2).terep, 0);
}

TEST(Visszavonas, DigitsTypedOnOneCellAreOneStepUntilTheTypingIsClosed) {
    auto v = std::make_unique<Visszavonas>();
    TerkepAdat a;
    MezoRecord m = cella(5, 100);
    m.slotok[0] = {3, 0, 0};
    // Written straight into the store without a step, so number 0 is the state that undoing the
    // typing restores.
    a.mezo(4, 4) = m;
    // Each key's old value is the previous key's new one (0 to 1, 1 to 12, 12 to 123); merged,
    // they make one step from 0 to 123.
    for (std::uint16_t n : {1, 12, 123}) {
        m.slotok[0].szam = n;
        valtoztat(*v, a, 4, 4, m, true);
    }
    EXPECT_EQ(v->lepesekSzama(), 1u);
    // Typing on another cell, after a closing, or after another step starts a new step.
    m.slotok[0].szam = 7;
    valtoztat(*v, a, 5, 4, m, true);
    EXPECT_EQ(v->lepesekSzama(), 2u);
    v->gepelesLezarasa();
    m.slotok[0].szam = 78;
    valtoztat(*v, a, 5, 4, m, true);
    EXPECT_EQ(v->lepesekSzama(), 3u);
    valtoztat(*v, a, 6, 4, cella(9, 9));
    m.slotok[0].szam = 789;
    valtoztat(*v, a, 5, 4, m, true);
    // One step for cell (6, 4) and one for the typing after it, which can't join the earlier step
    // of (5, 4): 3 + 2 = 5.
    EXPECT_EQ(v->lepesekSzama(), 5u);

    for (int i = 0; i < 5; ++i) v->visszavonas(a);
    EXPECT_EQ(a.mezo(4, 4).slotok[0].szam, 0);
    EXPECT_EQ(a.mezo(5, 4).slotok[0].kategoria, 0);
    v->ujra(a);
    EXPECT_EQ(a.mezo(4, 4).slotok[0].szam, 123);
    // An undo closes the typing too: the next digit is a step of its own.
    v->visszavonas(a);
    v->ujra(a);
    m.slotok[0].szam = 1234;
    valtoztat(*v, a, 4, 4, m, true);
    // One redone step plus the new one; a merge would have left 1. The four steps still waiting
    // for redo are dropped.
    EXPECT_EQ(v->lepesekSzama(), 2u);
}

TEST(Visszavonas, AStepThatChangedNothingIsNotKept) {
    auto v = std::make_unique<Visszavonas>();
    TerkepAdat a;
    valtoztat(*v, a, 1, 1, MezoRecord{});
    // The whole-map pair brackets a change: the first call goes before the edits, the second after
    // them. With no edit between, no step results.
    v->teljesElotte(a);
    v->teljesUtana(a);
    EXPECT_EQ(v->lepesekSzama(), 0u);
    EXPECT_FALSE(v->vanVisszavonhato());
}

TEST(Visszavonas, AWholeMapStepKeepsOnlyTheChangedCellsAndRestoresTheStore) {
    auto v = std::make_unique<Visszavonas>();
    TerkepAdat a;
    for (int x = 0; x < Oszlopok; x += 7) a.mezo(x, x % Sorok) = cella(3, 500, 0x11);
    v->ujrakezdes(a);
    const TerkepAdat elotte = a;
    v->teljesElotte(a);
    // The three edits touch a spare byte alone, the last slot of the last cell, and a date alone,
    // so a comparison that skips any of these would miss a cell.
    a.mezo(0, 0).tartalek = 0x22;
    a.mezo(839, 127).slotok[19] = {17, 0x33, 65535};
    a.mezo(420, 64).datum = 1;
    v->teljesUtana(a);
    const TerkepAdat utana = a;
    EXPECT_EQ(v->lepesekSzama(), 1u);
    // The bound is 800 bytes, while the store holds 107,520 cells.
    EXPECT_LT(v->bajtok(), 3 * 200u + 200u); // three cells, not the store

    auto h = v->visszavonas(a);
    ASSERT_TRUE(h);
    EXPECT_TRUE(h->teljes);
    EXPECT_FALSE(h->egyCella);
    EXPECT_EQ(h->cellak, 3u);
    EXPECT_TRUE(ugyanaz(a, elotte));
    EXPECT_TRUE(v->mentettAllapot(a));
    v->ujra(a);
    EXPECT_TRUE(ugyanaz(a, utana));
    EXPECT_FALSE(v->mentettAllapot(a));
}

TEST(Visszavonas, AtMostAHundredStepsTheOldestDroppedFirst) {
    auto v = std::make_unique<Visszavonas>();
    TerkepAdat a;
    for (int i = 1; i <= 101; ++i) valtoztat(*v, a, i, 0, cella(1, static_cast<std::uint16_t>(i)));
    EXPECT_EQ(v->lepesekSzama(), 100u);
    int db = 0;
    while (v->visszavonas(a)) ++db;
    EXPECT_EQ(db, 100);
    // The 101st step pushed out the one for x = 1, so 100 undos never reach that cell.
    EXPECT_EQ(a.mezo(1, 0).datum, 1); // the first step is gone: its change stays
    EXPECT_EQ(a.mezo(2, 0).datum, 0);
}

TEST(Visszavonas, WithinSixtyFourMegabytesTheLastStepAlwaysKept) {
    auto v = std::make_unique<Visszavonas>();
    TerkepAdat a;
    // Every cell changed: 107,520 cells of 180 bytes, about 19.4 MB a step, so three fit.
    for (int k = 1; k <= 4; ++k) {
        v->teljesElotte(a);
        for (int x = 0; x < Oszlopok; ++x)
            for (int y = 0; y < Sorok; ++y) a.mezo(x, y).datum = static_cast<std::uint16_t>(k);
        v->teljesUtana(a);
        // Checked after each pass, since the bound must hold at every step. Four steps would need
        // about 77 MB against 67.1 million bytes; three need about 58.
        EXPECT_LE(v->bajtok(), 64u << 20) << k;
    }
    EXPECT_EQ(v->lepesekSzama(), 3u);
    while (v->visszavonas(a)) {}
    // Undoing goes from 4 to 3, 2 and 1; the first pass was dropped, so its date stays.
    EXPECT_EQ(a.mezo(839, 127).datum, 1);

    // A step over the bound on its own is still kept, as the only one.
    auto kicsi = std::make_unique<Visszavonas>(VisszavonasKorlat{100, 1000});
    valtoztat(*kicsi, a, 1, 1, cella(9, 9));
    // Ten changed cells at about 180 bytes each come to some 1,800, over the bound of 1,000, so
    // the small step before is given up for this one.
    kicsi->teljesElotte(a);
    for (int x = 0; x < 10; ++x) a.mezo(x, 5).terep = 20;
    kicsi->teljesUtana(a);
    EXPECT_EQ(kicsi->lepesekSzama(), 1u);
    ASSERT_TRUE(kicsi->visszavonas(a));
    EXPECT_EQ(a.mezo(9, 5).terep, 0);
    // The dropped step can't be undone, so its terrain stays on the map.
    EXPECT_EQ(a.mezo(1, 1).terep, 9);
    EXPECT_FALSE(kicsi->visszavonas(a));
}

TEST(Visszavonas, TheSavedStateIsTheLastLoadOrSave) {
    auto v = std::make_unique<Visszavonas>();
    TerkepAdat a;
    a.mezo(3, 3) = cella(4, 4);
    v->ujrakezdes(a);
    EXPECT_TRUE(v->mentettAllapot(a));
    valtoztat(*v, a, 3, 3, cella(5, 5));
    EXPECT_FALSE(v->mentettAllapot(a));
    v->mentve(a);
    EXPECT_TRUE(v->mentettAllapot(a));
    EXPECT_EQ(v->lepesekSzama(), 1u); // a save keeps the history
    v->visszavonas(a);
    // The save moved the mark to the edited map, so going back to the content first loaded now
    // counts as unsaved.
    EXPECT_FALSE(v->mentettAllapot(a));
    // Loading empties the history.
    v->ujrakezdes(a);
    EXPECT_EQ(v->lepesekSzama(), 0u);
    // The undo above left a step to redo, so this shows that loading clears that side as well.
    EXPECT_FALSE(v->vanUjra());
}

TEST(Visszavonas, WithoutStepsNothingIsRecorded) {
    auto v = std::make_unique<Visszavonas>(VisszavonasKorlat{0, 0});
    TerkepAdat a;
    EXPECT_FALSE(v->rogzit());
    // The helper still writes the cell to the map; only the recording is turned off by a limit of
    // zero steps.
    valtoztat(*v, a, 1, 1, cella(1, 1));
    EXPECT_FALSE(v->vanVisszavonhato());
}
