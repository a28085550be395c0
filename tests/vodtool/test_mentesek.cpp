// vodtool's backups: every write of the map keeps the replaced file, "backups" lists them and
// "restore K" puts backup K back, itself keeping the map it replaces.

#include "Futtatas.h"

#include "model/MezoRecord.h"
#include "model/Terkep.h"
#include "tests/core/TempMappa.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace vod;
namespace fs = std::filesystem;
using ::testing::HasSubstr;
using vodteszt::irFajl;
using vodteszt::mappaTartalma;
using vodteszt::olvasFajl;
using vodteszt::TempMappa;
using vodtoolteszt::Futas;

// A map whose cell (i, 0) is marked: the maps of the runs tell apart by i.
std::string jeloltTerkep(int i) {
    TerkepAdat a;
    a.mezo(i, 0).jelolt = 1;
    return std::string(reinterpret_cast<const char*>(a.bajtok()), TerkepBajtok);
}

struct Hely {
    TempMappa program, munka;
    Futas fut(std::vector<std::string> args) const {
        args.insert(args.begin(), {"-d", program.utvonal().string()});
        return vodtoolteszt::programFuttatas(VODTOOL_PROGRAM, args, munka.utvonal());
    }
    // vod.dat is the map of 0; each run i = 1..db takes over the marks of the map of i.
    void mentesek(int db) const {
        irFajl(program / "vod.dat", jeloltTerkep(0));
        for (int i = 1; i <= db; ++i) {
            irFajl(munka / "forras.dat", jeloltTerkep(i));
            const Futas f = fut({"merge-marked", (munka / "forras.dat").string()});
            ASSERT_EQ(f.kilepesiKod, 0) << f.hibaKimenet;
            ASSERT_EQ(f.hibaKimenet, "");
        }
    }
};

// The numbers and sizes of the "backups" lines; each line is "K  YYYY.MM.DD. HH:MM:SS  SIZE".
std::vector<std::string> szamokEsMeretek(const std::string& lista) {
    std::vector<std::string> ki;
    std::istringstream be(lista);
    std::string sor;
    while (std::getline(be, sor)) {
        std::istringstream s(sor);
        std::string szam, datum, ido, meret, tobb;
        s >> szam >> datum >> ido >> meret;
        EXPECT_FALSE(s >> tobb) << sor;
        EXPECT_EQ(datum.size(), 11u) << sor;
        EXPECT_EQ(ido.size(), 8u) << sor;
        ki.push_back(szam + " " + meret);
    }
    return ki;
}

TEST(VodtoolMentesek, EveryWriteKeepsTheReplacedMapAndBackupsListsThem) {
    Hely h;
    h.mentesek(3);
    const Futas f = h.fut({"backups"});
    ASSERT_EQ(f.kilepesiKod, 0) << f.hibaKimenet;
    EXPECT_EQ(szamokEsMeretek(f.kimenet), (std::vector<std::string>{"1 9461760", "2 9461760", "3 9461760"}));
    // The marks add up run by run: backup 1 is the map before the last run.
    const std::string b1 = olvasFajl(h.program / "vod.dat.1");
    const std::string b3 = olvasFajl(h.program / "vod.dat.3");
    EXPECT_EQ(b3, jeloltTerkep(0));
    EXPECT_EQ(b1[static_cast<std::size_t>(2 * OszlopBajtok + 5)], 1);
    EXPECT_EQ(b1[static_cast<std::size_t>(3 * OszlopBajtok + 5)], 0);
}

// The list only reads: on a folder that no program has locked yet it leaves no lock file, and
// it leaves what a killed save left behind.
TEST(VodtoolMentesek, TheListCreatesAndRemovesNothing) {
    Hely h;
    irFajl(h.program / "vod.dat", jeloltTerkep(0));
    irFajl(h.program / "vod.dat.1", jeloltTerkep(1));
    irFajl(h.program / ".vod.dat.Ab12Cd.tmp", "felbehagyott");
    const Futas f = h.fut({"backups"});
    ASSERT_EQ(f.kilepesiKod, 0) << f.hibaKimenet;
    EXPECT_EQ(szamokEsMeretek(f.kimenet), (std::vector<std::string>{"1 9461760"}));
    EXPECT_EQ(mappaTartalma(h.program.utvonal()), (std::vector<std::string>{".vod.dat.Ab12Cd.tmp", "vod.dat", "vod.dat.1"}));
}

