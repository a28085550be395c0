// Start-up, settings and shut-down of the main window.

#include "Kornyezet.h"
#include "tests/core/FajlMeretKorlat.h"

#include "io/Demo.h"
#include "model/Beallitasok.h"
#include "model/IniFajl.h"
#include "model/Kod.h"
#include "model/Terkep.h"
#include "view/NagyTerkep.h"
#include "view/Vod.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

using namespace vod;
using namespace vod::gui;
using namespace vod::gui::teszt;

namespace {

// A map file as bytes, with only cell (3, 4) set, to the given terrain. The length is passed
// because the data holds zero bytes, which would end a C string early.
std::string terkepFajl(std::uint8_t terep) {
    TerkepAdat a;
    a.mezo(3, 4).terep = terep;
    return std::string(reinterpret_cast<const char*>(a.bajtok()), TerkepBajtok);
}

// The last name is Ikon17, not Ikonok17, so the names cannot all be built from a number; point c
// stands at index c - 1.
const char* const IkonPontok[17] = {"Ikonok01", "Ikonok02", "Ikonok03", "Ikonok04", "Ikonok05", "Ikonok06",
                                    "Ikonok07", "Ikonok08", "Ikonok09", "Ikonok10", "Ikonok11", "Ikonok12",
                                    "Ikonok13", "Ikonok14", "Ikonok15", "Ikonok16", "Ikon17"};

} // namespace

TEST(Inditas, WithoutSettingsFileGivesTheDefaults) {
    ProgramMappa m;
    auto p = std::make_shared<FelvettParbeszed>();
    auto w = ablak(m, p);
    EXPECT_EQ(w->size(), QSize(600, 450));
    EXPECT_EQ(w->pos(), QPoint(0, 0));
    EXPECT_EQ(racs(*w)->Col(), 0);
    EXPECT_EQ(racs(*w)->Row(), 0);
    // The window has not been shown, so isVisible would be false for its children whatever their
    // state; isVisibleTo asks whether they would show along with it.
    EXPECT_FALSE(vezerlok(*w).NagyTerkepPanel->isVisibleTo(w.get()));
    EXPECT_FALSE(vezerlok(*w).Koordinata->isVisibleTo(w.get()));
    for (const char* nev : IkonPontok) EXPECT_TRUE(belso(*w).menuPont(nev)->isChecked()) << nev;
    EXPECT_FALSE(vezerlok(*w).Timer->isActive());
    EXPECT_TRUE(belso(*w).menuPont("Beallit0201")->isChecked());
    EXPECT_EQ(w->windowTitle(), TMain::ProgramCim());
    EXPECT_TRUE(p->uzenetek.empty());
    EXPECT_TRUE(belso(*w).fajlBetoltesVolt());
}

TEST(Inditas, SettingsAreReadAndClamped) {
    // Settings text, the expected overview size and the expected stored positions. Size 7 becomes
    // 3 and 0 becomes 1. Position 900, 200 becomes 839, 127, but column -1 also becomes 839 and
    // not 0. MaxKoord=3 with two entries gives a third, nameless one at 0, 0.
    struct Eset {
        const char* ini;
        int merete;
        std::vector<std::tuple<std::string, int, int>> koord;
    } esetek[] = {
        {"[Vod]\r\nNagyTerkepMerete=7\r\n", 3, {}},
        {"[Vod]\r\nNagyTerkepMerete=0\r\n", 1, {}},
        {"[Vod]\r\nNagyTerkepMerete=2\r\n[Koord]\r\nMaxKoord=1\r\nNev1=A\r\nX1=900\r\nY1=200\r\n", 2, {{"A", 839, 127}}},
        {"[Koord]\r\nMaxKoord=1\r\nNev1=B\r\nX1=-1\r\nY1=5\r\n", 1, {{"B", 839, 5}}},
        {"[Koord]\r\nMaxKoord=3\r\nNev1=A\r\nX1=1\r\nY1=2\r\nNev2=B\r\nX2=3\r\nY2=4\r\n", 1,
         {{"A", 1, 2}, {"B", 3, 4}, {"", 0, 0}}},
    };
    for (const auto& e : esetek) {
        ProgramMappa m;
        m.ir("vod.ini", e.ini);
        auto w = ablak(m, std::make_shared<FelvettParbeszed>());
        EXPECT_EQ(belso(*w).beallitasok.NagyTerkepMerete, e.merete) << e.ini;
        // The three size items behave as one choice: only the one for the clamped size may be
        // checked.
        for (int s = 1; s <= 3; ++s)
            EXPECT_EQ(belso(*w).menuPont(QStringLiteral("Beallit020%1").arg(s))->isChecked(), s == e.merete) << e.ini;
        ASSERT_EQ(belso(*w).beallitasok.poziciok.size(), e.koord.size()) << e.ini;
        for (std::size_t i = 0; i < e.koord.size(); ++i) {
            EXPECT_EQ(qtSzoveg(belso(*w).beallitasok.poziciok[i].nev).toStdString(), std::get<0>(e.koord[i]));
            EXPECT_EQ(belso(*w).beallitasok.poziciok[i].x, std::get<1>(e.koord[i]));
            EXPECT_EQ(belso(*w).beallitasok.poziciok[i].y, std::get<2>(e.koord[i]));
        }
    }
}

