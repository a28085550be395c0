// The rolling backups of the map file: the rotation for each count kept, the count from
// vod.ini, a backup that cannot be made (the save still happens, the message names it), a
// save of the bytes already in the file, and the count a restore rotates with; on POSIX every
// backup has the map's permission bits.

#include "model/Beallitasok.h"
#include "model/Fajl.h"
#include "model/Hiba.h"
#include "model/IniFajl.h"
#include "model/Mentesek.h"
#include "model/Terkep.h"
#include "tests/core/TempMappa.h"
#include "tests/core/TesztTerkep.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace vod;
using vodteszt::irFajl;
using vodteszt::mappaTartalma;
using vodteszt::olvasFajl;
using vodteszt::TempMappa;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

namespace fs = std::filesystem;

namespace {

// Saves "v1", "v2", ... in turn, each through a backup of n, the way every save goes.
void mentesek(const fs::path& terkep, int n, int db) {
    for (int i = 1; i <= db; ++i) {
        EXPECT_EQ(biztonsagiMentes(terkep, n), "") << i;
        // Replaced as every save replaces it: the backup is another name of the old file.
        fajlIrasAtomikus(terkep, "v" + std::to_string(i));
    }
}

struct ForgatasiEset {
    int n;
    int mentesDb;
    std::vector<std::string> nevek;   // the folder afterwards
    std::vector<std::string> tartalom; // vod.dat, vod.dat.1, ... in that order
};

class Forgatas : public ::testing::TestWithParam<ForgatasiEset> {};

TEST_P(Forgatas, TheLastNReplacedFilesStayInOrder) {
    const auto& e = GetParam();
    TempMappa m;
    mentesek(m / "vod.dat", e.n, e.mentesDb);
    EXPECT_EQ(mappaTartalma(m.utvonal()), e.nevek);
    std::vector<std::string> van{olvasFajl(m / "vod.dat")};
    for (int k = 1; k <= e.n && k < e.mentesDb; ++k) van.push_back(olvasFajl(mentesFajl(m / "vod.dat", k)));
    EXPECT_EQ(van, e.tartalom);
}

INSTANTIATE_TEST_SUITE_P(
    Mentesek, Forgatas,
    ::testing::Values(
        // 0: no backup at all
        ForgatasiEset{0, 4, {"vod.dat"}, {"v4"}},
        // 1: only the file last replaced
        ForgatasiEset{1, 4, {"vod.dat", "vod.dat.1"}, {"v4", "v3"}},
        // 5, fewer saves than backups: as many as there were files
        ForgatasiEset{5, 3, {"vod.dat", "vod.dat.1", "vod.dat.2"}, {"v3", "v2", "v1"}},
        // 5, more saves than backups: the oldest are gone
        ForgatasiEset{5, 8,
                      {"vod.dat", "vod.dat.1", "vod.dat.2", "vod.dat.3", "vod.dat.4", "vod.dat.5"},
                      {"v8", "v7", "v6", "v5", "v4", "v3"}}));

TEST(Mentesek, RenamesStartWithTheOldest) {
    EXPECT_THAT(forgatasiLepesek(0), ElementsAre());
    EXPECT_THAT(forgatasiLepesek(1), ElementsAre());
    EXPECT_THAT(forgatasiLepesek(4), ElementsAre(std::pair{3, 4}, std::pair{2, 3}, std::pair{1, 2}));
}

TEST(Mentesek, NoMapFileNoBackup) {
    TempMappa m;
    EXPECT_EQ(biztonsagiMentes(m / "vod.dat", 5), "");
    EXPECT_TRUE(mappaTartalma(m.utvonal()).empty());
}

TEST(Mentesek, CountComesFromMainOfTheIniWithDefaultAndBounds) {
    struct Eset {
        const char* ini;
        int n;
    } esetek[] = {
        {"", 5},
        {"[Main]\r\nWidth=600\r\n", 5},
        {"[Main]\r\nBiztonsagi_mentesek=0\r\n", 0},
        {"[Main]\r\nBiztonsagi_mentesek=12\r\n", 12},
        {"[Main]\r\nBiztonsagi_mentesek=-3\r\n", 0},
        {"[Main]\r\nBiztonsagi_mentesek=100000\r\n", 99},
        {"[Main]\r\nBiztonsagi_mentesek=sok\r\n", 5},
        {"[Vod]\r\nBiztonsagi_mentesek=1\r\n", 5}, // only [Main] counts
    };
    for (const auto& e : esetek) EXPECT_EQ(mentesSzam(IniFajl::szovegbol(e.ini)), e.n) << e.ini;
}

// A folder where backup 1 must go: the map is saved all the same, the older backups stay,
// and the message names the backup.
TEST(Mentesek, AFolderWhereTheBackupGoesIsAMessageAndTheMapIsSaved) {
    for (int n : {1, 5}) {
        TempMappa m;
        const fs::path terkep = m / "vod.dat";
        irFajl(terkep, "regi");
        fs::create_directory(m / "vod.dat.1");
        irFajl(m / "vod.dat.1" / "benne", "x");
        TerkepAdat adat;
        adat.mezo(3, 4).terep = 7;
        std::string uzenet;
        ASSERT_NO_THROW(uzenet = TerkepMenteseMentessel(adat, terkep, n)) << n;
        EXPECT_THAT(uzenet, HasSubstr("vod.dat.1")) << n;
        EXPECT_THAT(uzenet, HasSubstr("biztonsági mentés")) << n;
        const std::string most = olvasFajl(terkep);
        ASSERT_EQ(most.size(), TerkepBajtok) << n;
        EXPECT_EQ(most, std::string(reinterpret_cast<const char*>(adat.bajtok()), TerkepBajtok)) << n;
        EXPECT_TRUE(fs::is_directory(m / "vod.dat.1")) << n;
        EXPECT_EQ(olvasFajl(m / "vod.dat.1" / "benne"), "x") << n;
    }
}

// A folder in the middle of the chain stops the moves there: nothing older is overwritten.
TEST(Mentesek, AFolderInTheChainStopsTheMovesAndOverwritesNothing) {
    TempMappa m;
    const fs::path terkep = m / "vod.dat";
    irFajl(terkep, "v3");
    irFajl(m / "vod.dat.1", "v2");
    irFajl(m / "vod.dat.2", "v1");
    fs::create_directory(m / "vod.dat.3");
    irFajl(m / "vod.dat.3" / "benne", "x");
    EXPECT_THAT(biztonsagiMentes(terkep, 5), HasSubstr("vod.dat.3"));
    EXPECT_EQ(olvasFajl(terkep), "v3");
    EXPECT_EQ(olvasFajl(m / "vod.dat.1"), "v2");
    EXPECT_EQ(olvasFajl(m / "vod.dat.2"), "v1");
}

// A save that would put back the bytes the file holds writes nothing and moves no backup;
// any other file (a byte apart, a byte more or less, none at all) is replaced as always.
TEST(Mentesek, TheSameBytesAreNotWrittenAgainAndMoveNoBackup) {
    TerkepAdat adat;
    adat.mezo(839, 127).terep = 7;
    const std::string sajat(reinterpret_cast<const char*>(adat.bajtok()), TerkepBajtok);
    std::string utolsoMas = sajat;
    utolsoMas.back() = 1;
    const struct {
        const char* nev;
        std::optional<std::string> fajl; // vod.dat before the save
        bool csere;                      // the file is replaced
    } esetek[] = {
        {"the same bytes", sajat, false},
        {"the last byte apart", utolsoMas, true},
        {"a byte more", sajat + "x", true},
        {"a byte less", sajat.substr(0, TerkepBajtok - 1), true},
        {"no map file", std::nullopt, true},
    };
    for (const auto& e : esetek) {
        TempMappa m;
        const fs::path terkep = m / "vod.dat";
        if (e.fajl) irFajl(terkep, *e.fajl);
        irFajl(m / "vod.dat.1", "b1");
        bool csereElott = false;
        EXPECT_EQ(TerkepMenteseMentessel(adat, terkep, 3, [&] { csereElott = true; }), "") << e.nev;
        EXPECT_EQ(csereElott, e.csere) << e.nev;
        EXPECT_TRUE(olvasFajl(terkep) == sajat) << e.nev;
        if (e.csere && e.fajl) {
            EXPECT_TRUE(olvasFajl(m / "vod.dat.1") == *e.fajl) << e.nev;
            EXPECT_EQ(olvasFajl(m / "vod.dat.2"), "b1") << e.nev;
        } else {
            EXPECT_EQ(olvasFajl(m / "vod.dat.1"), "b1") << e.nev;
            EXPECT_FALSE(fs::exists(m / "vod.dat.2")) << e.nev;
        }
    }
}

// What stops the save once the new map is written out (vodtool's change line that cannot be
// printed) leaves the map, its backups and no temporary behind.
TEST(Mentesek, AnErrorBeforeTheReplaceLeavesTheMapAndItsBackupsAsTheyWere) {
    TempMappa m;
    const fs::path terkep = m / "vod.dat";
    irFajl(terkep, "regi");
    irFajl(m / "vod.dat.1", "b1");
    TerkepAdat adat;
    EXPECT_THROW(TerkepMenteseMentessel(adat, terkep, 3, [] { throw VodHiba("a kimenet megtelt"); }), VodHiba);
    EXPECT_EQ(mappaTartalma(m.utvonal()), (std::vector<std::string>{"vod.dat", "vod.dat.1"}));
    EXPECT_EQ(olvasFajl(terkep), "regi");
    EXPECT_EQ(olvasFajl(m / "vod.dat.1"), "b1");
}

// A save stopped after it gave the map its backup name and before its rename leaves the map
// as backup 1 too: the same file (a hard link) or, where the disk has no links, a copy. The
// next save keeps each generation once and loses none.
TEST(Mentesek, ASaveStoppedBeforeItsRenameCostsTheNextSaveNoGeneration) {
    for (const bool link : {true, false}) {
        SCOPED_TRACE(link ? "hard link" : "copy");
        TempMappa m;
        const fs::path terkep = m / "vod.dat";
        // Before the stopped save: vod.dat "A", backups "B" and "C"; the save moved them on and
        // linked the map as backup 1, then stopped.
        irFajl(terkep, "A");
        irFajl(m / "vod.dat.2", "B");
        irFajl(m / "vod.dat.3", "C");
        if (link) fs::create_hard_link(terkep, m / "vod.dat.1");
        else irFajl(m / "vod.dat.1", "A");
        TerkepAdat adat;
        adat.mezo(1, 1).terep = 2;
        EXPECT_EQ(TerkepMenteseMentessel(adat, terkep, 3), "");
        EXPECT_TRUE(olvasFajl(terkep) == terkepBajtjai(adat));
        EXPECT_EQ(mappaTartalma(m.utvonal()), (std::vector<std::string>{"vod.dat", "vod.dat.1", "vod.dat.2", "vod.dat.3"}));
        EXPECT_EQ(olvasFajl(m / "vod.dat.1"), "A");
        EXPECT_EQ(olvasFajl(m / "vod.dat.2"), "B");
        EXPECT_EQ(olvasFajl(m / "vod.dat.3"), "C");
        // And the save after that rotates as always.
        const std::string elozo = terkepBajtjai(adat);
        adat.mezo(1, 1).terep = 3;
        EXPECT_EQ(TerkepMenteseMentessel(adat, terkep, 3), "");
        EXPECT_TRUE(olvasFajl(m / "vod.dat.1") == elozo);
        EXPECT_EQ(olvasFajl(m / "vod.dat.2"), "A");
        EXPECT_EQ(olvasFajl(m / "vod.dat.3"), "B");
    }
}

// A restore makes room for every backup there is, gaps and all; only with backup 99 there
// does the count stop at 99.
TEST(Mentesek, ARestoreRotatesPastTheHighestBackup) {
    const struct {
        std::vector<int> mentesek;
        int n;
    } esetek[] = {{{}, 1}, {{1, 2, 3}, 4}, {{1, 2, 5}, 6}, {{98}, 99}, {{1, 99}, 99}};
    for (const auto& e : esetek) {
        TempMappa m;
        for (int k : e.mentesek) irFajl(mentesFajl(m / "vod.dat", k), "b");
        EXPECT_EQ(visszatoltesiMentesSzam(m / "vod.dat"), e.n);
    }
}

TEST(Mentesek, ListByNumberWithSizeAndTime) {
    TempMappa m;
    const fs::path terkep = m / "vod.dat";
    irFajl(terkep, "jelen");
    irFajl(m / "vod.dat.1", "egy");
    irFajl(m / "vod.dat.3", "harom!");
    fs::create_directory(m / "vod.dat.2"); // not a backup
    const auto lista = mentesekListaja(terkep);
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(lista[0].szam, 1);
    EXPECT_EQ(lista[0].meret, 3u);
    EXPECT_EQ(lista[1].szam, 3);
    EXPECT_EQ(lista[1].meret, 6u);
    // "YYYY.MM.DD. HH:MM:SS"
    const std::string minta = "dddd.dd.dd. dd:dd:dd";
    ASSERT_EQ(lista[0].ido.size(), minta.size()) << lista[0].ido;
    for (std::size_t i = 0; i < minta.size(); ++i)
        EXPECT_TRUE(minta[i] == 'd' ? std::isdigit(static_cast<unsigned char>(lista[0].ido[i])) != 0
                                    : lista[0].ido[i] == minta[i])
            << lista[0].ido;
}

// Each backup against a map: full files by their differing cells (a longer one over its first
// 9,461,760 bytes, as a load reads it), a short one as unreadable, and a short one between
// full ones spoils no count after it.
TEST(Mentesek, EachBackupWithTheCellsThatDifferFromTheMap) {
    TempMappa m;
    const fs::path terkep = m / "vod.dat";
    TerkepAdat jelen;
    jelen.mezo(5, 7).jelolt = 1;
    jelen.mezo(839, 127).taj = 3;
    TerkepAdat harom = jelen;
    harom.mezo(0, 0).ismert = 1;
    harom.mezo(1, 0).datum = 1234;
    harom.mezo(839, 127).taj = 0;
    const auto bajtok = [](const TerkepAdat& a) {
        return std::string(reinterpret_cast<const char*>(a.bajtok()), TerkepBajtok);
    };
    irFajl(m / "vod.dat.1", bajtok(harom));
    irFajl(m / "vod.dat.2", bajtok(harom).substr(0, 1000));
    irFajl(m / "vod.dat.3", bajtok(jelen) + "tobb");
    irFajl(m / "vod.dat.5", bajtok(TerkepAdat{}));
    const auto lista = mentesekElteressel(terkep, jelen);
    std::vector<std::string> sorok;
    for (const auto& e : lista) sorok.push_back(std::to_string(e.mentes.szam) + " " + elteresSzoveg(e));
    EXPECT_THAT(sorok, ElementsAre("1 3 mező eltér", "2 nem olvasható", "3 0 mező eltér", "5 2 mező eltér"));
    ASSERT_EQ(lista.size(), 4u);
    EXPECT_EQ(lista[1].mentes.meret, 1000u);
    EXPECT_EQ(lista[1].elteroMezok, std::nullopt);
}

} // namespace

