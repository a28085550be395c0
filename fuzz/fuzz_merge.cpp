// The merge of a whole map file at every width (840, 628, 500, 428; from the first byte),
// and the marked-flag merge, against the plain model of the merge rules (BeolvasztasModell.h).
// The input after the first byte is a list of cells, each a position, the source cell and the
// cell of the map before the merge; every other cell is empty on both sides. Every cell merged
// must come out as the model makes it, every other cell must stay as it was, and the map
// counts as changed exactly when the model says so. Each input reads a file of up to 9 MB on
// every core, so this target is for what only a real file shows (the file read in shares, and
// the marked-flag merge, which only takes a file); fuzz_mergememoria runs the same inputs
// through the merge of a source in memory (each cell merged where it stands, the rest
// untouched, the one change report) many times faster, and the rule of one cell has
// fuzz_mergecella, at thousands of inputs a second.

#include "BeolvasztasModell.h"
#include "FuzzSeged.h"
#include "io/JoinmapUnit.h"
#include "model/Hiba.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using fuzzseged::Cella, fuzzseged::Szelessegek, vod::MezoRecord;

// A zero-filled source file per width, in the scratch folder; a run writes its cells into it
// and puts the zeros back afterwards.
struct Forras {
    std::filesystem::path ut;
    int fd = -1;
};
Forras& forras(int W) {
    static Forras f[4];
    const int i = W == 840 ? 0 : W == 628 ? 1 : W == 500 ? 2 : 3;
    if (f[i].fd < 0) {
        f[i].ut = fuzzseged::mappa() / ("forras" + std::to_string(W) + ".dat");
        f[i].fd = ::open(f[i].ut.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (f[i].fd < 0 || ::ftruncate(f[i].fd, static_cast<off_t>(W) * static_cast<off_t>(vod::OszlopBajtok)) != 0)
            std::abort();
    }
    return f[i];
}

void cellaIras(int fd, std::uint32_t hely, const MezoRecord& m) {
    if (::pwrite(fd, &m, sizeof m, static_cast<off_t>(hely) * static_cast<off_t>(sizeof m)) != sizeof m) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const bool jelolt = (data[0] & 4) != 0;
    const int W = jelolt ? 840 : Szelessegek[data[0] & 3];
    static auto terkep = std::make_unique<vod::TerkepAdat>();

    const std::vector<Cella> cellak = fuzzseged::cellakOlvasasa(data, size, W);

    Forras& f = forras(W);
    for (const auto& c : cellak) {
        cellaIras(f.fd, c.hely, c.forras);
        terkep->cellak()[c.hely] = c.elotte;
    }
    bool jelentes = false;
    try {
        jelentes = jelolt ? vod::JeloltBeolvasztas(*terkep, f.ut) : vod::TerkepBeolvasztas(*terkep, f.ut, W);
    } catch (const vod::VodHiba& h) {
        std::fprintf(stderr, "%s\n", h.what());
        std::abort(); // a whole file of the right size must merge
    }

    bool valtozott = false;
    for (const auto& c : cellak) {
        MezoRecord vart = c.elotte;
        if (jelolt) {
            if (c.forras.jelolt != 0 && vart.jelolt == 0) vart.jelolt = 1, valtozott = true;
        } else {
            valtozott |= fuzzseged::cellaModell(vart, c.forras, c.c, c.r, W);
        }
        ELLENORZES(std::memcmp(&terkep->cellak()[c.hely], &vart, sizeof vart) == 0);
        terkep->cellak()[c.hely] = MezoRecord{};
        cellaIras(f.fd, c.hely, MezoRecord{});
    }
    ELLENORZES(jelentes == valtozott);
    // Empty source cells change nothing: the rest of the map is still empty.
    ELLENORZES(fuzzseged::teljesTerkepUres(terkep->bajtok(), {}));
    return 0;
}
