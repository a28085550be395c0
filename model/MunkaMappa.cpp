/*
 * Sorts the start-up arguments into a folder and switches, and picks the working folder from facts
 * the caller has already gathered, without touching the disk.
 */
#include "model/MunkaMappa.h"

namespace vod {

namespace {

// Trailing slashes go first, so "/usr/bin/" matches too; the size test stops a bare "/" from
// becoming empty.
bool rendszerProgramMappa(std::string mappa) {
    while (mappa.size() > 1 && mappa.back() == '/') mappa.pop_back();
    return mappa == "/usr/bin" || mappa == "/usr/local/bin";
}

} // namespace

MunkaHely MunkaHelyValasztas(const ProgramHelye& hely) {
    if (!hely.windows && (hely.telepitve || rendszerProgramMappa(hely.mappa))) return MunkaHely::AdatMappa;
    return hely.irhato ? MunkaHely::ProgramMappa : MunkaHely::AdatMappa;
}

InditasiParancssor ParancssorOlvasas(const std::vector<std::string>& argumentumok) {
    InditasiParancssor p;
    for (std::size_t i = 0; i < argumentumok.size(); ++i) {
        if (argumentumok[i] != "-d") {
            p.kapcsolok.push_back(argumentumok[i]);
        } else if (i + 1 < argumentumok.size()) {
            // Stepping i here consumes the folder, so it never reaches the switches.
            p.mappa = argumentumok[++i];
        } else {
            p.mappaHianyzik = true;
        }
    }
    return p;
}

} // namespace vod
