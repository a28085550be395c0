#pragma once
// The command-line switches MOD and FULL.

#include <string>
#include <vector>

namespace vod {

// Whether an argument, after dropping one leading "-" or "/" and turning it upper case,
// equals name exactly.
bool KapcsoloMegadva(const std::vector<std::string>& argumentumok, const std::string& nev);

} // namespace vod
