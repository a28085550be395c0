/*
 * Checks the three-way merge of map cells, which writes into ours what theirs changed since base.
 * Single cells go through HaromUtasCella, by table and in a worked conflict; a whole map of random
 * triples then goes through HaromUtasBeolvasztas and is held against modell, which spells the rule
 * out step by step. For a conflict the expected fields other than the two flags come from
 * CellaBeolvasztas, so its own rule is taken as given here. The rest covers sources that are too
 * short and, outside Windows, merging from files.
 */
#include "io/JoinmapUnit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <span>
#include <vector>

namespace {

using namespace vod;

// Starts from an all-zero record, so the fields not named here agree in any two cells and azonos
// sees only what a test has set.
MezoRecord cella(int terep, int datum, int ismert, int jelolt, int kategoria = 0, int szam = 0) {
    MezoRecord m{};
    m.terep = static_cast<std::uint8_t>(terep);
    m.datum = static_cast<std::uint16_t>(datum);
    m.ismert = static_cast<std::uint8_t>(ismert);
    m.jelolt = static_cast<std::uint8_t>(jelolt);
    m.slotok[0].kategoria = static_cast<std::uint8_t>(kategoria);
    m.slotok[0].szam = static_cast<std::uint16_t>(szam);
    return m;
}

bool azonos(const MezoRecord& a, const MezoRecord& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The merge as the rule reads, one question after another.
MezoRecord modell(MezoRecord ours, const MezoRecord& base, const MezoRecord& theirs, int x, int y) {
    if (azonos(theirs, base))
        return ours;
    if (azonos(theirs, ours))
        return ours;
    // Theirs is taken whole, so removals come through as well: an object or a mark gone there is
    // gone here.
    if (azonos(ours, base))
        return theirs;
    MezoRecord m = ours;
    CellaBeolvasztas(m, theirs, x, y, Oszlopok);
    // Replaces the flag left by the two-way merge, which is given no base to tell who changed it.
    // Base 2, ours 0, theirs 3 gives 0 from ours; base 1, ours 1, theirs 0 gives 0 from theirs.
    if (ours.ismert != base.ismert)
        m.ismert = ours.ismert;
    else
        m.ismert = theirs.ismert;
    if (ours.jelolt != base.jelolt)
        m.jelolt = ours.jelolt;
    else
        m.jelolt = theirs.jelolt;
    return m;
}

TEST(HaromUtas, CellaEsetek) {
    const MezoRecord base = cella(3, 100, 1, 1, 5, 7);
    struct Eset {
        const char* nev;
        MezoRecord ours, theirs;
        // The expected return value: whether ours was altered, not whether a side differs from
        // base. In "theirs as ours" both sides left base and it is still false.
        bool valtozik;
        MezoRecord var;
    } esetek[] = {
        {"theirs as base", cella(4, 120, 1, 0), base, false, cella(4, 120, 1, 0)},
        {"theirs as ours", cella(4, 120, 1, 0), cella(4, 120, 1, 0), false, cella(4, 120, 1, 0)},
        {"only theirs removed the object", base, cella(3, 100, 1, 1), true, cella(3, 100, 1, 1)},
        {"only theirs cleared the mark", base, cella(3, 100, 1, 0, 5, 7), true, cella(3, 100, 1, 0, 5, 7)},
        {"nothing changed", base, base, false, base},
    };
    for (const auto& e : esetek) {
        MezoRecord d = e.ours;
        EXPECT_EQ(HaromUtasCella(d, base, e.theirs, 10, 20), e.valtozik) << e.nev;
        EXPECT_TRUE(azonos(d, e.var)) << e.nev;
    }
}

TEST(HaromUtas, MindketOldalValtoztatta_AJelzokKulonMennek) {
    const MezoRecord base = cella(3, 100, 1, 1);
    // ours cleared the mark and dated the cell; theirs made it unknown and newer.
    MezoRecord ours = cella(3, 110, 1, 0);
    const MezoRecord theirs = cella(4, 130, 0, 1);
    MezoRecord varhato = ours;
    // Terrain and date are expected as the two-way merge gives them; only the flags are set by
    // hand below.
    CellaBeolvasztas(varhato, theirs, 10, 20, Oszlopok);
    varhato.ismert = 0; // only theirs changed it
    varhato.jelolt = 0; // only ours changed it: the cleared mark stays cleared
    EXPECT_TRUE(HaromUtasCella(ours, base, theirs, 10, 20));
    EXPECT_TRUE(azonos(ours, varhato));
    // Both changed the known flag: ours gives it.
    MezoRecord o2 = cella(3, 110, 0, 1);
    HaromUtasCella(o2, cella(3, 100, 2, 1), cella(4, 130, 3, 1), 10, 20);
    EXPECT_EQ(o2.ismert, 0);
}

TEST(HaromUtas, VeletlenHarmasokAModellSzerint) {
    // The fixed seed repeats the same cells on each run of a build. The compiler chooses the order
    // in which the arguments of cella are evaluated, so another one may draw other cells.
    std::mt19937 g(31);
    auto r = [&](int n) { return static_cast<int>(g() % n); };
    auto veletlen = [&] {
        return cella(r(4), r(3) * 50, r(3), r(2), r(3), r(3));
    };
    auto valtozat = [&](const MezoRecord& b) { return r(2) ? b : veletlen(); };
    TerkepAdat ours;
    std::vector<MezoRecord> base(static_cast<std::size_t>(Oszlopok) * Sorok), theirs(base.size());
    std::vector<MezoRecord> varhato(base.size());
    std::vector<std::uint8_t> varJel(base.size(), 0);
    for (std::size_t i = 0; i < base.size(); ++i) {
        ours.cellak()[i] = base[i] = theirs[i] = MezoRecord{};
        varhato[i] = MezoRecord{};
    }
    for (int k = 0; k < 400; ++k) {
        const int x = r(Oszlopok), y = r(Sorok);
        // Cells are stored column by column, so column x starts at x * Sorok. A cell drawn twice
        // is overwritten in all the arrays, which keeps them in step.
        const std::size_t i = static_cast<std::size_t>(x) * Sorok + y;
        base[i] = veletlen();
        ours.cellak()[i] = valtozat(base[i]);
        // Makes both sides bring the same change often enough to be tested.
        theirs[i] = r(3) == 0 ? ours.cellak()[i] : valtozat(base[i]);
        // Worked out before the merge, which overwrites ours.
        varhato[i] = modell(ours.cellak()[i], base[i], theirs[i], x, y);
        varJel[i] = azonos(varhato[i], ours.cellak()[i]) ? 0 : 1;
    }
    std::vector<std::uint8_t> jel;
    const bool valtozott = HaromUtasBeolvasztas(ours, base, theirs, &jel);
    EXPECT_TRUE(valtozott);
    EXPECT_EQ(jel, varJel);
    for (std::size_t i = 0; i < base.size(); ++i)
        ASSERT_TRUE(azonos(ours.cellak()[i], varhato[i])) << i;
}

TEST(HaromUtas, RovidForras) {
    TerkepAdat ours;
    std::vector<MezoRecord> teljes(static_cast<std::size_t>(Oszlopok) * Sorok), rovid(10);
    EXPECT_THROW(HaromUtasBeolvasztas(ours, rovid, teljes), std::invalid_argument);
    EXPECT_THROW(HaromUtasBeolvasztas(ours, teljes, rovid), std::invalid_argument);
}

} // namespace

#ifndef _WIN32
#include "model/Hiba.h"
#include "tests/core/TempMappa.h"

#include <sys/stat.h>

namespace {

// The merge of map files: a base of no bytes is the empty map (git's base of a map both sides
// added); a FIFO, which says 0 bytes too, is refused without waiting, and the map stays as it was.
TEST(HaromUtas, AFileOfNoBytesIsTheEmptyBaseAndNothingElseIs) {
    vodteszt::TempMappa tmp;
    TerkepAdat theirs;
    theirs.mezo(4, 5).terep = 9;
    vodteszt::irFajl(tmp / "theirs.dat", std::string_view(reinterpret_cast<const char*>(theirs.bajtok()), TerkepBajtok));
    vodteszt::irFajl(tmp / "ures.dat", "");
    TerkepAdat ours;
    ours.mezo(1, 1).terep = 2;
    std::vector<std::uint8_t> jel;
    EXPECT_TRUE(HaromUtasBeolvasztas(ours, tmp / "ures.dat", tmp / "theirs.dat", &jel));
    EXPECT_EQ(ours.mezo(4, 5).terep, 9);
    EXPECT_EQ(ours.mezo(1, 1).terep, 2);
    EXPECT_EQ(jel[4 * Sorok + 5], 1);

    // ASSERT, because without the FIFO the next call would throw VodHiba for a missing file and
    // pass for the wrong reason.
    ASSERT_EQ(::mkfifo((tmp / "fifo").c_str(), 0600), 0);
    const TerkepAdat elotte = ours;
    EXPECT_THROW(HaromUtasBeolvasztas(ours, tmp / "fifo", tmp / "theirs.dat"), VodHiba);
    EXPECT_THROW(HaromUtasBeolvasztas(ours, tmp / "nincs.dat", tmp / "theirs.dat"), VodHiba);
    EXPECT_EQ(std::memcmp(ours.bajtok(), elotte.bajtok(), TerkepBajtok), 0);
}

} // namespace
#endif
