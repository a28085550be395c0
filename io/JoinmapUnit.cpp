#include "io/JoinmapUnit.h"

#include "model/Fajl.h"
#include "model/Hiba.h"
#include "model/Retesz.h"
#include "model/Vektor.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <exception>
#include <functional>
#ifdef VOD_SSE2
#include <emmintrin.h>
#endif
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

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

// A source file shorter than W columns.
[[noreturn]] void rovidFajl(const std::filesystem::path& fajl, std::size_t olvasott, int W) {
    fajlHiba(fajl, "olvasás a fájl végén túl: a fájl " + std::to_string(olvasott) + " bájtos, egy " +
                       std::to_string(W) + " oszlopos térképfájlnak legalább " +
                       std::to_string(static_cast<std::size_t>(W) * OszlopBajtok) + " bájtosnak kell lennie");
}

// A source file of W columns, read whole before the map is touched.
std::unique_ptr<MezoRecord[]> forrasBeolvasasa(const std::filesystem::path& fajl, int W) {
    const std::size_t kell = static_cast<std::size_t>(W) * OszlopBajtok;
    std::unique_ptr<MezoRecord[]> forras(new MezoRecord[static_cast<std::size_t>(W) * Sorok]);
    std::size_t olvasott = fajlElejeOlvasas(fajl, forras.get(), kell);
    if (olvasott < kell) rovidFajl(fajl, olvasott, W);
    return forras;
}

// The 20 slots of one map cell while the objects of a source cell are merged into it.
// Each slot is held as a key word: its category and number as the file has them
// (category | number << 16), the spare byte masked off; the spare bytes never change, so
// they go back from the cell as it was. A presence check is then one compare per slot that
// runs four slots at a time; a dense cell meets 20 source objects and checks 20 slots for
// each.
class CellaSlotjai {
public:
    explicit CellaSlotjai(const MezoRecord& d) {
        std::memcpy(eredeti_, d.slotok, sizeof d.slotok);
        for (int i = 0; i < SlotokSzama; ++i) k_[i] = eredeti_[i] & SlotMaszkTartalekNelkul;
        k_[SlotokSzama] = 0;
        ures_ = maszk(Kategoria, 0);
        nullas_ = maszk(~Kategoria, 0);
    }
    void visszairas(MezoRecord& d) const {
        std::uint32_t w[SlotokSzama];
        for (int i = 0; i < SlotokSzama; ++i) w[i] = k_[i] | (eredeti_[i] & ~SlotMaszkTartalekNelkul);
        std::memcpy(d.slotok, w, sizeof w);
    }

    // One source object, given by its slot word; d gives the cell's terrain (after the
    // terrain step) and its date (before this cell's merge raises it). Returns whether a
    // slot was cleared or written.
    bool beolvasztas(const MezoRecord& d, int oszlop, int sor, std::uint32_t slotSzo,
                     std::uint16_t forrasDatum) {
        std::uint32_t kulcs = slotSzo & SlotMaszkTartalekNelkul;
        const std::uint32_t kat = kulcs & Kategoria, szam = kulcs >> 16;
        // Buildings, altars, rune stones and temples have rules against the slots of their
        // own category (four categories of seventeen); they take the branch, and everything
        // else goes straight to the presence check.
        bool megvan, torolt = false;
        if (kat < 32 && ((SzabalyosKategoriak >> kat) & 1u) &&
            !(kat == Oltar && d.terep == 6 && szam < 10 && TemplomHely(oszlop, sor))) {
            megvan = szabalyok(d, kulcs, forrasDatum, torolt);
        } else {
            // An altar on a temple site is looked for and written as a temple, without the
            // altar rules.
            kulcs = kat == Oltar ? Templom | szam << 16 : kulcs;
            megvan = megvanMar(kulcs);
        }
        // Present already, or into the first empty slot, or over slot 20 of a full cell.
        // A present object is written into the scratch word behind the slots.
        const int hova = megvan ? SlotokSzama : std::countr_zero(ures_ | 1u << (SlotokSzama - 1));
        k_[hova] = kulcs;
        ures_ &= ~(1u << hova);
        nullas_ = (nullas_ & ~(1u << hova)) | static_cast<std::uint32_t>(szam == 0) << hova;
        return torolt || !megvan;
    }

private:
    static constexpr std::uint32_t Kategoria = 0xFFu;
    static constexpr std::uint32_t SzabalyosKategoriak =
        1u << Epulet | 1u << Oltar | 1u << Runako | 1u << Templom;