TEST(Inditas, SettingsRoundTripThroughClose) {
    ProgramMappa m;
    // Besides settings this holds a comment, an extra section and names in cp1250 bytes, all of
    // which must outlive the rewrite at close.
    m.ir("vod.ini", "; my notes\r\n[Vod]\r\nLeftCol=5\r\nTopRow=3\r\nCol=6\r\nRow=4\r\nKurzorVillogas=1\r\n"
                    "RegiTipusuMezokepek=1\r\n[Koord]\r\nMaxKoord=1\r\nNev1=H\xE1z\r\nX1=10\r\nY1=20\r\n"
                    "[Sajat]\r\nKulcs=\xF5rz\xF6tt\r\n");
    {
        // The block ends the first window's life before the second one reads vod.ini.
        auto w = ablak(m, std::make_shared<FelvettParbeszed>());
        EXPECT_TRUE(vezerlok(*w).Timer->isActive());
        EXPECT_TRUE(belso(*w).menuPont("Beallit06")->isChecked());
        EXPECT_EQ(qtSzoveg(belso(*w).beallitasok.poziciok.at(0).nev), QStringLiteral("Ház"));
        EXPECT_EQ(racs(*w)->LeftCol(), 5);
        EXPECT_EQ(racs(*w)->Col(), 6);
        // Two ways to the same switch: triggering the menu item, and below calling the shared
        // handler with the item's name in Sender. Points 3, 17 and 5 start checked, so each goes
        // off once.
        belso(*w).menuPont("Ikonok03")->trigger();
        belso(*w).menuPont("Ikon17")->trigger();
        belso(*w).Sender = "Ikonok05";
        belso(*w).Ikonok01Click();
        w->close();
    }
    const std::string ini = m.olvas("vod.ini");
    // With position 0, rfind can match only at the very start, so the comment must still be the
    // first line.
    EXPECT_EQ(ini.rfind("; my notes\r\n", 0), 0u) << ini;
    EXPECT_NE(ini.find("[Sajat]\r\nKulcs=\xF5rz\xF6tt\r\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("Nev1=H\xE1z\r\n"), std::string::npos) << ini;
    EXPECT_EQ(ini.find('\n', 0) - 1, ini.find('\r', 0)); // CR LF kept
    auto w = ablak(m, std::make_shared<FelvettParbeszed>());
    for (int c = 1; c <= 17; ++c)
        EXPECT_EQ(belso(*w).menuPont(IkonPontok[c - 1])->isChecked(), c != 3 && c != 5 && c != 17) << c;
    EXPECT_TRUE(vezerlok(*w).Timer->isActive());
    EXPECT_EQ(belso(*w).beallitasok.poziciok.size(), 1u);
}

TEST(Inditas, EmptyPositionListLeavesTheKoordSectionAlone) {
    ProgramMappa m;
    // The count is 0 while a name is still listed. With nothing to store, the close must leave the
    // section byte for byte, the old name included.
    m.ir("vod.ini", "[Koord]\r\nMaxKoord=0\r\nNev1=old\r\n");
    ablak(m, std::make_shared<FelvettParbeszed>())->close();
    EXPECT_NE(m.olvas("vod.ini").find("[Koord]\r\nMaxKoord=0\r\nNev1=old\r\n"), std::string::npos);
}

TEST(Inditas, ShortMapFileStopsStartUpWithAMessage) {
    ProgramMappa m;
    // 1000 bytes are far less than a whole map of 840 * 128 * 88 = 9461760 bytes.
    m.ir("vod.dat", std::string(1000, '\x05'));
    m.ir("vod.lst", "4 12 Abc\r\n");
    auto p = std::make_shared<FelvettParbeszed>();
    auto w = ablak(m, p);
    ASSERT_EQ(p->uzenetek.size(), 1u);
    EXPECT_TRUE(p->uzenetek[0].contains("vod.dat"));
    EXPECT_FALSE(belso(*w).fajlBetoltesVolt());
    EXPECT_TRUE(belso(*w).nevlista.ObjektumNevek.empty()); // later steps skipped
    // What was read before the file ran out stays in memory: cell (0, 0) lies in the first 88
    // bytes.
    EXPECT_EQ(belso(*w).terkep.adat.mezo(0, 0).terep, 5);
}

TEST(Inditas, ClassicWithoutItsFileFallsBackToTheLiveMap) {
    ProgramMappa m;
    m.ir("vod.ini", "[Vod]\r\nClassic=1\r\n");
    m.ir("vod.dat", terkepFajl(7));
    auto p = std::make_shared<FelvettParbeszed>();
    {
        auto w = ablak(m, p);
        ASSERT_EQ(p->uzenetek.size(), 1u);
        EXPECT_EQ(p->uzenetek[0], QStringLiteral("Nem találtam vod_classic.dat file-t!"));
        EXPECT_FALSE(belso(*w).terkep.ClassicTerkep);
        EXPECT_EQ(belso(*w).terkep.adat.mezo(3, 4).terep, 7);
        // The fallback has cleared the setting, so the close stores Classic=0 and the next start
        // goes straight to the live map.
        w->close();
    }
    EXPECT_NE(m.olvas("vod.ini").find("Classic=0\r\n"), std::string::npos);
}

TEST(Inditas, SwitchingToAMissingClassicReloadsTheLiveMap) {
    ProgramMappa m;
    m.ir("vod.dat", terkepFajl(7));
    auto p = std::make_shared<FelvettParbeszed>();
    auto w = ablak(m, p);
    // Memory now has 9 against the file's 7. Writing to the cell directly does not set the changed
    // flag, so the test sets it.
    belso(*w).terkep.adat.mezo(3, 4).terep = 9;
    belso(*w).terkep.TerkepValtozott = true;
    p->valasz = false; // do not save
    belso(*w).Terkep07Click();
    EXPECT_EQ(p->kerdesek.size(), 1u);
    ASSERT_EQ(p->uzenetek.size(), 1u);
    EXPECT_EQ(p->uzenetek[0], QStringLiteral("Nem találtam vod_classic.dat file-t!"));
    EXPECT_FALSE(belso(*w).terkep.ClassicTerkep);
    EXPECT_EQ(belso(*w).terkep.TerkepFajlNev, "vod.dat");
    // 7 and not 9: the live map is read from the file again, so the edit the player chose not to
    // save is gone.
    EXPECT_EQ(belso(*w).terkep.adat.mezo(3, 4).terep, 7);
    EXPECT_FALSE(belso(*w).terkep.TerkepValtozott);
}

TEST(Inditas, SwitchingAsksAndSavesBeforeLeavingAChangedMap) {
    ProgramMappa m;
    m.ir("vod.dat", terkepFajl(7));
    m.ir("vod_classic.dat", terkepFajl(2));
    auto p = std::make_shared<FelvettParbeszed>();
    auto w = ablak(m, p);
    belso(*w).terkep.adat.mezo(3, 4).terep = 9;
    belso(*w).terkep.TerkepValtozott = true;
    p->valasz = true;
    belso(*w).Terkep07Click();
    EXPECT_TRUE(belso(*w).terkep.ClassicTerkep);
    EXPECT_EQ(w->windowTitle(), TMain::ProgramCim() + QStringLiteral(" CLASSIC TÉRKÉP"));
    EXPECT_EQ(belso(*w).terkep.adat.mezo(3, 4).terep, 2);
    // Cells are stored column by column: 128 rows of 88 bytes make 11264 a column, and terrain is
    // a cell's first byte. Cell (3, 4) is at 3 * 11264 + 4 * 88 = 34144. The 9 there shows that
    // the edit was saved to the live map's file before the classic map replaced it in memory.
    EXPECT_EQ(static_cast<unsigned char>(m.olvas("vod.dat")[3 * 11264 + 4 * 88]), 9);
}

TEST(Inditas, SwitchingToAClassicMapThatIsAFolderIsRefused) {
    ProgramMappa m;
    m.ir("vod.dat", terkepFajl(7));
    // The path exists, so a test for existence alone would let the switch go ahead; the message
    // shows that the kind of file is checked.
    std::filesystem::create_directory(m.ut / "vod_classic.dat");
    auto p = std::make_shared<FelvettParbeszed>();
    auto w = ablak(m, p);
    belso(*w).Terkep07Click();
    ASSERT_EQ(p->uzenetek.size(), 1u);
    EXPECT_TRUE(p->uzenetek[0].contains(QString::fromStdString((m.ut / "vod_classic.dat").string()) +
                                        QStringLiteral(": nem közönséges fájl")))
        << p->uzenetek[0].toStdString();
    EXPECT_FALSE(belso(*w).terkep.ClassicTerkep);
    EXPECT_EQ(belso(*w).terkep.TerkepFajlNev, "vod.dat");
    EXPECT_EQ(w->windowTitle(), TMain::ProgramCim());
    EXPECT_EQ(belso(*w).terkep.adat.mezo(3, 4).terep, 7);
}

TEST(Inditas, ASettingsFileTooLargeToBeRealGivesTheDefaultsAndIsLeftAsItIs) {
    ProgramMappa m;
    m.ir("vod.dat", terkepFajl(7));
    m.ir("vod.ini", "[Vod]\r\nKurzorVillogas=1\r\n");
    // One byte above the limit, the smallest size that is refused.
    std::filesystem::resize_file(m.ut / "vod.ini", IniFajlKorlat + 1); // sparse: no disk taken
    struct stat elotte {};
    // Kept to compare after the close: renaming a new file over the old one would show as another
    // inode.
    ASSERT_EQ(::stat((m.ut / "vod.ini").c_str(), &elotte), 0);
    auto p = std::make_shared<FelvettParbeszed>();
    auto w = ablak(m, p);
    ASSERT_EQ(p->uzenetek.size(), 1u);
    EXPECT_TRUE(p->uzenetek[0].contains(QString::fromStdString((m.ut / "vod.ini").string()) +
                                        QStringLiteral(": a fájl %1 bájtos").arg(IniFajlKorlat + 1)))
        << p->uzenetek[0].toStdString();
    EXPECT_FALSE(vezerlok(*w).Timer->isActive()); // the default, not the file's
    EXPECT_TRUE(belso(*w).fajlBetoltesVolt());           // the start-up went on
    EXPECT_EQ(belso(*w).terkep.adat.mezo(3, 4).terep, 7);
    belso(*w).terkep.adat.mezo(3, 4).terep = 9;
    belso(*w).terkep.TerkepValtozott = true;
    p->valasz = true;
    // The refused settings must not hold back the map: the answer Yes saves it, while vod.ini is
    // passed over without a second message.
    EXPECT_TRUE(w->close());
    EXPECT_EQ(p->uzenetek.size(), 1u);
    struct stat utana {};
    ASSERT_EQ(::stat((m.ut / "vod.ini").c_str(), &utana), 0);
    EXPECT_EQ(utana.st_ino, elotte.st_ino); // not replaced
    EXPECT_EQ(utana.st_size, elotte.st_size);
    EXPECT_EQ(static_cast<unsigned char>(m.olvas("vod.dat")[3 * 11264 + 4 * 88]), 9);
}

// Each case has 7 in the file, if there is one, and 9 in memory, so the byte read back tells
// whether the close wrote the map.
TEST(Bezaras, SaveRules) {
    struct Eset {
        const char* nev;
        bool vanFajl, valtozott, valasz;
        // Whether the question is expected. It follows the changed flag alone: with no file the
        // map is written whatever the answer.
        bool kerdez;
        int vartTerep; // terrain of cell (3,4) in vod.dat after close, -1: no file
    } esetek[] = {
        {"no file: written without asking", false, false, false, false, 9},
        {"no file, changed, No: still written", false, true, false, true, 9},
        {"unchanged: only vod.ini", true, false, false, false, 7},
        {"changed + No: file unchanged", true, true, false, true, 7},
        {"changed + Yes: saved", true, true, true, true, 9},
    };
    for (const auto& e : esetek) {
        ProgramMappa m;
        if (e.vanFajl) m.ir("vod.dat", terkepFajl(7));
        auto p = std::make_shared<FelvettParbeszed>();
        p->valasz = e.valasz;
        auto w = ablak(m, p);
        belso(*w).terkep.adat.mezo(3, 4).terep = 9;
        belso(*w).terkep.TerkepValtozott = e.valtozott;
        EXPECT_TRUE(w->close()) << e.nev;
        EXPECT_EQ(p->kerdesek.size(), e.kerdez ? 1u : 0u) << e.nev;
        if (e.kerdez) {
            EXPECT_EQ(p->kerdesek[0], QStringLiteral("A térkép adatai változtak, mented a változásokat?"));
        }
        ASSERT_TRUE(m.van("vod.dat")) << e.nev;
        const std::string dat = m.olvas("vod.dat");
        EXPECT_EQ(dat.size(), TerkepBajtok) << e.nev;
        EXPECT_EQ(static_cast<unsigned char>(dat[3 * 11264 + 4 * 88]), e.vartTerep) << e.nev;
        EXPECT_TRUE(m.van("vod.ini")) << e.nev;
    }
}

TEST(Bezaras, FailedWriteKeepsTheWindowOpenAndTheFileIntact) {
    ProgramMappa m;
    const std::string eredeti = terkepFajl(7);
    m.ir("vod.dat", eredeti);
    auto p = std::make_shared<FelvettParbeszed>();
    p->valasz = true;
    auto w = ablak(m, p);
    // Shown so that isVisible below can tell a refused close from an accepted one.
    w->show();
    belso(*w).terkep.adat.mezo(3, 4).terep = 9;
    belso(*w).terkep.TerkepValtozott = true;
    {
        // Files may not grow past a megabyte: vod.ini is written, the map's write fails.
        vodteszt::FajlMeretKorlat korlat(1 << 20);
        // The map needs 9461760 bytes and the limit is 1048576, so its write cannot finish. The
        // close is refused, which keeps the edit in memory, and the old file must stay byte for
        // byte.
        EXPECT_FALSE(w->close());
    }
    EXPECT_TRUE(w->isVisible());
    ASSERT_EQ(p->uzenetek.size(), 1u);
    EXPECT_TRUE(p->uzenetek[0].contains("vod.dat")) << p->uzenetek[0].toStdString();
    EXPECT_EQ(m.olvas("vod.dat"), eredeti);
    EXPECT_TRUE(m.van("vod.ini"));
    // Once the limit is gone the same close succeeds.
    EXPECT_TRUE(w->close());
    EXPECT_EQ(static_cast<unsigned char>(m.olvas("vod.dat")[3 * 11264 + 4 * 88]), 9);
}

TEST(Bezaras, ASettingsFileThatCannotBeWrittenDoesNotStopTheMapsSave) {
    // A folder where vod.ini should be reads as no settings; the close's write of it fails.
    ProgramMappa m;
    m.ir("vod.dat", terkepFajl(7));
    std::filesystem::create_directory(m.ut / "vod.ini");
    auto p = std::make_shared<FelvettParbeszed>();
    p->valasz = true;
    auto w = ablak(m, p);
    // A folder in place of the settings file is no error at start-up; only the write at close
    // reports it.
    EXPECT_TRUE(p->uzenetek.empty());
    belso(*w).terkep.adat.mezo(3, 4).terep = 9;
    belso(*w).terkep.TerkepValtozott = true;
    // Unlike a failed map write, a failed settings write is only reported: the question still
    // comes, the map is saved and the window closes.
    EXPECT_TRUE(w->close());
    ASSERT_EQ(p->uzenetek.size(), 1u);
    EXPECT_TRUE(p->uzenetek[0].contains(QStringLiteral("vod.ini"))) << p->uzenetek[0].toStdString();
    EXPECT_EQ(p->kerdesek.size(), 1u);
    EXPECT_EQ(static_cast<unsigned char>(m.olvas("vod.dat")[3 * 11264 + 4 * 88]), 9);
    EXPECT_TRUE(std::filesystem::is_directory(m.ut / "vod.ini"));
}

TEST(Bezaras, AStartUpStoppedAtTheSettingsNeverWritesItsEmptyMapOverTheFile) {
    struct Eset {
        const char* nev;
        bool vanFajl, valasz;
        int vartTerep; // terrain of cell (3,4) in vod.dat after close
        std::size_t uzenetek; // at start (the settings), at close (the settings, the map not saved)
    } esetek[] = {
        {"Yes: the file stays, and the player is told", true, true, 7, 3},
        {"No: the file stays", true, false, 7, 2},
        {"no file: the map is written as on every close", false, false, 9, 2},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.nev);
        ProgramMappa m;
        if (e.vanFajl) m.ir("vod.dat", terkepFajl(7));
        // Opening a FIFO for reading normally waits until something opens it for writing, so a
        // start-up that opened vod.ini without looking at its kind would hang here.
        ASSERT_EQ(::mkfifo((m.ut / "vod.ini").c_str(), 0644), 0);
        auto p = std::make_shared<FelvettParbeszed>();
        p->valasz = e.valasz;
        auto w = ablak(m, p);
        EXPECT_FALSE(belso(*w).fajlBetoltesVolt());
        ASSERT_EQ(p->uzenetek.size(), 1u);
        EXPECT_TRUE(p->uzenetek[0].contains(QStringLiteral("vod.ini"))) << p->uzenetek[0].toStdString();
        // The settings are read before the map, so the stop leaves the map empty. Saving this over
        // an existing file would lose the real one.
        EXPECT_EQ(belso(*w).terkep.adat.mezo(3, 4).terep, 0); // the map was not read
        belso(*w).terkep.adat.mezo(3, 4).terep = 9;
        belso(*w).terkep.TerkepValtozott = true;
        EXPECT_TRUE(w->close());
        EXPECT_EQ(p->kerdesek.size(), 1u);
        // One message at start, one at close for the settings, and a third only when Yes was
        // answered and the file exists: 1 + 1 + 1 = 3.
        ASSERT_EQ(p->uzenetek.size(), e.uzenetek);
        if (e.uzenetek == 3) {
            EXPECT_TRUE(p->uzenetek[2].contains(QString::fromStdString((m.ut / "vod.dat").string()) +
                                                QStringLiteral(": a térképet nem mentettem")))
                << p->uzenetek[2].toStdString();
        }
        ASSERT_TRUE(m.van("vod.dat"));
        EXPECT_EQ(static_cast<unsigned char>(m.olvas("vod.dat")[3 * 11264 + 4 * 88]), e.vartTerep);
        struct stat st {};
        ASSERT_EQ(::lstat((m.ut / "vod.ini").c_str(), &st), 0);
        EXPECT_TRUE(S_ISFIFO(st.st_mode));
    }
}

// The settings vodtool demo writes beside the demo world: the window opens at their size (as far
// as the screen holds it) with the overview and on their view, which at that size is the grid
// they were chosen for; F3 goes round the stored places.
TEST(Inditas, TheDemosSettingsOpenItsMostVariedPartWithItsPlacesStored) {
    ProgramMappa m;
    TerkepAdat demo;
    DemoTerkep(demo);
    m.ir("vod.dat", std::string(reinterpret_cast<const char*>(demo.bajtok()), TerkepBajtok));
    m.ir("vod.lst", DemoNevlista());
    m.ir(KodFajl, DemoKodok());
    // The expected view and places come from the same object that fills vod.ini, so the checks
    // follow the demo if it changes.
    const Beallitasok b = DemoBeallitasok(demo, DemoKodok());
    IniFajl ini;
    BeallitasokIrasa(ini, b);
    ini.mentes(m.ut / "vod.ini");

    auto p = std::make_shared<FelvettParbeszed>();
    auto w = ablak(m, p);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    const QRect kep = QGuiApplication::primaryScreen()->availableGeometry();
    // The stored size may exceed the screen, so the smaller of the two is expected in each
    // direction.
    EXPECT_EQ(w->size(), QSize(std::min(DemoAblakSzelesseg, kep.width()), std::min(DemoAblakMagassag, kep.height())));
    EXPECT_TRUE(vezerlok(*w).NagyTerkepPanel->isVisible());
    Vod* g = racs(*w);
    EXPECT_EQ(g->LeftCol(), b.LeftCol);
    EXPECT_EQ(g->TopRow(), b.TopRow);
    EXPECT_TRUE(p->uzenetek.empty());

    // Brings the window to the full demo size in case the screen had cut it down; the column and
    // row counts below belong to that size.
    w->resize(DemoAblakSzelesseg, DemoAblakMagassag);
    QCoreApplication::processEvents();
    EXPECT_EQ(belso(*w).lathatoOszlopok(), DemoNezetOszlopok);
    EXPECT_EQ(belso(*w).lathatoSorok(), DemoNezetSorok);
    EXPECT_EQ(g->LeftCol(), b.LeftCol);
    EXPECT_EQ(g->TopRow(), b.TopRow);
    for (const MentettPozicio& hely : b.poziciok) {
        SCOPED_TRACE(hely.nev);
        // Each F3 goes on to the next stored place, in list order, and puts it in the top left
        // corner of the grid.
        QTest::keyClick(g, Qt::Key_F3);
        EXPECT_EQ(g->LeftCol(), hely.x);
        EXPECT_EQ(g->TopRow(), hely.y);
    }
    w->close();
}
