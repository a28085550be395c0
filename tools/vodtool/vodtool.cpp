// vodtool [-d DIR] [--classic] [--dry-run] COMMAND [ARG...]: the map's file routines without a window.
// Exit status 0 on success, 1 on an error of the files or their data, 2 on a command line that
// cannot be run.

#include "tools/vodtool/vodtool.h"

#include "edit/core/ProgramMappa.h"
#include "edit/core/TerkepMentes.h"
#include "edit/core/TerkepNaplo.h"
#include "edit/core/TerkepNaplozas.h"

#include "model/Beallitasok.h"
#include "model/Fajl.h"
#include "model/FajlNevek.h"
#include "model/Hiba.h"
#include "model/IniFajl.h"
#include "model/Mentesek.h"
#include "model/Valtozasok.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <optional>

namespace vod::tool {

std::vector<Parancs>& parancsok() {
    static std::vector<Parancs> lista;
    return lista;
}

void valtozasSorKiirasa(Kornyezet& k, const TerkepValtozasok& v) {
    if (k.sorKiirva) return;
    std::cout << ValtozasSor(v) << "\n";
    std::cout.flush();
    if (!std::cout) throw VodHiba("a változások összegzése nem írható a szabványos kimenetre");
    k.sorKiirva = true;
}

namespace {

int mentesekSzama(const Kornyezet& k, int minMentes) {
    return std::max(minMentes, mentesSzam(IniFajl::betoltes(k.konyvtar / BeallitasFajl)));
}

void mentesUzenet(const std::string& uzenet) {
    if (!uzenet.empty()) std::cerr << "vodtool: " << uzenet << "\n";
}

} // namespace

void terkepIras(Kornyezet& k, int minMentes, const std::function<void()>& csereElott) {
    if (k.probaFutas) return;
    // The load has checked the map's name already; a restore loads no map and writes as it
    // always has.
    mentesUzenet(TerkepMentes(
        k.terkep, k.konyvtar,
        {.mentesek = mentesekSzama(k, minMentes), .fajlEllenorzes = false, .csereElott = csereElott}));
}

void importTerkepIras(const Kornyezet& k, const TerkepAdat& adat, const std::function<void()>& csereElott) {
    if (k.probaFutas) return;
    mentesUzenet(TerkepMenteseMentessel(adat, k.terkepFajl, mentesekSzama(k, 0), csereElott));
}

void NaploTiltas(const Kornyezet& k) {
    const std::filesystem::path naplo = NaploUtvonal(k.terkepFajl);
    if (fajlFajtaja(naplo) == FajlFajta::Nincs) return;
    // Left by a save (a recover) stopped after the map stood in place: its changes are in the
    // map, and it goes without a word, as at the window's start.
    if (MentettNaploTorlese(k.terkepFajl)) return;
    throw VodHiba(utvonalSzoveg(k.terkepFajl.filename()) + ": nem mentett változások naplója van (" +
                  utvonalSzoveg(naplo.filename()) +
                  "); a program indításakor visszaállíthatók, vagy: vodtool [-d DIR] [--classic] recover");
}

} // namespace vod::tool

