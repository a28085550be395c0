// The window's backups of the map file: a save keeps the file it replaces, a save of the bytes
// on disk moves none, and a backup that cannot be made is said without losing the save.

#include "Kornyezet.h"

#include "model/Mentesek.h"
#include "model/Terkep.h"

#include <gtest/gtest.h>

using namespace vod;
using namespace vod::gui;
using namespace vod::gui::teszt;

namespace {

std::string bajtok(const TerkepAdat& a) { return std::string(reinterpret_cast<const char*>(a.bajtok()), TerkepBajtok); }

// A folder with a map whose cell (1, 1) has terrain 4, and the count of backups in vod.ini.
struct MentettMappa {
    ProgramMappa m;
    TerkepAdat regi;
    explicit MentettMappa(int n) {
        regi.mezo(1, 1).terep = 4;
        TerkepMentese(regi, m.ut / "vod.dat");
        m.ir("vod.ini", "[Main]\r\nBiztonsagi_mentesek=" + std::to_string(n) + "\r\n");
    }
};

TEST(AblakMentesek, ASaveAtCloseKeepsTheReplacedFile) {
    MentettMappa f(2);
    auto p = std::make_shared<FelvettParbeszed>();
    p->valasz = true;
    auto w = ablak(f.m, p);
    belso(*w).terkep.adat.mezo(2, 2).terep = 9;
    belso(*w).terkep.TerkepValtozott = true;
    EXPECT_TRUE(w->close());
    EXPECT_TRUE(p->uzenetek.empty()) << p->uzenetek[0].toStdString();
    EXPECT_EQ(f.m.olvas("vod.dat.1"), bajtok(f.regi));
    EXPECT_EQ(static_cast<unsigned char>(f.m.olvas("vod.dat")[(2 * Sorok + 2) * sizeof(MezoRecord)]), 9);
    EXPECT_FALSE(f.m.van("vod.dat.2"));
}

// "Igen" at close over a map whose bytes are those of the file (changed and changed back):
// the file is not written again, the backups keep the earlier maps, the map counts as saved.
TEST(AblakMentesek, ASaveOfTheBytesOnDiskAtCloseMovesNoBackup) {
    MentettMappa f(2);
    f.m.ir("vod.dat.1", "b1");
    auto p = std::make_shared<FelvettParbeszed>();
    p->valasz = true;
    auto w = ablak(f.m, p);
    belso(*w).terkep.TerkepValtozott = true;
    EXPECT_TRUE(w->close());
    EXPECT_EQ(p->kerdesek.size(), 1u);
    EXPECT_TRUE(p->uzenetek.empty()) << p->uzenetek[0].toStdString();
    EXPECT_FALSE(belso(*w).terkep.TerkepValtozott);
    EXPECT_EQ(f.m.olvas("vod.dat"), bajtok(f.regi));
    EXPECT_EQ(f.m.olvas("vod.dat.1"), "b1");
    EXPECT_FALSE(f.m.van("vod.dat.2"));
}

TEST(AblakMentesek, ZeroBackupsKeepNone) {
    MentettMappa f(0);
    auto p = std::make_shared<FelvettParbeszed>();
    p->valasz = true;
    auto w = ablak(f.m, p);
    belso(*w).terkep.TerkepValtozott = true;
    EXPECT_TRUE(w->close());
    EXPECT_FALSE(f.m.van("vod.dat.1"));
}

TEST(AblakMentesek, AFolderWhereTheBackupGoesIsAMessageAndTheMapIsSaved) {
    MentettMappa f(5);
    std::filesystem::create_directory(f.m.ut / "vod.dat.1");
    auto p = std::make_shared<FelvettParbeszed>();
    p->valasz = true;
    auto w = ablak(f.m, p);
    belso(*w).terkep.adat.mezo(2, 2).terep = 9;
    belso(*w).terkep.TerkepValtozott = true;
    EXPECT_TRUE(w->close());
    ASSERT_EQ(p->uzenetek.size(), 1u);
    EXPECT_TRUE(p->uzenetek[0].contains("vod.dat.1")) << p->uzenetek[0].toStdString();
    EXPECT_EQ(static_cast<unsigned char>(f.m.olvas("vod.dat")[(2 * Sorok + 2) * sizeof(MezoRecord)]), 9);
}

// Three maps: vod.dat with (1, 1) terrain 4; backup 1 differs in one cell, backup 2 in three.
struct MentesekkelMappa {
    ProgramMappa m;
    TerkepAdat jelen, egy, ketto;
    MentesekkelMappa() {
        jelen.mezo(1, 1).terep = 4;
        egy = jelen;
        egy.mezo(7, 7).jelolt = 1;
        ketto = jelen;
        for (int x : {10, 11, 12}) ketto.mezo(x, 3).datum = 99;
        TerkepMentese(jelen, m.ut / "vod.dat");
        TerkepMentese(egy, m.ut / "vod.dat.1");
        TerkepMentese(ketto, m.ut / "vod.dat.2");
    }
};

TEST(AblakMentesek, LoadingABackupPutsItIntoTheMapInMemoryOnly) {
    MentesekkelMappa f;
    auto p = std::make_shared<FelvettParbeszed>();
    auto w = ablak(f.m, p);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    const std::string lemezen = f.m.olvas("vod.dat");
    p->valasztasValasz = 1;
    belso(*w).File30Click();
    ASSERT_EQ(p->listak.size(), 1u);
    ASSERT_EQ(p->listak[0].size(), 2);
    EXPECT_TRUE(p->listak[0][0].startsWith("1. ") && p->listak[0][0].endsWith("(1 mező eltér)"))
        << p->listak[0][0].toStdString();
    EXPECT_TRUE(p->listak[0][1].startsWith("2. ") && p->listak[0][1].endsWith("(3 mező eltér)"))
        << p->listak[0][1].toStdString();
    EXPECT_TRUE(bajtok(belso(*w).terkep.adat) == bajtok(f.ketto));
    EXPECT_TRUE(belso(*w).terkep.TerkepValtozott);
    EXPECT_TRUE(p->uzenetek.empty());
    // Nothing on disk until the save.
    EXPECT_TRUE(f.m.olvas("vod.dat") == lemezen);
    EXPECT_TRUE(f.m.olvas("vod.dat.1") == bajtok(f.egy));
    EXPECT_TRUE(f.m.olvas("vod.dat.2") == bajtok(f.ketto));
    EXPECT_FALSE(f.m.van("vod.dat.3"));
}

TEST(AblakMentesek, ACancelledChoiceOrNoBackupChangesNothing) {
    {
        MentesekkelMappa f;
        auto p = std::make_shared<FelvettParbeszed>();
        auto w = ablak(f.m, p);
        belso(*w).File30Click();
        EXPECT_EQ(p->listak.size(), 1u);
        EXPECT_TRUE(bajtok(belso(*w).terkep.adat) == bajtok(f.jelen));
        EXPECT_FALSE(belso(*w).terkep.TerkepValtozott);
    }
    ProgramMappa m;
    auto p = std::make_shared<FelvettParbeszed>();
    auto w = ablak(m, p);
    belso(*w).File30Click();
    EXPECT_TRUE(p->listak.empty());
    ASSERT_EQ(p->uzenetek.size(), 1u);
    EXPECT_TRUE(p->uzenetek[0].contains("vod.dat.1")) << p->uzenetek[0].toStdString();
    EXPECT_FALSE(belso(*w).terkep.TerkepValtozott);
}

// A backup cut short is marked in its line; choosing it says why and leaves the map alone.
TEST(AblakMentesek, ABackupThatDoesNotLoadIsMarkedAndRefused) {
    MentesekkelMappa f;
    f.m.ir("vod.dat.2", "rovid");
    auto p = std::make_shared<FelvettParbeszed>();
    p->valasztasValasz = 1;
    auto w = ablak(f.m, p);
    belso(*w).File30Click();
    ASSERT_EQ(p->listak.size(), 1u);
    EXPECT_TRUE(p->listak[0][1].endsWith("(nem olvasható)")) << p->listak[0][1].toStdString();
    ASSERT_EQ(p->uzenetek.size(), 1u);
    EXPECT_TRUE(p->uzenetek[0].contains("vod.dat.2")) << p->uzenetek[0].toStdString();
    EXPECT_TRUE(bajtok(belso(*w).terkep.adat) == bajtok(f.jelen));
    EXPECT_FALSE(belso(*w).terkep.TerkepValtozott);
}

// A backup removed while its list was shown is not loaded as the empty map that its free name
// would read as: the choice says it is gone, and the map stays as it was.
TEST(AblakMentesek, ABackupGoneBeforeItsChoiceIsRefused) {
    MentesekkelMappa f;
    auto p = std::make_shared<FelvettParbeszed>();
    p->valasztasValasz = 1;
    p->valasztasKozben = [&] { std::filesystem::remove(f.m.ut / "vod.dat.2"); };
    auto w = ablak(f.m, p);
    belso(*w).File30Click();
    ASSERT_EQ(p->listak.size(), 1u);
    ASSERT_EQ(p->uzenetek.size(), 1u);
    EXPECT_TRUE(p->uzenetek[0].contains("vod.dat.2")) << p->uzenetek[0].toStdString();
    EXPECT_TRUE(p->uzenetek[0].contains("nincs ilyen biztonsági mentés")) << p->uzenetek[0].toStdString();
    EXPECT_TRUE(bajtok(belso(*w).terkep.adat) == bajtok(f.jelen));
    EXPECT_FALSE(belso(*w).terkep.TerkepValtozott);
}

} // namespace