    // The rules for buildings, altars, rune stones and temples: clears the slots the source
    // object replaces, and returns whether the object is then present, either as it is or
    // with the number it takes over from a slot of its category. Every comparison uses the
    // number passed in. Slots holding the object itself are never cleared: a clear needs
    // number 0 against a numbered object, or another number.
    bool szabalyok(const MezoRecord& d, std::uint32_t kulcs, std::uint16_t forrasDatum, bool& torolt) {
        const std::uint32_t kat = kulcs & Kategoria, szam = kulcs >> 16;
        const std::uint32_t azonos = maszk(Kategoria, kat);   // same category
        const std::uint32_t ugyanaz = maszk(~0u, kulcs);       // same category and number
        const std::uint32_t szamos = azonos & ~nullas_;        // same category with a number
        const std::uint32_t masik = szamos & ~ugyanaz;         // ... with another number
        std::uint32_t torles, atvevo; // slots to clear; slots whose number is taken over
        if (kat == Epulet) {
            // A numbered building replaces an unnumbered one; an unnumbered one from the
            // source is the numbered one already here.
            torles = szam != 0 ? azonos & nullas_ : 0;
            atvevo = szam != 0 ? 0 : szamos;
        } else {
            // A numbered one replaces an unnumbered one; of two numbers the newer map's stays.
            const bool ujabb = d.datum < forrasDatum;
            torles = szam != 0 ? (azonos & nullas_) | (ujabb ? masik : 0) : 0;
            atvevo = szam != 0 ? (ujabb ? 0 : masik) : szamos;
        }
        if (torles) {
            ures_ |= torles;
            torolt = true;
            for (; torles; torles &= torles - 1) k_[std::countr_zero(torles)] = 0; // mostly one slot
        }
        // Taken over: the slot holds the object with that number, so it is present.
        return (ugyanaz | atvevo) != 0;
    }

#ifdef VOD_SSE2
    __m128i negyes(int j) const { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(k_ + 4 * j)); }
    // Bit i: slot i + 1 has (key & resz) == ertek.
    std::uint32_t maszk(std::uint32_t resz, std::uint32_t ertek) const {
        const __m128i r = _mm_set1_epi32(static_cast<int>(resz)), e = _mm_set1_epi32(static_cast<int>(ertek));
        const auto egy = [&](int j) {
            const __m128i v = _mm_cmpeq_epi32(_mm_and_si128(negyes(j), r), e);
            return static_cast<std::uint32_t>(_mm_movemask_ps(_mm_castsi128_ps(v))) << (4 * j);
        };
        return egy(0) | egy(1) | egy(2) | egy(3) | egy(4);
    }
    bool megvanMar(std::uint32_t kulcs) const {
        const __m128i k = _mm_set1_epi32(static_cast<int>(kulcs));
        const auto egy = [&](int j) { return _mm_cmpeq_epi32(negyes(j), k); };
        const __m128i van = _mm_or_si128(_mm_or_si128(_mm_or_si128(egy(0), egy(1)), _mm_or_si128(egy(2), egy(3))), egy(4));
        return _mm_movemask_epi8(van) != 0;
    }
