// The checks: the listing in the game's coding and the list of objects without a name.

#include "io/Ellenorzes.h"
#include "model/Hiba.h"

#include "SzovegTesztSeged.h"

#include <gtest/gtest.h>

using namespace vod;
using szovegteszt::Mappa;
using szovegteszt::olvasFajl;

namespace {

namespace K = ObjektumKategoria;

// An empty vart means that the object has no code in the game's coding and so gives no line in the
// listing.
struct KodEset {
    int kategoria, szam;
    std::optional<JatekKod> vart;
};

// The rows pin both sides of each special case. For Oltar, 8 gives O 255, 9 gives O 8 and 10
// already changes the letter to T; for Epulet, 499 is still T and 500 is E. The cases 18 and 255
// show what happens to category numbers given without a name.
TEST(JatekKodja, KindAndCode) {
    const KodEset esetek[] = {
        {K::Oltar, 8, JatekKod{'O', 255}},            {K::Oltar, 484, JatekKod{'T', 484}},
        {K::Oltar, 9, JatekKod{'O', 8}},              {K::Oltar, 1, JatekKod{'O', 5}},
        {K::Oltar, 0, JatekKod{'O', 0}},              {K::Oltar, 255, JatekKod{'O', 255}},
        {K::Oltar, 10, JatekKod{'T', 10}},            {K::Epulet, 499, JatekKod{'T', 499}},
        {K::Epulet, 500, JatekKod{'E', 500}},         {K::Epulet, 0, JatekKod{'T', 0}},
        {K::KupBarlang, 100, JatekKod{'T', 178}},     {K::KupBarlang, 0, JatekKod{'T', 178}},
        {K::KupBarlang, 101, JatekKod{'T', 101}},     {K::Noveny, 0, std::nullopt},
        {K::Noveny, 29, JatekKod{'T', 31}},           {K::Masznivalo, 1479, JatekKod{'T', 1478}},
        {K::Vizlelohely, 31, JatekKod{'T', 31}},      {K::GodorKo, 1455, JatekKod{'T', 1455}},
        {K::NJK, 1964, JatekKod{'T', 1964}},          {K::TKKuldetesado, 5, JatekKod{'T', 5}},
        {K::TKHelyszin, 69, JatekKod{'T', 77}},       {18, 29, JatekKod{'T', 31}},
        {255, 0, std::nullopt},                       {K::Szornyfeszek, 7, JatekKod{'S', 7}},
        {K::Labirintus, 3, JatekKod{'L', 3}},         {K::Runako, 1, JatekKod{'R', 5}},
        {K::Runako, 8, JatekKod{'R', 8}},             {K::Runako, 10, JatekKod{'R', 10}},
        {K::Templom, 2, JatekKod{'C', 6}},            {K::Templom, 8, JatekKod{'C', 8}},
        {K::Templom, 65535, JatekKod{'C', 65535}},
    };
    for (const auto& e : esetek) {
        auto kod = JatekKodja(static_cast<std::uint8_t>(e.kategoria), static_cast<std::uint16_t>(e.szam));
        // Fatal on purpose: if just one side had a value, the comparison below would dereference
        // an empty optional.
        ASSERT_EQ(kod.has_value(), e.vart.has_value()) << e.kategoria << "/" << e.szam;
        if (kod) {
            EXPECT_EQ(kod->tipus, e.vart->tipus) << e.kategoria << "/" << e.szam;
            EXPECT_EQ(kod->kod, e.vart->kod) << e.kategoria << "/" << e.szam;
        }
    }
}

TEST(JatekKodosListazas, LinesInCellAndSlotOrder) {
    // The cells are filled out of order so that the listing has to order them itself: by column,
    // then row, then slot. Cell (5, 12) therefore gives slot 1 (E 500) before slot 3 (O 255),
    // although slot 3 is set first.
    TerkepAdat adat;
    adat.mezo(5, 12).slotok[3] = {7, 0, 8};
    adat.mezo(5, 12).slotok[1] = {4, 0, 500};
    adat.mezo(5, 12).slotok[5] = {1, 0, 0};   // gives no line
    adat.mezo(5, 12).slotok[0] = {0, 0, 77};  // empty slot
    adat.mezo(839, 127).slotok[19] = {11, 0, 100};
    adat.mezo(0, 0).slotok[0] = {15, 0, 42};
    adat.mezo(0, 100).slotok[0] = {1, 0, 29};
    EXPECT_EQ(JatekKodosListazas(adat),
              "  0   0 T 42\r\n"
              "  0 100 T 31\r\n"
              "  5  12 E 500\r\n"
              "  5  12 O 255\r\n"
              "839 127 T 178\r\n");
}

TEST(HianyzoNevek, ObjectsWithoutAName) {
    Nevlista nevek;
    // Category and number must both match, so the entry 4/42 does not name the object 3/42. For
    // 5/7 the first entry decides, and its empty name counts as no name.
    nevek.ObjektumNevek = {{3, 41, "Forras"}, {5, 7, ""}, {5, 7, "Masodik"}, {4, 42, "Haz"}};
    TerkepAdat adat;
    adat.mezo(0, 0).slotok[0] = {3, 42, 42};  // no entry: listed
    adat.mezo(0, 0).slotok[1] = {3, 0, 41};   // named
    adat.mezo(0, 0).slotok[2] = {5, 0, 7};    // the first entry has no name: listed
    adat.mezo(1, 0).slotok[4] = {3, 0, 42};   // listed once per cell
    adat.mezo(1, 1).slotok[0] = {255, 0, 65535};
    // The category is padded to three places and the number to five, with nothing between them.
    // The largest values fill both fields, which is why 255 and 65535 run together as 25565535.
    EXPECT_EQ(HianyzoNevek(adat, nevek), "  3   42\r\n  5    7\r\n  3   42\r\n25565535\r\n");
    // Without any names every object is listed.
    EXPECT_EQ(HianyzoNevek(adat, Nevlista{}),
              "  3   42\r\n  3   41\r\n  5    7\r\n  3   42\r\n25565535\r\n");
}

TEST(Ellenorzes, EmptyMapGivesEmptyFiles) {
    Mappa m;
    // Old content in both files shows that an empty result still replaces them; skipping the write
    // would leave a listing of an earlier map.
    szovegteszt::irFajl(m / "vod.txt", "old");
    szovegteszt::irFajl(m / "vod.lst.err", "old");
    JatekKodosListazasMentese(TerkepAdat{}, m.utvonal());
    HianyzoNevekMentese(TerkepAdat{}, Nevlista{}, m.utvonal());
    EXPECT_EQ(olvasFajl(m / "vod.txt"), "");
    EXPECT_EQ(olvasFajl(m / "vod.lst.err"), "");
}

TEST(Ellenorzes, FilesGoIntoTheGivenFolder) {
    Mappa m;
    TerkepAdat adat;
    adat.mezo(2, 3).slotok[0] = {6, 0, 12};
    JatekKodosListazasMentese(adat, m.utvonal());
    HianyzoNevekMentese(adat, Nevlista{}, m.utvonal());
    EXPECT_EQ(olvasFajl(m / "vod.txt"), "  2   3 S 12\r\n");
    EXPECT_EQ(olvasFajl(m / "vod.lst.err"), "  6   12\r\n");
    // The subfolder was not created, so neither file can be written there, and both functions must
    // report that as VodHiba.
    EXPECT_THROW(JatekKodosListazasMentese(adat, m / "nincs"), VodHiba);
    EXPECT_THROW(HianyzoNevekMentese(adat, Nevlista{}, m / "nincs"), VodHiba);
}

} // namespace
