// The printed page: scale factor by resolution, clipping at the map edge, the coordinates of
// numbers and cells, which objects print and how their numbers are placed.

#include "print/core/Nyomtatas.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

using namespace vod;
using F = RajzLepes::Fajta;

namespace vod {
// Readable failure messages.
void PrintTo(const RajzLepes& l, std::ostream* os) {
    *os << "{" << static_cast<int>(l.fajta) << ", " << l.index << ", " << l.x << ", " << l.y << ", \"" << l.szoveg
        << "\"}";
}
} // namespace vod

namespace {

// Text of d characters: 5·d wide, 9 high.
SzovegMeret mero(const std::string& t) { return {5 * static_cast<int>(t.size()), 9}; }

NyomtatasiBeallitas beallitas(int c0, int r0, int px, int py, int s = 1) {
    NyomtatasiBeallitas b;
    b.c0 = c0;
    b.r0 = r0;
    b.px = px;
    b.py = py;
    b.s = s;
    b.ikonLathato.fill(true);
    return b;
}

std::vector<RajzLepes> szovegek(const std::vector<RajzLepes>& v) {
    std::vector<RajzLepes> k;
    for (const auto& l : v)
        if (l.fajta == F::Szoveg) k.push_back(l);
    return k;
}

// One cell printed alone at s = 1 (its place is (50, 50)), read back as tokens: "T5" tile,
// "?" unknown mark, "I4/1" icon of category 4 on line 1, "45/1" the digits of line 1.
std::string cellaKep(const TerkepAdat& a, const NyomtatasiBeallitas& b0) {
    NyomtatasiBeallitas b = b0;
    b.c0 = b.r0 = 0;
    b.px = b.py = 1;
    b.s = 1;
    std::string ki;
    int szamSor = 0;
    auto tok = [&](const std::string& t) { ki += (ki.empty() ? "" : " ") + t; };
    for (const auto& l : OldalTerv(a, b, mero)) {
        if (l.fajta != F::Szamjegy) szamSor = 0;
        switch (l.fajta) {
        case F::Szoveg: break;
        case F::Terep: tok("T" + std::to_string(l.index)); break;
        case F::Ismeretlen:
            EXPECT_EQ(l.x, 61);
            EXPECT_EQ(l.y, 61);
            tok("?");
            break;
        case F::Ikon: {
            EXPECT_EQ(l.x, 54);
            EXPECT_TRUE(l.y == 55 || l.y == 72) << l.y;
            tok("I" + std::to_string(l.index) + "/" + (l.y == 55 ? "1" : "2"));
            break;
        }
        case F::Szamjegy: {
            const int sor = l.y == 59 ? 1 : l.y == 76 ? 2 : 0;
            EXPECT_NE(sor, 0) << l.y;
            if (sor != szamSor) tok("/" + std::to_string(sor));
            szamSor = sor;
            ki.insert(ki.size() - 2, std::to_string(l.index));
            break;
        }
        }
    }
    return ki;
}

} // namespace

TEST(SzorzoFelbontasbol, ScaleFactorByHorizontalResolution) {
    const std::pair<int, int> esetek[] = {{72, 1}, {150, 1}, {151, 2}, {300, 2}, {301, 4}, {600, 4}, {601, 8}, {1200, 8}};
    for (auto [dpi, s] : esetek) EXPECT_EQ(SzorzoFelbontasbol(dpi), s) << dpi;
}

// A section of two cells, with every coordinate written out for s = 1 and s = 4.
TEST(OldalTerv, ExactPlacesOfNumbersTilesAndObjects) {
    auto a = std::make_unique<TerkepAdat>();
    MezoRecord& m1 = a->mezo(10, 5);
    m1.terep = 2;
    m1.ismert = 1;
    m1.slotok[0] = {4, 0, 45};
    MezoRecord& m2 = a->mezo(11, 5); // unknown, no tile, its only object in slot 3
    m2.terep = 20;
    m2.slotok[2] = {16, 0, 7};
    struct Eset {
        int s;
        std::vector<RajzLepes> vart;
    } esetek[] = {
        {1,
         {{F::Szoveg, 0, 64, 30, "10"}, {F::Szoveg, 0, 64, 94, "10"},
          {F::Szoveg, 0, 103, 30, "11"}, {F::Szoveg, 0, 103, 94, "11"},
          {F::Szoveg, 0, 40, 65, "5"}, {F::Szoveg, 0, 123, 65, "5"},
          {F::Terep, 2, 50, 50, ""}, {F::Ikon, 4, 54, 55, ""}, {F::Szamjegy, 4, 75, 59, ""}, {F::Szamjegy, 5, 80, 59, ""},
          {F::Ismeretlen, 0, 100, 61, ""}, {F::Szamjegy, 7, 119, 59, ""}}},
        {4,
         {{F::Szoveg, 0, 271, 120, "10"}, {F::Szoveg, 0, 271, 376, "10"},
          {F::Szoveg, 0, 427, 120, "11"}, {F::Szoveg, 0, 427, 376, "11"},
          {F::Szoveg, 0, 175, 272, "5"}, {F::Szoveg, 0, 477, 272, "5"},
          {F::Terep, 2, 200, 200, ""}, {F::Ikon, 4, 216, 220, ""}, {F::Szamjegy, 4, 300, 236, ""}, {F::Szamjegy, 5, 320, 236, ""},
          {F::Ismeretlen, 0, 400, 244, ""}, {F::Szamjegy, 7, 476, 236, ""}}},
    };
    for (const auto& e : esetek) {
        NyomtatasiBeallitas b = beallitas(10, 5, 2, 1, e.s);
        b.ismeretlenJelzes = true;
        EXPECT_EQ(OldalTerv(*a, b, mero), e.vart) << "s = " << e.s;
    }
}