namespace {

using namespace vod;
using namespace vod::tool;

std::vector<Parancs> rendezettParancsok() {
    auto lista = parancsok();
    std::sort(lista.begin(), lista.end(),
              [](const Parancs& a, const Parancs& b) { return a.sorrend < b.sorrend; });
    return lista;
}

// Columns on a terminal: the UTF-8 bytes that begin a character.
std::size_t szovegSzelesseg(const std::string& s) {
    return static_cast<std::size_t>(
        std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string parancsFej(const Parancs& p) { return p.nev + (p.argumentumok.empty() ? "" : " " + p.argumentumok); }

void sugo(std::ostream& ki) {
    const auto lista = rendezettParancsok();
    ki << "Használat: vodtool [-d MAPPA] [--classic] [--dry-run] PARANCS [ARG...]\n"
          "          vodtool help [PARANCS]\n"
          "          vodtool PARANCS --help\n"
          "\n"
          "A térkép fájlműveletei ablak nélkül. MAPPA a programmappa, amelynek fájljaival dolgozik\n"
          "(alapból az aktuális mappa); a térkép MAPPA/vod.dat, --classic mellett MAPPA/vod_classic.dat.\n"
          "A térképet úgy tölti be, mint a program induláskor (a hiányzó fájl az üres térkép). A térképet\n"
          "változtató parancs csak akkor írja vissza (atomikusan), ha végigfutott, és a lecserélt fájlt\n"
          "biztonsági mentésnek tartja meg: TÉRKÉP.1 a legutóbbi, a régebbiek TÉRKÉP.2 ... TÉRKÉP.N lesznek,\n"
          "N a MAPPA/vod.ini [Main] szakaszának Biztonsagi_mentesek kulcsa (alapból 5, 0: nincs mentés).\n"
          "Az import, undump, merge, merge-marked, merge3 és recover egy sort ír a szabványos kimenetre:\n"
          "a megváltozott mezők számát, és közülük hányban változott a terep, az objektumok, a tájegység,\n"
          "az ismert, a jelölt és a dátum.\n"
          "Az import, undump, merge, merge-marked, merge3, restore és demo nem dolgozik olyan térképen,\n"
          "amelynek nem mentett változásainak naplója van (TÉRKÉP.naplo, egy nem rendesen lezárult ablak hagyta\n"
          "hátra): az ablak a következő indításakor visszaajánlja a változásokat, vagy a recover\n"
          "alkalmazza őket.\n"
          "\n"
          "Kapcsolók:\n"
          "  -d MAPPA     a programmappa\n"
          "  --classic    a Classic térkép (vod_classic.dat)\n"
          "  --dry-run    import, undump, merge, merge-marked, merge3, recover: kiszámolja és kiírja,\n"
          "               mi változna, fájlt nem ír\n"
          "  -h, --help   ez a súgó; egy parancs után a parancs leírása\n"
          "  --version    a program neve és verziója\n"
          "\n"
          "Parancsok:\n";
    std::size_t szel = 0;
    for (const auto& p : lista) szel = std::max(szel, szovegSzelesseg(parancsFej(p)));
    for (const auto& p : lista) {
        const std::string fej = parancsFej(p);
        ki << "  " << fej << std::string(szel - szovegSzelesseg(fej) + 2, ' ') << p.leiras << "\n"
           << "  " << std::string(szel + 2, ' ') << "ír: " << p.ir << "\n";
    }
    ki << "\nKilépési állapot: 0 siker; 1 hiba a fájlokkal vagy az adatokkal: üzenet a szabványos\n"
          "hibakimeneten, a térképfájl és a mentései érintetlenek; 2 hibás parancssor.\n"
          "Futás közben a parancs a mappa zárját tartja (MAPPA/vod.lock): egy második vodtool vagy egy\n"
          "ablak ugyanazon a mappán addig nem indulhat. A csak olvasó futás (--dry-run, backups, compare, find)\n"
          "a MAPPA-ban semmit nem hoz létre, nem módosít és nem töröl: író mögött csak egy már meglévő\n"
          "MAPPA/vod.lock révén vár. A text, git-merge és git-setup programmappát nem nyit meg: a zárat\n"
          "nem tartja, a vod.ini-t nem olvassa (a git a saját fájljain hívja őket, egy ablak mellett is).\n";
}

void parancsSugo(std::ostream& ki, const Parancs& p) {
    // A command that opens no program folder has no use for its options.
    ki << "Használat: vodtool" << (p.mappatNyit ? " [-d MAPPA] [--classic]" : "") << (p.valtozasokat ? " [--dry-run]" : "")
       << " " << parancsFej(p) << "\n\n"
       << p.nev << ": " << p.leiras << ".\n"
       << "Ír: " << p.ir << ".\n";
    if (!p.reszletek.empty()) ki << "\n" << p.reszletek << "\n";
    if (p.naplotTilt)
        ki << "\nNem fut olyan térképen, amelynek nem mentett változásainak naplója van (TÉRKÉP.naplo).\n";
}

// The help on standard output: one that did not reach its file (a full disk) is not a success.
int sugoKiirasa(const Parancs* p) {
    if (p) parancsSugo(std::cout, *p);
    else sugo(std::cout);
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "vodtool: a súgó nem írható a szabványos kimenetre\n";
        return 1;
    }
    return 0;
}

int verzio() {
    std::cout << "vodtool " VOD_VERZIO "\n";
    std::cout.flush();
    return std::cout ? 0 : 1;
}

// A command line that cannot be run: the message, where to read more, status 2.
constexpr int HasznalatiHibaKod = 2;
int hasznalatiHiba(const std::string& uzenet, const Parancs* p = nullptr) {
    std::cerr << "vodtool: " << uzenet << "\n";
    if (p) std::cerr << "(vodtool help " << p->nev << ": a parancs leírása)\n";
    else std::cerr << "(vodtool --help: a parancsok listája)\n";
    return HasznalatiHibaKod;
}

const Parancs* parancsKeresese(const std::string& nev) {
    const auto& lista = parancsok();
    auto it = std::find_if(lista.begin(), lista.end(), [&](const Parancs& p) { return p.nev == nev; });
    return it == lista.end() ? nullptr : &*it;
}

bool sugoKapcsolo(const std::string& a) { return a == "-h" || a == "--help"; }

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args = programArgumentumok(argc, argv);
    std::filesystem::path konyvtar = ".";
    bool classic = false;
    bool proba = false;
    std::size_t i = 0;
    for (; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (sugoKapcsolo(a)) {
            return sugoKiirasa(nullptr);
        } else if (a == "--version") {
            return verzio();
        } else if (a == "-d") {
            if (i + 1 >= args.size()) return hasznalatiHiba("a -d után a programmappa kell");
            konyvtar = argumentumUtvonal(args[++i]);
        } else if (a == "--classic") {
            classic = true;
        } else if (a == "--dry-run") {
            proba = true;
        } else if (!a.empty() && a[0] == '-') {
            return hasznalatiHiba("ismeretlen kapcsoló: " + a);
        } else {
            break;
        }
    }
    if (i >= args.size()) return hasznalatiHiba("nincs megadva parancs");
    const std::string nev = args[i++];
    std::vector<std::string> parancsArg(args.begin() + static_cast<long>(i), args.end());

    if (nev == "help") {
        if (parancsArg.empty()) return sugoKiirasa(nullptr);
        if (parancsArg.size() > 1) return hasznalatiHiba("használat: vodtool help [PARANCS]");
        const Parancs* p = parancsKeresese(parancsArg[0]);
        if (!p) return hasznalatiHiba("ismeretlen parancs: " + parancsArg[0]);
        return sugoKiirasa(p);
    }
    const Parancs* it = parancsKeresese(nev);
    if (!it) return hasznalatiHiba("ismeretlen parancs: " + nev);
    if (std::any_of(parancsArg.begin(), parancsArg.end(), sugoKapcsolo)) return sugoKiirasa(it);
    if (proba && !it->valtozasokat)
        return hasznalatiHiba("a --dry-run csak az import, undump, merge, merge-marked, merge3 és recover parancs mellett áll, a " +
                              nev + " mellett nem", it);
    if (parancsArg.size() < it->minArg || parancsArg.size() > it->maxArg)
        return hasznalatiHiba("használat: vodtool " + nev +
                                  (it->argumentumok.empty() ? " (argumentum nélkül)" : " " + it->argumentumok),
                              it);
    if (it->argumentumHiba)
        if (const std::string h = it->argumentumHiba(parancsArg); !h.empty()) return hasznalatiHiba(h, it);
    try {
        // A folder that is missing, not a folder or cannot be looked at (no permission, a link
        // to itself, a name too long) is refused by its opening with its cause, as vodpng
        // refuses it: the data given is wrong, not the command line.
        // A command that writes holds the folder for its run: a second writer (a window or
        // another vodtool) is refused before anything is read or written. A run that only
        // reads waits its turn the same way, but creates, changes and removes nothing.
        Kornyezet k;
        k.konyvtar = konyvtar;
        k.probaFutas = proba;
        if (!it->mappatNyit) {
            it->futtat(k, parancsArg);
            return 0;
        }
        // Only a folder that is not there at all: a file in its place is the opening's refusal.
        std::error_code nincs;
        if (it->mappatLetrehoz && !proba &&
            std::filesystem::symlink_status(konyvtar, nincs).type() == std::filesystem::file_type::not_found) {
            std::error_code hiba;
            std::filesystem::create_directories(konyvtar, hiba);
            if (hiba) throw VodHiba(utvonalSzoveg(konyvtar) + ": a mappa nem hozható létre: " + hibaKodSzoveg(hiba));
            k.mappaLetrehozva = true;
        }
        NyitottMappa mappa;
        ProgramMappaMegnyitasa(mappa, konyvtar,
                               {.iras = !proba && !it->csakOlvas, .zarOlvasashoz = true, .beallitasok = false,
                                .terkep = it->terkepetBetolt, .classic = classic},
                               k.terkep);
        if (mappa.foglalt) throw VodHiba(mappaFoglaltUzenet(konyvtar));
        k.terkepFajl = konyvtar / k.terkep.TerkepFajlNev();
        if (it->naplotTilt && !proba) NaploTiltas(k);
        it->futtat(k, parancsArg);
        // The change line goes out before the new map replaces the file: exit status 1 then
        // always means the map and its backups are as they were. A map not written (a trial
        // run, or the same bytes as the file) gets its line afterwards.
        const auto sorKiirasa = [&] {
            if (it->valtozasokat) valtozasSorKiirasa(k, k.valtozasok.value_or(TerkepValtozasok{}));
        };
        if (it->terkepetIr) terkepIras(k, 0, [&] {
            if (k.csereElott) k.csereElott();
            sorKiirasa();
        });
        sorKiirasa();
        if (k.irasUtan && !proba) k.irasUtan();
    } catch (const VodHiba& h) {
        std::cerr << "vodtool: " << h.what() << "\n";
        return 1;
    } catch (const std::exception& h) {
        std::cerr << "vodtool: " << h.what() << "\n";
        return 1;
    }
    return 0;
}
