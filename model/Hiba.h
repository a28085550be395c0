#pragma once
// The one error type of the core. Its message is Hungarian and names the file,
// the line (for text files) and the cause; the window shows it as it is.

#include <filesystem>
#include <stdexcept>
#include <string>

namespace vod {

class VodHiba : public std::runtime_error {
public:
    explicit VodHiba(const std::string& uzenet) : std::runtime_error(uzenet) {}
};

// "<file>: <cause>"
[[noreturn]] void fajlHiba(const std::filesystem::path& fajl, const std::string& ok);
// "<file>, <line>. sor: <cause>"
[[noreturn]] void sorHiba(const std::filesystem::path& fajl, long sor, const std::string& ok);
// Hungarian text of an errno value, for the cause part of a message.
std::string rendszerHibaSzoveg(int errnoErtek);

} // namespace vod
