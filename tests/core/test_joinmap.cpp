/*
 * Tests merging a source map into a map, cell by cell: terrain, date, objects, region, known flag
 * and marks, read from a file or from memory. The hand-written cases in esetek pair a map cell and
 * a source cell with the cell the merge must leave, while the seeded random tests compare the
 * merge with lepesrolLepesre, a plain slot-by-slot statement of the object rules. The Beolvasztas
 * fixture writes the leading columns of a store into a temporary folder, and that file is merged
 * into a TesztTerkep. Merge calls return whether they changed something, and the tests OR that
 * into TerkepValtozott. Whole stores and records are compared with memcmp, so a byte that had to
 * stay untouched counts as much as one that had to change.
 */
#include "io/JoinmapUnit.h"

#include "model/Hiba.h"
#include "tests/core/TempMappa.h"
#include "tests/core/TesztTerkep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace vod;
namespace fs = std::filesystem;

using Obj = std::pair<int, int>; // (category, number)

// A cell as the tables write it. Plain ints keep the brace lists free of casts; beallit narrows
// them to the record's field widths.
struct Cella {
    // The defaults let a table row stop early: {5, 500} is terrain 5 with date 500, not known, no
    // region, no objects.
    Cella(int terep_ = 0, int datum_ = 0, int ismert_ = 0, int taj_ = 0, std::vector<Obj> obj_ = {})
        : terep(terep_), datum(datum_), ismert(ismert_), taj(taj_), obj(std::move(obj_)) {}
    int terep, datum, ismert, taj;
    std::vector<Obj> obj; // slots 1.. in order; {0, 0} is an empty slot
};

// Writes only the fields a Cella has. The mark, the spare bytes and the slots past the end of
// c.obj keep what they held, so a record has to start zeroed if the rest is to be empty.
void beallit(MezoRecord& m, const Cella& c) {
    m.terep = static_cast<std::uint8_t>(c.terep);
    m.datum = static_cast<std::uint16_t>(c.datum);
    m.ismert = static_cast<std::uint8_t>(c.ismert);
    m.taj = static_cast<std::uint16_t>(c.taj);
    // There is no bound check against the slot count, so a list may hold at most SlotokSzama
    // objects.
    for (std::size_t i = 0; i < c.obj.size(); ++i) {
        m.slotok[i].kategoria = static_cast<std::uint8_t>(c.obj[i].first);
        m.slotok[i].szam = static_cast<std::uint16_t>(c.obj[i].second);
    }
}

// Reads the slots back in the form the tables use. Empty slots at the end are dropped, but one
// before an object stays as {0, 0}, so an expected list also fixes which slot each object sits in.
std::vector<Obj> objektumok(const MezoRecord& m) {
    std::vector<Obj> v;
    // The spare byte is left out here; tests that care about it check it directly or by memcmp.
    for (const auto& s : m.slotok) v.emplace_back(s.kategoria, s.szam);
    while (!v.empty() && v.back() == Obj{0, 0}) v.pop_back();
    return v;
}

// A cell with no free slot: category 1 with the numbers 1 to SlotokSzama, all different, so that
// an overwritten slot shows up in the comparison.
std::vector<Obj> teliCella() {
    std::vector<Obj> v;
    for (int i = 1; i <= SlotokSzama; ++i) v.emplace_back(1, i);
    return v;
}

class Beolvasztas : public ::testing::Test {
protected:
    // Writes the first W columns of the store as a map file of that width.
    fs::path forrasFajl(const TerkepAdat& forras, std::size_t bajtok, const char* nev = "vod.dat") {
        // A test asking for too much fails here, and the size is still cut to the store so that
        // the write below can't read past its end.
        EXPECT_LE(bajtok, TerkepBajtok) << "more than the store holds";
        bajtok = std::min(bajtok, TerkepBajtok);
        fs::path p = mappa / nev;
        std::ofstream ki(p, std::ios::binary | std::ios::trunc);
        // The bytes go out as they lie in memory. The stream closes when the function returns, so
        // the caller gets the path of a finished file.
        ki.write(reinterpret_cast<const char*>(forras.bajtok()), static_cast<std::streamsize>(bajtok));
        EXPECT_TRUE(ki.good());
        return p;
    }
    // Cells are stored column after column, so the first W columns are simply the first W *
    // OszlopBajtok bytes: 500 columns make 5632000.
    fs::path forrasFajlW(const TerkepAdat& forras, int W) {
        return forrasFajl(forras, static_cast<std::size_t>(W) * OszlopBajtok);
    }

    vodteszt::TempMappa tempMappa;
    // Initialized from tempMappa, so it must stay declared after it: members are built in
    // declaration order.
    const fs::path mappa = tempMappa.utvonal();
};


// One cell of the map and one cell of the source file at the same place, merged alone.
struct Eset {
    // Shown by SCOPED_TRACE when a check of this row fails.
    const char* mi;
    int W;
    int x, y;
    Cella jelenlegi, forras;
    // The map's cell after the merge, date included: the date rises to the source's only if
    // something changed and the source is newer.
    Cella vart;
    bool valtozott; // TerkepValtozott afterwards
};

