/*
 * Checks that the built-in demo data is usable as a first start: map, name list, code blob and
 * settings must fit each other and the map's limits. Each test generates the data it needs, so the
 * tests share no state. Names are looked up in a list that went through a temporary vod.lst and
 * the reader, while the coding and line ends are checked on the raw string. The settings are
 * worked out from the map and the codes, so DemoTerkep has to fill the store before
 * DemoBeallitasok reads it.
 */
#include "io/Demo.h"

#include "model/Kod.h"
#include "model/Nevlista.h"
#include "tests/core/TempMappa.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <set>

namespace {

using namespace vod;

// The demo name list as the program reads it: from a vod.lst file.
Nevlista demoNevlistaBeolvasva() {
    const vodteszt::TempMappa mappa;
    vodteszt::irFajl(mappa / "vod.lst", DemoNevlista());
    Nevlista lista;
    NevlistaBetoltese(lista, mappa / "vod.lst");
    return lista;
}

TEST(Demo, EveryCategoryIsOnTheMapAndEveryObjectAndRegionHasAName) {
    TerkepAdat adat;
    DemoTerkep(adat);
    const Nevlista nevek = demoNevlistaBeolvasva();

    // The category number is the index, hence the extra element; index 0 stays unused because
    // empty slots are skipped below.
    std::array<int, KategoriakSzama + 1> darab{};
    int ismeretlen = 0, jelolt = 0, datumos = 0;
    for (int x = 0; x < Oszlopok; ++x)
        for (int y = 0; y < Sorok; ++y) {
            const MezoRecord& m = adat.mezo(x, y);
            ASSERT_LT(m.terep, TerepTipusokSzama) << x << "," << y;
            for (const ObjektumSlot& s : m.slotok) {
                if (s.kategoria == 0) continue;
                // This has to be an ASSERT and come before the count: a category above the limit
                // would index past the end of darab.
                ASSERT_LE(s.kategoria, KategoriakSzama) << x << "," << y;
                ++darab[s.kategoria];
                EXPECT_FALSE(ObjektumNev(nevek, s.kategoria, s.szam).empty())
                    << "category " << int(s.kategoria) << " number " << s.szam << " at " << x << "," << y;
            }
            if (m.taj != 0) {
                // rfind with position 0 matches at the very start only, so npos means that the
                // text does not begin with the word for an unknown region.
                EXPECT_EQ(TajSzoveg(nevek, m.taj).rfind("ISMERETLEN", 0), std::string::npos) << m.taj;
            }
            if (m.ismert == 0 && m.terep != 0) ++ismeretlen;
            if (m.jelolt) ++jelolt;
            if (m.datum) ++datumos;
        }
    for (int c = 1; c <= KategoriakSzama; ++c) EXPECT_GT(darab[c], 0) << "category " << c;
    EXPECT_GT(ismeretlen, 0);
    EXPECT_GT(jelolt, 0);
    EXPECT_GT(datumos, Oszlopok * Sorok / 2);
}

TEST(Demo, NameListIsCrLfCp1250WithOneEntryPerLine) {
    const std::string s = DemoNevlista();
    const Nevlista nevek = demoNevlistaBeolvasva();
    std::size_t sorok = 0;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i] == '\n') {
            // Stops the test before s[i - 1] would reach in front of the string when the first
            // byte is a line feed.
            ASSERT_GT(i, 0u);
            EXPECT_EQ(s[i - 1], '\r') << "line " << sorok + 1;
            ++sorok;
        }
    EXPECT_EQ(s.substr(s.size() - 2), "\r\n");
    // Every line is one entry, and no name is cut by the 30 or 40 character limit.
    EXPECT_EQ(nevek.ObjektumNevek.size() + nevek.Tajegysegek.size(), sorok);
    for (const auto& n : nevek.ObjektumNevek) {
        EXPECT_FALSE(n.nev.empty());
        // The space before and the line end after the name make this a whole-name match: a name
        // cut by the reader would not be followed by \r\n in the source text.
        EXPECT_NE(s.find(" " + n.nev + "\r\n"), std::string::npos) << n.nev;
    }
    for (const auto& t : nevek.Tajegysegek) EXPECT_NE(s.find(" " + t.nev + "\r\n"), std::string::npos) << t.nev;
    // The accents are single cp1250 bytes, not UTF-8 pairs.
    EXPECT_EQ(s.find("\xC3"), std::string::npos);
    EXPECT_NE(s.find("\xE1"), std::string::npos); // á
}