#else
    std::uint32_t maszk(std::uint32_t resz, std::uint32_t ertek) const {
        std::uint32_t m = 0;
        for (int i = 0; i < SlotokSzama; ++i) m |= static_cast<std::uint32_t>((k_[i] & resz) == ertek) << i;
        return m;
    }
    bool megvanMar(std::uint32_t kulcs) const {
        unsigned van = 0;
        for (int i = 0; i < SlotokSzama; ++i) van |= k_[i] == kulcs;
        return van != 0;
    }
#endif
    std::uint32_t eredeti_[SlotokSzama]; // the cell's slot words as they were
    std::uint32_t k_[SlotokSzama + 1];   // the keys, and the scratch word behind them
    std::uint32_t ures_;                 // bit i: slot i + 1 is empty (category 0)
    std::uint32_t nullas_;               // bit i: slot i + 1 has number 0 (asked of used slots only)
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
    const __m128i kat = _mm_set1_epi32(0xFF), nemTartalek = _mm_set1_epi32(static_cast<int>(SlotMaszkTartalekNelkul));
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
        const bool azonos = (fw[i] & SlotMaszkTartalekNelkul) == (dw[i] & SlotMaszkTartalekNelkul);
        marVan |= static_cast<std::uint32_t>(azonos && !szabalyos) << i;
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
    bool valtozott = slotok.beolvasztas(d, oszlop, sor, kategoria | static_cast<std::uint32_t>(szam) << 16,
                                        forrasDatum);
    if (valtozott) slotok.visszairas(d);
    return valtozott;
}

bool CellaBeolvasztas(MezoRecord& d, const MezoRecord& s, int oszlop, int sor, int W) {
    // Destination terrain that any source terrain overwrites: 0 always, 15 too at full width.
    const bool ures15 = W == Oszlopok;
    // Written as selections rather than branches: on a dense map which way a cell goes is
    // close to random.
    const bool terepUj = s.terep != 0 && ((s.terep != d.terep && d.datum < s.datum) ||
                                          d.terep == 0 || (ures15 && d.terep == 15));
    d.terep = terepUj ? s.terep : d.terep;
    // Known flags and region ids fill gaps; they do not make the cell newer.
    d.ismert = d.ismert != 0 ? d.ismert : static_cast<std::uint8_t>(s.ismert != 0);
    d.taj = d.taj != 0 ? d.taj : s.taj;

    bool valtozott = terepUj;
    // Source objects that stand in the same slot here already, in a category without rules,
    // cannot change anything: no rule clears that slot and no write lands on it (writes go to
    // empty slots, or to slot 20 of a full cell, which is never passed over). Two copies of
    // one world share most objects, so most of the work goes.
    std::uint32_t teendo = teendoSlotok(s, d);
    if (teendo) {
        std::uint32_t szavak[SlotokSzama];
        std::memcpy(szavak, s.slotok, sizeof szavak);
        CellaSlotjai slotok(d);
        bool slotValtozott = false;
        for (; teendo; teendo &= teendo - 1)
            slotValtozott |= slotok.beolvasztas(d, oszlop, sor, szavak[std::countr_zero(teendo)], s.datum);
        if (slotValtozott) slotok.visszairas(d);
        valtozott |= slotValtozott;
    }

    d.datum = valtozott && d.datum < s.datum ? s.datum : d.datum;
    return valtozott;
}

