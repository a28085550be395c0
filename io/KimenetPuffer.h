#pragma once
// The byte buffer the text writers of io/ build their files in: a whole file, or (the dump)
// one piece of it at a time; either way the file is written in one atomic step, so a failed
// write never leaves half a file. A writer asks for room for a whole line (or a whole cell),
// puts its characters through a plain char pointer and hands the pointer back; that keeps
// the dense map's 60 MB dump a run of stores the compiler can keep in registers. The block
// grows with realloc, which neither clears nor (for big blocks) copies what is already
// written.

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <string_view>

namespace vod::detail {

class KimenetPuffer {
public:
    KimenetPuffer() = default;
    KimenetPuffer(const KimenetPuffer&) = delete;
    KimenetPuffer& operator=(const KimenetPuffer&) = delete;
    ~KimenetPuffer() { std::free(adat_); }

    // A pointer to room for at least n bytes (and a few behind them that a fast number
    // writer may pass over); give it back to kesz() once written.
    char* hely(std::size_t n) {
        n += Tartalek;
        if (meret_ - pos_ < n) {
            const std::size_t uj = meret_ * 2 > pos_ + n ? meret_ * 2 : pos_ + n + (1u << 16);
            void* p = std::realloc(adat_, uj);
            if (!p) throw std::bad_alloc();
            adat_ = static_cast<char*>(p);
            meret_ = uj;
        }
        return adat_ + pos_;
    }
    void kesz(char* p) { pos_ = static_cast<std::size_t>(p - adat_); }

    std::string_view nezet() const { return {adat_ ? adat_ : "", pos_}; }
    std::size_t meret() const { return pos_; }
    // Empty again, the block kept for the next piece.
    void urites() { pos_ = 0; }
    std::string szovegkent() const { return std::string(nezet()); }

private:
    // Room behind every request that a writer may scribble into and then write over.
    static constexpr std::size_t Tartalek = 16;
    char* adat_ = nullptr;
    std::size_t meret_ = 0;
    std::size_t pos_ = 0;
};

inline char* szoveg(char* p, std::string_view t) {
    std::memcpy(p, t.data(), t.size());
    return p + t.size();
}

// Decimal, without leading blanks or zeros (at most 11 characters).
inline char* szam(char* p, long long v) { return std::to_chars(p, p + 20, v).ptr; }

// The same for the 8- and 16-bit fields of the cells, the bulk of every listing. Without a
// branch on the number of digits (on a dense map that is close to random): the five places
// are put together in one word, the leading zeros shifted out and the word stored at once
// (built in memory instead, the bytes would be read back before their stores are done);
// the buffer keeps room behind every request for what goes past the number.
inline char* szam16(char* p, unsigned v) {
    static constexpr char Parok[] = "00010203040506070809101112131415161718192021222324252627282930"
                                    "31323334353637383940414243444546474849505152535455565758596061"
                                    "62636465666768697071727374757677787980818283848586878889909192"
                                    "93949596979899";
    if (v >= 100000) return szam(p, v);
    const unsigned m = v % 10000;
    const unsigned n = 1u + (v >= 10) + (v >= 100) + (v >= 1000) + (v >= 10000);
    if constexpr (std::endian::native == std::endian::little) {
        std::uint16_t a, b;
        std::memcpy(&a, Parok + 2 * (m / 100), 2);
        std::memcpy(&b, Parok + 2 * (m % 100), 2);
        std::uint64_t w = ('0' + v / 10000) | std::uint64_t{a} << 8 | std::uint64_t{b} << 24;
        w >>= 8 * (5 - n);
        std::memcpy(p, &w, sizeof w);
    } else {
        char t[16];
        t[5] = static_cast<char>('0' + v / 10000);
        std::memcpy(t + 6, Parok + 2 * (m / 100), 2);
        std::memcpy(t + 8, Parok + 2 * (m % 100), 2);
        std::memcpy(p, t + 10 - n, 5);
    }
    return p + n;
}

// Decimal, right-aligned in a field of the given width; a wider number is not cut.
inline char* jobbra(char* p, long long v, int szelesseg) {
    char tmp[24];
    auto n = static_cast<int>(std::to_chars(tmp, tmp + sizeof tmp, v).ptr - tmp);
    for (int i = n; i < szelesseg; ++i) *p++ = ' ';
    return szoveg(p, std::string_view(tmp, static_cast<std::size_t>(n)));
}

inline char* sorveg(char* p) {
    p[0] = '\r';
    p[1] = '\n';
    return p + 2;
}

} // namespace vod::detail
