/*
 * Applies one set of choices to a filled cell record and checks which fields take the chosen
 * values, which takes the date passed in, and which must come through untouched.
 */
#include "edit/core/MezoModositas.h"

#include <gtest/gtest.h>

using namespace vod;

TEST(MezoModositas, WritesTheChoicesAndKeepsMarkSpareBytesAndSlotsWithoutItem) {
    MezoRecord m{};
    m.terep = 30;
    m.tartalek = 0xAB;
    m.datum = 5;
    m.ismert = 1;
    m.jelolt = 1;
    m.taj = 77;
    // The spare byte differs per slot (slot 4 gets 0x14), so one that is cleared or copied from
    // another slot fails the last loop.
    for (int i = 0; i < SlotokSzama; ++i) m.slotok[i] = {5, static_cast<std::uint8_t>(0x10 + i), 900};
    m.slotok[3] = {25, 0x66, 4321};

    ModositasValasztasok v;
    v.terep = 7;
    v.ismert = false;
    v.taj = 12;
    // Slots not set below are chosen empty, so their starting 5 and 900 must become 0 and 0, as
    // slots 4 and 19 show.
    for (auto& s : v.slotok) s = {0, 0};
    v.slotok[0] = {4, 12};
    v.slotok[1] = {0, 55};  // "üres": the number goes with it
    v.slotok[2] = {17, 0};
    v.slotok[3] = {-1, 99}; // a category without an item stays as it was
    ValasztasokBeirasa(m, v, 10586);

    EXPECT_EQ(m.terep, 7);
    EXPECT_EQ(m.datum, 10586);
    EXPECT_EQ(m.ismert, 0);
    EXPECT_EQ(m.taj, 12);
    EXPECT_EQ(m.jelolt, 1);
    EXPECT_EQ(m.tartalek, 0xAB);
    struct Eset {
        int slot, c, n;
    } esetek[] = {{0, 4, 12}, {1, 0, 0}, {2, 17, 0}, {3, 25, 4321}, {4, 0, 0}, {19, 0, 0}};
    for (const auto& e : esetek) {
        EXPECT_EQ(m.slotok[e.slot].kategoria, e.c) << e.slot;
        EXPECT_EQ(m.slotok[e.slot].szam, e.n) << e.slot;
    }
    EXPECT_EQ(m.slotok[3].tartalek, 0x66);
    for (int i = 0; i < SlotokSzama; ++i) {
        // Slot 3 was given 0x66 outside the 0x10 + i pattern, so it has its own check above.
        if (i != 3) {
            EXPECT_EQ(m.slotok[i].tartalek, 0x10 + i) << i;
        }
    }
}
