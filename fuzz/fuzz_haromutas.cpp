// The three-way merge of two maps from their common ancestor (HaromUtasBeolvasztas, which git's
// driver and merge3 run) against the plain model of its rule (BeolvasztasModell.h). The input
// is a first byte (bit 0: the whole map, else each cell on its own through HaromUtasCella) and
// a list of cells, each 3 bytes of position and three cells: base, ours, theirs. The position's
// first byte picks the relation the three cells start from, so that every question of the rule
// is met: bit 7 a temple site (as in the merge targets), bits 5 and 6 theirs as base, theirs
// as ours or ours as base, bit 4 ours and theirs as base but for their terrain, date, flags
// and first slot (both changed the cell, a little). Every cell must come out byte for byte as
// the model makes it and report a change exactly when the model does; in the whole map, every
// other cell stays empty and unreported.

#include "BeolvasztasModell.h"
#include "FuzzSeged.h"
#include "io/JoinmapUnit.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

namespace {

using fuzzseged::TemplomHelyek, vod::MezoRecord;
constexpr std::size_t Cellak = static_cast<std::size_t>(vod::Oszlopok) * vod::Sorok;
constexpr std::size_t HarmasBajtok = 3 + 3 * sizeof(MezoRecord);

struct Harmas {
    std::uint32_t hely;
    int c, r;
    MezoRecord base, ours, theirs;
};

// Only some of a side's own bytes over the base: its terrain, date, flags and first slot.
MezoRecord kicsitMas(const MezoRecord& base, const MezoRecord& sajat) {
    MezoRecord m = base;
    m.terep = sajat.terep;
    m.datum = sajat.datum;
    m.ismert = sajat.ismert & 1;
    m.jelolt = sajat.jelolt & 1;
    m.slotok[0] = sajat.slotok[0];
    return m;
}

Harmas harmasOlvasas(const std::uint8_t* b) {
    Harmas h{};
    if (b[0] & 0x80) {
        h.c = TemplomHelyek[b[1] % std::size(TemplomHelyek)].first;
        h.r = TemplomHelyek[b[1] % std::size(TemplomHelyek)].second;
    } else {
        h.c = ((b[0] & 0x0F) << 8 | b[1]) % vod::Oszlopok;
        h.r = b[2] % vod::Sorok;
    }
    h.hely = static_cast<std::uint32_t>(h.c) * vod::Sorok + static_cast<std::uint32_t>(h.r);
    std::memcpy(&h.base, b + 3, sizeof(MezoRecord));
    std::memcpy(&h.ours, b + 3 + sizeof(MezoRecord), sizeof(MezoRecord));
    std::memcpy(&h.theirs, b + 3 + 2 * sizeof(MezoRecord), sizeof(MezoRecord));
    if (b[0] & 0x10) {
        h.ours = kicsitMas(h.base, h.ours);
        h.theirs = kicsitMas(h.base, h.theirs);
    }
    switch (b[0] >> 5 & 3) {
    case 1: h.theirs = h.base; break;
    case 2: h.theirs = h.ours; break;
    case 3: h.ours = h.base; break;
    default: break;
    }
    return h;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::vector<Harmas> harmasok;
    for (std::size_t p = 1; p < size; p += HarmasBajtok) {
        std::uint8_t b[HarmasBajtok] = {}; // a short last one ends in zeros
        std::memcpy(b, data + p, std::min(HarmasBajtok, size - p));
        const Harmas h = harmasOlvasas(b);
        for (auto& m : harmasok)
            if (m.hely == h.hely) m.hely = UINT32_MAX; // a later one at the same place replaces it
        harmasok.push_back(h);
    }

    if (!(data[0] & 1)) {
        for (const auto& h : harmasok) {
            MezoRecord kapott = h.ours, vart = h.ours;
            const bool valtozott = vod::HaromUtasCella(kapott, h.base, h.theirs, h.c, h.r);
            ELLENORZES(valtozott == fuzzseged::haromUtasModell(vart, h.base, h.theirs, h.c, h.r));
            ELLENORZES(fuzzseged::azonos(kapott, vart));
        }
        return 0;
    }

    std::erase_if(harmasok, [](const Harmas& h) { return h.hely == UINT32_MAX; });
    // All zero between runs: a run writes its cells and clears them afterwards.
    static auto ours = std::make_unique<vod::TerkepAdat>();
    static const std::unique_ptr<MezoRecord[]> base(new MezoRecord[Cellak]()), theirs(new MezoRecord[Cellak]());
    for (const auto& h : harmasok) {
        base[h.hely] = h.base;
        ours->cellak()[h.hely] = h.ours;
        theirs[h.hely] = h.theirs;
    }
    std::vector<std::uint8_t> jelentes;
    const bool valtozott = vod::HaromUtasBeolvasztas(*ours, std::span<const MezoRecord>(base.get(), Cellak),
                                                     std::span<const MezoRecord>(theirs.get(), Cellak), &jelentes);
    ELLENORZES(jelentes.size() == Cellak);
    bool vartValtozas = false;
    for (const auto& h : harmasok) {
        MezoRecord vart = h.ours;
        const bool cellaValtozott = fuzzseged::haromUtasModell(vart, h.base, h.theirs, h.c, h.r);
        vartValtozas |= cellaValtozott;
        ELLENORZES(fuzzseged::azonos(ours->cellak()[h.hely], vart));
        ELLENORZES(jelentes[h.hely] == (cellaValtozott ? 1 : 0));
        jelentes[h.hely] = 0;
        ours->cellak()[h.hely] = MezoRecord{};
        base[h.hely] = MezoRecord{};
        theirs[h.hely] = MezoRecord{};
    }
    ELLENORZES(valtozott == vartValtozas);
    // Three empty cells stay empty and are not reported.
    ELLENORZES(std::all_of(jelentes.begin(), jelentes.end(), [](std::uint8_t j) { return j == 0; }));
    ELLENORZES(fuzzseged::teljesTerkepUres(ours->bajtok(), {}));
    return 0;
}
