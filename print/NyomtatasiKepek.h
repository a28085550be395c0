#pragma once
// The print pictures: 1-bit black-and-white artwork of their own for paper, loaded at their
// design size and enlarged for the printer's resolution.

#include "print/core/Nyomtatas.h"

#include <QImage>

#include <array>

namespace vod::gui {

// Design sizes.
constexpr int PKepMeret = 41;
constexpr int PKompW = 33, PKompH = 15;
constexpr int PSzamW = 4, PSzamH = 7;
constexpr int PIsmertMeret = 19;

struct NyomtatasiKepek {
    std::array<QImage, NyomtatasiKepekSzama> PKep;  // terrain types 0..14
    std::array<QImage, NyomtatasiKepekSzama> PKomp; // categories 1..14; index 0 stays empty
    std::array<QImage, 10> PSzam; // digits
    QImage PIsmert;               // the unknown-cell mark
    QImage PS;                    // scratch copy while enlarging

    // The picture a drawing step names; nullptr when there is none.
    const QImage* kep(RajzLepes::Fajta fajta, int index) const;
};

// The artwork at design size.
NyomtatasiKepek nyomtatasiKepekBetoltese();

// Enlarges every picture to its design size times szorzo (the printer's resolution over the
// screen's), each from the state it is in, the terrains first, then the icons, the unknown mark
// and the digits. Nearest neighbour keeps the pictures pure black and white at any factor.
void nyomtatasiKepekNagyitasa(NyomtatasiKepek& k, int szorzo);

} // namespace vod::gui
