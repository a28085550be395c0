/*
 * Finds the causes that rule out a program start beforehand, an empty program name or an unusable
 * working folder, and words each as one Hungarian message.
 */
#include "model/Folyamat.h"

#include "model/Fajl.h"
#include "model/Hiba.h"
#include "model/platform/FolyamatKozos.h"

#include <system_error>

namespace vod::folyamat {

std::string nemIndithato(const std::string& program, const std::string& ok) {
    return "a(z) „" + program + "” program nem indítható: " + ok;
}

std::optional<std::string> inditasElottiHiba(const FolyamatInditas& f) {
    if (f.program.empty()) return nemIndithato(f.program, "nincs megadva");
    if (f.mappa.empty()) return std::nullopt;
    std::error_code hiba;
    const std::filesystem::file_status st = std::filesystem::status(f.mappa, hiba);
    // A missing folder is a file type to status(), not dependably an error; with hiba left clear
    // it would be reported as "nem mappa".
    if (st.type() == std::filesystem::file_type::not_found)
        hiba = std::make_error_code(std::errc::no_such_file_or_directory);
    if (hiba) return nemIndithato(f.program, utvonalSzoveg(f.mappa) + ": " + hibaKodSzoveg(hiba));
    if (!std::filesystem::is_directory(st)) return nemIndithato(f.program, utvonalSzoveg(f.mappa) + ": nem mappa");
    // The program itself was not looked up, so starting it can still fail.
    return std::nullopt;
}

} // namespace vod::folyamat
