#include "io/JoinmapUnit.h"

#include "model/Fajl.h"
#include "model/Hiba.h"
#include "model/Vektor.h"

#include <array>
#include <bit>
#include <cstring>
#ifdef VOD_SSE2
#include <emmintrin.h>
#endif
#include <memory>
#include <string>
#include <utility>

namespace vod {

namespace {

using ObjektumKategoria::Epulet, ObjektumKategoria::Oltar, ObjektumKategoria::Runako,
    ObjektumKategoria::Templom;

// The cells where an altar from another map (numbered below 10, on terrain 6) is merged
// as a temple.
constexpr std::array<std::pair<int, int>, 22> TemplomHelyek{{
    {100, 79},
    {184, 29}, {183, 30}, {185, 30}, {185, 31}, {184, 31}, {182, 32}, {184, 32},
    {186, 58}, {185, 59}, {187, 59}, {186, 60}, {187, 60}, {186, 61}, {184, 61},
    {187, 104}, {186, 105}, {188, 105}, {187, 106}, {188, 106}, {187, 107}, {185, 107},
}};

// A source file of W columns, read whole before the map is touched.
std::unique_ptr<MezoRecord[]> forrasBeolvasasa(const std::filesystem::path& fajl, int W) {
    const std::size_t kell = static_cast<std::size_t>(W) * OszlopBajtok;
    std::unique_ptr<MezoRecord[]> forras(new MezoRecord[static_cast<std::size_t>(W) * Sorok]);
    std::size_t olvasott = fajlElejeOlvasas(fajl, forras.get(), kell);
    if (olvasott < kell)
        fajlHiba(fajl, "olvasás a fájl végén túl: a fájl " + std::to_string(olvasott) +
                           " bájtos, egy " + std::to_string(W) +
                           " oszlopos térképfájlnak legalább " + std::to_string(kell) +
                           " bájtosnak kell lennie");
    return forras;
}

// The 20 slots of one map cell while the objects of a source cell are merged into it.
// Each slot is held as its 4 file bytes in one word (category, spare, number), so a
// presence check is one masked compare per slot that the compiler can run side by side;
// a dense cell meets 20 source objects and checks 20 slots for each.
class CellaSlotjai {
public:
    explicit CellaSlotjai(const MezoRecord& d) {
        std::memcpy(w_, d.slotok, sizeof d.slotok);
        w_[SlotokSzama] = 0;
        std::uint32_t nullas, mas;
        maszkok(0, 0, ures_, nullas, mas); // the slots of category 0
    }
    void visszairas(MezoRecord& d) const { std::memcpy(d.slotok, w_, sizeof d.slotok); }

