#include "search/core/NevKereses.h"

#include "model/Cp1250.h"
#include "search/core/Kereses.h"

#include <algorithm>
#include <array>
#include <set>
#include <tuple>

namespace vod {

namespace {

// U+00C0..U+017F, one character each: a letter is the base letter the character matches,
// '*' a letter without a mark (it matches its own lower case), '-' no letter (× and ÷).
// U+017F, the long s, bears no mark: it matches only itself.
constexpr char Alapbetuk[] =
    "aaaaaa*ceeeeiiii*nooooo-ouuuuy**"  // U+00C0..U+00DF
    "aaaaaa*ceeeeiiii*nooooo-ouuuuy*y"  // U+00E0..U+00FF
    "aaaaaaccccccccddddeeeeeeeeee"       // U+0100..U+011B
    "gggggggghhhhiiiiiiiii*"             // U+011C..U+0131
    "**jjkk*llllllllllnnnnnn*"           // U+0132..U+0149
    "**oooooo**rrrrrrsssssssstttttt"     // U+014A..U+0167
    "uuuuuuuuuuuuwwyyyzzzzzz*";          // U+0168..U+017F
static_assert(sizeof Alapbetuk - 1 == 0x180 - 0xC0);

// Each byte of a cp1250 name as its NevBetu, again a cp1250 byte (every letter of the code
// page folds to one of its own); a byte the code page leaves undefined stays itself.
const std::array<unsigned char, 256>& BajtHajtas() {
    static const std::array<unsigned char, 256> t = [] {
        std::array<unsigned char, 256> a{};
        for (int b = 0; b < 256; ++b) {
            const char32_t c = cp1250KodPont(static_cast<unsigned char>(b));
            const int h = c == 0 && b != 0 ? -1 : cp1250Bajt(NevBetu(c));
            a[static_cast<std::size_t>(b)] = static_cast<unsigned char>(h < 0 ? b : h);
        }
        return a;
    }();
    return t;
}

std::string nevHajtas(std::string_view nev) {
    const auto& t = BajtHajtas();
    std::string ki(nev);
    for (char& c : ki) c = static_cast<char>(t[static_cast<unsigned char>(c)]);
    return ki;
}

// The next character of UTF-8 text from i on; a byte that begins no character is U+FFFD.
char32_t utf8Karakter(std::string_view s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i++]);
    int tovabb = 0;
    char32_t c = 0;
    if (b < 0x80) return b;
    if ((b & 0xE0) == 0xC0) tovabb = 1, c = b & 0x1F;
    else if ((b & 0xF0) == 0xE0) tovabb = 2, c = b & 0x0F;
    else if ((b & 0xF8) == 0xF0) tovabb = 3, c = b & 0x07;
    else return 0xFFFD;
    for (; tovabb > 0; --tovabb) {
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
        c = c << 6 | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return c;
}

// The text as the folded names hold it; false when it has a character no name can hold.
bool szovegHajtas(std::string_view szoveg, std::string& ki) {
    ki.clear();
    for (std::size_t i = 0; i < szoveg.size();) {
        // Folded first, then looked up: a character the code page lacks may still fold to one
        // it has (Ÿ to y).
        const int b = cp1250Bajt(NevBetu(utf8Karakter(szoveg, i)));
        if (b < 0) return false;
        ki += static_cast<char>(b);
    }
    return true;
}

constexpr std::size_t KulcsokSzama = static_cast<std::size_t>(KategoriakSzama) << 16;

} // namespace

char32_t NevBetu(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + (U'a' - U'A');
    if (c < 0xC0 || c > 0x17F) return c;
    const char a = Alapbetuk[c - 0xC0];
    if (a == '-') return c;
    if (a != '*') return static_cast<char32_t>(a);
    // A letter without a mark: Latin-1's capitals lie 0x20 below their small letters, the
    // pairs of Extended-A side by side, the capital first.
    if (c <= 0xDE) return c + 0x20;
    if (c == 0x132 || c == 0x14A || c == 0x152) return c + 1;
    return c;
}

bool NevKeresesLehet(const Nevlista& nevek) { return !nevek.ObjektumNevek.empty() || !nevek.Tajegysegek.empty(); }

bool NevTartalmazza(std::string_view nev, std::string_view szoveg) {
    std::string t;
    return szovegHajtas(szoveg, t) && nevHajtas(nev).find(t) != std::string::npos;
}

NevKereso::NevKereso(const Nevlista& nevek) {
    // The two lists back in the order of the file.
    const std::size_t osszes = nevek.ObjektumNevek.size() + nevek.Tajegysegek.size();
    std::vector<bool> sorrend = nevek.TajSorrend;
    if (sorrend.size() != osszes) {
        sorrend.assign(nevek.ObjektumNevek.size(), false);
        sorrend.resize(osszes, true);
    }
    std::set<std::tuple<int, std::uint16_t, std::string>> volt;
    std::size_t o = 0, t = 0;
    for (const bool taj : sorrend) {
        NevSor s;
        if (taj) {
            const TajegysegRecord& r = nevek.Tajegysegek[t++];
            s = {0, r.id, r.nev, 0};
        } else {
            const ObjektumNevRecord& r = nevek.ObjektumNevek[o++];
            if (r.szam == 0 || r.kategoria < 1 || r.kategoria > KategoriakSzama) continue;
            s = {r.kategoria, r.szam, r.nev, 0};
        }
        if (!volt.emplace(s.kategoria, s.szam, s.nev).second) continue;
        sorok_.push_back(std::move(s));
    }
    hajtott_.reserve(sorok_.size());
    sorCsoport_.reserve(sorok_.size());
    for (const NevSor& s : sorok_) {
        hajtott_.push_back(nevHajtas(s.nev));
        if (s.taj()) {
            sorCsoport_.push_back(-1);
            continue;
        }
        if (kulcsCsoport_.empty()) kulcsCsoport_.assign(KulcsokSzama, -1);
        std::int32_t& g = kulcsCsoport_[static_cast<std::size_t>(s.kategoria - 1) << 16 | s.szam];
        if (g < 0) g = static_cast<std::int32_t>(csoportok_++);
        sorCsoport_.push_back(g);
    }
    rend_.resize(sorok_.size());
    for (std::size_t i = 0; i < rend_.size(); ++i) rend_[i] = i;
}

