/*
 * Checks how IniFajl reads values from ini text and how it writes them back without disturbing the
 * rest. Text comes in through betoltes or szovegbol, the ir... calls change it in memory, and
 * mentes or szoveg gives it out to be compared byte for byte. Writing, integers and logical values
 * each have a parameterised suite, with one struct per row and a PrintTo that names the row; the
 * plain tests cover missing files, lookup, repeated sections and copies.
 */
#include "model/IniFajl.h"
#include "tests/core/TempMappa.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

using vod::IniFajl;
using vodteszt::TempMappa;
using vodteszt::irFajl;
using vodteszt::olvasFajl;

namespace {

// A vod.ini as a user may have left it: comments, an unknown key, blanks around "=",
// cp1250 text, blank lines between sections, CR LF line ends.
const std::string Eredeti = "; vod be\xE1ll\xEDt\xE1sok\r\n"
                            "[Main]\r\n"
                            "Width=800\r\n"
                            "Height = 600\r\n"
                            "; Left=99\r\n"
                            "Egyeb=\xC1rv\xEDzt\xFBr\xF5\r\n"
                            "\r\n"
                            "[Koord]\r\n"
                            "MaxKoord=1\r\n"
                            "Nev1=K\xF5" "b\xE1nya \"szikla\"\r\n"
                            "X1=5\r\n"
                            "\r\n"
                            "[Vod]\r\n"
                            "Col=3\r\n";

} // namespace

struct IrasEset {
    const char* mi;
    // The bytes of the file before the change, line ends included, since keeping those is part of
    // what is tested.
    std::string eredeti;
    // Runs between loading and saving, so it only touches the object in memory.
    std::function<void(IniFajl&)> iras;
    // The whole file afterwards, not just the changed lines, so any side effect on comments, blank
    // lines or other keys fails the test.
    std::string vart;
};

// Puts the short description into GoogleTest's output in place of a dump of the struct's bytes.
void PrintTo(const IrasEset& e, std::ostream* os) { *os << e.mi; }

class IniIras : public ::testing::TestWithParam<IrasEset> {};

TEST_P(IniIras, ChangesOnlyTheLinesOfTheKeysWritten) {
    const IrasEset& e = GetParam();
    TempMappa mappa;
    irFajl(mappa / "vod.ini", e.eredeti);
    IniFajl ini = IniFajl::betoltes(mappa / "vod.ini");
    e.iras(ini);
    // Saved over the file it was loaded from, as the expected text has to replace the old one
    // completely.
    ini.mentes(mappa / "vod.ini");
    EXPECT_EQ(olvasFajl(mappa / "vod.ini"), e.vart);
}

