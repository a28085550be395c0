// The text dump: what the writer puts on each line, and what the reader makes of lines.

#include "io/KimenetPuffer.h"
#include "io/SzovegesMentes.h"
#include "model/Hiba.h"

#include "SzovegTesztSeged.h"
#include "tests/core/TesztTerkep.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

using namespace vod;
using szovegteszt::azonos;
using szovegteszt::irFajl;
using szovegteszt::Mappa;
using szovegteszt::olvasFajl;

namespace {

// One cell is filled and the whole dump is compared, so a line from another cell would fail the
// case as well.
struct IrasEset {
    const char* nev;
    int x, y;
    std::function<void(MezoRecord&)> beallit;
    const char* vart;
};

// Column and row are padded to three places, then come the keyword and its value: slot {2, 0, 57}
// of cell (5, 12) becomes "  5  12 OBJEKTUM 2 57". Flags have a keyword and no value.
TEST(SzovegesKiiras, CellLines) {
    const IrasEset esetek[] = {
        {"the example cell", 5, 12,
         [](MezoRecord& m) {
             m.terep = 3;
             m.datum = 1200;
             m.ismert = 1;
             m.slotok[0] = {2, 0, 57};
         },
         "  5  12 TEREP 3\r\n  5  12 DATUM 1200\r\n  5  12 ISMERT\r\n  5  12 OBJEKTUM 2 57\r\n"},
        {"last cell, every field, field order, slot gaps, spare bytes not written", 839, 127,
         [](MezoRecord& m) {
             // Slots and fields are set out of order on purpose. The output follows slot index (0,
             // 2, 19) and a fixed field order, not the order of assignment. The middle byte 9 and
             // tartalek 77 appear nowhere in the expected text.
             m.slotok[2] = {17, 9, 65535};
             m.slotok[19] = {255, 0, 0};
             m.slotok[0] = {1, 0, 7};
             // A flag counts as set for values other than 1 too. The line has no value, so 2 and 5
             // would both come back as 1 after reading.
             m.jelolt = 2;
             m.ismert = 5;
             m.taj = 999;
             m.datum = 65535;
             m.terep = 255;
             m.tartalek = 77;
         },
         "839 127 TEREP 255\r\n839 127 DATUM 65535\r\n839 127 TAJ 999\r\n839 127 ISMERT\r\n"
         "839 127 JELOLT\r\n839 127 OBJEKTUM 1 7\r\n839 127 OBJEKTUM 17 65535\r\n"
         "839 127 OBJEKTUM 255 0\r\n"},
        {"only the marked flag", 0, 0, [](MezoRecord& m) { m.jelolt = 1; }, "  0   0 JELOLT\r\n"},
        {"an empty slot with a number leaves no line", 10, 100,
         [](MezoRecord& m) {
             // Category 0 marks the slot as empty, whatever its number; 44 is not written.
             m.slotok[0] = {0, 3, 44};
             m.taj = 1;
         },
         " 10 100 TAJ 1\r\n"},
    };
    for (const auto& e : esetek) {
        TerkepAdat adat;
        e.beallit(adat.mezo(e.x, e.y));
        EXPECT_EQ(SzovegesKiiras(adat), e.vart) << e.nev;
    }
}

// The column is the outer order: (0, 4) and (0, 5) come before (1, 0), although they were set
// later. Fields that are 0 leave no line.
TEST(SzovegesKiiras, CellsInColumnThenRowOrder) {
    TerkepAdat adat;
    adat.mezo(1, 0).terep = 1;
    adat.mezo(0, 5).terep = 2;
    adat.mezo(0, 4).terep = 3;
    EXPECT_EQ(SzovegesKiiras(adat), "  0   4 TEREP 3\r\n  0   5 TEREP 2\r\n  1   0 TEREP 1\r\n");
}

TEST(SzovegesMentes, EmptyMapWritesEmptyFile) {
    Mappa m;
    // Old content shows whether the file is emptied even when there is nothing to write into it.
    irFajl(m / "vod.txt", "old content");
    SzovegesMentes(TerkepAdat{}, m / "vod.txt");
    EXPECT_EQ(olvasFajl(m / "vod.txt"), "");
}

TEST(SzovegesMentes, UnwritableFolderThrows) {
    Mappa m;
    // The folder "nincs" does not exist, and the save reports that instead of creating it.
    EXPECT_THROW(SzovegesMentes(TerkepAdat{}, m / "nincs" / "vod.txt"), VodHiba);
}

// Reading one file into a cell prepared by `elotte`; the cell (3, 4) is the one read into.
struct OlvasasEset {
    const char* nev;
    const char* fajl;
    std::function<void(MezoRecord&)> elotte;
    std::function<void(MezoRecord&)> vart; // applied to the prepared cell: the expected result
    // Whether TerkepValtozott is true after reading. In these cases only OBJEKTUM lines raise it,
    // even when the object found no room; lines for terrain, date, region and flags leave it
    // alone.
    bool valtozott;
};

TEST(SzovegesBeolvasas, Lines) {
    const auto semmi = [](MezoRecord&) {};
    // Values too large for a field lose their high bits: 259 is 256 + 3, so the terrain is 3.
    // Keywords are searched for anywhere in the line in a fixed order. "TAJ 9 DATUM" therefore
    // counts as a date line without a valid value, and what matters in that case is that the
    // region stays 0 and does not become 9.
    const OlvasasEset esetek[] = {
        {"terrain keeps its low 8 bits", "  3   4 TEREP 259\r\n", semmi,
         [](MezoRecord& m) { m.terep = 3; }, false},
        {"date keeps its low 16 bits", "  3   4 DATUM 65537\r\n", semmi,
         [](MezoRecord& m) { m.datum = 1; }, false},
        {"region keeps its low 16 bits", "  3   4 TAJ 70000\r\n", semmi,
         [](MezoRecord& m) { m.taj = 70000 - 65536; }, false},
        {"terrain without a value is 0", "  3   4 TEREP\r\n", [](MezoRecord& m) { m.terep = 9; },
         [](MezoRecord& m) { m.terep = 0; }, false},
        {"a trailing blank makes the value invalid, so 0", "  3   4 DATUM 12 \r\n",
         [](MezoRecord& m) { m.datum = 9; }, [](MezoRecord& m) { m.datum = 0; }, false},
        {"the flags are set to 1", "  3   4 ISMERT\r\n  3   4 JELOLT\r\n", semmi,
         [](MezoRecord& m) { m.ismert = m.jelolt = 1; }, false},
        {"flags are never cleared", "  3   4 TEREP 2\r\n", [](MezoRecord& m) { m.ismert = m.jelolt = 1; },
         [](MezoRecord& m) { m.terep = 2; }, false},
        {"keyword order: DATUM is looked for before TAJ", "  3   4 TAJ 9 DATUM\r\n", semmi,
         [](MezoRecord& m) { m.datum = 0; }, false},
        {"keyword order: ISMERT before TAJ", "  3   4 TAJ ISMERT\r\n", semmi,
         [](MezoRecord& m) { m.ismert = 1; }, false},
        {"keywords are case-sensitive", "  3   4 terep 5\r\n  3   4 Taj 5\r\n", semmi, semmi, false},
        {"object goes into the first free slot, the spare byte stays",
         "  3   4 OBJEKTUM 14 3\r\n",
         [](MezoRecord& m) {
             // Slot 1 is free because its category is 0, although its spare byte is 42. The object
             // fills in category and number and leaves the 42 in place.
             m.slotok[0] = {1, 0, 1};
             m.slotok[1] = {0, 42, 0};
             m.slotok[2] = {2, 0, 2};
         },
         [](MezoRecord& m) { m.slotok[1] = {14, 42, 3}; }, true},
        {"object category and number keep their low bits", "  3   4 OBJEKTUM 258 65538\r\n", semmi,
         [](MezoRecord& m) { m.slotok[0] = {2, 0, 2}; }, true},
        {"an invalid object number is 0", "  3   4 OBJEKTUM 5 x\r\n", semmi,
         [](MezoRecord& m) { m.slotok[0] = {5, 0, 0}; }, true},
        {"no blank after the category: nothing is cut, the text is the number too",
         "  3   4 OBJEKTUM 7\r\n", semmi, [](MezoRecord& m) { m.slotok[0] = {7, 0, 7}; }, true},
        {"objects of one cell fill the free slots in order, around the taken ones",
         "  3   4 OBJEKTUM 5 1\r\n  3   4 TEREP 2\r\n  3   4 OBJEKTUM 6 2\r\n  3   4 OBJEKTUM 7 3\r\n",
         [](MezoRecord& m) {
             // Slots 0 and 2 are taken, so the three objects go to 1, 3 and 4. The terrain line
             // between them does not disturb the search for a free slot.
             m.slotok[0] = {1, 0, 1};
             m.slotok[2] = {2, 0, 2};
         },
         [](MezoRecord& m) {
             m.terep = 2;
             m.slotok[1] = {5, 0, 1};
             m.slotok[3] = {6, 0, 2};
             m.slotok[4] = {7, 0, 3};
         },
         true},
        {"an object of category 0 leaves its slot free for the next one",
         "  3   4 OBJEKTUM 0 5\r\n  3   4 OBJEKTUM 3 4\r\n  3   4 OBJEKTUM 0 6\r\n", semmi,
         [](MezoRecord& m) {
             // The first line puts number 5 into slot 0 with category 0, so the slot still counts
             // as free and the second line overwrites it with {3, 0, 4}. The third goes to slot 1,
             // where its number 6 stays although the slot is still free.
             m.slotok[0] = {3, 0, 4};
             m.slotok[1] = {0, 0, 6};
         },
         true},
        {"objects beyond the 20th of a cell are dropped",
         "  3   4 OBJEKTUM 5 1\r\n  3   4 OBJEKTUM 6 2\r\n",
         [](MezoRecord& m) {
             // Only the last slot is free. It takes the first object, and the second is dropped
             // without an error.
             for (int i = 0; i < 19; ++i) m.slotok[i] = {9, 0, 9};
         },
         [](MezoRecord& m) { m.slotok[19] = {5, 0, 1}; }, true},
        {"an object line of another form follows the keyword rules", "  3   4 OBJEKTUM 14  3\r\n  3   4 OBJEKTUM 4 +7\r\n",
         semmi,
         [](MezoRecord& m) {
             // The second blank in "14  3" becomes part of the number's text, which makes it
             // invalid and so 0. The sign in "+7" is accepted.
             m.slotok[0] = {14, 0, 0};
             m.slotok[1] = {4, 0, 7};
         },
         true},
        {"object line on a full cell: cell unchanged, map changed", "  3   4 OBJEKTUM 5 5\r\n",
         [](MezoRecord& m) {
             // The expected cell is the prepared one, unchanged, yet the changed flag still has to
             // be raised.
             for (auto& s : m.slotok) s = {9, 0, 9};
         },
         semmi, true},
        {"blank lines, tabs and a missing last line end", "\r\n\r\n\t3\t4 TEREP 6\r\n\r\n  3   4 TAJ 8",
         semmi, [](MezoRecord& m) {
             m.terep = 6;
             m.taj = 8;
         },
         false},
        {"an empty file changes nothing", "", [](MezoRecord& m) { m.terep = 4; }, semmi, false},
        {"a line without a keyword is ignored", "  3   4 VALAMI 5\r\n", semmi, semmi, false},
    };
    for (const auto& e : esetek) {
        Mappa mappa;
        irFajl(mappa / "vod.txt", e.fajl);
        TesztTerkep t;
        e.elotte(t.adat.mezo(3, 4));
        // The expected map is a copy taken after the preparation, so vart describes only the
        // differences. Comparing whole maps also catches a write to a wrong cell.
        TerkepAdat vart(t.adat);
        e.vart(vart.mezo(3, 4));
        SzovegesBeolvasas(t.adat, mappa / "vod.txt", t.TerkepValtozott);
        EXPECT_TRUE(azonos(t.adat, vart)) << e.nev;
        EXPECT_EQ(t.TerkepValtozott, e.valtozott) << e.nev;
    }
}

// Lines of two cells taking turns: each cell's objects still go into its own first free slots.
TEST(SzovegesBeolvasas, ObjectsOfCellsTakingTurns) {
    // The lines alternate between cells, so the place of the next free slot must be worked out for
    // each cell. A single running position shared by both would put objects into wrong slots.
    Mappa mappa;
    irFajl(mappa / "vod.txt",
           "  3   4 OBJEKTUM 5 1\r\n  3   5 OBJEKTUM 6 6\r\n  3   4 OBJEKTUM 7 7\r\n"
           "  3   5 OBJEKTUM 8 8\r\n  3   4 OBJEKTUM 9 9\r\n");
    TesztTerkep t;
    // With slot 1 taken, the objects of (3, 5) land in 0 and 2, while those of (3, 4) fill 0, 1
    // and 2.
    t.adat.mezo(3, 5).slotok[1] = {1, 0, 1};
    TerkepAdat vart(t.adat);
    vart.mezo(3, 4).slotok[0] = {5, 0, 1};
    vart.mezo(3, 4).slotok[1] = {7, 0, 7};
    vart.mezo(3, 4).slotok[2] = {9, 0, 9};
    vart.mezo(3, 5).slotok[0] = {6, 0, 6};
    vart.mezo(3, 5).slotok[2] = {8, 0, 8};
    SzovegesBeolvasas(t.adat, mappa / "vod.txt", t.TerkepValtozott);
    EXPECT_TRUE(azonos(t.adat, vart));
}

TEST(SzovegesBeolvasas, WriteThenReadRestoresFieldsAndClosesSlotGaps) {
    TerkepAdat eredeti;
    MezoRecord& a = eredeti.mezo(5, 12);
    a.terep = 3;
    a.datum = 1200;
    a.taj = 17;
    a.ismert = 1;
    a.jelolt = 1;
    // The dump carries no slot index, so the objects in slots 2, 6 and 19 come back in 0, 1 and 2,
    // in the same order.
    a.slotok[2] = {2, 0, 57};
    a.slotok[6] = {14, 0, 3};
    a.slotok[19] = {1, 0, 9};
    MezoRecord& b = eredeti.mezo(839, 127);
    // This cell is full, with categories from 1 up and numbers from 1000 up. It has no gaps to
    // close and must come back exactly as it was.
    for (int i = 0; i < SlotokSzama; ++i)
        b.slotok[i] = {static_cast<std::uint8_t>(i + 1), 0, static_cast<std::uint16_t>(1000 + i)};

    Mappa mappa;
    SzovegesMentes(eredeti, mappa / "vod.txt");
    TesztTerkep t;
    SzovegesBeolvasas(t.adat, mappa / "vod.txt", t.TerkepValtozott);

    TerkepAdat vart(eredeti);
    MezoRecord& v = vart.mezo(5, 12);
    // Cleared first, because the old entries in slots 6 and 19 would otherwise remain in the
    // expected map.
    for (auto& s : v.slotok) s = {};
    v.slotok[0] = {2, 0, 57};
    v.slotok[1] = {14, 0, 3};
    v.slotok[2] = {1, 0, 9};
    EXPECT_TRUE(azonos(t.adat, vart));
    EXPECT_TRUE(t.TerkepValtozott);

    // Read a second time, every object is there twice as far as the slots allow.
    SzovegesBeolvasas(t.adat, mappa / "vod.txt", t.TerkepValtozott);
    // Reading adds to a cell and does not replace its objects: slots 3 to 5 of (5, 12) repeat
    // slots 0 to 2, and slot 6 is the first one left free. The other cell was already full.
    EXPECT_EQ(t.adat.mezo(5, 12).slotok[3].szam, 57);
    EXPECT_EQ(t.adat.mezo(5, 12).slotok[5].szam, 9);
    EXPECT_EQ(t.adat.mezo(5, 12).slotok[6].kategoria, 0);
}

TEST(SzovegesBeolvasas, OutOfMapLinesAreSkipped) {
    Mappa mappa;
    // Columns run from 0 to 839 and rows from 0 to 127; the lines step just outside at each end.
    // They are passed over without an error, even the object line leaves the changed flag alone,
    // and the last line shows that reading goes on.
    irFajl(mappa / "vod.txt",
           "840   0 TEREP 5\r\n  0 128 TEREP 5\r\n -1   0 OBJEKTUM 1 1\r\n  0  -1 ISMERT\r\n"
           "99999999 0 TEREP 1\r\n  1   1 TEREP 7\r\n");
    TesztTerkep t;
    SzovegesBeolvasas(t.adat, mappa / "vod.txt", t.TerkepValtozott);
    TerkepAdat vart;
    vart.mezo(1, 1).terep = 7;
    EXPECT_TRUE(azonos(t.adat, vart));
    EXPECT_FALSE(t.TerkepValtozott);
}

// Unlike a number outside the map, text that is not a whole number ends the reading with an error.
TEST(SzovegesBeolvasas, BadColumnOrRowStopsAndKeepsWhatWasApplied) {
    for (const char* rossz : {"abc   3 TEREP 5", "  2 x3 TEREP 5", "  2   3.5 TEREP 5"}) {
        Mappa mappa;
        irFajl(mappa / "vod.txt", std::string("  1   2 OBJEKTUM 4 4\r\n") + rossz +
                                      "\r\n  4   4 TEREP 6\r\n");
        TesztTerkep t;
        try {
            SzovegesBeolvasas(t.adat, mappa / "vod.txt", t.TerkepValtozott);
            ADD_FAILURE() << "no error for " << rossz;
        } catch (const VodHiba& h) {
            EXPECT_THAT(h.what(), testing::HasSubstr("vod.txt"));
            EXPECT_THAT(h.what(), testing::HasSubstr("2. sor"));
        }
        EXPECT_EQ(t.adat.mezo(1, 2).slotok[0].kategoria, 4) << rossz;
        // The flag is already raised when the exception leaves, so the caller can tell that the
        // map was altered despite the error.
        EXPECT_TRUE(t.TerkepValtozott);
        EXPECT_EQ(t.adat.mezo(4, 4).terep, 0) << rossz;
    }
}

TEST(SzovegesBeolvasas, MissingFileThrowsBeforeAnyChange) {
    Mappa mappa;
    TesztTerkep t;
    t.adat.mezo(0, 0).terep = 1;
    // The file is opened before the map is touched, so both the prepared cell and the changed flag
    // stay as they were.
    EXPECT_THROW(SzovegesBeolvasas(t.adat, mappa / "vod.txt", t.TerkepValtozott), VodHiba);
    EXPECT_EQ(t.adat.mezo(0, 0).terep, 1);
    EXPECT_FALSE(t.TerkepValtozott);
}

} // namespace