namespace K = ObjektumKategoria;
// These must stay above esetek. Objects of one source file are initialized in order of definition,
// and the table copies these values.
const Obj Oltar5{K::Oltar, 5}, Oltar3{K::Oltar, 3}, Oltar4{K::Oltar, 4}, Oltar0{K::Oltar, 0};

// Each row isolates one rule. The date shows which side wins: {5, 500} meeting {3, 600} ends as
// {3, 600}, but meeting {3, 400} it stays {5, 500}. Filling in the known flag or the region is no
// change, so such rows expect false and the old date. The width matters for terrain 15, which
// gives way to an older source at 840 but not at 628 or 428.
const std::vector<Eset> esetek = {
    // terrain
    {"terrain 0 takes the source terrain though the source is older", 628, 5, 6,
     {0, 500}, {3, 100}, {3, 500}, true},
    {"older source keeps the terrain", 840, 5, 6, {5, 500}, {3, 400}, {5, 500}, false},
    {"equal date keeps the terrain", 840, 5, 6, {5, 500}, {3, 500}, {5, 500}, false},
    {"newer source, other terrain: taken, date rises", 500, 5, 6, {5, 500}, {3, 600}, {3, 600}, true},
    {"newer source, same terrain: no change", 840, 5, 6, {5, 500}, {5, 600}, {5, 500}, false},
    {"source terrain 0 never overwrites", 840, 5, 6, {5, 500}, {0, 600}, {5, 500}, false},
    {"terrain 15 at full width takes an older terrain", 840, 839, 127, {15, 500}, {3, 100}, {3, 500}, true},
    {"terrain 15 at full width: 15 over 15 is a change", 840, 5, 6, {15, 500}, {15, 100}, {15, 500}, true},
    {"terrain 15 at 628 keeps against an older source", 628, 5, 6, {15, 500}, {3, 100}, {15, 500}, false},
    {"terrain 15 at 428 keeps against an older source", 428, 427, 127, {15, 500}, {3, 100}, {15, 500}, false},
    {"terrain 15 at 500 takes a newer source", 500, 5, 6, {15, 500}, {3, 600}, {3, 600}, true},
    // known flag and region
    {"known flag alone: set to 1, no date, no change", 840, 5, 6, {5, 500, 0}, {5, 600, 7}, {5, 500, 1}, false},
    {"known cell stays as it is", 840, 5, 6, {5, 500, 3}, {5, 600, 1}, {5, 500, 3}, false},
    {"region alone fills a gap without a change", 840, 5, 6, {5, 500, 0, 0}, {5, 600, 0, 42}, {5, 500, 0, 42}, false},
    {"region of the map is kept", 840, 5, 6, {5, 500, 0, 7}, {5, 600, 0, 42}, {5, 500, 0, 7}, false},
    // objects in general
    {"missing object goes into the first free slot", 840, 5, 6,
     {5, 500, 0, 0, {{2, 1}, {0, 0}, {3, 1}}}, {5, 400, 0, 0, {{1, 8}}},
     {5, 500, 0, 0, {{2, 1}, {1, 8}, {3, 1}}}, true},
    {"present object is not added again", 840, 5, 6,
     {5, 500, 0, 0, {{1, 8}}}, {5, 600, 0, 0, {{0, 0}, {1, 8}}}, {5, 500, 0, 0, {{1, 8}}}, false},
    {"full cell lacking the object loses slot 20", 840, 5, 6,
     {5, 500, 0, 0, teliCella()}, {5, 400, 0, 0, {{2, 99}}},
     {5, 500, 0, 0, [] { auto v = teliCella(); v.back() = {2, 99}; return v; }()}, true},
    {"other categories have no rules: two numbers side by side", 840, 5, 6,
     {5, 500, 0, 0, {{5, 1}}}, {5, 400, 0, 0, {{5, 2}}}, {5, 500, 0, 0, {{5, 1}, {5, 2}}}, true},
    // buildings
    {"source building 0, map building 12: keeps only 12", 840, 5, 6,
     {5, 500, 0, 0, {{K::Epulet, 12}}}, {5, 600, 0, 0, {{K::Epulet, 0}}},
     {5, 500, 0, 0, {{K::Epulet, 12}}}, false},
    {"source building 12, map building 0: 0 removed, 12 added", 840, 5, 6,
     {5, 500, 0, 0, {{2, 1}, {K::Epulet, 0}}}, {5, 400, 0, 0, {{K::Epulet, 12}}},
     {5, 500, 0, 0, {{2, 1}, {K::Epulet, 12}}}, true},
    {"building 0 taking a number does not clear another building 0", 840, 5, 6,
     {5, 500, 0, 0, {{K::Epulet, 5}, {K::Epulet, 0}}}, {5, 600, 0, 0, {{K::Epulet, 0}}},
     {5, 500, 0, 0, {{K::Epulet, 5}, {K::Epulet, 0}}}, false},
    {"two numbered buildings both stay", 840, 5, 6,
     {5, 500, 0, 0, {{K::Epulet, 5}}}, {5, 400, 0, 0, {{K::Epulet, 12}}},
     {5, 500, 0, 0, {{K::Epulet, 5}, {K::Epulet, 12}}}, true},
    // altars, rune stones, temples
    {"altar 3 over altar 5 from a newer source", 840, 5, 6,
     {5, 500, 0, 0, {Oltar5}}, {5, 600, 0, 0, {Oltar3}}, {5, 600, 0, 0, {Oltar3}}, true},
    {"altar 5 kept against an equally old source", 840, 5, 6,
     {5, 500, 0, 0, {Oltar5}}, {5, 500, 0, 0, {Oltar3}}, {5, 500, 0, 0, {Oltar5}}, false},
    {"altar 5 kept against an older source", 840, 5, 6,
     {5, 500, 0, 0, {Oltar5}}, {5, 400, 0, 0, {Oltar3}}, {5, 500, 0, 0, {Oltar5}}, false},
    {"numbered altar replaces an unnumbered one", 840, 5, 6,
     {5, 500, 0, 0, {Oltar0}}, {5, 400, 0, 0, {Oltar5}}, {5, 500, 0, 0, {Oltar5}}, true},
    {"unnumbered source altar is the numbered one", 840, 5, 6,
     {5, 500, 0, 0, {Oltar5}}, {5, 600, 0, 0, {Oltar0}}, {5, 500, 0, 0, {Oltar5}}, false},
    {"rune stones follow the altar rules", 840, 5, 6,
     {5, 500, 0, 0, {{K::Runako, 2}}}, {5, 600, 0, 0, {{K::Runako, 8}}},
     {5, 600, 0, 0, {{K::Runako, 8}}}, true},
    {"temples follow the altar rules", 840, 5, 6,
     {5, 500, 0, 0, {{K::Templom, 2}}}, {5, 400, 0, 0, {{K::Templom, 8}}},
     {5, 500, 0, 0, {{K::Templom, 2}}}, false},
    {"an altar is compared with altars only", 840, 5, 6,
     {5, 500, 0, 0, {{K::Runako, 5}}}, {5, 600, 0, 0, {Oltar3}},
     {5, 600, 0, 0, {{K::Runako, 5}, Oltar3}}, true},
    {"comparisons use the number passed in, not the one taken over", 840, 5, 6,
     {5, 500, 0, 0, {Oltar5, Oltar0}}, {5, 600, 0, 0, {Oltar0}},
     {5, 500, 0, 0, {Oltar5, Oltar0}}, false},
    {"unnumbered newer source altar takes both numbers and clears none", 840, 5, 6,
     {5, 500, 0, 0, {Oltar5, {K::Oltar, 8}}}, {5, 600, 0, 0, {Oltar0}},
     {5, 500, 0, 0, {Oltar5, {K::Oltar, 8}}}, false},
    {"numbered source clears an unnumbered altar, keeps the newer 5", 840, 5, 6,
     {5, 500, 0, 0, {Oltar0, Oltar5}}, {5, 400, 0, 0, {Oltar3}},
     {5, 500, 0, 0, {{0, 0}, Oltar5}}, true},
    // temple sites
    {"altar 4 on a temple site over terrain 6 becomes temple 4", 840, 184, 29,
     {6, 500, 0, 0, {Oltar5}}, {6, 600, 0, 0, {Oltar4}},
     {6, 600, 0, 0, {Oltar5, {K::Templom, 4}}}, true},
    {"temple 4 already there: nothing added", 840, 100, 79,
     {6, 500, 0, 0, {{K::Templom, 4}}}, {6, 600, 0, 0, {Oltar4}},
     {6, 500, 0, 0, {{K::Templom, 4}}}, false},
    {"terrain 6 from the terrain step makes the site a temple", 628, 185, 107,
     {0, 500}, {6, 400, 0, 0, {Oltar4}}, {6, 500, 0, 0, {{K::Templom, 4}}}, true},
    {"altar 10 on a temple site stays an altar", 840, 186, 60,
     {6, 500, 0, 0, {Oltar5}}, {6, 600, 0, 0, {{K::Oltar, 10}}},
     {6, 600, 0, 0, {{K::Oltar, 10}}}, true},
    {"altar 4 on a temple site over other terrain stays an altar", 840, 184, 29,
     {5, 500, 0, 0, {Oltar5}}, {5, 600, 0, 0, {Oltar4}}, {5, 600, 0, 0, {Oltar4}}, true},
    {"altar 4 over terrain 6 off the temple sites stays an altar", 840, 184, 30,
     {6, 500}, {6, 600, 0, 0, {Oltar4}}, {6, 600, 0, 0, {Oltar4}}, true},
};

