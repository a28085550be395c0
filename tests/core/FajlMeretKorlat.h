#pragma once
// Makes a write fail even for root, who passes every permission check: while a
// FajlMeretKorlat lives, no file of this process may grow beyond the given size, and a write
// past it fails with EFBIG (the file layer ignores SIGXFSZ before its first write). Write the
// test's own fixture files before setting it.

#include <sys/resource.h>

namespace vodteszt {

class FajlMeretKorlat {
public:
    explicit FajlMeretKorlat(rlim_t bajt) {
        ::getrlimit(RLIMIT_FSIZE, &regi_);
        rlimit uj = regi_;
        uj.rlim_cur = bajt;
        ::setrlimit(RLIMIT_FSIZE, &uj);
    }
    ~FajlMeretKorlat() { ::setrlimit(RLIMIT_FSIZE, &regi_); }
    FajlMeretKorlat(const FajlMeretKorlat&) = delete;
    FajlMeretKorlat& operator=(const FajlMeretKorlat&) = delete;

private:
    rlimit regi_{};
};

} // namespace vodteszt
