// The merge rule of one cell (CellaBeolvasztas, which the merge of a file calls for each of
// its cells) against the plain model of the merge rules, without a file: thousands of inputs
// a second where the whole-file target (fuzz_merge) runs a few dozen. The input is the merge
// target's: the width from the first byte, then cells, each a position, the source cell and
// the map's cell before the merge, each merged on its own (a short last one is filled with
// zeros). The cell must come out byte for byte as the model makes it (the marked flag and the
// spare bytes as they were), and report a change exactly when the model does.

#include "BeolvasztasModell.h"
#include "FuzzSeged.h"
#include "io/JoinmapUnit.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int W = fuzzseged::Szelessegek[data[0] & 3];
    for (std::size_t p = 1; p < size; p += fuzzseged::CellaBajtok) {
        std::uint8_t b[fuzzseged::CellaBajtok] = {}; // a short last cell ends in zeros
        std::memcpy(b, data + p, std::min(fuzzseged::CellaBajtok, size - p));
        const fuzzseged::Cella c = fuzzseged::cellaOlvasas(b, W);
        vod::MezoRecord kapott = c.elotte, vart = c.elotte;
        const bool valtozott = vod::CellaBeolvasztas(kapott, c.forras, c.c, c.r, W);
        ELLENORZES(valtozott == fuzzseged::cellaModell(vart, c.forras, c.c, c.r, W));
        ELLENORZES(std::memcmp(&kapott, &vart, sizeof vart) == 0);
    }
    return 0;
}
