// vodtool text FILE, git-merge O A B [P], git-setup [-d DIR]: git carries a group's map. git
// calls the first two on files of its own (textconv and the merge driver), so they open no
// program folder; git-setup tells a work tree to call them.

#include "tools/vodtool/vodtool.h"

#include "io/Git.h"
#include "io/JoinmapUnit.h"
#include "io/SzovegesMentes.h"
#include "model/Fajl.h"
#include "model/FajlNevek.h"
#include "model/Folyamat.h"
#include "model/Hiba.h"
#include "model/Terkep.h"

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

using namespace vod;
using namespace vod::tool;

// A map file that git gives: the map as the merges read it. A file of no bytes is the empty
// map (git's side of a map that was not there).
void gitTerkepBeolvasasa(TerkepAdat& adat, const std::filesystem::path& fajl) {
    // A missing file or a directory sets ec, and file_size then returns the largest value rather
    // than 0. Such a path falls through to the merge's reader, so it is not taken for an empty
    // map. On the early return adat stays as the caller made it, so the caller has to pass a fresh
    // one.
    std::error_code ec;
    if (std::filesystem::file_size(fajl, ec) == 0 && !ec) return; // fails on all but a regular file
    BeolvasztasiForrasBeolvasasa(adat, fajl);
}

// The registration object is built during static initialization, before main, and only stores the
// lambda. With mappatNyit off, Kornyezet holds no loaded map when the lambda runs, so it ignores
// that parameter and reads the file into a map of its own.
const VodtoolRegisztracio text(Parancs{
    .sorrend = 140,
    .nev = "text",
    .argumentumok = "FÁJL",
    .leiras = "a FÁJL térképfájl szöveges kiírása a szabványos kimenetre (a git diff-jéhez)",
    .ir = "semmit",
    .reszletek = "Ugyanazokat a sorokat írja, mint a dump, de a szabványos kimenetre, LF sorvégekkel: a\n"
                 "git textconv-ja ezzel mutatja a térkép változásait mezőnként (git diff, git log -p). FÁJL\n"
                 "teljes térképfájl (a rövidebbet elutasítja, mint a beolvasztás; a 0 bájtos az üres\n"
                 "térkép). Csak olvas, és programmappát sem nyit meg (vod.ini, zár, takarítás nélkül).",
    .minArg = 1,
    .maxArg = 1,
    .terkepetBetolt = false,
    .csakOlvas = true,
    .mappatNyit = false,
    .futtat = [](Kornyezet&, const std::vector<std::string>& a) {
        // On the heap, because a full map file is 9 461 760 bytes, more than a usual stack holds.
        const auto adat = std::make_unique<TerkepAdat>();
        gitTerkepBeolvasasa(*adat, argumentumUtvonal(a[0]));
        const std::string kiiras = SzovegesKiiras(*adat);
        std::string ki;
        // Dropping CRs can only shorten the text, so this one reservation is enough.
        ki.reserve(kiiras.size());
        // Only a CR directly before an LF goes: "a\r\nb" becomes "a\nb". A lone CR stays, and so
        // does one in the last place, where the bound check also stops the look-ahead past the
        // end.
        for (std::size_t i = 0; i < kiiras.size(); ++i)
            if (!(kiiras[i] == '\r' && i + 1 < kiiras.size() && kiiras[i + 1] == '\n')) ki += kiiras[i];
#ifdef _WIN32
        // LF as written, not the console's CR LF.
        std::cout.flush();
        ::_setmode(::_fileno(stdout), _O_BINARY);
#endif
        // The state is tested after the flush, since a write error on buffered output may show
        // only then. The exception is what lets git see a cut-off text as a failure.
        std::cout << ki;
        std::cout.flush();
        if (!std::cout) throw VodHiba("text: a kiírás nem írható a szabványos kimenetre");
    }});