// Runs each row twice, first through a file merge into an otherwise empty map, then through
// CellaBeolvasztas on two bare records, so that the two entries can't drift apart.
TEST_F(Beolvasztas, EgyCellaEsetei) {
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.mi);
        TesztTerkep t;
        beallit(t.adat.mezo(e.x, e.y), e.jelenlegi);
        TerkepAdat forras;
        beallit(forras.mezo(e.x, e.y), e.forras);
        // The width passed on is the one the file was written with, so the file is exactly as long
        // as the merge needs.
        t.TerkepValtozott |= TerkepBeolvasztas(t.adat, forrasFajlW(forras, e.W), e.W);

        // A reference into the map, read after the merge; the memcmp below compares this same
        // record.
        const MezoRecord& m = t.adat.mezo(e.x, e.y);
        EXPECT_EQ(m.terep, e.vart.terep);
        EXPECT_EQ(m.datum, e.vart.datum);
        EXPECT_EQ(m.ismert, e.vart.ismert);
        EXPECT_EQ(m.taj, e.vart.taj);
        EXPECT_EQ(objektumok(m), e.vart.obj);
        EXPECT_EQ(t.TerkepValtozott, e.valtozott);

        // The rule of the one cell, called alone, makes the same cell and reports the same.
        MezoRecord d{}, s{};
        // Both records start zeroed, like the cells of a fresh map, because beallit leaves some
        // bytes alone and the memcmp covers them all.
        beallit(d, e.jelenlegi);
        beallit(s, e.forras);
        EXPECT_EQ(CellaBeolvasztas(d, s, e.x, e.y, e.W), e.valtozott);
        EXPECT_EQ(std::memcmp(&d, &m, sizeof d), 0);
    }
}

