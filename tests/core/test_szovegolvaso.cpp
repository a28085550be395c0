/*
 * Reads text piece by piece: whole numbers, a few characters or the rest of a line, while keeping
 * count of the line it stands in. egesz() skips blanks and line ends in front of a number and
 * stops right behind it; sorMaradek() takes what is left and steps over the line end. Calls on one
 * reader therefore build on each other, and their order matters in the tests. A bad number raises
 * an error that names file and line, while egeszSzovegbol judges a complete text and gives no
 * value instead.
 */
#include "model/Hiba.h"
#include "model/SzovegOlvaso.h"
#include "tests/core/TempMappa.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace vod;
using ::testing::HasSubstr;

namespace {
// Reads from memory; "proba.txt" is only the name that error messages show.
SzovegOlvaso olvaso(std::string tartalom) { return SzovegOlvaso("proba.txt", std::move(tartalom)); }
} // namespace

struct EgeszEset {
    std::string szoveg;
    std::vector<std::int32_t> szamok; // what the first egesz() calls give
    std::string maradek;              // sorMaradek() after them
    long sor;                         // the line the reader then stands in
};

// Without this, gtest would print the struct as raw bytes. It must stand in the namespace of the
// type to be found.
void PrintTo(const EgeszEset& e, std::ostream* os) { *os << ::testing::PrintToString(e.szoveg); }

class Egeszek : public ::testing::TestWithParam<EgeszEset> {};

TEST_P(Egeszek, ReadAsTheTextRulesSay) {
    const EgeszEset& e = GetParam();
    SzovegOlvaso be = olvaso(e.szoveg);
    for (std::int32_t v : e.szamok) EXPECT_EQ(be.egesz(), v);
    EXPECT_EQ(be.sorMaradek(), e.maradek);
    EXPECT_EQ(be.sor(), e.sor);
}

INSTANTIATE_TEST_SUITE_P(
    SzovegOlvaso, Egeszek,
    ::testing::Values(EgeszEset{"12 34 Abc\r\nx", {12, 34}, " Abc", 2},
                      EgeszEset{"12\t34\tAbc", {12, 34}, "\tAbc", 1},
                      // a control character ends the integer and stays in the line
                      EgeszEset{"12\x01" "34", {12}, "\x01" "34", 1},
                      EgeszEset{"12\x7F" "34", {12}, "\x7F" "34", 1}, // DEL is one too
                      EgeszEset{"-5 +7 -0", {-5, 7, 0}, "", 1},
                      EgeszEset{"2147483647 -2147483648", {2147483647, -2147483647 - 1}, "", 1},
                      EgeszEset{"007\r\n", {7}, "", 2},
                      EgeszEset{"0000000042 1234567890 999999999", {42, 1234567890, 999999999}, "", 1},
                      // blanks, tabs and line ends in front are skipped, in any number
                      EgeszEset{"\r\n\r\n  \t 42 x", {42}, " x", 3},
                      EgeszEset{"1\n\n2\r\r3\r\n", {1, 2, 3}, "", 6},
                      // the end of the file gives 0, again and again
                      EgeszEset{"", {0, 0}, "", 1}, EgeszEset{"  \r\n\t", {0}, "", 2},
                      EgeszEset{"5", {5, 0}, "", 1}));

struct HibaEset {
    std::string szoveg;
    int jok; // integers that read fine before the bad one
    long sor;
    std::string token;
};

void PrintTo(const HibaEset& e, std::ostream* os) { *os << ::testing::PrintToString(e.szoveg); }

class HibasEgesz : public ::testing::TestWithParam<HibaEset> {};

TEST_P(HibasEgesz, ErrorNamesFileLineAndText) {
    const HibaEset& e = GetParam();
    SzovegOlvaso be = olvaso(e.szoveg);
    // These values are covered elsewhere; the calls only bring the reader to the bad text.
    for (int i = 0; i < e.jok; ++i) be.egesz();
    try {
        be.egesz();
        FAIL() << "not a number, yet read";
    } catch (const VodHiba& h) {
        EXPECT_THAT(h.what(), HasSubstr("proba.txt, " + std::to_string(e.sor) + ". sor"));
        EXPECT_THAT(h.what(), HasSubstr(e.token));
    }
}

INSTANTIATE_TEST_SUITE_P(SzovegOlvaso, HibasEgesz,
                         ::testing::Values(HibaEset{"Abc", 0, 1, "Abc"},
                                           HibaEset{"1\r\n2\n\r\n  12a b", 2, 4, "12a"},
                                           HibaEset{"1 x\r\n", 1, 1, "x"},
                                           HibaEset{"--1", 0, 1, "--1"},
                                           HibaEset{"+", 0, 1, "+"},
                                           HibaEset{"2147483648", 0, 1, "2147483648"},
                                           HibaEset{"-2147483649", 0, 1, "-2147483649"},
                                           HibaEset{"1,5", 0, 1, "1,5"},
                                           // a control character where the number begins
                                           HibaEset{"7 \x01" "5", 1, 1, "\u201E\u201D nem"},
                                           // cp1250 text shows readably in the message
                                           HibaEset{"\r\n\xE1rok", 0, 2, "\xC3\xA1rok"}));

