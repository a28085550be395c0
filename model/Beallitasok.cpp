// vod.ini's keys, defaults and limits.

#include "model/Beallitasok.h"

#include "model/Cp1250.h"
#include "model/IkonKulcsok.h"

#include <algorithm>

namespace vod {

namespace {

// A number read as the window always read it: the file's value (32 bits at most, or the
// default) taken as an int.
int egesz(const IniFajl& ini, const char* szakasz, const char* kulcs, long alap) {
    return static_cast<int>(ini.olvasEgesz(szakasz, kulcs, alap));
}

} // namespace

Beallitasok BeallitasokOlvasasa(const IniFajl& ini) {
    // The defaults below repeat the member initialisers of Beallitasok, for example 600 by 450.
    // Change both together, or a missing key would read differently from a freshly made
    // Beallitasok.
    Beallitasok b;
    b.Left = egesz(ini, "Main", "Left", 0);
    b.Top = egesz(ini, "Main", "Top", 0);
    b.Width = egesz(ini, "Main", "Width", 600);
    b.Height = egesz(ini, "Main", "Height", 450);
    b.Maximize = ini.olvasLogikai("Main", "Maximize", false);
    b.BiztonsagiMentesek = mentesSzam(ini);
    b.LeftCol = egesz(ini, "Vod", "LeftCol", 0);
    b.TopRow = egesz(ini, "Vod", "TopRow", 0);
    b.Col = egesz(ini, "Vod", "Col", 0);
    b.Row = egesz(ini, "Vod", "Row", 0);
    // The limits are applied to the long, before the cast to int. A 7 in the file becomes 3, and 0
    // or -2 becomes 1.
    b.NagyTerkepMerete = static_cast<int>(std::clamp<long>(ini.olvasEgesz("Vod", "NagyTerkepMerete", 1), 1, 3));
    b.NagyTerkep = ini.olvasLogikai("Vod", "NagyTerkep", false);
    b.KurzorKovetes = ini.olvasLogikai("Vod", "KurzorKovetes", false);
    b.KurzorVillogas = ini.olvasLogikai("Vod", "KurzorVillogas", false);
    b.KeresesnelFeketeTerkep = ini.olvasLogikai("Vod", "KeresesnelFeketeTerkep", false);
    b.KeresesnelKisterkepNemVillog = ini.olvasLogikai("Vod", "KeresesnelKisterkepNemVillog", false);
    b.RegiTipusuMezokepek = ini.olvasLogikai("Vod", "RegiTipusuMezokepek", false);
    b.Classic = ini.olvasLogikai("Vod", "Classic", false);
    b.NagyTerkepKor = ini.olvasLogikai("Vod", "NagyTerkepKor", false);
    const long nagyitas = ini.olvasEgesz("Vod", "Nagyitas", 100);
    // An exact match is required, with no rounding to the nearest level: 60 gives 100, not 50.
    b.Nagyitas = nagyitas == 50 || nagyitas == 25 || nagyitas == 12 ? static_cast<int>(nagyitas) : 100;
    // Categories count from 1 but IkonKulcsok from 0, so category 1 is read with IkonKulcsok[0].
    // Element 0 of ikonLathato is not touched and stays false. BeallitasokIrasa uses the same
    // shift, and the two must agree or the ticks would move to other categories.
    for (int c = 1; c <= KategoriakSzama; ++c)
        b.ikonLathato[static_cast<std::size_t>(c)] = ini.olvasLogikai("Icons", IkonKulcsok[c - 1], true);
    b.poziciok = PoziciokBeolvasasa(ini);
    return b;
}

// The values go out as they stand in b. No limit is applied here, so a number out of range is only
// brought back by the next BeallitasokOlvasasa.
void BeallitasokIrasa(IniFajl& ini, const Beallitasok& b) {
    ini.irEgesz("Main", "Width", b.Width);
    ini.irEgesz("Main", "Height", b.Height);
    ini.irEgesz("Main", "Left", b.Left);
    ini.irEgesz("Main", "Top", b.Top);
    ini.irLogikai("Main", "Maximize", b.Maximize);
    ini.irEgesz("Vod", "LeftCol", b.LeftCol);
    ini.irEgesz("Vod", "TopRow", b.TopRow);
    ini.irEgesz("Vod", "Col", b.Col);
    ini.irEgesz("Vod", "Row", b.Row);
    ini.irEgesz("Vod", "NagyTerkepMerete", b.NagyTerkepMerete);
    ini.irLogikai("Vod", "NagyTerkep", b.NagyTerkep);
    ini.irLogikai("Vod", "KurzorKovetes", b.KurzorKovetes);
    ini.irLogikai("Vod", "KurzorVillogas", b.KurzorVillogas);
    ini.irLogikai("Vod", "KeresesnelFeketeTerkep", b.KeresesnelFeketeTerkep);
    ini.irLogikai("Vod", "KeresesnelKisterkepNemVillog", b.KeresesnelKisterkepNemVillog);
    ini.irLogikai("Vod", "RegiTipusuMezokepek", b.RegiTipusuMezokepek);
    ini.irLogikai("Vod", "Classic", b.Classic);
    // Written once the item has been ticked: a vod.ini of a player who never used it stays
    // as it always was.
    if (b.NagyTerkepKor || ini.ertek("Vod", "NagyTerkepKor")) ini.irLogikai("Vod", "NagyTerkepKor", b.NagyTerkepKor);
    // Nagyitas follows the same rule, and the second test matters: if the file holds 50 and the
    // zoom is back at 100, the 100 has to be written, or the old 50 would return at the next
    // start.
    if (b.Nagyitas != 100 || ini.ertek("Vod", "Nagyitas")) ini.irEgesz("Vod", "Nagyitas", b.Nagyitas);
    PoziciokMentese(ini, b.poziciok);
    for (int c = 1; c <= KategoriakSzama; ++c)
        ini.irLogikai("Icons", IkonKulcsok[c - 1], b.ikonLathato[static_cast<std::size_t>(c)]);
}

int mentesSzam(const IniFajl& ini) {
    const long n = ini.olvasEgesz("Main", "Biztonsagi_mentesek", AlapMentesSzam);
    // Zero is a valid result, so -1 gives 0 and not the default. The default applies only where
    // olvasEgesz falls back to it.
    return static_cast<int>(std::clamp<long>(n, 0, MaxMentesSzam));
}

long MaxKoordOlvasas(const IniFajl& ini) {
    // The lower limit matters to PoziciokBeolvasasa, which casts the result to size_t for its
    // reserve: a negative count would turn into an enormous one. 12000 gives 10000.
    return std::clamp<long>(ini.olvasEgesz("Koord", "MaxKoord", 0), 0, MaxKoordHatar);
}

std::vector<MentettPozicio> PoziciokBeolvasasa(const IniFajl& ini) {
    const long max = MaxKoordOlvasas(ini);
    std::vector<MentettPozicio> lista;
    lista.reserve(static_cast<std::size_t>(max));
    // Entry n lands at index n - 1, and PoziciokMentese writes index i under the number i + 1, so
    // numbers survive a read and a write. A gap in the numbering still adds an entry, which keeps
    // the later ones in their places.
    for (long n = 1; n <= max; ++n) {
        const std::string sz = std::to_string(n);
        MentettPozicio p;
        p.nev = ini.olvasSzoveg("Koord", "Nev" + sz);
        // The cut to 16 bits comes before the limit, and the order shows in the result: 65546
        // wraps to 10 and stays 10, while -1 wraps to 65535 and is then limited to the last
        // column.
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
    // When the list is shorter than the one in the file, the keys of the higher numbers are left
    // there. The new MaxKoord makes PoziciokBeolvasasa stop before them.
    ini.irEgesz("Koord", "MaxKoord", static_cast<long>(lista.size()));
    for (std::size_t i = 0; i < lista.size(); ++i) {
        const std::string sz = std::to_string(i + 1);
        ini.irSzoveg("Koord", "Nev" + sz, cp1250Javitas(lista[i].nev));
        ini.irEgesz("Koord", "X" + sz, lista[i].x);
        ini.irEgesz("Koord", "Y" + sz, lista[i].y);
    }
}

} // namespace vod
