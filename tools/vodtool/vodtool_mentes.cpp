// vodtool backups, vodtool restore K: the rolling backups of the map file.

#include "tools/vodtool/vodtool.h"

#include "model/Fajl.h"
#include "model/Hiba.h"
#include "model/Mentesek.h"

#include <cstring>
#include <iostream>

namespace {

using namespace vod;
using namespace vod::tool;

// K exactly as the list shows it: digits only, 1..MaxMentesSzam.
int mentesSorszam(const std::string& arg) {
    int k = 0;
    bool jo = !arg.empty() && arg.size() <= 2 && arg[0] != '0';
    for (char c : arg) {
        if (c < '0' || c > '9') jo = false;
        else k = k * 10 + (c - '0');
    }
    if (!jo || k < 1 || k > MaxMentesSzam)
        throw VodHiba("restore: K a biztonsági mentés száma (1-" + std::to_string(MaxMentesSzam) + "), nem \"" +
                      arg + "\"\n(vodtool backups: a mentések listája)");
    return k;
}

const VodtoolRegisztracio backupsParancs(Parancs{
    .sorrend = 100,
    .nev = "backups",
    .leiras = "lists the backups of the map: number, date and time, size in bytes, how many cells differ "
              "from the map",
    .ir = "nothing",
    // The map is read here, not by the opening: a map that cannot be read must not hide the
    // list, which is how the player finds the backup to restore it from.
    .terkepetBetolt = false,
    .csakOlvas = true,
    .futtat = [](Kornyezet& k, const std::vector<std::string>&) {
        // Against the map file (a missing one is the empty map), in the window's words.
        TerkepAdat terkep;
        std::string terkepHiba;
        try {
            TerkepBetoltese(terkep, k.terkepFajl);
        } catch (const VodHiba& e) {
            terkepHiba = e.what();
        }
        if (terkepHiba.empty()) {
            for (const auto& m : mentesekElteressel(k.terkepFajl, terkep))
                std::cout << m.mentes.szam << "  " << m.mentes.ido << "  " << m.mentes.meret << "  "
                          << elteresSzoveg(m) << "\n";
        } else {
            for (const auto& m : mentesekListaja(k.terkepFajl))
                std::cout << m.szam << "  " << m.ido << "  " << m.meret << "\n";
        }
        std::cout.flush();
        if (!std::cout) throw VodHiba("backups: a lista nem írható a szabványos kimenetre");
        // The list is out; the comparison could not be made, and the run says so.
        if (!terkepHiba.empty()) throw VodHiba(terkepHiba + "; a mentések eltérése nem számolható");
    }});

// Not terkepetIr: the backup is read instead of the map and put into the document, and written
// with room for every backup there is, so the map it replaces becomes backup 1 and no backup
// is lost, whatever the setting (the numbers move on by one).
const VodtoolRegisztracio restoreParancs(Parancs{
    .sorrend = 110,
    .nev = "restore",
    .argumentumok = "K",
    .leiras = "replaces the map with backup K as \"backups\" lists it (the replaced map becomes backup 1)",
    .ir = "the map and its backups",
    .minArg = 1,
    .maxArg = 1,
    .terkepetBetolt = false,
    .naplotTilt = true,
    .futtat = [](Kornyezet& k, const std::vector<std::string>& a) {
        const int K = mentesSorszam(a[0]);
        const auto fajl = mentesFajl(k.terkepFajl, K);
        if (!fajlAllapot(fajl)) fajlHiba(fajl, "nincs ilyen biztonsági mentés");
        TerkepAdat adat;
        TerkepBetoltese(adat, fajl);
        if (terkepFajlEgyezik(adat, k.terkepFajl)) {
            std::cout << "A(z) " << K << ". mentés megegyezik a térképpel, nincs mit visszatölteni.\n";
            std::cout.flush();
            if (!std::cout) throw VodHiba("restore: az üzenet nem írható a szabványos kimenetre");
            return;
        }
        k.terkep.teljesValtoztatas(
            [&](TerkepAdat& a, bool&) { std::memcpy(a.bajtok(), adat.bajtok(), TerkepBajtok); });
        terkepIras(k, visszatoltesiMentesSzam(k.terkepFajl));
    }});

} // namespace
