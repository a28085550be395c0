// vodtool's text and listing commands run as a program: dump, undump, list, codes, missing and
// import, each output compared with what the core routine writes for the same input, and where
// each output goes (the program folder, or the current folder for the checks).

#include "VodtoolSeged.h"

#include "io/Ellenorzes.h"
#include "io/Listazas.h"
#include "io/SzovegesMentes.h"
#include "io/VhImport.h"
#include "model/Nevlista.h"
#include "tests/core/TesztTerkep.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace vodtoolteszt;

TEST(Vodtool, DumpWritesTheDumpOfTheMapIntoTheProgramFolder) {
    Helyszin h;
    const TerkepAdat m = kisTerkep();
    terkepIras(h.program / "vod.dat", m);

    const Futas f = h.futD({"dump"});
    ASSERT_TRUE(sikerult(f));

    const std::string dump = olvasFajl(h.program / "vod.txt");
    EXPECT_TRUE(azonosBajtok(SzovegesKiiras(m), dump));
    EXPECT_THAT(dump, HasSubstr("  5  12 TEREP 3\r\n  5  12 DATUM 1200\r\n  5  12 ISMERT\r\n"
                                "  5  12 OBJEKTUM 2 57\r\n"));
    EXPECT_THAT(dump, HasSubstr("839 127 JELOLT\r\n839 127 OBJEKTUM 7 8\r\n"));
    // Nothing else: the map is not written back, nothing lands in the working folder.
    EXPECT_TRUE(azonosBajtok(bajtok(m), olvasFajl(h.program / "vod.dat")));
    EXPECT_THAT(pillanatkep(h.munka), IsEmpty());
}

TEST(Vodtool, UndumpAppliesTheTextOnTopOfTheMapAndWritesItBack) {
    Helyszin h;
    const TerkepAdat m = kisTerkep();
    terkepIras(h.program / "vod.dat", m);
    irFajl(h.program / "vod.txt",
           "  5  12 TEREP 9\r\n  5  12 OBJEKTUM 3 4\r\n100   3 JELOLT\r\n100   3 TAJ 12\r\n");

    const Futas f = h.futD({"undump"});
    ASSERT_TRUE(sikerult(f));
    // (5, 12): terrain and an object; (100, 3): marked and region.
    EXPECT_EQ(f.kimenet, "Megváltozott mezők: 2 (terep 1, objektumok 1, tájegység 1, ismert 0, jelölt 1, dátum 0)\n");

    TesztTerkep vart;
    vart.adat = m;
    SzovegesBeolvasas(vart.adat, h.program / "vod.txt", vart.TerkepValtozott);
    const std::string kapott = olvasFajl(h.program / "vod.dat");
    EXPECT_TRUE(azonosBajtok(bajtok(vart.adat), kapott));

    const TerkepAdat uj = terkepOlvasas(h.program / "vod.dat");
    EXPECT_EQ(uj.mezo(5, 12).terep, 9);
    EXPECT_EQ(uj.mezo(5, 12).datum, 1200);
    EXPECT_EQ(slotok(uj.mezo(5, 12)), (std::vector<std::string>{"2 57", "3 4"}));
    EXPECT_EQ(uj.mezo(100, 3).jelolt, 1);
    EXPECT_EQ(uj.mezo(100, 3).taj, 12);
    EXPECT_EQ(uj.mezo(0, 0).tartalek, 0x5A);
    EXPECT_FALSE(fs::exists(h.program / "vod.dat.tmp"));
}

TEST(Vodtool, ListWritesTheListingOfEveryCellIntoTheProgramFolder) {
    Helyszin h;
    const TerkepAdat m = kisTerkep();
    terkepIras(h.program / "vod.dat", m);

    ASSERT_TRUE(sikerult(h.futD({"list"})));

    const std::string lista = olvasFajl(h.program / "vod.txt");
    EXPECT_TRUE(azonosBajtok(TerkepListazas(m), lista));
    EXPECT_EQ(sorokSzama(lista), 107520u);
    EXPECT_THAT(lista, HasSubstr("\r\n5,12:3;2 57\r\n"));
    EXPECT_THAT(lista, HasSubstr("\r\n839,127:7;7 8;11 100;1 29\r\n"));
    EXPECT_THAT(pillanatkep(h.munka), IsEmpty());
}

