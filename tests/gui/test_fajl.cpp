// The File menu's text, check, import and merge commands in a shown window: the files they
// write are the core routines' bytes, errors stop them with a message, the view follows.

#include "Kornyezet.h"

#include "io/Ellenorzes.h"
#include "io/JoinmapUnit.h"
#include "io/Listazas.h"
#include "io/SzovegesMentes.h"
#include "view/NagyTerkep.h"
#include "view/Vod.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using namespace vod;
using namespace vod::gui;
using namespace vod::gui::teszt;

namespace {

// An open window whose program folder holds a two-entry name list, 2/57 and 4/12, so labels can be
// checked by name. The literal is split after each \x escape because a hex escape takes in every
// hex digit that follows: \xE1 directly before "csm" would be read as \xE1c.
struct Nyitott : Ablak {
    // cp1250 names for two objects
    explicit Nyitott(std::vector<std::string> args = {"FULL"})
        : Ablak(std::move(args), "2 57 T\xF6" "lgy\r\n4 12 Kov\xE1" "csm\xFB" "hely\r\n") {}
    // A reference into the window's own map, not a copy, so a check made after a command sees what
    // that command wrote.
    MezoRecord& mezo(int x, int y) { return belso(*w).terkep.adat.mezo(x, y); }
    // Pending events are run before returning, so anything the cursor move has queued is done
    // before the test goes on.
    void kurzor(int x, int y) {
        racs(*w)->kurzorBeallitasa(x, y);
        QApplication::processEvents();
    }
};

// A few cells worth writing: terrain, date, region, flags, objects in slots 3 and 7.
void kitoltes(TerkepAdat& a) {
    MezoRecord& m = a.mezo(5, 12);
    m.terep = 3;
    m.datum = 1200;
    m.ismert = 1;
    // slotok counts from 0, so slot 3 is index 2. Objects 2/57 here and 4/12 below are the two
    // that have names in Nyitott's list.
    m.slotok[2] = {2, 0, 57};
    m.slotok[6] = {4, 0, 12};
    MezoRecord& v = a.mezo(839, 127);
    v.terep = 7;
    v.taj = 300;
    v.jelolt = 1;
    // 3/42 is not in the name list, which makes it the one line the missing-name check has to
    // report.
    v.slotok[0] = {3, 0, 42};
}

// The folder the checks write into, for the length of one test.
struct MunkaMappa {
    // The initializer runs before the constructor body, so this holds the folder that was current
    // before the change.
    std::filesystem::path regi = std::filesystem::current_path();
    explicit MunkaMappa(const std::filesystem::path& ide) { std::filesystem::current_path(ide); }
    // The current folder belongs to the whole process. Restoring it in the destructor also covers
    // a test that leaves early on a failed ASSERT.
    ~MunkaMappa() { std::filesystem::current_path(regi); }
};

} // namespace

TEST(FajlParancsok, WritersGiveTheRoutinesBytesAndLeaveTheMapAlone) {
    Nyitott n;
    kitoltes(belso(*n.w).terkep.adat);
    // kitoltes fills the map directly; the flag is cleared here so that the check at the end
    // speaks for the commands alone.
    belso(*n.w).terkep.TerkepValtozott = false;

    belso(*n.w).File01Click();
    EXPECT_EQ(n.m.olvas("vod.txt"), SzovegesKiiras(belso(*n.w).terkep.adat));
    EXPECT_TRUE(n.p->uzenetek.empty());

    // Writes over the vod.txt of the previous command in another format, and unlike that one
    // reports completion.
    belso(*n.w).File23Click();
    EXPECT_EQ(n.m.olvas("vod.txt"), TerkepListazas(belso(*n.w).terkep.adat));
    ASSERT_EQ(n.p->uzenetek.size(), 1u);
    EXPECT_EQ(n.p->uzenetek[0], QStringLiteral("Konvertálás vod.txt file-ba kész!"));

    // The checks go into the folder the program was started in, not the program folder.
    ProgramMappa munka;
    {
        // The inner block ends the folder change before the results are read; those reads go
        // through munka's own path.
        MunkaMappa cd(munka.ut);
        belso(*n.w).File05Click();
        belso(*n.w).File06Click();
    }
    EXPECT_EQ(munka.olvas("vod.txt"), JatekKodosListazas(belso(*n.w).terkep.adat));
    EXPECT_EQ(munka.olvas("vod.lst.err"), HianyzoNevek(belso(*n.w).terkep.adat, belso(*n.w).nevlista));
    EXPECT_EQ(munka.olvas("vod.lst.err"), "  3   42\r\n"); // 2/57 and 4/12 have names
    // Still the listing from File23Click: the game-code listing has the same file name but went to
    // the other folder.
    EXPECT_EQ(n.m.olvas("vod.txt"), TerkepListazas(belso(*n.w).terkep.adat));
    // The count is still the one message from File23Click, so both checks ran silently.
    EXPECT_EQ(n.p->uzenetek.size(), 1u);
    EXPECT_FALSE(belso(*n.w).terkep.TerkepValtozott);
}