TEST(VodtoolMentesek, TheCountComesFromVodIni) {
    for (auto [n, vart] : {std::pair{"0", std::vector<std::string>{"vod.dat", "vod.ini", "vod.lock"}},
                           std::pair{"2", std::vector<std::string>{"vod.dat", "vod.dat.1", "vod.dat.2", "vod.ini",
                                                                   "vod.lock"}}}) {
        Hely h;
        irFajl(h.program / "vod.ini", std::string("[Main]\r\nBiztonsagi_mentesek=") + n + "\r\n");
        h.mentesek(4);
        EXPECT_EQ(mappaTartalma(h.program.utvonal()), vart) << n;
    }
}

TEST(VodtoolMentesek, RestorePutsBackTheListedBackupAndKeepsTheReplacedMap) {
    Hely h;
    h.mentesek(3);
    const std::string elotte = olvasFajl(h.program / "vod.dat");
    const std::string b1 = olvasFajl(h.program / "vod.dat.1");
    const std::string b2 = olvasFajl(h.program / "vod.dat.2");
    const Futas f = h.fut({"restore", "2"});
    ASSERT_EQ(f.kilepesiKod, 0) << f.hibaKimenet;
    EXPECT_EQ(f.hibaKimenet, "");
    EXPECT_TRUE(olvasFajl(h.program / "vod.dat") == b2);
    EXPECT_TRUE(olvasFajl(h.program / "vod.dat.1") == elotte);
    EXPECT_TRUE(olvasFajl(h.program / "vod.dat.2") == b1);
    EXPECT_TRUE(olvasFajl(h.program / "vod.dat.3") == b2);
}

// Even with backups turned off the map a restore replaces is kept, and a map file that no
// longer loads (cut short) is no obstacle.
TEST(VodtoolMentesek, RestoreOverAShortMapWithBackupsOffKeepsIt) {
    Hely h;
    h.mentesek(1);
    irFajl(h.program / "vod.ini", "[Main]\r\nBiztonsagi_mentesek=0\r\n");
    irFajl(h.program / "vod.dat", "rovid");
    const Futas f = h.fut({"restore", "1"});
    ASSERT_EQ(f.kilepesiKod, 0) << f.hibaKimenet;
    EXPECT_TRUE(olvasFajl(h.program / "vod.dat") == jeloltTerkep(0));
    EXPECT_EQ(olvasFajl(h.program / "vod.dat.1"), "rovid");
}

TEST(VodtoolMentesek, RestoreOfABackupThatIsNotThereChangesNothing) {
    for (const char* k : {"4", "0", "x", "01", "100", "-1"}) {
        Hely h;
        h.mentesek(3);
        const auto elotte = mappaTartalma(h.program.utvonal());
        const std::string terkep = olvasFajl(h.program / "vod.dat");
        const Futas f = h.fut({"restore", k});
        EXPECT_EQ(f.kilepesiKod, 1) << k;
        EXPECT_NE(f.hibaKimenet, "") << k;
        EXPECT_EQ(mappaTartalma(h.program.utvonal()), elotte) << k;
        EXPECT_TRUE(olvasFajl(h.program / "vod.dat") == terkep) << k;
    }
    Hely h;
    h.mentesek(1);
    EXPECT_THAT(h.fut({"restore", "4"}).hibaKimenet, HasSubstr("vod.dat.4"));
}

TEST(VodtoolMentesek, ABackupThatCannotBeMadeIsALineOnStderrAndTheMapIsWritten) {
    Hely h;
    irFajl(h.program / "vod.dat", jeloltTerkep(0));
    fs::create_directory(h.program / "vod.dat.1");
    irFajl(h.munka / "forras.dat", jeloltTerkep(1));
    const Futas f = h.fut({"merge-marked", (h.munka / "forras.dat").string()});
    EXPECT_EQ(f.kilepesiKod, 0);
    EXPECT_THAT(f.hibaKimenet, HasSubstr("vod.dat.1"));
    EXPECT_EQ(std::count(f.hibaKimenet.begin(), f.hibaKimenet.end(), '\n'), 1);
    EXPECT_EQ(olvasFajl(h.program / "vod.dat")[static_cast<std::size_t>(OszlopBajtok + 5)], 1);
    EXPECT_TRUE(fs::is_directory(h.program / "vod.dat.1"));
}

} // namespace
