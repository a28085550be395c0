// Writes the seed inputs of every fuzz target into a folder, one subfolder per target, from
// the demo world (the map, name list and fog of vodtool demo, its text dump as vodtool dump
// writes it, and a vod.ini as the window saves one). Run by scripts/fuzz before fuzzing;
// nothing of it is committed.

#include "edit/core/TerkepNaplo.h"
#include "io/Demo.h"
#include "io/SzovegesMentes.h"
#include "model/IniFajl.h"
#include "model/MezoRecord.h"
#include "model/Terkep.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace vod;
namespace fs = std::filesystem;

fs::path gyoker;

void mag(const char* cel, const std::string& nev, const std::string& adat) {
    fs::create_directories(gyoker / cel);
    std::ofstream(gyoker / cel / nev, std::ios::binary) << adat;
}

// Whole lines of the text from about the byte at eleje, up to about hossz bytes.
std::string szelet(const std::string& t, std::size_t eleje, std::size_t hossz) {
    if (eleje >= t.size()) return {};
    if (eleje > 0) {
        auto lf = t.find('\n', eleje);
        if (lf == std::string::npos) return {};
        eleje = lf + 1;
    }
    std::size_t vege = std::min(t.size(), eleje + hossz);
    auto lf = t.rfind('\n', vege - 1);
    if (lf != std::string::npos && lf >= eleje) vege = lf + 1;
    return t.substr(eleje, vege - eleje);
}

std::vector<std::string> sorok(const std::string& t) {
    std::vector<std::string> v;
    std::size_t p = 0;
    while (p < t.size()) {
        auto lf = t.find('\n', p);
        if (lf == std::string::npos) lf = t.size();
        v.push_back(t.substr(p, lf - p));
        p = lf + 1;
    }
    return v;
}