TEST(FajlParancsok, AFailedWriteShowsWhyAndNoCompletionMessage) {
    Nyitott n;
    std::filesystem::create_directory(n.m.ut / "vod.txt"); // in the way of the file
    belso(*n.w).File23Click();
    ASSERT_EQ(n.p->uzenetek.size(), 1u);
    EXPECT_TRUE(n.p->uzenetek[0].contains("vod.txt")) << n.p->uzenetek[0].toStdString();
    EXPECT_NE(n.p->uzenetek[0], QStringLiteral("Konvertálás vod.txt file-ba kész!"));
    // This command shows nothing on success, but its failure must still add a message, the second.
    belso(*n.w).File01Click();
    EXPECT_EQ(n.p->uzenetek.size(), 2u);
}

TEST(FajlParancsok, ReadingTheDumpAppliesItAndShowsTheCell) {
    Nyitott n;
    // The labels checked below show the cell under the cursor, so the cursor has to be on the cell
    // the file changes.
    n.kurzor(5, 12);
    // An OBJEKTUM line names no slot: 2/57 lands in slotok[0], and the 4/12 of the second file
    // goes behind it, into the second label.
    n.m.ir("vod.txt", "  5  12 TEREP 3\r\n  5  12 DATUM 1200\r\n  5  12 OBJEKTUM 2 57\r\n");
    belso(*n.w).File02Click();
    EXPECT_EQ(n.mezo(5, 12).terep, 3);
    EXPECT_EQ(n.mezo(5, 12).datum, 1200);
    EXPECT_EQ(n.mezo(5, 12).slotok[0].kategoria, 2);
    EXPECT_TRUE(belso(*n.w).terkep.TerkepValtozott);
    EXPECT_TRUE(n.p->uzenetek.empty());
    EXPECT_EQ(vezerlok(*n.w).KompFeliratok[0]->text(), QStringLiteral("Tölgy"));

    // A bad position stops the reading; what came before it stays, and is shown.
    n.m.ir("vod.txt", "  5  12 OBJEKTUM 4 12\r\n  x  12 TEREP 9\r\n  5  12 TEREP 9\r\n");
    belso(*n.w).File02Click();
    ASSERT_EQ(n.p->uzenetek.size(), 1u);
    EXPECT_TRUE(n.p->uzenetek[0].contains("vod.txt") && n.p->uzenetek[0].contains("2. sor"))
        << n.p->uzenetek[0].toStdString();
    EXPECT_EQ(n.mezo(5, 12).terep, 3);
    EXPECT_EQ(vezerlok(*n.w).KompFeliratok[1]->text(), QStringLiteral("Kovácsműhely"));
}

