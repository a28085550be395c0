// vodtool find run as a program: the cells of the names holding a text, against the map, and
// what it refuses; it only reads.

#include "VodtoolSeged.h"

#include "model/Cp1250.h"
#include "model/Hiba.h"
#include "model/Nevlista.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace vodtoolteszt;

// A tower in two categories, a region of the same word, a repeat and a number 0.
const char* const Nevek = "4 12 Kőtorony\r\n999 3 Torony-völgy\r\n12 5 TORONY\r\n4 12 Kőtorony\r\n"
                          "4 0 Torony nulla\r\n7 1 Oltár\r\n";

std::string cp1250(const std::string& utf8) { return utf8ToCp1250(utf8); }

TerkepAdat keresoTerkep() {
    TerkepAdat a;
    objektum(a.mezo(0, 7), 1, 12, 5);
    objektum(a.mezo(0, 7), 3, 4, 12); // two names in one cell: in the order of vod.lst
    objektum(a.mezo(0, 2), 20, 4, 12);
    objektum(a.mezo(0, 2), 19, 4, 12); // twice in one cell: one line
    objektum(a.mezo(839, 127), 1, 12, 5);
    objektum(a.mezo(5, 5), 1, 4, 0);  // number 0: no name of its own
    objektum(a.mezo(6, 6), 1, 7, 1);
    a.mezo(3, 100).taj = 3;
    a.mezo(3, 1).taj = 3;
    a.mezo(0, 2).taj = 3;
    return a;
}

TEST(Vodtool, FindListsTheCellsOfEveryNameHoldingTheTextAndOnlyReads) {
    Helyszin h;
    terkepIras(h.program / "vod.dat", keresoTerkep());
    irFajl(h.program / "vod.lst", cp1250(Nevek));
    const Pillanatkep elotte = pillanatkep(h.gyoker.utvonal());
    const std::string vart = "0;2;épület;12;Kőtorony\n"
                             "0;2;tájegység;3;Torony-völgy\n"
                             "0;7;épület;12;Kőtorony\n"
                             "0;7;építhető, térkapu;5;TORONY\n"
                             "3;1;tájegység;3;Torony-völgy\n"
                             "3;100;tájegység;3;Torony-völgy\n"
                             "839;127;építhető, térkapu;5;TORONY\n"
                             "Talált mezők: 5\n";
    for (const char* szoveg : {"toRONY", "TŐRÖNY", "torony"}) {
        SCOPED_TRACE(szoveg);
        const Futas f = h.futD({"find", szoveg});
        ASSERT_TRUE(sikerult(f));
        EXPECT_EQ(f.kimenet, vart);
    }
    Futas f = h.futD({"find", "völgy"});
    ASSERT_TRUE(sikerult(f));
    EXPECT_EQ(f.kimenet, "0;2;tájegység;3;Torony-völgy\n3;1;tájegység;3;Torony-völgy\n3;100;tájegység;3;Torony-völgy\n"
                         "Talált mezők: 3\n");
    // Nothing found is no error; the number 0 is no name of its own.
    for (const char* szoveg : {"nulla", "toronyx"}) {
        f = h.futD({"find", szoveg});
        ASSERT_TRUE(sikerult(f));
        EXPECT_EQ(f.kimenet, "Talált mezők: 0\n");
    }
    // Only read: not even a lock file is made.
    EXPECT_THAT(elteresek(elotte, pillanatkep(h.gyoker.utvonal())), IsEmpty());
    EXPECT_FALSE(fs::exists(h.program / "vod.lock"));
}

TEST(Vodtool, FindWithoutNamesOrWithABadNameListIsAnError) {
    Helyszin h;
    terkepIras(h.program / "vod.dat", keresoTerkep());
    Futas f = h.futD({"find", "torony"});
    EXPECT_EQ(f.kilepesiKod, 1);
    EXPECT_EQ(f.hibaKimenet, "vodtool: vod.lst: nincs névlista\n");
    EXPECT_EQ(f.kimenet, "");
    irFajl(h.program / "vod.lst", "0 5 semmi\r\n");
    f = h.futD({"find", "torony"});
    EXPECT_EQ(f.kilepesiKod, 1);
    EXPECT_EQ(f.hibaKimenet, "vodtool: vod.lst: nincs névlista\n");

    // A line the name list cannot read: the reader's own words, naming the file and the line.
    irFajl(h.program / "vod.lst", "4 12 Torony\r\nTorony 4 12\r\n");
    std::string vart;
    try {
        Nevlista n;
        NevlistaBetoltese(n, h.program / "vod.lst");
    } catch (const VodHiba& hiba) {
        vart = std::string("vodtool: ") + hiba.what() + "\n";
    }
    ASSERT_FALSE(vart.empty());
    f = h.futD({"find", "torony"});
    EXPECT_EQ(f.kilepesiKod, 1);
    EXPECT_EQ(f.hibaKimenet, vart);
    EXPECT_EQ(f.kimenet, "");
}

} // namespace
