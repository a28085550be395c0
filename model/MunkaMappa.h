#pragma once
// Which folder the window works in, and the program folder the command line names.

#include <optional>
#include <string>
#include <vector>

namespace vod {

// What the start-up found about the executable's folder.
struct ProgramHelye {
    bool windows = false;
    std::string mappa;     // the executable's folder, absolute, with '/' between its parts
    bool telepitve = false; // its ../share/vod is there: an installed program
    bool irhato = false;    // the user running it may write into it
};

enum class MunkaHely { ProgramMappa, AdatMappa };

// On Linux an installed program (../share/vod beside its folder, which every install makes, or
// its folder /usr/bin or /usr/local/bin) works in the per-user data folder whoever runs it, root
// included: nothing of a user's lands beside the program, and a removed package leaves nothing
// behind. Elsewhere (a build, a copied folder, Windows) the program folder is used when the user
// may write into it, else the per-user data folder.
MunkaHely MunkaHelyValasztas(const ProgramHelye& hely);

// The command line of the window: -d DIR names the program folder (the argument after -d is
// never read as a switch: -d mod is a folder called mod, not MOD); the last -d counts. The
// other arguments are the switches, as given.
struct InditasiParancssor {
    std::optional<std::string> mappa;
    bool mappaHianyzik = false; // -d is the last argument
    std::vector<std::string> kapcsolok;
};
InditasiParancssor ParancssorOlvasas(const std::vector<std::string>& argumentumok);

} // namespace vod
