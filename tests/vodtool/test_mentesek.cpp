// vodtool's backups: every write of the map keeps the replaced file, "backups" lists them and
// "restore K" puts backup K back, itself keeping the map it replaces and every backup. A
// command that changes no byte moves no backup, and one that fails (a full standard output)
// leaves the map and its backups as they were.

#include "Futtatas.h"

#include "model/Mentesek.h"
#include "model/MezoRecord.h"
#include "model/Terkep.h"
#include "tests/core/TempMappa.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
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
    // kimenet: the file standard output goes into (/dev/full), the pipe when empty.
    Futas fut(std::vector<std::string> args, const std::string& kimenet = {}) const {
        args.insert(args.begin(), {"-d", program.utvonal().string()});
        return vodtoolteszt::programFuttatas(VODTOOL_PROGRAM, args, munka.utvonal(), kimenet);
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

// Every file of the program folder by name, with its bytes.
std::map<std::string, std::string> fajlok(const Hely& h) {
    std::map<std::string, std::string> ki;
    for (const auto& nev : mappaTartalma(h.program.utvonal())) ki[nev] = olvasFajl(h.program / nev);
    return ki;
}

// The names added, removed or changed between two such views (a view of megabytes is no
// message).
std::vector<std::string> elteresek(const std::map<std::string, std::string>& elotte,
                                   const std::map<std::string, std::string>& utana) {
    std::vector<std::string> ki;
    for (const auto& [nev, bajtok] : elotte)
        if (!utana.count(nev) || utana.at(nev) != bajtok) ki.push_back(nev);
    for (const auto& [nev, bajtok] : utana)
        if (!elotte.count(nev)) ki.push_back(nev);
    return ki;
}

// A name list and a game export for the import: one object in cell (3, 4).
void importFajlok(const Hely& h) {
    irFajl(h.program / "vod.lst", "1 40 Rozsa\r\n");
    irFajl(h.program / "vh.txt", "3 4 T 40\r\n5 6 T 5\r\n");
}

// The "backups" lines, each "K  YYYY.MM.DD. HH:MM:SS  SIZE  COMPARISON": of each the number
// and the size, or (elteres) the number and the comparison with the map.
std::vector<std::string> mentesSorok(const std::string& lista, bool elteres) {
    std::vector<std::string> ki;
    std::istringstream be(lista);
    std::string sor;
    while (std::getline(be, sor)) {
        std::istringstream s(sor);
        std::string szam, datum, ido, meret, tobb;
        s >> szam >> datum >> ido >> meret;
        EXPECT_EQ(datum.size(), 11u) << sor;
        EXPECT_EQ(ido.size(), 8u) << sor;
        const std::string elotag = szam + "  " + datum + " " + ido + "  " + meret + "  ";
        EXPECT_TRUE(sor.starts_with(elotag)) << sor;
        const std::string osszevetes = sor.substr(std::min(elotag.size(), sor.size()));
        EXPECT_TRUE(osszevetes == "nem olvasható" || osszevetes.ends_with(" mező eltér")) << sor;
        ki.push_back(szam + " " + (elteres ? osszevetes : meret));
    }
    return ki;
}
std::vector<std::string> szamokEsMeretek(const std::string& lista) { return mentesSorok(lista, false); }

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

// Beside its size each backup says how many cells differ from the map file, as the window's
// list says it of the map in memory; a missing map is the empty map.
TEST(VodtoolMentesek, TheListSaysHowManyCellsDifferFromTheMapFile) {
    Hely h;
    irFajl(h.program / "vod.dat.1", jeloltTerkep(1));
    irFajl(h.program / "vod.dat.2", jeloltTerkep(0));
    irFajl(h.program / "vod.dat.4", "rovid");
    Futas f = h.fut({"backups"});
    ASSERT_EQ(f.kilepesiKod, 0) << f.hibaKimenet;
    EXPECT_EQ(mentesSorok(f.kimenet, true),
              (std::vector<std::string>{"1 1 mező eltér", "2 1 mező eltér", "4 nem olvasható"}));
    EXPECT_EQ(f.hibaKimenet, "");

    irFajl(h.program / "vod.dat", jeloltTerkep(0));
    f = h.fut({"backups"});
    ASSERT_EQ(f.kilepesiKod, 0) << f.hibaKimenet;
    EXPECT_EQ(mentesSorok(f.kimenet, true),
              (std::vector<std::string>{"1 2 mező eltér", "2 0 mező eltér", "4 nem olvasható"}));
    EXPECT_EQ(mappaTartalma(h.program.utvonal()),
              (std::vector<std::string>{"vod.dat", "vod.dat.1", "vod.dat.2", "vod.dat.4"}));

    // The Classic map's backups against the Classic map.
    irFajl(h.program / "vod_classic.dat", jeloltTerkep(1));
    irFajl(h.program / "vod_classic.dat.1", jeloltTerkep(1));
    f = h.fut({"--classic", "backups"});
    ASSERT_EQ(f.kilepesiKod, 0) << f.hibaKimenet;
    EXPECT_EQ(mentesSorok(f.kimenet, true), (std::vector<std::string>{"1 0 mező eltér"}));
}

// A map that cannot be read does not hide the list, which is how the player finds the backup
// to restore it from: the backups are listed without the comparison, and the run fails naming
// the map.
TEST(VodtoolMentesek, AMapThatCannotBeReadStillGetsItsBackupsListed) {
    Hely h;
    irFajl(h.program / "vod.dat", "rovid");
    irFajl(h.program / "vod.dat.1", jeloltTerkep(1));
    irFajl(h.program / "vod.dat.3", jeloltTerkep(0));
    const Futas f = h.fut({"backups"});
    EXPECT_EQ(f.kilepesiKod, 1);
    std::vector<std::string> sorok; // number and size, and nothing after the size
    std::istringstream be(f.kimenet);
    for (std::string sor; std::getline(be, sor);) {
        std::istringstream s(sor);
        std::string szam, datum, ido, meret, tobb;
        s >> szam >> datum >> ido >> meret;
        EXPECT_FALSE(s >> tobb) << sor;
        sorok.push_back(szam + " " + meret);
    }
    EXPECT_EQ(sorok, (std::vector<std::string>{"1 9461760", "3 9461760"}));
    EXPECT_NE(f.hibaKimenet.find("vod.dat"), std::string::npos) << f.hibaKimenet;
    EXPECT_NE(f.hibaKimenet.find("a mentések eltérése nem számolható"), std::string::npos) << f.hibaKimenet;
    EXPECT_EQ(mappaTartalma(h.program.utvonal()), (std::vector<std::string>{"vod.dat", "vod.dat.1", "vod.dat.3"}));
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

// Running a merge or an import again "to be sure" keeps the real, earlier maps: a command
// whose map comes out byte for byte as the file is prints its line, exits 0 and writes nothing
// over the map or its backups.
TEST(VodtoolMentesek, ACommandThatChangesNoByteMovesNoBackup) {
    Hely h;
    h.mentesek(5);
    importFajlok(h);
    ASSERT_EQ(h.fut({"import"}).kilepesiKod, 0);
    irFajl(h.munka / "masolat.dat", olvasFajl(h.program / "vod.dat"));
    const std::vector<std::vector<std::string>> parancsok{{"merge", "840", (h.munka / "masolat.dat").string()},
                                                          {"merge-marked", (h.munka / "masolat.dat").string()},
                                                          {"import"}};
    for (const auto& parancs : parancsok) {
        const auto elotte = fajlok(h);
        const Futas f = h.fut(parancs);
        EXPECT_EQ(f.kilepesiKod, 0) << parancs[0] << ": " << f.hibaKimenet;
        EXPECT_EQ(f.hibaKimenet, "") << parancs[0];
        EXPECT_THAT(f.kimenet, ::testing::StartsWith("Megváltozott mezők: 0 (")) << parancs[0];
        EXPECT_THAT(elteresek(elotte, fajlok(h)), ::testing::IsEmpty()) << parancs[0];
    }
}

// With backups turned off, or fewer kept than there are, a restore still loses none: the
// replaced map becomes backup 1 and every backup moves on by one.
TEST(VodtoolMentesek, RestoreRemovesNoBackupWhateverTheSetting) {
    for (const char* n : {"0", "2"}) {
        Hely h;
        h.mentesek(4);
        irFajl(h.program / "vod.ini", std::string("[Main]\r\nBiztonsagi_mentesek=") + n + "\r\n");
        std::vector<std::string> elotte{olvasFajl(h.program / "vod.dat")};
        for (int k = 1; k <= 4; ++k) elotte.push_back(olvasFajl(mentesFajl(h.program / "vod.dat", k)));
        const Futas f = h.fut({"restore", "3"});
        ASSERT_EQ(f.kilepesiKod, 0) << n << ": " << f.hibaKimenet;
        EXPECT_EQ(mappaTartalma(h.program.utvonal()),
                  (std::vector<std::string>{"vod.dat", "vod.dat.1", "vod.dat.2", "vod.dat.3", "vod.dat.4", "vod.dat.5",
                                            "vod.ini", "vod.lock"}))
            << n;
        EXPECT_TRUE(olvasFajl(h.program / "vod.dat") == elotte[3]) << n;
        for (int k = 1; k <= 5; ++k)
            EXPECT_TRUE(olvasFajl(mentesFajl(h.program / "vod.dat", k)) == elotte[static_cast<std::size_t>(k - 1)])
                << n << ", backup " << k;
    }
}

// Only where all 99 backups stand does one go: the 99th.
TEST(VodtoolMentesek, RestoreWithNinetyNineBackupsLetsOnlyTheLastGo) {
    Hely h;
    const fs::path terkep = h.program / "vod.dat";
    irFajl(terkep, jeloltTerkep(0));
    irFajl(mentesFajl(terkep, 1), jeloltTerkep(1));
    for (int k = 2; k <= 99; ++k) irFajl(mentesFajl(terkep, k), "b" + std::to_string(k));
    const Futas f = h.fut({"restore", "1"});
    ASSERT_EQ(f.kilepesiKod, 0) << f.hibaKimenet;
    EXPECT_TRUE(olvasFajl(terkep) == jeloltTerkep(1));
    EXPECT_TRUE(olvasFajl(mentesFajl(terkep, 1)) == jeloltTerkep(0));
    EXPECT_TRUE(olvasFajl(mentesFajl(terkep, 2)) == jeloltTerkep(1));
    for (int k = 3; k <= 99; ++k) EXPECT_EQ(olvasFajl(mentesFajl(terkep, k)), "b" + std::to_string(k - 1)) << k;
    EXPECT_FALSE(fs::exists(mentesFajl(terkep, 100)));
}

TEST(VodtoolMentesek, RestoreOfABackupEqualToTheMapSaysSoAndChangesNothing) {
    Hely h;
    h.mentesek(2);
    irFajl(h.program / "vod.dat.2", olvasFajl(h.program / "vod.dat"));
    const auto elotte = fajlok(h);
    const Futas f = h.fut({"restore", "2"});
    EXPECT_EQ(f.kilepesiKod, 0) << f.hibaKimenet;
    EXPECT_EQ(f.hibaKimenet, "");
    EXPECT_EQ(f.kimenet, "A(z) 2. mentés megegyezik a térképpel, nincs mit visszatölteni.\n");
    EXPECT_THAT(elteresek(elotte, fajlok(h)), ::testing::IsEmpty());
}

// Exit status 1 means the map and its backups are as they were: a change line that cannot be
// printed stops the command before the new map replaces the file (for the import, the old
// error list stays too). The same command with a working standard output changes the map.
TEST(VodtoolMentesek, AFullStandardOutputLeavesTheMapAndItsBackupsAsTheyWere) {
    const std::vector<std::vector<std::string>> parancsok{
        {"merge", "840", "forras.dat"}, {"merge-marked", "forras.dat"}, {"undump"}, {"import"}};
    for (const auto& parancs : parancsok) {
        Hely h;
        h.mentesek(2);
        // A source that brings a mark and a newer, known terrain.
        TerkepAdat forras;
        forras.mezo(7, 0).jelolt = 1;
        forras.mezo(9, 9).terep = 5;
        forras.mezo(9, 9).datum = 100;
        forras.mezo(9, 9).ismert = 1;
        irFajl(h.munka / "forras.dat", std::string(reinterpret_cast<const char*>(forras.bajtok()), TerkepBajtok));
        irFajl(h.program / "vod.txt", "  1   1 TEREP 2\r\n");
        importFajlok(h);
        irFajl(h.program / "vh_hiba.txt", "regi lista\r\n");
        const auto elotte = fajlok(h);
        const Futas f = h.fut(parancs, "/dev/full");
        EXPECT_EQ(f.kilepesiKod, 1) << parancs[0];
        EXPECT_THAT(f.hibaKimenet, HasSubstr("a változások összegzése nem írható a szabványos kimenetre")) << parancs[0];
        EXPECT_THAT(elteresek(elotte, fajlok(h)), ::testing::IsEmpty()) << parancs[0];

        const Futas jo = h.fut(parancs);
        EXPECT_EQ(jo.kilepesiKod, 0) << parancs[0] << ": " << jo.hibaKimenet;
        EXPECT_FALSE(olvasFajl(h.program / "vod.dat") == elotte.at("vod.dat")) << parancs[0];
    }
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