#ifndef _WIN32
namespace {

mode_t jogok(const fs::path& f) {
    struct stat st {};
    EXPECT_EQ(::stat(f.c_str(), &st), 0) << f;
    return st.st_mode & 07777;
}

// A folder on another file system than the test's own temp folder (where a hard link cannot
// reach), or nothing.
std::optional<fs::path> masikFajlrendszer(const fs::path& innen) {
    struct stat itt {};
    if (::stat(innen.c_str(), &itt) != 0) return std::nullopt;
    for (const char* jelolt : {"/dev/shm", "/run/shm", "/run/user"}) {
        struct stat ott {};
        if (::stat(jelolt, &ott) == 0 && S_ISDIR(ott.st_mode) && ott.st_dev != itt.st_dev &&
            ::access(jelolt, W_OK) == 0)
            return fs::path(jelolt);
    }
    return std::nullopt;
}

// A map linked into another file system is backed up by a copy: the copy has the map's bits,
// not those of a new file.
TEST(Mentesek, ACopiedBackupHasTheMapsPermissionBits) {
    TempMappa m;
    const auto masik = masikFajlrendszer(m.utvonal());
    if (!masik) GTEST_SKIP() << "no other file system to link the map into";
    const fs::path ott = *masik / ("vod_teszt_" + std::to_string(::getpid()) + "_mentes");
    fs::remove_all(ott);
    fs::create_directories(ott);
    struct Takaritas {
        fs::path p;
        ~Takaritas() { std::error_code ec; fs::remove_all(p, ec); }
    } takaritas{ott};
    irFajl(ott / "valodi.dat", "v0");
    ASSERT_EQ(::chmod((ott / "valodi.dat").c_str(), 0600), 0);
    fs::create_symlink(ott / "valodi.dat", m / "vod.dat");
    const mode_t regi = ::umask(022);
    TerkepAdat adat;
    for (int i = 1; i <= 2; ++i) {
        adat.mezo(1, 1).terep = static_cast<std::uint8_t>(i);
        EXPECT_EQ(TerkepMenteseMentessel(adat, m / "vod.dat", 3), "") << i;
    }
    ::umask(regi);
    EXPECT_EQ(olvasFajl(m / "vod.dat.2"), "v0");
    for (const char* n : {"vod.dat", "vod.dat.1", "vod.dat.2"}) EXPECT_EQ(jogok(m / n), mode_t{0600}) << n;
    EXPECT_EQ(mappaTartalma(m.utvonal()), (std::vector<std::string>{"vod.dat", "vod.dat.1", "vod.dat.2"}));
    EXPECT_EQ(mappaTartalma(ott), std::vector<std::string>{"valodi.dat"});
}

// A backup made while the map had other bits takes the map's when it moves on.
TEST(Mentesek, AnOldBackupTakesTheMapsPermissionBitsWhenItMoves) {
    TempMappa m;
    const fs::path terkep = m / "vod.dat";
    irFajl(terkep, "v3");
    irFajl(m / "vod.dat.1", "v2");
    irFajl(m / "vod.dat.2", "v1");
    ASSERT_EQ(::chmod(terkep.c_str(), 0600), 0);
    ASSERT_EQ(::chmod((m / "vod.dat.1").c_str(), 0644), 0);
    ASSERT_EQ(::chmod((m / "vod.dat.2").c_str(), 0666), 0);
    TerkepAdat adat;
    EXPECT_EQ(TerkepMenteseMentessel(adat, terkep, 5), "");
    EXPECT_EQ(olvasFajl(m / "vod.dat.3"), "v1");
    for (const char* n : {"vod.dat", "vod.dat.1", "vod.dat.2", "vod.dat.3"}) EXPECT_EQ(jogok(m / n), mode_t{0600}) << n;
}

// A map that is a link: the backup holds the old bytes of the file it names, the link stays.
TEST(Mentesek, ALinkedMapIsBackedUpByItsContent) {
    TempMappa m;
    fs::create_directory(m / "mas");
    fajlIrasAtomikus(m / "mas" / "valodi.dat", "regi");
    fs::create_symlink("mas/valodi.dat", m / "vod.dat");
    EXPECT_EQ(biztonsagiMentes(m / "vod.dat", 3), "");
    fajlIrasAtomikus(m / "vod.dat", "uj");
    EXPECT_TRUE(fs::is_symlink(m / "vod.dat"));
    EXPECT_EQ(olvasFajl(m / "mas" / "valodi.dat"), "uj");
    EXPECT_EQ(olvasFajl(m / "vod.dat.1"), "regi");
    EXPECT_FALSE(fs::is_symlink(m / "vod.dat.1"));
}
} // namespace
#endif