TEST(FajlParancsok, ImportRunsOnlyWhenTheDialogIsConfirmed) {
    Nyitott n;
    n.kurzor(5, 12);
    // One record of each outcome: M sets the terrain, E 12 becomes object 4/12, and T ends up in
    // vh_hiba.txt.
    n.m.ir("vh.txt", "5 12 M 3\r\n5 12 E 12\r\n5 12 T 29\r\n");
    belso(*n.w).terkep.TerkepValtozott = false;

    // With no answer set in megnyitasValasz the dialog counts as cancelled, yet its filter is
    // still recorded.
    belso(*n.w).File07Click(); // cancelled
    ASSERT_EQ(n.p->szurok.size(), 1u);
    EXPECT_EQ(n.p->szurok[0], QStringLiteral("VH terkep file (*.dat)|*.dat"));
    EXPECT_FALSE(n.m.van("vh_hiba.txt"));
    EXPECT_FALSE(belso(*n.w).terkep.TerkepValtozott);

    // The chosen file is not read: the import always works on the program folder's files.
    n.p->megnyitasValasz = QStringLiteral("/nincs/ilyen/vh.dat");
    const QImage attekintes = vezerlok(*n.w).TerkepFedo->szines();
    belso(*n.w).File07Click();
    EXPECT_TRUE(n.p->uzenetek.empty()) << n.p->uzenetek[0].toStdString();
    EXPECT_TRUE(belso(*n.w).terkep.TerkepValtozott);
    EXPECT_EQ(n.mezo(5, 12).terep, 3);
    EXPECT_EQ(n.mezo(5, 12).slotok[0].kategoria, 4);
    EXPECT_EQ(n.m.olvas("vh_hiba.txt"), "  5  12 T 0 \r\n");
    EXPECT_EQ(vezerlok(*n.w).KompFeliratok[0]->text(), QStringLiteral("Kovácsműhely"));
    EXPECT_EQ(vezerlok(*n.w).TerkepFedo->szines(), attekintes); // the overview waits for Ctrl+R

    // A bad record: the message names file and line, and the map stays as it was.
    n.m.ir("vh.txt", "6 12 M 5\r\n6 x M 5\r\n");
    // Cleared again because the successful import above has set it.
    belso(*n.w).terkep.TerkepValtozott = false;
    belso(*n.w).File07Click();
    ASSERT_EQ(n.p->uzenetek.size(), 1u);
    EXPECT_TRUE(n.p->uzenetek[0].contains("vh.txt") && n.p->uzenetek[0].contains("2. sor"))
        << n.p->uzenetek[0].toStdString();
    EXPECT_EQ(n.mezo(5, 12).terep, 3);
    EXPECT_EQ(n.mezo(6, 12).terep, 0);
    EXPECT_FALSE(belso(*n.w).terkep.TerkepValtozott);
}

TEST(FajlParancsok, MergeKeysMergeTheChosenFileAndTheOverviewWaits) {
    struct Eset {
        const char* kulcs;
        // Number of columns merged, counted from column 0. With 628, column 627 is taken over and
        // column 628 is not.
        int W;
    };
    for (const Eset e : {Eset{"F5", 840}, Eset{"Ctrl+Shift+F5", 628}, Eset{"Alt+F5", 500},
                         Eset{"Ctrl+F5", 428}}) {
        SCOPED_TRACE(e.kulcs);
        Nyitott n(std::vector<std::string>{});
        // The cursor stands on the last merged column, so the label check further down also covers
        // the edge of the width.
        n.kurzor(e.W - 1, 4);
        ProgramMappa masik;
        TerkepAdat forras;
        // Source data on both sides of the edge: one column that must arrive and one that must
        // not.
        for (int x : {e.W - 1, e.W}) {
            if (x >= Oszlopok) continue; // the full width has no column beyond it
            forras.mezo(x, 4).terep = 5;
            forras.mezo(x, 4).datum = 100;
            forras.mezo(x, 4).slotok[0] = {4, 0, 12};
        }
        TerkepMentese(forras, masik.ut / "vod.dat");
        const QImage attekintes = vezerlok(*n.w).TerkepFedo->szines();

        ASSERT_TRUE(belso(*n.w).gyorsbillentyu(QKeySequence(e.kulcs))); // cancelled
        EXPECT_EQ(n.p->szurok.at(0), QStringLiteral("Vod program file (vod.dat)|vod.dat"));
        EXPECT_EQ(n.mezo(e.W - 1, 4).terep, 0);

        n.p->megnyitasValasz = QString::fromStdString((masik.ut / "vod.dat").string());
        belso(*n.w).gyorsbillentyu(QKeySequence(e.kulcs));
        EXPECT_TRUE(n.p->uzenetek.empty());
        EXPECT_EQ(n.mezo(e.W - 1, 4).terep, 5);
        EXPECT_EQ(n.mezo(e.W - 1, 4).datum, 100);
        if (e.W < 840) {
            EXPECT_EQ(n.mezo(e.W, 4).terep, 0); // beyond the width
        }
        EXPECT_TRUE(belso(*n.w).terkep.TerkepValtozott);
        EXPECT_EQ(vezerlok(*n.w).KompFeliratok[0]->text(), QStringLiteral("Kovácsműhely"));
        EXPECT_EQ(vezerlok(*n.w).TerkepFedo->szines(), attekintes);
        belso(*n.w).File22Click();
        // The redraw must change the picture; otherwise the equality before it could hold merely
        // because the merged cell doesn't show in the overview.
        EXPECT_NE(vezerlok(*n.w).TerkepFedo->szines(), attekintes);
    }
}

