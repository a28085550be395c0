// vodpng [-d DIR] [--classic] FILE [--scale tile|1|2|3] [--from X Y --size W H]: a picture of
// the map as a PNG file without a window, with the icon filters and the tile set of DIR/vod.ini
// and the fog of DIR, as the window shows them. On a terminal it shows how far it is. Exit status
// 0 on success, 1 on an error of the files or their data, 2 on a command line that cannot be run.

#include "edit/core/ProgramMappa.h"
#include "model/Beallitasok.h"
#include "model/Fajl.h"
#include "model/Hiba.h"
#include "model/Terkep.h"
#include "view/rajz/MezoRajzolas.h"
#include "view/rajz/TerkepKep.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

using namespace vod;
using namespace vod::gui;

namespace {

void sugo(std::ostream& ki) {
    ki << "Használat: vodpng [-d MAPPA] [--classic] FÁJL [--scale tile|1|2|3] [--from X Y --size W H]\n"
          "\n"
          "A térkép PNG képe a FÁJL-ba, ablak nélkül: rácsméretben (tile, mezőnként 40 képpont, ez az\n"
          "alap) vagy a nagytérkép léptékében (mezőnként 1, 2 vagy 3 képpont); az egész térkép, vagy\n"
          "egy kivágás a bal felső mezőjével (--from) és a szélességével és magasságával mezőkben\n"
          "(--size). A térkép MAPPA/vod.dat (--classic mellett MAPPA/vod_classic.dat); az ikonszűrők és\n"
          "a csempekészlet a MAPPA/vod.ini-ből, a köd a MAPPA/vod_eletsik_kod.dat-ból jön, mint az\n"
          "ablakban. FÁJL-t atomikusan cseréli; terminálon a szabványos hibakimeneten mutatja, hol tart.\n"
          "\n"
          "Kapcsolók:\n"
          "  -d MAPPA            a programmappa (alapból az aktuális mappa)\n"
          "  --classic           a Classic térkép (vod_classic.dat)\n"
          "  --scale tile|1|2|3  a kép léptéke: tile a rács mérete, 1, 2, 3 képpont mezőnként\n"
          "  --from X Y          a kivágás bal felső mezője (a --size-zal együtt)\n"
          "  --size W H          a kivágás szélessége és magassága mezőkben (a --from-mal együtt)\n"
          "  -h, --help          ez a súgó\n"
          "  --version           a program neve és verziója\n"
          "\n"
          "Kilépési állapot: 0 siker; 1 hiba a fájlokkal vagy az adatokkal (üzenet a szabványos\n"
          "hibakimeneten, kép nélkül); 2 hibás parancssor.\n";
}

// A command line that cannot be run: the message, where to read more, status 2.
int hasznalatiHiba(const std::string& uzenet) {
    std::cerr << "vodpng: " << uzenet << "\n(vodpng --help: a kapcsolók listája)\n";
    return 2;
}

bool szam(const std::string& s, int& ki) {
    char* vege = nullptr;
    const long v = std::strtol(s.c_str(), &vege, 10);
    if (s.empty() || *vege != '\0' || v < -1000000 || v > 1000000) return false;
    ki = static_cast<int>(v);
    return true;
}

bool hibaKimenetTerminal() {
#ifdef _WIN32
    return _isatty(_fileno(stderr)) != 0;
#else
    return ::isatty(2) != 0;
#endif
}

// The percent done on one line of standard error, rewritten in place whenever it grows; a
// script that reads standard error sees nothing of it, as it is shown on a terminal only.
class Haladas {
public:
    bool operator()(int kesz, int osszes) {
        const int szazalek = osszes > 0 ? static_cast<int>(static_cast<long long>(kesz) * 100 / osszes) : 100;
        if (szazalek != mutatott_) {
            mutatott_ = szazalek;
            std::fprintf(stderr, "\rvodpng: %3d%%", szazalek);
            std::fflush(stderr);
        }
        return true;
    }
    // Ends the line, so that what comes after starts on a line of its own.
    void vege() {
        if (mutatott_ >= 0) std::fputc('\n', stderr);
        mutatott_ = -1;
    }

private:
    int mutatott_ = -1;
};

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> a = programArgumentumok(argc, argv);
    std::filesystem::path dir = ".";
    bool classic = false;
    std::string fajl;
    TerkepKepKeres k;
    bool vanFrom = false, vanSize = false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const std::string& s = a[i];
        const auto hianyzik = [&](std::size_t db) { return i + db >= a.size(); };
        if (s == "--help" || s == "-h") {
            sugo(std::cout);
            // A help that did not reach its file (a full disk) is not a success.
            std::cout.flush();
            if (!std::cout) {
                std::cerr << "vodpng: a súgó nem írható a szabványos kimenetre\n";
                return 1;
            }
            return 0;
        } else if (s == "--version") {
            std::cout << "vodpng " VOD_VERZIO "\n";
            std::cout.flush();
            return std::cout ? 0 : 1;
        } else if (s == "-d") {
            if (hianyzik(1)) return hasznalatiHiba("a -d után a programmappa kell");
            dir = argumentumUtvonal(a[++i]);
        } else if (s == "--classic") {
            classic = true;
        } else if (s == "--scale") {
            if (hianyzik(1)) return hasznalatiHiba("a --scale után a lépték kell: tile, 1, 2 vagy 3");
            const std::string m = a[++i];
            if (m == "tile") k.meret = 0;
            else if (m == "1" || m == "2" || m == "3") k.meret = m[0] - '0';
            else return hasznalatiHiba("a --scale értéke tile, 1, 2 vagy 3 lehet, nem \"" + m + "\"");
        } else if (s == "--from" || s == "--size") {
            int p = 0, q = 0;
            if (hianyzik(2) || !szam(a[i + 1], p) || !szam(a[i + 2], q))
                return hasznalatiHiba("a " + s + " után két egész szám kell");
            i += 2;
            if (s == "--from") {
                k.x0 = p;
                k.y0 = q;
                vanFrom = true;
            } else {
                k.w = p;
                k.h = q;
                vanSize = true;
            }
        } else if (!s.empty() && s[0] == '-') {
            return hasznalatiHiba("ismeretlen kapcsoló: " + s);
        } else if (fajl.empty()) {
            fajl = s;
        } else {
            return hasznalatiHiba("csak egy kimeneti fájl adható meg, a második: " + s);
        }
    }
    if (fajl.empty()) return hasznalatiHiba("nincs megadva a kimeneti FÁJL");
    if (vanFrom != vanSize) return hasznalatiHiba("a --from és a --size csak együtt adható meg");
    if (!kivagasIgazitas(k) || (vanSize && (k.w <= 0 || k.h <= 0)))
        return hasznalatiHiba("a kivágás kívül esik a térképen (840 × 128 mező)");
    try {
        // It only reads: no lock, nothing created or removed in the folder.
        auto dok = std::make_unique<TerkepDokumentum>(VisszavonasKorlat{0, 0});
        auto kod = std::make_unique<FlagTerkep>();
        NyitottMappa mappa;
        ProgramMappaMegnyitasa(mappa, dir, {.terkep = true, .kod = true, .classic = classic}, *dok, kod.get());
        RajzolasiAllapot r = RajzolasiBeallitasok(mappa.beallitasok);
        r.adat = &dok->adat;
        r.KodTerkep = kod.get();
        Haladas haladas;
        struct Vege {
            Haladas& h;
            ~Vege() { h.vege(); }
        } vege{haladas};
        KepHaladas mutat;
        if (hibaKimenetTerminal()) mutat = [&](int kesz, int osszes) { return haladas(kesz, osszes); };
        terkepKepMentes(argumentumUtvonal(fajl), r, k, mutat);
    } catch (const std::exception& e) {
        std::cerr << "vodpng: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
