// The comparison of two stores: which cells changed and in which parts.

#include "model/Valtozasok.h"

#include <gtest/gtest.h>

using namespace vod;

namespace {

TEST(Valtozasok, EqualStoresHaveNoChange) {
    TerkepAdat a;
    a.mezo(5, 5).terep = 3;
    const TerkepAdat b(a);
    const TerkepValtozasok v = TerkepOsszevetes(a, b);
    EXPECT_EQ(v, TerkepValtozasok{});
    EXPECT_EQ(ValtozasSor(v), "Megváltozott mezők: 0 (terep 0, objektumok 0, tájegység 0, ismert 0, jelölt 0, dátum 0)");
}

// Each part on a cell of its own, one cell with three parts, one with its spare byte only.
TEST(Valtozasok, EveryPartIsCountedOnceAndTheCellsListedInStoreOrder) {
    TerkepAdat a, b;
    b.mezo(0, 0).terep = 1;
    b.mezo(0, 1).slotok[19] = {2, 0, 57};
    b.mezo(839, 127).taj = 300;
    b.mezo(1, 0).ismert = 1;
    b.mezo(2, 0).jelolt = 1;
    b.mezo(3, 0).datum = 1200;
    b.mezo(4, 7).datum = 1;
    b.mezo(4, 7).terep = 9;
    b.mezo(4, 7).slotok[0].tartalek = 5; // a slot's spare byte is part of the objects
    b.mezo(100, 3).tartalek = 1;          // the cell's spare byte: changed, in no part
    const TerkepValtozasok v = TerkepOsszevetes(a, b);
    EXPECT_EQ(v.mezok, 8);
    EXPECT_EQ(v.terep, 2);
    EXPECT_EQ(v.objektumok, 2);
    EXPECT_EQ(v.taj, 1);
    EXPECT_EQ(v.ismert, 1);
    EXPECT_EQ(v.jelolt, 1);
    EXPECT_EQ(v.datum, 2);
    EXPECT_EQ(v.cellak, (std::vector<std::uint32_t>{0, 1, 128, 256, 384, 519, 12803, 107519}));
    using namespace MezoResz;
    EXPECT_EQ(v.reszek, (std::vector<std::uint8_t>{Terep, Objektumok, Ismert, Jelolt, Datum,
                                                   Terep | Objektumok | Datum, Semmi, Taj}));
    EXPECT_EQ(ValtozasSor(v), "Megváltozott mezők: 8 (terep 2, objektumok 2, tájegység 1, ismert 1, jelölt 1, dátum 2)");
    EXPECT_EQ(ElteresSor(v), "Eltérő mezők: 8 (terep 2, objektumok 2, tájegység 1, ismert 1, jelölt 1, dátum 2)");
}

// A cell's parts in the change line's words and order.
TEST(Valtozasok, TheWordsOfTheParts) {
    using namespace MezoResz;
    const std::pair<std::uint8_t, const char*> esetek[] = {
        {Semmi, ""},
        {Terep, "terep"},
        {Datum | Terep, "terep,dátum"},
        {Jelolt | Taj | Objektumok, "objektumok,tájegység,jelölt"},
        {Terep | Objektumok | Taj | Ismert | Jelolt | Datum, "terep,objektumok,tájegység,ismert,jelölt,dátum"},
    };
    for (const auto& [reszek, szavak] : esetek) EXPECT_EQ(ReszSzavak(reszek), szavak) << int{reszek};
}

} // namespace