TEST(FajlParancsok, AShortOrMissingFileStopsTheMergeWithTheMapUnchanged) {
    Nyitott n;
    ProgramMappa masik;
    TerkepAdat forras;
    forras.mezo(3, 3).terep = 5;
    forras.mezo(3, 3).jelolt = 1;
    TerkepMentese(forras, masik.ut / "vod.dat");
    // 756 columns: enough for the narrower widths, short of the full one.
    std::filesystem::resize_file(masik.ut / "vod.dat", std::uintmax_t{756} * Sorok * sizeof(MezoRecord));
    n.p->megnyitasValasz = QString::fromStdString((masik.ut / "vod.dat").string());

    // The full merge and the marked-flag merge both need all the columns, so each stops with its
    // own message.
    belso(*n.w).File09Click();
    belso(*n.w).File11Click();
    ASSERT_EQ(n.p->uzenetek.size(), 2u);
    EXPECT_TRUE(n.p->uzenetek[0].contains("vod.dat")) << n.p->uzenetek[0].toStdString();
    // Column 3 is well inside the part of the file that is left, so a zero here means nothing was
    // copied before the shortage was noticed.
    EXPECT_EQ(n.mezo(3, 3).terep, 0);
    EXPECT_EQ(n.mezo(3, 3).jelolt, 0);
    EXPECT_FALSE(belso(*n.w).terkep.TerkepValtozott);

    // A narrower merge accepts the same cut file.
    belso(*n.w).File10Click();
    EXPECT_EQ(n.mezo(3, 3).terep, 5);
    EXPECT_EQ(n.mezo(3, 3).jelolt, 0); // never taken by the full merge

    n.p->megnyitasValasz = QString::fromStdString((masik.ut / "nincs.dat").string());
    belso(*n.w).File08Click();
    // Two messages from the short file and one from the missing file; the successful merge between
    // them added none.
    EXPECT_EQ(n.p->uzenetek.size(), 3u);
}

TEST(FajlParancsok, MarkedFlagMergeTakesOnlyTheMarks) {
    Nyitott n;
    ProgramMappa masik;
    TerkepAdat forras;
    // The mark is in column 839, the last one, so this merge has to cover the full width.
    forras.mezo(839, 127).jelolt = 1;
    forras.mezo(839, 127).terep = 5;
    TerkepMentese(forras, masik.ut / "vod.dat");
    n.p->megnyitasValasz = QString::fromStdString((masik.ut / "vod.dat").string());
    belso(*n.w).File11Click();
    EXPECT_TRUE(n.p->uzenetek.empty());
    EXPECT_EQ(n.mezo(839, 127).jelolt, 1);
    // The source has terrain 5 in the same cell, and it must stay behind.
    EXPECT_EQ(n.mezo(839, 127).terep, 0);
    EXPECT_TRUE(belso(*n.w).terkep.TerkepValtozott);
}