// The number writer of every listing at each change of its digit count, and what it may
// write past the number is overwritten by what follows.
TEST(SzovegesKiiras, NumbersAtEveryDigitCount) {
    // The pairs stand on both sides of each change of length, such as 9 and 10 or 9999 and 10000.
    // The largest has six digits, so the writer is used beyond 16 bits here.
    const std::pair<unsigned, const char*> esetek[] = {
        {0, "0"},         {7, "7"},         {9, "9"},       {10, "10"},     {99, "99"},
        {100, "100"},     {305, "305"},     {999, "999"},   {1000, "1000"}, {9999, "9999"},
        {10000, "10000"}, {65535, "65535"}, {99999, "99999"}, {100000, "100000"}};
    detail::KimenetPuffer ki;
    std::string vart;
    for (const auto& [v, szoveg] : esetek) {
        // Eight places are reserved for at most six digits and the separator. szam16 returns the
        // position just after the number, which is where the separator goes.
        char* p = ki.hely(8);
        p = detail::szam16(p, v);
        *p++ = '|';
        // Hands back the real end, so the next number starts there and the unused part of the
        // eight places does not reach the output.
        ki.kesz(p);
        vart += std::string(szoveg) + "|";
    }
    EXPECT_EQ(ki.nezet(), vart);
}
