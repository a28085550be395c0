#pragma once
// The print pictures of the printed map, pure black on white (1-bit): terrain tiles 0..14
// (41 x 41), category icons 1..14 (33 x 15), the digits strip and the unknown-cell mark.

#include <QImage>

namespace assetgen {

inline constexpr int PTile = 41;

QImage nyomtatasiTerep(int t);
QImage nyomtatasiIkon(int c);
QImage nyomtatasiSzamok();
QImage nyomtatasiIsmeretlen();

} // namespace assetgen