    // One source object; d gives the cell's terrain (after the terrain step) and its date
    // (before this cell's merge raises it). Returns whether a slot was cleared or written.
    //
    // The rules are worked out on bit masks over the 20 slots (bit i: slot i + 1) instead of
    // branches per slot: which rule applies and how a comparison comes out is close to random
    // on a dense map, and a wrong guess costs more than the whole mask arithmetic.
    bool beolvasztas(const MezoRecord& d, int oszlop, int sor, std::uint8_t kat,
                     std::uint16_t szam, std::uint16_t forrasDatum) {
        // A temple site: no altar rules, straight to the presence check.
        const bool templom = kat == Oltar && d.terep == 6 && szam < 10 && TemplomHely(oszlop, sor);
        const bool epulet = kat == Epulet;
        const bool egyediek = !templom && (kat == Oltar || kat == Runako || kat == Templom);
        kat = templom ? Templom : kat;

        std::uint32_t torles = 0, atvevo = 0; // slots to clear; slots whose number is taken over
        if (epulet || egyediek) {
            std::uint32_t azonos, nullas, mas; // same category; number 0; another number
            maszkok(kat, szam, azonos, nullas, mas);
            const std::uint32_t szamos = azonos & ~nullas; // same category with a number
            if (epulet) {
                // A numbered building replaces an unnumbered one; an unnumbered one from the
                // source is the numbered one already here.
                torles = szam != 0 ? azonos & nullas : 0;
                atvevo = szam == 0 ? szamos : 0;
            } else {
                // A numbered one replaces an unnumbered one; of two numbers the newer map's
                // stays.
                const std::uint32_t ketSzam = szam != 0 ? szamos & mas : 0;
                const bool ujabb = d.datum < forrasDatum;
                torles = (szam != 0 ? azonos & nullas : 0) | (ujabb ? ketSzam : 0);
                atvevo = (szam == 0 ? szamos : 0) | (ujabb ? 0 : ketSzam);
            }
        }
        // Every comparison used the number passed in; of several slots taken over the last wins.
        const std::uint16_t ujSzam =
            atvevo ? static_cast<std::uint16_t>(w_[31 - std::countl_zero(atvevo)] >> 16) : szam;
        if (torles) {
            for (int i = 0; i < SlotokSzama; ++i)
                w_[i] &= ((torles >> i) & 1u) ? TartalekMaszk : ~0u;
            ures_ |= torles;
        }

        // Present already, or into the first empty slot, or over slot 20 of a full cell.
        // A present object is written into the scratch word behind the slots.
        const std::uint32_t kulcs = kat | static_cast<std::uint32_t>(ujSzam) << 16;
        const bool megvan = megvanMar(kulcs);
        const int hova =
            megvan ? SlotokSzama : std::countr_zero(ures_ | 1u << (SlotokSzama - 1));
        w_[hova] = (w_[hova] & TartalekMaszk) | kulcs;
        ures_ &= ~(1u << hova);
        return torles != 0 || !megvan;
    }

private:
    static constexpr std::uint32_t TartalekMaszk = 0x0000FF00u; // the slot's spare byte stays

#ifdef VOD_SSE2
    // The 20 slots as five vectors of four: one compare gives four bits of a mask.
    template <typename F>
    std::uint32_t maszk(F f) const {
        std::uint32_t m = 0;
        for (int j = 0; j < SlotokSzama / 4; ++j) {
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(w_ + 4 * j));
            m |= static_cast<std::uint32_t>(_mm_movemask_ps(_mm_castsi128_ps(f(x)))) << (4 * j);
        }
        return m;
    }
    void maszkok(std::uint8_t kat, std::uint16_t szam, std::uint32_t& azonos, std::uint32_t& nullas,
                 std::uint32_t& mas) const {
        const __m128i k = _mm_set1_epi32(kat), sz = _mm_set1_epi32(szam), also = _mm_set1_epi32(0xFF);
        azonos = maszk([&](__m128i x) { return _mm_cmpeq_epi32(_mm_and_si128(x, also), k); });
        nullas = maszk([&](__m128i x) { return _mm_cmpeq_epi32(_mm_srli_epi32(x, 16), _mm_setzero_si128()); });
        mas = ~maszk([&](__m128i x) { return _mm_cmpeq_epi32(_mm_srli_epi32(x, 16), sz); }) & TeliMaszk;
    }
    bool megvanMar(std::uint32_t kulcs) const {
        const __m128i k = _mm_set1_epi32(static_cast<int>(kulcs)), m = _mm_set1_epi32(~TartalekMaszk);
        return maszk([&](__m128i x) { return _mm_cmpeq_epi32(_mm_and_si128(x, m), k); }) != 0;
    }
#else
    void maszkok(std::uint8_t kat, std::uint16_t szam, std::uint32_t& azonos, std::uint32_t& nullas,
                 std::uint32_t& mas) const {
        azonos = nullas = mas = 0;
        for (int i = 0; i < SlotokSzama; ++i) {
            const std::uint32_t w = w_[i];
            azonos |= static_cast<std::uint32_t>((w & 0xFFu) == kat) << i;
            nullas |= static_cast<std::uint32_t>((w >> 16) == 0) << i;
            mas |= static_cast<std::uint32_t>((w >> 16) != szam) << i;
        }
    }
    bool megvanMar(std::uint32_t kulcs) const {
        unsigned van = 0;
        for (int i = 0; i < SlotokSzama; ++i) van |= (w_[i] & ~TartalekMaszk) == kulcs;
        return van != 0;
    }
#endif
    static constexpr std::uint32_t TeliMaszk = (1u << SlotokSzama) - 1;
    std::uint32_t w_[SlotokSzama + 1];
    std::uint32_t ures_ = 0; // bit i: slot i + 1 is empty
};
static_assert(sizeof(ObjektumSlot) == sizeof(std::uint32_t));

// Of the source cell's slots: bit i of teendo (slot i + 1) when it holds an object that may
// change something here. An object can be passed over when the cell's slot i + 1 holds the
// same category and number already and the category has no merge rules (buildings, altars,
// rune stones, temples); slot 20 is never passed over.
std::uint32_t teendoSlotok(const MezoRecord& f, const MezoRecord& d) {
    std::uint32_t fw[SlotokSzama], dw[SlotokSzama];
    std::memcpy(fw, f.slotok, sizeof fw);
    std::memcpy(dw, d.slotok, sizeof dw);
    std::uint32_t kitoltott = 0, marVan = 0;
#ifdef VOD_SSE2
    const __m128i kat = _mm_set1_epi32(0xFF), nemTartalek = _mm_set1_epi32(static_cast<int>(0xFFFF00FFu));
    for (int j = 0; j < SlotokSzama / 4; ++j) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(fw + 4 * j));
        const __m128i e = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dw + 4 * j));
        const __m128i k = _mm_and_si128(a, kat);
        const __m128i szabalyos =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi32(k, _mm_set1_epi32(Epulet)), _mm_cmpeq_epi32(k, _mm_set1_epi32(Oltar))),
                         _mm_or_si128(_mm_cmpeq_epi32(k, _mm_set1_epi32(Runako)), _mm_cmpeq_epi32(k, _mm_set1_epi32(Templom))));
        const __m128i azonos = _mm_cmpeq_epi32(_mm_and_si128(a, nemTartalek), _mm_and_si128(e, nemTartalek));
        const auto bitek = [](__m128i v) { return static_cast<std::uint32_t>(_mm_movemask_ps(_mm_castsi128_ps(v))); };
        kitoltott |= (~bitek(_mm_cmpeq_epi32(k, _mm_setzero_si128())) & 0xFu) << (4 * j);
        marVan |= (bitek(_mm_andnot_si128(szabalyos, azonos))) << (4 * j);
    }
