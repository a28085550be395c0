#pragma once
// Another program run to its end: git, which carries a shared map between players. The
// system calls are in model/platform/Folyamat_posix.cpp and Folyamat_windows.cpp, one of them
// chosen at build time. The program gets its arguments as they are (never a shell between),
// standard input closed and no terminal, so a program that would ask fails instead of waiting.

#include <atomic>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace vod {

struct FolyamatInditas {
    std::string program;                                  // looked up on PATH when it names no folder
    std::vector<std::string> argumentumok;                // passed as they are, never through a shell
    std::filesystem::path mappa;                          // working folder; empty: the current one
    std::vector<std::pair<std::string, std::string>> kornyezet; // set on top of the inherited environment
    const std::atomic<bool>* leallitas = nullptr;         // when it turns true the program is killed
                                                          // (looked at about every 50 ms)
};

struct FolyamatEredmeny {
    bool elindult = false;     // false: the program could not be started; hiba says why (Hungarian)
    int kilepesiKod = -1;      // its exit status when it ended by itself
    bool leallitva = false;    // it was killed because leallitas turned true
    std::string kimenet;       // everything it wrote on standard output
    std::string hibaKimenet;   // everything it wrote on standard error
    std::string hiba;
};

// Runs the program to its end (or its stop) with standard input closed (/dev/null, NUL) and no
// controlling terminal (POSIX: setsid in the child), reading both outputs without deadlock.
FolyamatEredmeny folyamatFuttatasa(const FolyamatInditas& f);

// The full path of the running program's own executable (/proc/self/exe, GetModuleFileNameW);
// empty when the system does not say.
std::filesystem::path sajatProgram();

} // namespace vod
