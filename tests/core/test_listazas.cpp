// The per-cell listing: one line for every cell, terrain and the used slots.

#include "io/Listazas.h"

#include "SzovegTesztSeged.h"

#include <gtest/gtest.h>

#include <functional>

using namespace vod;

namespace {

TEST(TerkepListazas, EmptyMapHasALineForEveryCell) {
    auto sorok = szovegteszt::sorok(TerkepListazas(TerkepAdat{}));
    ASSERT_EQ(sorok.size(), 107520u);
    EXPECT_EQ(sorok.front(), "0,0:0");
    EXPECT_EQ(sorok[1], "0,1:0");
    EXPECT_EQ(sorok[128], "1,0:0");
    EXPECT_EQ(sorok.back(), "839,127:0");
}

struct Eset {
    const char* nev;
    int x, y;
    // Edits the chosen cell of an otherwise empty map in place, before the listing is made.
    std::function<void(MezoRecord&)> beallit;
    const char* vart;
};

TEST(TerkepListazas, CellLines) {
    const Eset esetek[] = {
        {"the example cell; date, region and flags are not listed", 5, 12,
         [](MezoRecord& m) {
             m.terep = 3;
             m.datum = 9;
             m.taj = 9;
             m.ismert = m.jelolt = 1;
             m.slotok[0] = {2, 0, 57};
             m.slotok[1] = {14, 0, 3};
         },
         "5,12:3;2 57;14 3"},
        {"objects in slots 3 and 7", 839, 127,
         [](MezoRecord& m) {
             // A slot is listed when its category is not 0, whatever its number: {1, 0, 0} gives
             // "1 0", while category 0 with number 77 gives nothing. Skipped slots leave no gap in
             // the line.
             m.slotok[2] = {255, 0, 65535};
             m.slotok[6] = {1, 0, 0};
             m.slotok[3] = {0, 5, 77}; // empty slot with a number
         },
         "839,127:0;255 65535;1 0"},
        {"all 20 slots", 100, 50,
         [](MezoRecord& m) {
             m.terep = 24;
             for (int i = 0; i < SlotokSzama; ++i)
                 m.slotok[i] = {static_cast<std::uint8_t>(i + 1), 0, static_cast<std::uint16_t>(i)};
         },
         "100,50:24;1 0;2 1;3 2;4 3;5 4;6 5;7 6;8 7;9 8;10 9;11 10;12 11;13 12;14 13;15 14;"
         "16 15;17 16;18 17;19 18;20 19"},
    };
    for (const auto& e : esetek) {
        TerkepAdat adat;
        e.beallit(adat.mezo(e.x, e.y));
        auto sorok = szovegteszt::sorok(TerkepListazas(adat));
        ASSERT_EQ(sorok.size(), 107520u);
        EXPECT_EQ(sorok[static_cast<std::size_t>(e.x) * Sorok + e.y], e.vart) << e.nev;
    }
}

TEST(TerkepListazasMentese, WritesTheListingIntoTheFile) {
    szovegteszt::Mappa m;
    TerkepAdat adat;
    // One cell with terrain makes the expected text differ from the listing of an empty map.
    adat.mezo(7, 7).terep = 1;
    TerkepListazasMentese(adat, m / "vod.txt");
    EXPECT_EQ(szovegteszt::olvasFajl(m / "vod.txt"), TerkepListazas(adat));
}

} // namespace
