#include "model/Nevlista.h"

#include "model/Fajl.h"
#include "model/MezoRecord.h"
#include "model/SzovegOlvaso.h"

namespace vod {

void NevlistaBetoltese(Nevlista& lista, const std::filesystem::path& fajl) {
    if (!fajlLetezik(fajl)) return;
    SzovegOlvaso be(fajl);
    while (!be.vege()) {
        std::int32_t kod = be.egesz(32);
        std::int32_t szam = be.egesz(32);
        std::string nev = be.sorMaradek();
        if (!nev.empty()) nev.erase(0, 1);
        if (kod >= 1 && kod <= KategoriakSzama) {
            lista.ObjektumNevek.push_back({static_cast<std::uint8_t>(kod),
                                           static_cast<std::uint16_t>(szam), nev.substr(0, 30)});
        } else if (kod == RegioKod) {
            lista.Tajegysegek.push_back({static_cast<std::uint16_t>(szam), nev.substr(0, 40)});
        }
    }
}

std::string ObjektumNev(const Nevlista& lista, int kategoria, int szam) {
    for (const auto& r : lista.ObjektumNevek)
        if (r.kategoria == kategoria && r.szam == szam) return r.nev;
    return {};
}

std::string TajSzoveg(const Nevlista& lista, std::uint16_t id) {
    if (lista.Tajegysegek.empty()) return {};
    for (const auto& r : lista.Tajegysegek)
        if (r.id == id) return r.nev + " (#" + std::to_string(id) + ")";
    return "ISMERETLEN T\xC1J (#" + std::to_string(id) + ")";
}

} // namespace vod
