// The name list vod.lst: whatever the file holds, every entry read has a category 1..17 or
// is a region, and names keep to their lengths without a line end in them.

#include "FuzzSeged.h"
#include "model/Hiba.h"
#include "model/Nevlista.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bemenet(reinterpret_cast<const char*>(data), size);
    const auto fajl = fuzzseged::fajlba("vod.lst", bemenet);
    vod::Nevlista lista;
    try {
        vod::NevlistaBetoltese(lista, fajl);
    } catch (const vod::VodHiba&) {
        // The entries before the faulty line stay; they must be as sound as any.
    }
    std::size_t sorok = 1;
    for (char c : bemenet) sorok += c == '\n' || c == '\r';
    ELLENORZES(lista.ObjektumNevek.size() + lista.Tajegysegek.size() <= sorok);
    for (const auto& r : lista.ObjektumNevek) {
        ELLENORZES(r.kategoria >= 1 && r.kategoria <= 17);
        ELLENORZES(r.nev.size() <= 30);
        ELLENORZES(r.nev.find_first_of("\r\n") == std::string::npos);
        ELLENORZES(vod::ObjektumNev(lista, r.kategoria, r.szam).size() <= 30);
    }
    for (const auto& r : lista.Tajegysegek) {
        ELLENORZES(r.nev.size() <= 40);
        ELLENORZES(r.nev.find_first_of("\r\n") == std::string::npos);
        ELLENORZES(!vod::TajSzoveg(lista, r.id).empty());
    }
    return 0;
}
