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
#include <vector>

extern char** environ;

using namespace vod;

namespace {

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
        for (int oles = 0; oles < 10; ++oles) {
            SCOPED_TRACE(oles);
            vodteszt::TempMappa m;
            TerkepMentese(kezdo, m / EloTerkepFajl);
            const std::string mappa = m.utvonal().string(), magSzoveg = std::to_string(mag);
            std::string program = NAPLO_GYEREK_PROGRAM;
            char* argv[] = {program.data(), const_cast<char*>(mappa.c_str()), const_cast<char*>(magSzoveg.c_str()),
                            nullptr};
            pid_t pid = -1;
            ASSERT_EQ(::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ), 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(veletlen() % 400));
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