// Gives the spare bytes and the mark different values on each side, then lets terrain and an
// object come in, to show that a merge which does change the cell still leaves those bytes as they
// were.
TEST_F(Beolvasztas, JeloltEsTartalekBajtokNemJonnekAForrasbol) {
    TesztTerkep t;
    MezoRecord& m = t.adat.mezo(7, 8);
    m.tartalek = 11;
    // Slot 1 is empty, so the incoming object lands there. Its category and number are written
    // while the slot's own 22 stays.
    m.slotok[0].tartalek = 22;
    TerkepAdat forras;
    MezoRecord& s = forras.mezo(7, 8);
    s.terep = 3;
    s.datum = 600;
    s.tartalek = 99;
    s.jelolt = 1;
    // The order is category, spare byte, number: object 2/5 with spare byte 77, in the fifth slot
    // so that its position isn't copied either.
    s.slotok[4] = {2, 77, 5};
    t.TerkepValtozott |= TerkepBeolvasztas(t.adat, forrasFajlW(forras, 840), 840);

    EXPECT_EQ(m.terep, 3);
    EXPECT_EQ(m.datum, 600);
    EXPECT_EQ(m.tartalek, 11);
    EXPECT_EQ(m.jelolt, 0);
    EXPECT_EQ(m.slotok[0].kategoria, 2);
    EXPECT_EQ(m.slotok[0].szam, 5);
    EXPECT_EQ(m.slotok[0].tartalek, 22);
}

TEST_F(Beolvasztas, TobbObjektumEgyCellabanSorban) {
    // The second source altar is compared with the first one, merged a moment before.
    TesztTerkep t;
    beallit(t.adat.mezo(0, 0), {5, 500, 0, 0, {{1, 1}}});
    TerkepAdat forras;
    // The order of the source slots decides the result: altar 3 enters first and altar 5 then
    // yields to it. With the two swapped, altar 5 would be the one to stay. The closing {1, 1} is
    // already in the map and adds nothing.
    beallit(forras.mezo(0, 0), {5, 400, 0, 0, {Oltar3, {2, 2}, Oltar5, {1, 1}}});
    t.TerkepValtozott |= TerkepBeolvasztas(t.adat, forrasFajlW(forras, 840), 840);
    // altar 5 met altar 3 with the map newer: 5 takes 3's number and is present
    EXPECT_EQ(objektumok(t.adat.mezo(0, 0)), (std::vector<Obj>{{1, 1}, Oltar3, {2, 2}}));
    // Objects were added, but the source's 400 is older, and a date never falls.
    EXPECT_EQ(t.adat.mezo(0, 0).datum, 500);
}

TEST_F(Beolvasztas, HosszabbFajlElsoWOszlopa) {
    // A full-width file given to a 428 merge: columns 0..427 come in, the rest is not read.
    TesztTerkep t;
    TerkepAdat forras;
    beallit(forras.mezo(0, 0), {1, 10});
    beallit(forras.mezo(3, 77), {2, 10});
    // The last cell inside the width and, on the next line, the first one outside it: an error of
    // one column either way would show.
    beallit(forras.mezo(427, 127), {3, 10, 1, 5, {{1, 1}}});
    beallit(forras.mezo(428, 0), {4, 10, 1, 5, {{1, 1}}});
    beallit(forras.mezo(839, 127), {4, 10});
    fs::path p = forrasFajl(forras, TerkepBajtok);
    // The temporary stream closes at the end of this statement, so the size checked next already
    // includes the 100 bytes.
    std::ofstream(p, std::ios::binary | std::ios::app) << std::string(100, '\xAB'); // a tail past column 839
    ASSERT_EQ(fs::file_size(p), TerkepBajtok + 100);
    t.TerkepValtozott |= TerkepBeolvasztas(t.adat, p, 428);

    EXPECT_EQ(t.adat.mezo(0, 0).terep, 1);
    EXPECT_EQ(t.adat.mezo(3, 77).terep, 2);
    // The neighbour stays empty, which shows that cells aren't shifted by a row.
    EXPECT_EQ(t.adat.mezo(3, 76).terep, 0);
    EXPECT_EQ(t.adat.mezo(427, 127).terep, 3);
    EXPECT_EQ(t.adat.mezo(427, 127).taj, 5);
    EXPECT_EQ(objektumok(t.adat.mezo(427, 127)), (std::vector<Obj>{{1, 1}}));
    // A zeroed record stands for an untouched cell, and every cell from column 428 on must equal
    // it byte for byte.
    const MezoRecord ures{};
    for (int x = 428; x < Oszlopok; ++x)
        for (int y = 0; y < Sorok; ++y)
            ASSERT_EQ(std::memcmp(&t.adat.mezo(x, y), &ures, sizeof(MezoRecord)), 0)
                << x << "," << y;
}