#else
    for (int i = 0; i < SlotokSzama; ++i) {
        const std::uint32_t k = fw[i] & 0xFFu;
        const bool szabalyos = k == Epulet || k == Oltar || k == Runako || k == Templom;
        kitoltott |= static_cast<std::uint32_t>(k != 0) << i;
        marVan |= static_cast<std::uint32_t>((fw[i] & 0xFFFF00FFu) == (dw[i] & 0xFFFF00FFu) && !szabalyos) << i;
    }
#endif
    return kitoltott & ~(marVan & ((1u << (SlotokSzama - 1)) - 1));
}

} // namespace

bool BeolvasztasSzelesseg(int W) {
    for (int w : BeolvasztasiSzelessegek)
        if (W == w) return true;
    return false;
}

bool TemplomHely(int oszlop, int sor) {
    for (const auto& [x, y] : TemplomHelyek)
        if (x == oszlop && y == sor) return true;
    return false;
}

bool ObjektumBeolvasztas(TerkepAdat& adat, int oszlop, int sor, std::uint8_t kategoria,
                         std::uint16_t szam, std::uint16_t forrasDatum) {
    MezoRecord& d = adat.mezo(oszlop, sor);
    CellaSlotjai slotok(d);
    bool valtozott = slotok.beolvasztas(d, oszlop, sor, kategoria, szam, forrasDatum);
    if (valtozott) slotok.visszairas(d);
    return valtozott;
}

void TerkepBeolvasztas(Terkep& terkep, const std::filesystem::path& fajl, int W) {
    if (!BeolvasztasSzelesseg(W))
        fajlHiba(fajl, "nem beolvasztható térképszélesség: " + std::to_string(W) +
                           " (840, 628, 500 vagy 428 oszlop lehet)");
    const auto forras = forrasBeolvasasa(fajl, W);
    // Destination terrain that any source terrain overwrites: 0 always, 15 too at full width.
    const bool ures15 = W == Oszlopok;

    TerkepAdat& adat = terkep.adat;
    bool osszesValtozott = false;
    for (int c = 0; c < W; ++c) {
        for (int r = 0; r < Sorok; ++r) {
            const MezoRecord& s = forras[static_cast<std::size_t>(c) * Sorok + r];
            MezoRecord& d = adat.mezo(c, r);

            // Written as selections rather than branches: on a dense map which way a cell
            // goes is close to random.
            const bool terepUj = s.terep != 0 && ((s.terep != d.terep && d.datum < s.datum) ||
                                                  d.terep == 0 || (ures15 && d.terep == 15));
            d.terep = terepUj ? s.terep : d.terep;
            // Known flags and region ids fill gaps; they do not make the cell newer.
            d.ismert = d.ismert != 0 ? d.ismert : static_cast<std::uint8_t>(s.ismert != 0);
            d.taj = d.taj != 0 ? d.taj : s.taj;

            bool valtozott = terepUj;
            // Source objects that stand in the same slot here already, in a category without
            // rules, cannot change anything: no rule clears that slot and no write lands on it
            // (writes go to empty slots, or to slot 20 of a full cell, which is never passed
            // over). Two copies of one world share most objects, so most of the work goes.
            std::uint32_t teendo = teendoSlotok(s, d);
            if (teendo) {
                CellaSlotjai slotok(d);
                bool slotValtozott = false;
                for (; teendo; teendo &= teendo - 1) {
                    const ObjektumSlot& slot = s.slotok[std::countr_zero(teendo)];
                    slotValtozott |= slotok.beolvasztas(d, c, r, slot.kategoria, slot.szam, s.datum);
                }
                slotok.visszairas(d);
                valtozott |= slotValtozott;
            }

            d.datum = valtozott && d.datum < s.datum ? s.datum : d.datum;
            osszesValtozott |= valtozott;
        }
    }
    if (osszesValtozott) terkep.TerkepValtozott = true;
}

void JeloltBeolvasztas(Terkep& terkep, const std::filesystem::path& fajl) {
    const auto forras = forrasBeolvasasa(fajl, Oszlopok);
    MezoRecord* d = terkep.adat.cellak();
    for (std::size_t i = 0; i < static_cast<std::size_t>(Oszlopok) * Sorok; ++i) {
        if (forras[i].jelolt != 0 && d[i].jelolt == 0) {
            d[i].jelolt = 1;
            terkep.TerkepValtozott = true;
        }
    }
}

} // namespace vod