INSTANTIATE_TEST_SUITE_P(
    Ini, IniIras,
    ::testing::Values(
        IrasEset{"nothing written", Eredeti, [](IniFajl&) {}, Eredeti},
        IrasEset{"existing keys in place, the file's spelling of the key kept", Eredeti,
                 [](IniFajl& i) {
                     // The value is replaced and the line stays where it is.
                     i.irEgesz("Main", "Width", 1024);
                     // Section and key match without regard to case, but the file's own spelling
                     // survives. The blanks around "=" do not: "Height = 600" becomes
                     // "Height=500".
                     i.irEgesz("main", "HEIGHT", 500);
                     // A logical value is written as 1 or 0, so the old 3 turns into 1.
                     i.irLogikai("Vod", "Col", true);
                 },
                 "; vod be\xE1ll\xEDt\xE1sok\r\n[Main]\r\nWidth=1024\r\nHeight=500\r\n; Left=99\r\n"
                 "Egyeb=\xC1rv\xEDzt\xFBr\xF5\r\n\r\n[Koord]\r\nMaxKoord=1\r\n"
                 "Nev1=K\xF5" "b\xE1nya \"szikla\"\r\nX1=5\r\n\r\n[Vod]\r\nCol=1\r\n"},
        IrasEset{"new keys go to the end of their section", Eredeti,
                 [](IniFajl& i) {
                     // "; Left=99" is a comment and does not count as the key, so a new line is
                     // made. It goes after Egyeb, before the blank line that separates the
                     // sections.
                     i.irEgesz("Main", "Left", -3);
                     i.irEgesz("Vod", "Row", 7);
                 },
                 "; vod be\xE1ll\xEDt\xE1sok\r\n[Main]\r\nWidth=800\r\nHeight = 600\r\n; Left=99\r\n"
                 "Egyeb=\xC1rv\xEDzt\xFBr\xF5\r\nLeft=-3\r\n\r\n[Koord]\r\nMaxKoord=1\r\n"
                 "Nev1=K\xF5" "b\xE1nya \"szikla\"\r\nX1=5\r\n\r\n[Vod]\r\nCol=3\r\nRow=7\r\n"},
        IrasEset{"new section appended", Eredeti,
                 [](IniFajl& i) {
                     // The first write adds the section header at the end of the file, the second
                     // finds it there and adds only its key.
                     i.irLogikai("Icons", "NPC", false);
                     i.irLogikai("Icons", "TK", true);
                 },
                 Eredeti + "[Icons]\r\nNPC=0\r\nTK=1\r\n"},
        IrasEset{"cp1250 value written as bytes", Eredeti,
                 [](IniFajl& i) { i.irSzoveg("Koord", "Nev1", "\xD6sv\xE9ny"); },
                 "; vod be\xE1ll\xEDt\xE1sok\r\n[Main]\r\nWidth=800\r\nHeight = 600\r\n; Left=99\r\n"
                 "Egyeb=\xC1rv\xEDzt\xFBr\xF5\r\n\r\n[Koord]\r\nMaxKoord=1\r\n"
                 "Nev1=\xD6sv\xE9ny\r\nX1=5\r\n\r\n[Vod]\r\nCol=3\r\n"},
        IrasEset{"mixed line ends each kept, new lines take the first one", "[Main]\nA=1\r\nB=2\n",
                 [](IniFajl& i) {
                     // This line keeps its own CR LF although the file begins with a bare LF.
                     i.irEgesz("Main", "A", 5);
                     // The new line takes the line end of the first line, here LF, not that of the
                     // line before it.
                     i.irEgesz("Main", "C", 3);
                 },
                 "[Main]\nA=5\r\nB=2\nC=3\n"},
        IrasEset{"no line end after the last line", "[Main]\r\nA=1",
                 [](IniFajl& i) {
                     // The old last line gets a line end once something follows it, and the file
                     // still ends without one: "C=3" is now the bare last line.
                     i.irEgesz("Main", "B", 2);
                     i.irEgesz("Vod", "C", 3);
                 },
                 "[Main]\r\nA=1\r\nB=2\r\n[Vod]\r\nC=3"},
        IrasEset{"a lone carriage return after the last line ends it", "[Main]\nA=1\r",
                 [](IniFajl& i) {
                     // The lone CR stays at the very end of the file. A=1, no longer last, gets
                     // the LF of the first line, and C=3 carries the CR.
                     i.irEgesz("Main", "B", 2);
                     i.irEgesz("Vod", "C", 3);
                 },
                 "[Main]\nA=1\nB=2\n[Vod]\nC=3\r"},
        IrasEset{"empty file", "",
                 [](IniFajl& i) {
                     // With no line to copy the line end from, CR LF is used.
                     i.irEgesz("Main", "Width", 600);
                     i.irEgesz("Vod", "Col", 0);
                     // Written after the Vod section was made, yet it still has to land under
                     // [Main], above [Vod].
                     i.irEgesz("Main", "Height", 450);
                 },
                 "[Main]\r\nWidth=600\r\nHeight=450\r\n[Vod]\r\nCol=0\r\n"}));

TEST(Ini, MissingFileReadsAsDefaultsAndIsCreatedOnSave) {
    TempMappa mappa;
    // A missing file is no error here; it gives an object without keys, so each read returns the
    // default passed in.
    IniFajl ini = IniFajl::betoltes(mappa / "vod.ini");
    EXPECT_EQ(ini.olvasEgesz("Main", "Width", 600), 600);
    EXPECT_TRUE(ini.olvasLogikai("Icons", "NPC", true));
    ini.irEgesz("Main", "Width", 640);
    ini.mentes(mappa / "vod.ini");
    EXPECT_EQ(olvasFajl(mappa / "vod.ini"), "[Main]\r\nWidth=640\r\n");
    // The default is 0 this time, so 640 can only have come from the saved file.
    EXPECT_EQ(IniFajl::betoltes(mappa / "vod.ini").olvasEgesz("Main", "Width", 0), 640);
}

