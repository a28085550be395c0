// The include-order check: reads every #include of the program's sources (app/, tools/, edit/,
// search/, print/, view/, io/, model/) and reports each one that runs against the layers.
//
//   retegek ROOT           checks the sources under ROOT; exit status 1 on any finding
//   retegek --minta ROOT   the self-test over a fixture tree: every include marked with a
//                          trailing "// elvart: RULE" must be reported with that rule, and
//                          nothing else may be
//
// The layers run one way: app -> edit / search / print -> view -> io -> model. A file includes
// its own folder and the folders below it; edit/, search/ and print/ do not include one another.
// The core (model/, io/ and every core/ subfolder) includes only the core, no Qt, and outside
// model/platform/ only standard headers. The tools (tools/: vodtool and vodpng) include the core
// and the painting library, no window code. The painting library (view/rajz/) is linked without
// the widgets, so it includes only the core and itself. No program file includes <latch>,
// <barrier> or <semaphore> (their waits hang on Windows).
//
// Every #include is read, whatever #if it stands under: a branch built only on another system
// must keep the layers too. Comments, string literals and raw strings are skipped, so an include
// quoted in a comment is not read and a "/*" in a string does not hide the includes after it.
//
// Needs nothing but the standard library, so it runs in every build that has the tests.

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The folders of the program, each a layer (tools/ stands beside the layers).
constexpr std::string_view ProgramMappak[] = {"app",  "tools", "edit", "search",
                                              "print", "view", "io",   "model"};
// Not checked: the tests, the benchmarks, the fuzz targets, the artwork and its generator, and
// the build's own folders.
constexpr std::string_view KihagyottMappak[] = {"tests", "bench", "fuzz", "assets", "cmake"};
constexpr std::string_view ForrasVegek[] = {".h", ".hpp", ".cpp", ".cc", ".cxx", ".inl"};

// The standard library's headers, C++ and C, which the core may include anywhere.
constexpr std::string_view SzabvanyosFejlecek[] = {
    "algorithm", "any", "array", "atomic", "barrier", "bit", "bitset", "charconv", "chrono",
    "codecvt", "compare", "complex", "concepts", "condition_variable", "coroutine", "deque",
    "exception", "execution", "expected", "filesystem", "flat_map", "flat_set", "format",
    "forward_list", "fstream", "functional", "future", "generator", "initializer_list", "iomanip",
    "ios", "iosfwd", "iostream", "istream", "iterator", "latch", "limits", "list", "locale", "map",
    "mdspan", "memory", "memory_resource", "mutex", "new", "numbers", "numeric", "optional",
    "ostream", "print", "queue", "random", "ranges", "ratio", "regex", "scoped_allocator",
    "semaphore", "set", "shared_mutex", "source_location", "span", "spanstream", "sstream",
    "stack", "stacktrace", "stdexcept", "stdfloat", "stop_token", "streambuf", "string",
    "string_view", "strstream", "syncstream", "system_error", "thread", "tuple", "type_traits",
    "typeindex", "typeinfo", "unordered_map", "unordered_set", "utility", "valarray", "variant",
    "vector", "version",
    "cassert", "ccomplex", "cctype", "cerrno", "cfenv", "cfloat", "cinttypes", "ciso646",
    "climits", "clocale", "cmath", "csetjmp", "csignal", "cstdalign", "cstdarg", "cstdbool",
    "cstddef", "cstdint", "cstdio", "cstdlib", "cstring", "ctgmath", "ctime", "cuchar", "cwchar",
    "cwctype",
    "assert.h", "ctype.h", "errno.h", "fenv.h", "float.h", "inttypes.h", "limits.h", "locale.h",
    "math.h", "setjmp.h", "signal.h", "stdarg.h", "stddef.h", "stdint.h", "stdio.h", "stdlib.h",
    "string.h", "time.h", "uchar.h", "wchar.h", "wctype.h"};
// The compiler's vector instructions, behind the merge's vector code path: headers of the
// processor, not of the operating system.
constexpr std::string_view VektorFejlecek[] = {
    "xmmintrin.h", "emmintrin.h", "pmmintrin.h", "tmmintrin.h", "smmintrin.h",
    "nmmintrin.h", "immintrin.h", "x86intrin.h", "intrin.h",    "arm_neon.h"};

