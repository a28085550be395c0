// What the views show anew after each kind of change of the map.

#include "view/core/Frissites.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace vod;

namespace vod {
// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// Frissites; without it a failed comparison would show the struct as raw bytes. racs is printed as
// its number.
void PrintTo(const Frissites& f, std::ostream* o) {
    *o << "{kurzor " << f.kurzorACellara << ", racs " << static_cast<int>(f.racs) << ", allapot " << f.allapot
       << ", kompPanel " << f.kompPanel << ", ismert " << f.ismertFelirat << ", kattintas " << f.kattintas
       << ", nagyTerkep " << f.nagyTerkep << ", talalatKep " << f.talalatKep << "}";
}
} // namespace vod

TEST(Frissites, EachKindOfChangeRefreshesWhatItTouched) {
    using R = Frissites::Racs;
    // kurzor, racs, allapot, kompPanel, ismertFelirat, kattintas, nagyTerkep, talalatKep
    struct Eset {
        const char* nev;
        Valtozas v;
        // Filled by position, in the order of the comment above; members left out take their
        // defaults. {false, R::Cella, true} thus asks for the cell and the status line and leaves
        // the five after them alone. The bools look alike to the compiler, so swapping two of them
        // in Frissites would change what the rows mean without an error.
        Frissites f;
    } esetek[] = {
        {"terrain: the cell and the status line", Valtozas::Terep, {false, R::Cella, true}},
        {"a cleared cell likewise", Valtozas::MezoTorles, {false, R::Cella, true}},
        {"objects: the cell only", Valtozas::Ikon, {false, R::Cella}},
        {"a mark: the cell only", Valtozas::Jeloles, {false, R::Cella}},
        {"typing: the cell only", Valtozas::Gepeles, {false, R::Cella}},
        {"known flag: the cell and the known label alone", Valtozas::Ismertseg,
         {false, R::Cella, false, false, true}},
        {"region: the status line alone, the cell is not redrawn", Valtozas::Taj, {false, R::Semmi, true}},
        {"the edit dialog: the cell, the status line and the side panel", Valtozas::MezoBeiras,
         {false, R::Cella, true, true}},
        {"paste: every visible cell, no status line", Valtozas::Beillesztes, {false, R::Teljes}},
        {"unmark all: every visible cell", Valtozas::JelolesTorles, {false, R::Teljes}},
        {"marking the hits: nothing at once", Valtozas::TalalatJeloles, {}},
        {"the text dump read: the grid and its click handling", Valtozas::SzovegBeolvasas,
         {false, R::Teljes, false, false, false, true}},
        {"a merge: the grid and its click handling, the overview as it was", Valtozas::TeljesTerkep,
         {false, R::Teljes, false, false, false, true}},
        {"a backup loaded: the overview too", Valtozas::Visszatoltes,
         {false, R::Teljes, false, false, false, true, true}},
        {"the Classic/live switch: the grid and the overview, the status line as it was", Valtozas::TerkepValtas,
         {false, R::Teljes, false, false, false, false, true}},
        {"the journal put back after the switch: the status line and the side panel", Valtozas::NaploVisszaallitas,
         {false, R::Semmi, true, true}},
        {"undo of one cell: the cursor to it, the cell", Valtozas::LepesCella,
         {true, R::Cella, false, false, false, true}},
        {"undo of several cells: the grid", Valtozas::LepesCellak, {false, R::Teljes, false, false, false, true}},
        {"undo of a whole-map change: the overview and its hits too", Valtozas::LepesTeljes,
         {false, R::Teljes, false, false, false, true, true, true}},
        {"the same of one cell: the cursor to it first", Valtozas::LepesTeljesCella,
         {true, R::Teljes, false, false, false, true, true, true}},
    };
    // The whole struct is compared, so a refresh too many fails just like one too few. EXPECT goes
    // on after a failure, and nev tells which kind was wrong.
    for (const auto& e : esetek) EXPECT_EQ(ValtozasFrissitese(e.v), e.f) << e.nev;
}

// The first argument marks a whole-map step, the second a step of one cell. They vary
// independently, hence four kinds. The two for one cell are also the two rows above with kurzor
// set.
TEST(Frissites, AnUndoStepIsOfTheKindOfWhatItChanged) {
    EXPECT_EQ(LepesValtozasa(false, true), Valtozas::LepesCella);
    EXPECT_EQ(LepesValtozasa(false, false), Valtozas::LepesCellak);
    EXPECT_EQ(LepesValtozasa(true, false), Valtozas::LepesTeljes);
    EXPECT_EQ(LepesValtozasa(true, true), Valtozas::LepesTeljesCella);
}

TEST(Frissites, OnlyTheTextDumpReadShowsWhatItDidBeforeItsError) {
    // Counts on the kinds being numbered from 0 without gaps and on LepesTeljesCella being the
    // last; a kind put after it would not be tried here.
    for (int i = 0; i <= static_cast<int>(Valtozas::LepesTeljesCella); ++i) {
        const auto v = static_cast<Valtozas>(i);
        EXPECT_EQ(HibaUtanIsFrissul(v), v == Valtozas::SzovegBeolvasas) << i;
    }
}
