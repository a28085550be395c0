// The comparison of two stores, cell by cell.

#include "model/Valtozasok.h"

#include <cstring>

namespace vod {

namespace {
constexpr std::size_t Cellak = static_cast<std::size_t>(Oszlopok) * Sorok;
} // namespace

TerkepValtozasok TerkepOsszevetes(const TerkepAdat& elotte, const TerkepAdat& utana) {
    TerkepValtozasok v;
    const MezoRecord* a = elotte.cellak();
    const MezoRecord* b = utana.cellak();
    for (std::size_t i = 0; i < Cellak; ++i) {
        // Most cells of most commands are unchanged: one compare of the record decides.
        if (std::memcmp(&a[i], &b[i], sizeof(MezoRecord)) == 0) continue;
        ++v.mezok;
        v.cellak.push_back(static_cast<std::uint32_t>(i));
        if (a[i].terep != b[i].terep) ++v.terep;
        if (std::memcmp(a[i].slotok, b[i].slotok, sizeof a[i].slotok) != 0) ++v.objektumok;
        if (a[i].taj != b[i].taj) ++v.taj;
        if (a[i].ismert != b[i].ismert) ++v.ismert;
        if (a[i].jelolt != b[i].jelolt) ++v.jelolt;
        if (a[i].datum != b[i].datum) ++v.datum;
    }
    return v;
}

std::string ValtozasSor(const TerkepValtozasok& v) {
    return "Megváltozott mezők: " + std::to_string(v.mezok) + " (terep " + std::to_string(v.terep) +
           ", objektumok " + std::to_string(v.objektumok) + ", tájegység " + std::to_string(v.taj) +
           ", ismert " + std::to_string(v.ismert) + ", jelölt " + std::to_string(v.jelolt) + ", dátum " +
           std::to_string(v.datum) + ")";
}

} // namespace vod
