/*
 * Checks that the map store in memory and its file are the same bytes, and that a new object goes
 * into a cell's first free slot. Stores are filled with patterns, saved or loaded in a temporary
 * folder and compared as whole byte strings, so a shift shows. The failure tests look at what is
 * left: the store after a short file, the folder after a save that could not finish. The object
 * tests work on single records and on the changed flag, which the caller sets.
 */
#include "edit/core/TerkepDokumentum.h"
#include "model/Hiba.h"
#include "model/Terkep.h"
#include "tests/core/TesztTerkep.h"
#ifndef _WIN32
#include "tests/core/FajlMeretKorlat.h"
#endif
#include "tests/core/TempMappa.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

using namespace vod;
using vodteszt::TempMappa;
using vodteszt::irFajl;
using vodteszt::mappaTartalma;
using vodteszt::olvasFajl;

namespace {

// A store whose every byte differs from its neighbours, so a shifted copy shows.
void mintazat(TerkepAdat& adat, unsigned mag) {
    // 31 is odd, so i * 31 alone would repeat every 256 bytes; i / 251 breaks that, and a copy
    // shifted by 256 bytes differs by 1 or 2 in each byte. mag gives two stores different content.
    for (std::size_t i = 0; i < TerkepBajtok; ++i)
        adat.bajtok()[i] = static_cast<unsigned char>((i * 31 + i / 251 + mag) & 0xFF);
}

std::string mintazatSzoveg(std::size_t n, unsigned mag) {
    std::string s(n, '\0');
    for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 7 + mag) & 0xFF);
    return s;
}

std::string tarolo(const TerkepAdat& adat) {
    return std::string(reinterpret_cast<const char*>(adat.bajtok()), TerkepBajtok);
}

// Compares megabytes without printing them: says where they first differ.
::testing::AssertionResult ugyanaz(const std::string& van, const std::string& vart) {
    if (van.size() != vart.size())
        return ::testing::AssertionFailure() << "size " << van.size() << ", expected " << vart.size();
    auto [a, b] = std::mismatch(van.begin(), van.end(), vart.begin());
    if (a == van.end()) return ::testing::AssertionSuccess();
    // Through unsigned char, so that byte 0xAB prints as 171 and not as a negative number where
    // char is signed.
    return ::testing::AssertionFailure() << "first difference at byte " << (a - van.begin()) << ": "
                                         << int(static_cast<unsigned char>(*a)) << ", expected "
                                         << int(static_cast<unsigned char>(*b));
}

} // namespace

// ---- cell layout in the file ----

struct CellaHely {
    int x, y;
    std::size_t eltolas; // first byte of the cell in vod.dat
};

void PrintTo(const CellaHely& h, std::ostream* os) { *os << "(" << h.x << "," << h.y << ")"; }

class CellaEltolas : public ::testing::TestWithParam<CellaHely> {};

// Sixteen different non-zero values, one for each byte checked, so a swapped or shifted field
// cannot pass.
TEST_P(CellaEltolas, EveryFieldLandsOnItsByteOfTheFile) {
    const CellaHely h = GetParam();
    TempMappa mappa;
    TerkepAdat adat;
    MezoRecord& m = adat.mezo(h.x, h.y);
    m.terep = 0x11;
    m.tartalek = 0x22;
    // Two-byte fields lie low byte first: 0x33 at cell byte 2, 0x44 at byte 3.
    m.datum = 0x4433;
    m.ismert = 0x55;
    m.jelolt = 0x66;
    m.slotok[0] = {0x77, 0x88, 0xAA99};
    // Slots take 4 bytes each from cell byte 6, so slot 20 begins at 6 + 19 * 4 = 82 and taj
    // follows at 86, closing the 88 bytes.
    m.slotok[19] = {0xBB, 0xCC, 0xEEDD};
    m.taj = 0x01FF;

    TerkepMentese(adat, mappa / "vod.dat");
    const std::string f = olvasFajl(mappa / "vod.dat");
    ASSERT_EQ(f.size(), TerkepBajtok);

    const struct {
        std::size_t hol;
        unsigned char mi;
    } vart[] = {{0, 0x11},  {1, 0x22},  {2, 0x33},  {3, 0x44},  {4, 0x55},  {5, 0x66},
                {6, 0x77},  {7, 0x88},  {8, 0x99},  {9, 0xAA},  {82, 0xBB}, {83, 0xCC},
                {84, 0xDD}, {85, 0xEE}, {86, 0xFF}, {87, 0x01}};
    for (const auto& v : vart)
        EXPECT_EQ(static_cast<unsigned char>(f[h.eltolas + v.hol]), v.mi) << "cell byte " << v.hol;
    // Nothing else of the file was touched.
    std::size_t nemNulla = 0;
    for (unsigned char c : f) nemNulla += c != 0;
    // Works as a count because no expected byte is 0 and the rest of the store starts as 0.
    EXPECT_EQ(nemNulla, std::size(vart));
}

