#pragma once
// The reading rules shared by every text file of the program (vod.lst, vod.txt, vh.txt,
// _qor.csv): integers skip blanks, tabs and line ends in front of them and end at the next
// blank or control character; the rest of a line is read up to its line end, which is then
// passed over. Lines end in CR LF; a lone LF or CR also ends a line.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vod {

// Blanks and the control characters (0..31 and DEL) end a number and are cut from names.
inline bool vezerloVagyUres(unsigned char c) { return c <= ' ' || c == 0x7F; }

// No text file of the program comes near this size (even a dump of a full map, every slot of
// every cell taken, stays well under a hundred megabytes); a larger one is refused before it
// is read, so that it never takes its size in memory.
inline constexpr std::uint64_t SzovegFajlKorlat = std::uint64_t{512} << 20;

class SzovegOlvaso {
public:
    // Reads the whole file; throws VodHiba when it cannot be opened, TulNagyFajl when it is
    // larger than SzovegFajlKorlat.
    explicit SzovegOlvaso(const std::filesystem::path& fajl);
    // Over bytes already in memory; fajl only names them in messages.
    SzovegOlvaso(std::filesystem::path fajl, std::string tartalom);

    bool vege() const { return pos_ >= adat_.size(); }

    // Skips blanks, tabs and line ends; true when something other than the end of file follows.
    bool ureskihagyas();

    // An integer as above. At the end of the file the value is 0. A token that is not a
    // decimal integer in the 32-bit range throws VodHiba naming the file and the line.
    std::int32_t egesz();
    // The same with the number's text cut after at most legfeljebb characters; the rest of a
    // longer text is where the next read starts (the name list reads its numbers so).
    std::int32_t egesz(std::size_t legfeljebb);

    // The rest of the current line without its line end; then the start of the next line.
    std::string sorMaradek();
    // The same as a view into the reader's text, valid as long as the reader.
    std::string_view sorMaradekNezet();

    // Up to n characters of the current line (fewer when the line ends first).
    std::string karakterek(std::size_t n);

    // 1-based number of the line the reader stands in.
    long sor() const { return sor_; }
    const std::filesystem::path& fajl() const { return fajl_; }

private:
    void sorvegAtlepes(); // at CR or LF: passes one line end
    std::filesystem::path fajl_;
    std::string adat_;
    std::size_t pos_ = 0;
    long sor_ = 1;
};

// A whole text as a decimal integer (optional sign, 32-bit range); nothing for anything else,
// an empty text or blanks around the digits included.
std::optional<std::int32_t> egeszSzovegbol(std::string_view szoveg);
// The same for the readers' hot loops: true and the value in ki, or false. (An optional
// returned through memory and read back at once stalls the processor on every number.)
bool egeszSzovegbol(std::string_view szoveg, std::int32_t& ki);

} // namespace vod