TEST_F(Beolvasztas, RovidHianyzoVagyRosszSzelessegMegallEsNemValtoztat) {
    TesztTerkep t;
    beallit(t.adat.mezo(0, 0), {5, 500});
    // Compared after each failed call, so a merge that stops halfway would be noticed.
    const TerkepAdat elotte = t.adat;
    TerkepAdat forras;
    // Every source cell would alter the map: newer date, other terrain, known, with a region and
    // an object. Even one column merged before the error would therefore break the comparison.
    for (int x = 0; x < Oszlopok; ++x)
        for (int y = 0; y < Sorok; ++y) beallit(forras.mezo(x, y), {3, 900, 1, 4, {{1, 1}}});

    // One call that must fail, with the pieces of text its message has to contain, such as the
    // path and the actual and needed sizes.
    struct Hibas {
        const char* mi;
        fs::path fajl;
        int W;
        std::vector<std::string> uzenetben;
    };
    // 756 whole columns, 8515584 bytes, where a merge of 840 columns needs 9461760.
    const fs::path rovid756 = forrasFajl(forras, 756 * OszlopBajtok, "vod756.dat");
    // One byte less than 500 columns: 5631999 instead of 5632000, so the size is checked to the
    // byte and not by whole columns.
    const fs::path rovid500 = forrasFajl(forras, 500 * OszlopBajtok - 1, "vod499.dat");
    // Long enough for each width, so in its row only the width can be the reason for the error.
    const fs::path jo = forrasFajl(forras, TerkepBajtok, "vod.dat");
    const std::vector<Hibas> hibak = {
        {"756-column file to the full-width merge", rovid756, 840,
         {rovid756.string(), std::to_string(756 * OszlopBajtok), "9461760"}},
        {"one byte short", rovid500, 500, {rovid500.string(), "5631999", "5632000"}},
        {"missing file", mappa / "nincs" / "vod.dat", 628, {"vod.dat", "nem létezik"}},
        {"folder instead of a file", mappa, 840, {mappa.string()}},
        {"unsupported width", jo, 756, {jo.string(), "756"}},
    };
    // The rows share one map, which works because no failing call may leave a trace in it.
    for (const Hibas& h : hibak) {
        SCOPED_TRACE(h.mi);
        try {
            t.TerkepValtozott |= TerkepBeolvasztas(t.adat, h.fajl, h.W);
            // Reached only if the merge returned. An exception of another type isn't caught here
            // and fails the test too.
            ADD_FAILURE() << "no error";
        } catch (const VodHiba& hiba) {
            for (const auto& resz : h.uzenetben)
                EXPECT_NE(std::string(hiba.what()).find(resz), std::string::npos)
                    << hiba.what() << " lacks " << resz;
        }
        EXPECT_EQ(std::memcmp(t.adat.bajtok(), elotte.bajtok(), TerkepBajtok), 0);
        EXPECT_FALSE(t.TerkepValtozott);
    }
    // Takes no width and expects the full one, so the 756-column file is too short. When the call
    // throws, the assignment isn't reached and the flag keeps its value.
    EXPECT_THROW(t.TerkepValtozott |= JeloltBeolvasztas(t.adat, rovid756), VodHiba);
    EXPECT_EQ(std::memcmp(t.adat.bajtok(), elotte.bajtok(), TerkepBajtok), 0);
}

// Covers three kinds of cell: marked only in the source, marked only in effect already in the map
// with another value, and marked in the last cell of the store.
TEST_F(Beolvasztas, JeloltMezok) {
    TesztTerkep t;
    t.adat.mezo(3, 4).jelolt = 7;
    beallit(t.adat.mezo(1, 2), {5, 500});
    TerkepAdat forras;
    beallit(forras.mezo(1, 2), {9, 900, 1, 33, {{1, 1}}});
    // A nonzero mark counts as set but isn't copied as a number: this 5 arrives as 1, while the
    // map's own 7 at (3, 4) isn't reduced to 1.
    forras.mezo(1, 2).jelolt = 5;
    forras.mezo(3, 4).jelolt = 1;
    forras.mezo(839, 127).jelolt = 1;
    const fs::path p = forrasFajlW(forras, 840);

    // Start from the map and change just two marks. The whole-store comparison then also proves
    // that terrain, date, region and object of (1, 2) were not taken from the source, newer though
    // it is.
    TerkepAdat vart = t.adat;
    vart.mezo(1, 2).jelolt = 1;
    vart.mezo(839, 127).jelolt = 1;
    t.TerkepValtozott |= JeloltBeolvasztas(t.adat, p);
    EXPECT_EQ(std::memcmp(t.adat.bajtok(), vart.bajtok(), TerkepBajtok), 0);
    EXPECT_TRUE(t.TerkepValtozott);

    // Marks that are all here already change nothing.
    t.TerkepValtozott = false;
    t.TerkepValtozott |= JeloltBeolvasztas(t.adat, p);
    EXPECT_EQ(std::memcmp(t.adat.bajtok(), vart.bajtok(), TerkepBajtok), 0);
    EXPECT_FALSE(t.TerkepValtozott);
}

