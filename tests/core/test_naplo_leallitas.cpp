// The journal against a hard stop: a child changes the map step by step and is killed
// (SIGKILL) at random moments; whatever the journal holds then replays to the map after some
// whole prefix of its steps, never a mix.

#include "NaploLepesek.h"
#include "TempMappa.h"
#include "edit/core/TerkepNaplo.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

using namespace vod;

namespace {

// Starts the child on folder mappa with the steps of seed mag (lepesek: that many, then it ends
// by itself) and returns once its steps begin; -1 when it could not be started.
pid_t gyerekInditasa(const std::string& mappa, std::uint64_t mag, int lepesek = -1) {
    int cso[2];
    if (::pipe(cso) != 0) return -1;
    posix_spawn_file_actions_t fa;
    ::posix_spawn_file_actions_init(&fa);
    ::posix_spawn_file_actions_adddup2(&fa, cso[1], STDOUT_FILENO);
    ::posix_spawn_file_actions_addclose(&fa, cso[0]);
    std::string program = NAPLO_GYEREK_PROGRAM, magSzoveg = std::to_string(mag), lepesSzoveg = std::to_string(lepesek);
    std::string m = mappa;
    char* argv[] = {program.data(), m.data(), magSzoveg.data(), lepesek >= 0 ? lepesSzoveg.data() : nullptr, nullptr};
    pid_t pid = -1;
    const int hiba = ::posix_spawn(&pid, program.c_str(), &fa, nullptr, argv, environ);
    ::posix_spawn_file_actions_destroy(&fa);
    ::close(cso[1]);
    char b = 0;
    const bool indult = hiba == 0 && ::read(cso[0], &b, 1) == 1;
    ::close(cso[0]);
    if (hiba != 0) return -1;
    if (!indult) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        return -1;
    }
    return pid;
}

TEST(NaploLeallitas, AKillLeavesTheMapAfterAWholePrefixOfTheSteps) {
    std::mt19937_64 veletlen(20);
    int kozepen = 0; // kills that came after some steps and before the last
    for (std::uint64_t mag : {11u, 12u}) {
        SCOPED_TRACE(mag);
        // Every state the steps pass through, by its hash: the one after step i is i.
        const TerkepAdat kezdo = vodteszt::naploKezdoTerkep();
        std::map<std::uint64_t, int> allapotok;
        {
            vodteszt::TempMappa m;
            TerkepMentese(kezdo, m / EloTerkepFajl);
            TerkepDokumentum d;
            d.betoltes([&](TerkepAdat& a) { TerkepBetoltese(a, m / EloTerkepFajl); });
            allapotok.emplace(AdatAzonosito(d.adat).hash, 0);
            std::mt19937_64 g(mag);
            for (int i = 1; i <= vodteszt::NaploLepesSzam; ++i) {
                vodteszt::naploLepes(d, g);
                allapotok.emplace(AdatAzonosito(d.adat).hash, i);
            }
        }
        // How long the steps take in this build (a sanitizer's is many times slower): the kills
        // fall at random moments over that time and a little past it.
        std::chrono::microseconds tartam{};
        {
            vodteszt::TempMappa m;
            TerkepMentese(kezdo, m / EloTerkepFajl);
            const pid_t pid = gyerekInditasa(m.utvonal().string(), mag, vodteszt::NaploLepesSzam);
            ASSERT_GT(pid, 0);
            const auto kezdet = std::chrono::steady_clock::now();
            int allapot = 0;
            ASSERT_EQ(::waitpid(pid, &allapot, 0), pid);
            tartam = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - kezdet);
            ASSERT_TRUE(WIFEXITED(allapot) && WEXITSTATUS(allapot) == 0) << allapot;
        }
        for (int oles = 0; oles < 10; ++oles) {
            SCOPED_TRACE(oles);
            vodteszt::TempMappa m;
            TerkepMentese(kezdo, m / EloTerkepFajl);
            const pid_t pid = gyerekInditasa(m.utvonal().string(), mag);
            ASSERT_GT(pid, 0);
            std::this_thread::sleep_for(std::chrono::microseconds(veletlen() % (tartam.count() * 6 / 5 + 1)));
            ::kill(pid, SIGKILL);
            int allapot = 0;
            ASSERT_EQ(::waitpid(pid, &allapot, 0), pid);
            ASSERT_TRUE(WIFSIGNALED(allapot)) << "the child ended by itself: " << allapot;

            TerkepAdat a;
            TerkepBetoltese(a, m / EloTerkepFajl);
            const NaploOlvasas r =
                NaploFajlVisszajatszasa(NaploUtvonal(m / EloTerkepFajl), FajlAzonosito(m / EloTerkepFajl), a);
            ASSERT_TRUE(r.allapot == NaploOlvasas::Allapot::Alkalmazva || r.allapot == NaploOlvasas::Allapot::Nincs)
                << r.ok;
            const auto talalat = allapotok.find(AdatAzonosito(a).hash);
            ASSERT_NE(talalat, allapotok.end()) << "a state no prefix of the steps gives";
            if (talalat->second > 0 && talalat->second < vodteszt::NaploLepesSzam) ++kozepen;
        }
    }
    // The kills did land in the middle of the work, not only before or after it.
    EXPECT_GT(kozepen, 0);
}

} // namespace
