// The settings of vod.ini as values: the defaults, what is read and how it is limited, and
// the write that the window's close makes, which changes only the lines of its own keys.

#include "model/Beallitasok.h"
#include "model/Cp1250.h"
#include "model/IniFajl.h"
#include "tests/core/TempMappa.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

using namespace vod;
using vodteszt::TempMappa;

namespace {

// Every value as a file without the key gives it.
void alapErtekek(const Beallitasok& b, const std::string& mi) {
    EXPECT_EQ(b.Left, 0) << mi;
    EXPECT_EQ(b.Top, 0) << mi;
    EXPECT_EQ(b.Width, 600) << mi;
    EXPECT_EQ(b.Height, 450) << mi;
    EXPECT_FALSE(b.Maximize) << mi;
    EXPECT_EQ(b.BiztonsagiMentesek, 5) << mi;
    EXPECT_EQ(b.LeftCol, 0) << mi;
    EXPECT_EQ(b.TopRow, 0) << mi;
    EXPECT_EQ(b.Col, 0) << mi;
    EXPECT_EQ(b.Row, 0) << mi;
    EXPECT_EQ(b.NagyTerkepMerete, 1) << mi;
    EXPECT_FALSE(b.NagyTerkep) << mi;
    EXPECT_FALSE(b.KurzorKovetes) << mi;
    EXPECT_FALSE(b.KurzorVillogas) << mi;
    EXPECT_FALSE(b.KeresesnelFeketeTerkep) << mi;
    EXPECT_FALSE(b.KeresesnelKisterkepNemVillog) << mi;
    EXPECT_FALSE(b.RegiTipusuMezokepek) << mi;
    EXPECT_FALSE(b.Classic) << mi;
    for (int c = 1; c <= KategoriakSzama; ++c)
        EXPECT_TRUE(b.ikonLathato[static_cast<std::size_t>(c)]) << mi << " " << c;
    EXPECT_TRUE(b.poziciok.empty()) << mi;
}

// The [Icons] lines of the write, every category ticked but NPC (category 17).
const std::string IkonSorok = "[Icons]\r\nNovenyek=1\r\nMasznivalok=1\r\nVizlelohelyek=1\r\nEpuletek=1\r\n"
                              "Godrok=1\r\nSzornyfeszkek=1\r\nOltarok=1\r\nLabirintusok=1\r\nRunakovek=1\r\n"
                              "Kohofelek=1\r\nMinoszkupok=1\r\nTornyok=1\r\nTemplomok=1\r\nCsatamezok=1\r\n"
                              "TK=1\r\nTKhelyszin=1\r\nNPC=0\r\n";

} // namespace

TEST(Beallitasok, AMissingEmptyOrUnreadableFileGivesTheDefaults) {
    TempMappa mappa;
    alapErtekek(BeallitasokOlvasasa(IniFajl::betoltes(mappa / "vod.ini")), "missing file");
    alapErtekek(BeallitasokOlvasasa(IniFajl::szovegbol("")), "empty file");
    // Lines that are no keys of these sections: junk, keys outside any section or in another
    // one, a section header left open, control bytes.
    alapErtekek(BeallitasokOlvasasa(IniFajl::szovegbol(std::string("\x00\x01\xFF", 3) +
                                                       "Width=800\r\n[Egyeb]\r\nCol=5\r\n[Vod\r\n"
                                                       "NagyTerkepMerete=2\r\n[Main]\r\nWidth 800\r\n"
                                                       "=900\r\n; Height=300\r\n\x1A")),
                "junk");
}