const VodtoolRegisztracio gitMerge(Parancs{
    .sorrend = 142,
    .nev = "git-merge",
    .argumentumok = "O A B [P]",
    .leiras = "a git beolvasztó programja a térképfájlokhoz: háromutasan beolvasztja B-t A-ba, O a közös ősük",
    .ir = "A-t",
    .reszletek = "A git a .gitattributes merge=vod bejegyzése szerint hívja (vodtool git-setup állítja be):\n"
                 "O a közös ős (%O), A a saját oldal (%A), B a másik oldal (%B), P a térkép útvonala a\n"
                 "tárolóban (%P, csak az üzenetekben). Úgy olvaszt, mint a merge3: ahol csak B változott,\n"
                 "a mező B-é lesz; ahol mindkettő, a beolvasztás szabálya dönt; ütközés nincs. Az\n"
                 "eredményt atomikusan A helyére írja, biztonsági mentés nélkül, és 0-val lép ki. Az üres\n"
                 "O az üres térkép (mindkét oldal most vette fel a térképet). Bármely hibánál (rövid vagy\n"
                 "olvashatatlan fájl) 1-gyel lép ki, A érintetlen: a git ütközést jelez, semmi nem vész el.\n"
                 "Programmappát nem nyit meg (vod.ini, zár, takarítás nélkül): egy ablak tarthatja a\n"
                 "mappát.",
    .minArg = 3,
    .maxArg = 4,
    .terkepetBetolt = false,
    .mappatNyit = false,
    .futtat = [](Kornyezet&, const std::vector<std::string>& a) {
        // The arguments come in git's order O, A, B, so index 1 is both the side read first and
        // the file replaced at the end.
        const std::filesystem::path ours = argumentumUtvonal(a[1]);
        try {
            // Everything is read and merged before A is touched; the new A replaces the old
            // one in one rename.
            const auto adat = std::make_unique<TerkepAdat>();
            // Our side is loaded first because the merge works in place: adat goes in as A and
            // comes out as the result, with O and B read from their paths.
            BeolvasztasiForrasBeolvasasa(*adat, ours);
            HaromUtasBeolvasztas(*adat, argumentumUtvonal(a[0]), argumentumUtvonal(a[2]));
            AtomikusIras iras(ours, adat->bajtok(), TerkepBajtok);
            iras.veglegesites();
        } catch (const VodHiba& h) {
            // Without P there is no better name to give, so the error goes on unchanged. With P,
            // say "maps/vod.dat", the message opens with that path, as the file names git passes
            // for the three sides are its own temporaries. Exceptions of other types are not
            // caught here.
            if (a.size() < 4) throw;
            throw VodHiba(a[3] + ": a háromutas beolvasztás nem sikerült: " + h.what());
        }
    }});

// ---- git-setup ----

// A text for git's shell (sh, on Windows too): in single quotes, a quote in it as '\''.
std::string shellIdezet(const std::string& s) {
    // For example a'b becomes 'a'\''b': the quote closes, an escaped quote follows, and the
    // quoting opens again. An empty text gives '', which the shell still counts as one word.
    std::string ki = "'";
    for (char c : s) {
        if (c == '\'') ki += "'\\''";
        else ki += c;
    }
    return ki + "'";
}

// This vodtool as git's shell names it: the full path, with '/' between its parts on Windows.
std::string sajatVodtool() {
    const std::filesystem::path p = sajatProgram();
    // The path is stored in git's settings and used long after this run, so an unknown one stops
    // the command before any key is set. The lines added to .gitattributes by then stay.
    if (p.empty()) throw VodHiba("git-setup: a futó vodtool útvonala nem állapítható meg");
    std::string s = utvonalSzoveg(p);
#ifdef _WIN32
    // Done on Windows only: elsewhere a backslash can be an ordinary character of a file name.
    for (char& c : s)
        if (c == '\\') c = '/';
#endif
    return s;
}

// Trims CR, space and tab at the end, space and tab at the front: "  /a -text \r" gives "/a
// -text", and a blank line gives an empty text. The result is a copy, so it stays valid when the
// caller later appends to the buffer the view points into.
std::string sorVegeNelkul(std::string_view sor) {
    while (!sor.empty() && (sor.back() == '\r' || sor.back() == ' ' || sor.back() == '\t')) sor.remove_suffix(1);
    while (!sor.empty() && (sor.front() == ' ' || sor.front() == '\t')) sor.remove_prefix(1);
    return std::string(sor);
}

