#pragma once
// One cell of the map, byte for byte as it stands in vod.dat.

#include <bit>
#include <cstddef>
#include <cstdint>

namespace vod {

constexpr int Oszlopok = 840;   // map columns
constexpr int Sorok = 128;      // map rows
constexpr int SlotokSzama = 20; // object slots of a cell

// ObjektumKategoria: the category byte of an object slot. Named bytes rather than an enum
// class: the slot stores the byte as the file has it (values above 17 too), and every reader
// compares and copies it as that byte.
namespace ObjektumKategoria {
inline constexpr std::uint8_t Ures = 0; // empty slot
inline constexpr std::uint8_t Noveny = 1;
inline constexpr std::uint8_t Masznivalo = 2;
inline constexpr std::uint8_t Vizlelohely = 3;
inline constexpr std::uint8_t Epulet = 4;
inline constexpr std::uint8_t GodorKo = 5;
inline constexpr std::uint8_t Szornyfeszek = 6;
inline constexpr std::uint8_t Oltar = 7;
inline constexpr std::uint8_t Labirintus = 8;
inline constexpr std::uint8_t Runako = 9;
inline constexpr std::uint8_t KohoKemence = 10;
inline constexpr std::uint8_t KupBarlang = 11;
inline constexpr std::uint8_t EpithetoTerkapu = 12;
inline constexpr std::uint8_t Templom = 13;
inline constexpr std::uint8_t CsatamezoTabor = 14;
inline constexpr std::uint8_t TKKuldetesado = 15;
inline constexpr std::uint8_t TKHelyszin = 16;
inline constexpr std::uint8_t NJK = 17;
} // namespace ObjektumKategoria
constexpr int KategoriakSzama = ObjektumKategoria::NJK;

constexpr int TerepTipusokSzama = 25; // terrain types 0..24: tiles, overview colours, edit commands

static_assert(std::endian::native == std::endian::little,
              "vod.dat is a raw little-endian memory image");

struct ObjektumSlot {
    std::uint8_t kategoria; // 0 = empty slot, 1..17 = category
    std::uint8_t tartalek;  // spare, moved along with the slot
    std::uint16_t szam;     // object number within the category
};

// Empties a slot; its spare byte stays as it was, as every command that empties a slot keeps it.
inline void SlotUrites(ObjektumSlot& s) {
    s.kategoria = ObjektumKategoria::Ures;
    s.szam = 0;
}

struct MezoRecord {
    std::uint8_t terep;    // Tereptipus
    std::uint8_t tartalek; // spare
    std::uint16_t datum;   // TerkepDatum, 0 = unknown
    std::uint8_t ismert;   // 0 = unknown cell
    std::uint8_t jelolt;   // 0 = not marked
    ObjektumSlot slotok[SlotokSzama]; // slot k (1-based) is slotok[k - 1]
    std::uint16_t taj;     // region id, 0 = none
};

static_assert(sizeof(ObjektumSlot) == 4);
static_assert(offsetof(ObjektumSlot, kategoria) == 0);
static_assert(offsetof(ObjektumSlot, tartalek) == 1);
static_assert(offsetof(ObjektumSlot, szam) == 2);

// A slot read as one word of its 4 file bytes (category | spare << 8 | number << 16) and
// masked with this keeps its category and number: the object it holds. Slots are compared
// so, a whole slot at a time, wherever the spare byte must not count.
constexpr std::uint32_t SlotMaszkTartalekNelkul = 0xFFFF00FFu;
static_assert(SlotMaszkTartalekNelkul == (0xFFu << 8 * offsetof(ObjektumSlot, kategoria) |
                                          0xFFFFu << 8 * offsetof(ObjektumSlot, szam)));

static_assert(sizeof(MezoRecord) == 88);
static_assert(offsetof(MezoRecord, terep) == 0);
static_assert(offsetof(MezoRecord, tartalek) == 1);
static_assert(offsetof(MezoRecord, datum) == 2);
static_assert(offsetof(MezoRecord, ismert) == 4);
static_assert(offsetof(MezoRecord, jelolt) == 5);
static_assert(offsetof(MezoRecord, slotok) == 6);
static_assert(offsetof(MezoRecord, taj) == 86);

constexpr std::size_t OszlopBajtok = Sorok * sizeof(MezoRecord);       // 11,264
constexpr std::size_t TerkepBajtok = Oszlopok * OszlopBajtok;          // 9,461,760
static_assert(TerkepBajtok == 9461760);

inline bool TerkepenBelul(long long x, long long y) {
    return x >= 0 && x < Oszlopok && y >= 0 && y < Sorok;
}

} // namespace vod
