// vod run as a program before it has a window: --help needs no display, and a display that is
// not there or does not answer is the program's own line and exit status 1, not Qt's abort.

#include "app/Parancssor.h"
#include "tests/core/TempMappa.h"
#include "tests/vodtool/Futtatas.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using ::testing::HasSubstr;

// Sets the child's display variables for the test's time (nullopt: unset), then puts them back.
class KijelzoKornyezet {
public:
    explicit KijelzoKornyezet(std::map<std::string, std::optional<std::string>> ertekek) {
        for (const auto& [nev, ertek] : ertekek) {
            const char* most = std::getenv(nev.c_str());
            regi_[nev] = most ? std::optional<std::string>(most) : std::nullopt;
            beallitas(nev, ertek);
        }
    }
    ~KijelzoKornyezet() {
        for (const auto& [nev, ertek] : regi_) beallitas(nev, ertek);
    }

private:
    static void beallitas(const std::string& nev, const std::optional<std::string>& ertek) {
        if (ertek) ::setenv(nev.c_str(), ertek->c_str(), 1);
        else ::unsetenv(nev.c_str());
    }
    std::map<std::string, std::optional<std::string>> regi_;
};

std::map<std::string, std::optional<std::string>> kijelzoNelkul(std::optional<std::string> display = std::nullopt) {
    return {{"DISPLAY", display}, {"WAYLAND_DISPLAY", std::nullopt}, {"QT_QPA_PLATFORM", std::nullopt}};
}

const std::string NincsKijelzo = "vod: nem érhető el grafikus kijelző, az ablak nem nyitható meg\n";

// What stands beside the program, where it would write its files.
std::vector<std::string> programMellett() { return vodteszt::mappaTartalma(std::filesystem::path(VOD_PROGRAM).parent_path()); }

TEST(VodParancssor, HelpIsHungarianAndNeedsNoDisplay) {
    const KijelzoKornyezet kornyezet(kijelzoNelkul());
    vodteszt::TempMappa munka;
    for (const char* kapcsolo : {"--help", "-h"}) {
        SCOPED_TRACE(kapcsolo);
        const auto f = vodtoolteszt::programFuttatas(VOD_PROGRAM, {"MOD", kapcsolo}, munka.utvonal());
        EXPECT_EQ(f.kilepesiKod, 0) << ::testing::PrintToString(f);
        EXPECT_EQ(f.hibaKimenet, "");
        EXPECT_THAT(f.kimenet, ::testing::StartsWith("Használat: vod [-d MAPPA] [MOD] [FULL]\n"));
        for (const char* sor : {"\n  MOD ", "\n  FULL ", "\n  -d MAPPA     a programmappa\n", "\n  -h, --help ",
                                "\n  --version ", "grafikus kijelző"})
            EXPECT_THAT(f.kimenet, HasSubstr(sor));
    }
    // The argument after -d is a folder, not the switch.
    const auto d = vodtoolteszt::programFuttatas(VOD_PROGRAM, {"-d", "--help"}, munka.utvonal());
    EXPECT_EQ(d.kimenet, "");
    EXPECT_TRUE(std::filesystem::is_empty(munka.utvonal()));
}

TEST(VodParancssor, WithoutADisplayItSaysSoAndExitsOne) {
    vodteszt::TempMappa munka;
    const auto elotte = programMellett();
    for (const auto& display : {std::optional<std::string>{}, std::optional<std::string>{":6789"}}) {
        SCOPED_TRACE(display.value_or("none"));
        const KijelzoKornyezet kornyezet(kijelzoNelkul(display));
        const auto f = vodtoolteszt::programFuttatas(VOD_PROGRAM, {}, munka.utvonal());
        EXPECT_EQ(f.kilepesiKod, 1) << ::testing::PrintToString(f);
        EXPECT_EQ(f.jelzes, 0);
        EXPECT_EQ(f.hibaKimenet, NincsKijelzo);
        EXPECT_EQ(f.kimenet, "");
    }
    EXPECT_EQ(programMellett(), elotte); // no map, settings or lock written
    EXPECT_TRUE(std::filesystem::is_empty(munka.utvonal()));
}

// A display that takes the connection and never answers (a stopped server): a listening socket
// at an X display's TCP port.
TEST(VodParancssor, ADisplayThatDoesNotAnswerEndsTheStartToo) {
    const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(s, 0);
    int szam = -1;
    for (int n = 40; n < 100 && szam < 0; ++n) {
        sockaddr_in cim{};
        cim.sin_family = AF_INET;
        cim.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        cim.sin_port = htons(static_cast<std::uint16_t>(6000 + n));
        if (::bind(s, reinterpret_cast<const sockaddr*>(&cim), sizeof cim) == 0) szam = n;
    }
    ASSERT_GE(szam, 0) << "no free X display port";
    ASSERT_EQ(::listen(s, 4), 0);
    const KijelzoKornyezet kornyezet(kijelzoNelkul("127.0.0.1:" + std::to_string(szam)));
    vodteszt::TempMappa munka;
    const auto f = vodtoolteszt::programFuttatas(VOD_PROGRAM, {}, munka.utvonal(), {},
                                                 std::chrono::seconds(vod::gui::KijelzoFigyelo::VarakozasMp + 40));
    ::close(s);
    EXPECT_EQ(f.kilepesiKod, 1) << ::testing::PrintToString(f);
    EXPECT_EQ(f.hibaKimenet, NincsKijelzo);
}

} // namespace