// Adds to the text file the lines it lacks (compared without the blanks around them), in the
// file's own line ends; the file is replaced atomically, or made. Returns the lines added.
std::vector<std::string> hianyzoSorok(const std::filesystem::path& fajl, const std::vector<std::string>& sorok) {
    std::string tartalom;
    // With no file there the text stays empty, so each wanted line counts as lacking and the file
    // is made below.
    if (nevFoglalt(fajl)) tartalom = fajlBeolvasas(fajl, 16u << 20);
    std::vector<std::string> megvan;
    for (std::size_t kezdet = 0; kezdet < tartalom.size();) {
        std::size_t veg = tartalom.find('\n', kezdet);
        // A last line without a line end runs to the end of the text. For "a\nb" the pieces are
        // "a" and "b", and kezdet becomes 4, past the size of 3, which ends the loop.
        if (veg == std::string::npos) veg = tartalom.size();
        megvan.push_back(sorVegeNelkul(std::string_view(tartalom).substr(kezdet, veg - kezdet)));
        kezdet = veg + 1;
    }
    std::vector<std::string> uj;
    for (const auto& s : sorok) {
        // The wanted lines are compared as given, only the file's are trimmed. A wanted line with
        // blanks at its ends would never match and would be added again on each run. A line with
        // the same pattern but other attributes counts as different.
        bool van = false;
        for (const auto& m : megvan) van = van || m == s;
        if (!van) uj.push_back(s);
    }
    // Nothing lacking means no write at all, so a repeated run leaves the file untouched.
    if (uj.empty()) return uj;
    // One CR LF anywhere is enough to choose CR LF; a new or empty file gets LF.
    const std::string vege = tartalom.find("\r\n") != std::string::npos ? "\r\n" : "\n";
    // Without this the first added line would be glued to an unterminated last line and spoil
    // both.
    if (!tartalom.empty() && tartalom.back() != '\n') tartalom += vege;
    for (const auto& s : uj) tartalom += s + vege;
    AtomikusIras iras(fajl, tartalom);
    iras.veglegesites();
    return uj;
}

// Never returns normally; callers rely on the throw to stop the run. If git did not start, the
// reason is in hiba; if it ran and failed, it is in its error output, whose closing line ends are
// cut so that the message ends cleanly.
void gitHiba(const std::string& mit, const FolyamatEredmeny& e) {
    std::string ok = e.elindult ? e.hibaKimenet : e.hiba;
    while (!ok.empty() && (ok.back() == '\n' || ok.back() == '\r')) ok.pop_back();
    throw VodHiba("git-setup: " + mit + " nem sikerült" + (ok.empty() ? "" : ": " + ok));
}

// Called after the change it names is made, so a failing output stops the later steps but undoes
// nothing.
void sorKiirasa(const std::string& sor) {
    std::cout << sor << "\n";
    std::cout.flush();
    if (!std::cout) throw VodHiba("git-setup: a hozzáadott sorok nem írhatók a szabványos kimenetre");
}

