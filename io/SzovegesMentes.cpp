#include "io/SzovegesMentes.h"

#include "io/KimenetPuffer.h"
#include "model/Fajl.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <utility>

namespace vod {

namespace {

// Every line starts with the column in 3 and the row in 4 characters.
constexpr std::size_t PozicioHossz = 7;
// The longest line: the position, " OBJEKTUM 255 65535", CR LF.
constexpr std::size_t LegHosszabbSor = PozicioHossz + 19 + 2;
constexpr std::size_t CellaLegfeljebb = (5 + SlotokSzama) * LegHosszabbSor;

bool uresCella(const MezoRecord& m) {
    if (m.terep || m.datum || m.taj || m.ismert || m.jelolt) return false;
    for (const auto& s : m.slotok)
        if (s.kategoria) return false;
    return true;
}

// The text after the first blank; the whole text when it has none.
std::string_view elsoUresUtan(std::string_view s) {
    auto p = s.find(' ');
    return p == std::string_view::npos ? s : s.substr(p + 1);
}

// A value after a keyword: 0 when it is not a valid integer (empty, trailing blanks, ...).
std::int32_t ertekVagyNulla(std::string_view s) {
    std::int32_t v;
    return egeszSzovegbol(s, v) ? v : 0;
}

enum class Kulcsszo { Nincs, Terep, Datum, Ismert, Jelolt, Taj, Objektum };

// The keywords in the order they are looked for; the first one found anywhere in the text
// decides.
constexpr std::pair<std::string_view, Kulcsszo> Kulcsszavak[] = {
    {"TEREP", Kulcsszo::Terep},   {"DATUM", Kulcsszo::Datum}, {"ISMERT", Kulcsszo::Ismert},
    {"JELOLT", Kulcsszo::Jelolt}, {"TAJ", Kulcsszo::Taj},     {"OBJEKTUM", Kulcsszo::Objektum}};

Kulcsszo kulcsszo(std::string_view s) {
    // The writer's lines: a keyword at the start and nothing but digits and blanks after it.
    // No keyword holds another one or a digit or a blank, so no other keyword can be in such
    // a line, and the search in order would find this one.
    for (const auto& [szo, k] : Kulcsszavak) {
        if (s.starts_with(szo)) {
            if (std::all_of(s.begin() + static_cast<long>(szo.size()), s.end(),
                            [](char c) { return c == ' ' || (c >= '0' && c <= '9'); }))
                return k;
            break;
        }
    }
    for (const auto& [szo, k] : Kulcsszavak)
        if (s.find(szo) != std::string_view::npos) return k;
    return Kulcsszo::Nincs;
}

} // namespace

namespace {

// The dump is made and written a piece at a time: about a megabyte of whole cells into one
// buffer, which then goes to the file and is filled again. The buffer stays in the cache and
// its pages are touched once, where a buffer for the whole 60 MB dump of a dense map costs
// a page fault and a cleared page for every 4 KB of it.
constexpr std::size_t DarabMeret = std::size_t{1} << 20;

// The position and " OBJEKTUM " in front of every object line.
constexpr std::size_t ObjFejHossz = PozicioHossz + 10;

// A category in decimal with the blank after it ("7 ", "17 ", "200 ").
struct KategoriaSzoveg {
    char jelek[4];
    std::uint8_t hossz;
};
constexpr auto KategoriaSzovegek = [] {
    std::array<KategoriaSzoveg, 256> t{};
    for (unsigned k = 0; k < 256; ++k) {
        char* p = t[k].jelek;
        if (k >= 100) *p++ = static_cast<char>('0' + k / 100);
        if (k >= 10) *p++ = static_cast<char>('0' + k / 10 % 10);
        *p++ = static_cast<char>('0' + k % 10);
        *p++ = ' ';
        t[k].hossz = static_cast<std::uint8_t>(p - t[k].jelek);
    }
    return t;
}();

class Kiiro {
public:
    explicit Kiiro(const TerkepAdat& adat) : adat_(adat) {}

