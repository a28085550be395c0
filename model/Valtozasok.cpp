// The comparison of two stores, cell by cell.

#include "model/Valtozasok.h"

#include <cstring>

namespace vod {

namespace {
constexpr std::size_t Cellak = static_cast<std::size_t>(Oszlopok) * Sorok;

// The parts in the change line's order, with its words: the line and the per-cell lists of a
// comparison name them alike.
struct ReszSzo {
    std::uint8_t resz;
    const char* szo;
    long TerkepValtozasok::*szam;
};
constexpr ReszSzo ReszSzoLista[] = {
    {MezoResz::Terep, "terep", &TerkepValtozasok::terep},
    {MezoResz::Objektumok, "objektumok", &TerkepValtozasok::objektumok},
    {MezoResz::Taj, "tájegység", &TerkepValtozasok::taj},
    {MezoResz::Ismert, "ismert", &TerkepValtozasok::ismert},
    {MezoResz::Jelolt, "jelölt", &TerkepValtozasok::jelolt},
    {MezoResz::Datum, "dátum", &TerkepValtozasok::datum},
};

std::string szamSor(const char* cim, const TerkepValtozasok& v) {
    std::string s = cim + std::to_string(v.mezok) + " (";
    for (const auto& r : ReszSzoLista) {
        if (r.resz != MezoResz::Terep) s += ", ";
        s += r.szo;
        s += ' ';
        s += std::to_string(v.*r.szam);
    }
    return s + ")";
}
} // namespace

bool MezoElter(const MezoRecord& a, const MezoRecord& b) {
    // Eleven 8-byte words without a branch per byte: the whole-map comparison runs over every
    // cell of the store.
    static_assert(sizeof(MezoRecord) % 8 == 0);
    const auto* p = reinterpret_cast<const unsigned char*>(&a);
    const auto* q = reinterpret_cast<const unsigned char*>(&b);
    std::uint64_t kulonbseg = 0;
    for (std::size_t i = 0; i < sizeof(MezoRecord); i += 8) {
        std::uint64_t u, v;
        std::memcpy(&u, p + i, 8);
        std::memcpy(&v, q + i, 8);
        kulonbseg |= u ^ v;
    }
    return kulonbseg != 0;
}

std::uint8_t MezoReszek(const MezoRecord& a, const MezoRecord& b) {
    std::uint8_t r = MezoResz::Semmi;
    if (a.terep != b.terep) r |= MezoResz::Terep;
    if (std::memcmp(a.slotok, b.slotok, sizeof a.slotok) != 0) r |= MezoResz::Objektumok;
    if (a.taj != b.taj) r |= MezoResz::Taj;
    if (a.ismert != b.ismert) r |= MezoResz::Ismert;
    if (a.jelolt != b.jelolt) r |= MezoResz::Jelolt;
    if (a.datum != b.datum) r |= MezoResz::Datum;
    return r;
}

void TerkepValtozasok::felvetel(std::uint32_t hely, std::uint8_t r) {
    ++mezok;
    cellak.push_back(hely);
    reszek.push_back(r);
    terep += (r & MezoResz::Terep) != 0;
    objektumok += (r & MezoResz::Objektumok) != 0;
    taj += (r & MezoResz::Taj) != 0;
    ismert += (r & MezoResz::Ismert) != 0;
    jelolt += (r & MezoResz::Jelolt) != 0;
    datum += (r & MezoResz::Datum) != 0;
}

TerkepValtozasok TerkepOsszevetes(const TerkepAdat& elotte, const TerkepAdat& utana) {
    TerkepValtozasok v;
    const MezoRecord* a = elotte.cellak();
    const MezoRecord* b = utana.cellak();
    for (std::size_t i = 0; i < Cellak; ++i) {
        // Most cells of most commands are unchanged: one compare of the record decides.
        if (!MezoElter(a[i], b[i])) continue;
        v.felvetel(static_cast<std::uint32_t>(i), MezoReszek(a[i], b[i]));
    }
    return v;
}

std::string ValtozasSor(const TerkepValtozasok& v) { return szamSor("Megváltozott mezők: ", v); }

std::string ElteresSor(const TerkepValtozasok& v) { return szamSor("Eltérő mezők: ", v); }

std::string ReszSzavak(std::uint8_t reszek) {
    std::string s;
    for (const auto& r : ReszSzoLista) {
        if (!(reszek & r.resz)) continue;
        if (!s.empty()) s += ',';
        s += r.szo;
    }
    return s;
}

} // namespace vod
