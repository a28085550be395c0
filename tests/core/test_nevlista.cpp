/*
 * Writes small vod.lst files into a temporary folder, loads them with NevlistaBetoltese and checks
 * the lists and the texts looked up in them. A line holds a code, a number and a name; codes 1 to
 * 17 go to the object names and 999 to the regions. One table of cases compares both lists whole,
 * a second expects VodHiba for a bad number, and the remaining tests cover a missing file and the
 * lookups ObjektumNev and TajSzoveg.
 */
#include "model/Hiba.h"
#include "model/Nevlista.h"
#include "tests/core/TempMappa.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace vod;
using vodteszt::TempMappa;
using vodteszt::irFajl;

namespace vod {
// This has to stand in the records' own namespace: the comparison of two vectors inside the test
// library finds it by its argument types.
bool operator==(const ObjektumNevRecord& a, const ObjektumNevRecord& b) {
    return a.kategoria == b.kategoria && a.szam == b.szam && a.nev == b.nev;
}
bool operator==(const TajegysegRecord& a, const TajegysegRecord& b) {
    return a.id == b.id && a.nev == b.nev;
}
// The cast makes the category print as a number even if its type is a character type, and the
// quotes show blanks at either end of the name.
void PrintTo(const ObjektumNevRecord& r, std::ostream* os) {
    *os << "{" << int(r.kategoria) << ", " << r.szam << ", \"" << r.nev << "\"}";
}
void PrintTo(const TajegysegRecord& r, std::ostream* os) {
    *os << "{" << r.id << ", \"" << r.nev << "\"}";
}
} // namespace vod

namespace {

// A VodHiba from the loading passes straight through and the partly filled list is lost, so this
// suits content that loads without an error.
Nevlista betolt(const TempMappa& mappa, const std::string& tartalom) {
    irFajl(mappa / "vod.lst", tartalom);
    Nevlista lista;
    NevlistaBetoltese(lista, mappa / "vod.lst");
    return lista;
}

} // namespace

struct SorEset {
    const char* mi;
    std::string fajl;
    std::vector<ObjektumNevRecord> objektumok;
    std::vector<TajegysegRecord> tajak;
};

void PrintTo(const SorEset& e, std::ostream* os) { *os << e.mi; }

class NevlistaSorok : public ::testing::TestWithParam<SorEset> {};

TEST_P(NevlistaSorok, Entries) {
    const SorEset& e = GetParam();
    TempMappa mappa;
    const Nevlista lista = betolt(mappa, e.fajl);
    EXPECT_EQ(lista.ObjektumNevek, e.objektumok);
    EXPECT_EQ(lista.Tajegysegek, e.tajak);
}

// Number text is cut at 32 characters: 35 zeros and "4 12 Abc" read as code 0, then number 0004
// with the name "12 Abc", and code 0 is ignored; 31 zeros and a 4 just fit and give code 4.
// Numbers wrap to 16 bits, so 65536 becomes 0 and -1 becomes 65535. The literal after \x01 is
// split because D, e and f would otherwise be read as more hex digits.
INSTANTIATE_TEST_SUITE_P(
    Nevlista, NevlistaSorok,
    ::testing::Values(
        SorEset{"object", "4 12 Abc\r\n", {{4, 12, "Abc"}}, {}},
        SorEset{"region", "999 12 Abc\r\n", {}, {{12, "Abc"}}},
        SorEset{"two blanks: the second belongs to the name", "4 12  Abc\r\n", {{4, 12, " Abc"}}, {}},
        SorEset{"any one separating character", "4 12\tAbc\r\n4 13\x01" "Def\r\n",
                {{4, 12, "Abc"}, {4, 13, "Def"}}, {}},
        SorEset{"trailing blanks kept", "4 12 Abc  \r\n", {{4, 12, "Abc  "}}, {}},
        SorEset{"blanks and tabs before the integers", "  4 \t 12 Abc\r\n", {{4, 12, "Abc"}}, {}},
        SorEset{"blank lines passed over", "\r\n\r\n4 12 Abc\r\n\r\n  \r\n999 1 R\r\n\r\n",
                {{4, 12, "Abc"}}, {{1, "R"}}},
        SorEset{"number on the next line", "4\r\n12 Abc\r\n", {{4, 12, "Abc"}}, {}},
        SorEset{"code and number only", "4 12\r\n999 3\r\n", {{4, 12, ""}}, {{3, ""}}},
        SorEset{"last line without line end", "4 12 Abc", {{4, 12, "Abc"}}, {}},
        SorEset{"LF line ends", "4 12 Abc\n999 3 R\n", {{4, 12, "Abc"}}, {{3, "R"}}},
        SorEset{"codes outside 1..17 and 999 ignored",
                "0 1 A\r\n18 2 B\r\n1000 3 C\r\n998 4 D\r\n-4 5 E\r\n", {}, {}},
        SorEset{"category bounds", "1 1 A\r\n17 2 B\r\n", {{1, 1, "A"}, {17, 2, "B"}}, {}},
        SorEset{"numbers kept in 16 bits", "4 65536 A\r\n4 65535 B\r\n999 65537 C\r\n4 -1 D\r\n",
                {{4, 0, "A"}, {4, 65535, "B"}, {4, 65535, "D"}}, {{1, "C"}}},
        SorEset{"object name cut to 30, region name to 40",
                "4 1 " + std::string(35, 'o') + "\r\n999 2 " + std::string(45, 'r') + "\r\n",
                {{4, 1, std::string(30, 'o')}}, {{2, std::string(40, 'r')}}},
        SorEset{"cp1250 bytes kept", "4 1 \xC1rv\xEDzt\xFBr\xF5 t\xFCk\xF6rf\xFAr\xF3g\xE9p\r\n",
                {{4, 1, "\xC1rv\xEDzt\xFBr\xF5 t\xFCk\xF6rf\xFAr\xF3g\xE9p"}}, {}},
        SorEset{"file order and duplicates kept",
                "4 12 B\r\n999 7 X\r\n4 12 A\r\n2 3 C\r\n999 7 Y\r\n",
                {{4, 12, "B"}, {4, 12, "A"}, {2, 3, "C"}}, {{7, "X"}, {7, "Y"}}},
        SorEset{"a number's text ends after 32 characters, the rest is the next number",
                std::string(35, '0') + "4 12 Abc\r\n" + std::string(31, '0') + "4 13 Def\r\n",
                {{4, 13, "Def"}}, {}},
        SorEset{"empty file", "", {}, {}}));