TEST(Beallitasok, EveryValueIsReadFromItsSection) {
    const Beallitasok b = BeallitasokOlvasasa(IniFajl::szovegbol(
        "[Main]\r\nLeft=-20\r\nTop=30\r\nWidth=1024\r\nHeight=700\r\nMaximize=1\r\nBiztonsagi_mentesek=0\r\n"
        "[vod]\r\nLeftCol=100\r\nTopRow=20\r\nCol=105\r\nRow=-3\r\nNagyTerkepMerete=2\r\nNagyTerkep=1\r\n"
        "KurzorKovetes=1\r\nKurzorVillogas=2\r\nKeresesnelFeketeTerkep=-1\r\nKeresesnelKisterkepNemVillog=1\r\n"
        "RegiTipusuMezokepek=1\r\nClassic=1\r\n"
        "[Icons]\r\nNovenyek=0\r\nOltarok=0\r\nNPC=0\r\nTK=5\r\n"
        "[Koord]\r\nMaxKoord=2\r\nNev1=H\xE1z\r\nX1=10\r\nY1=20\r\nNev2=\"K\xF5 kapu\"\r\nX2=900\r\nY2=3\r\n"));
    EXPECT_EQ(b.Left, -20);
    EXPECT_EQ(b.Top, 30);
    EXPECT_EQ(b.Width, 1024);
    EXPECT_EQ(b.Height, 700);
    EXPECT_TRUE(b.Maximize);
    EXPECT_EQ(b.BiztonsagiMentesek, 0);
    // The grid position as the file has it; the grid keeps it within the map when it is set.
    EXPECT_EQ(b.LeftCol, 100);
    EXPECT_EQ(b.TopRow, 20);
    EXPECT_EQ(b.Col, 105);
    EXPECT_EQ(b.Row, -3);
    EXPECT_EQ(b.NagyTerkepMerete, 2);
    EXPECT_TRUE(b.NagyTerkep);
    EXPECT_TRUE(b.KurzorKovetes);
    EXPECT_TRUE(b.KurzorVillogas);
    EXPECT_TRUE(b.KeresesnelFeketeTerkep);
    EXPECT_TRUE(b.KeresesnelKisterkepNemVillog);
    EXPECT_TRUE(b.RegiTipusuMezokepek);
    EXPECT_TRUE(b.Classic);
    for (int c = 1; c <= KategoriakSzama; ++c)
        EXPECT_EQ(b.ikonLathato[static_cast<std::size_t>(c)], c != 1 && c != 7 && c != 17) << c;
    ASSERT_EQ(b.poziciok.size(), 2u);
    EXPECT_EQ(b.poziciok[0].nev, "H\xE1z"); // cp1250 bytes, as the file holds them
    EXPECT_EQ(b.poziciok[0].x, 10);
    EXPECT_EQ(b.poziciok[0].y, 20);
    EXPECT_EQ(b.poziciok[1].nev, "K\xF5 kapu");
    EXPECT_EQ(b.poziciok[1].x, 839);
    EXPECT_EQ(b.poziciok[1].y, 3);
}

// Numbers that are no numbers take the default; numbers out of their range are limited
// where the program limits them, and taken as they are where the window fits them itself.
TEST(Beallitasok, BadAndOutOfRangeNumbersAreReadWithTheirLimits) {
    using Ertek = long (*)(const Beallitasok&);
    const Ertek Width = [](const Beallitasok& b) -> long { return b.Width; };
    const Ertek Height = [](const Beallitasok& b) -> long { return b.Height; };
    const Ertek Left = [](const Beallitasok& b) -> long { return b.Left; };
    const Ertek Top = [](const Beallitasok& b) -> long { return b.Top; };
    const Ertek Maximize = [](const Beallitasok& b) -> long { return b.Maximize; };
    const Ertek Mentesek = [](const Beallitasok& b) -> long { return b.BiztonsagiMentesek; };
    const Ertek Col = [](const Beallitasok& b) -> long { return b.Col; };
    const Ertek Merete = [](const Beallitasok& b) -> long { return b.NagyTerkepMerete; };
    const Ertek Villogas = [](const Beallitasok& b) -> long { return b.KurzorVillogas; };
    const Ertek Classic = [](const Beallitasok& b) -> long { return b.Classic; };
    const Ertek NPC = [](const Beallitasok& b) -> long { return b.ikonLathato[17]; };
    const Ertek Poziciok = [](const Beallitasok& b) -> long { return static_cast<long>(b.poziciok.size()); };
    struct Eset {
        const char* ini;
        Ertek ertek;
        long vart;
    } esetek[] = {
        {"[Main]\r\nWidth=abc\r\n", Width, 600},
        {"[Main]\r\nWidth=12abc\r\n", Width, 600},
        {"[Main]\r\nHeight=99999999999\r\n", Height, 450},
        {"[Main]\r\nHeight=\r\n", Height, 450},
        {"[Main]\r\nLeft=-2147483648\r\n", Left, INT_MIN},
        {"[Main]\r\nTop=2147483647\r\n", Top, INT_MAX},
        {"[Main]\r\nMaximize=igen\r\n", Maximize, 0},
        {"[Main]\r\nBiztonsagi_mentesek=100000\r\n", Mentesek, 99},
        {"[Main]\r\nBiztonsagi_mentesek=-1\r\n", Mentesek, 0},
        {"[Vod]\r\nCol=-2147483648\r\n", Col, INT_MIN},
        {"[Vod]\r\nNagyTerkepMerete=7\r\n", Merete, 3},
        {"[Vod]\r\nNagyTerkepMerete=2147483647\r\n", Merete, 3},
        {"[Vod]\r\nNagyTerkepMerete=0\r\n", Merete, 1},
        {"[Vod]\r\nNagyTerkepMerete=-2147483648\r\n", Merete, 1},
        {"[Vod]\r\nNagyTerkepMerete=3.5\r\n", Merete, 1},
        {"[Vod]\r\nKurzorVillogas=1x\r\n", Villogas, 0},
        {"[Vod]\r\nClassic=99999999999\r\n", Classic, 0},
        {"[Icons]\r\nNPC=nem\r\n", NPC, 1},
        {"[Koord]\r\nMaxKoord=2147483647\r\n", Poziciok, 10000},
        {"[Koord]\r\nMaxKoord=99999999999\r\nNev1=A\r\n", Poziciok, 0},
    };
    for (const auto& e : esetek) EXPECT_EQ(e.ertek(BeallitasokOlvasasa(IniFajl::szovegbol(e.ini))), e.vart) << e.ini;
}