// The file goes column by column: a step in y is 88 bytes, a step in x is 128 * 88 = 11264. Cell
// (3, 5) thus starts at 33792 + 440 = 34232.
INSTANTIATE_TEST_SUITE_P(Terkep, CellaEltolas,
                         ::testing::Values(CellaHely{0, 0, 0}, CellaHely{0, 1, 88},
                                           CellaHely{0, 127, 127 * 88}, CellaHely{1, 0, 11264},
                                           CellaHely{3, 5, 3 * 11264 + 5 * 88},
                                           CellaHely{839, 127, TerkepBajtok - 88}));

// ---- load and save ----

TEST(Terkep, SaveThenLoadGivesTheSameStoreAndTheFileIsItsImage) {
    TempMappa mappa;
    TerkepAdat adat;
    mintazat(adat, 3);
    TerkepMentese(adat, mappa / "vod.dat");
    EXPECT_TRUE(ugyanaz(olvasFajl(mappa / "vod.dat"), tarolo(adat)));
    EXPECT_EQ(mappaTartalma(mappa.utvonal()), std::vector<std::string>{"vod.dat"});

    TerkepAdat masik;
    // Another pattern beforehand, so a load that did nothing would fail.
    mintazat(masik, 200);
    TerkepBetoltese(masik, mappa / "vod.dat");
    EXPECT_TRUE(ugyanaz(tarolo(masik), tarolo(adat)));
}

TEST(Terkep, SaveReplacesALongerOldFile) {
    TempMappa mappa;
    // Writing over the old file without cutting it would leave 500 bytes of 0x7F at the end.
    irFajl(mappa / "vod.dat", std::string(TerkepBajtok + 500, '\x7F'));
    TerkepAdat adat;
    TerkepMentese(adat, mappa / "vod.dat");
    EXPECT_TRUE(ugyanaz(olvasFajl(mappa / "vod.dat"), tarolo(adat)));
}

class RovidFajl : public ::testing::TestWithParam<std::size_t> {};

TEST_P(RovidFajl, FailsAndKeepsTheRestOfTheStore) {
    const std::size_t hossz = GetParam();
    TempMappa mappa;
    const std::string fajl = mintazatSzoveg(hossz, 1);
    irFajl(mappa / "vod.dat", fajl);
    TerkepAdat adat;
    std::memset(adat.bajtok(), 0xAB, TerkepBajtok);

    try {
        TerkepBetoltese(adat, mappa / "vod.dat");
        FAIL() << "a short map file must not load silently";
    } catch (const VodHiba& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr((mappa / "vod.dat").string()));
    }
    const std::string t = tarolo(adat);
    // There is no rollback: the bytes the file had are loaded and the rest keeps its old content,
    // so after the exception the store may be a mix of two maps. With length 0 it is wholly the
    // old one.
    EXPECT_TRUE(ugyanaz(t.substr(0, hossz), fajl));
    EXPECT_TRUE(ugyanaz(t.substr(hossz), std::string(TerkepBajtok - hossz, '\xAB')));
}

// Length 0 matters: an empty file is an error, while a missing one is not.
INSTANTIATE_TEST_SUITE_P(Terkep, RovidFajl,
                         ::testing::Values(std::size_t{0}, std::size_t{1000}, OszlopBajtok + 1,
                                           TerkepBajtok - 1));

