// The search by name: the match with case and accents folded, the rows of the name list with
// their counts and order, and the cells of the rows.

#include "search/core/NevKereses.h"
#include "search/core/Kereses.h"
#include "tests/core/TempMappa.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

using namespace vod;

namespace {

struct Illesztes {
    const char* nev;    // cp1250, as in vod.lst
    const char* szoveg; // UTF-8, as typed
    bool talalat;
};

// clang-format off
const Illesztes Illesztesek[] = {
    {"Kis olt\xE1r", "oltar", true},
    {"Kis olt\xE1r", "OLTÁR", true},
    {"Kis oltar", "oltár", true},
    {"T\xFCnd\xE9rkert", "TUNDER", true},
    {"\xC9szaki erd\xF5", "eszaki erdo", true},
    {"\xC9szaki erd\xF5", "ÉSZAKI ERDŐ", true},
    {"\xC1rv\xEDzt\xFBr\xF5 t\xFCk\xF6rf\xFAr\xF3g\xE9p", "arvizturo tukorfurogep", true},
    {"ARV\xCDZT\xDBR\xD5 T\xDCK\xD6RF\xDAR\xD3G\xC9P", "árvíztűrő tükörfúrógép", true},
    // ő = ö = ô = õ = o, whichever the name holds and whichever is typed.
    {"T\xF5", "tö", true}, {"T\xF5", "tô", true}, {"T\xF5", "tõ", true}, {"T\xF5", "TO", true},
    {"T\xF6", "tő", true}, {"To", "TŐ", true}, {"T\xF4", "tÕ", true},
    // ű = ü = û = u.
    {"F\xFB", "fü", true}, {"F\xFC", "fû", true}, {"Fu", "FŰ", true}, {"F\xDB", "fu", true},
    // The other marked letters of the code page: a stroke, a caron, an ogonek.
    {"\xA3\xF3" "d\x9F", "lodz", true}, {"\x8A\x9D\xEA", "ste", true}, {"\xD0\xF0", "dd", true},
    // A letter of the range the code page lacks folds all the same.
    {"Ay", "aŸ", true}, {"Bo", "bø", true},
    // Every other character only itself.
    {"Stra\xDF" "e", "strasse", false}, {"Stra\xDF" "e", "stras", false}, {"Stra\xDF" "e", "STRAß", true},
    {"3x4", "3×4", false}, {"a-b", "a b", false}, {"Kov\xE1" "cs", "kovacs!", false},
    {"a", "ǎ", false}, {"Dr\xE1gak\xF5", "€", false}, {"\x80 " "ar", "€", true},
    {"Valami", "", true}, {"", "a", false},
};
// clang-format on

TEST(NevKereses, TheMatchFoldsCaseAndAccents) {
    for (const Illesztes& e : Illesztesek) {
        SCOPED_TRACE(std::string(e.nev) + " / " + e.szoveg);
        EXPECT_EQ(NevTartalmazza(e.nev, e.szoveg), e.talalat);
    }
}

TEST(NevKereses, BaseLettersOfTheRange) {
    struct Eset {
        char32_t be, ki;
    } esetek[] = {
        {U'A', U'a'},     {U'z', U'z'},     {U'À', U'a'},     {U'Ç', U'c'},     {U'Ñ', U'n'},
        {U'Ø', U'o'},     {U'ÿ', U'y'},     {U'Ğ', U'g'},     {U'İ', U'i'},     {U'Ł', U'l'},
        {U'Ŀ', U'l'},     {U'Ő', U'o'},     {U'Ű', U'u'},     {U'Ž', U'z'},     {U'ſ', U'ſ'},
        {U'Æ', U'æ'},     {U'Þ', U'þ'},     {U'Ŋ', U'ŋ'},     {U'Œ', U'œ'},     {U'Ĳ', U'ĳ'},
        {U'ß', U'ß'},     {U'ı', U'ı'},     {U'×', U'×'},     {U'÷', U'÷'},     {U'ǎ', U'ǎ'},
        {U'µ', U'µ'},     {U'1', U'1'},
    };
    for (const Eset& e : esetek) EXPECT_EQ(NevBetu(e.be), e.ki) << static_cast<unsigned>(e.be);
}

// Objects in the cells of a small map: (category, number) at (x, y), in the first free slot.
void objektum(TerkepAdat& a, int x, int y, std::uint8_t c, std::uint16_t n) {
    for (ObjektumSlot& s : a.mezo(x, y).slotok)
        if (s.kategoria == 0) {
            s = {c, 0, n};
            return;
        }
}

struct NevSorok : ::testing::Test {
    vodteszt::TempMappa mappa;
    Nevlista nevek;
    TerkepAdat adat;
    void SetUp() override {
        // A name in two categories, a region between them, a repeat, a number 0, another name
        // for the same object, a name that does not match, and a region named with id 0.
        std::ofstream(mappa.utvonal() / "vod.lst", std::ios::binary)
            << "4 12 Torony\r\n999 3 Torony-v\xF6lgy\r\n12 5 TORONY\r\n4 12 Torony\r\n4 0 Torony nulla\r\n"
               "4 12 Nagy t\xF3rony\r\n7 1 Olt\xE1r\r\n999 0 Sehol\r\n";
        NevlistaBetoltese(nevek, mappa.utvonal() / "vod.lst");
        objektum(adat, 0, 0, 4, 12);
        objektum(adat, 0, 0, 4, 12); // twice in one cell: counted once
        objektum(adat, 0, 0, 12, 5);
        objektum(adat, 0, 1, 4, 12);
        objektum(adat, 1, 0, 12, 5);
        objektum(adat, 2, 0, 12, 5);
        objektum(adat, 3, 0, 4, 13);
        adat.mezo(5, 5).taj = 3;
        adat.mezo(5, 6).taj = 3;
    }
    static std::string sor(const NevSor& s) {
        return std::to_string(s.kategoria) + " " + std::to_string(s.szam) + " " + s.nev + " " + std::to_string(s.mezok);
    }
    std::vector<std::string> szurt(const NevKereso& k, const char* szoveg) {
        std::vector<std::string> ki;
        for (std::size_t i : k.szures(szoveg)) ki.push_back(sor(k.sorok()[i]));
        return ki;
    }
};

TEST_F(NevSorok, MostCellsFirstTiesInTheOrderOfTheFile) {
    NevKereso k(nevek);
    ASSERT_EQ(k.sorok().size(), 6u); // no repeat, no number 0
    k.szamolas(adat);
    // A region named with id 0 is listed like any other: its cells are those of no region.
    EXPECT_EQ(szurt(k, "sehol"), (std::vector<std::string>{"0 0 Sehol " + std::to_string(Oszlopok * Sorok - 2)}));
    EXPECT_EQ(szurt(k, "torony"), (std::vector<std::string>{"12 5 TORONY 3", "4 12 Torony 2", "0 3 Torony-v\xF6lgy 2",
                                                             "4 12 Nagy t\xF3rony 2"}));
    EXPECT_EQ(szurt(k, "VÖLGY"), (std::vector<std::string>{"0 3 Torony-v\xF6lgy 2"}));
    EXPECT_EQ(szurt(k, ""), std::vector<std::string>{});
    EXPECT_EQ(szurt(k, "x"), std::vector<std::string>{});

    // Counted again after a change of the map.
    adat.mezo(1, 0) = MezoRecord{};
    adat.mezo(2, 0) = MezoRecord{};
    adat.mezo(7, 7).taj = 3;
    k.szamolas(adat);
    EXPECT_EQ(szurt(k, "torony"), (std::vector<std::string>{"0 3 Torony-v\xF6lgy 3", "4 12 Torony 2",
                                                             "4 12 Nagy t\xF3rony 2", "12 5 TORONY 1"}));
}

TEST_F(NevSorok, TheCellsOfTheRowsColumnByColumnSeveralInOneCellInFileOrder) {
    NevKereso k(nevek);
    k.szamolas(adat);
    std::vector<std::string> ki;
    for (const NevMezo& m : k.mezok(adat, k.szures("torony")))
        ki.push_back(std::to_string(m.x) + ";" + std::to_string(m.y) + ";" + k.sorok()[m.sor].nev);
    EXPECT_EQ(ki, (std::vector<std::string>{"0;0;Torony", "0;0;TORONY", "0;0;Nagy t\xF3rony", "0;1;Torony",
                                            "0;1;Nagy t\xF3rony", "1;0;TORONY", "2;0;TORONY", "5;5;Torony-v\xF6lgy",
                                            "5;6;Torony-v\xF6lgy"}));
}

// A row's hits are the object search's for its category and number; a region's its cells.
TEST_F(NevSorok, TheHitsOfARowAreTheObjectSearchs) {
    NevKereso k(nevek);
    for (const NevSor& s : k.sorok()) {
        SCOPED_TRACE(s.nev);
        for (bool plusz : {false, true}) {
            FlagTerkep vart, van;
            vart(3, 0) = van(3, 0) = 1;
            if (s.taj()) {
                for (int x = 0; x < Oszlopok; ++x)
                    for (int y = 0; y < Sorok; ++y)
                        vart(x, y) = (plusz && vart(x, y)) || adat.mezo(x, y).taj == s.szam;
            } else {
                ObjektumKereses(adat, vart, s.kategoria, s.szam, plusz);
            }
            NevSorKereses(adat, van, s, plusz);
            EXPECT_EQ(van.flagek, vart.flagek);
        }
    }
}

TEST(NevKereses, ListsFilledByHandPutTheObjectsFirst) {
    Nevlista l;
    l.ObjektumNevek = {{1, 2, "Rozsa"}};
    l.Tajegysegek = {{4, "Rozsaliget"}};
    NevKereso k(l);
    k.szamolas(TerkepAdat{});
    const auto r = k.szures("rozsa");
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(k.sorok()[r[0]].nev, "Rozsa");
    EXPECT_TRUE(k.sorok()[r[1]].taj());
    EXPECT_TRUE(NevKereso(Nevlista{}).ures());
}

} // namespace