// Into an empty file the write puts its keys in the order the window has always written
// them; Biztonsagi_mentesek is not among them, and [Koord] only when there are positions.
TEST(Beallitasok, TheWriteGoesInItsOrderAndLeavesTheBackupCountAlone) {
    Beallitasok b;
    b.ikonLathato[17] = false;
    const std::string Main = "[Main]\r\nWidth=600\r\nHeight=450\r\nLeft=0\r\nTop=0\r\nMaximize=0\r\n";
    const std::string Vod = "[Vod]\r\nLeftCol=0\r\nTopRow=0\r\nCol=0\r\nRow=0\r\nNagyTerkepMerete=1\r\nNagyTerkep=0\r\n"
                            "KurzorKovetes=0\r\nKurzorVillogas=0\r\nKeresesnelFeketeTerkep=0\r\n"
                            "KeresesnelKisterkepNemVillog=0\r\nRegiTipusuMezokepek=0\r\nClassic=0\r\n";
    IniFajl ures;
    BeallitasokIrasa(ures, b);
    EXPECT_EQ(ures.szoveg(), Main + Vod + IkonSorok);

    b.poziciok = {{"H\xE1z", 839, 127}, {"", 0, 0}};
    IniFajl ini;
    BeallitasokIrasa(ini, b);
    const std::string Koord = "[Koord]\r\nMaxKoord=2\r\nNev1=H\xE1z\r\nX1=839\r\nY1=127\r\nNev2=\r\nX2=0\r\nY2=0\r\n";
    EXPECT_EQ(ini.szoveg(), Main + Vod + Koord + IkonSorok);
}

