/*
 * Reads and writes the saved positions as numbered keys, with the stored count deciding how many
 * are read back. The count is limited before it sizes the list and drives the loop.
 */
#include "view/core/MentettPoziciok.h"

#include "model/MezoRecord.h"

#include <algorithm>

namespace vod {

long MaxKoordOlvasas(const IniFajl& ini) {
    return std::clamp<long>(ini.olvasEgesz("Koord", "MaxKoord", 0), 0, MaxKoordHatar);
}

std::vector<MentettPozicio> PoziciokBeolvasasa(const IniFajl& ini) {
    const long max = MaxKoordOlvasas(ini);
    std::vector<MentettPozicio> lista;
    lista.reserve(static_cast<std::size_t>(max));
    for (long n = 1; n <= max; ++n) {
        const std::string sz = std::to_string(n);
        MentettPozicio p;
        p.nev = ini.olvasSzoveg("Koord", "Nev" + sz);
        // The cast wraps before the limit applies: 65537 becomes column 1, while -1 becomes 65535
        // and so 839.
        p.x = std::min<std::uint16_t>(static_cast<std::uint16_t>(ini.olvasEgesz("Koord", "X" + sz, 0)),
                                      Oszlopok - 1);
        p.y = std::min<std::uint16_t>(static_cast<std::uint16_t>(ini.olvasEgesz("Koord", "Y" + sz, 0)),
                                      Sorok - 1);
        lista.push_back(std::move(p));
    }
    return lista;
}

void PoziciokMentese(IniFajl& ini, const std::vector<MentettPozicio>& lista) {
    if (lista.empty()) return;
    ini.irEgesz("Koord", "MaxKoord", static_cast<long>(lista.size()));
    // Keys count from 1, the list from 0. Entries left over from a longer list are not removed
    // here, but reading stops at the new MaxKoord.
    for (std::size_t i = 0; i < lista.size(); ++i) {
        const std::string sz = std::to_string(i + 1);
        ini.irSzoveg("Koord", "Nev" + sz, lista[i].nev);
        ini.irEgesz("Koord", "X" + sz, lista[i].x);
        ini.irEgesz("Koord", "Y" + sz, lista[i].y);
    }
}

} // namespace vod
