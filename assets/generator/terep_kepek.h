#pragma once
// The terrain tiles of the grid, 39 x 39: the new set and the old set, and from a tile its
// marked and its fogged look (the old fog set has no tile 24).

#include <QImage>

namespace assetgen {

QImage ujTerep(int t);
QImage regiTerep(int t);
QImage jelolt(const QImage& eredeti, bool regi);
QImage kodos(const QImage& eredeti, bool regi, int t);

} // namespace assetgen