// What the close does: the file read again, the settings written over it. Only the lines of
// the keys written change, in place and as the file spells the key; comments, foreign keys
// and sections, blank lines and cp1250 bytes stay; new keys go after the last line of their
// section that is not blank. A second close with the same values changes nothing.
TEST(Beallitasok, ARoundTripKeepsEveryForeignLineByteForByte) {
    const std::string eredeti = "; be\xE1ll\xEDt\xE1sok\r\n"
                                "[Main]\r\nWidth=800\r\nSajat=\xF5rz\xF6tt\r\nBiztonsagi_mentesek=3\r\n\r\n"
                                "[Egyeb]\r\nKulcs=\xC1rv\xEDzt\xFBr\xF5\r\n"
                                "[Vod]\r\ncol = 5\r\n; KurzorKovetes=1\r\n"
                                "[Koord]\r\nMaxKoord=1\r\nNev1=H\xE1z\r\nX1=10\r\nY1=20\r\n";
    TempMappa mappa;
    vodteszt::irFajl(mappa / "vod.ini", eredeti);
    Beallitasok b = BeallitasokOlvasasa(IniFajl::betoltes(mappa / "vod.ini"));
    EXPECT_EQ(b.Width, 800);
    EXPECT_EQ(b.Col, 5);
    EXPECT_EQ(b.BiztonsagiMentesek, 3);
    b.Width = 1024;
    b.Col = 7;
    b.ikonLathato[17] = false;
    b.poziciok.push_back({"K\xF5", 1, 2});

    IniFajl ini = IniFajl::betoltes(mappa / "vod.ini");
    BeallitasokIrasa(ini, b);
    ini.mentes(mappa / "vod.ini");
    const std::string vart = "; be\xE1ll\xEDt\xE1sok\r\n"
                             "[Main]\r\nWidth=1024\r\nSajat=\xF5rz\xF6tt\r\nBiztonsagi_mentesek=3\r\n"
                             "Height=450\r\nLeft=0\r\nTop=0\r\nMaximize=0\r\n\r\n"
                             "[Egyeb]\r\nKulcs=\xC1rv\xEDzt\xFBr\xF5\r\n"
                             "[Vod]\r\ncol=7\r\n; KurzorKovetes=1\r\nLeftCol=0\r\nTopRow=0\r\nRow=0\r\n"
                             "NagyTerkepMerete=1\r\nNagyTerkep=0\r\nKurzorKovetes=0\r\nKurzorVillogas=0\r\n"
                             "KeresesnelFeketeTerkep=0\r\nKeresesnelKisterkepNemVillog=0\r\n"
                             "RegiTipusuMezokepek=0\r\nClassic=0\r\n"
                             "[Koord]\r\nMaxKoord=2\r\nNev1=H\xE1z\r\nX1=10\r\nY1=20\r\n"
                             "Nev2=K\xF5\r\nX2=1\r\nY2=2\r\n" +
                             IkonSorok;
    EXPECT_EQ(vodteszt::olvasFajl(mappa / "vod.ini"), vart);

    const Beallitasok ujra = BeallitasokOlvasasa(IniFajl::betoltes(mappa / "vod.ini"));
    EXPECT_EQ(ujra.Width, 1024);
    EXPECT_EQ(ujra.Col, 7);
    EXPECT_FALSE(ujra.ikonLathato[17]);
    ASSERT_EQ(ujra.poziciok.size(), 2u);
    EXPECT_EQ(ujra.poziciok[1].nev, "K\xF5");
    IniFajl masodszor = IniFajl::betoltes(mappa / "vod.ini");
    BeallitasokIrasa(masodszor, ujra);
    EXPECT_EQ(masodszor.szoveg(), vart);
}

// A carriage return at the very end of the file ends MaxKoord's value as a line end does: the
// positions are read at once, and the close, which writes the file anew, changes nothing the
// next start reads.
TEST(Beallitasok, ACarriageReturnAtTheEndOfTheFileEndsTheLastValue) {
    // Line feeds elsewhere: a line end added behind the carriage return would make it "\r\n".
    const std::string eredeti = "[Koord]\nNev1=Kapu\nX1=5\nY1=6\nNev2=Kut\nX2=7\nY2=8\nMaxKoord=2\r";
    const Beallitasok b = BeallitasokOlvasasa(IniFajl::szovegbol(eredeti));
    ASSERT_EQ(b.poziciok.size(), 2u);
    EXPECT_EQ(b.poziciok[1].nev, "Kut");
    EXPECT_EQ(b.poziciok[1].x, 7);
    EXPECT_EQ(b.poziciok[1].y, 8);
    IniFajl ini = IniFajl::szovegbol(eredeti);
    BeallitasokIrasa(ini, b);
    const std::string irt = ini.szoveg();
    const Beallitasok ujra = BeallitasokOlvasasa(IniFajl::szovegbol(irt));
    ASSERT_EQ(ujra.poziciok.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(ujra.poziciok[i].nev, b.poziciok[i].nev);
        EXPECT_EQ(ujra.poziciok[i].x, b.poziciok[i].x);
        EXPECT_EQ(ujra.poziciok[i].y, b.poziciok[i].y);
    }
    IniFajl masodszor = IniFajl::szovegbol(irt);
    BeallitasokIrasa(masodszor, ujra);
    EXPECT_EQ(masodszor.szoveg(), irt);
}

