// Typing the top object's number: digits appended up to four places, Backspace, and the slot
// that takes no typing.

#include "edit/core/SzamGepeles.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vod;

TEST(SzamGepeles, TypingTheTopObjectsNumber) {
    struct Lepes {
        int jegy; // -1 Backspace
        int vart; // number after it
    };
    struct Eset {
        std::uint8_t kategoria;
        std::uint16_t kezdo;
        std::vector<Lepes> lepesek;
    } esetek[] = {
        {3, 0, {{4, 4}, {0, 40}, {7, 407}, {-1, 40}, {-1, 4}, {-1, 0}, {-1, 0}}},
        {3, 9876, {{5, 8765}}},
        {3, 1234, {{5, 2345}}},
        {3, 1034, {{5, 345}}},
        {3, 12345, {{6, 12345}, {-1, 1234}}},
        {3, 0, {{0, 0}}},
        {0, 0, {{5, 0}, {-1, 0}}},
        {0, 17, {{5, 17}, {-1, 17}}},
    };
    for (const auto& e : esetek) {
        std::uint16_t szam = e.kezdo;
        for (const auto& l : e.lepesek) {
            if (auto u = SzamGepeles(e.kategoria, szam, l.jegy)) szam = *u;
            EXPECT_EQ(szam, l.vart) << "start " << e.kezdo << " key " << l.jegy;
        }
    }
}
