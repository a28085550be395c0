#include "io/Listazas.h"

#include "io/KimenetPuffer.h"
#include "model/Fajl.h"

namespace vod {

namespace {
// "839,127:255" and 20 times ";255 65535", CR LF.
constexpr std::size_t LegHosszabbSor = 11 + SlotokSzama * 10 + 2;
} // namespace

std::string TerkepListazas(const TerkepAdat& adat) {
    detail::KimenetPuffer ki;
    for (int x = 0; x < Oszlopok; ++x) {
        for (int y = 0; y < Sorok; ++y) {
            const MezoRecord& m = adat.mezo(x, y);
            ki.hely(LegHosszabbSor);
            ki.szam(x);
            ki.betu(',');
            ki.szam(y);
            ki.betu(':');
            ki.szam(m.terep);
            for (const auto& s : m.slotok) {
                if (!s.kategoria) continue;
                ki.betu(';');
                ki.szam(s.kategoria);
                ki.betu(' ');
                ki.szam(s.szam);
            }
            ki.sorveg();
        }
    }
    return std::move(ki).kesz();
}

void TerkepListazasMentese(const TerkepAdat& adat, const std::filesystem::path& fajl) {
    fajlIrasAtomikus(fajl, TerkepListazas(adat));
}

} // namespace vod