TEST(SzovegOlvaso, LinesEndInCrLfLfOrCr) {
    SzovegOlvaso be = olvaso("a\r\nb\nc\rd\r\n\r\ne");
    const char* vart[] = {"a", "b", "c", "d", "", "e"};
    // The line number is checked before each read, because reading the rest of a line already
    // moves on to the next one. The empty fifth line counts too.
    for (long i = 0; i < 6; ++i) {
        EXPECT_EQ(be.sor(), i + 1);
        EXPECT_EQ(be.sorMaradek(), vart[i]);
    }
    EXPECT_TRUE(be.vege());
    EXPECT_EQ(be.sorMaradek(), "");
}

TEST(SzovegOlvaso, RestOfLineKeepsBlanksAndBytes) {
    SzovegOlvaso be = olvaso("  \t\xC1rv\xEDz  \r\n");
    // Only the line end is removed. Blanks on both sides and the cp1250 bytes come back unchanged.
    EXPECT_EQ(be.sorMaradek(), "  \t\xC1rv\xEDz  ");
    EXPECT_TRUE(be.vege());
}

TEST(SzovegOlvaso, KarakterekStopsAtTheLineEnd) {
    SzovegOlvaso be = olvaso("abcdefg\r\nxy\r\n");
    EXPECT_EQ(be.karakterek(3), "abc");
    EXPECT_EQ(be.karakterek(3), "def");
    EXPECT_EQ(be.karakterek(3), "g");
    EXPECT_EQ(be.karakterek(3), "");
    EXPECT_EQ(be.sor(), 1);
    EXPECT_EQ(be.sorMaradek(), "");
    EXPECT_EQ(be.karakterek(0), "");
    EXPECT_EQ(be.karakterek(3), "xy");
    EXPECT_EQ(be.sor(), 2);
}

TEST(SzovegOlvaso, MissingFileNamesTheFile) {
    vodteszt::TempMappa mappa;
    try {
        SzovegOlvaso be(mappa / "nincs.txt");
        FAIL() << "a missing file must not read as empty";
    } catch (const VodHiba& h) {
        EXPECT_THAT(h.what(), HasSubstr((mappa / "nincs.txt").string()));
    }
}

TEST(SzovegOlvaso, ReadsTheFileAsBytes) {
    vodteszt::TempMappa mappa;
    // The length 8 is given because the text contains a zero byte, at which a plain C string would
    // end.
    vodteszt::irFajl(mappa / "a.txt", std::string("7 \xE9v\r\n\0x", 8));
    SzovegOlvaso be(mappa / "a.txt");
    EXPECT_EQ(be.egesz(), 7);
    EXPECT_EQ(be.sorMaradek(), " \xE9v");
    // The zero byte is ordinary content and does not end the line or the file.
    EXPECT_EQ(be.sorMaradek(), std::string("\0x", 2));
}

struct SzovegSzamEset {
    const char* szoveg;
    std::optional<std::int32_t> vart;
};

void PrintTo(const SzovegSzamEset& e, std::ostream* os) { *os << '"' << e.szoveg << '"'; }

class EgeszSzovegbol : public ::testing::TestWithParam<SzovegSzamEset> {};

// Unlike egesz(), this neither skips blanks nor throws: the whole text must be a number, otherwise
// there is no value.
TEST_P(EgeszSzovegbol, WholeTextOrNothing) {
    EXPECT_EQ(egeszSzovegbol(GetParam().szoveg), GetParam().vart);
}

// " 12" and "12 " fail because of a single blank, "0x10" because only decimal digits count. A
// number beyond 32 bits gives no value and is not wrapped around.
INSTANTIATE_TEST_SUITE_P(
    SzovegOlvaso, EgeszSzovegbol,
    ::testing::Values(SzovegSzamEset{"12", 12}, SzovegSzamEset{"-0", 0}, SzovegSzamEset{"+3", 3},
                      SzovegSzamEset{"", std::nullopt}, SzovegSzamEset{" 12", std::nullopt},
                      SzovegSzamEset{"12 ", std::nullopt}, SzovegSzamEset{"-", std::nullopt},
                      SzovegSzamEset{"0x10", std::nullopt},
                      SzovegSzamEset{"99999999999999999999", std::nullopt}));
