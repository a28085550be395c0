// Another program run to its end (git for the shared map): its arguments arrive as they are,
// both outputs come back whole, nothing can wait on the user, a stop ends it, and a program
// that is missing is said, not thrown. git itself: a work tree is found from any folder in it.

#include "io/Git.h"
#include "model/Folyamat.h"
#include "model/Hiba.h"
#include "tests/core/TempMappa.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace vod;
using vodteszt::TempMappa;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace fs = std::filesystem;

TEST(Folyamat, GitRunsAndSaysItsVersion) {
    const FolyamatEredmeny e = gitFuttatas({}, {"--version"});
#ifdef _WIN32
    if (!e.elindult) GTEST_SKIP() << "no git on PATH: " << e.hiba;
#endif
    ASSERT_TRUE(e.elindult) << e.hiba;
    EXPECT_EQ(e.kilepesiKod, 0);
    EXPECT_THAT(e.kimenet, StartsWith("git version "));
    EXPECT_FALSE(e.leallitva);
}

TEST(Folyamat, AMissingProgramIsSaidNotThrown) {
    FolyamatInditas f;
    f.program = "vod-nincs-ilyen-program";
    f.argumentumok = {"--version"};
    const FolyamatEredmeny e = folyamatFuttatasa(f);
    EXPECT_FALSE(e.elindult);
    EXPECT_EQ(e.kilepesiKod, -1);
    EXPECT_THAT(e.hiba, HasSubstr("vod-nincs-ilyen-program"));
    EXPECT_THAT(e.hiba, HasSubstr("nem indítható"));
}

// The test program itself, started again to list one of its tests: the path of the running
// program, and arguments with a blank and a quote that arrive whole (an unknown one is left alone
// by the test library; a split one would name a filter that matches nothing).
TEST(Folyamat, TheRunningProgramStartsAgainWithItsArguments) {
    const fs::path sajat = sajatProgram();
    ASSERT_FALSE(sajat.empty());
    FolyamatInditas f;
    f.program = utvonalSzoveg(sajat);
    // Split at a blank, the filter would be "Nincs" and list nothing.
    f.argumentumok = {"--gtest_list_tests", "--gtest_filter=Nincs \\\" ilyen\\:Folyamat.AMissing*",
                      "szóköz \"és\" \\"};
    const FolyamatEredmeny e = folyamatFuttatasa(f);
    ASSERT_TRUE(e.elindult) << e.hiba;
    EXPECT_EQ(e.kilepesiKod, 0) << e.hibaKimenet;
    EXPECT_THAT(e.kimenet, HasSubstr("AMissingProgramIsSaidNotThrown"));
    EXPECT_THAT(e.kimenet, ::testing::Not(HasSubstr("GitRunsAndSaysItsVersion")));
}

#ifndef _WIN32
// Arguments with blanks, quotes and nothing in them; the working folder; the environment set on
// top; standard input closed; more on standard error than a pipe holds while standard output
// is still to be read; the exit status.
TEST(Folyamat, ArgumentsFolderEnvironmentAndBothOutputsComeThrough) {
    TempMappa tmp;
    FolyamatInditas f;
    f.program = "sh";
    f.argumentumok = {"-c",
                      "printf '%s|' \"$@\"; echo; pwd; echo \"$VOD_PROBA\"; cat; "
                      "head -c 300000 /dev/zero >&2; echo vege; exit 7",
                      "sh", "a b", "", "'\"$x;", "*"};
    f.mappa = tmp.utvonal();
    f.kornyezet = {{"VOD_PROBA", "elso"}, {"VOD_PROBA", "árvíztűrő"}};
    const FolyamatEredmeny e = folyamatFuttatasa(f);
    ASSERT_TRUE(e.elindult) << e.hiba;
    EXPECT_EQ(e.kilepesiKod, 7);
    EXPECT_EQ(e.kimenet, "a b||'\"$x;|*|\n" + fs::canonical(tmp.utvonal()).string() + "\nárvíztűrő\nvege\n");
    EXPECT_EQ(e.hibaKimenet, std::string(300000, '\0'));
}

// No controlling terminal: the child leads a session of its own.
TEST(Folyamat, TheChildHasNoTerminal) {
    FolyamatInditas f;
    f.program = "sh";
    f.argumentumok = {"-c", "read p c s pp g sid r < /proc/$$/stat; [ \"$sid\" = \"$$\" ]"};
    const FolyamatEredmeny e = folyamatFuttatasa(f);
    ASSERT_TRUE(e.elindult) << e.hiba;
    EXPECT_EQ(e.kilepesiKod, 0);
}

// A stop ends the program and what it started (which holds the pipes too).
TEST(Folyamat, AStopKillsTheProgramAndItsChildren) {
    std::atomic<bool> leallitas{false};
    FolyamatInditas f;
    f.program = "sh";
    f.argumentumok = {"-c", "sleep 60 & sleep 60"};
    f.leallitas = &leallitas;
    std::thread allito([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        leallitas = true;
    });
    const auto kezdet = std::chrono::steady_clock::now();
    const FolyamatEredmeny e = folyamatFuttatasa(f);
    allito.join();
    EXPECT_TRUE(e.elindult);
    EXPECT_TRUE(e.leallitva);
    EXPECT_EQ(e.kilepesiKod, -1);
    EXPECT_LT(std::chrono::steady_clock::now() - kezdet, std::chrono::seconds(20));
}

TEST(Folyamat, AMissingFolderIsSaid) {
    TempMappa tmp;
    FolyamatInditas f;
    f.program = "sh";
    f.mappa = tmp / "nincs";
    const FolyamatEredmeny e = folyamatFuttatasa(f);
    EXPECT_FALSE(e.elindult);
    EXPECT_THAT(e.hiba, HasSubstr("nincs"));
}

TEST(Git, TheWorkTreeIsFoundFromAFolderInside) {
    TempMappa tmp;
    const fs::path fa = tmp / "fa";
    fs::create_directories(fa / "terkep");
    const FolyamatEredmeny init = gitFuttatas(fa, {"init", "-q"});
    ASSERT_EQ(init.kilepesiKod, 0) << init.hibaKimenet;
    const auto munkafa = gitMunkafa(fa / "terkep");
    ASSERT_TRUE(munkafa);
    EXPECT_EQ(fs::canonical(*munkafa), fs::canonical(fa));
    // The temp folder itself is in no work tree (GIT_CEILING_DIRECTORIES keeps git from
    // looking above it, whatever the machine has there).
    ::setenv("GIT_CEILING_DIRECTORIES", tmp.utvonal().c_str(), 1);
    fs::create_directories(tmp / "kint");
    EXPECT_FALSE(gitMunkafa(tmp / "kint"));
    ::unsetenv("GIT_CEILING_DIRECTORIES");
}
#endif