// A saved position's name goes out as the window's text of it, as it always did: the bytes the
// code page leaves undefined (0x81, 0x83, 0x88, 0x90, 0x98) become '?', every other byte stays.
TEST(Beallitasok, ANameIsWrittenAsItsTextWouldBe) {
    std::string nev = "Kapu ";
    for (int b = 0x80; b <= 0xFF; ++b) nev += static_cast<char>(b);
    Beallitasok be;
    be.poziciok = {{nev, 1, 2}};
    IniFajl ini;
    BeallitasokIrasa(ini, be);
    const std::string irt = ini.olvasSzoveg("Koord", "Nev1");
    EXPECT_EQ(irt, utf8ToCp1250(cp1250ToUtf8(nev)));
    ASSERT_EQ(irt.size(), nev.size());
    for (std::size_t i = 0; i < nev.size(); ++i) {
        const unsigned char b = static_cast<unsigned char>(nev[i]);
        const bool nincs = b == 0x81 || b == 0x83 || b == 0x88 || b == 0x90 || b == 0x98;
        EXPECT_EQ(irt[i], nincs ? '?' : nev[i]) << static_cast<int>(b);
    }
}

// The overview's age mode: off in an old file, and once ticked written and read back; a file
// that never had the key gets none while it is off.
TEST(Beallitasok, TheAgeModeOfTheOverviewRoundTrips) {
    EXPECT_FALSE(BeallitasokOlvasasa(IniFajl::szovegbol("[Vod]\r\nClassic=1\r\n")).NagyTerkepKor);
    Beallitasok b;
    IniFajl ures;
    BeallitasokIrasa(ures, b);
    EXPECT_EQ(ures.szoveg().find("NagyTerkepKor"), std::string::npos);
    b.NagyTerkepKor = true;
    IniFajl ini;
    BeallitasokIrasa(ini, b);
    EXPECT_NE(ini.szoveg().find("Classic=0\r\nNagyTerkepKor=1\r\n"), std::string::npos);
    Beallitasok ujra = BeallitasokOlvasasa(IniFajl::szovegbol(ini.szoveg()));
    EXPECT_TRUE(ujra.NagyTerkepKor);
    ujra.NagyTerkepKor = false; // unticked: the key stays, with its new value
    BeallitasokIrasa(ini, ujra);
    EXPECT_NE(ini.szoveg().find("NagyTerkepKor=0\r\n"), std::string::npos);
    EXPECT_FALSE(BeallitasokOlvasasa(IniFajl::szovegbol(ini.szoveg())).NagyTerkepKor);
}

// The grid's zoom level: 100 % in an old file and for any value but the four levels; a level
// other than 100 % is written and read back, and a file that never had the key gets none at 100 %.
TEST(Beallitasok, TheZoomLevelReadsItsFourValuesAndAnyOtherAs100) {
    struct Eset {
        const char* sor;
        int vart;
    } esetek[] = {{"", 100},
                  {"Nagyitas=50\r\n", 50},
                  {"Nagyitas=25\r\n", 25},
                  {"Nagyitas=12\r\n", 12},
                  {"Nagyitas=100\r\n", 100},
                  {"Nagyitas=13\r\n", 100},
                  {"Nagyitas=12.5\r\n", 100},
                  {"Nagyitas=abc\r\n", 100},
                  {"Nagyitas=-50\r\n", 100},
                  {"Nagyitas=\r\n", 100},
                  {"Nagyitas=4294967346\r\n", 100}};
    for (const Eset& e : esetek)
        EXPECT_EQ(
            BeallitasokOlvasasa(IniFajl::szovegbol(std::string("[Vod]\r\nClassic=1\r\n") + e.sor)).Nagyitas,
            e.vart)
            << e.sor;
    Beallitasok b;
    IniFajl ures;
    BeallitasokIrasa(ures, b);
    EXPECT_EQ(ures.szoveg().find("Nagyitas"), std::string::npos);
    b.Nagyitas = 25;
    IniFajl ini;
    BeallitasokIrasa(ini, b);
    EXPECT_NE(ini.szoveg().find("Nagyitas=25\r\n"), std::string::npos);
    Beallitasok ujra = BeallitasokOlvasasa(IniFajl::szovegbol(ini.szoveg()));
    EXPECT_EQ(ujra.Nagyitas, 25);
    ujra.Nagyitas = 100; // back at 100 %: the key stays, with its new value
    BeallitasokIrasa(ini, ujra);
    EXPECT_NE(ini.szoveg().find("Nagyitas=100\r\n"), std::string::npos);
}
