#pragma once
// The heap allocations of the benchmark's own thread while a counting lasts: malloc, calloc
// and realloc (and so new, and Qt's containers) are counted on their way to the C library's
// allocator. Counted only where the C library lets a program replace them (glibc);
// elsewhere the count stays 0 and says so.

namespace vodbench {

// Whether this build counts at all.
bool foglalasSzamlalasVan();

class FoglalasSzamlalas {
public:
    FoglalasSzamlalas();
    ~FoglalasSzamlalas();
    FoglalasSzamlalas(const FoglalasSzamlalas&) = delete;
    FoglalasSzamlalas& operator=(const FoglalasSzamlalas&) = delete;
    long db() const; // the allocations since the counting began
private:
    long kezdet_;
};

} // namespace vodbench