template <class Lista>
bool benne(const Lista& lista, std::string_view s) {
    return std::find(std::begin(lista), std::end(lista), s) != std::end(lista);
}

enum class Reteg { model, io, view, edit, search, print, app, eszkoz, ismeretlen };

std::string_view retegNeve(Reteg r) {
    switch (r) {
    case Reteg::model: return "model";
    case Reteg::io: return "io";
    case Reteg::view: return "view";
    case Reteg::edit: return "edit";
    case Reteg::search: return "search";
    case Reteg::print: return "print";
    case Reteg::app: return "app";
    case Reteg::eszkoz: return "tools";
    case Reteg::ismeretlen: break;
    }
    return "?";
}

// The place of a layer in app -> edit / search / print -> view -> io -> model (higher is
// above); the tools have none, being beside the layers.
int szint(Reteg r) {
    switch (r) {
    case Reteg::model: return 0;
    case Reteg::io: return 1;
    case Reteg::view: return 2;
    case Reteg::edit:
    case Reteg::search:
    case Reteg::print: return 3;
    case Reteg::app: return 4;
    case Reteg::eszkoz:
    case Reteg::ismeretlen: break;
    }
    return -1;
}

bool testverReteg(Reteg r) { return r == Reteg::edit || r == Reteg::search || r == Reteg::print; }

// What a file is, read from the folders of its path below the root (its name plays no part).
struct Egyseg {
    Reteg reteg = Reteg::ismeretlen;
    bool mag = false;      // core: model/, io/, edit|search|view|print/core/
    bool platform = false; // model/platform/: the one place of the system's headers
    bool rajz = false;     // view/rajz/: the painting library, what vodpng links
};

std::vector<std::string> reszek(const std::string& ut) {
    std::vector<std::string> r;
    std::string resz;
    std::istringstream be(ut);
    while (std::getline(be, resz, '/')) r.push_back(resz);
    return r;
}

Egyseg egysegOf(const std::string& ut) {
    const std::vector<std::string> r = reszek(ut);
    Egyseg e;
    if (r.size() < 2) return e;
    const std::string& mappa = r.front();
    const bool magMappa = r.size() > 2 && r[1] == "core";
    if (mappa == "tools") {
        e.reteg = Reteg::eszkoz;
    } else if (mappa == "app") {
        e.reteg = Reteg::app;
    } else if (mappa == "model") {
        e.reteg = Reteg::model;
        e.mag = true;
        e.platform = r.size() > 2 && r[1] == "platform";
    } else if (mappa == "io") {
        e.reteg = Reteg::io;
        e.mag = true;
    } else if (mappa == "view") {
        e.reteg = Reteg::view;
        e.mag = magMappa;
        e.rajz = r.size() > 2 && r[1] == "rajz";
    } else if (mappa == "edit") {
        e.reteg = Reteg::edit;
        e.mag = magMappa;
    } else if (mappa == "search") {
        e.reteg = Reteg::search;
        e.mag = magMappa;
    } else if (mappa == "print") {
        e.reteg = Reteg::print;
        e.mag = magMappa;
    }
    return e;
}

// What a file outside the core is, for a core file or a tool that includes it.
std::string nemMag(const Egyseg& e, const std::string& cel) {
    if (e.rajz) return cel + " belongs to the painting library";
    return cel + " is window code of " + std::string(retegNeve(e.reteg));
}

std::string egysegLeirasa(const Egyseg& e) {
    if (e.reteg == Reteg::eszkoz) return "a tool";
    if (e.rajz) return "the painting library";
    std::string s(retegNeve(e.reteg));
    if (e.mag && e.reteg != Reteg::model && e.reteg != Reteg::io) s += "/core";
    return s;
}

struct Sertes {
    std::string szabaly; // the rule's short name, as the fixture's markers name it
    std::string uzenet;
};