TEST(Ini, LookupIgnoresCaseAndStaysInItsSection) {
    const IniFajl ini = IniFajl::szovegbol("[MAIN]\r\nwidth=5\r\n[vod]\r\nCOL = 7\r\n[Egyeb]\r\nRow=9\r\n");
    EXPECT_EQ(ini.olvasEgesz("Main", "Width", 0), 5);
    EXPECT_EQ(ini.olvasEgesz("Vod", "Col", 0), 7);
    // Row exists, but under [Egyeb]; a key is not looked for outside the section asked for.
    EXPECT_EQ(ini.olvasEgesz("Vod", "Row", -1), -1);
    EXPECT_EQ(ini.olvasEgesz("Main", "Col", -1), -1);
}

TEST(Ini, CommentsAndKeysBeforeAnySectionAreNotKeys) {
    const IniFajl ini = IniFajl::szovegbol("Width=1\r\n[Main]\r\n; Width=2\r\n#Height=3\r\n");
    // Width=1 stands before the first section header and so belongs to no section, while the other
    // Width is commented out.
    EXPECT_EQ(ini.olvasEgesz("Main", "Width", 0), 0);
    EXPECT_EQ(ini.olvasEgesz("Main", "Height", 0), 0);
    // ertek returns an empty optional for a key that is not there, which tells it apart from a key
    // whose value happens to equal a default.
    EXPECT_FALSE(ini.ertek("Main", "Width").has_value());
}

TEST(Ini, TextValues) {
    // Eredeti already has a [Koord], so Nev2 and Nev3 are found in a second section of that name.
    const IniFajl ini = IniFajl::szovegbol(Eredeti + "[Koord]\r\nNev2=\"K\xF5 h\xE1z\"\r\nNev3=\r\n");
    EXPECT_EQ(ini.olvasSzoveg("Main", "Egyeb"), "\xC1rv\xEDzt\xFBr\xF5");
    // Only quotes around the whole value are taken off, as in Nev2; here the value merely ends
    // with one, so both stay.
    EXPECT_EQ(ini.olvasSzoveg("Koord", "Nev1"), "K\xF5" "b\xE1nya \"szikla\"");
    EXPECT_EQ(ini.olvasSzoveg("Koord", "Nev2"), "K\xF5 h\xE1z");
    // A key with nothing after "=" is present, so its text is empty and the default is not used.
    // An integer read differs: "K=" gives the default.
    EXPECT_EQ(ini.olvasSzoveg("Koord", "Nev3", "alap"), "");
    EXPECT_EQ(ini.olvasSzoveg("Koord", "Nev4", "alap"), "alap");
}

struct SzamEset {
    const char* sor; // the line under [Main], or nullptr for no key at all
    long vart;       // with the default 77
};

void PrintTo(const SzamEset& e, std::ostream* os) { *os << (e.sor ? e.sor : "(no key)"); }

class IniEgesz : public ::testing::TestWithParam<SzamEset> {};

TEST_P(IniEgesz, IntegerOrDefault) {
    const SzamEset& e = GetParam();
    // A null sor becomes another key, so the section exists and only K is absent.
    const IniFajl ini =
        IniFajl::szovegbol(std::string("[Main]\r\n") + (e.sor ? e.sor : "Other=1") + "\r\n");
    EXPECT_EQ(ini.olvasEgesz("Main", "K", 77), e.vart);
}

// The whole value has to be a number, apart from blanks around it: "12abc" and "1 2" give the
// default, not 12 or 1. One too large, such as 99999999999, gives the default too instead of being
// cut to the limit.
INSTANTIATE_TEST_SUITE_P(Ini, IniEgesz,
                         ::testing::Values(SzamEset{nullptr, 77}, SzamEset{"K=12", 12},
                                           SzamEset{"K= 42 ", 42}, SzamEset{"K=-1", -1},
                                           SzamEset{"K=0", 0}, SzamEset{"K=", 77},
                                           SzamEset{"K=abc", 77}, SzamEset{"K=12abc", 77},
                                           SzamEset{"K=1 2", 77}, SzamEset{"K=99999999999", 77},
                                           SzamEset{"K=2147483647", 2147483647}));

