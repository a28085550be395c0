// vodtool's merges and their comparison run as a program: merge of each width, merge-marked,
// and compare, which lists where two maps differ and only reads.

#include "VodtoolSeged.h"

#include "io/JoinmapUnit.h"
#include "model/Fajl.h"
#include "model/Hiba.h"
#include "tests/core/TesztTerkep.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

namespace {

using namespace vodtoolteszt;

TEST(Vodtool, MergeOfEachWidthMergesTheFileOfThatWidth) {
    struct Eset {
        int W;
        int terep15Utan; // terrain of (W - 1, 0) afterwards: 15 is empty only at full width
    };
    for (const Eset e : {Eset{840, 2}, Eset{628, 15}, Eset{500, 15}, Eset{428, 15}}) {
        SCOPED_TRACE("W = " + std::to_string(e.W));
        Helyszin h;
        const TerkepAdat m = kisTerkep();
        terkepIras(h.program / "vod.dat", m);

        TerkepAdat forras;
        MezoRecord& a = forras.mezo(0, 0);
        a.terep = 5;
        a.datum = 2000;
        objektum(a, 1, 6, 12);
        forras.mezo(e.W - 1, 0).terep = 2;
        forras.mezo(e.W - 1, 0).datum = 1;
        MezoRecord& z = forras.mezo(e.W - 1, 127);
        z.terep = 8;
        z.datum = 100;
        z.ismert = 1;
        z.taj = 7;
        objektum(z, 1, 3, 9);
        // Exactly W columns, named relative to the working folder.
        terkepIras(h.munka / "forras.dat", forras, e.W);

        ASSERT_TRUE(sikerult(h.futD({"merge", std::to_string(e.W), "forras.dat"})));

        TesztTerkep vart;
        vart.adat = m;
        vart.TerkepValtozott |= TerkepBeolvasztas(vart.adat, h.munka / "forras.dat", e.W);
        EXPECT_TRUE(azonosBajtok(bajtok(vart.adat), olvasFajl(h.program / "vod.dat")));

        const TerkepAdat uj = terkepOlvasas(h.program / "vod.dat");
        EXPECT_EQ(uj.mezo(0, 0).terep, 5);
        EXPECT_EQ(uj.mezo(0, 0).datum, 2000);
        EXPECT_EQ(slotok(uj.mezo(0, 0)), (std::vector<std::string>{"2 57", "4 499", "6 12"}));
        EXPECT_EQ(uj.mezo(e.W - 1, 0).terep, e.terep15Utan);
        EXPECT_THAT(slotok(uj.mezo(e.W - 1, 127)), ::testing::Contains("3 9"));
        EXPECT_EQ(uj.mezo(e.W - 1, 127).ismert, 1);
        EXPECT_EQ(olvasFajl(h.munka / "forras.dat").size(), e.W * OszlopBajtok);
    }
}

TEST(Vodtool, MergeMarkedTakesOverOnlyTheMarkedFlags) {
    Helyszin h;
    const TerkepAdat m = kisTerkep();
    terkepIras(h.program / "vod.dat", m);
    TerkepAdat forras;
    forras.mezo(10, 10).jelolt = 1;
    forras.mezo(10, 10).terep = 9;
    forras.mezo(839, 127).jelolt = 1;
    forras.mezo(0, 0).terep = 1;
    objektum(forras.mezo(0, 0), 1, 5, 5);
    terkepIras(h.gyoker / "masik.dat", forras);

    const Futas f = h.futD({"merge-marked", (h.gyoker / "masik.dat").string()});
    ASSERT_TRUE(sikerult(f));
    EXPECT_EQ(f.kimenet, "Megváltozott mezők: 1 (terep 0, objektumok 0, tájegység 0, ismert 0, jelölt 1, dátum 0)\n");

    TesztTerkep vart;
    vart.adat = m;
    vart.TerkepValtozott |= JeloltBeolvasztas(vart.adat, h.gyoker / "masik.dat");
    EXPECT_TRUE(azonosBajtok(bajtok(vart.adat), olvasFajl(h.program / "vod.dat")));
    TerkepAdat kezi = m; // the one flag that comes over, set by hand
    kezi.mezo(10, 10).jelolt = 1;
    EXPECT_TRUE(azonosBajtok(bajtok(kezi), olvasFajl(h.program / "vod.dat")));
}

// A hand-made pair of maps whose differences are written out cell by cell: each part alone,
// a cell's own spare byte (no part), a slot's spare byte (objects), several parts at once.
TEST(Vodtool, CompareListsEveryDifferingCellWithItsPartsAndChangesNothing) {
    Helyszin h;
    TerkepAdat terkep = kisTerkep();
    TerkepAdat masik = terkep;
    masik.mezo(0, 0).terep = 4;                 // terrain and date
    masik.mezo(0, 0).datum = 1300;
    masik.mezo(0, 5).tartalek = 9;              // the cell's own spare byte only
    masik.mezo(3, 7).slotok[4].tartalek = 1;    // a slot's spare byte
    masik.mezo(12, 7).taj = 2;                  // region, known, marked
    masik.mezo(12, 7).ismert = 1;
    masik.mezo(12, 7).jelolt = 1;
    objektum(masik.mezo(500, 100), 20, 17, 3);  // slot 20
    MezoRecord& m = masik.mezo(839, 127);       // every part
    m.terep = 1, m.datum = 1, m.ismert = 1, m.jelolt = 0, m.taj = 5;
    objektum(m, 3, 1, 30);
    terkepIras(h.program / "vod.dat", terkep);
    terkepIras(h.munka / "masik.dat", masik);
    // A longer file is read over its first 9,461,760 bytes.
    irFajl(h.munka / "hosszabb.dat", olvasFajl(h.munka / "masik.dat") + std::string(100, '\x7F'));
    const std::string vart = "0;0;terep,dátum\n"
                             "0;5;\n"
                             "3;7;objektumok\n"
                             "12;7;tájegység,ismert,jelölt\n"
                             "500;100;objektumok\n"
                             "839;127;terep,objektumok,tájegység,ismert,jelölt,dátum\n"
                             "Eltérő mezők: 6 (terep 2, objektumok 3, tájegység 2, ismert 2, jelölt 2, dátum 2)\n";
    const Pillanatkep elotte = pillanatkep(h.gyoker.utvonal());
    for (const char* fajl : {"masik.dat", "hosszabb.dat"}) {
        SCOPED_TRACE(fajl);
        const Futas f = h.futD({"compare", fajl});
        ASSERT_TRUE(sikerult(f));
        EXPECT_EQ(f.kimenet, vart);
    }
    // Only read: not even a lock file is made.
    EXPECT_THAT(elteresek(elotte, pillanatkep(h.gyoker.utvonal())), IsEmpty());
    EXPECT_FALSE(fs::exists(h.program / "vod.lock"));

    // The same maps: no line but the count.
    terkepIras(h.munka / "ugyanaz.dat", terkep);
    const Futas f = h.futD({"compare", "ugyanaz.dat"});
    ASSERT_TRUE(sikerult(f));
    EXPECT_EQ(f.kimenet, "Eltérő mezők: 0 (terep 0, objektumok 0, tájegység 0, ismert 0, jelölt 0, dátum 0)\n");
}

TEST(Vodtool, CompareWithAMissingMapComparesTheEmptyMapAndClassicTheClassicOne) {
    Helyszin h;
    TerkepAdat masik;
    masik.mezo(1, 2).terep = 4;
    masik.mezo(839, 0).taj = 3;
    terkepIras(h.munka / "masik.dat", masik);
    const std::string vart = "1;2;terep\n839;0;tájegység\n"
                             "Eltérő mezők: 2 (terep 1, objektumok 0, tájegység 1, ismert 0, jelölt 0, dátum 0)\n";
    Futas f = h.futD({"compare", "masik.dat"});
    ASSERT_TRUE(sikerult(f));
    EXPECT_EQ(f.kimenet, vart);
    // The live map differs everywhere but in (1, 2); the Classic one is compared.
    TerkepAdat elo;
    for (int x = 0; x < Oszlopok; ++x) elo.mezo(x, 0).terep = 9;
    terkepIras(h.program / "vod.dat", elo);
    terkepIras(h.program / ClassicTerkepFajl, masik);
    f = h.futD({"--classic", "compare", "masik.dat"});
    ASSERT_TRUE(sikerult(f));
    EXPECT_EQ(f.kimenet, "Eltérő mezők: 0 (terep 0, objektumok 0, tájegység 0, ismert 0, jelölt 0, dátum 0)\n");
    EXPECT_FALSE(fs::exists(h.program / "vod.lock"));
}

TEST(Vodtool, CompareRefusesWhatTheMergeRefusesAndWaitsBehindAWriter) {
    Helyszin h;
    terkepIras(h.program / "vod.dat", kisTerkep());
    TerkepAdat masik = kisTerkep();
    terkepIras(h.munka / "rovid.dat", masik, 839);
    terkepIras(h.munka / "masik.dat", masik);
    const Pillanatkep elotte = pillanatkep(h.gyoker.utvonal());
    for (const fs::path& fajl : {h.munka / "rovid.dat", h.munka / "nincs.dat"}) {
        SCOPED_TRACE(fajl.string());
        std::string vart; // the merge's words
        try {
            TerkepAdat t;
            JeloltBeolvasztas(t, fajl);
        } catch (const VodHiba& hiba) {
            vart = std::string("vodtool: ") + hiba.what() + "\n";
        }
        ASSERT_FALSE(vart.empty());
        const Futas f = h.futD({"compare", fajl.string()});
        EXPECT_EQ(f.kilepesiKod, 1);
        EXPECT_EQ(f.hibaKimenet, vart);
        EXPECT_EQ(f.kimenet, "");
    }
    EXPECT_THAT(elteresek(elotte, pillanatkep(h.gyoker.utvonal())), IsEmpty());
    EXPECT_FALSE(fs::exists(h.program / "vod.lock"));
    {
        // A writer holds the folder: the run that only reads waits its turn, refused meanwhile.
        auto zar = MappaZar::megszerzes(h.program);
        ASSERT_TRUE(zar.has_value());
        const Futas f = h.futD({"compare", "masik.dat"});
        EXPECT_EQ(f.kilepesiKod, 1);
        EXPECT_THAT(f.hibaKimenet, HasSubstr("másik VOD ablak vagy vodtool használja"));
    }
    // The lock file stays where a writer left it, and the run goes through it.
    ASSERT_TRUE(fs::exists(h.program / "vod.lock"));
    const Futas f = h.futD({"compare", "masik.dat"});
    ASSERT_TRUE(sikerult(f));
    EXPECT_THAT(f.kimenet, HasSubstr("Eltérő mezők: 0 "));
}

// merge3: a removal only theirs made travels, a mark ours cleared stays cleared; an empty base
// is the empty map, a longer file is read over its first 9,461,760 bytes, a short one refused.
TEST(Vodtool, Merge3MergesThreeWayFromTheCommonAncestor) {
    Helyszin h;
    TerkepAdat alap = kisTerkep();
    alap.mezo(20, 20).jelolt = 1;
    objektum(alap.mezo(30, 30), 1, 4, 4);
    TerkepAdat ours = alap;
    ours.mezo(20, 20).jelolt = 0;        // ours cleared the mark
    TerkepAdat theirs = alap;
    theirs.mezo(30, 30).slotok[0] = {};  // theirs removed the object
    theirs.mezo(20, 20).terep = 7;       // and changed the cell ours changed too
    theirs.mezo(20, 20).datum = 3000;
    terkepIras(h.program / "vod.dat", ours);
    terkepIras(h.munka / "alap.dat", alap);
    irFajl(h.munka / "theirs.dat", olvasFajl([&] {
               terkepIras(h.munka / "t.dat", theirs);
               return h.munka / "t.dat";
           }()) + std::string(50, '\x7F'));

    ASSERT_TRUE(sikerult(h.futD({"merge3", "alap.dat", "theirs.dat"})));
    TerkepAdat vart = ours;
    HaromUtasBeolvasztas(vart, std::span<const MezoRecord>(alap.cellak(), TerkepBajtok / sizeof(MezoRecord)),
                         std::span<const MezoRecord>(theirs.cellak(), TerkepBajtok / sizeof(MezoRecord)));
    const TerkepAdat uj = terkepOlvasas(h.program / "vod.dat");
    EXPECT_TRUE(azonosBajtok(bajtok(vart), bajtok(uj)));
    EXPECT_EQ(uj.mezo(30, 30).slotok[0].kategoria, 0);
    EXPECT_EQ(uj.mezo(20, 20).jelolt, 0);
    EXPECT_EQ(uj.mezo(20, 20).terep, 7);

    // An empty base: the empty map.
    irFajl(h.munka / "ures.dat", "");
    terkepIras(h.program / "vod.dat", ours);
    ASSERT_TRUE(sikerult(h.futD({"merge3", "ures.dat", "t.dat"})));
    TerkepAdat vart2 = ours;
    const TerkepAdat ures;
    HaromUtasBeolvasztas(vart2, std::span<const MezoRecord>(ures.cellak(), TerkepBajtok / sizeof(MezoRecord)),
                         std::span<const MezoRecord>(theirs.cellak(), TerkepBajtok / sizeof(MezoRecord)));
    EXPECT_TRUE(azonosBajtok(bajtok(vart2), olvasFajl(h.program / "vod.dat")));

    // A short base or file: the merge's words, the map as it was.
    terkepIras(h.munka / "rovid.dat", alap, 839);
    std::string hibaSzoveg;
    try {
        TerkepAdat t;
        BeolvasztasiForrasBeolvasasa(t, h.munka / "rovid.dat");
    } catch (const VodHiba& hiba) {
        hibaSzoveg = std::string("vodtool: ") + hiba.what() + "\n";
    }
    ASSERT_FALSE(hibaSzoveg.empty());
    const std::string elotte = olvasFajl(h.program / "vod.dat");
    for (const std::vector<std::string>& arg : {std::vector<std::string>{"merge3", (h.munka / "rovid.dat").string(), "t.dat"},
                                                std::vector<std::string>{"merge3", "alap.dat", (h.munka / "rovid.dat").string()}}) {
        const Futas f = h.futD(arg);
        EXPECT_EQ(f.kilepesiKod, 1);
        EXPECT_EQ(f.hibaKimenet, hibaSzoveg);
    }
    EXPECT_EQ(olvasFajl(h.program / "vod.dat"), elotte);
}

} // namespace