namespace {

// The first cell at or after i (before vege) of the source that is not all zero, or vege. An
// all-zero source cell changes nothing (no terrain, known flag, region id or object to give),
// and the parts of the world another player has not seen are all zero. Neither traced nor
// checked in the fuzz build (see fuzz/egesz_terkep.txt): it runs over the whole source.
std::size_t uresCellakVege(const MezoRecord* forras, std::size_t i, std::size_t vege) {
    for (; i < vege; ++i) {
        std::uint64_t w[sizeof(MezoRecord) / 8];
        static_assert(sizeof(MezoRecord) % 8 == 0);
        std::memcpy(w, &forras[i], sizeof w);
        if (w[0] != 0) return i; // a seen cell has its terrain in the first word
        std::uint64_t vagy = 0;
        for (std::uint64_t x : w) vagy |= x;
        if (vagy != 0) return i;
    }
    return vege;
}

// Columns c0..c1-1 of a source W columns wide (column-major, as read) into the same columns
// of the map. Returns whether some cell's terrain or objects changed.
// jelentesek, when not null, gets each cell's report at x * 128 + y (left as it is, 0, for the
// all-zero source cells, which change nothing).
bool oszlopokBeolvasztasa(TerkepAdat& adat, const MezoRecord* forras, int c0, int c1, int W,
                          std::uint8_t* jelentesek) {
    bool osszesValtozott = false;
    const std::size_t vege = static_cast<std::size_t>(c1) * Sorok;
    for (std::size_t i = uresCellakVege(forras, static_cast<std::size_t>(c0) * Sorok, vege); i < vege;
         i = uresCellakVege(forras, i + 1, vege)) {
        const int c = static_cast<int>(i / Sorok), r = static_cast<int>(i % Sorok);
        const bool v = CellaBeolvasztas(adat.mezo(c, r), forras[i], c, r, W);
        if (jelentesek) jelentesek[i] = v;
        osszesValtozott |= v;
    }
    return osszesValtozott;
}

// At most this many threads, each with at least MinOszlopok columns: a thread's start costs
// about what a few columns of a dense map take.
constexpr int MaxReszek = 16;
constexpr int MinOszlopok = 32;

// What the shared merge below did: whether some cell changed, and how many bytes its shares
// read (all of them when there was nothing to read).
struct ReszekEredmenye {
    bool valtozott = false;
    std::size_t olvasott = 0;
};

// The merge of a source W columns wide (W x 128 cells in forras) into the map, its columns
// shared out among the processor's cores: each cell is merged from its own source cell alone,
// and a dense map takes some 20 ms on one. When olvaso is given, each share first reads its own
// columns into forras with it (olvaso(first byte, bytes) gives the count it read), and no
// cell changes before every share is read whole: an error of a read is thrown once every share
// is done, and a source read short leaves the map as it was (the caller tells it by the count).
// A share whose thread cannot be started is done on this thread. legfeljebbReszek, when above 0,
// takes the place of the count of cores.
using ReszOlvaso = std::function<std::size_t(std::size_t, std::size_t)>;
ReszekEredmenye reszenkentBeolvasztas(TerkepAdat& adat, const MezoRecord* forras, int W, const ReszOlvaso& olvaso,
                                      std::vector<std::uint8_t>* cellaJelentesek, int legfeljebbReszek = 0) {
    const std::size_t kell = static_cast<std::size_t>(W) * OszlopBajtok;
    const int magok = legfeljebbReszek > 0 ? legfeljebbReszek
                                           : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const int reszek = std::clamp(std::min(magok, W / MinOszlopok), 1, MaxReszek);
    const auto eleje = [&](int i) { return W * i / reszek; }; // the share's first column
    std::array<std::size_t, MaxReszek> olvasott{};
    std::array<std::exception_ptr, MaxReszek> hibak{};
    std::array<bool, MaxReszek> valtozott{};
    Retesz beolvasva(reszek);
    const auto olvas = [&](int i) {
        const std::size_t c0 = static_cast<std::size_t>(eleje(i)), c1 = static_cast<std::size_t>(eleje(i + 1));
        try {
            olvasott[static_cast<std::size_t>(i)] =
                olvaso ? olvaso(c0 * OszlopBajtok, (c1 - c0) * OszlopBajtok) : (c1 - c0) * OszlopBajtok;
        } catch (...) {
            hibak[static_cast<std::size_t>(i)] = std::current_exception();
        }
        beolvasva.kesz();
    };
    // After the wait: every share read, each of them whole.
    const auto mindBeolvasva = [&] {
        std::size_t osszes = 0;
        for (int i = 0; i < reszek; ++i) {
            if (hibak[static_cast<std::size_t>(i)]) return false;
            osszes += olvasott[static_cast<std::size_t>(i)];
        }
        return osszes == kell;
    };
    // Each share writes the reports of its own cells; the cells past column W are not merged
    // and report 0. Handed to the caller only at the end, so a failed merge leaves its vector
    // as it was.
    std::vector<std::uint8_t> jelentesek;
    const auto beolvaszt = [&](int i) {
        valtozott[static_cast<std::size_t>(i)] = oszlopokBeolvasztasa(
            adat, forras, eleje(i), eleje(i + 1), W, cellaJelentesek ? jelentesek.data() : nullptr);
    };
    if (cellaJelentesek) jelentesek.assign(static_cast<std::size_t>(Oszlopok) * Sorok, 0);
    std::array<bool, MaxReszek> itt{}; // the shares done on this thread
    itt[0] = true;
    {
        std::vector<std::jthread> szalak; // joined when the block ends
        szalak.reserve(static_cast<std::size_t>(reszek));
        for (int i = 1; i < reszek; ++i) {
            try {
                szalak.emplace_back([&, i] {
                    olvas(i);
                    beolvasva.var();
                    if (mindBeolvasva()) beolvaszt(i);
                });
            } catch (const std::system_error&) {
                itt[static_cast<std::size_t>(i)] = true;
            }
        }
        for (int i = 0; i < reszek; ++i)
            if (itt[static_cast<std::size_t>(i)]) olvas(i);
        beolvasva.var();
        if (mindBeolvasva())
            for (int i = 0; i < reszek; ++i)
                if (itt[static_cast<std::size_t>(i)]) beolvaszt(i);
    }
    for (const auto& h : hibak)
        if (h) std::rethrow_exception(h);
    ReszekEredmenye e;
    for (std::size_t n : olvasott) e.olvasott += n;
    if (e.olvasott < kell) return e;
    if (cellaJelentesek) *cellaJelentesek = std::move(jelentesek);
    e.valtozott = std::find(valtozott.begin(), valtozott.end(), true) != valtozott.end();
    return e;
}

} // namespace

