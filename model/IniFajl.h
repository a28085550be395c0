#pragma once
// vod.ini, read and updated key by key. Writing changes only the lines of the keys written;
// every other line (comments, unknown keys, blank lines, cp1250 text) stays byte for byte,
// and so do the file's line ends. Section and key names compare without regard to case.
// Every key is found through an index, so a file with many thousands of keys (the saved
// positions) is read and written in time proportional to its size.

#include <cstdint>
#include <filesystem>
#include <list>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace vod {

// vod.ini holds a few hundred lines, or some ten thousand saved positions at most; a larger
// file is refused before it is read.
inline constexpr std::uint64_t IniFajlKorlat = std::uint64_t{16} << 20;

class IniFajl {
public:
    IniFajl() = default;
    // The index points into the lines, so a copy or a move builds its own.
    IniFajl(const IniFajl& m);
    IniFajl(IniFajl&& m);
    IniFajl& operator=(const IniFajl& m);
    IniFajl& operator=(IniFajl&& m);
    // Reads the file; a missing file gives an empty one. Throws VodHiba when it exists but
    // cannot be read, TulNagyFajl when it is larger than IniFajlKorlat.
    static IniFajl betoltes(const std::filesystem::path& fajl);
    static IniFajl szovegbol(std::string tartalom);

    std::optional<std::string> ertek(const std::string& szakasz, const std::string& kulcs) const;
    std::string olvasSzoveg(const std::string& szakasz, const std::string& kulcs,
                            const std::string& alap = {}) const;
    // A decimal integer; the default when the key is missing or not a number.
    long olvasEgesz(const std::string& szakasz, const std::string& kulcs, long alap) const;
    // Any integer other than 0 is true.
    bool olvasLogikai(const std::string& szakasz, const std::string& kulcs, bool alap) const;

    void irSzoveg(const std::string& szakasz, const std::string& kulcs, const std::string& ertek);
    void irEgesz(const std::string& szakasz, const std::string& kulcs, long ertek);
    void irLogikai(const std::string& szakasz, const std::string& kulcs, bool ertek);

    std::string szoveg() const;
    // Atomic like the map file.
    void mentes(const std::filesystem::path& fajl) const;

private:
    struct Sor {
        std::string szoveg; // without the line end
        std::string vege;   // the line's own line end; empty, or a lone "\r", only for the last line
    };
    using Sorok = std::list<Sor>; // a new line never moves the others
    using Hely = Sorok::iterator;
    Hely beszuras(Hely hely, std::string szoveg);
    void indexEpites();
    Sorok sorok_;
    std::string sorveg_ = "\r\n"; // for new lines: the file's first line end
    // Keys are the section and key names in lower case (kulcsKod).
    std::unordered_map<std::string, Hely> olvasott_; // the first line of the key in a section of its name
    std::unordered_map<std::string, Hely> irott_;    // its line in the first section of the name
    std::unordered_map<std::string, Hely> ide_;      // per section: a new key goes after this line
};

} // namespace vod
