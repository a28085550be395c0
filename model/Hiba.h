#pragma once
// The one error type of the core. Its message is Hungarian and names the file,
// the line (for text files) and the cause; the window shows it as it is.

#include <cerrno>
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
// message of its own size. With folytatodik the text given is only the start of what stands
// in the file (a reader took no more), and is marked with "…" however short it is. The result
// is UTF-8 like every message.
inline constexpr std::size_t IdezetHossz = 40;
std::string idezet(std::string_view cp1250, bool folytatodik = false);

// The errno value of a disk quota exceeded. Windows has no such errno; its file layer maps the
// system's quota error onto this value all the same, so both systems say the same.
#ifdef EDQUOT
inline constexpr int KvotaHiba = EDQUOT;
#else
inline constexpr int KvotaHiba = 0x4B56; // taken by no errno of the system
#endif
// Hungarian text of an errno value, for the cause part of a message; a value without a text of
// its own is "ismeretlen rendszerhiba" with its number.
std::string rendszerHibaSzoveg(int errnoErtek);
// "ismeretlen rendszerhiba (<number>)": a code of the system the program has no text for
// (errno on POSIX, the system's error code on Windows).
std::string ismeretlenRendszerHiba(unsigned long kod);

} // namespace vod