struct HibasEset {
    const char* mi;
    std::string fajl;
    long sor;
    std::size_t megmaradt; // object entries read before the bad line
};

void PrintTo(const HibasEset& e, std::ostream* os) { *os << e.mi; }

class NevlistaHibasSzam : public ::testing::TestWithParam<HibasEset> {};

TEST_P(NevlistaHibasSzam, StopsAtTheLineAndKeepsWhatCameBefore) {
    const HibasEset& e = GetParam();
    TempMappa mappa;
    irFajl(mappa / "vod.lst", e.fajl);
    // Declared outside the try so that the entries read before the error can still be checked
    // after it.
    Nevlista lista;
    try {
        NevlistaBetoltese(lista, mappa / "vod.lst");
        // FAIL records the failure and returns from the test, so the checks below are not reached
        // when nothing was thrown.
        FAIL() << "a bad number must stop the reading";
    } catch (const VodHiba& h) {
        EXPECT_THAT(h.what(), ::testing::HasSubstr((mappa / "vod.lst").string() + ", " +
                                                   std::to_string(e.sor) + ". sor"));
    }
    EXPECT_EQ(lista.ObjektumNevek.size(), e.megmaradt);
    EXPECT_TRUE(lista.Tajegysegek.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Nevlista, NevlistaHibasSzam,
    ::testing::Values(HibasEset{"word as code", "4 12 A\r\n5 7 B\r\nAbc 1 C\r\n6 1 D\r\n", 3, 2},
                      HibasEset{"word as number", "4 12 A\r\n5 x7 B\r\n6 1 D\r\n", 2, 1},
                      HibasEset{"number glued to the name", "4 12Abc\r\n", 1, 0},
                      HibasEset{"code out of range", "4 12 A\r\n99999999999 1 B\r\n", 2, 1},
                      HibasEset{"number after blank lines", "4\r\n\r\n\r\nx 12 A\r\n", 4, 0}));

TEST(Nevlista, MissingFileLeavesTheListsEmpty) {
    TempMappa mappa;
    Nevlista lista;
    EXPECT_NO_THROW(NevlistaBetoltese(lista, mappa / "vod.lst"));
    EXPECT_TRUE(lista.ObjektumNevek.empty());
    EXPECT_TRUE(lista.Tajegysegek.empty());
}

// Category and number must both match; a pair that is not in the list gives an empty text, not an
// error.
TEST(Nevlista, ObjektumNevTakesTheFirstMatch) {
    TempMappa mappa;
    const Nevlista lista = betolt(mappa, "4 12 Elso\r\n4 12 Masodik\r\n5 12 Mas\r\n4 13 Harmadik\r\n");
    EXPECT_EQ(ObjektumNev(lista, 4, 12), "Elso");
    EXPECT_EQ(ObjektumNev(lista, 5, 12), "Mas");
    EXPECT_EQ(ObjektumNev(lista, 4, 13), "Harmadik");
    EXPECT_EQ(ObjektumNev(lista, 6, 12), "");
    EXPECT_EQ(ObjektumNev(lista, 4, 14), "");
    EXPECT_EQ(ObjektumNev(Nevlista{}, 4, 12), "");
}

TEST(Nevlista, TajSzoveg) {
    TempMappa mappa;
    const Nevlista lista = betolt(mappa, "999 7 Abc\r\n999 7 Masik\r\n999 5\r\n999 65535 V\xE9g\r\n");
    EXPECT_EQ(TajSzoveg(lista, 7), "Abc (#7)");
    EXPECT_EQ(TajSzoveg(lista, 8), "ISMERETLEN T\xC1J (#8)");
    // A region listed without a name still counts as known: its text is the empty name and the
    // number, not the unknown text that 8 gets.
    EXPECT_EQ(TajSzoveg(lista, 5), " (#5)");
    EXPECT_EQ(TajSzoveg(lista, 65535), "V\xE9g (#65535)");
    EXPECT_EQ(TajSzoveg(lista, 0), "ISMERETLEN T\xC1J (#0)");
}

// The unknown text needs at least one region in the list. The object numbered 8 does not count as
// one, so the result here is empty.
TEST(Nevlista, TajSzovegWithoutAnyRegionIsEmpty) {
    TempMappa mappa;
    const Nevlista lista = betolt(mappa, "4 8 Targy\r\n");
    EXPECT_EQ(TajSzoveg(lista, 8), "");
}