// A dump line in the game's own record form, as far as there is one.
std::string vhSor(const std::string& sor) {
    int x, y, a, b;
    char szo[16];
    if (std::sscanf(sor.c_str(), "%d %d %15s %d %d", &x, &y, szo, &a, &b) < 3) return {};
    const std::string k = szo;
    const std::string fej = std::to_string(x) + " " + std::to_string(y);
    if (k == "TEREP") return fej + " M " + std::to_string(a) + "\r\n";
    if (k != "OBJEKTUM") return {};
    const char* tipus = a == 4 ? "E" : a == 6 ? "S" : a == 8 ? "L" : a == 15 ? "K" : a == 7 ? "O"
                      : a == 13 ? "C" : a == 9 ? "R" : "T";
    return fej + " " + tipus + " " + std::to_string(b) + "\r\n";
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_magok FOLDER\n");
        return 2;
    }
    gyoker = argv[1];
    TerkepAdat adat;
    DemoTerkep(adat);
    const std::string dump = SzovegesKiiras(adat);
    const std::string lst = DemoNevlista();
    const std::string kod = DemoKodok();

    // Text dump, and the same bytes for the text reader's primitives behind a short program.
    for (int i = 0; i < 12; ++i) {
        const std::string s = szelet(dump, dump.size() / 12 * static_cast<std::size_t>(i), 3000);
        mag("undump", "demo" + std::to_string(i), s);
        mag("szovegolvaso", "dump" + std::to_string(i), std::string(1, static_cast<char>(3 + 8 * i)) + "\x02\x01\x1a" + s.substr(0, 600));
    }
    mag("szovegolvaso", "lst", std::string("\x03\x09\x09\x02", 4) + lst.substr(0, 800));

    // Name list.
    mag("nevlista", "demo", lst);
    for (int i = 0; i < 4; ++i) mag("nevlista", "szelet" + std::to_string(i), szelet(lst, lst.size() / 4 * i, 600));

    // Fog: the whole file, and one byte short.
    mag("kod", "demo", kod);
    mag("kod", "rovid", kod.substr(0, 1599));

    // vod.ini as the window writes it.
    {
        IniFajl ini;
        const char* kulcsok[][2] = {{"Main", "Width"}, {"Main", "Height"}, {"Main", "Left"}, {"Main", "Top"},
                                    {"Main", "Maximize"}, {"Vod", "LeftCol"}, {"Vod", "TopRow"}, {"Vod", "Col"},
                                    {"Vod", "Row"}, {"Vod", "NagyTerkepMerete"}, {"Vod", "KurzorKovetes"},
                                    {"Vod", "Classic"}, {"Koord", "MaxKoord"}, {"Koord", "X1"}, {"Koord", "Y1"},
                                    {"Icons", "Novenyek"}};
        long i = 1;
        for (const auto& k : kulcsok) ini.irEgesz(k[0], k[1], i++ * 37);
        ini.irSzoveg("Koord", "Nev1", "Kapu \xE1rnyas");
        mag("ini", "ablak", ini.szoveg());
    }

    // Game map import: records from the dump, then vod.lst, then _qor.csv from its names.
    {
        std::string qor;
        for (const auto& s : sorok(lst)) {
            auto b1 = s.find(' ');
            if (b1 != std::string::npos) qor += s.substr(b1 + 1) + "\n";
        }
        // Objects are rarer than terrain: each seed takes some of both.
        std::vector<std::string> terep, objektum;
        for (const auto& d : sorok(dump)) {
            std::string v = vhSor(d);
            if (v.empty()) continue;
            (v.find(" M ") != std::string::npos ? terep : objektum).push_back(v);
        }
        for (int i = 0; i < 8; ++i) {
            std::string vh;
            for (std::size_t j = 0; j < 20; ++j) vh += terep[(terep.size() / 8 * static_cast<std::size_t>(i) + j) % terep.size()];
            for (std::size_t j = 0; j < 60; ++j)
                vh += objektum[(objektum.size() / 8 * static_cast<std::size_t>(i) + j) % objektum.size()];
            std::string m = vh + '\0' + szelet(lst, lst.size() / 8 * static_cast<std::size_t>(i), 900);
            if (i % 2 == 0) m += '\0' + szelet(qor, qor.size() / 8 * static_cast<std::size_t>(i), 700);
            mag("import", "demo" + std::to_string(i), m);
        }
    }

    // Merge: cells of the demo map at every width, against themselves a day older, against
    // their neighbours, and on the temple sites.
    {
        for (int mod = 0; mod < 6; ++mod) {
            std::string m(1, static_cast<char>(mod == 5 ? 4 : mod & 3));
            for (int j = 0; j < 20; ++j) {
                const int c = (37 * j + 101 * mod) % 428, r = (29 * j + 7 * mod) % Sorok;
                MezoRecord s = adat.mezo(c, r), d = adat.mezo(c, r == 0 ? 1 : r - 1);
                unsigned char fej[3] = {static_cast<unsigned char>(c >> 8), static_cast<unsigned char>(c), static_cast<unsigned char>(r)};
                if (mod == 4) fej[0] |= 0x80, fej[1] = static_cast<unsigned char>(j), s.terep = 6, s.slotok[0] = {7, 0, 3};
                if (j % 3 == 0) d = s, d.datum = static_cast<std::uint16_t>(s.datum - 1), fej[0] |= 0x40;
                m.append(reinterpret_cast<const char*>(fej), 3);
                m.append(reinterpret_cast<const char*>(&s), sizeof s);
                m.append(reinterpret_cast<const char*>(&d), sizeof d);
            }
            mag("merge", "demo" + std::to_string(mod), m);
            mag("mergememoria", "demo" + std::to_string(mod), m);
            // The one-cell target reads the same cells, each merged on its own.
            mag("mergecella", "demo" + std::to_string(mod), m);
        }
    }

    // Three-way merge: cells of the demo map as the base, ours a day later with its first object
    // gone (and every other mark turned), theirs the neighbour's cell, in each of the relations
    // the target's position byte picks.
    for (int mod = 0; mod < 4; ++mod) {
        std::string m(1, static_cast<char>(mod & 1));
        for (int j = 0; j < 12; ++j) {
            const int c = (53 * j + 211 * mod) % Oszlopok, r = (31 * j + 5 * mod) % Sorok;
            const MezoRecord b = adat.mezo(c, r), t = adat.mezo(c, r == 0 ? 1 : r - 1);
            MezoRecord o = b;
            o.datum = static_cast<std::uint16_t>(o.datum + 1);
            o.slotok[0] = {};
            if (j % 2) o.jelolt ^= 1;
            unsigned char fej[3] = {static_cast<unsigned char>(c >> 8 | (j % 4) << 5 | (j % 3 == 0 ? 0x10 : 0)),
                                    static_cast<unsigned char>(c), static_cast<unsigned char>(r)};
            m.append(reinterpret_cast<const char*>(fej), 3);
            for (const MezoRecord* x : {&b, static_cast<const MezoRecord*>(&o), &t}) m.append(reinterpret_cast<const char*>(x), sizeof *x);
        }
        mag("haromutas", "demo" + std::to_string(mod), m);
    }

    // Tidying: cells of the demo map, and one with its objects twice.
    for (int j = 0; j < 16; ++j) {
        MezoRecord m = adat.mezo(50 * j % Oszlopok, 8 * j % Sorok);
        if (j % 4 == 0) std::memcpy(&m.slotok[10], &m.slotok[0], 10 * sizeof(ObjektumSlot));
        mag("tisztitas", "demo" + std::to_string(j), std::string(reinterpret_cast<const char*>(&m), sizeof m));
    }

    // Journals of cells of the demo map (the first byte: the target's mode), for a map without a
    // file and for the empty map, with a save's note, and one cut inside its last record.
    {
        const TerkepAdat ures;
        const TerkepAzonosito uresAzonosito = AdatAzonosito(ures);
        for (int i = 0; i < 4; ++i) {
            std::string n(1, static_cast<char>(i < 2 ? 0 : 2));
            n += NaploFejlec(i < 2 ? TerkepAzonosito{} : uresAzonosito);
            for (int r = 0; r < 3; ++r) {
                std::uint32_t helyek[4];
                for (int k = 0; k < 4; ++k)
                    helyek[k] = static_cast<std::uint32_t>((977 * (i * 12 + r * 4 + k)) % (Oszlopok * Sorok));
                NaploCellaRekord(n, adat, helyek, 1 + static_cast<std::size_t>(r + i) % 4, r != 1);
            }
            if (i == 3) NaploMentesRekord(n, uresAzonosito, true);
            if (i == 1) n.resize(n.size() - 30);
            mag("naplo", "demo" + std::to_string(i), n);
        }
    }
    return 0;
}