// The corners of the printed section, worked out by hand for a factor and a start cell
// (text of d characters 5·d wide and 9 high, as the measure above gives).
TEST(OldalTerv, SectionStopsAtTheMapEdgeAndScalesItsPlaces) {
    struct Hely {
        const char* szoveg;
        int x, y;
    };
    struct Eset {
        int s, c0, r0, px, py;
        int n, m;                           // columns and rows printed
        Hely elsoOszlop, elsoOszlopLent;    // the first column's number above and below
        Hely utolsoOszlop, utolsoOszlopLent;
        Hely elsoSor, elsoSorJobb;          // the first row's number left and right
        Hely utolsoSor, utolsoSorJobb;
        int elsoX, elsoY, utolsoX, utolsoY; // tiles of the top-left and bottom-right cells
    } esetek[] = {
        // 20 columns left at the right edge; the right row numbers stand after the 20th.
        {2, 820, 0, 50, 3, 20, 3,
         {"820", 131, 60}, {"820", 131, 344}, {"839", 1613, 60}, {"839", 1613, 344},
         {"0", 85, 134}, {"0", 1645, 134}, {"2", 85, 290}, {"2", 1645, 290},
         100, 100, 1582, 256},
        // 8 rows left at the bottom edge.
        {8, 0, 120, 29, 42, 29, 8,
         {"0", 550, 240}, {"0", 550, 2936}, {"28", 9283, 240}, {"28", 9283, 2936},
         {"120", 345, 548}, {"120", 9383, 548}, {"127", 345, 2732}, {"127", 9383, 2732},
         400, 400, 9136, 2584},
        // The bottom-right cell alone.
        {1, 839, 127, 50, 50, 1, 1,
         {"839", 62, 30}, {"839", 62, 94}, {"839", 62, 30}, {"839", 62, 94},
         {"127", 30, 65}, {"127", 94, 65}, {"127", 30, 65}, {"127", 94, 65},
         50, 50, 50, 50},
        // A full 50 x 50 section inside the map.
        {4, 100, 10, 50, 50, 50, 50,
         {"100", 269, 120}, {"100", 269, 8020}, {"149", 7913, 120}, {"149", 7913, 8020},
         {"10", 170, 272}, {"10", 7970, 272}, {"59", 170, 7916}, {"59", 7970, 7916},
         200, 200, 7844, 7844},
    };
    auto a = std::make_unique<TerkepAdat>();
    for (const auto& e : esetek) {
        const auto lepesek = OldalTerv(*a, beallitas(e.c0, e.r0, e.px, e.py, e.s), mero);
        const auto t = szovegek(lepesek);
        ASSERT_EQ(t.size(), static_cast<std::size_t>(2 * (e.n + e.m))) << e.c0;
        const auto n = static_cast<std::size_t>(e.n);
        auto hely = [](const Hely& h) { return RajzLepes{F::Szoveg, 0, h.x, h.y, h.szoveg}; };
        // Column numbers first, each above then below; then row numbers, left then right.
        EXPECT_EQ(t[0], hely(e.elsoOszlop)) << e.c0;
        EXPECT_EQ(t[1], hely(e.elsoOszlopLent)) << e.c0;
        EXPECT_EQ(t[2 * n - 2], hely(e.utolsoOszlop)) << e.c0;
        EXPECT_EQ(t[2 * n - 1], hely(e.utolsoOszlopLent)) << e.c0;
        EXPECT_EQ(t[2 * n], hely(e.elsoSor)) << e.c0;
        EXPECT_EQ(t[2 * n + 1], hely(e.elsoSorJobb)) << e.c0;
        EXPECT_EQ(t[t.size() - 2], hely(e.utolsoSor)) << e.c0;
        EXPECT_EQ(t.back(), hely(e.utolsoSorJobb)) << e.c0;
        // One tile (terrain 0) per cell, row by row after the numbers.
        ASSERT_EQ(lepesek.size() - t.size(), static_cast<std::size_t>(e.n * e.m)) << e.c0;
        EXPECT_EQ(lepesek[t.size()], (RajzLepes{F::Terep, 0, e.elsoX, e.elsoY, ""})) << e.c0;
        EXPECT_EQ(lepesek.back(), (RajzLepes{F::Terep, 0, e.utolsoX, e.utolsoY, ""})) << e.c0;
    }
}

