#include "model/Terkep.h"

#include "model/Fajl.h"
#include "model/Hiba.h"

#include <cstring>

namespace vod {

TerkepAdat::TerkepAdat() : cellak_(new MezoRecord[Oszlopok * Sorok]) { nullazas(); }

TerkepAdat::TerkepAdat(const TerkepAdat& masik) : cellak_(new MezoRecord[Oszlopok * Sorok]) {
    std::memcpy(bajtok(), masik.bajtok(), TerkepBajtok);
}

TerkepAdat& TerkepAdat::operator=(const TerkepAdat& masik) {
    if (this != &masik) {
        if (!cellak_) cellak_.reset(new MezoRecord[Oszlopok * Sorok]);
        std::memcpy(bajtok(), masik.bajtok(), TerkepBajtok);
    }
    return *this;
}

void TerkepAdat::nullazas() { std::memset(bajtok(), 0, TerkepBajtok); }

void TerkepFajlEllenorzes(const std::filesystem::path& fajl) {
    if (nevFoglalt(fajl) && !fajlAllapot(fajl))
        fajlHiba(fajl, "nem közönséges fájl (hanem mappa, FIFO vagy eszköz), ezért térkép nem olvasható belőle "
                       "és nem menthető a helyére");
}

void TerkepBetoltese(TerkepAdat& adat, const std::filesystem::path& fajl) {
    // Only a free name is the empty map: a folder there is no more "no map" than a FIFO.
    if (!nevFoglalt(fajl)) return;
    TerkepFajlEllenorzes(fajl);
    // A whole map file goes straight into the store: one read, no second copy.
    if (fajlElejeOlvasasHaTeljes(fajl, adat.bajtok(), TerkepBajtok) == TerkepBajtok) return;
    // A short one (or one that shrank meanwhile) through a buffer, so that a failed open or
    // read leaves the store alone and only the bytes the file has replace its start.
    std::unique_ptr<unsigned char[]> puffer(new unsigned char[TerkepBajtok]);
    std::size_t olvasott = fajlElejeOlvasas(fajl, puffer.get(), TerkepBajtok);
    std::memcpy(adat.bajtok(), puffer.get(), olvasott);
    if (olvasott < TerkepBajtok)
        fajlHiba(fajl, "olvasás a fájl végén túl: a térképfájl " + std::to_string(olvasott) +
                           " bájtos, " + std::to_string(TerkepBajtok) + " bájtosnak kell lennie");
}

void TerkepMentese(const TerkepAdat& adat, const std::filesystem::path& fajl) {
    fajlIrasAtomikus(fajl, adat.bajtok(), TerkepBajtok);
}

bool ObjektumFelvetelCsendes(MezoRecord& mezo, std::uint8_t kategoria, std::uint16_t szam) {
    for (auto& slot : mezo.slotok) {
        if (slot.kategoria == 0) {
            slot.kategoria = kategoria;
            slot.szam = szam;
            return true;
        }
    }
    return false;
}

bool ObjektumFelvetel(TerkepAdat& adat, int x, int y, std::uint8_t kategoria, std::uint16_t szam) {
    ObjektumFelvetelCsendes(adat.mezo(x, y), kategoria, szam);
    return true;
}

} // namespace vod
