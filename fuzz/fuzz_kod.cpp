// The fog file: a file of 1,600 bytes or more gives a 40 x 40 plane of 0 and 1 exactly
// where the file's bytes are 1; a shorter one leaves the plane empty and says why.

#include "FuzzSeged.h"
#include "model/Hiba.h"
#include "model/Kod.h"

#include <cstdint>
#include <memory>

namespace {

// Each flag of the plane against the file's bytes; a loop over the whole plane, so neither
// traced nor checked (see egesz_terkep.txt).
bool teljesTerkepEgyezik(const vod::FlagTerkep& sik, const std::uint8_t* data, bool hiba) {
    for (int x = 0; x < vod::Oszlopok; ++x)
        for (int y = 0; y < vod::Sorok; ++y) {
            const int k = x - vod::KodOszlop, i = y - vod::KodSor;
            const bool belul = k >= 0 && k < vod::KodMeret && i >= 0 && i < vod::KodMeret;
            const std::uint8_t vart =
                !hiba && belul && data[static_cast<std::size_t>(k * vod::KodMeret + i)] == 1 ? 1 : 0;
            if (sik(x, y) != vart) return false;
        }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto fajl = fuzzseged::fajlba(vod::KodFajl, {reinterpret_cast<const char*>(data), size});
    static auto sik = std::make_unique<vod::FlagTerkep>();
    sik->flagek.fill(7); // whatever was there before must go
    bool hiba = false;
    try {
        vod::KodokBetoltese(*sik, fajl);
    } catch (const vod::VodHiba&) {
        hiba = true;
    }
    ELLENORZES(hiba == (size < 1600));
    ELLENORZES(teljesTerkepEgyezik(*sik, data, hiba));
    return 0;
}
