/*
 * Loads the program's pictures from the built-in resources once and hands out the same set to all
 * callers. Strips of equal tiles are cut into lists, and a tile's place in its strip is the index
 * by which the drawing code asks for it.
 */
#include "view/Kepek.h"

#include "model/MezoRecord.h"
#include "view/core/RacsMeret.h"

#include <QString>

// The pictures live in a static library, whose resources must be registered by hand.
static void eroforrasok() { Q_INIT_RESOURCE(resources); }

namespace vod::gui {

namespace {

// A picture that cannot be loaded gives an empty list. One too narrow gives only its whole tiles:
// 40 pixels at w = 19 yield two, whatever db asks.
KepLista csik(const char* nev, int db, int w, int h) {
    QImage kep(QStringLiteral(":/assets/%1.png").arg(QLatin1String(nev)));
    KepLista lista;
    if (kep.isNull()) return lista;
    kep = kep.convertToFormat(QImage::Format_RGB32);
    for (int i = 0; i < db && (i + 1) * w <= kep.width(); ++i) lista.kepek.push_back(kep.copy(i * w, 0, w, h));
    return lista;
}

Kepek betoltes() {
    // Must come before the first load, or the ":/assets" paths find nothing.
    eroforrasok();
    Kepek k;
    k.MezokepNew = csik("MezokepNew", 25, CellaMeret, CellaMeret);
    k.NMezokepNew = csik("NMezokepNew", 25, CellaMeret, CellaMeret);
    k.KMezokepNew = csik("KMezokepNew", 25, CellaMeret, CellaMeret);
    k.MezokepOld = csik("MezokepOld", 25, CellaMeret, CellaMeret);
    k.NMezokepOld = csik("NMezokepOld", 25, CellaMeret, CellaMeret);
    k.KMezokepOld = csik("KMezokepOld", 24, CellaMeret, CellaMeret);
    // Indexed by the category number itself, hence one picture more than there are categories.
    k.GyKompkep = csik("GyKompkep", KategoriakSzama + 1, 33, 15);
    k.Egyebkep = csik("Egyebkep", 1, 19, 19);
    k.Szamkep = csik("Szamkep", 10, 4, 7);
    k.Iranytu = QImage(QStringLiteral(":/assets/Iranytu.png")).convertToFormat(QImage::Format_ARGB32);
    return k;
}

} // namespace

const Kepek& kepek() {
    // Built at the first call and kept to the program's end, so references and tile pointers taken
    // from it stay valid.
    static const Kepek k = betoltes();
    return k;
}

} // namespace vod::gui
