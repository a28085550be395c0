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
    .leiras = "a térkép biztonsági mentéseinek listája: sorszám, dátum és idő, méret bájtban, hány mező "
              "tér el a térképtől",
    .ir = "semmit",
    .reszletek = "Csak olvas: a mappában semmit nem hoz létre, nem módosít és nem töröl. Ha a térképfájl\n"
                 "nem olvasható, az eltérések oszlopa nélkül listáz, megnevezi a térképet, és 1-gyel lép ki.",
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
    .leiras = "a térkép helyére a K. biztonsági mentést teszi, ahogy a backups listázza (a lecserélt "
              "térkép lesz az 1. mentés)",
    .ir = "a térképet és a mentéseit",
    .reszletek = "K 1 és 99 közötti szám. Mentést nem töröl, bármennyi is a beállítás: a sorszámok eggyel\n"
                 "tovább lépnek, és csak 99 mentésnél megy el a 99. A térképpel azonos mentést nem teszi\n"
                 "vissza: ezt kiírja, és nem változtat semmit.",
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
