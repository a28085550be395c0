// vodpng [-d DIR] [--classic] FILE [--scale tile|1|2|3] [--from X Y --size W H]: a picture of
// the map as a PNG file without a window, with the icon filters and the tile set of DIR/vod.ini
// and the fog of DIR, as the window shows them. On a terminal it shows how far it is.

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

void hasznalat(std::ostream& ki) {
    ki << "Usage: vodpng [-d DIR] [--classic] FILE [--scale tile|1|2|3] [--from X Y --size W H]\n"
          "Writes a PNG picture of the map to FILE: at grid size (tile, 40 pixels per cell, the\n"
          "default) or at overview scale (1, 2 or 3 pixels per cell); the whole map unless a\n"
          "section is given by its top-left cell (--from) and its cells across and down (--size).\n"
          "The map is DIR/vod.dat (DIR/vod_classic.dat with --classic); the icon filters and the\n"
          "tile set come from DIR/vod.ini, the fog from DIR/vod_eletsik_kod.dat.\n";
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
        auto kell = [&](std::size_t db) {
            if (i + db >= a.size()) {
                std::cerr << "vodpng: " << s << " needs " << db << " value(s)\n";
                std::exit(1);
            }
        };
        if (s == "--help" || s == "-h") {
            hasznalat(std::cout);
            return 0;
        } else if (s == "--version") {
            std::cout << "vodpng " VOD_VERZIO "\n";
            std::cout.flush();
            return std::cout ? 0 : 1;
        } else if (s == "-d") {
            kell(1);
            dir = argumentumUtvonal(a[++i]);
        } else if (s == "--classic") {
            classic = true;
        } else if (s == "--scale") {
            kell(1);
            const std::string m = a[++i];
            if (m == "tile") k.meret = 0;
            else if (m == "1" || m == "2" || m == "3") k.meret = m[0] - '0';
            else {
                std::cerr << "vodpng: --scale is tile, 1, 2 or 3\n";
                return 1;
            }
        } else if (s == "--from" || s == "--size") {
            kell(2);
            int p = 0, q = 0;
            if (!szam(a[i + 1], p) || !szam(a[i + 2], q)) {
                std::cerr << "vodpng: " << s << " takes two numbers\n";
                return 1;
            }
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
            std::cerr << "vodpng: unknown option " << s << "\n";
            hasznalat(std::cerr);
            return 1;
        } else if (fajl.empty()) {
            fajl = s;
        } else {
            std::cerr << "vodpng: one output file only\n";
            return 1;
        }
    }
    if (fajl.empty()) {
        hasznalat(std::cerr);
        return 1;
    }
    if (vanFrom != vanSize) {
        std::cerr << "vodpng: --from and --size go together\n";
        return 1;
    }
    if (!kivagasIgazitas(k) || (vanSize && (k.w <= 0 || k.h <= 0))) {
        std::cerr << "vodpng: the section lies outside the map (840 x 128 cells)\n";
        return 1;
    }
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