// The rule an include of one program file by another breaks, if any. The most particular rule
// is named: a core file including window code breaks the core rule before the layer order.
std::optional<Sertes> projektSertes(const Egyseg& a, const Egyseg& b, const std::string& cel) {
    if (b.reteg == Reteg::eszkoz && a.reteg != Reteg::eszkoz)
        return Sertes{"reteg", "only the tools include the tools' sources; " + cel +
                                   " belongs to a tool, which stands beside the layers, not below " +
                                   egysegLeirasa(a)};
    if (a.reteg == Reteg::eszkoz) {
        if (b.mag || b.rajz || b.reteg == Reteg::eszkoz) return std::nullopt;
        return Sertes{"eszkoz", "a tool includes the core and the painting library, no window "
                                "code; " + nemMag(b, cel)};
    }
    if (a.rajz && !b.mag && !b.rajz)
        return Sertes{"rajz", "the painting library includes only the core and itself (it is built "
                              "without the widgets); " + nemMag(b, cel)};
    if (a.mag && !b.mag)
        return Sertes{"mag", "a core file includes only core files (model/, io/, */core/); " +
                                 nemMag(b, cel)};
    if (testverReteg(a.reteg) && testverReteg(b.reteg) && a.reteg != b.reteg)
        return Sertes{"testver", "edit/, search/ and print/ do not include one another: " +
                                     std::string(retegNeve(a.reteg)) + " includes " +
                                     std::string(retegNeve(b.reteg))};
    if (szint(b.reteg) > szint(a.reteg))
        return Sertes{"reteg", "the layers run app -> edit/search/print -> view -> io -> model: " +
                                   egysegLeirasa(a) + " may not include " + egysegLeirasa(b)};
    return std::nullopt;
}

bool qtFejlec(std::string_view nev) {
    return nev.size() > 1 && nev[0] == 'Q' &&
           (std::isupper(static_cast<unsigned char>(nev[1])) || nev[1] == 't');
}

// The standard waits built on atomic waiting. The Windows build's libstdc++ (mingw-w64, GCC 12)
// has no futex there and can lose their last wake-up, so a thread waits forever; the program
// waits on a mutex and a condition variable instead (model/Retesz.h).
constexpr std::string_view AtomiVarakozasFejlecek[] = {"latch", "barrier", "semaphore"};

// The rule an include of a header from outside the program breaks, if any.
std::optional<Sertes> rendszerSertes(const Egyseg& a, const std::string& nev) {
    if (benne(AtomiVarakozasFejlecek, nev))
        return Sertes{"varakozas", "<" + nev + "> waits by atomic waiting, which can lose its "
                                   "wake-up on Windows; wait on a mutex and a condition variable "
                                   "(model/Retesz.h)"};
    if (!a.mag) return std::nullopt;
    if (qtFejlec(nev)) return Sertes{"qt", "no Qt header in the core"};
    if (!a.platform && !benne(SzabvanyosFejlecek, nev) && !benne(VektorFejlecek, nev))
        return Sertes{"platform", "a core file outside model/platform/ includes only standard "
                                  "C++ headers; <" + nev + "> is a platform or library header"};
    return std::nullopt;
}

// One #include as written: the line, the name between the quotes or angle brackets, and the
// rest of the line (where the fixture's marker stands).
struct Beillesztes {
    int sor = 0;
    bool idezett = false;
    bool ertheto = true; // a computed include (a macro) cannot be followed
    std::string nev;
    std::string szoveg;
    std::string maradek;
};

bool azonositoKar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Reads the #include lines of a source, skipping comments, string and character literals and raw
// strings, which may run over several lines.
class Olvaso {
  public:
    std::vector<Beillesztes> beillesztesek(std::istream& be) {
        std::vector<Beillesztes> lista;
        std::string sor;
        int szam = 0;
        while (std::getline(be, sor)) {
            ++szam;
            if (!sor.empty() && sor.back() == '\r') sor.pop_back();
            std::size_t i = 0;
            if (!megjegyzesben && !nyersben) {
                i = sor.find_first_not_of(" \t");
                if (i != std::string::npos && sor[i] == '#') {
                    if (auto b = iranyelv(sor, i)) {
                        b->sor = szam;
                        lista.push_back(*b);
                        continue;
                    }
                }
                if (i == std::string::npos) continue;
            }
            atfut(sor, i);
        }
        return lista;
    }