TEST(Terkep, LongerFileLoadsItsFirstBlockAndSaveWritesExactlyTheStore) {
    TempMappa mappa;
    const std::string fajl = mintazatSzoveg(TerkepBajtok + 1, 5);
    irFajl(mappa / "vod.dat", fajl);
    TerkepAdat adat;
    TerkepBetoltese(adat, mappa / "vod.dat");
    EXPECT_TRUE(ugyanaz(tarolo(adat), fajl.substr(0, TerkepBajtok)));

    TerkepMentese(adat, mappa / "vod.dat");
    EXPECT_EQ(std::filesystem::file_size(mappa / "vod.dat"), TerkepBajtok);
}

TEST(Terkep, MissingFileLeavesTheStoreAlone) {
    TempMappa mappa;
    TerkepAdat adat;
    mintazat(adat, 9);
    const std::string elotte = tarolo(adat);
    // A missing file does not empty the store, so a caller who wants an empty map must load into
    // an empty one, as the next test does.
    EXPECT_NO_THROW(TerkepBetoltese(adat, mappa / "vod.dat"));
    EXPECT_TRUE(ugyanaz(tarolo(adat), elotte));
    EXPECT_FALSE(std::filesystem::exists(mappa / "vod.dat"));
}

TEST(Terkep, MissingFileIsAnEmptyMapAndItsSaveIsAFullFile) {
    TempMappa mappa;
    TesztTerkep terkep;
    const std::string TerkepFajlNev = TerkepDokumentum().TerkepFajlNev(); // the map a first start uses
    TerkepBetoltese(terkep.adat, mappa / TerkepFajlNev);
    EXPECT_TRUE(ugyanaz(tarolo(terkep.adat), std::string(TerkepBajtok, '\0')));
    TerkepMentese(terkep.adat, mappa / TerkepFajlNev);
    EXPECT_EQ(std::filesystem::file_size(mappa / "vod.dat"), TerkepBajtok);
}

// ---- atomic save ----

// A file size limit is how a write is made to fail half-way; Windows has none.
#ifndef _WIN32
TEST(Terkep, FailedSaveLeavesTheOldFileByteIdentical) {
    TempMappa mappa;
    const std::string regi = mintazatSzoveg(TerkepBajtok, 77);
    irFajl(mappa / "vod.dat", regi);

    TerkepAdat adat;
    mintazat(adat, 1);
    {
        // The new content stops after a megabyte: the write fails half-way.
        vodteszt::FajlMeretKorlat korlat(1 << 20);
        // The limit lives in a block of its own, so it is gone before the old file is read back. 1
        // << 20 is 1048576 of the 9461760 bytes to write.
        try {
            TerkepMentese(adat, mappa / "vod.dat");
            FAIL() << "the save must report that it failed";
        } catch (const VodHiba& e) {
            EXPECT_THAT(e.what(), ::testing::HasSubstr((mappa / "vod.dat").string()));
            EXPECT_THAT(e.what(), ::testing::HasSubstr("a fájl túl nagy"));
        }
    }
    EXPECT_TRUE(ugyanaz(olvasFajl(mappa / "vod.dat"), regi));
    EXPECT_EQ(mappaTartalma(mappa.utvonal()), std::vector<std::string>{"vod.dat"});
}

#endif

TEST(Terkep, SaveThatCannotReplaceTheTargetLeavesNoTemporaryFile) {
    TempMappa mappa;
    // The target is a folder with something in it, so the final rename fails.
    std::filesystem::create_directories(mappa / "vod.dat" / "benne");
    TerkepAdat adat;
    EXPECT_THROW(TerkepMentese(adat, mappa / "vod.dat"), VodHiba);
    // Here the content is written whole and only the last step fails; the temporary must still be
    // removed.
    EXPECT_EQ(mappaTartalma(mappa.utvonal()), std::vector<std::string>{"vod.dat"});
    EXPECT_TRUE(std::filesystem::is_directory(mappa / "vod.dat" / "benne"));
}

TEST(Terkep, SaveIntoAMissingFolderFails) {
    TempMappa mappa;
    TerkepAdat adat;
    EXPECT_THROW(TerkepMentese(adat, mappa / "nincs" / "vod.dat"), VodHiba);
}

