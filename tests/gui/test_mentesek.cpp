// The window's backups of the map file: a save keeps the file it replaces, and a backup that
// cannot be made is said without losing the save.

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

} // namespace