  private:
    bool megjegyzesben = false; // inside /* */
    bool nyersben = false;      // inside a raw string R"x( )x"
    std::string vegJel;         // what ends the raw string: )x"

    std::optional<Beillesztes> iranyelv(const std::string& sor, std::size_t i) {
        i = sor.find_first_not_of(" \t", i + 1);
        if (i == std::string::npos || sor.compare(i, 7, "include") != 0) return std::nullopt;
        i += 7;
        if (i < sor.size() && azonositoKar(sor[i])) return std::nullopt; // include_next and the like
        i = sor.find_first_not_of(" \t", i);
        Beillesztes b;
        if (i == std::string::npos || (sor[i] != '"' && sor[i] != '<')) return kiszamitott(sor, i);
        b.idezett = sor[i] == '"';
        const std::size_t vege = sor.find(b.idezett ? '"' : '>', i + 1);
        if (vege == std::string::npos) return kiszamitott(sor, i);
        b.nev = sor.substr(i + 1, vege - i - 1);
        b.szoveg = "#include " + sor.substr(i, vege - i + 1);
        b.maradek = sor.substr(vege + 1);
        atfut(sor, vege + 1);
        return b;
    }

    // An include whose name is not written out (a macro, or no closing quote): the text up to a
    // comment is the include, the comment is the rest.
    Beillesztes kiszamitott(const std::string& sor, std::size_t i) {
        Beillesztes b;
        b.ertheto = false;
        const std::size_t megjegyzes = std::min(sor.find("//", std::min(i, sor.size())),
                                                sor.find("/*", std::min(i, sor.size())));
        std::string szoveg = sor.substr(sor.find('#'), megjegyzes - sor.find('#'));
        szoveg.erase(szoveg.find_last_not_of(" \t") + 1);
        b.szoveg = szoveg;
        if (megjegyzes != std::string::npos) {
            b.maradek = sor.substr(megjegyzes);
            atfut(sor, megjegyzes);
        }
        return b;
    }

    // Follows a line from position i on, keeping track of comments and raw strings that go on
    // to the next line.
    void atfut(const std::string& sor, std::size_t i) {
        while (i < sor.size()) {
            if (megjegyzesben) {
                const std::size_t v = sor.find("*/", i);
                if (v == std::string::npos) return;
                megjegyzesben = false;
                i = v + 2;
            } else if (nyersben) {
                const std::size_t v = sor.find(vegJel, i);
                if (v == std::string::npos) return;
                nyersben = false;
                i = v + vegJel.size();
            } else if (sor.compare(i, 2, "//") == 0) {
                return;
            } else if (sor.compare(i, 2, "/*") == 0) {
                megjegyzesben = true;
                i += 2;
            } else if (sor[i] == '"' || sor[i] == '\'') {
                i = literalVege(sor, i);
            } else if (std::isdigit(static_cast<unsigned char>(sor[i]))) {
                // A number may hold digit separators (840'000), which start no literal.
                while (i < sor.size() && (azonositoKar(sor[i]) || sor[i] == '.' || sor[i] == '\'' ||
                                          ((sor[i] == '+' || sor[i] == '-') &&
                                           std::string_view("eEpP").find(sor[i - 1]) !=
                                               std::string_view::npos)))
                    ++i;
            } else if (azonositoKar(sor[i])) {
                const std::size_t eleje = i;
                while (i < sor.size() && azonositoKar(sor[i])) ++i;
                const std::string_view szo(sor.data() + eleje, i - eleje);
                if (i < sor.size() && sor[i] == '"' && szo.ends_with('R') &&
                    (szo == "R" || szo == "u8R" || szo == "uR" || szo == "UR" || szo == "LR")) {
                    const std::size_t zarojel = sor.find('(', i + 1);
                    if (zarojel == std::string::npos) return;
                    vegJel = ")" + sor.substr(i + 1, zarojel - i - 1) + "\"";
                    nyersben = true;
                    i = zarojel + 1;
                }
            } else {
                ++i;
            }
        }
    }

