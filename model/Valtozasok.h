#pragma once
// What a change of the map changed: the cells with any byte changed and, for each, which of
// its parts. A whole-map command (an import, a text dump read, a merge) compares the store
// before and after it cell by cell; a one-cell command compares its cell.

#include "model/Terkep.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vod {

// The parts of a cell, as bits. A change of a spare byte of the cell alone is a change of the
// cell in none of these parts (MezoResz::Semmi); a slot's spare byte belongs to the objects.
namespace MezoResz {
inline constexpr std::uint8_t Semmi = 0;
inline constexpr std::uint8_t Terep = 1;
inline constexpr std::uint8_t Objektumok = 2;
inline constexpr std::uint8_t Taj = 4;
inline constexpr std::uint8_t Ismert = 8;
inline constexpr std::uint8_t Jelolt = 16;
inline constexpr std::uint8_t Datum = 32;
} // namespace MezoResz

// Whether the two records differ in any byte.
bool MezoElter(const MezoRecord& a, const MezoRecord& b);
// The parts in which the two records differ (MezoResz bits).
std::uint8_t MezoReszek(const MezoRecord& a, const MezoRecord& b);

struct TerkepValtozasok {
    // Cells with any byte changed (spare bytes included), and of those the ones whose
    // terrain, objects (any byte of the 20 slots), region, known flag, marked flag or date
    // changed; a cell counts once in each part it changed in.
    long mezok = 0;
    long terep = 0;
    long objektumok = 0;
    long taj = 0;
    long ismert = 0;
    long jelolt = 0;
    long datum = 0;
    // The changed cells as x * 128 + y, in store order (column by column), and beside each
    // the parts it changed in (MezoResz bits).
    std::vector<std::uint32_t> cellak;
    std::vector<std::uint8_t> reszek;

    // Adds a changed cell with its parts (cells come in store order).
    void felvetel(std::uint32_t hely, std::uint8_t r);
    bool operator==(const TerkepValtozasok&) const = default;
};

TerkepValtozasok TerkepOsszevetes(const TerkepAdat& elotte, const TerkepAdat& utana);

// "Megváltozott mezők: 1234 (terep 56, objektumok 789, tájegység 0, ismert 12, jelölt 3,
// dátum 1200)", UTF-8 like every message, without a line end.
std::string ValtozasSor(const TerkepValtozasok& v);
// The same counts after "Eltérő mezők: ": two maps compared, neither of them changed.
std::string ElteresSor(const TerkepValtozasok& v);
// The words of the change line for the parts given (MezoResz bits), in the line's order,
// joined by commas without blanks: "terep,dátum"; empty for none.
std::string ReszSzavak(std::uint8_t reszek);

} // namespace vod
