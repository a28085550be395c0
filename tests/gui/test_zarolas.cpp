// The program folder as the window meets it: a second window on a held folder says so and
// writes nothing; a start that gets the folder removes what killed saves left behind; a map
// name that is not a regular file is refused, not taken for a missing map.

#include "Kornyezet.h"
#include "tests/core/TempMappa.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace vod;
using namespace vod::gui;
using namespace vod::gui::teszt;
using vodteszt::mappaTartalma;

namespace {

std::string terkepFajl(std::uint8_t terep) {
    TerkepAdat a;
    a.mezo(3, 4).terep = terep;
    return std::string(reinterpret_cast<const char*>(a.bajtok()), TerkepBajtok);
}

} // namespace

TEST(Zarolas, SecondWindowOnAHeldFolderSaysSoAndWritesNothing) {
    struct Eset {
        const char* nev;
        std::vector<std::pair<std::string, std::string>> fajlok;
    } esetek[] = {
        {"empty folder", {}},
        {"map and settings",
         {{"vod.dat", terkepFajl(5)}, {"vod.ini", "[Main]\r\nWidth=700\r\n; sajat\r\n"}}},
    };
    for (const auto& e : esetek) {
        ProgramMappa m;
        for (const auto& [nev, tartalom] : e.fajlok) m.ir(nev, tartalom);
        // A stale temporary is not the second window's to remove.
        m.ir(".vod.dat.Ab3xYz.tmp", "maradek");
        std::vector<std::string> elotte = mappaTartalma(m.ut);

        auto elsoP = std::make_shared<FelvettParbeszed>();
        auto elso = ablak(m, elsoP);
        ASSERT_FALSE(elso->mappaFoglalt()) << e.nev;
        EXPECT_TRUE(elsoP->uzenetek.empty()) << e.nev;
        m.ir(".vod.dat.Ab3xYz.tmp", "maradek");

        auto p = std::make_shared<FelvettParbeszed>();
        p->valasz = true;
        auto masodik = ablak(m, p);
        EXPECT_TRUE(masodik->mappaFoglalt()) << e.nev;
        ASSERT_EQ(p->uzenetek.size(), 1u) << e.nev;
        EXPECT_TRUE(p->uzenetek[0].contains(QString::fromStdString(m.ut.string()))) << p->uzenetek[0].toStdString();
        EXPECT_TRUE(p->uzenetek[0].contains(QStringLiteral("másik VOD ablak vagy vodtool használja")))
            << p->uzenetek[0].toStdString();
        // Even a changed map is neither asked about nor saved.
        belso(*masodik).terkep.TerkepValtozott = true;
        EXPECT_TRUE(masodik->close()) << e.nev;
        EXPECT_TRUE(p->kerdesek.empty()) << e.nev;
        EXPECT_EQ(p->uzenetek.size(), 1u) << e.nev;
        masodik.reset();

        elotte.push_back("vod.lock");
        std::sort(elotte.begin(), elotte.end());
        EXPECT_EQ(mappaTartalma(m.ut), elotte) << e.nev;
        for (const auto& [nev, tartalom] : e.fajlok) EXPECT_TRUE(m.olvas(nev) == tartalom) << e.nev << " " << nev;

        // The first window closes as ever, and once it has, the folder is free again.
        EXPECT_TRUE(elso->close()) << e.nev;
        EXPECT_TRUE(m.van("vod.ini")) << e.nev;
        EXPECT_TRUE(m.van("vod.dat")) << e.nev;
        auto harmadikP = std::make_shared<FelvettParbeszed>();
        auto harmadik = ablak(m, harmadikP);
        EXPECT_FALSE(harmadik->mappaFoglalt()) << e.nev;
        EXPECT_TRUE(harmadikP->uzenetek.empty()) << e.nev;
    }
}

TEST(Zarolas, StartRemovesStaleTemporariesAndNothingElse) {
    ProgramMappa m;
    m.ir("vod.dat", terkepFajl(3));
    for (const char* n : {".vod.dat.Ab3xYz.tmp", ".vod.ini.000000.tmp", ".vod.txt.q1W2e3.tmp"}) m.ir(n, "maradek");
    for (const char* n : {"vod.dat.1", "vod.dat.2", "vod.dat.tmp", "jegyzet.tmp", "vod.ini.bak"}) m.ir(n, n);
    auto p = std::make_shared<FelvettParbeszed>();
    auto w = ablak(m, p);
    EXPECT_TRUE(p->uzenetek.empty());
    EXPECT_TRUE(belso(*w).fajlBetoltesVolt());
    EXPECT_EQ(mappaTartalma(m.ut), (std::vector<std::string>{"jegyzet.tmp", "vod.dat", "vod.dat.1", "vod.dat.2",
                                                            "vod.dat.tmp", "vod.ini.bak", "vod.lock"}));
    EXPECT_EQ(m.olvas("vod.dat.1"), "vod.dat.1");
    EXPECT_EQ(static_cast<int>(belso(*w).terkep.adat.mezo(3, 4).terep), 3);
}

TEST(Zarolas, FifoNamedAsTheMapIsRefusedAndNotReplacedAtClose) {
    ProgramMappa m;
    ASSERT_EQ(::mkfifo((m.ut / "vod.dat").c_str(), 0644), 0);
    auto p = std::make_shared<FelvettParbeszed>();
    p->valasz = true;
    auto w = ablak(m, p);
    EXPECT_FALSE(belso(*w).fajlBetoltesVolt());
    ASSERT_EQ(p->uzenetek.size(), 1u);
    EXPECT_TRUE(p->uzenetek[0].contains(QStringLiteral("vod.dat"))) << p->uzenetek[0].toStdString();
    EXPECT_TRUE(p->uzenetek[0].contains(QStringLiteral("nem közönséges fájl"))) << p->uzenetek[0].toStdString();
    // Unchanged: the map "exists", so the close writes only vod.ini.
    EXPECT_TRUE(w->close());
    struct stat st {};
    ASSERT_EQ(::lstat((m.ut / "vod.dat").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_TRUE(m.van("vod.ini"));
}

TEST(Zarolas, FolderNamedAsTheMapIsRefusedAndNeverSavedOver) {
    ProgramMappa m;
    std::filesystem::create_directories(m.ut / "vod.dat" / "benne");
    auto p = std::make_shared<FelvettParbeszed>();
    auto w = ablak(m, p);
    w->show();
    EXPECT_FALSE(belso(*w).fajlBetoltesVolt());
    ASSERT_EQ(p->uzenetek.size(), 1u);
    EXPECT_TRUE(p->uzenetek[0].contains(QString::fromStdString((m.ut / "vod.dat").string()) +
                                        QStringLiteral(": nem közönséges fájl")))
        << p->uzenetek[0].toStdString();
    // It stands there like a file: a changed map is saved only after Yes, and that save fails
    // with the same message and keeps the window open.
    belso(*w).terkep.adat.mezo(3, 4).terep = 9;
    belso(*w).terkep.TerkepValtozott = true;
    p->valasz = true;
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(p->kerdesek.size(), 1u);
    ASSERT_EQ(p->uzenetek.size(), 2u);
    EXPECT_EQ(p->uzenetek[1], p->uzenetek[0]);
    // After No the window closes without writing.
    p->valasz = false;
    EXPECT_TRUE(w->close());
    EXPECT_TRUE(std::filesystem::is_directory(m.ut / "vod.dat" / "benne"));
    EXPECT_EQ(mappaTartalma(m.ut), (std::vector<std::string>{"vod.dat", "vod.ini", "vod.lock"}));
}
