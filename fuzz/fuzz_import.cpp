// The game map import over its three inputs, vh.txt, vod.lst and _qor.csv, taken from one
// input split at zero bytes (without a second zero byte there is no _qor.csv). Every cell
// the import reaches is one a record of the map names, and it comes out tidy with its date,
// marks, region and spare byte kept; the error list holds whole lines only.

#include "TisztaCella.h"
#include "model/Fajl.h"
#include "model/Hiba.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <vector>

namespace {

// The store the import starts from: random bytes, so that kept fields show.
const vod::TerkepAdat& alap() {
    static const auto a = [] {
        auto t = std::make_unique<vod::TerkepAdat>();
        std::mt19937 g(5);
        for (std::size_t i = 0; i < vod::TerkepBajtok; ++i) t->bajtok()[i] = static_cast<unsigned char>(g());
        return t;
    }();
    return *a;
}

// Every cell marked reached is in the list of reached cells (a loop over the whole map, see
// egesz_terkep.txt).
bool teljesTerkepElertek(const std::vector<std::uint8_t>& elert, const std::vector<std::uint8_t>& listaban) {
    const std::uint8_t* a = elert.data();
    const std::uint8_t* b = listaban.data();
    for (std::size_t i = 0; i < elert.size(); ++i)
        if (a[i] > 1 || a[i] != b[i]) return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bemenet(reinterpret_cast<const char*>(data), size);
    const auto elso = bemenet.find('\0');
    const std::string_view vh = bemenet.substr(0, elso);
    const std::string_view maradek = elso == std::string_view::npos ? std::string_view() : bemenet.substr(elso + 1);
    const auto masodik = maradek.find('\0');
    const std::string_view lst = maradek.substr(0, masodik);
    const bool vanQor = masodik != std::string_view::npos;
    const std::string_view qor = vanQor ? maradek.substr(masodik + 1) : std::string_view();

    vod::SzovegOlvaso lstBe("vod.lst", std::string(lst));
    vod::SzovegOlvaso qorBe("_qor.csv", std::string(qor));
    vod::SzovegOlvaso vhBe("vh.txt", std::string(vh));
    static vod::VhImportEredmeny e; // its blocks serve every run
    try {
        vod::VhImportSzamitas(alap(), lstBe, vanQor ? &qorBe : nullptr, vhBe, e);
    } catch (const vod::VodHiba&) {
        return 0;
    }

    // The cells the records name, read as the import reads them.
    // Kept between runs: fresh blocks of this size cost a page fault each page.
    static std::vector<std::uint8_t> nevezett(static_cast<std::size_t>(vod::Oszlopok) * vod::Sorok);
    static std::vector<std::uint8_t> latott(nevezett.size());
    std::memset(nevezett.data(), 0, nevezett.size());
    std::memset(latott.data(), 0, latott.size());
    std::size_t tRekordok = 0;
    {
        vod::SzovegOlvaso be("vh.txt", std::string(vh));
        while (!be.vege()) {
            const auto x = be.egesz(), y = be.egesz();
            const std::string tipus = be.karakterek(3);
            (void)be.egesz();
            be.sorMaradek();
            if (!vod::TerkepenBelul(x, y)) continue;
            nevezett[static_cast<std::size_t>(x) * vod::Sorok + static_cast<std::size_t>(y)] = true;
            tRekordok += tipus == " T ";
        }
    }

    ELLENORZES(e.elert.size() == nevezett.size());
    for (const std::uint32_t h : e.helyek) {
        ELLENORZES(h < nevezett.size() && nevezett[h] && e.elert[h] && !latott[h]);
        latott[h] = true;
        const vod::MezoRecord& m = e.cellak[h];
        const vod::MezoRecord& a = alap().cellak()[h];
        fuzzseged::tisztaCella(m);
        ELLENORZES(m.tartalek == a.tartalek && m.datum == a.datum && m.jelolt == a.jelolt && m.taj == a.taj);
    }

    ELLENORZES(teljesTerkepElertek(e.elert, latott));

    std::size_t hibaSorok = 0;
    for (std::size_t p = 0; p < e.hiba.size();) {
        const auto v = e.hiba.find("\r\n", p);
        ELLENORZES(v != std::string::npos);
        ELLENORZES(e.hiba.compare(p + 7, 3, " T ") == 0);
        ++hibaSorok;
        p = v + 2;
    }
    ELLENORZES(hibaSorok <= tRekordok);

    // Now and then the import over files, which holds the whole map, against the computation
    // put into a store: the same map and the same error file.
    if (size % 128 == 0) {
        static auto fajlbol = std::make_unique<vod::TerkepAdat>();
        static auto ritka = std::make_unique<vod::TerkepAdat>();
        *fajlbol = alap();
        *ritka = alap();
        fuzzseged::fajlba("vh.txt", vh);
        fuzzseged::fajlba("vod.lst", lst);
        std::filesystem::remove(fuzzseged::mappa() / "_qor.csv");
        if (vanQor) fuzzseged::fajlba("_qor.csv", qor);
        vod::VhImport(*fajlbol, fuzzseged::mappa());
        vod::VhImportAlkalmazas(*ritka, e);
        ELLENORZES(std::memcmp(fajlbol->bajtok(), ritka->bajtok(), vod::TerkepBajtok) == 0);
        ELLENORZES(vod::fajlBeolvasas(fuzzseged::mappa() / "vh_hiba.txt") == e.hiba);
    }
    return 0;
}