// Works in three steps: attributes, the repository's settings, then ignored names. Nothing is
// rolled back when a later step fails; each step adds only what is lacking, so running the command
// again completes the setup.
const VodtoolRegisztracio gitSetup(Parancs{
    .sorrend = 144,
    .nev = "git-setup",
    .argumentumok = "[-d MAPPA]",
    .leiras = "beállítja a git-tárolóban levő MAPPA-t a térkép közös használatára (git-merge, text)",
    .ir = "MAPPA/.gitattributes, MAPPA/.gitignore, a tároló saját git-beállításai",
    .reszletek = "Hozzáadja, ami hiányzik: a MAPPA/.gitattributes-hoz a két térkép merge=vod diff=vod\n"
                 "-text sorát, a vod.lst és a köd -text sorát (bájtra, ahogy vannak); a tároló saját\n"
                 "beállításaihoz (git config --local) a merge.vod.name, merge.vod.driver (ez a vodtool\n"
                 "teljes útvonallal: git-merge %O %A %B %P), diff.vod.textconv (text) és\n"
                 "diff.vod.cachetextconv kulcsot; a MAPPA/.gitignore-hoz, ami gépenként más vagy\n"
                 "átmeneti: vod.lock, a naplók és a félretett naplók, a biztonsági mentések, a program\n"
                 "átmeneti fájljai, vod.ini. Minden hozzáadott sort kiír; a második futás semmit nem ad\n"
                 "hozzá. A -d MAPPA a parancs előtt is állhat. Git-tárolón kívül: 1-es kilépési állapot.",
    .minArg = 0,
    .maxArg = 2,
    .terkepetBetolt = false,
    .argumentumHiba = [](const std::vector<std::string>& a) -> std::string {
        // The count limits alone would let a single argument through; only none, or "-d" followed
        // by a folder, passes here.
        return a.empty() || (a.size() == 2 && a[0] == "-d") ? "" : "használat: vodtool git-setup [-d MAPPA]";
    },
    .mappatNyit = false,
    .futtat = [](Kornyezet& k, const std::vector<std::string>& a) {
        // konyvtar is filled in even though the folder is not opened; a -d after the command name
        // overrides it.
        std::filesystem::path mappa = k.konyvtar;
        if (a.size() == 2) mappa = argumentumUtvonal(a[1]);
        mappaEllenorzes(mappa);
        if (!gitMunkafa(mappa)) {
            // The work tree check gives only yes or no. Running a harmless git command tells the
            // two causes apart: git cannot be started, or the folder lies outside a repository.
            const FolyamatEredmeny git = gitFuttatas(mappa, {"--version"});
            if (!git.elindult) throw VodHiba("git-setup: " + git.hiba);
            throw VodHiba(utvonalSzoveg(mappa) + ": a mappa nincs git-tárolóban");
        }

        // The leading space separates the pattern from its attributes. The name vod has to match
        // the merge.vod and diff.vod keys set below, and -text keeps git from converting line ends
        // inside binary data.
        const std::string terkepJellemzok = " merge=vod diff=vod -text";
        for (const auto& s : hianyzoSorok(mappa / ".gitattributes",
                                          {std::string("/") + EloTerkepFajl + terkepJellemzok,
                                           std::string("/") + ClassicTerkepFajl + terkepJellemzok,
                                           std::string("/") + NevlistaFajl + " -text",
                                           std::string("/") + KodFajl + " -text"}))
            sorKiirasa(".gitattributes: " + s);

        // Git hands these commands to a shell, so a program path with a space in it must arrive as
        // one word.
        const std::string vodtool = shellIdezet(sajatVodtool());
        // With cachetextconv git keeps the converted text for each stored file content, so the
        // output of the text command has to depend on the file's bytes alone.
        const std::pair<std::string, std::string> beallitasok[] = {
            {"merge.vod.name", "VOD térkép: háromutas beolvasztás (vodtool git-merge)"},
            {"merge.vod.driver", vodtool + " git-merge %O %A %B %P"},
            {"diff.vod.textconv", vodtool + " text"},
            {"diff.vod.cachetextconv", "true"},
        };
        for (const auto& [kulcs, ertek] : beallitasok) {
            const FolyamatEredmeny van = gitFuttatas(mappa, {"config", "--local", "--get", kulcs});
            if (!van.elindult) gitHiba("a git config", van);
            // git prints the value with a newline after it, hence the added "\n". An absent key
            // gives a nonzero exit code and is set below, as is one with another value, such as
            // the path of a vodtool that has since moved.
            if (van.kilepesiKod == 0 && van.kimenet == ertek + "\n") continue;
            // --replace-all leaves a single value even where the key stood several times, a case
            // in which a plain set fails.
            const FolyamatEredmeny e = gitFuttatas(mappa, {"config", "--local", "--replace-all", kulcs, ertek});
            if (!e.elindult || e.kilepesiKod != 0) gitHiba("a git config " + kulcs + " beállítása", e);
            sorKiirasa("git config: " + kulcs + " = " + ertek);
        }

        // Exactly the names the program gives: the lock, both maps' journals and kept-aside
        // journals, their backups 1 to 99, the temporaries of every atomic write, vod.ini.
        std::vector<std::string> kihagyott = {std::string("/") + ZarFajl};
        // Both maps are covered whichever one the folder holds now. The leading slash ties each
        // pattern to this folder, and the digit patterns match endings such as .7 and .12 but not
        // .0 or .07.
        for (const char* terkep : {EloTerkepFajl, ClassicTerkepFajl}) {
            const std::string t = std::string("/") + terkep;
            kihagyott.push_back(t + NaploVeg);
            kihagyott.push_back(t + NaploVeg + ElvetettVeg);
            kihagyott.push_back(t + ".[1-9]");
            kihagyott.push_back(t + ".[1-9][0-9]");
        }
        // The star stands for whatever comes between the leading dot and the mark; it does not
        // cross a slash, so subfolders are not affected.
        kihagyott.push_back("/.*" + std::string(IdeiglenesJel) + std::string(IdeiglenesVege));
        kihagyott.push_back(std::string("/") + BeallitasFajl);
        for (const auto& s : hianyzoSorok(mappa / ".gitignore", kihagyott)) sorKiirasa(".gitignore: " + s);
    }});

} // namespace
