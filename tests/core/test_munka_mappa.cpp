/*
 * Checks two startup decisions from tables of cases: whether the work folder is the program's own
 * or the data folder, and how the command line splits into a folder and the remaining arguments.
 * Each table row goes through one parameterized test that calls the function and compares its
 * result with the row's expected values. The folders are plain values in the rows, so nothing has
 * to exist on disk.
 */
#include "model/MunkaMappa.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace vod;

struct HelyEset {
    const char* nev;
    // In the rows below: Windows or not, the program's folder, whether a share/vod belongs to it,
    // whether it is writable.
    ProgramHelye hely;
    MunkaHely vart;
};

// GoogleTest finds this by argument type, so it must stay in the struct's namespace; failures then
// show the row's name.
void PrintTo(const HelyEset& e, std::ostream* os) { *os << e.nev; }

class MunkaHelyek : public ::testing::TestWithParam<HelyEset> {};

TEST_P(MunkaHelyek, Chosen) {
    EXPECT_EQ(MunkaHelyValasztas(GetParam().hely), GetParam().vart);
}

constexpr auto Program = MunkaHely::ProgramMappa;
constexpr auto Adat = MunkaHely::AdatMappa;

INSTANTIATE_TEST_SUITE_P(
    MunkaMappa, MunkaHelyek,
    ::testing::Values(
        // A build's folder, or a copy the user may write into, keeps its files beside the program.
        HelyEset{"a build folder", {false, "/home/a/vod/build", false, true}, Program},
        HelyEset{"a build folder the user cannot write", {false, "/home/a/vod/build", false, false}, Adat},
        // Installed: the data folder even when the folder is writable (root, or a prefix of one's own).
        HelyEset{"a prefix with share/vod, writable", {false, "/home/a/opt/bin", true, true}, Adat},
        HelyEset{"a prefix with share/vod, read-only", {false, "/opt/vod/bin", true, false}, Adat},
        HelyEset{"/usr/bin as root", {false, "/usr/bin", false, true}, Adat},
        HelyEset{"/usr/local/bin as root", {false, "/usr/local/bin", false, true}, Adat},
        HelyEset{"/usr/bin/ written with a slash", {false, "/usr/bin/", false, true}, Adat},
        HelyEset{"a folder below /usr/bin", {false, "/usr/bin/vod", false, true}, Program},
        HelyEset{"/usr/binx", {false, "/usr/binx", false, true}, Program},
        // Windows keeps the writability rule: a copied folder is used, Program Files is not.
        HelyEset{"Windows, writable", {true, "C:/Jatekok/VOD", false, true}, Program},
        HelyEset{"Windows, Program Files", {true, "C:/Program Files/VOD", false, false}, Adat},
        HelyEset{"Windows, with a share/vod", {true, "C:/VOD/bin", true, true}, Program}));

struct ParancssorEset {
    std::vector<std::string> argumentumok;
    // nullopt means no folder was given; "-d" followed by an empty argument gives an empty string
    // instead.
    std::optional<std::string> mappa;
    // True when "-d" comes last with nothing after it; the folder then stays nullopt.
    bool hianyzik;
    std::vector<std::string> kapcsolok;
};

// The quotes keep an empty argument visible.
void PrintTo(const ParancssorEset& e, std::ostream* os) {
    for (const auto& a : e.argumentumok) *os << "'" << a << "' ";
}

class Parancssorok : public ::testing::TestWithParam<ParancssorEset> {};

TEST_P(Parancssorok, Read) {
    const ParancssorEset& e = GetParam();
    const InditasiParancssor p = ParancssorOlvasas(e.argumentumok);
    EXPECT_EQ(p.mappa, e.mappa);
    EXPECT_EQ(p.mappaHianyzik, e.hianyzik);
    EXPECT_EQ(p.kapcsolok, e.kapcsolok);
}

using S = std::vector<std::string>;
// "-d" takes the next argument whatever it is, so MOD -d -d FULL gives folder "-d" and leaves MOD
// and FULL. The last "-d" wins, and "-D" is an ordinary argument.
INSTANTIATE_TEST_SUITE_P(
    MunkaMappa, Parancssorok,
    ::testing::Values(ParancssorEset{{}, std::nullopt, false, {}},
                      ParancssorEset{{"MOD", "/full"}, std::nullopt, false, S{"MOD", "/full"}},
                      ParancssorEset{{"-d", "mod"}, "mod", false, {}},
                      ParancssorEset{{"MOD", "-d", "-d", "FULL"}, "-d", false, S{"MOD", "FULL"}},
                      ParancssorEset{{"-d", "a", "-d", "b"}, "b", false, {}},
                      ParancssorEset{{"-d", ""}, "", false, {}},
                      ParancssorEset{{"MOD", "-d"}, std::nullopt, true, S{"MOD"}},
                      ParancssorEset{{"-D", "x"}, std::nullopt, false, S{"-D", "x"}}));
