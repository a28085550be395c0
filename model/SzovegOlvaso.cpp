/*
 * Reads numbers and line remainders from a text held wholly in memory. The read methods move one
 * shared position, pos_, forward and never back, so the order of calls must follow the layout of
 * the file. Line ends are passed only through sorvegAtlepes, which keeps the line number in sor_
 * right for error messages. egesz stops in front of whatever ended the number, leaving it for the
 * next read.
 */
#include "model/SzovegOlvaso.h"

#include "model/Fajl.h"
#include "model/Hiba.h"

#include <charconv>

namespace vod {

SzovegOlvaso::SzovegOlvaso(const std::filesystem::path& fajl)
    : fajl_(fajl), adat_(fajlBeolvasas(fajl, SzovegFajlKorlat)) {}

SzovegOlvaso::SzovegOlvaso(std::filesystem::path fajl, std::string tartalom)
    : fajl_(std::move(fajl)), adat_(std::move(tartalom)) {}

// The caller must make sure that pos_ is inside the text. CR LF counts as one line end, LF CR as
// two.
void SzovegOlvaso::sorvegAtlepes() {
    if (adat_[pos_] == '\r') {
        ++pos_;
        if (pos_ < adat_.size() && adat_[pos_] == '\n') ++pos_;
    } else {
        ++pos_;
    }
    ++sor_;
}

// The loops below keep the position and the text's bounds in locals: written through the
// member, every step would read the text's size and start again (the compiler cannot tell
// that the position does not overlap them).
bool SzovegOlvaso::ureskihagyas() {
    const char* d = adat_.data();
    const std::size_t n = adat_.size();
    std::size_t p = pos_;
    while (p < n) {
        const char c = d[p];
        if (c == ' ' || c == '\t') {
            ++p;
        } else if (c == '\r' || c == '\n') {
            // sorvegAtlepes works on the member, so the local position is written back before the
            // call and fetched again after it.
            pos_ = p;
            sorvegAtlepes();
            p = pos_;
        } else {
            pos_ = p;
            return true;
        }
    }
    pos_ = p;
    return false;
}

std::int32_t SzovegOlvaso::egesz() { return egesz(adat_.size()); }

std::int32_t SzovegOlvaso::egesz(std::size_t legfeljebb) {
    if (!ureskihagyas()) return 0;
    const std::size_t eleje = pos_;
    const char* d = adat_.data();
    // The remaining length is compared first, so a very large legfeljebb cannot overflow the sum.
    const std::size_t vege = adat_.size() - eleje < legfeljebb ? adat_.size() : eleje + legfeljebb;
    // Plain digits are added up on the way; anything else is left to the full conversion.
    std::uint32_t ertek = 0;
    bool csakSzamjegy = true;
    std::size_t p = eleje;
    for (; p < vege; ++p) {
        const auto c = static_cast<unsigned char>(d[p]);
        if (vezerloVagyUres(c)) break;
        // A character below '0' wraps to a huge unsigned value, so the single test against 9
        // rejects both sides.
        const unsigned jegy = c - '0';
        csakSzamjegy &= jegy <= 9;
        ertek = ertek * 10 + jegy;
    }
    pos_ = p;
    // Nine digits give at most 999999999, which fits; longer, signed or empty tokens go to the
    // checked conversion, because ertek may have wrapped.
    if (csakSzamjegy && pos_ > eleje && pos_ - eleje <= 9) return static_cast<std::int32_t>(ertek);
    std::string_view token(adat_.data() + eleje, pos_ - eleje);
    std::int32_t teljes;
    if (!egeszSzovegbol(token, teljes)) {
        // Cut by legfeljebb: the quote shows that the token goes on in the file.
        const bool tovabb = pos_ < adat_.size() && !vezerloVagyUres(static_cast<unsigned char>(d[pos_]));
        sorHiba(fajl_, sor_, idezet(token, tovabb) + " nem érvényes egész szám");
    }
    return teljes;
}

std::string SzovegOlvaso::sorMaradek() { return std::string(sorMaradekNezet()); }

std::string_view SzovegOlvaso::sorMaradekNezet() {
    const std::size_t eleje = pos_;
    const char* d = adat_.data();
    const std::size_t n = adat_.size();
    std::size_t p = eleje;
    while (p < n && d[p] != '\r' && d[p] != '\n') ++p;
    pos_ = p;
    std::string_view sor(d + eleje, pos_ - eleje);
    // The last line may lack a line end; then the position stays at the end and sor_ does not
    // grow.
    if (pos_ < adat_.size()) sorvegAtlepes();
    return sor;
}

std::string SzovegOlvaso::karakterek(std::size_t n) {
    std::size_t eleje = pos_;
    // Unlike sorMaradek, this leaves the line end unread.
    while (pos_ < adat_.size() && pos_ - eleje < n && adat_[pos_] != '\r' && adat_[pos_] != '\n')
        ++pos_;
    return std::string(adat_, eleje, pos_ - eleje);
}

bool egeszSzovegbol(std::string_view s, std::int32_t& ki) {
    if (s.empty()) return false;
    std::size_t i = 0;
    bool negativ = false;
    if (s[0] == '+' || s[0] == '-') {
        negativ = s[0] == '-';
        i = 1;
    }
    if (i == s.size()) return false;
    long long ertek = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        ertek = ertek * 10 + (s[i] - '0');
        // Checked after every digit, so ertek cannot overflow. 2147483648 itself is let through
        // because it is valid after a minus sign; without one, the test below rejects it.
        if (ertek > 2147483648LL) return false;
    }
    if (negativ) ertek = -ertek;
    if (ertek > 2147483647LL) return false;
    ki = static_cast<std::int32_t>(ertek);
    return true;
}

std::optional<std::int32_t> egeszSzovegbol(std::string_view s) {
    std::int32_t ertek;
    if (!egeszSzovegbol(s, ertek)) return std::nullopt;
    return ertek;
}

} // namespace vod
