#pragma once
// The name list vod.lst: object names per category and region names. Names are kept as
// the cp1250 bytes of the file.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace vod {

struct ObjektumNevRecord {
    std::uint8_t kategoria; // 1..17
    std::uint16_t szam;
    std::string nev;        // at most 30 characters
};

struct TajegysegRecord {
    std::uint16_t id;
    std::string nev; // at most 40 characters
};

struct Nevlista {
    std::vector<ObjektumNevRecord> ObjektumNevek;
    std::vector<TajegysegRecord> Tajegysegek;
};

inline constexpr int RegioKod = 999;

// Reads the file into the lists (appending, in file order). A missing file leaves them empty.
// A code or number that is not an integer throws VodHiba; the entries before it stay.
void NevlistaBetoltese(Nevlista& lista, const std::filesystem::path& fajl);

// The name of the first entry with this category and number; empty when there is none.
std::string ObjektumNev(const Nevlista& lista, int kategoria, int szam);

// "<name> (#id)", "ISMERETLEN TÁJ (#id)" when the id has no entry, empty without any region.
std::string TajSzoveg(const Nevlista& lista, std::uint16_t id);

} // namespace vod
