/*
 * Turns stored names into the lists a dialog offers, and checks each item's text, the number it
 * carries and the index chosen at the start. SzamListaFeltoltes picks the names of one category,
 * and TajLista does the same for regions. TetelSzama reads the number from an item's text, and
 * TetelSzamSzerint finds the item for a number. The tests share one small name list whose order,
 * repeated number and similar prefixes make the rules visible.
 */
#include "model/Nevlista.h"

#include <gtest/gtest.h>

using namespace vod;

namespace {

// Category 7 is mixed with category 4, is not sorted and has number 3 twice. The literal "Kov\xE1"
// "cs" is split because a hex escape would otherwise take the c as another digit.
Nevlista nevek() {
    Nevlista l;
    l.ObjektumNevek = {{7, 3, "Kis olt\xE1r"}, {4, 12, "Kov\xE1" "cs"}, {7, 0, "Nulla"}, {7, 31, "Nagy"},
                       {7, 3, "M\xE1sodik"}, {7, 300, "Harmadik"}};
    l.Tajegysegek = {{12, "Erd\xF5"}, {5, "Puszta"}};
    return l;
}

} // namespace

TEST(SzamLista, NumbersOfOneCategoryInListOrderWithTheChosenOne) {
    const Nevlista l = nevek();
    // List order is kept and both entries of number 3 stay. The entry named "Nulla" does not
    // appear: item 0 has a fixed text.
    const std::vector<std::string> oltarok = {"0 ISMERETLEN", "3 Kis olt\xE1r", "31 Nagy", "3 M\xE1sodik",
                                              "300 Harmadik"};
    struct Eset {
        int c, n;
        std::vector<std::string> tetelek;
        int valasztott;
    } esetek[] = {
        {7, 0, oltarok, 0},
        {7, 3, oltarok, 1},   // the first item of number 3
        {7, 30, oltarok, 0},  // "300 ..." and "31 ..." do not begin with "30 "
        {7, 300, oltarok, 4},
        {4, 12, {"0 ISMERETLEN", "12 Kov\xE1" "cs"}, 1},
        {5, 0, {"0 ISMERETLEN"}, 0}, // a category without names
        {0, 3, {}, -1},
    };
    for (const auto& e : esetek) {
        ValasztoLista v = SzamListaFeltoltes(l, e.c, e.n);
        EXPECT_EQ(v.tetelek, e.tetelek) << e.c << "/" << e.n;
        EXPECT_EQ(v.valasztott, e.valasztott) << e.c << "/" << e.n;
    }
    // With no object names at all the list is empty, whereas category 5 above still gets its item
    // 0 because other categories have names.
    Nevlista csakTajak;
    csakTajak.Tajegysegek = l.Tajegysegek;
    EXPECT_TRUE(SzamListaFeltoltes(csakTajak, 7, 0).tetelek.empty());
}

TEST(SzamLista, RegionListAndTheNumberOfAnItem) {
    ValasztoLista t = TajLista(nevek());
    EXPECT_EQ(t.tetelek, (std::vector<std::string>{"nincs t\xE1jegys\xE9g", "12 Erd\xF5", "5 Puszta"}));
    EXPECT_EQ(t.valasztott, 0);
    EXPECT_EQ(TetelSzamSzerint(t.tetelek, 5), 2);
    // Number 1 is not found, although "12 ..." begins with that digit, and the result falls back
    // to item 0.
    EXPECT_EQ(TetelSzamSzerint(t.tetelek, 1), 0);
    // The number counts only when a blank follows it directly: "42" and " 5 x" give 0, while "-3
    // x" gives -3.
    struct Eset {
        const char* tetel;
        long szam;
    } esetek[] = {{"0 ISMERETLEN", 0}, {"12 Erd\xF5", 12}, {"nincs t\xE1jegys\xE9g", 0},
                  {"", 0}, {"42", 0}, {" 5 x", 0}, {"-3 x", -3}};
    for (const auto& e : esetek) EXPECT_EQ(TetelSzama(e.tetel), e.szam) << e.tetel;
}

// Each item carries the number its text begins with, so the dialogs need not read it back.
TEST(SzamLista, EveryItemCarriesTheNumberOfItsText) {
    const Nevlista l = nevek();
    for (const ValasztoLista& v : {SzamListaFeltoltes(l, 7, 0), SzamListaFeltoltes(l, 4, 12), TajLista(l)}) {
        // szamok runs parallel to tetelek. The loop indexes both, so a difference in length has to
        // stop the test first.
        ASSERT_EQ(v.szamok.size(), v.tetelek.size());
        for (std::size_t i = 0; i < v.tetelek.size(); ++i) EXPECT_EQ(v.szamok[i], TetelSzama(v.tetelek[i])) << v.tetelek[i];
    }
    EXPECT_EQ(SzamListaFeltoltes(l, 7, 0).szamok, (std::vector<long>{0, 3, 31, 3, 300}));
    EXPECT_EQ(TajLista(l).szamok, (std::vector<long>{0, 12, 5}));
    EXPECT_TRUE(SzamListaFeltoltes(l, 0, 0).szamok.empty());
}