struct LogikaiEset {
    const char* sor;
    bool alap;
    bool vart;
};

void PrintTo(const LogikaiEset& e, std::ostream* os) {
    *os << (e.sor ? e.sor : "(no key)") << " default " << e.alap;
}

class IniLogikai : public ::testing::TestWithParam<LogikaiEset> {};

TEST_P(IniLogikai, AnyIntegerButZeroIsTrue) {
    const LogikaiEset& e = GetParam();
    const IniFajl ini =
        IniFajl::szovegbol(std::string("[Vod]\r\n") + (e.sor ? e.sor : "Other=1") + "\r\n");
    EXPECT_EQ(ini.olvasLogikai("Vod", "B", e.alap), e.vart);
}

// Rows with a readable number use the opposite default, so the result cannot come from it. "x" is
// tried with both defaults to show that the default itself is returned, not a fixed value.
INSTANTIATE_TEST_SUITE_P(Ini, IniLogikai,
                         ::testing::Values(LogikaiEset{nullptr, true, true},
                                           LogikaiEset{nullptr, false, false},
                                           LogikaiEset{"B=0", true, false},
                                           LogikaiEset{"B=1", false, true},
                                           LogikaiEset{"B=2", false, true},
                                           LogikaiEset{"B=-1", false, true},
                                           LogikaiEset{"B=x", true, true},
                                           LogikaiEset{"B=x", false, false}));

// Reading takes the first section of the name that holds the key, while writing looks only in the
// first section of that name. Top=5 is therefore added there although the second one has Top=4,
// and from then on it is the one read.
TEST(Ini, ARepeatedSectionIsReadFromTheFirstHolderAndWrittenInTheFirstSection) {
    IniFajl ini = IniFajl::szovegbol("[Main]\r\nWidth=1\r\n\r\n[Vod]\r\nCol=2\r\n[main]\r\nWidth=3\r\nTop=4\r\n");
    EXPECT_EQ(ini.olvasEgesz("Main", "Width", 0), 1);
    EXPECT_EQ(ini.olvasEgesz("Main", "Top", 0), 4); // only the second one has it
    ini.irEgesz("Main", "Top", 5);                // goes into the first one
    ini.irEgesz("Main", "Width", 6);
    EXPECT_EQ(ini.szoveg(), "[Main]\r\nWidth=6\r\nTop=5\r\n\r\n[Vod]\r\nCol=2\r\n[main]\r\nWidth=3\r\nTop=4\r\n");
    EXPECT_EQ(ini.olvasEgesz("Main", "Top", 0), 5);
}

// Each copy must own its text and whatever it uses to find lines in it. Writes follow the copy,
// the move and the assignment, so anything still tied to the source object would show up as a
// changed original or a key in the wrong place.
TEST(Ini, ACopyIsWrittenOnItsOwn) {
    const IniFajl eredeti = IniFajl::szovegbol("[Main]\r\nWidth=1\r\n");
    IniFajl masolat = eredeti;
    masolat.irEgesz("Main", "Width", 2);
    masolat.irEgesz("Main", "Height", 3);
    masolat.irEgesz("Vod", "Col", 4);
    IniFajl atvett = std::move(masolat);
    atvett.irEgesz("Vod", "Row", 5);
    atvett.irEgesz("Main", "Top", 6);
    // Assigned over an existing object, which takes another path than the copy construction above.
    IniFajl hozzarendelt;
    hozzarendelt = atvett;
    hozzarendelt.irEgesz("Vod", "Col", 7);
    EXPECT_EQ(eredeti.szoveg(), "[Main]\r\nWidth=1\r\n");
    EXPECT_EQ(atvett.szoveg(), "[Main]\r\nWidth=2\r\nHeight=3\r\nTop=6\r\n[Vod]\r\nCol=4\r\nRow=5\r\n");
    EXPECT_EQ(hozzarendelt.szoveg(), "[Main]\r\nWidth=2\r\nHeight=3\r\nTop=6\r\n[Vod]\r\nCol=7\r\nRow=5\r\n");
    EXPECT_EQ(hozzarendelt.olvasEgesz("Vod", "Col", 0), 7);
    EXPECT_EQ(atvett.olvasEgesz("Vod", "Col", 0), 4);
}
