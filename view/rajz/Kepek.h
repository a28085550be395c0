#pragma once
// The picture lists of the main window, loaded once from the artwork in assets/.
// Every list is one PNG strip: picture i starts at x = i * width.

#include <QImage>

#include <vector>

namespace vod::gui {

struct KepLista {
    std::vector<QImage> kepek;
    // nullptr for an index the list does not hold: such a picture draws nothing.
    const QImage* kep(int i) const {
        return i >= 0 && i < static_cast<int>(kepek.size()) ? &kepek[static_cast<std::size_t>(i)] : nullptr;
    }
    int darab() const { return static_cast<int>(kepek.size()); }
};

struct Kepek {
    KepLista MezokepNew, NMezokepNew, KMezokepNew; // 25 each, 39 x 39
    KepLista MezokepOld, NMezokepOld;              // 25 each
    KepLista KMezokepOld;                          // 24: terrain 0..23 only
    KepLista GyKompkep;                            // 18, 33 x 15; 0 is the empty slot
    KepLista Egyebkep;                             // 1, 19 x 19: the unknown-cell mark
    KepLista Szamkep;                              // 10, 4 x 7: digits
    QImage Iranytu;                                // 94 x 92 compass
    // The tile lists drawn for a device pixel ratio of 2: 78 x 78 pictures with that ratio,
    // so painted at a cell's 39 x 39 they put one picture pixel on each device pixel.
    KepLista MezokepNew2x, NMezokepNew2x, KMezokepNew2x, MezokepOld2x, NMezokepOld2x, KMezokepOld2x;
    QImage Iranytu2x; // 188 x 184 with that ratio
    // The icons, the digits and the unknown mark at that ratio: 66 x 30, 8 x 14 and 38 x 38.
    KepLista GyKompkep2x, Szamkep2x, Egyebkep2x;
};

const Kepek& kepek();

// The list drawn for device pixel ratio arany of the same pictures as lista, one of the 1x
// tile, icon, digit or mark lists of kepek(): its 2x list from a ratio of 2 on (when that was loaded), else lista itself.
const KepLista* AranyosLista(const KepLista* lista, int arany);
// A device pixel ratio as the whole number the program shows it at (it rounds Qt's).
inline int EgeszArany(double devicePixelRatio) {
    return devicePixelRatio < 1.5 ? 1 : static_cast<int>(devicePixelRatio + 0.5);
}

} // namespace vod::gui
