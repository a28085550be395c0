/*
 * Loads the picture strips and the compass from the built-in resources on the first call of
 * kepek(), cuts the strips into single pictures and keeps them until the program ends.
 * AranyosLista then maps a 1x list to its 2x partner by address, so callers must pass a pointer
 * into kepek() itself, not to a copy.
 */
#include "view/rajz/Kepek.h"

#include "model/MezoRecord.h"
#include "view/core/RacsMeret.h"

#include <QString>

#include <utility>

// The pictures live in a static library, whose resources must be registered by hand.
static void eroforrasok() { Q_INIT_RESOURCE(resources); }

namespace vod::gui {

namespace {

// A strip of pictures w x h (in cell pixels) drawn for device pixel ratio arany.
KepLista csik(const char* nev, int db, int w, int h, int arany = 1) {
    QImage kep(QStringLiteral(":/assets/%1.png").arg(QLatin1String(nev)));
    KepLista lista;
    // A strip that cannot be loaded gives an empty list, whose kep() returns nullptr for every
    // index.
    if (kep.isNull()) return lista;
    // The cell painter copies rows directly only from RGB32 pictures.
    kep = kep.convertToFormat(QImage::Format_RGB32);
    w *= arany;
    h *= arany;
    // A strip too short for db pictures yields only the whole ones: 900 pixels at width 39 give
    // 23.
    for (int i = 0; i < db && (i + 1) * w <= kep.width(); ++i) {
        lista.kepek.push_back(kep.copy(i * w, 0, w, h));
        lista.kepek.back().setDevicePixelRatio(arany);
    }
    return lista;
}

Kepek betoltes() {
    // Must come before the first csik call, since the ":/assets" paths are not found until the
    // resources are registered.
    eroforrasok();
    Kepek k;
    k.MezokepNew = csik("MezokepNew", 25, CellaMeret, CellaMeret);
    k.NMezokepNew = csik("NMezokepNew", 25, CellaMeret, CellaMeret);
    k.KMezokepNew = csik("KMezokepNew", 25, CellaMeret, CellaMeret);
    k.MezokepOld = csik("MezokepOld", 25, CellaMeret, CellaMeret);
    k.NMezokepOld = csik("NMezokepOld", 25, CellaMeret, CellaMeret);
    // Terrain 24 has no picture here, so MezoRajzolas fills such a cell with black.
    k.KMezokepOld = csik("KMezokepOld", 24, CellaMeret, CellaMeret);
    k.GyKompkep = csik("GyKompkep", KategoriakSzama + 1, 33, 15);
    k.Egyebkep = csik("Egyebkep", 1, 19, 19);
    k.Szamkep = csik("Szamkep", 10, 4, 7);
    // The compass keeps its alpha channel, unlike the strips.
    k.Iranytu = QImage(QStringLiteral(":/assets/Iranytu.png")).convertToFormat(QImage::Format_ARGB32);
    k.MezokepNew2x = csik("MezokepNew@2x", 25, CellaMeret, CellaMeret, 2);
    k.NMezokepNew2x = csik("NMezokepNew@2x", 25, CellaMeret, CellaMeret, 2);
    k.KMezokepNew2x = csik("KMezokepNew@2x", 25, CellaMeret, CellaMeret, 2);
    k.MezokepOld2x = csik("MezokepOld@2x", 25, CellaMeret, CellaMeret, 2);
    k.NMezokepOld2x = csik("NMezokepOld@2x", 25, CellaMeret, CellaMeret, 2);
    k.KMezokepOld2x = csik("KMezokepOld@2x", 24, CellaMeret, CellaMeret, 2);
    k.GyKompkep2x = csik("GyKompkep@2x", KategoriakSzama + 1, 33, 15, 2);
    k.Egyebkep2x = csik("Egyebkep@2x", 1, 19, 19, 2);
    k.Szamkep2x = csik("Szamkep@2x", 10, 4, 7, 2);
    k.Iranytu2x = QImage(QStringLiteral(":/assets/Iranytu@2x.png")).convertToFormat(QImage::Format_ARGB32);
    k.Iranytu2x.setDevicePixelRatio(2);
    return k;
}

} // namespace

const Kepek& kepek() {
    static const Kepek k = betoltes();
    return k;
}

const KepLista* AranyosLista(const KepLista* lista, int arany) {
    if (arany < 2 || !lista) return lista;
    const Kepek& k = kepek();
    const std::pair<const KepLista*, const KepLista*> parok[] = {
        {&k.MezokepNew, &k.MezokepNew2x}, {&k.NMezokepNew, &k.NMezokepNew2x}, {&k.KMezokepNew, &k.KMezokepNew2x},
        {&k.MezokepOld, &k.MezokepOld2x}, {&k.NMezokepOld, &k.NMezokepOld2x}, {&k.KMezokepOld, &k.KMezokepOld2x},
        {&k.GyKompkep, &k.GyKompkep2x}, {&k.Szamkep, &k.Szamkep2x},     {&k.Egyebkep, &k.Egyebkep2x}};
    // The 2x list is used only when it holds as many pictures as the 1x one, so an index valid in
    // one is valid in the other; a missing or short 2x strip falls back to 1x.
    for (const auto& [egy, ket] : parok)
        if (egy == lista) return ket->darab() == egy->darab() ? ket : lista;
    return lista;
}

} // namespace vod::gui
