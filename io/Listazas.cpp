/*
 * Builds one text line per cell in a single memory buffer, then hands the finished text to the
 * atomic file write.
 */
#include "io/Listazas.h"

#include "io/KimenetPuffer.h"
#include "model/Fajl.h"

namespace vod {

namespace {
// "839,127:255" and 20 times ";255 65535", CR LF.
constexpr std::size_t LegHosszabbSor = 11 + SlotokSzama * 10 + 2;
} // namespace

std::string TerkepListazas(const TerkepAdat& adat) {
    using namespace detail;
    KimenetPuffer ki;
    for (int x = 0; x < Oszlopok; ++x) {
        for (int y = 0; y < Sorok; ++y) {
            const MezoRecord& m = adat.mezo(x, y);
            // Asked for anew for each cell because hely may move the block, so no earlier pointer
            // stays valid.
            char* p = ki.hely(LegHosszabbSor);
            // szam16 may store bytes past the last digit; the separator and what follows write
            // over them.
            p = szam16(p, static_cast<unsigned>(x));
            *p++ = ',';
            p = szam16(p, static_cast<unsigned>(y));
            *p++ = ':';
            p = szam16(p, m.terep);
            for (const auto& s : m.slotok) {
                // Skips instead of stopping, since a used slot can stand behind an empty one.
                if (!s.kategoria) continue;
                *p++ = ';';
                p = szam16(p, s.kategoria);
                *p++ = ' ';
                p = szam16(p, s.szam);
            }
            ki.kesz(sorveg(p));
        }
    }
    return ki.szovegkent();
}

void TerkepListazasMentese(const TerkepAdat& adat, const std::filesystem::path& fajl) {
    fajlIrasAtomikus(fajl, TerkepListazas(adat));
}

} // namespace vod