bool TerkepBeolvasztas(TerkepAdat& adat, const std::filesystem::path& fajl, int W,
                       std::vector<std::uint8_t>* cellaJelentesek) {
    if (!BeolvasztasSzelesseg(W))
        fajlHiba(fajl, "nem beolvasztható térképszélesség: " + std::to_string(W) +
                           " (840, 628, 500 vagy 428 oszlop lehet)");
    const std::size_t kell = static_cast<std::size_t>(W) * OszlopBajtok;
    const OlvasoFajl f(fajl);
    std::unique_ptr<MezoRecord[]> forras(new MezoRecord[static_cast<std::size_t>(W) * Sorok]);
    // Each share reads its own columns of the file, on its own thread.
    const ReszekEredmenye e = reszenkentBeolvasztas(
        adat, forras.get(), W,
        [&](std::size_t honnan, std::size_t bajtok) {
            return f.olvasas(honnan, reinterpret_cast<unsigned char*>(forras.get()) + honnan, bajtok);
        },
        cellaJelentesek);
    if (e.olvasott < kell) rovidFajl(fajl, e.olvasott, W);
    return e.valtozott;
}

bool TerkepBeolvasztas(TerkepAdat& adat, std::span<const MezoRecord> forras, int W,
                       std::vector<std::uint8_t>* cellaJelentesek, int legfeljebbReszek) {
    if (!BeolvasztasSzelesseg(W) || forras.size() < static_cast<std::size_t>(W) * Sorok)
        throw std::invalid_argument("TerkepBeolvasztas: " + std::to_string(forras.size()) + " cella, " +
                                    std::to_string(W) + " oszlop");
    return reszenkentBeolvasztas(adat, forras.data(), W, {}, cellaJelentesek, legfeljebbReszek).valtozott;
}