TEST(TemplomHely, AHuszonketMezo) {
    const std::vector<std::pair<int, int>> helyek = {
        {100, 79},
        {184, 29}, {183, 30}, {185, 30}, {185, 31}, {184, 31}, {182, 32}, {184, 32},
        {186, 58}, {185, 59}, {187, 59}, {186, 60}, {187, 60}, {186, 61}, {184, 61},
        {187, 104}, {186, 105}, {188, 105}, {187, 106}, {188, 106}, {187, 107}, {185, 107}};
    // Finding each listed cell and then counting 22 over the whole map means that the set is
    // exactly this list, with nothing extra.
    for (const auto& [x, y] : helyek) EXPECT_TRUE(TemplomHely(x, y)) << x << "," << y;
    int db = 0;
    for (int x = 0; x < Oszlopok; ++x)
        for (int y = 0; y < Sorok; ++y) db += TemplomHely(x, y);
    EXPECT_EQ(db, 22);
}

} // namespace

namespace {

// The object rules as written step by step, slot by slot: the fast merge must agree with it
// on every cell, odd ones included (empty slots with a number, duplicates, full cells).
bool lepesrolLepesre(MezoRecord& d, int oszlop, int sor, std::uint8_t kat, std::uint16_t szam,
                     std::uint16_t forrasDatum) {
    // Tells whether the cell changed. The date of d is only read here; raising it is left to the
    // caller, once all objects of the cell are done.
    bool valtozott = false;
    // The number that will be stored. The comparisons below keep using szam, so a number taken
    // over from one slot doesn't affect the next: source altar 0 against altars 5 and 0 takes the
    // 5, and the map's altar 0 stays.
    std::uint16_t uj = szam;
    // An altar numbered below 10 on a temple site over terrain 6 turns into a temple and skips the
    // comparisons altogether. An altar 5 already there therefore stays beside the new temple 4.
    if (kat == 7 && d.terep == 6 && szam < 10 && TemplomHely(oszlop, sor)) {
        kat = 13;
    } else if (kat == 4 || kat == 7 || kat == 9 || kat == 13) {
        // Goes on through all slots of the category. If several have a number to take over, the
        // last one wins: source altar 0 against 5 and 8 ends as 8.
        for (auto& s : d.slotok) {
            if (s.kategoria != kat) continue;
            bool torol = false;
            // For buildings only 0 against a number matters. Two different nonzero numbers leave
            // each other alone, so both stay.
            if (kat == 4) {
                if (szam == 0 && s.szam != 0) uj = s.szam;
                else if (szam != 0 && s.szam == 0) torol = true;
            } else if (s.szam == 0 && szam != 0) {
                torol = true;
            } else if (s.szam != 0 && szam == 0) {
                uj = s.szam;
            } else if (s.szam != 0 && s.szam != szam) {
                // Strictly newer: on equal dates the map's number wins and the source's object
                // counts as that one.
                if (d.datum < forrasDatum) torol = true;
                else uj = s.szam;
            }
            if (torol) {
                // Clearing comes before the search for a free slot, so the new object can use the
                // place just freed. The spare byte stays, and the cell counts as changed even if
                // nothing is added afterwards.
                s.kategoria = 0;
                s.szam = 0;
                valtozott = true;
            }
        }
    }
    // Looks for uj, not szam: a source object that took over the map's number is found here and
    // isn't added twice.
    for (const auto& s : d.slotok)
        if (s.kategoria == kat && s.szam == uj) return valtozott;
    // Used if no slot is free: the last object is overwritten. Category 0 alone marks a slot as
    // free, whatever number it holds.
    ObjektumSlot* hova = &d.slotok[SlotokSzama - 1];
    for (auto& s : d.slotok)
        if (s.kategoria == 0) {
            hova = &s;
            break;
        }
    hova->kategoria = kat;
    hova->szam = uj;
    return true;
}

} // namespace

