#pragma once
// The pixel-art tables both the screen and the print pictures are drawn from: the digits and
// the category symbols.

#include "alap.h"

#include <cstdint>

namespace assetgen {

inline const char* const Szamjegyek[10][SzamH] = {
    {".##.", "#..#", "#..#", "#..#", "#..#", "#..#", ".##."},
    {".#..", "##..", ".#..", ".#..", ".#..", ".#..", "###."},
    {".##.", "#..#", "...#", "..#.", ".#..", "#...", "####"},
    {"###.", "...#", "...#", ".##.", "...#", "...#", "###."},
    {"..#.", ".##.", "#.#.", "#.#.", "####", "..#.", "..#."},
    {"####", "#...", "###.", "...#", "...#", "#..#", ".##."},
    {".##.", "#...", "#...", "###.", "#..#", "#..#", ".##."},
    {"####", "...#", "..#.", "..#.", ".#..", ".#..", ".#.."},
    {".##.", "#..#", "#..#", ".##.", "#..#", "#..#", ".##."},
    {".##.", "#..#", "#..#", ".###", "...#", "...#", ".##."},
};

// The symbols, 9 x 13 pixel art in the left box of an icon. Letters pick colours:
// '.' the box colour, 'k' near black, 'w' white, 'a'/'b'/'c' the colours of the category.
struct Kategoria {
    std::uint32_t doboz;   // box colour
    std::uint32_t a, b, c; // symbol colours
    const char* jel[13];
};

inline const Kategoria Kategoriak[17] = {
    // 1 plant: a sprout with two leaves
    {0x9ED86A, 0x2E7D1E, 0x57B23A, 0x6B4A22,
     {".........", "....a....", "...aba...", "..abba...", "....a.ab.", ".ab.a.abb", "abbba.aa.",
      ".aa.aa...", "....a....", "....a....", "...ccc...", "..ccccc..", "........."}},
    // 2 climbable: a ladder
    {0xD8B07A, 0x6A4220, 0x9A6A3A, 0x000000,
     {".a.....a.", ".a.....a.", ".abbbbba.", ".a.....a.", ".a.....a.", ".abbbbba.", ".a.....a.",
      ".a.....a.", ".abbbbba.", ".a.....a.", ".a.....a.", ".abbbbba.", ".a.....a."}},
    // 3 water source: a drop
    {0x9CD2FF, 0x0B3FA8, 0x2A78E8, 0xFFFFFF,
     {"....a....", "....a....", "...aba...", "...aba...", "..abbba..", "..abbba..", ".abcbbba.",
      ".abcbbba.", ".abbbbba.", ".abbbbba.", "..abbba..", "...aaa...", "........."}},
    // 4 building: a house with a red roof
    {0xE6DCC4, 0xA82A1A, 0x5A4030, 0xF0C040,
     {"....a....", "...aaa...", "..aaaaa..", ".aaaaaaa.", "aaaaaaaaa", ".bbbbbbb.", ".b.....b.",
      ".b.c.c.b.", ".b.....b.", ".b..bb.b.", ".b..bb.b.", ".bbbbbbb.", "........."}},
    // 5 pit, stone: a pile of stones
    {0xB4B4B4, 0x404040, 0x7A7A7A, 0xE0E0E0,
     {".........", ".........", ".........", "...aaa...", "..abcba..", "..abbba..", ".aaaaaaa.",
      "abcbaabca", "abbbaabba", "aaaaaaaaa", "abcbbabca", "abbbbabba", "aaaaaaaaa"}},
    // 6 monster nest: a skull
    {0x9A2A1E, 0xF4EEDC, 0x000000, 0xC8BFA8,
     {".........", "..aaaaa..", ".aaaaaaa.", ".aaaaaaa.", ".abbabba.", ".abbabba.", ".aaaaaaa.",
      "..aabaa..", "..aaaaa..", "..acaca..", "..aaaaa..", ".........", "........."}},
    // 7 altar: a stone table with a flame
    {0xEBCB6A, 0xE04A10, 0xFFD830, 0x505050,
     {"....a....", "...aa....", "...aba...", "..abba...", "..abbaa..", "...aaa...", "ccccccccc",
      ".ccccccc.", "..c...c..", "..c...c..", "..c...c..", ".ccc.ccc.", "........."}},
    // 8 labyrinth: a maze square
    {0xC2A8E8, 0x3A1A6A, 0x000000, 0x000000,
     {"aaaaaaaaa", "a.......a", "a.aaaaa.a", "a.a...a.a", "a.a.a.a.a", "a.a.a...a", "a.a.aaaaa",
      "a.a.....a", "a.aaaaa.a", "a.....a.a", "aaaaa.a.a", "a.....a.a", "aaaaaaa.a"}},
    // 9 rune stone: a standing stone with a glowing rune
    {0x2E4A70, 0x15151C, 0xB4B4BE, 0x40F0FF,
     {"...aaa...", "..abbba..", ".abbcbba.", ".abccbba.", ".abbcbba.", ".abbcbba.", ".abbccba.",
      ".abbcbba.", ".abbcbba.", ".abbbbba.", ".abbbbba.", "aaaaaaaaa", "........."}},
    // 10 furnace: a dark oven with fire in its mouth
    {0xF08A3A, 0x2A2420, 0xFFD830, 0xFF4A10,
     {"...aa....", "...aa....", "..aaaaa..", ".aaaaaaa.", "aaaaaaaaa", "aa.....aa", "aa.ccc.aa",
      "aa.cbc.aa", "aacbbbcaa", "aaaaaaaaa", "aaaaaaaaa", ".a.....a.", "........."}},
    // 11 cone, cave: a mound with a black opening
    {0x8A6A48, 0x3E2814, 0xC09868, 0x000000,
     {".........", ".........", "....a....", "...aba...", "..abbba..", "..abbbba.", ".abbcbbba",
      ".abcccbba", "abbcccbba", "abccccbba", "abccccbba", "aaaaaaaaa", "........."}},
    // 12 buildable, portal: a ringed gate
    {0x6A3ABE, 0xD8D8E0, 0xFF70FF, 0x60F0FF,
     {".........", "..aaaaa..", ".aabbbaa.", "aabcccbaa", "abccbccba", "abcbbbcba", "abcbcbcba",
      "abcbbcbba", "abccccbba", "abbbbbbba", "aaaaaaaaa", "aaaaaaaaa", "........."}},
    // 13 temple: a pediment on columns
    {0x3A68C8, 0xFFFFFF, 0xC8D4F0, 0xFFD84A,
     {"....c....", "...aaa...", "..aaaaa..", ".aaaaaaa.", "aaaaaaaaa", ".b.b.b.b.", ".b.b.b.b.",
      ".b.b.b.b.", ".b.b.b.b.", ".b.b.b.b.", "aaaaaaaaa", "aaaaaaaaa", "........."}},
    // 14 battlefield, camp: crossed swords
    {0xD84040, 0xF0F0F0, 0x5A3A10, 0xFFD830,
     {"a.......a", ".a.....a.", "..a...a..", "...a.a...", "....a....", "...a.a...", "..c...c..",
      ".b.....b.", "b.......b", ".........", ".........", ".........", "........."}},
    // 15 quest giver: an exclamation mark
    {0xFFD21A, 0x000000, 0x000000, 0x000000,
     {".........", "...aaa...", "...aaa...", "...aaa...", "...aaa...", "...aaa...", "....a....",
      "....a....", ".........", "...aaa...", "...aaa...", ".........", "........."}},
    // 16 quest location: a flag on a pole
    {0xFF9CC4, 0x000000, 0xD0101A, 0xFFFFFF,
     {".........", ".abb.....", ".abbbb...", ".abbbbbb.", ".abbbb...", ".abb.....", ".a.......",
      ".a.......", ".a.......", ".a.......", "aaa......", ".........", "........."}},
    // 17 NPC: a figure
    {0x48D0BC, 0x143C36, 0xFFE0C0, 0x000000,
     {"...bbb...", "..bbbbb..", "..bbbbb..", "...bbb...", "..aaaaa..", ".aaaaaaa.", "a.aaaaa.a",
      "a.aaaaa.a", "..aaaaa..", "..aa.aa..", "..aa.aa..", "..aa.aa..", ".aaa.aaa."}},
};

} // namespace assetgen
