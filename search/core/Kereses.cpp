#include "search/core/Kereses.h"

namespace vod {

void ObjektumKereses(const TerkepAdat& adat, FlagTerkep& talalat, int c, long n, bool plusz) {
    for (int x = 0; x < Oszlopok; ++x) {
        for (int y = 0; y < Sorok; ++y) {
            std::uint8_t& t = talalat(x, y);
            if (!plusz) t = 0;
            if (t != 0) continue;
            for (const auto& s : adat.mezo(x, y).slotok) {
                if (s.kategoria == c && (n <= 0 || s.szam == n)) {
                    t = 1;
                    break;
                }
            }
        }
    }
}

void TalalatokKijelolese(Terkep& terkep, const FlagTerkep& talalat) {
    for (int x = 0; x < Oszlopok; ++x)
        for (int y = 0; y < Sorok; ++y)
            if (talalat(x, y) != 0) terkep.adat.mezo(x, y).jelolt = 1;
    terkep.TerkepValtozott = true;
}

} // namespace vod