    // The position after a string or character literal that starts at i (on this line).
    static std::size_t literalVege(const std::string& sor, std::size_t i) {
        const char zaro = sor[i];
        for (++i; i < sor.size(); ++i) {
            if (sor[i] == '\\') ++i;
            else if (sor[i] == zaro) return i + 1;
        }
        return i;
    }
};

struct Lelet {
    std::string fajl;
    int sor = 0;
    std::string beillesztes;
    std::string szabaly;
    std::string uzenet;

    auto kulcs() const { return std::tie(fajl, sor, szabaly); }
};

struct Elvart {
    std::string fajl;
    int sor = 0;
    std::string szabaly;

    auto kulcs() const { return std::tie(fajl, sor, szabaly); }
};

std::string relativ(const fs::path& ut, const fs::path& gyoker) {
    return ut.lexically_relative(gyoker).generic_string();
}

bool forras(const fs::path& ut) {
    return benne(ForrasVegek, ut.extension().string());
}

bool epitesiMappa(const fs::path& mappa) {
    return mappa.filename().string().starts_with("build") || fs::exists(mappa / "CMakeCache.txt");
}

// Every source below the root that is checked, as paths from the root, in order. A source in a
// folder that is neither a folder of the program nor left out is read too: each of its includes
// is a finding, so no code escapes the layers by standing elsewhere.
std::vector<std::string> forrasok(const fs::path& gyoker) {
    std::vector<std::string> lista;
    for (const fs::directory_entry& e : fs::directory_iterator(gyoker)) {
        if (!e.is_directory()) continue;
        const std::string nev = e.path().filename().string();
        if (nev.starts_with('.') || benne(KihagyottMappak, nev) || epitesiMappa(e.path())) continue;
        for (const fs::directory_entry& f : fs::recursive_directory_iterator(e.path()))
            if (f.is_regular_file() && forras(f.path())) lista.push_back(relativ(f.path(), gyoker));
    }
    std::sort(lista.begin(), lista.end());
    return lista;
}

void fajlEllenorzese(const fs::path& gyoker, const std::string& fajl,
                     const std::set<std::string>& programFajlok, std::vector<Lelet>& leletek,
                     std::vector<Elvart>* elvartak) {
    std::ifstream be(gyoker / fajl, std::ios::binary);
    if (!be) {
        leletek.push_back({fajl, 0, "", "olvasas", "cannot be read"});
        return;
    }
    const Egyseg a = egysegOf(fajl);
    const std::string mappa = reszek(fajl).front();
    Olvaso olvaso;
    for (const Beillesztes& b : olvaso.beillesztesek(be)) {
        if (elvartak) {
            const std::size_t jel = b.maradek.find("// elvart:");
            if (jel != std::string::npos) {
                std::istringstream s(b.maradek.substr(jel + 10));
                std::string szabaly;
                s >> szabaly;
                elvartak->push_back({fajl, b.sor, szabaly});
            }
        }
        auto lelet = [&](std::string szabaly, std::string uzenet) {
            leletek.push_back({fajl, b.sor, b.szoveg, std::move(szabaly), std::move(uzenet)});
        };
        if (a.reteg == Reteg::ismeretlen) {
            lelet("ismeretlen", "the folder " + mappa + "/ is not a layer of the program: add it "
                                "to the layers or to the folders left out");
            continue;
        }
        if (!b.ertheto) {
            lelet("feloldatlan", "not a plain include of a named header, so its layer is unknown");
            continue;
        }
        const bool projektUt =
            b.nev.find('/') != std::string::npos && benne(ProgramMappak, reszek(b.nev).front());
        const bool projektFajl = programFajlok.contains(b.nev);
        if (!b.idezett) {
            if (projektFajl)
                lelet("gyoker", "a header of the program is included in quotes from the root: \"" +
                                    b.nev + "\"");
            else if (projektUt)
                lelet("feloldatlan", "names a folder of the program but no file of it");
            else if (auto s = rendszerSertes(a, b.nev))
                lelet(s->szabaly, s->uzenet);
            continue;
        }
        if (!projektFajl) {
            const std::string helyi =
                (fs::path(fajl).parent_path() / b.nev).lexically_normal().generic_string();
            if (programFajlok.contains(helyi))
                lelet("gyoker", "written from the including file's folder; from the root it is \"" +
                                    helyi + "\"");
            else if (fs::exists(gyoker / b.nev))
                lelet("feloldatlan", "names a file outside the program's folders");
            else
                lelet("feloldatlan", "resolves to no file of the program from the root (a system "
                                     "header goes in angle brackets)");
            continue;
        }
        if (auto s = projektSertes(a, egysegOf(b.nev), b.nev)) lelet(s->szabaly, s->uzenet);
    }
}