TEST(Vodtool, CodesAndMissingWriteIntoTheCurrentFolderAndReadTheNameListOfTheProgramFolder) {
    Helyszin h;
    const TerkepAdat m = kisTerkep();
    terkepIras(h.program / "vod.dat", m);
    irFajl(h.program / "vod.lst", KisNevlista);

    ASSERT_TRUE(sikerult(h.futD({"codes"})));
    const std::string kodok = olvasFajl(h.munka / "vod.txt");
    EXPECT_TRUE(azonosBajtok(JatekKodosListazas(m), kodok));
    EXPECT_EQ(kodok, "  0   0 T 57\r\n  0   0 T 499\r\n  5  12 T 57\r\n"
                     "839 127 O 255\r\n839 127 T 178\r\n839 127 T 31\r\n");

    ASSERT_TRUE(sikerult(h.futD({"missing"})));
    Nevlista nevek;
    NevlistaBetoltese(nevek, h.program / "vod.lst");
    const std::string hianyzok = olvasFajl(h.munka / "vod.lst.err");
    EXPECT_TRUE(azonosBajtok(HianyzoNevek(m, nevek), hianyzok));
    EXPECT_EQ(hianyzok, "  7    8\r\n 11  100\r\n  1   29\r\n");

    // The program folder got neither file.
    EXPECT_FALSE(fs::exists(h.program / "vod.txt"));
    EXPECT_FALSE(fs::exists(h.program / "vod.lst.err"));
}

TEST(Vodtool, ImportRebuildsTheMapAndWritesTheErrorFileIntoTheProgramFolder) {
    Helyszin h;
    const TerkepAdat m = kisTerkep();
    terkepIras(h.program / "vod.dat", m);
    irFajl(h.program / "vod.lst", "1 29 Rozsa\r\n3 60 Forras\r\n");
    irFajl(h.program / "_qor.csv", "60 Forras\r\n29 Rozsa\r\n");
    irFajl(h.program / "vh.txt", "5 12 M 4\r\n5 12 T 31\r\n5 12 T 29\r\n6 1 E 600\r\n7 2 T 60\r\n");

    const Futas f = h.futD({"import"});
    ASSERT_TRUE(sikerult(f));
    // Every cell but the two known ones comes out known, and those two change otherwise.
    // Terrain: (5, 12) gets 4, the six other cells with terrain lose it; objects: (0, 0) and
    // (839, 127) lose theirs, (5, 12) gets another, (6, 1) and (7, 2) get one.
    EXPECT_EQ(f.kimenet, "Megváltozott mezők: 107520 (terep 7, objektumok 5, tájegység 0, ismert 107518, jelölt 0, dátum 0)\n");

    TerkepAdat vart = m;
    VhImport(vart, VhImportFajlok{h.program / "vod.lst", h.program / "_qor.csv",
                                  h.program / "vh.txt", h.gyoker / "vart_hiba.txt"});
    EXPECT_TRUE(azonosBajtok(bajtok(vart), olvasFajl(h.program / "vod.dat")));
    EXPECT_TRUE(azonosBajtok(olvasFajl(h.gyoker / "vart_hiba.txt"),
                             olvasFajl(h.program / "vh_hiba.txt")));
    EXPECT_EQ(olvasFajl(h.program / "vh_hiba.txt"), "  5  12 T 0 \r\n");

    const TerkepAdat uj = terkepOlvasas(h.program / "vod.dat");
    EXPECT_EQ(uj.mezo(5, 12).terep, 4);
    EXPECT_EQ(slotok(uj.mezo(5, 12)), (std::vector<std::string>{"1 29"}));
    EXPECT_EQ(slotok(uj.mezo(6, 1)), (std::vector<std::string>{"4 600"}));
    EXPECT_EQ(slotok(uj.mezo(7, 2)), (std::vector<std::string>{"3 60"}));
    // Terrain and objects rebuilt, dates and marks kept, every cell known.
    EXPECT_EQ(uj.mezo(0, 0).terep, 0);
    EXPECT_THAT(slotok(uj.mezo(0, 0)), IsEmpty());
    EXPECT_EQ(uj.mezo(0, 0).datum, 1200);
    EXPECT_EQ(uj.mezo(839, 127).jelolt, 1);
    EXPECT_EQ(uj.mezo(300, 100).ismert, 1);
    EXPECT_THAT(pillanatkep(h.munka), IsEmpty());
}

} // namespace
