// vod.ini: any text reads back byte for byte; every key the program reads gives a value or
// its default; writing a key changes only that key's line (or adds it with its section) and
// the key then reads back; a whole save as the window makes it keeps the text readable; the
// settings as the program reads them are within their limits and come back from their write.

#include "FuzzSeged.h"
#include "model/Beallitasok.h"
#include "model/IniFajl.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

struct Kulcs {
    const char* szakasz;
    const char* nev;
};

// The keys the window reads and writes (the numbered position keys come on top).
const Kulcs Kulcsok[] = {
    {"Main", "Width"}, {"Main", "Height"}, {"Main", "Left"}, {"Main", "Top"}, {"Main", "Maximize"},
    {"Vod", "LeftCol"}, {"Vod", "TopRow"}, {"Vod", "Col"}, {"Vod", "Row"},
    {"Vod", "NagyTerkepMerete"}, {"Vod", "NagyTerkep"}, {"Vod", "KurzorKovetes"},
    {"Vod", "KurzorVillogas"}, {"Vod", "KeresesnelFeketeTerkep"},
    {"Vod", "KeresesnelKisterkepNemVillog"}, {"Vod", "RegiTipusuMezokepek"}, {"Vod", "Classic"},
    {"Koord", "MaxKoord"}, {"Koord", "Nev1"}, {"Koord", "X1"}, {"Koord", "Y1"},
    {"Icons", "Novenyek"}, {"Icons", "Epuletek"},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string szoveg(reinterpret_cast<const char*>(data), size);
    const vod::IniFajl ini = vod::IniFajl::szovegbol(szoveg);
    ELLENORZES(ini.szoveg() == szoveg);

    // Every read the start-up makes: a value or the default, nothing else.
    for (const auto& k : Kulcsok) {
        const auto v = ini.ertek(k.szakasz, k.nev);
        if (v) ELLENORZES(v->find('\n') == std::string::npos);
        (void)ini.olvasEgesz(k.szakasz, k.nev, 7);
        (void)ini.olvasLogikai(k.szakasz, k.nev, true);
    }
    const long max = ini.olvasEgesz("Koord", "MaxKoord", 0);
    for (long n = 1; n <= std::min(max, 40L); ++n) {
        (void)ini.olvasSzoveg("Koord", "Nev" + std::to_string(n));
        (void)ini.olvasEgesz("Koord", "X" + std::to_string(n), 0);
    }

    // One key written: only its line changes, or up to two lines (section and key) come in;
    // a last line without a line end may gain one.
    {
        const Kulcs& k = Kulcsok[size % std::size(Kulcsok)];
        vod::IniFajl egy = ini;
        egy.irEgesz(k.szakasz, k.nev, -1234567);
        const std::string uj = egy.szoveg();
        ELLENORZES(vod::IniFajl::szovegbol(uj).szoveg() == uj);
        ELLENORZES(egy.ertek(k.szakasz, k.nev) == std::optional<std::string>("-1234567"));
        // Byte for byte: what lies between the common start and the common end is, in the
        // old text, part of one line, and in the new one at most two line ends more.
        std::size_t eleje = 0;
        while (eleje < szoveg.size() && eleje < uj.size() && szoveg[eleje] == uj[eleje]) ++eleje;
        std::size_t vege = 0;
        while (vege < szoveg.size() - eleje && vege < uj.size() - eleje &&
               szoveg[szoveg.size() - 1 - vege] == uj[uj.size() - 1 - vege])
            ++vege;
        const std::string_view regiKozep = std::string_view(szoveg).substr(eleje, szoveg.size() - eleje - vege);
        const std::string_view ujKozep = std::string_view(uj).substr(eleje, uj.size() - eleje - vege);
        ELLENORZES(regiKozep.find('\n') == std::string_view::npos);
        ELLENORZES(std::count(ujKozep.begin(), ujKozep.end(), '\n') <= 2);
    }

    // A whole save as the window makes it, twice: the second changes nothing.
    {
        vod::IniFajl mentes = ini;
        const auto ment = [](vod::IniFajl& f) {
            long i = 0;
            for (const auto& k : Kulcsok) f.irEgesz(k.szakasz, k.nev, i++);
            f.irSzoveg("Koord", "Nev1", "Kapu \xE1rnyas");
        };
        ment(mentes);
        const std::string egyszer = mentes.szoveg();
        long i = 0;
        for (const auto& k : Kulcsok)
            if (std::string(k.nev) != "Nev1")
                ELLENORZES(mentes.olvasEgesz(k.szakasz, k.nev, -1) == i++);
            else
                ++i;
        ELLENORZES(mentes.olvasSzoveg("Koord", "Nev1") == "Kapu \xE1rnyas");
        vod::IniFajl ujra = vod::IniFajl::szovegbol(egyszer);
        ment(ujra);
        ELLENORZES(ujra.szoveg() == egyszer);
    }

    // The settings as read: within their limits; written over the text and read again, every
    // number and tick comes back (names may lose quotes and blanks around them, as they
    // always did). A long position list is left to the tests, to keep the runs quick.
    if (vod::MaxKoordOlvasas(ini) <= 64) {
        const vod::Beallitasok b = vod::BeallitasokOlvasasa(ini);
        ELLENORZES(b.NagyTerkepMerete >= 1 && b.NagyTerkepMerete <= 3);
        ELLENORZES(b.BiztonsagiMentesek >= 0 && b.BiztonsagiMentesek <= vod::MaxMentesSzam);
        ELLENORZES(b.poziciok.size() <= static_cast<std::size_t>(vod::MaxKoordHatar));
        for (const auto& p : b.poziciok) ELLENORZES(p.x < vod::Oszlopok && p.y < vod::Sorok);
        vod::IniFajl irt = ini;
        vod::BeallitasokIrasa(irt, b);
        const vod::Beallitasok v = vod::BeallitasokOlvasasa(vod::IniFajl::szovegbol(irt.szoveg()));
        ELLENORZES(v.Left == b.Left && v.Top == b.Top && v.Width == b.Width && v.Height == b.Height);
        ELLENORZES(v.Maximize == b.Maximize && v.BiztonsagiMentesek == b.BiztonsagiMentesek);
        ELLENORZES(v.LeftCol == b.LeftCol && v.TopRow == b.TopRow && v.Col == b.Col && v.Row == b.Row);
        ELLENORZES(v.NagyTerkepMerete == b.NagyTerkepMerete && v.NagyTerkep == b.NagyTerkep);
        ELLENORZES(v.KurzorKovetes == b.KurzorKovetes && v.KurzorVillogas == b.KurzorVillogas);
        ELLENORZES(v.KeresesnelFeketeTerkep == b.KeresesnelFeketeTerkep);
        ELLENORZES(v.KeresesnelKisterkepNemVillog == b.KeresesnelKisterkepNemVillog);
        ELLENORZES(v.RegiTipusuMezokepek == b.RegiTipusuMezokepek && v.Classic == b.Classic);
        ELLENORZES(v.ikonLathato == b.ikonLathato);
        ELLENORZES(v.poziciok.size() == b.poziciok.size());
        for (std::size_t i = 0; i < b.poziciok.size(); ++i)
            ELLENORZES(v.poziciok[i].x == b.poziciok[i].x && v.poziciok[i].y == b.poziciok[i].y);
    }
    return 0;
}