TEST(OldalTerv, WhatACellPrints) {
    struct Eset {
        const char* nev;
        int terep;
        int ismert;
        std::vector<std::pair<int, ObjektumSlot>> slotok; // 1-based slot, content
        int rejtett;                                      // category filtered out (0: none)
        bool jelzes, ikonok;
        std::string vart;
    } esetek[] = {
        {"terrain 14 is the last with a tile", 14, 1, {}, 0, true, true, "T14"},
        {"terrain 20: no tile, but its objects", 20, 1, {{1, {3, 0, 12}}}, 0, true, true, "I3/1 12/1"},
        {"three shown objects: the first two", 5, 1, {{1, {4, 0, 1}}, {2, {7, 0, 2}}, {3, {9, 0, 3}}}, 0, true, true,
         "T5 I4/1 1/1 I7/2 2/2"},
        {"first category filtered out: the second and third", 5, 1,
         {{1, {4, 0, 1}}, {2, {7, 0, 2}}, {3, {9, 0, 3}}}, 4, true, true, "T5 I7/1 2/1 I9/2 3/2"},
        {"category 16: number without icon, on its line", 5, 1, {{1, {2, 0, 8}}, {2, {16, 0, 45}}}, 0, true, true,
         "T5 I2/1 8/1 45/2"},
        {"categories 15 and 17 have no icon either", 5, 1, {{1, {15, 0, 1}}, {2, {17, 0, 2}}}, 0, true, true,
         "T5 1/1 2/2"},
        {"category above 17 never counts", 5, 1, {{1, {18, 0, 9}}, {2, {3, 0, 1}}, {5, {200, 0, 9}}, {7, {14, 0, 2}}},
         0, true, true, "T5 I3/1 1/1 I14/2 2/2"},
        {"the second object may sit in slot 20", 5, 1, {{4, {1, 0, 5}}, {20, {6, 0, 6}}}, 0, true, true,
         "T5 I1/1 5/1 I6/2 6/2"},
        {"objects off", 5, 1, {{1, {4, 0, 1}}}, 0, true, false, "T5"},
        {"unknown, object in slot 3: marked", 5, 0, {{3, {4, 0, 1}}}, 0, true, true, "T5 ? I4/1 1/1"},
        {"unknown, object in slot 1: not marked", 5, 0, {{1, {4, 0, 1}}}, 0, true, true, "T5 I4/1 1/1"},
        {"unknown, filtered object in slot 2: not marked", 5, 0, {{2, {4, 0, 1}}}, 4, true, true, "T5"},
        {"unknown terrain 0: not marked", 0, 0, {}, 0, true, true, "T0"},
        {"unknown terrain 20: marked without a tile", 20, 0, {}, 0, true, true, "?"},
        {"marking off", 5, 0, {}, 0, false, true, "T5"},
        {"known: not marked", 5, 1, {}, 0, true, true, "T5"},
    };
    auto a = std::make_unique<TerkepAdat>();
    for (const auto& e : esetek) {
        MezoRecord& m = a->mezo(0, 0);
        m = MezoRecord{};
        m.terep = static_cast<std::uint8_t>(e.terep);
        m.ismert = static_cast<std::uint8_t>(e.ismert);
        for (const auto& [slot, o] : e.slotok) m.slotok[slot - 1] = o;
        NyomtatasiBeallitas b = beallitas(0, 0, 1, 1);
        b.ismeretlenJelzes = e.jelzes;
        b.ikonok = e.ikonok;
        if (e.rejtett) b.ikonLathato[static_cast<std::size_t>(e.rejtett)] = false;
        EXPECT_EQ(cellaKep(*a, b), e.vart) << e.nev;
    }
}

TEST(OldalTerv, DigitPlacesOfAnObjectNumber) {
    struct Eset {
        std::uint16_t szam;
        std::vector<std::pair<int, int>> vart; // (x, digit) at s = 1, cell at x 50
    } esetek[] = {
        {7, {{80, 7}}},
        {45, {{75, 4}, {80, 5}}},
        {0, {{80, 0}}},
        {100, {{70, 1}, {75, 0}, {80, 0}}},
        {1234, {{70, 1}, {75, 2}, {80, 3}}},
        {65535, {{70, 6}, {75, 5}, {80, 5}}},
    };
    auto a = std::make_unique<TerkepAdat>();
    for (const auto& e : esetek) {
        a->mezo(0, 0).slotok[0] = {3, 0, e.szam};
        std::vector<std::pair<int, int>> van;
        for (const auto& l : OldalTerv(*a, beallitas(0, 0, 1, 1), mero))
            if (l.fajta == F::Szamjegy) {
                EXPECT_EQ(l.y, 59);
                van.emplace_back(l.x, l.index);
            }
        EXPECT_EQ(van, e.vart) << e.szam;
    }
}