TEST(ObjektumBeolvasztas, AgreesWithTheStepByStepRulesOnRandomCells) {
    // A fixed seed makes each run draw the same cells, so a reported try number can be reproduced.
    std::uint32_t mag = 12345;
    auto veletlen = [&](std::uint32_t n) {
        mag = mag * 1103515245u + 12345u;
        // Uses the upper half of the state, since the low bits of such a generator repeat after
        // short cycles. The multiplication wraps on unsigned 32-bit values, which is well defined.
        return (mag >> 16) % n;
    };
    // Repeated entries make the categories with rules come up more often. 0 makes empty slots and
    // 17 and 200 have no rules.
    const std::uint8_t kategoriak[] = {0, 4, 4, 7, 7, 9, 13, 13, 1, 2, 17, 200};
    TerkepAdat adat;
    for (int proba = 0; proba < 20000; ++proba) {
        // Half of the tries on the temple site (100, 79), the rest on an ordinary cell.
        const int x = proba % 2 ? 100 : 5, y = proba % 2 ? 79 : 5;
        MezoRecord& m = adat.mezo(x, y);
        // Terrain 6 is drawn in at least a third of the tries, otherwise the temple rule would
        // hardly ever be met.
        m.terep = static_cast<std::uint8_t>(veletlen(3) == 0 ? 6 : veletlen(25));
        // Only four dates, as for the source below, so older, equal and newer sources all come up
        // often.
        m.datum = static_cast<std::uint16_t>(veletlen(4));
        // Slots below this count are filled and later ones only now and then, which gives cells
        // from nearly empty to full.
        const std::uint32_t tele = veletlen(21);
        for (std::uint32_t i = 0; i < SlotokSzama; ++i) {
            auto& s = m.slotok[i];
            const bool van = i < tele || veletlen(6) == 0;
            s.kategoria = van ? kategoriak[veletlen(std::size(kategoriak))] : 0;
            // Numbers 0 to 3 collide often and give duplicates. A slot without a category
            // sometimes gets one too, which must not make it look occupied.
            s.szam = static_cast<std::uint16_t>(van || veletlen(4) == 0 ? veletlen(4) : 0);
            s.tartalek = static_cast<std::uint8_t>(veletlen(256));
        }
        // Copied before the merge changes m, so both versions start from the same bytes, random
        // spare bytes included.
        MezoRecord vart = m;
        const auto kat = kategoriak[veletlen(std::size(kategoriak))];
        // 0 to 11 reaches both sides of the limit of 10 in the temple rule.
        const auto szam = static_cast<std::uint16_t>(veletlen(12));
        const auto datum = static_cast<std::uint16_t>(veletlen(4));
        const bool v = lepesrolLepesre(vart, x, y, kat, szam, datum);
        ASSERT_EQ(ObjektumBeolvasztas(adat, x, y, kat, szam, datum), v) << "try " << proba;
        ASSERT_EQ(std::memcmp(&m, &vart, sizeof m), 0) << "try " << proba;
    }
}

// The whole merge, cell by cell as the steps say, against the map file merge, on two copies
// of one world that share most of their objects (the case the merge takes short cuts for).
TEST_F(Beolvasztas, WholeMergeAgreesWithTheStepsOnTwoCopiesOfOneWorld) {
    std::uint32_t mag = 777;
    auto veletlen = [&](std::uint32_t n) {
        mag = mag * 1103515245u + 12345u;
        return (mag >> 16) % n;
    };
    const std::uint8_t kategoriak[] = {0, 4, 7, 9, 13, 1, 2, 3, 17, 200};
    constexpr int W = 428;
    auto forras = std::make_unique<TerkepAdat>();
    TesztTerkep terkep, vart;
    for (int x = 0; x < W; ++x) {
        for (int y = 0; y < Sorok; ++y) {
            MezoRecord& f = forras->mezo(x, y);
            MezoRecord& d = terkep.adat.mezo(x, y);
            f.terep = static_cast<std::uint8_t>(veletlen(4) == 0 ? 6 : veletlen(25));
            d.terep = static_cast<std::uint8_t>(veletlen(25));
            f.datum = static_cast<std::uint16_t>(veletlen(4));
            d.datum = static_cast<std::uint16_t>(veletlen(4));
            for (int i = 0; i < SlotokSzama; ++i) {
                f.slotok[i] = {kategoriak[veletlen(std::size(kategoriak))], 0, static_cast<std::uint16_t>(veletlen(4))};
                // About four slots in five copy the source's object; the rest are drawn anew, so
                // matching and conflicting objects mix within one cell.
                d.slotok[i] = veletlen(5) == 0 ? ObjektumSlot{kategoriak[veletlen(std::size(kategoriak))], 0,
                                                              static_cast<std::uint16_t>(veletlen(4))}
                                               : f.slotok[i];
                // The source's spare bytes are 0, so equal objects often differ in this byte. A
                // comparison of whole slots would wrongly take them for different ones.
                d.slotok[i].tartalek = static_cast<std::uint8_t>(veletlen(256));
            }
        }
    }
    // The temple sites too, with altars over terrain 6.
    for (auto [x, y] : {std::pair{100, 79}, {184, 29}, {185, 31}}) {
        // Altar 3 is below the limit of 10. A newer source terrain may still replace the 6 set
        // here before the objects are looked at.
        forras->mezo(x, y).slotok[0] = {7, 0, 3};
        terkep.adat.mezo(x, y).terep = 6;
    }
    // The copy has to be made before the merge, which changes terkep.
    vart.adat = terkep.adat;
    for (int x = 0; x < W; ++x) {
        for (int y = 0; y < Sorok; ++y) {
            const MezoRecord& f = forras->mezo(x, y);
            MezoRecord& d = vart.adat.mezo(x, y);
            bool valtozott = false;
            // Terrain goes first because the temple rule reads the terrain the cell has by then. A
            // nonzero source terrain wins if the map has none, or if it differs and is newer.
            if (f.terep != 0 && ((f.terep != d.terep && d.datum < f.datum) || d.terep == 0)) {
                d.terep = f.terep;
                valtozott = true;
            }
            for (const auto& s : f.slotok)
                if (s.kategoria != 0) valtozott |= lepesrolLepesre(d, x, y, s.kategoria, s.szam, f.datum);
            // Raised only after the last object. Done earlier, the remaining objects would find
            // the dates equal and lose to the map's numbers.
            if (valtozott && d.datum < f.datum) d.datum = f.datum;
            // Known flag and region come after the date because filling them in is no change. The
            // flag becomes 1 whatever the source holds.
            if (f.ismert && !d.ismert) d.ismert = 1;
            if (f.taj && !d.taj) d.taj = f.taj;
        }
    }
    terkep.TerkepValtozott |= TerkepBeolvasztas(terkep.adat, forrasFajlW(*forras, W), W);
    EXPECT_EQ(std::memcmp(terkep.adat.bajtok(), vart.adat.bajtok(), TerkepBajtok), 0);
}

