/*
 * Turns the objects on the map into two plain text reports, one in the game's own coding and one
 * of objects that have no name. Both walk the cells column by column, skip slots of category 0 and
 * collect their lines in a memory buffer. The coding report passes each slot through a pure
 * mapping from category and number to kind letter and code, while the other asks the name list.
 * The saving functions build the whole text first and then write it in one go.
 */
#include "io/Ellenorzes.h"

#include "io/KimenetPuffer.h"
#include "model/Fajl.h"

#include <unordered_map>

namespace vod {

namespace {

// Object numbers 0..9 of altars, and of rune stones and temples, in the game's numbering.
constexpr std::int32_t OltarKisSzam[10] = {0, 5, 6, 3, 4, 2, 1, 7, 255, 8};
constexpr std::int32_t RunaTemplomKisSzam[10] = {0, 5, 6, 3, 4, 2, 1, 7, 8, 9};

// Our numbers of objects the game codes one lower (the import turns them back). Written out
// rather than turned round from the import's CsereltKodok: this listing reverses only 43 of
// those 54 pairs (not 1454 -> 1455, nor those from 1689 on), so the numbers of the others
// stay as they are here.
constexpr std::pair<std::int32_t, std::int32_t> Csere[] = {
    {29, 31},     {36, 35},     {43, 46},     {56, 55},     {59, 58},     {68, 67},
    {69, 77},     {80, 79},     {92, 91},     {110, 109},   {114, 113},   {116, 115},
    {119, 118},   {133, 132},   {135, 134},   {201, 200},   {203, 202},   {205, 204},
    {207, 206},   {209, 208},   {312, 311},   {396, 395},   {403, 402},   {429, 428},
    {447, 446},   {578, 577},   {580, 579},   {582, 581},   {623, 622},   {923, 922},
    {925, 924},   {929, 928},   {934, 933},   {936, 935},   {1161, 1160}, {1253, 1252},
    {1364, 1363}, {1443, 1442}, {1445, 1444}, {1447, 1446}, {1453, 1452}, {1477, 1476},
    {1479, 1478}};
static_assert(std::size(Csere) == 43);

// One pass only, and a number without a pair comes back unchanged. The mapping is therefore not
// one to one: 29 and 31 both give 31.
std::int32_t csere(std::int32_t szam) {
    for (const auto& [mit, mire] : Csere)
        if (mit == szam) return mire;
    return szam;
}

} // namespace

std::optional<JatekKod> JatekKodja(std::uint8_t kategoria, std::uint16_t szam) {
    const std::int32_t n = szam;
    switch (kategoria) {
    case ObjektumKategoria::Epulet: return JatekKod{n < 500 ? 'T' : 'E', n};
    case ObjektumKategoria::Szornyfeszek: return JatekKod{'S', n};
    case ObjektumKategoria::Oltar: {
        // The kind is judged by the translated code, so all numbers below 10 stay 'O': 8 becomes
        // 255 and 9 becomes 8. An untranslated 10 gives 'T', but 255 gives 'O'.
        std::int32_t kod = n < 10 ? OltarKisSzam[n] : n;
        return JatekKod{kod < 9 || kod == 255 ? 'O' : 'T', kod};
    }
    case ObjektumKategoria::Labirintus: return JatekKod{'L', n};
    case ObjektumKategoria::Runako: return JatekKod{'R', n < 10 ? RunaTemplomKisSzam[n] : n};
    // Numbers 0 to 100 share the one code 178; 101 and up keep their own.
    case ObjektumKategoria::KupBarlang: return JatekKod{'T', n <= 100 ? 178 : n};
    case ObjektumKategoria::Templom: return JatekKod{'C', n < 10 ? RunaTemplomKisSzam[n] : n};
    default: {
        std::int32_t kod = csere(n);
        // No pair in Csere yields 0, so only number 0 is dropped here. The categories handled
        // above give a line even for number 0.
        if (kod == 0) return std::nullopt;
        return JatekKod{'T', kod};
    }
    }
}

std::string JatekKodosListazas(const TerkepAdat& adat) {
    detail::KimenetPuffer ki;
    for (int x = 0; x < Oszlopok; ++x) {
        for (int y = 0; y < Sorok; ++y) {
            for (const auto& s : adat.mezo(x, y).slotok) {
                if (!s.kategoria) continue;
                auto jk = JatekKodja(s.kategoria, s.szam);
                if (!jk) continue;
                // A line takes at most 17 bytes, as the code comes from a 16-bit number and has
                // five digits at most, so 32 is enough.
                char* p = detail::jobbra(ki.hely(32), x, 3);
                *p++ = ' ';
                p = detail::jobbra(p, y, 3);
                *p++ = ' ';
                *p++ = jk->tipus;
                *p++ = ' ';
                ki.kesz(detail::sorveg(detail::szam(p, jk->kod)));
            }
        }
    }
    return ki.szovegkent();
}

void JatekKodosListazasMentese(const TerkepAdat& adat,
                               const std::filesystem::path& kimenetiKonyvtar) {
    fajlIrasAtomikus(kimenetiKonyvtar / JatekKodosFajl, JatekKodosListazas(adat));
}

std::string HianyzoNevek(const TerkepAdat& adat, const Nevlista& nevek) {
    // ObjektumNev walks the whole list; a map holds few distinct objects, so each is
    // looked up once.
    std::unordered_map<std::uint32_t, bool> nincsNeve;
    detail::KimenetPuffer ki;
    for (int x = 0; x < Oszlopok; ++x) {
        for (int y = 0; y < Sorok; ++y) {
            for (const auto& s : adat.mezo(x, y).slotok) {
                if (!s.kategoria) continue;
                // The number fills the low 16 bits and the category sits above them, so different
                // pairs never share a key: category 2, number 5 gives 131077.
                const std::uint32_t kulcs = std::uint32_t{s.kategoria} << 16 | s.szam;
                auto it = nincsNeve.find(kulcs);
                // The search comes first because the arguments of emplace are evaluated even when
                // the key exists, which would walk the name list for every slot.
                if (it == nincsNeve.end())
                    it = nincsNeve.emplace(kulcs, ObjektumNev(nevek, s.kategoria, s.szam).empty())
                             .first;
                // Only the lookup is shared: a nameless object standing in three slots still gives
                // three lines.
                if (!it->second) continue;
                char* p = detail::jobbra(ki.hely(16), s.kategoria, 3);
                ki.kesz(detail::sorveg(detail::jobbra(p, s.szam, 5)));
            }
        }
    }
    return ki.szovegkent();
}

void HianyzoNevekMentese(const TerkepAdat& adat, const Nevlista& nevek,
                         const std::filesystem::path& kimenetiKonyvtar) {
    // With an empty folder path the / operator yields the bare file name.
    fajlIrasAtomikus(kimenetiKonyvtar / HianyzoNevFajl, HianyzoNevek(adat, nevek));
}

} // namespace vod