void BeolvasztasiForrasBeolvasasa(TerkepAdat& forras, const std::filesystem::path& fajl) {
    const auto f = forrasBeolvasasa(fajl, Oszlopok);
    std::memcpy(forras.cellak(), f.get(), TerkepBajtok);
}

namespace {
bool azonos(const MezoRecord& a, const MezoRecord& b) {
    return std::memcmp(&a, &b, sizeof(MezoRecord)) == 0;
}
// A flag both sides may have changed: the side that changed it from base gives it, ours
// when both did.
std::uint8_t haromUtasJelzo(std::uint8_t ours, std::uint8_t base, std::uint8_t theirs) {
    return ours == base ? theirs : ours;
}
} // namespace

bool HaromUtasCella(MezoRecord& d, const MezoRecord& base, const MezoRecord& theirs, int oszlop, int sor) {
    if (azonos(theirs, base) || azonos(theirs, d))
        return false;
    if (azonos(d, base)) {
        d = theirs;
        return true;
    }
    const MezoRecord elotte = d;
    CellaBeolvasztas(d, theirs, oszlop, sor, Oszlopok);
    d.ismert = haromUtasJelzo(elotte.ismert, base.ismert, theirs.ismert);
    d.jelolt = haromUtasJelzo(elotte.jelolt, base.jelolt, theirs.jelolt);
    return !azonos(d, elotte);
}

bool HaromUtasBeolvasztas(TerkepAdat& ours, std::span<const MezoRecord> base,
                          std::span<const MezoRecord> theirs, std::vector<std::uint8_t>* cellaJelentesek) {
    constexpr std::size_t n = static_cast<std::size_t>(Oszlopok) * Sorok;
    if (base.size() < n || theirs.size() < n)
        throw std::invalid_argument("HaromUtasBeolvasztas: " + std::to_string(base.size()) + " / " +
                                    std::to_string(theirs.size()) + " cella");
    if (cellaJelentesek)
        cellaJelentesek->assign(n, 0);
    MezoRecord* d = ours.cellak();
    bool valtozott = false;
    for (int x = 0; x < Oszlopok; ++x)
        for (int y = 0; y < Sorok; ++y) {
            const std::size_t i = static_cast<std::size_t>(x) * Sorok + y;
            if (HaromUtasCella(d[i], base[i], theirs[i], x, y)) {
                valtozott = true;
                if (cellaJelentesek)
                    (*cellaJelentesek)[i] = 1;
            }
        }
    return valtozott;
}

bool HaromUtasBeolvasztas(TerkepAdat& ours, const std::filesystem::path& base, const std::filesystem::path& theirs,
                          std::vector<std::uint8_t>* cellaJelentesek) {
    TerkepAdat alap;
    // Only a regular file of no bytes (file_size fails on anything else, a FIFO too): whatever
    // else stands there, or nothing, is refused by the read with its message.
    std::error_code ec;
    if (std::filesystem::file_size(base, ec) != 0 || ec) BeolvasztasiForrasBeolvasasa(alap, base);
    TerkepAdat masik;
    BeolvasztasiForrasBeolvasasa(masik, theirs);
    constexpr std::size_t n = static_cast<std::size_t>(Oszlopok) * Sorok;
    return HaromUtasBeolvasztas(ours, std::span<const MezoRecord>(alap.cellak(), n),
                                std::span<const MezoRecord>(masik.cellak(), n), cellaJelentesek);
}

bool JeloltBeolvasztas(TerkepAdat& adat, const std::filesystem::path& fajl) {
    const auto forras = forrasBeolvasasa(fajl, Oszlopok);
    MezoRecord* d = adat.cellak();
    bool valtozott = false;
    for (std::size_t i = 0; i < static_cast<std::size_t>(Oszlopok) * Sorok; ++i) {
        if (forras[i].jelolt != 0 && d[i].jelolt == 0) {
            d[i].jelolt = 1;
            valtozott = true;
        }
    }
    return valtozott;
}

} // namespace vod
