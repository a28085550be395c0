// vodtool [-d DIR] [--classic] [--dry-run] COMMAND [ARG...]: the map's file routines without a window.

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

void sugo(std::ostream& ki) {
    auto lista = parancsok();
    std::sort(lista.begin(), lista.end(),
              [](const Parancs& a, const Parancs& b) { return a.sorrend < b.sorrend; });
    ki << "Usage: vodtool [-d DIR] [--classic] [--dry-run] COMMAND [ARG...]\n"
          "\n"
          "Runs the map's file routines without a window. DIR is the program folder whose files\n"
          "are used (default: the current folder); the map is DIR/vod.dat, or DIR/vod_classic.dat\n"
          "with --classic. The map is loaded as at start (a missing file gives the empty map); a\n"
          "command that changes the map writes it back atomically when it has run to its end,\n"
          "keeping the file it replaces as a backup: MAP.1 is the latest, older ones move on to\n"
          "MAP.2 ... MAP.N, N being Biztonsagi_mentesek in [Main] of DIR/vod.ini (default 5, 0: none).\n"
          "import, undump, merge, merge-marked and recover print one line on standard output: the\n"
          "cells they changed, and of those how many in terrain, objects, region, known, marked, date.\n"
          "import, undump, merge, merge-marked, restore and demo refuse a map that has a journal of\n"
          "unsaved changes (MAP.naplo, left by a window that did not end normally): the window\n"
          "offers the changes back at its next start, or recover applies them.\n"
          "\n"
          "  -d DIR       the program folder\n"
          "  --classic    use the Classic map (vod_classic.dat)\n"
          "  --dry-run    import, undump, merge, merge-marked, recover: compute and print what\n"
          "               would change, write no file\n"
          "  -h, --help   this help\n"
          "\n"
          "Commands:\n";
    std::size_t szel = 0;
    for (const auto& p : lista)
        szel = std::max(szel, p.nev.size() + (p.argumentumok.empty() ? 0 : p.argumentumok.size() + 1));
    for (const auto& p : lista) {
        std::string fej = p.nev + (p.argumentumok.empty() ? "" : " " + p.argumentumok);
        ki << "  " << fej << std::string(szel - fej.size() + 2, ' ') << p.leiras << "\n"
           << "  " << std::string(szel + 2, ' ') << "writes: " << p.ir << "\n";
    }
    ki << "\nExit status 0 on success; on any error a message on standard error, exit status 1,\n"
          "and the map file and its backups untouched. While a command runs it holds the folder's\n"
          "lock (DIR/vod.lock); a second vodtool or a window on the same folder is refused meanwhile.\n"
          "A run that only reads (--dry-run, backups) creates, changes and removes nothing in DIR:\n"
          "it waits behind a writer only through a DIR/vod.lock that is already there.\n";
}

int verzio() {
    std::cout << "vodtool " VOD_VERZIO "\n";
    std::cout.flush();
    return std::cout ? 0 : 1;
}

int hasznalatiHiba(const std::string& uzenet) {
    std::cerr << "vodtool: " << uzenet << "\n(vodtool --help lists the commands)\n";
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args = programArgumentumok(argc, argv);
    std::filesystem::path konyvtar = ".";
    bool classic = false;
    bool proba = false;
    std::size_t i = 0;
    for (; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "-h" || a == "--help") {
            sugo(std::cout);
            // A help that did not reach its file (a full disk) is not a success.
            std::cout.flush();
            if (!std::cout) {
                std::cerr << "vodtool: the help could not be written to standard output\n";
                return 1;
            }
            return 0;
        } else if (a == "--version") {
            return verzio();
        } else if (a == "-d") {
            if (i + 1 >= args.size()) return hasznalatiHiba("-d needs a folder");
            konyvtar = argumentumUtvonal(args[++i]);
        } else if (a == "--classic") {
            classic = true;
        } else if (a == "--dry-run") {
            proba = true;
        } else if (!a.empty() && a[0] == '-') {
            return hasznalatiHiba("unknown option: " + a);
        } else {
            break;
        }
    }
    if (i >= args.size()) return hasznalatiHiba("no command given");
    const std::string nev = args[i++];
    std::vector<std::string> parancsArg(args.begin() + static_cast<long>(i), args.end());

    const auto& lista = parancsok();
    auto it = std::find_if(lista.begin(), lista.end(), [&](const Parancs& p) { return p.nev == nev; });
    if (it == lista.end()) return hasznalatiHiba("unknown command: " + nev);
    if (proba && !it->valtozasokat)
        return hasznalatiHiba("--dry-run goes only with import, undump, merge, merge-marked and recover, not with " + nev);
    if (parancsArg.size() < it->minArg || parancsArg.size() > it->maxArg)
        return hasznalatiHiba("usage: vodtool " + nev +
                              (it->argumentumok.empty() ? " (no arguments)" : " " + it->argumentumok));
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
