#pragma once
// The map store TerkepAdat, its flag planes, the names of the two map files, and the map
// file's load and save.

#include "model/FajlNevek.h"
#include "model/MezoRecord.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace vod {

// 840 x 128 cells, column-major, one contiguous block that is at the same time the file image.
class TerkepAdat {
public:
    TerkepAdat();
    TerkepAdat(const TerkepAdat& masik);
    TerkepAdat& operator=(const TerkepAdat& masik);
    TerkepAdat(TerkepAdat&&) noexcept = default;
    TerkepAdat& operator=(TerkepAdat&&) noexcept = default;

    // Callers keep x within 0..839 and y within 0..127.
    MezoRecord& mezo(int x, int y) { return cellak_[static_cast<std::size_t>(x) * Sorok + y]; }
    const MezoRecord& mezo(int x, int y) const {
        return cellak_[static_cast<std::size_t>(x) * Sorok + y];
    }

    MezoRecord* cellak() { return cellak_.get(); }
    const MezoRecord* cellak() const { return cellak_.get(); }
    unsigned char* bajtok() { return reinterpret_cast<unsigned char*>(cellak_.get()); }
    const unsigned char* bajtok() const {
        return reinterpret_cast<const unsigned char*>(cellak_.get());
    }

    void nullazas(); // every cell all zero

private:
    std::unique_ptr<MezoRecord[]> cellak_;
};

// A flag plane beside the store (search hits, fog): one byte per cell, x * 128 + y.
struct FlagTerkep {
    std::array<std::uint8_t, Oszlopok * Sorok> flagek{};
    std::uint8_t& operator()(int x, int y) { return flagek[static_cast<std::size_t>(x) * Sorok + y]; }
    std::uint8_t operator()(int x, int y) const {
        return flagek[static_cast<std::size_t>(x) * Sorok + y];
    }
    void nullazas() { flagek.fill(0); }
};

// Throws VodHiba when something other than a regular file stands at the map's name (a
// folder, a FIFO, a device): no map is read from it and none is saved in its place.
void TerkepFajlEllenorzes(const std::filesystem::path& fajl);

// Reads the first 9,461,760 bytes of the file into the store when the file exists;
// a free name (nothing at all there) leaves the store as it is, anything else that is not a
// regular file is refused (TerkepFajlEllenorzes). A shorter file puts the bytes it has at the
// start of the store (the rest keeps its content) and throws VodHiba.
void TerkepBetoltese(TerkepAdat& adat, const std::filesystem::path& fajl);
// Writes the whole store atomically (see fajlIrasAtomikus).
void TerkepMentese(const TerkepAdat& adat, const std::filesystem::path& fajl);

// Puts (category, number) into the first slot whose category is 0, leaving the slot's
// spare byte alone. Returns false when all 20 slots are taken (the cell is unchanged).
// The game map import uses this form.
bool ObjektumFelvetelCsendes(MezoRecord& mezo, std::uint8_t kategoria, std::uint16_t szam);
// The same into cell (x, y); true: the map counts as changed, whether or not the object found
// a slot.
bool ObjektumFelvetel(TerkepAdat& adat, int x, int y, std::uint8_t kategoria, std::uint16_t szam);

} // namespace vod
