#pragma once
// A shared map as a group keeps it: a bare repository in the test's own folder and clones of it
// as the players, each set up by the built vodtool's git-setup (attributes, ignored files, the
// merge driver). git is kept away from the machine's configuration; commits get a known author.

#include "io/Git.h"
#include "model/Terkep.h"
#include "tests/core/TempMappa.h"
#include "tests/core/TesztTerkep.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace vodteszt {

// For the whole test program: git reads no configuration but the repositories' own.
inline void gitKornyezet() {
    ::setenv("GIT_CONFIG_GLOBAL", "/dev/null", 1);
    ::setenv("GIT_CONFIG_NOSYSTEM", "1", 1);
    for (const char* n : {"GIT_AUTHOR_NAME", "GIT_COMMITTER_NAME"}) ::setenv(n, "Teszt Elek", 1);
    for (const char* n : {"GIT_AUTHOR_EMAIL", "GIT_COMMITTER_EMAIL"}) ::setenv(n, "teszt@example.org", 1);
}

// git in mappa; a failure fails the test that asked.
inline vod::FolyamatEredmeny gitKell(const std::filesystem::path& mappa, std::vector<std::string> a) {
    std::string parancs;
    for (const auto& s : a) parancs += " " + s;
    vod::FolyamatEredmeny e = vod::gitFuttatas(mappa, std::move(a));
    EXPECT_TRUE(e.elindult && e.kilepesiKod == 0) << "git" << parancs << ": " << e.hiba << e.hibaKimenet;
    return e;
}

inline std::string gitSor(const std::filesystem::path& mappa, std::vector<std::string> a) {
    std::string s = gitKell(mappa, std::move(a)).kimenet;
    while (!s.empty() && s.back() == '\n') s.pop_back();
    return s;
}

// A player's work tree, whatever its state: the status lines (untracked files too) and the
// bytes of both maps, for a run that must leave everything as it was.
struct MunkafaAllapot {
    std::string status, head, terkep, classic;
    bool operator==(const MunkafaAllapot&) const = default;
};
inline MunkafaAllapot munkafaAllapot(const std::filesystem::path& m) {
    return {gitSor(m, {"status", "--porcelain", "--untracked-files=all"}), gitSor(m, {"rev-parse", "HEAD"}),
            olvasFajl(m / "vod.dat"), olvasFajl(m / "vod_classic.dat")};
}

// vodtool git-setup in the work tree m: the attributes, the ignored files, the driver.
inline void gitBeallitas(const std::filesystem::path& m) {
    vod::FolyamatInditas f;
    f.program = VODTOOL_PROGRAM;
    f.argumentumok = {"-d", m.string(), "git-setup"};
    const vod::FolyamatEredmeny e = vod::folyamatFuttatasa(f);
    EXPECT_TRUE(e.elindult && e.kilepesiKod == 0) << "vodtool git-setup: " << e.hiba << e.hibaKimenet;
}

struct KozosTarolo {
    TempMappa mappa;
    std::filesystem::path tarolo = mappa / "kozos.git";
    // The first commit of the group: the map files' attributes and a note, no map yet.
    KozosTarolo() {
        gitKornyezet();
        const std::filesystem::path mag = mappa / "mag";
        std::filesystem::create_directories(mag);
        gitKell(mag, {"init", "-q", "-b", "main"});
        gitBeallitas(mag);
        irFajl(mag / "jegyzet.txt", "a csoport jegyzetei\n");
        gitKell(mag, {"add", "."});
        gitKell(mag, {"commit", "-q", "-m", "kezdet"});
        gitKell(mappa.utvonal(), {"clone", "-q", "--bare", mag.string(), tarolo.string()});
    }
    // A player's clone, its branch following the group's, the driver set up.
    std::filesystem::path jatekos(const std::string& nev) const {
        const std::filesystem::path m = mappa / nev;
        gitKell(mappa.utvonal(), {"clone", "-q", tarolo.string(), m.string()});
        gitBeallitas(m); // the repository's own configuration is not cloned
        return m;
    }
};

// A player's map changed outside the sync and committed (and pushed), as vodtool and git would.
inline void terkepRogzitese(const std::filesystem::path& m, const vod::TerkepAdat& a, bool feltoltes = true) {
    vod::TerkepMentese(a, m / "vod.dat");
    gitKell(m, {"add", "vod.dat"});
    gitKell(m, {"commit", "-q", "-m", "kézzel"});
    if (feltoltes) gitKell(m, {"push", "-q"});
}

} // namespace vodteszt
