#pragma once
// The one error type of the core. Its message is Hungarian and names the file,
// the line (for text files) and the cause; the window shows it as it is.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vod {

class VodHiba : public std::runtime_error {
public:
    explicit VodHiba(const std::string& uzenet) : std::runtime_error(uzenet) {}
};

// A file larger than any real one of its kind could be, refused before it was read. The
// window goes on with the defaults for a settings file so refused (and never writes it back).
class TulNagyFajl : public VodHiba {
public:
    using VodHiba::VodHiba;
};

// A path as UTF-8 text, as every message is written (on Windows path::string() would go
// through the ANSI code page and lose or refuse Hungarian letters).
std::string utvonalSzoveg(const std::filesystem::path& utvonal);

// "<file>: <cause>"
[[noreturn]] void fajlHiba(const std::filesystem::path& fajl, const std::string& ok);
// "<file>, <line>. sor: <cause>"
[[noreturn]] void sorHiba(const std::filesystem::path& fajl, long sor, const std::string& ok);
// A text read from a file (cp1250), quoted for a message: „text”. A long one is cut after
// IdezetHossz characters and marked with "…", so a huge token without blanks never makes a
// message of its own size. The result is UTF-8 like every message.
inline constexpr std::size_t IdezetHossz = 40;
std::string idezet(std::string_view cp1250);
// Hungarian text of an errno value, for the cause part of a message.
std::string rendszerHibaSzoveg(int errnoErtek);

} // namespace vod
