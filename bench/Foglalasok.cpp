/*
 * Wraps malloc, calloc and realloc so that they raise a per-thread counter while a
 * FoglalasSzamlalas lives, then pass the call on.
 */
#include "bench/Foglalasok.h"

#include <cstddef>
#include <cstdlib>

namespace {
// Plain thread-locals of the program itself: reaching them allocates nothing.
thread_local bool szamlal = false;
thread_local long foglalasok = 0;
} // namespace

#if defined(__GLIBC__)
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);

// free needs no wrapper, as the blocks still come from the C library.
void* malloc(std::size_t n) {
    if (szamlal) ++foglalasok;
    return __libc_malloc(n);
}
void* calloc(std::size_t n, std::size_t m) {
    if (szamlal) ++foglalasok;
    return __libc_calloc(n, m);
}
void* realloc(void* p, std::size_t n) {
    if (szamlal) ++foglalasok;
    return __libc_realloc(p, n);
}
}
#endif

namespace vodbench {

bool foglalasSzamlalasVan() {
#if defined(__GLIBC__)
    return true;
#else
    return false;
#endif
}

FoglalasSzamlalas::FoglalasSzamlalas() : kezdet_(foglalasok) { szamlal = true; }
// The flag does not nest: the first destructor ends the thread's counting.
FoglalasSzamlalas::~FoglalasSzamlalas() { szamlal = false; }
// The counter is never reset: 5 at construction and 8 now gives 3.
long FoglalasSzamlalas::db() const { return foglalasok - kezdet_; }

} // namespace vodbench