// The merge of a source in memory is the file's merge: the same map and the same cell reports,
// however many shares the columns are cut into, on a source that is empty but for scattered
// cells (some of them with nothing but an object in the last slot, a region id or a known
// flag: no terrain, and so nothing in the cell's first bytes).
TEST_F(Beolvasztas, ASourceInMemoryMergesAsItsFile) {
    constexpr int W = 628;
    auto forras = std::make_unique<TerkepAdat>();
    TesztTerkep elotte;
    std::uint32_t mag = 4242;
    auto veletlen = [&](std::uint32_t n) {
        mag = mag * 1103515245u + 12345u;
        return (mag >> 16) % n;
    };
    for (int x = 0; x < W; ++x)
        for (int y = 0; y < Sorok; ++y) {
            const int terep = static_cast<int>(veletlen(20)), datum = static_cast<int>(veletlen(9));
            if (veletlen(7) == 0) beallit(forras->mezo(x, y), {terep, datum, 1, 0, {{4, 2}}});
            // The map's dates run from 0 to 8 like the source's, so either side can be the newer
            // one.
            if (veletlen(3) == 0) beallit(elotte.adat.mezo(x, y), {datum % 5 + terep / 2, terep % 9});
        }
    forras->mezo(0, 0).slotok[SlotokSzama - 1] = {9, 0, 5};
    forras->mezo(W - 1, Sorok - 1).taj = 77;
    forras->mezo(W / 2, 64).ismert = 1;
    forras->mezo(W / 3, 1).slotok[SlotokSzama - 1] = {7, 0, 8};

    TesztTerkep fajlbol;
    fajlbol.adat = elotte.adat;
    std::vector<std::uint8_t> fajlJelentes;
    const bool fajlValtozott = TerkepBeolvasztas(fajlbol.adat, forrasFajlW(*forras, W), W, &fajlJelentes);
    // Makes sure that the file merge did something; otherwise the comparisons below could pass on
    // maps nobody touched.
    ASSERT_TRUE(fajlValtozott);
    EXPECT_EQ(fajlbol.adat.mezo(0, 0).slotok[0].kategoria, 9); // the last slot's object came in
    EXPECT_EQ(fajlbol.adat.mezo(W - 1, Sorok - 1).taj, 77);
    EXPECT_EQ(fajlbol.adat.mezo(W / 2, 64).ismert, 1);

    // The first W columns lie together in the store, so they form one run of 628 * Sorok cells,
    // the same ones the file holds.
    const std::span<const MezoRecord> cellak(forras->cellak(), static_cast<std::size_t>(W) * Sorok);
    // 0 is accepted as well, and 3 doesn't divide 628, so shares of unequal size are covered.
    for (int reszek : {0, 1, 2, 3, 4, 16}) {
        SCOPED_TRACE(reszek);
        TesztTerkep memoriabol;
        // Each round starts from the same map as the file merge; merging into the previous result
        // would report different changes.
        memoriabol.adat = elotte.adat;
        std::vector<std::uint8_t> jelentes;
        EXPECT_EQ(TerkepBeolvasztas(memoriabol.adat, cellak, W, &jelentes, reszek), fajlValtozott);
        EXPECT_EQ(std::memcmp(memoriabol.adat.bajtok(), fajlbol.adat.bajtok(), TerkepBajtok), 0);
        EXPECT_EQ(jelentes, fajlJelentes);
    }

    // A width the files do not have, or fewer cells than the width takes, is the caller's error.
    TesztTerkep t;
    // Bad arguments give std::invalid_argument here, whereas the file merge answers a bad width
    // with VodHiba.
    EXPECT_THROW(TerkepBeolvasztas(t.adat, cellak, 756), std::invalid_argument);
    // The full width is supported, but the span holds only 628 columns, so this call fails on the
    // number of cells.
    EXPECT_THROW(TerkepBeolvasztas(t.adat, cellak, Oszlopok), std::invalid_argument);
    EXPECT_EQ(std::memcmp(t.adat.bajtok(), TerkepAdat().bajtok(), TerkepBajtok), 0);
}
