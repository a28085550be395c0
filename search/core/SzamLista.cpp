/*
 * Builds the texts offered in selection lists and reads numbers back from them. A numbered item
 * starts with its number and a blank, and both the lookup by number and the reading back depend on
 * that blank.
 */
#include "search/core/SzamLista.h"

#include "model/Cp1250.h"
#include "model/SzovegOlvaso.h"

namespace vod {

const std::array<const char*, KategoriakSzama + 1>& KategoriaRovidNevek() {
    static const std::array<const char*, KategoriakSzama + 1> nevek = {
        "üres",         "növény",       "másznivaló",     "vízlelőhely",       "épület",
        "gödör, kő",    "szörnyfészek", "oltár",          "labirintus",        "rúnakő",
        "kohó, kemence", "kúp, barlang", "építhető, térkapu", "templom",       "csatamező, tábor",
        "TK küldetésadó", "TK helyszín", "NJK"};
    return nevek;
}

// The blank in the prefix keeps n = 1 from matching an item such as "12 abc".
int TetelSzamSzerint(const std::vector<std::string>& tetelek, long n) {
    const std::string eleje = std::to_string(n) + " ";
    for (std::size_t i = 0; i < tetelek.size(); ++i)
        if (tetelek[i].starts_with(eleje)) return static_cast<int>(i);
    return 0;
}

ValasztoLista SzamListaFeltoltes(const Nevlista& nevek, int c, int n) {
    ValasztoLista l;
    if (c == 0 || nevek.ObjektumNevek.empty()) return l;
    l.tetelek.push_back("0 ISMERETLEN");
    // Records with number 0 are left out because "0 ISMERETLEN" already stands for it; an n not in
    // the list falls back to that item.
    for (const auto& r : nevek.ObjektumNevek)
        if (r.kategoria == c && r.szam != 0) l.tetelek.push_back(std::to_string(r.szam) + " " + r.nev);
    l.valasztott = TetelSzamSzerint(l.tetelek, n);
    return l;
}

ValasztoLista TajLista(const Nevlista& nevek) {
    ValasztoLista l;
    l.tetelek.push_back(utf8ToCp1250("nincs tájegység"));
    for (const auto& t : nevek.Tajegysegek) l.tetelek.push_back(std::to_string(t.id) + " " + t.nev);
    l.valasztott = 0;
    return l;
}

// "12 abc" gives 12; "nincs tájegység" gives 0, since "nincs" is not a number. v has no starting
// value and is read only after a successful conversion.
long TetelSzama(std::string_view tetel) {
    const auto ures = tetel.find(' ');
    if (ures == std::string_view::npos) return 0;
    std::int32_t v;
    return egeszSzovegbol(tetel.substr(0, ures), v) ? v : 0;
}

} // namespace vod
