// The merge of a whole map at every width (840, 628, 500, 428; from the first byte) from a
// source in memory, in one to four shares (bits 3 and 4 of the first byte), against the plain
// model of the merge rules (BeolvasztasModell.h). The input is that of fuzz_merge (bit 2 of the
// first byte, the marked-flag merge there, is not used here): the first byte and a list of
// cells, each a position, the source cell and the cell of the map before the merge; every other
// cell is empty on both sides. Every cell merged must come out as the model makes it, every
// other cell must stay as it was, and the map counts as changed exactly when the model says so.
// With no file to write and read, and a few threads only (a thread's start costs more than its
// share of a map this empty), this runs over a thousand inputs a second; fuzz_merge takes the
// same inputs through a real file.
#include "BeolvasztasModell.h"
#include "FuzzSeged.h"
#include "io/JoinmapUnit.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

namespace {
using fuzzseged::Cella, fuzzseged::Szelessegek, vod::MezoRecord;
constexpr std::size_t Cellak = static_cast<std::size_t>(vod::Oszlopok) * vod::Sorok;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int W = Szelessegek[data[0] & 3];
    const int reszek = 1 + (data[0] >> 3 & 3);
    static auto terkep = std::make_unique<vod::TerkepAdat>();
    // The source, all zero between runs: a run writes its cells and clears them afterwards.
    static const std::unique_ptr<MezoRecord[]> forras(new MezoRecord[Cellak]());

    const std::vector<Cella> cellak = fuzzseged::cellakOlvasasa(data, size, W);

    for (const auto& c : cellak) {
        forras[c.hely] = c.forras;
        terkep->cellak()[c.hely] = c.elotte;
    }
    const bool jelentes = vod::TerkepBeolvasztas(
        *terkep, std::span<const MezoRecord>(forras.get(), static_cast<std::size_t>(W) * vod::Sorok), W,
        nullptr, reszek);

    bool valtozott = false;
    for (const auto& c : cellak) {
        MezoRecord vart = c.elotte;
        valtozott |= fuzzseged::cellaModell(vart, c.forras, c.c, c.r, W);
        ELLENORZES(std::memcmp(&terkep->cellak()[c.hely], &vart, sizeof vart) == 0);
        terkep->cellak()[c.hely] = MezoRecord{};
        forras[c.hely] = MezoRecord{};
    }
    ELLENORZES(jelentes == valtozott);
    // Empty source cells change nothing: the rest of the map is still empty.
    ELLENORZES(fuzzseged::teljesTerkepUres(terkep->bajtok(), {}));
    return 0;
}