std::int32_t NevKereso::csoport(std::uint8_t kategoria, std::uint16_t szam) const {
    if (kategoria < 1 || kategoria > KategoriakSzama || kulcsCsoport_.empty()) return -1;
    return kulcsCsoport_[static_cast<std::size_t>(kategoria - 1) << 16 | szam];
}

void NevKereso::szamolas(const TerkepAdat& adat) {
    std::vector<std::uint32_t> db(csoportok_, 0);
    // The last cell (its index + 1) each group was counted in: a cell holding an object in
    // two slots counts once, as the search finds it once.
    std::vector<std::uint32_t> utolso(csoportok_, 0);
    std::vector<std::uint32_t> tajDb(65536, 0);
    const MezoRecord* m = adat.cellak();
    const std::uint32_t n = static_cast<std::uint32_t>(Oszlopok) * Sorok;
    for (std::uint32_t i = 0; i < n; ++i) {
        ++tajDb[m[i].taj];
        if (csoportok_ == 0) continue;
        for (const ObjektumSlot& s : m[i].slotok) {
            const std::int32_t g = csoport(s.kategoria, s.szam);
            if (g < 0 || utolso[static_cast<std::size_t>(g)] == i + 1) continue;
            utolso[static_cast<std::size_t>(g)] = i + 1;
            ++db[static_cast<std::size_t>(g)];
        }
    }
    for (std::size_t i = 0; i < sorok_.size(); ++i)
        sorok_[i].mezok = sorok_[i].taj() ? tajDb[sorok_[i].szam] : db[static_cast<std::size_t>(sorCsoport_[i])];
    for (std::size_t i = 0; i < rend_.size(); ++i) rend_[i] = i;
    std::stable_sort(rend_.begin(), rend_.end(),
                     [this](std::size_t a, std::size_t b) { return sorok_[a].mezok > sorok_[b].mezok; });
}

std::vector<std::size_t> NevKereso::szures(std::string_view szoveg) const {
    std::vector<std::size_t> ki;
    std::string t;
    if (szoveg.empty() || !szovegHajtas(szoveg, t)) return ki;
    for (const std::size_t i : rend_)
        if (hajtott_[i].find(t) != std::string::npos) ki.push_back(i);
    return ki;
}

std::vector<NevMezo> NevKereso::mezok(const TerkepAdat& adat, const std::vector<std::size_t>& valasztott) const {
    // The rows asked for by object group and by region id, each list in file order.
    std::vector<std::vector<std::size_t>> csoportSorai(csoportok_);
    std::vector<std::vector<std::size_t>> tajSorai;
    std::vector<std::size_t> rendezett = valasztott;
    std::sort(rendezett.begin(), rendezett.end());
    rendezett.erase(std::unique(rendezett.begin(), rendezett.end()), rendezett.end());
    for (const std::size_t i : rendezett) {
        if (sorok_[i].taj()) {
            if (tajSorai.empty()) tajSorai.resize(65536);
            tajSorai[sorok_[i].szam].push_back(i);
        } else {
            csoportSorai[static_cast<std::size_t>(sorCsoport_[i])].push_back(i);
        }
    }
    std::vector<NevMezo> ki;
    std::vector<std::uint32_t> utolso(csoportok_, 0);
    std::vector<std::size_t> cella;
    const MezoRecord* m = adat.cellak();
    const std::uint32_t n = static_cast<std::uint32_t>(Oszlopok) * Sorok;
    for (std::uint32_t i = 0; i < n; ++i) {
        cella.clear();
        for (const ObjektumSlot& s : m[i].slotok) {
            const std::int32_t g = csoport(s.kategoria, s.szam);
            if (g < 0 || utolso[static_cast<std::size_t>(g)] == i + 1) continue;
            utolso[static_cast<std::size_t>(g)] = i + 1;
            const auto& sorai = csoportSorai[static_cast<std::size_t>(g)];
            cella.insert(cella.end(), sorai.begin(), sorai.end());
        }
        if (!tajSorai.empty()) {
            const auto& sorai = tajSorai[m[i].taj];
            cella.insert(cella.end(), sorai.begin(), sorai.end());
        }
        if (cella.empty()) continue;
        std::sort(cella.begin(), cella.end());
        for (const std::size_t s : cella)
            ki.push_back({static_cast<int>(i / Sorok), static_cast<int>(i % Sorok), s});
    }
    return ki;
}

void NevSorKereses(const TerkepAdat& adat, FlagTerkep& talalat, const NevSor& sor, bool plusz) {
    if (sor.taj()) TajKereses(adat, talalat, sor.szam, plusz);
    else ObjektumKereses(adat, talalat, sor.kategoria, sor.szam, plusz);
}

} // namespace vod