    // The next piece, empty at the end; valid until the next call.
    std::string_view darab() {
        using namespace detail;
        ki_.urites();
        for (; cella_ < CellakSzama && ki_.meret() < DarabMeret; ++cella_) {
            const MezoRecord& m = adat_.cellak()[cella_];
            if (uresCella(m)) continue;
            const int x = static_cast<int>(cella_ / Sorok), y = static_cast<int>(cella_ % Sorok);
            // Column in 3 characters, row in 4: the row field always starts with a blank.
            char pozicio[PozicioHossz];
            jobbra(jobbra(pozicio, x, 3), y, 4);
            auto fej = [&](char* p) {
                std::memcpy(p, pozicio, PozicioHossz);
                return p + PozicioHossz;
            };
            char* p = ki_.hely(CellaLegfeljebb);
            if (m.terep) p = sorveg(szam16(szoveg(fej(p), " TEREP "), m.terep));
            if (m.datum) p = sorveg(szam16(szoveg(fej(p), " DATUM "), m.datum));
            if (m.taj) p = sorveg(szam16(szoveg(fej(p), " TAJ "), m.taj));
            if (m.ismert) p = sorveg(szoveg(fej(p), " ISMERT"));
            if (m.jelolt) p = sorveg(szoveg(fej(p), " JELOLT"));
            // The object lines, most of a dense dump: the position with the keyword copied
            // as one block, the category with its blank from a table, then the number.
            char objFej[ObjFejHossz];
            std::memcpy(objFej, pozicio, PozicioHossz);
            std::memcpy(objFej + PozicioHossz, " OBJEKTUM ", ObjFejHossz - PozicioHossz);
            for (const auto& s : m.slotok) {
                if (!s.kategoria) continue;
                std::memcpy(p, objFej, ObjFejHossz);
                const KategoriaSzoveg& k = KategoriaSzovegek[s.kategoria];
                std::memcpy(p + ObjFejHossz, k.jelek, sizeof k.jelek);
                p = sorveg(szam16(p + ObjFejHossz + k.hossz, s.szam));
            }
            ki_.kesz(p);
        }
        return ki_.nezet();
    }

private:
    static constexpr std::size_t CellakSzama = static_cast<std::size_t>(Oszlopok) * Sorok;
    const TerkepAdat& adat_;
    std::size_t cella_ = 0; // column-major, as the store and the dump go
    detail::KimenetPuffer ki_;
};

} // namespace

std::string SzovegesKiiras(const TerkepAdat& adat) {
    Kiiro k(adat);
    std::string s;
    for (std::string_view d = k.darab(); !d.empty(); d = k.darab()) s += d;
    return s;
}

void SzovegesMentes(const TerkepAdat& adat, const std::filesystem::path& fajl) {
    Kiiro k(adat);
    AtomikusIras(fajl, [&] { return k.darab(); }).veglegesites();
}

void SzovegesBeolvasas(TerkepAdat& adat, const std::filesystem::path& fajl, bool& objektum) {
    SzovegOlvaso be(fajl);
    SzovegesBeolvasas(adat, be, objektum);
}

namespace {

// Digits up to the next blank or the end, as the writer puts them: true and the value, the
// rest of the text in s. Anything else (no digit, a sign, more than 9 digits) is false and
// left to the general rules.
bool irtSzam(std::string_view& s, std::uint32_t& ertek) {
    std::size_t i = 0;
    ertek = 0;
    for (; i < s.size() && i < 10; ++i) {
        const unsigned jegy = static_cast<unsigned char>(s[i]) - '0';
        if (jegy > 9) break;
        ertek = ertek * 10 + jegy;
    }
    if (i == 0 || i > 9 || (i < s.size() && s[i] != ' ')) return false;
    s.remove_prefix(i);
    return true;
}

// The objects read into one cell go into its free slots in order, and the reader never frees
// a slot: so the search for the next free slot can start where the last one ended, as long
// as the lines stay with that cell. Unlike ObjektumFelvetel from slot 1 every time, which
// costs a dense dump 210 slot tests per cell instead of 20.
struct SzabadSlot {
    const MezoRecord* mezo = nullptr;
    int tol = 0; // slots before it are taken

    void felvetel(bool& objektum, MezoRecord& m, std::uint8_t kategoria, std::uint16_t szam) {
        if (mezo != &m) {
            mezo = &m;
            tol = 0;
        }
        objektum = true;
        while (tol < SlotokSzama && m.slotok[tol].kategoria != 0) ++tol;
        if (tol == SlotokSzama) return; // all taken: the object is dropped
        m.slotok[tol].kategoria = kategoria;
        m.slotok[tol].szam = szam;
        // An object of category 0 leaves its slot free for the next one.
        if (kategoria != 0) ++tol;
    }
};

} // namespace

void SzovegesBeolvasas(TerkepAdat& adat, SzovegOlvaso& be, bool& objektum) {
    SzabadSlot szabad;
    while (!be.vege()) {
        const std::int32_t x = be.egesz();
        const std::int32_t y = be.egesz();
        std::string_view s = be.sorMaradekNezet();
        // Such lines never come from the writer; they must not reach outside the store.
        if (!TerkepenBelul(x, y)) continue;
        if (!s.empty()) s.remove_prefix(1); // the blank in front of the keyword
        MezoRecord& m = adat.mezo(x, y);

        // The writer's own object lines, by far the most of a dump, read in one pass:
        // "OBJEKTUM", a blank, digits, a blank, digits. The keyword rules give the same for
        // them; any other form takes the general way below.
        constexpr std::string_view Obj = "OBJEKTUM ";
        if (s.starts_with(Obj)) {
            std::string_view r = s.substr(Obj.size());
            std::uint32_t k, n;
            if (irtSzam(r, k) && r.size() > 1 && (r.remove_prefix(1), irtSzam(r, n)) && r.empty()) {
                szabad.felvetel(objektum, m, static_cast<std::uint8_t>(k), static_cast<std::uint16_t>(n));
                continue;
            }
        }

        switch (kulcsszo(s)) {
        case Kulcsszo::Terep:
            m.terep = static_cast<std::uint8_t>(ertekVagyNulla(elsoUresUtan(s)));
            break;
        case Kulcsszo::Datum:
            m.datum = static_cast<std::uint16_t>(ertekVagyNulla(elsoUresUtan(s)));
            break;
        case Kulcsszo::Ismert: m.ismert = 1; break;
        case Kulcsszo::Jelolt: m.jelolt = 1; break;
        case Kulcsszo::Taj:
            m.taj = static_cast<std::uint16_t>(ertekVagyNulla(elsoUresUtan(s)));
            break;
        case Kulcsszo::Objektum: {
            std::string_view r = elsoUresUtan(s);
            auto p = r.find(' ');
            std::string_view kategoria = r.substr(0, p);
            // Without a blank after the category nothing is cut: the same text is the number too.
            std::string_view szam = p == std::string_view::npos ? r : r.substr(p + 1);
            szabad.felvetel(objektum, m, static_cast<std::uint8_t>(ertekVagyNulla(kategoria)),
                            static_cast<std::uint16_t>(ertekVagyNulla(szam)));
            break;
        }
        case Kulcsszo::Nincs: break; // a line without a keyword is ignored
        }
    }
}

} // namespace vod
