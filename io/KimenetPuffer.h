#pragma once
// The byte buffer the text writers of io/ build their files in. The whole file is built in
// memory and then written in one atomic step, so a failed write never leaves half a file.
// A writer asks for room for a whole line (or a whole cell), puts its characters through a
// plain char pointer and hands the pointer back; that keeps the dense map's 50 MB dump a
// run of stores the compiler can keep in registers. The block grows with realloc, which
// neither clears nor (for big blocks) copies what is already written.

#include <charconv>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <string_view>
#ifndef _WIN32
#include <sys/mman.h>
#endif

namespace vod::detail {

class KimenetPuffer {
public:
    KimenetPuffer() = default;
    KimenetPuffer(const KimenetPuffer&) = delete;
    KimenetPuffer& operator=(const KimenetPuffer&) = delete;
    ~KimenetPuffer() { std::free(adat_); }

    // A pointer to room for at least n bytes; give it back to kesz() once written.
    char* hely(std::size_t n) {
        if (meret_ - pos_ < n) {
            std::size_t uj = meret_ * 2 > pos_ + n ? meret_ * 2 : pos_ + n + (1u << 16);
            void* p;
            if (!adat_ && uj >= NagyBlokk) {
                // A big first block on huge pages: a 50 MB dump then costs a few dozen page
                // faults instead of twelve thousand.
                uj = (uj + NagyBlokk - 1) / NagyBlokk * NagyBlokk;
#ifdef _WIN32
                // Windows has no aligned_alloc that free() could release; the plain block
                // only costs the page faults.
                p = std::malloc(uj);
#else
                p = std::aligned_alloc(NagyBlokk, uj);
                if (p) ::madvise(p, uj, MADV_HUGEPAGE);
#endif
            } else {
                p = std::realloc(adat_, uj);
            }
            if (!p) throw std::bad_alloc();
            adat_ = static_cast<char*>(p);
            meret_ = uj;
        }
        return adat_ + pos_;
    }
    void kesz(char* p) { pos_ = static_cast<std::size_t>(p - adat_); }

    std::string_view nezet() const { return {adat_ ? adat_ : "", pos_}; }
    std::string szovegkent() const { return std::string(nezet()); }

private:
    static constexpr std::size_t NagyBlokk = std::size_t{2} << 20;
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

// The same for the 8- and 16-bit fields of the cells, the bulk of every listing.
inline char* szam16(char* p, unsigned v) {
    static constexpr char Parok[] = "00010203040506070809101112131415161718192021222324252627282930"
                                    "31323334353637383940414243444546474849505152535455565758596061"
                                    "62636465666768697071727374757677787980818283848586878889909192"
                                    "93949596979899";
    auto par = [&](unsigned k) {
        std::memcpy(p, Parok + 2 * k, 2);
        p += 2;
    };
    if (v < 10) {
        *p++ = static_cast<char>('0' + v);
    } else if (v < 100) {
        par(v);
    } else if (v < 1000) {
        *p++ = static_cast<char>('0' + v / 100);
        par(v % 100);
    } else if (v < 10000) {
        par(v / 100);
        par(v % 100);
    } else if (v < 100000) {
        *p++ = static_cast<char>('0' + v / 10000);
        par(v / 100 % 100);
        par(v % 100);
    } else {
        p = szam(p, v);
    }
    return p;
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
