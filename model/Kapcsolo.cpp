/*
 * Looks for a command-line switch by normalising a copy of each argument.
 */
#include "model/Kapcsolo.h"

#include <cctype>

namespace vod {

bool KapcsoloMegadva(const std::vector<std::string>& argumentumok, const std::string& nev) {
    for (std::string a : argumentumok) {
        if (!a.empty() && (a[0] == '-' || a[0] == '/')) a.erase(0, 1);
        for (char& c : a) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // nev itself is not upper-cased, so it must be passed in capitals.
        if (a == nev) return true;
    }
    return false;
}

} // namespace vod
