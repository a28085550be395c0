/*
 * Fills the name lists from the text file and turns them into texts and choice lists for dialogs.
 * Loading appends records in file order, and the lookups scan them linearly, so the first of two
 * equal entries wins. The list builders put each item's text and its number into two parallel
 * vectors, which must grow together. Names stay cp1250 throughout, so fixed texts joined to them
 * need the same encoding.
 */
#include "model/Nevlista.h"

#include "model/Cp1250.h"
#include "model/Fajl.h"
#include "model/MezoRecord.h"
#include "model/SzovegOlvaso.h"

namespace vod {

void NevlistaBetoltese(Nevlista& lista, const std::filesystem::path& fajl) {
    if (!fajlLetezik(fajl)) return;
    SzovegOlvaso be(fajl);
    while (!be.vege()) {
        // Blanks at the end of the file still enter the loop; both numbers then read as 0, and
        // code 0 matches neither branch below.
        std::int32_t kod = be.egesz(32);
        std::int32_t szam = be.egesz(32);
        std::string nev = be.sorMaradek();
        // The rest of the line still starts with the character that ended the number, so that one
        // is cut.
        if (!nev.empty()) nev.erase(0, 1);
        if (kod >= 1 && kod <= KategoriakSzama) {
            lista.ObjektumNevek.push_back({static_cast<std::uint8_t>(kod),
                                           static_cast<std::uint16_t>(szam), nev.substr(0, 30)});
            // Pushed together with the record, so the flags stay in step with the two lists.
            lista.TajSorrend.push_back(false);
        } else if (kod == RegioKod) {
            lista.Tajegysegek.push_back({static_cast<std::uint16_t>(szam), nev.substr(0, 40)});
            lista.TajSorrend.push_back(true);
        }
    }
}

std::string ObjektumNev(const Nevlista& lista, int kategoria, int szam) {
    for (const auto& r : lista.ObjektumNevek)
        if (r.kategoria == kategoria && r.szam == szam) return r.nev;
    return {};
}

std::string TajSzoveg(const Nevlista& lista, std::uint16_t id) {
    if (lista.Tajegysegek.empty()) return {};
    for (const auto& r : lista.Tajegysegek)
        if (r.id == id) return r.nev + " (#" + std::to_string(id) + ")";
    // \xC1 is the cp1250 byte of Á, matching the names' encoding.
    return "ISMERETLEN T\xC1J (#" + std::to_string(id) + ")";
}

// --- The choice lists ---

const std::array<const char*, KategoriakSzama + 1>& KategoriaRovidNevek() {
    static const std::array<const char*, KategoriakSzama + 1> nevek = {
        "üres",         "növény",       "másznivaló",     "vízlelőhely",       "épület",
        "gödör, kő",    "szörnyfészek", "oltár",          "labirintus",        "rúnakő",
        "kohó, kemence", "kúp, barlang", "építhető, térkapu", "templom",       "csatamező, tábor",
        "TK küldetésadó", "TK helyszín", "NJK"};
    return nevek;
}

int TetelSzamSzerint(const std::vector<std::string>& tetelek, long n) {
    // The blank ends the number: "1 " finds "1 name" but not "12 name".
    const std::string eleje = std::to_string(n) + " ";
    for (std::size_t i = 0; i < tetelek.size(); ++i)
        if (tetelek[i].starts_with(eleje)) return static_cast<int>(i);
    return 0;
}

ValasztoLista SzamListaFeltoltes(const Nevlista& nevek, int c, int n) {
    ValasztoLista l;
    if (c == 0 || nevek.ObjektumNevek.empty()) return l;
    l.tetelek.push_back("0 ISMERETLEN");
    l.szamok.push_back(0);
    // Number 0 is skipped because the fixed first item already stands for it.
    for (const auto& r : nevek.ObjektumNevek)
        if (r.kategoria == c && r.szam != 0) {
            l.tetelek.push_back(std::to_string(r.szam) + " " + r.nev);
            l.szamok.push_back(r.szam);
        }
    l.valasztott = TetelSzamSzerint(l.tetelek, n);
    return l;
}

ValasztoLista TajLista(const Nevlista& nevek) {
    ValasztoLista l;
    l.tetelek.push_back(utf8ToCp1250("nincs tájegység"));
    l.szamok.push_back(0);
    for (const auto& t : nevek.Tajegysegek) {
        l.tetelek.push_back(std::to_string(t.id) + " " + t.nev);
        l.szamok.push_back(t.id);
    }
    l.valasztott = 0;
    return l;
}

long TetelSzama(std::string_view tetel) {
    const auto ures = tetel.find(' ');
    if (ures == std::string_view::npos) return 0;
    // Left unset because it is read only when the conversion succeeds.
    std::int32_t v;
    return egeszSzovegbol(tetel.substr(0, ures), v) ? v : 0;
}

} // namespace vod
