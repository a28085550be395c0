// The game map import: record kinds, code resolution, the error file, tidying, and that a
// failed import leaves everything as it was.

#include "io/VhImport.h"
#include "model/Hiba.h"

#include "SzovegTesztSeged.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <tuple>
#include <vector>

using namespace vod;
using szovegteszt::azonos;
using szovegteszt::irFajl;
using szovegteszt::Mappa;
using szovegteszt::olvasFajl;

namespace {

// Codes for the lookup: what each game code below resolves to is said beside it.
const char* const AlapLst =
    "1 29 Rozsa\r\n"       // 29 -> category 1 (31 is read as 29)
    "4 60 Haz\r\n"         // buildings are passed over in the lookup ...
    "3 60 Forras\r\n"      // ... so 60 -> category 3
    "999 70 Taj\r\n"       // 70 -> category 231, removed when the cell is tidied
    "3 70 Forras 2\r\n"
    "11 81 Kis kup\r\n"    // a cone below 100 becomes 9999: 81 is not resolved
    "11 150 Kup\r\n"       // 150 -> category 11
    "2 9999 Fa\r\n"        // 9999 is already taken by the cone of 81
    "16 90 Helyszin\r\n"   // 16 is passed over: 90 not resolved
    "\r\n"
    "5\r\n"
    "   95 Ko, a szama a kovetkezo sorban\r\n";  // 95 -> category 5

// Each line tests one rule of the name table: trailing blanks and the 0x7F byte are trimmed, code
// 0 and codes above 3000 such as 3001 get no name in the error file, a tab may separate code and
// name, and the last of two lines with the same code wins.
const char* const AlapQor =
    "81  Kis kup \x7F\r\n"
    "0 Nulla\r\n"
    "3001 Tul nagy\r\n"
    "29\tRozsa\r\n"
    "1000 Elso\r\n"
    "1000 Masodik\r\n";

using Slot = std::tuple<int, int>; // category, number
namespace K = ObjektumKategoria;

// Drops the empty slots at the end but keeps the gaps in between, so expected lists need no
// padding to twenty entries and still fix the position of every object. Spare bytes are not part
// of the result.
std::vector<Slot> slotok(const MezoRecord& m) {
    std::vector<Slot> v;
    for (const auto& s : m.slotok) v.emplace_back(s.kategoria, s.szam);
    while (!v.empty() && std::get<0>(v.back()) == 0 && std::get<1>(v.back()) == 0) v.pop_back();
    return v;
}

// A temporary folder and a store for one import. The fixed file names are those the import looks
// for in the folder it is given.
struct Futtatas {
    Mappa mappa;
    TerkepAdat adat;
    // A null qor leaves _qor.csv out altogether, which is not an error for the import; vod.lst and
    // vh.txt are required.
    void fajlok(const std::string& vh, const char* lst = AlapLst, const char* qor = AlapQor) {
        irFajl(mappa / "vod.lst", lst);
        irFajl(mappa / "vh.txt", vh);
        if (qor) irFajl(mappa / "_qor.csv", qor);
    }
    std::string hiba() const { return olvasFajl(mappa / "vh_hiba.txt"); }
};

struct Eset {
    const char* nev;
    const char* vh; // records of cell (5, 12)
    std::vector<Slot> vart;
    const char* hibaSorok;
};

// Each case checks the slots left after tidying and the lines reported for unresolved codes. Code
// replacement is a single step: 31 becomes 29 and resolves to category 1, while a 29 in the file
// itself becomes 0 and is reported as 0. Numbers are cut to 16 bits, so building 70000 is stored
// as 70000 - 65536 = 4464. A record outside the map leaves neither an object nor an error line.
TEST(VhImport, RecordsOfOneCell) {
    const Eset esetek[] = {
        {"dropped code", "5 12 T 29\r\n", {}, "  5  12 T 0 \r\n"},
        {"replaced code", "5 12 T 31\r\n", {{K::Noveny, 29}}, ""},
        {"code 0 is always reported", "5 12 T 0\r\n", {}, "  5  12 T 0 \r\n"},
        {"a negative code is reported with an empty name", "5 12 T -7\r\n", {}, "  5  12 T -7 \r\n"},
        {"code above the name table", "5 12 T 3001\r\n", {}, "  5  12 T 3001 \r\n"},
        {"name trimmed from _qor.csv", "5 12 T 81\r\n", {}, "  5  12 T 81 Kis kup\r\n"},
        {"a later _qor.csv line replaces the name", "5 12 T 1000\r\n", {}, "  5  12 T 1000 Masodik\r\n"},
        {"skip set: a category 4 pair does not decide", "5 12 T 60\r\n", {{K::Vizlelohely, 60}}, ""},
        {"skip set: 16 is passed over too", "5 12 T 90\r\n", {}, "  5  12 T 90 \r\n"},
        {"a region pair decides, the object is tidied away", "5 12 T 70\r\n", {}, ""},
        {"cone of 100 or more", "5 12 T 150\r\n", {{K::KupBarlang, 150}}, ""},
        {"game code 9999 meets the cone pair first", "5 12 T 9999\r\n", {{K::KupBarlang, 9999}}, ""},
        {"number on the next line of vod.lst", "5 12 T 95\r\n", {{K::GodorKo, 95}}, ""},
        {"altar codes", "5 12 T 484\r\n5 12 T 586\r\n5 12 T 621\r\n",
         {{K::Oltar, 484}, {K::Oltar, 586}, {K::Oltar, 621}}, ""},
        {"buildings, nests, labyrinths, quest givers",
         "5 12 E 70000\r\n5 12 S 7\r\n5 12 L 3\r\n5 12 K 9\r\n",
         {{K::Epulet, 70000 - 65536}, {K::Szornyfeszek, 7}, {K::Labirintus, 3}, {K::TKKuldetesado, 9}}, ""},
        {"altars 2 and 1 leave the single altar 6", "5 12 O 2\r\n5 12 O 1\r\n", {{K::Oltar, 6}}, ""},
        {"altar 8 (number 7) removes altar 254 (number 8)", "5 12 O 254\r\n5 12 O 8\r\n", {{K::Oltar, 7}}, ""},
        {"altars 0 and 8 stay without a numbered altar", "5 12 O 0\r\n5 12 O 255\r\n5 12 O 300\r\n",
         {{K::Oltar, 0}, {K::Oltar, 8}, {K::Oltar, 300}}, ""},
        {"temples", "5 12 C 3\r\n5 12 C 0\r\n5 12 C 12\r\n5 12 C 254\r\n", {{K::Templom, 5}}, ""},
        {"temple 9 stays beside a numbered temple", "5 12 C 9\r\n5 12 C 8\r\n",
         {{K::Templom, 9}, {K::Templom, 7}}, ""},
        {"80 is a dropped code", "5 12 T 80\r\n", {}, "  5  12 T 0 \r\n"},
        {"rune stones", "5 12 R 0\r\n5 12 R 1\r\n5 12 R 255\r\n", {{K::Runako, 6}, {K::Runako, 255}}, ""},
        {"two identical buildings leave one", "5 12 E 12\r\n5 12 E 12\r\n5 12 E 13\r\n",
         {{K::Epulet, 12}, {K::Epulet, 13}}, ""},
        {"terrain keeps its low 8 bits", "5 12 M 259\r\n", {}, ""},
        {"other kinds and the rest of the line are passed over", "5 12 X 5\r\n5 12 E 4 5 6 T 7\r\n",
         {{K::Epulet, 4}}, ""},
        {"records outside the map are skipped", "840 0 T 0\r\n0 128 E 1\r\n-1 5 T 0\r\n5 -1 E 1\r\n",
         {}, ""},
    };
    // One import for all cases: case i works on cell (100 + i, 12) in place of (5, 12).
    auto csere = [](std::string s, const std::string& mit, const std::string& mire) {
        // The search goes on behind the inserted text. This matters for case 5: "105 12 " itself
        // contains "5 12 ", so searching from the same place again would never end.
        for (auto p = s.find(mit); p != std::string::npos; p = s.find(mit, p + mire.size()))
            s.replace(p, mit.size(), mire);
        return s;
    };
    std::string vh, vartHiba;
    for (std::size_t i = 0; i < std::size(esetek); ++i) {
        const std::string x = std::to_string(100 + i);
        vh += csere(esetek[i].vh, "5 12 ", x + " 12 ");
        // In the error file the column is padded to three characters and the row to four, so a
        // three-digit column takes the place of the padding: "  5  12 " becomes "100  12 ".
        vartHiba += csere(esetek[i].hibaSorok, "  5  12 ", x + "  12 ");
    }
    Futtatas f;
    f.fajlok(vh);
    VhImport(f.adat, f.mappa.utvonal());
    for (std::size_t i = 0; i < std::size(esetek); ++i)
        EXPECT_EQ(slotok(f.adat.mezo(100 + static_cast<int>(i), 12)), esetek[i].vart) << esetek[i].nev;
    EXPECT_EQ(f.hiba(), vartHiba);
    // No record may be left on the cell the table is written for; this shows that every case was
    // moved to its own column.
    EXPECT_EQ(f.adat.mezo(5, 12).slotok[0].kategoria, 0);
}

TEST(VhImport, TerrainAndObjectsReplacedOtherFieldsKept) {
    Futtatas f;
    MezoRecord& m = f.adat.mezo(5, 12);
    m.terep = 9;
    m.tartalek = 3;
    m.datum = 1234;
    m.jelolt = 1;
    m.taj = 77;
    m.slotok[0] = {4, 6, 5};
    // An object in the last slot of a cell that vh.txt does not mention: the import replaces the
    // objects of the whole map, so it has to disappear.
    f.adat.mezo(839, 127).slotok[19] = {2, 0, 2};
    f.fajlok("5 12 M 259\r\n5 12 E 8\r\n");
    VhImport(f.adat, f.mappa.utvonal());

    TerkepAdat vart;
    // The import marks every cell as known, with or without a record.
    for (int x = 0; x < Oszlopok; ++x)
        for (int y = 0; y < Sorok; ++y) vart.mezo(x, y).ismert = 1;
    MezoRecord& v = vart.mezo(5, 12);
    // 259 & 0xFF = 3.
    v.terep = 3;
    v.tartalek = 3;
    v.datum = 1234;
    v.jelolt = 1;
    v.taj = 77;
    v.slotok[0] = {4, 6, 8}; // the spare byte of the slot stays
    EXPECT_TRUE(azonos(f.adat, vart));
}

// Cells without records are cleared, not tidied one by one: a store of random bytes shows
// that they come out exactly as a tidied empty cell, with every other byte kept.
TEST(VhImport, CellsWithoutRecordsAreClearedAndKnownWhateverTheyHeld) {
    Futtatas f;
    // The fixed seed makes the random store the same in each run, so a failure can be repeated.
    std::mt19937 gen(9);
    for (std::size_t i = 0; i < TerkepBajtok; ++i) f.adat.bajtok()[i] = static_cast<unsigned char>(gen());
    const TerkepAdat elotte(f.adat);
    f.fajlok("5 12 M 3\r\n5 12 O 2\r\n5 12 O 1\r\n839 127 E 8\r\n");
    VhImport(f.adat, f.mappa.utvonal());

    for (int x = 0; x < Oszlopok; ++x)
        for (int y = 0; y < Sorok; ++y) {
            // Starting from the old record keeps tartalek, datum, jelolt, taj and the spare bytes
            // of the slots in the expectation; only the fields set below may change.
            MezoRecord vart = elotte.mezo(x, y);
            vart.terep = 0;
            vart.ismert = 1;
            for (auto& s : vart.slotok) s.kategoria = 0, s.szam = 0;
            if (x == 5 && y == 12) {
                vart.terep = 3;
                // Only category and number are set, so the expectation still holds the spare byte
                // that slot 1 had before the import.
                vart.slotok[0].kategoria = 7; // altar 6; the unnumbered one went in tidying
                vart.slotok[0].szam = 6;
            }
            if (x == 839 && y == 127) {
                vart.slotok[0].kategoria = 4;
                vart.slotok[0].szam = 8;
            }
            // ASSERT stops at the first wrong cell; a general error would otherwise print a
            // message for each of the 107520 cells.
            ASSERT_EQ(std::memcmp(&f.adat.mezo(x, y), &vart, sizeof vart), 0) << x << " " << y;
        }
}

// The computation alone, over texts in memory: the store it reads stays as it was.
TEST(VhImportSzamitas, ReachedCellsInOrderAndTheErrorText) {
    TerkepAdat adat;
    adat.mezo(7, 1).datum = 500;
    const TerkepAdat elotte(adat);
    SzovegOlvaso lst("vod.lst", AlapLst);
    SzovegOlvaso qor("_qor.csv", AlapQor);
    // Cell (7, 1) is reached twice with the same building, (2, 0) has only a code that does not
    // resolve, and column 900 is outside the map. Only (7, 1) and (3, 3) should therefore count as
    // reached.
    SzovegOlvaso vh("vh.txt", "7 1 E 3\r\n2 0 T 81\r\n900 0 E 1\r\n7 1 E 3\r\n3 3 T 60\r\n");
    const VhImportEredmeny e = VhImportSzamitas(adat, lst, &qor, vh);
    EXPECT_TRUE(azonos(adat, elotte));
    // A cell's index is x * 128 + y, here 897 and 387. The list keeps the order in which cells
    // were first reached, not index order, and holds a cell once however many records it has.
    EXPECT_EQ(e.helyek, (std::vector<std::uint32_t>{7 * 128 + 1, 3 * 128 + 3}));
    // The sum covers all three cells at once: 1 + 1 for the reached ones and 0 for (2, 0), whose
    // only record was reported instead.
    EXPECT_EQ(e.elert[7 * 128 + 1] + e.elert[3 * 128 + 3] + e.elert[2 * 128], 2);
    EXPECT_EQ(slotok(e.cellak[7 * 128 + 1]), (std::vector<Slot>{{4, 3}}));
    // The computed cell starts from the stored one, so fields that the import does not set come
    // along with it.
    EXPECT_EQ(e.cellak[7 * 128 + 1].datum, 500);
    EXPECT_EQ(e.cellak[7 * 128 + 1].ismert, 1);
    EXPECT_EQ(slotok(e.cellak[3 * 128 + 3]), (std::vector<Slot>{{3, 60}}));
    EXPECT_EQ(e.hiba, "  2   0 T 81 Kis kup\r\n");

    SzovegOlvaso lst2("vod.lst", AlapLst);
    SzovegOlvaso vh2("vh.txt", "2 0 T 81\r\n");
    // A null pointer in place of the name reader gives the same error line with an empty name; the
    // blank after the code stays.
    EXPECT_EQ(VhImportSzamitas(adat, lst2, nullptr, vh2).hiba, "  2   0 T 81 \r\n");
}

TEST(VhImportSzamitas, AResultUsedAgainHoldsOnlyTheNewCells) {
    TerkepAdat adat;
    // The same result object goes through both runs, so whatever the first leaves in it is there
    // when the second starts.
    VhImportEredmeny e;
    SzovegOlvaso lst("vod.lst", AlapLst), vh("vh.txt", "7 1 E 3\r\n2 0 T 81\r\n");
    VhImportSzamitas(adat, lst, nullptr, vh, e);
    SzovegOlvaso lst2("vod.lst", AlapLst), vh2("vh.txt", "3 3 E 4\r\n");
    VhImportSzamitas(adat, lst2, nullptr, vh2, e);
    EXPECT_EQ(e.helyek, (std::vector<std::uint32_t>{3 * 128 + 3}));
    // A mark left from the first run would make cell (7, 1) look reached although the second
    // vh.txt does not name it.
    EXPECT_EQ(e.elert[7 * 128 + 1], 0);
    EXPECT_EQ(e.elert[3 * 128 + 3], 1);
    EXPECT_EQ(slotok(e.cellak[3 * 128 + 3]), (std::vector<Slot>{{4, 4}}));
    EXPECT_EQ(e.hiba, "");
}

TEST(VhImport, ObjectsBeyondTheTwentiethAreDroppedSilently) {
    Futtatas f;
    std::string vh;
    // Two more than a cell has slots. The first twenty stay in file order; 21 and 22 get no line
    // in the error file.
    for (int i = 1; i <= 22; ++i) vh += "5 12 E " + std::to_string(i) + "\r\n";
    f.fajlok(vh);
    VhImport(f.adat, f.mappa.utvonal());
    std::vector<Slot> vart;
    for (int i = 1; i <= 20; ++i) vart.emplace_back(4, i);
    EXPECT_EQ(slotok(f.adat.mezo(5, 12)), vart);
    EXPECT_EQ(f.hiba(), "");
}

TEST(VhImport, ObjectBehindTheTenthSlotStays) {
    Futtatas f;
    std::string vh;
    // Eleven temples take slots 1 to 11 and push the building into slot 12. Tidying removes the
    // temples but closes gaps only within slots 1 to 10, so the building stays behind eleven empty
    // slots.
    for (int i = 10; i <= 20; ++i) vh += "5 12 C " + std::to_string(i) + "\r\n"; // all removed
    vh += "5 12 E 5\r\n";
    f.fajlok(vh);
    VhImport(f.adat, f.mappa.utvonal());
    std::vector<Slot> vart(11, Slot{0, 0});
    vart.emplace_back(4, 5);
    EXPECT_EQ(slotok(f.adat.mezo(5, 12)), vart);
}

TEST(VhImport, WithoutQorCsvNamesAreEmpty) {
    Futtatas f;
    f.fajlok("5 12 T 81\r\n839 127 T 29\r\n", AlapLst, nullptr);
    VhImport(f.adat, f.mappa.utvonal());
    // The second record shows that the replaced code is what gets reported: 29 appears as 0.
    EXPECT_EQ(f.hiba(), "  5  12 T 81 \r\n839 127 T 0 \r\n");
}

// A null text leaves that input file out of the folder.
struct HibaEset {
    const char* nev;
    const char* lst;
    const char* qor;
    const char* vh;
    const char* fajl; // named in the message
    // Line number expected in the message, counted from 1 with blank lines included. It is empty
    // for a missing file, and an empty substring matches every message.
    const char* sor;
};

// In the vh.txt cases a valid record stands before the bad line, so an import that wrote to the
// map while reading would be caught here.
TEST(VhImport, FailureLeavesMapAndErrorFileAsTheyWere) {
    const HibaEset esetek[] = {
        {"bad line in vh.txt", AlapLst, AlapQor, "5 12 E 1\r\n5 x T 3\r\n", "vh.txt", "2. sor"},
        {"bad value in vh.txt", AlapLst, AlapQor, "5 12 E 1\r\n\r\n5 12 T 3a\r\n", "vh.txt", "3. sor"},
        {"bad line in vod.lst", "1 1 a\r\nharom 3 b\r\n", AlapQor, "5 12 E 1\r\n", "vod.lst", "2. sor"},
        {"bad line in _qor.csv", AlapLst, "1 a\r\nx b\r\n", "5 12 E 1\r\n", "_qor.csv", "2. sor"},
        {"missing vod.lst", nullptr, AlapQor, "5 12 E 1\r\n", "vod.lst", ""},
        {"missing vh.txt", AlapLst, AlapQor, nullptr, "vh.txt", ""},
    };
    for (const auto& e : esetek) {
        Mappa mappa;
        if (e.lst) irFajl(mappa / "vod.lst", e.lst);
        if (e.qor) irFajl(mappa / "_qor.csv", e.qor);
        if (e.vh) irFajl(mappa / "vh.txt", e.vh);
        // An error file from an earlier import must survive too: it may be replaced only once all
        // input has been read without error.
        irFajl(mappa / "vh_hiba.txt", "old errors\r\n");
        TerkepAdat adat;
        adat.mezo(5, 12).terep = 4;
        adat.mezo(5, 12).slotok[3] = {2, 0, 9};
        const TerkepAdat elotte(adat);
        try {
            VhImport(adat, mappa.utvonal());
            ADD_FAILURE() << "no error: " << e.nev;
        } catch (const VodHiba& h) {
            EXPECT_THAT(h.what(), testing::HasSubstr(e.fajl)) << e.nev;
            EXPECT_THAT(h.what(), testing::HasSubstr(e.sor)) << e.nev;
        }
        EXPECT_TRUE(azonos(adat, elotte)) << e.nev;
        EXPECT_EQ(olvasFajl(mappa / "vh_hiba.txt"), "old errors\r\n") << e.nev;
    }
}

TEST(VhImport, UnwritableErrorFileLeavesMapAsItWas) {
    Futtatas f;
    f.fajlok("5 12 T 0\r\n");
    // A folder under the error file's name makes writing it fail. Since a successful import would
    // at least mark all cells as known, an unchanged store shows that the map is not touched
    // before the error file is written.
    std::filesystem::create_directory(f.mappa / "vh_hiba.txt");
    f.adat.mezo(1, 1).terep = 2;
    const TerkepAdat elotte(f.adat);
    EXPECT_THROW(VhImport(f.adat, f.mappa.utvonal()), VodHiba);
    EXPECT_TRUE(azonos(f.adat, elotte));
}

struct TisztitasEset {
    const char* nev;
    // Entry i goes into slot i + 1; {0, 0} stands for an empty slot.
    std::vector<Slot> elotte; // slots 1.. in order
    std::vector<Slot> utana;
};

// The unnumbered objects are altars 0 and 8, rune stones 0 and 9, and temple 0; they go only when
// a numbered one of the same category is in the cell. Categories above 17 and temples from 10 up
// go in any case, and of equal objects the first stays. In the compaction case the objects of
// slots 3 and 10 move to 1 and 2, while 11 and 13 stay where they are.
TEST(MezoTisztitas, Steps) {
    const TisztitasEset esetek[] = {
        {"unnumbered altar, rune stone and temple beside numbered ones",
         {{K::Oltar, 0}, {K::Oltar, 8}, {K::Oltar, 9}, {K::Runako, 0}, {K::Runako, 8}, {K::Templom, 0},
          {K::Templom, 1}},
         {{K::Oltar, 9}, {K::Runako, 8}, {K::Templom, 1}}},
        {"unnumbered ones stay alone",
         {{K::Oltar, 0}, {K::Oltar, 8}, {K::Runako, 0}, {K::Runako, 9}, {K::Templom, 0}, {K::Templom, 9}},
         {{K::Oltar, 0}, {K::Oltar, 8}, {K::Runako, 0}, {K::Runako, 9}, {K::Templom, 0}, {K::Templom, 9}}},
        {"rune stone 9 does not count as numbered", {{K::Runako, 9}, {K::Runako, 0}},
         {{K::Runako, 9}, {K::Runako, 0}}},
        {"categories above 17, temples of 10 or more",
         {{18, 1}, {K::NJK, 1}, {255, 0}, {K::Templom, 10}, {K::Templom, 65535}},
         {{K::NJK, 1}}},
        {"duplicates: the lowest slot stays", {{2, 5}, {3, 5}, {2, 5}, {0, 0}, {2, 5}, {3, 5}},
         {{2, 5}, {3, 5}}},
        {"compaction over slots 1 to 10 only",
         {{0, 0}, {0, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {1, 10}, {1, 11},
          {0, 0}, {1, 13}},
         {{1, 1}, {1, 10}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {1, 11},
          {0, 0}, {1, 13}}},
        {"slot 11 never moves into slot 10",
         {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {4, 4}},
         {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {4, 4}}},
    };
    for (const auto& e : esetek) {
        MezoRecord m{};
        for (std::size_t i = 0; i < e.elotte.size(); ++i)
            m.slotok[i] = {static_cast<std::uint8_t>(std::get<0>(e.elotte[i])), 0,
                           static_cast<std::uint16_t>(std::get<1>(e.elotte[i]))};
        MezoTisztitas(m);
        // Tidying also marks the cell as known, whatever its slots hold.
        EXPECT_EQ(m.ismert, 1) << e.nev;
        EXPECT_EQ(slotok(m), e.utana) << e.nev;
    }
}

TEST(MezoTisztitas, MovedSlotCarriesItsSpareByte) {
    MezoRecord m{};
    // The spare byte 1 does not make the slot occupied, so the object behind it moves forward and
    // replaces that byte with its own 9.
    m.slotok[0] = {0, 1, 0};
    m.slotok[1] = {5, 9, 3};
    MezoTisztitas(m);
    EXPECT_EQ(m.slotok[0].kategoria, 5);
    EXPECT_EQ(m.slotok[0].tartalek, 9);
    EXPECT_EQ(m.slotok[0].szam, 3);
    EXPECT_EQ(m.slotok[1].kategoria, 0);
    EXPECT_EQ(m.slotok[1].szam, 0);
}

TEST(KodListaBeolvasas, EveryLineWithTheConeRule) {
    SzovegOlvaso be("vod.lst", "4 12 Abc\r\n11 99 Kup\r\n11 100 Kup\r\n999 3 Taj\r\n-5 7\r\n");
    auto lista = KodListaBeolvasas(be);
    std::vector<std::pair<int, int>> v;
    for (auto p : lista) v.emplace_back(p.kod, p.szam);
    // The list itself keeps every line in file order, including category 4, which lookups pass
    // over, and negative values. Only the cone number is changed, 99 to 9999, with 100 as the
    // first that stays. 999 is still whole here and becomes 231 (999 & 0xFF) only in a slot's
    // 8-bit category.
    EXPECT_EQ(v, (std::vector<std::pair<int, int>>{{4, 12}, {11, 9999}, {11, 100}, {999, 3}, {-5, 7}}));
}

// The index must answer exactly as the walk over the list from its start.
TEST(KodIndex, AnswersAsTheWalkOverTheList) {
    std::mt19937 veletlen(12345);
    // A mix of categories that the lookup passes over and ones that decide, with 999, -1 and 260
    // outside the 8-bit range to show that the index returns them uncut.
    const int kodok[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 13, 15, 16, 17, 18, 999, -1, 260};
    for (int kor = 0; kor < 20; ++kor) {
        KodLista lista;
        for (int i = 0; i < 300; ++i)
            lista.push_back({kodok[veletlen() % std::size(kodok)], static_cast<std::int32_t>(veletlen() % 120) - 5});
        const KodIndex index(lista);
        // List numbers run from -5 to 114, so the range asked for also covers numbers that cannot
        // occur, on both sides. With 300 pairs over 120 numbers repeats are certain, which tests
        // that the first deciding pair in list order wins.
        for (std::int32_t jatekKod = -6; jatekKod < 120; ++jatekKod) {
            std::optional<std::int32_t> seta;
            // Zero and negative codes never resolve, even when the list contains a pair with that
            // number.
            if (jatekKod > 0)
                for (const auto& p : lista) {
                    // Pairs of these categories are passed over and the walk goes on, so a later
                    // pair with the same number can still decide. With 4 60 before 3 60, code 60
                    // gives 3.
                    const bool sajatTipus = p.kod == 4 || p.kod == 6 || p.kod == 7 || p.kod == 8 ||
                                            p.kod == 9 || p.kod == 13 || p.kod == 15 || p.kod == 16;
                    if (!sajatTipus && p.szam == jatekKod) {
                        seta = p.kod;
                        break;
                    }
                }
            EXPECT_EQ(index.keres(jatekKod), seta) << "code " << jatekKod;
        }
    }
}

} // namespace