void kiir(std::ostream& ki, const Lelet& l) {
    ki << l.fajl << ':' << l.sor << ": ";
    if (!l.beillesztes.empty()) ki << l.beillesztes << ": ";
    ki << '[' << l.szabaly << "] " << l.uzenet << '\n';
}

int futtatas(const fs::path& gyoker, bool minta) {
    std::vector<Lelet> leletek;
    std::vector<Elvart> elvartak;
    const std::vector<std::string> fajlok = forrasok(gyoker);
    std::set<std::string> programFajlok;
    for (const std::string& f : fajlok)
        if (egysegOf(f).reteg != Reteg::ismeretlen) programFajlok.insert(f);
    if (programFajlok.empty()) {
        std::cerr << "retegek: no source of the program under " << gyoker.string() << '\n';
        return 2;
    }
    for (const std::string& f : fajlok)
        fajlEllenorzese(gyoker, f, programFajlok, leletek, minta ? &elvartak : nullptr);

    auto rendezes = [](const auto& x, const auto& y) { return x.kulcs() < y.kulcs(); };
    std::sort(leletek.begin(), leletek.end(), rendezes);
    if (!minta) {
        for (const Lelet& l : leletek) kiir(std::cout, l);
        std::cout << "retegek: " << fajlok.size() << " sources read, " << leletek.size()
                  << (leletek.size() == 1 ? " finding\n" : " findings\n");
        return leletek.empty() ? 0 : 1;
    }

    // The self-test: the findings must be exactly the marked includes, each with its rule.
    std::sort(elvartak.begin(), elvartak.end(), rendezes);
    int hibak = 0;
    std::size_t j = 0;
    for (const Lelet& l : leletek) {
        while (j < elvartak.size() && elvartak[j].kulcs() < l.kulcs()) {
            std::cout << "NOT REPORTED: " << elvartak[j].fajl << ':' << elvartak[j].sor << ": ["
                      << elvartak[j].szabaly << "] expected\n";
            ++hibak;
            ++j;
        }
        if (j < elvartak.size() && elvartak[j].kulcs() == l.kulcs()) {
            std::cout << "reported as expected: ";
            ++j;
        } else {
            std::cout << "UNEXPECTED: ";
            ++hibak;
        }
        kiir(std::cout, l);
    }
    for (; j < elvartak.size(); ++j, ++hibak)
        std::cout << "NOT REPORTED: " << elvartak[j].fajl << ':' << elvartak[j].sor << ": ["
                  << elvartak[j].szabaly << "] expected\n";
    if (elvartak.empty()) {
        std::cout << "retegek: the fixture marks no include\n";
        ++hibak;
    }
    std::cout << "retegek: " << fajlok.size() << " sources read, " << elvartak.size()
              << " marked, " << hibak << " wrong\n";
    return hibak == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arg(argv + 1, argv + argc);
    const bool minta = !arg.empty() && arg[0] == "--minta";
    if (arg.size() != (minta ? 2u : 1u)) {
        std::cerr << "usage: retegek [--minta] ROOT\n";
        return 2;
    }
    fs::path gyoker = fs::path(arg.back()).lexically_normal();
    if (gyoker.filename().empty()) gyoker = gyoker.parent_path(); // a trailing slash
    std::error_code hiba;
    if (!fs::is_directory(gyoker, hiba)) {
        std::cerr << "retegek: " << gyoker.string() << " is not a folder\n";
        return 2;
    }
    try {
        return futtatas(gyoker, minta);
    } catch (const std::exception& e) {
        std::cerr << "retegek: " << e.what() << '\n';
        return 2;
    }
}