TEST(Demo, SameBytesOnEveryRunAndAFogBlob) {
    TerkepAdat a, b;
    DemoTerkep(a);
    // The changed cell makes the two stores differ beforehand, so equal bytes below also show that
    // DemoTerkep overwrites old content.
    b.mezo(3, 3).terep = 99; // whatever the store held before is replaced
    DemoTerkep(b);
    EXPECT_EQ(std::memcmp(a.bajtok(), b.bajtok(), TerkepBajtok), 0);

    const std::string kod = DemoKodok();
    ASSERT_EQ(kod.size(), 1600u);
    int kodos = 0;
    for (char c : kod) {
        // Admits just 0 and 1, which is what lets the sum below serve as the number of ones.
        ASSERT_TRUE(c == 0 || c == 1);
        kodos += c;
    }
    EXPECT_GT(kodos, 100);
    EXPECT_LT(kodos, 1600);
}

// The terrains of the known cells that a view with this top-left cell shows.
std::set<int> lathatoTerepek(const TerkepAdat& adat, int bal, int felso) {
    std::set<int> t;
    // There is no bounds check here: the whole view must lie inside the map, which the caller
    // asserts for its corner first.
    for (int x = bal; x < bal + DemoNezetOszlopok; ++x)
        for (int y = felso; y < felso + DemoNezetSorok; ++y)
            if (adat.mezo(x, y).ismert) t.insert(adat.mezo(x, y).terep);
    return t;
}

TEST(Demo, TheFirstStartLooksAtAVariedPartAndStoresNamedPlacesOnTheMap) {
    TerkepAdat adat;
    DemoTerkep(adat);
    const Beallitasok b = DemoBeallitasok(adat, DemoKodok());
    EXPECT_TRUE(b.NagyTerkep);
    EXPECT_EQ(b.Width, DemoAblakSzelesseg);
    EXPECT_EQ(b.Height, DemoAblakMagassag);
    ASSERT_LE(b.LeftCol + DemoNezetOszlopok, Oszlopok);
    ASSERT_LE(b.TopRow + DemoNezetSorok, Sorok);
    // Far more than the ice and sea of the corner, and the cursor inside the view.
    EXPECT_GE(lathatoTerepek(adat, b.LeftCol, b.TopRow).size(), lathatoTerepek(adat, 0, 0).size() + 5);
    EXPECT_GE(b.Col, b.LeftCol);
    EXPECT_LT(b.Col, b.LeftCol + DemoNezetOszlopok);
    EXPECT_GE(b.Row, b.TopRow);
    EXPECT_LT(b.Row, b.TopRow + DemoNezetSorok);

    ASSERT_GE(b.poziciok.size(), 5u);
    EXPECT_LE(b.poziciok.size(), 8u);
    std::set<std::string> nevek;
    for (const MentettPozicio& p : b.poziciok) {
        SCOPED_TRACE(p.nev);
        EXPECT_FALSE(p.nev.empty());
        // insert reports false in second for a name already in the set, so duplicates fail here.
        EXPECT_TRUE(nevek.insert(p.nev).second);
        EXPECT_LE(p.x + DemoNezetOszlopok, Oszlopok);
        EXPECT_LE(p.y + DemoNezetSorok, Sorok);
    }
    EXPECT_EQ(b.poziciok.front().nev, "Smaragdv\xF6lgy");
}

} // namespace