// ---- ObjektumFelvetel ----

namespace {

// slot counts from 1 while the array counts from 0, so it must be 1 to SlotokSzama. The slot's
// spare byte is left as it was.
void foglal(MezoRecord& m, int slot, std::uint8_t kategoria, std::uint16_t szam) {
    m.slotok[slot - 1].kategoria = kategoria;
    m.slotok[slot - 1].szam = szam;
}

MezoRecord hezagosMezo() {
    MezoRecord m{};
    foglal(m, 1, 1, 10);
    foglal(m, 2, 200, 20); // a category above 17 still occupies its slot
    foglal(m, 3, 3, 30);
    // Only kategoria decides: with 0 there the slot is free, whatever its number and spare byte
    // hold.
    m.slotok[3].tartalek = 0x5E; // slot 4 is empty but has a spare byte
    m.slotok[3].szam = 4444;
    foglal(m, 5, 5, 50);
    return m;
}

MezoRecord teliMezo() {
    MezoRecord m{};
    // k % 17 + 1 stays between 1 and 17, for example 17 gives 1 and 20 gives 4, so no slot gets 0
    // and counts as free.
    for (int k = 1; k <= SlotokSzama; ++k) foglal(m, k, static_cast<std::uint8_t>(k % 17 + 1), 7);
    return m;
}

} // namespace

TEST(ObjektumFelvetel, FillsTheFirstGapAndMarksTheMapChanged) {
    TesztTerkep terkep;
    const MezoRecord elotte = hezagosMezo();
    terkep.adat.mezo(100, 50) = elotte;

    // |= keeps a change noted earlier; the function returns whether the map counts as changed and
    // leaves the flag to the caller.
    terkep.TerkepValtozott |= ObjektumFelvetel(terkep.adat, 100, 50, 9, 65535);

    const MezoRecord& m = terkep.adat.mezo(100, 50);
    EXPECT_EQ(m.slotok[3].kategoria, 9);
    EXPECT_EQ(m.slotok[3].szam, 65535);
    EXPECT_EQ(m.slotok[3].tartalek, 0x5E);
    MezoRecord vart = elotte;
    vart.slotok[3] = {9, 0x5E, 65535};
    // The record's fields fill its 88 bytes without gaps, so memcmp compares no padding.
    EXPECT_EQ(std::memcmp(&m, &vart, sizeof m), 0);
    EXPECT_TRUE(terkep.TerkepValtozott);
}

TEST(ObjektumFelvetel, FullCellStaysAsItWasButTheMapCountsAsChanged) {
    TesztTerkep terkep;
    const MezoRecord elotte = teliMezo();
    terkep.adat.mezo(839, 127) = elotte;

    // Returns true although nothing fitted, so the result cannot be used to learn whether the
    // object was added.
    terkep.TerkepValtozott |= ObjektumFelvetel(terkep.adat, 839, 127, 4, 12);

    EXPECT_EQ(std::memcmp(&terkep.adat.mezo(839, 127), &elotte, sizeof elotte), 0);
    EXPECT_TRUE(terkep.TerkepValtozott);
}

TEST(ObjektumFelvetel, QuietFormFillsTheGapWithoutTheChangedFlag) {
    TesztTerkep terkep;
    terkep.adat.mezo(2, 3) = hezagosMezo();
    // This form takes the record alone and returns whether the object found a place: true here,
    // false for the full cell below.
    EXPECT_TRUE(ObjektumFelvetelCsendes(terkep.adat.mezo(2, 3), 6, 66));
    EXPECT_EQ(terkep.adat.mezo(2, 3).slotok[3].kategoria, 6);
    EXPECT_EQ(terkep.adat.mezo(2, 3).slotok[3].szam, 66);
    EXPECT_EQ(terkep.adat.mezo(2, 3).slotok[4].szam, 50);
    EXPECT_FALSE(terkep.TerkepValtozott);

    MezoRecord teli = teliMezo();
    const MezoRecord elotte = teli;
    EXPECT_FALSE(ObjektumFelvetelCsendes(teli, 6, 66));
    EXPECT_EQ(std::memcmp(&teli, &elotte, sizeof teli), 0);
}
