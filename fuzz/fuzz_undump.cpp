// Reading a text dump (vod.txt) into an empty map: only cells named by lines inside the map
// change, and the dump of the result, read into another empty map, dumps the same again.

#include "FuzzSeged.h"
#include "io/SzovegesMentes.h"
#include "model/Hiba.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static auto terkep = std::make_unique<vod::TerkepAdat>();
    static auto masik = std::make_unique<vod::TerkepAdat>();
    const std::string szoveg(reinterpret_cast<const char*>(data), size);

    terkep->nullazas();
    bool terkepValtozott = false;
    static std::vector<std::uint8_t> nevezett(static_cast<std::size_t>(vod::Oszlopok) * vod::Sorok);
    std::memset(nevezett.data(), 0, nevezett.size());
    bool objektum = false;
    try {
        // The cells the lines name, read as the reader reads them; a faulty line stops both
        // at the same place.
        vod::SzovegOlvaso arnyek("vod.txt", szoveg);
        while (!arnyek.vege()) {
            const auto x = arnyek.egesz(), y = arnyek.egesz();
            std::string s = arnyek.sorMaradek();
            if (!vod::TerkepenBelul(x, y)) continue;
            nevezett[static_cast<std::size_t>(x) * vod::Sorok + static_cast<std::size_t>(y)] = true;
            if (!s.empty()) s.erase(0, 1);
            if (s.find("OBJEKTUM") != std::string::npos && s.find("TEREP") == std::string::npos &&
                s.find("DATUM") == std::string::npos && s.find("ISMERT") == std::string::npos &&
                s.find("JELOLT") == std::string::npos && s.find("TAJ") == std::string::npos)
                objektum = true;
        }
    } catch (const vod::VodHiba&) {
    }
    try {
        vod::SzovegOlvaso be("vod.txt", szoveg);
        vod::SzovegesBeolvasas(*terkep, be, terkepValtozott);
    } catch (const vod::VodHiba&) {
        // The lines before the faulty one stay applied.
    }
    ELLENORZES(fuzzseged::teljesTerkepUres(terkep->bajtok(), nevezett));
    if (terkepValtozott) ELLENORZES(objektum);

    const std::string dump = vod::SzovegesKiiras(*terkep);
    masik->nullazas();
    bool masikValtozott = false;
    vod::SzovegOlvaso ujra("vod.txt", dump);
    vod::SzovegesBeolvasas(*masik, ujra, masikValtozott);
    ELLENORZES(vod::SzovegesKiiras(*masik) == dump);
    ELLENORZES(masikValtozott == (dump.find(" OBJEKTUM ") != std::string::npos));
    return 0;
}
