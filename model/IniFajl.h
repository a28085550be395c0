#pragma once
// vod.ini, read and updated key by key. Writing changes only the lines of the keys written;
// every other line (comments, unknown keys, blank lines, cp1250 text) stays byte for byte,
// and so do the file's line ends. Section and key names compare without regard to case.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vod {

class IniFajl {
public:
    IniFajl() = default;
    // Reads the file; a missing file gives an empty one. Throws VodHiba when it exists but
    // cannot be read.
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
        std::string vege;   // the line's own line end; empty only for a last line without one
    };
    void beszuras(std::size_t hely, std::string szoveg);
    std::vector<Sor> sorok_;
    std::string sorveg_ = "\r\n"; // for new lines: the file's first line end
};

} // namespace vod
