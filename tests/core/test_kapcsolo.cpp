/*
 * Runs KapcsoloMegadva over a table of argument lists, each with a switch name and the expected
 * answer, so a new rule needs only a new row.
 */
#include "model/Kapcsolo.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using vod::KapcsoloMegadva;

struct KapcsoloEset {
    std::vector<std::string> argumentumok;
    const char* nev;
    bool vart;
};

void PrintTo(const KapcsoloEset& e, std::ostream* os) {
    // The quotes make a trailing space or an empty argument visible in a failure message, as in
    // 'mod ' -> MOD.
    for (const auto& a : e.argumentumok) *os << "'" << a << "' ";
    *os << "-> " << e.nev;
}

class Kapcsolok : public ::testing::TestWithParam<KapcsoloEset> {};

TEST_P(Kapcsolok, Given) {
    const KapcsoloEset& e = GetParam();
    EXPECT_EQ(KapcsoloMegadva(e.argumentumok, e.nev), e.vart);
}

// A match ignores case and allows one leading / or - or none, at any position in the list. The
// rest must equal the name: "-/mod" still has a slash after one prefix, and "/mod:1" has a tail.
INSTANTIATE_TEST_SUITE_P(
    Kapcsolo, Kapcsolok,
    ::testing::Values(KapcsoloEset{{"/mod"}, "MOD", true}, KapcsoloEset{{"-Mod"}, "MOD", true},
                      KapcsoloEset{{"MOD"}, "MOD", true}, KapcsoloEset{{"mod"}, "MOD", true},
                      KapcsoloEset{{"--mod"}, "MOD", false}, KapcsoloEset{{"/mod:1"}, "MOD", false},
                      KapcsoloEset{{"-/mod"}, "MOD", false}, KapcsoloEset{{"mod "}, "MOD", false},
                      KapcsoloEset{{"/modx"}, "MOD", false}, KapcsoloEset{{}, "MOD", false},
                      KapcsoloEset{{""}, "MOD", false},
                      KapcsoloEset{{"/full"}, "FULL", true}, KapcsoloEset{{"-FuLL"}, "FULL", true},
                      KapcsoloEset{{"/mod"}, "FULL", false},
                      KapcsoloEset{{"x", "/full", "/mod"}, "FULL", true},
                      KapcsoloEset{{"x", "/full", "/mod"}, "MOD", true},
                      KapcsoloEset{{"full", "mod"}, "NJK", false}));
