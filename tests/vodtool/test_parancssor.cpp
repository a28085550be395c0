// vodtool's command line run as a program: the help, --classic, the program folder with and
// without -d, and a missing map as the empty map.

#include "VodtoolSeged.h"

#include "io/Ellenorzes.h"
#include "io/SzovegesMentes.h"
#include "tests/core/TesztTerkep.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace vodtoolteszt;

TEST(Vodtool, HelpListsEveryCommandAndOptionAndTouchesNothing) {
    // The first element spells out its type so that the loop can deduce a list of string vectors;
    // the bare braces after it have no type of their own.
    for (const auto& kapcsolo : {std::vector<std::string>{"--help"}, {"-h"}, {"help"}}) {
        SCOPED_TRACE(kapcsolo[0]);
        Helyszin h;
        const Futas f = h.fut(kapcsolo);
        ASSERT_TRUE(sikerult(f));
        // Each command and option is looked for with the newline and indent before it, so a
        // mention inside running text does not count as its entry in the list.
        for (const char* sor :
             {"Használat: vodtool [-d MAPPA] [--classic] [--dry-run] PARANCS [ARG...]", "\n  -d MAPPA ",
              "\n  --classic ", "\n  --dry-run ", "\n  --version ", "\n  dump ", "\n  undump ", "\n  list ",
              "\n  codes ", "\n  missing ", "\n  import ", "\n  merge W FÁJL ", "\n  merge-marked FÁJL ",
              "\n  compare FÁJL ", "\n  find SZÖVEG ", "\n  demo ", "\n  backups ", "\n  restore K ", "\n  recover ",
              "\n  text FÁJL ", "\n  git-merge O A B [P] ", "\n  git-setup [-d MAPPA] ",
              "ír: vod.txt az aktuális mappában", "ír: vod.lst.err az aktuális mappában", "2 hibás parancssor",
              "A csak olvasó futás (--dry-run, backups, compare, find)"})
            EXPECT_THAT(f.kimenet, HasSubstr(sor));
        // The columns line up by characters, not by the bytes of FÁJL.
        EXPECT_THAT(f.kimenet, HasSubstr("\n  merge W FÁJL          beolvasztja"));
        // Both descriptions start 22 characters after the indent: dump is 4 letters and 18 spaces,
        // merge W FÁJL is 12 characters and 10 spaces, although it takes 13 bytes in UTF-8.
        EXPECT_THAT(f.kimenet, HasSubstr("\n  dump                  a szöveges"));
        EXPECT_THAT(pillanatkep(h.gyoker.utvonal()),
                    (Pillanatkep{{"munka", "<folder>"}, {"program", "<folder>"}}));
    }
}

// "vodtool help COMMAND" and "vodtool COMMAND --help" explain that command alone, open no
// folder (not even a missing one) and ignore the command's other arguments.
TEST(Vodtool, HelpOfOneCommandExplainsItAndTouchesNothing) {
    struct Eset {
        std::vector<std::string> args;
        std::vector<std::string> kimenetben;
    };
    // The second case names a folder that does not exist and gives merge only one of its two
    // arguments, so it passes only if --help is handled before the folder and the argument count
    // are checked. The usage line of merge offers --dry-run, those of demo and find do not.
    const Eset esetek[] = {
        {{"help", "merge"},
         {"Használat: vodtool [-d MAPPA] [--classic] [--dry-run] merge W FÁJL\n", "840, 628, 500 vagy 428",
          "Ír: a térképet.", "naplója"}},
        {{"-d", "nincs", "merge", "840", "--help"}, {"Használat: vodtool [-d MAPPA] [--classic] [--dry-run] merge W FÁJL\n"}},
        {{"demo", "-h"}, {"Használat: vodtool [-d MAPPA] [--classic] demo\n", "Létrehozza MAPPA-t"}},
        {{"--classic", "help", "compare"}, {"compare FÁJL\n", "Ír: semmit."}},
        {{"restore", "--help"}, {"restore K\n", "K 1 és 99 közötti szám"}},
        {{"help", "find"}, {"Használat: vodtool [-d MAPPA] [--classic] find SZÖVEG\n", "Ír: semmit.", "Talált mezők: N"}},
    };
    for (const Eset& e : esetek) {
        // The trace reads the first two arguments without checking, so each case in the table
        // needs at least two.
        SCOPED_TRACE(e.args[0] + " " + e.args[1]);
        Helyszin h;
        const Futas f = h.fut(e.args);
        ASSERT_TRUE(sikerult(f));
        for (const auto& s : e.kimenetben) EXPECT_THAT(f.kimenet, HasSubstr(s));
        EXPECT_THAT(f.kimenet, ::testing::Not(HasSubstr("Parancsok:"))); // not the whole help
        EXPECT_THAT(pillanatkep(h.gyoker.utvonal()),
                    (Pillanatkep{{"munka", "<folder>"}, {"program", "<folder>"}}));
    }
}

TEST(Vodtool, HelpThatCannotBeWrittenIsNotASuccess) {
    // Both forms of the help are tried, the whole list and the page of a single command, since
    // each must report a failed write.
    for (const auto& args : {std::vector<std::string>{"--help"}, {"help", "dump"}}) {
        Helyszin h;
        // On Linux every write to /dev/full fails as if the disk were full. Buffered output may
        // meet that error only when it is flushed, so the program has to check its output after
        // the last write, not just during it.
        const Futas f = vodtoolteszt::programFuttatas(VODTOOL_PROGRAM, args, h.munka, "/dev/full");
        EXPECT_EQ(f.kilepesiKod, 1) << ::testing::PrintToString(f);
        EXPECT_THAT(f.hibaKimenet, HasSubstr("vodtool: a súgó nem írható a szabványos kimenetre"));
    }
}

// A command line that cannot be run: status 2, the Hungarian message and where to read more on
// standard error, nothing on standard output, no file made or changed (no folder made by demo).
TEST(Vodtool, EveryUsageErrorExitsWithTwoAndAHungarianMessageAndWritesNothing) {
    struct Eset {
        std::vector<std::string> args; // after -d program, unless the first is "-d"
        std::string uzenet;            // the whole of standard error
    };
    // General mistakes end with this pointer to the command list. Once a known command has been
    // recognised, the message ends with a pointer to the help of that command instead.
    const std::string lista = "\n(vodtool --help: a parancsok listája)\n";
    // Standard error is compared as a whole with these texts, so a changed word, a missing newline
    // or an extra warning fails the case.
    const Eset esetek[] = {
        {{"frobnicate"}, "vodtool: ismeretlen parancs: frobnicate" + lista},
        {{}, "vodtool: nincs megadva parancs" + lista},
        {{"--full", "dump"}, "vodtool: ismeretlen kapcsoló: --full" + lista},
        {{"-d"}, "vodtool: a -d után a programmappa kell" + lista},
        {{"merge", "840"}, "vodtool: használat: vodtool merge W FÁJL\n(vodtool help merge: a parancs leírása)\n"},
        {{"merge-marked"},
         "vodtool: használat: vodtool merge-marked FÁJL\n(vodtool help merge-marked: a parancs leírása)\n"},
        {{"dump", "vod.txt"},
         "vodtool: használat: vodtool dump (argumentum nélkül)\n(vodtool help dump: a parancs leírása)\n"},
        {{"--dry-run", "demo"},
         "vodtool: a --dry-run csak az import, undump, merge, merge-marked, merge3 és recover parancs mellett áll, a demo "
         "mellett nem\n(vodtool help demo: a parancs leírása)\n"},
        {{"find", ""}, "vodtool: find: a keresett SZÖVEG nem lehet üres\n(vodtool help find: a parancs leírása)\n"},
        {{"find"}, "vodtool: használat: vodtool find SZÖVEG\n(vodtool help find: a parancs leírása)\n"},
        {{"help", "frobnicate"}, "vodtool: ismeretlen parancs: frobnicate" + lista},
        {{"help", "dump", "list"}, "vodtool: használat: vodtool help [PARANCS]" + lista},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.uzenet);
        Helyszin h;
        // A map is put beside the folder given with -d, so the snapshot has real contents to
        // compare.
        terkepIras(h.program / "vod.dat", kisTerkep());
        const Pillanatkep elotte = pillanatkep(h.gyoker.utvonal());
        std::vector<std::string> args = e.args;
        // The folder uj does not exist: a command that made it would show up as an added name, and
        // one that opened it before checking the arguments would give another message. The case
        // that starts with -d is left alone because there the option must be the last argument.
        // The empty test comes first since args[0] needs an element.
        if (args.empty() || args[0] != "-d") args.insert(args.begin(), {"-d", (h.program / "uj").string()});
        const Futas f = h.fut(args);
        EXPECT_EQ(f.kilepesiKod, 2) << ::testing::PrintToString(f);
        EXPECT_EQ(f.hibaKimenet, e.uzenet);
        EXPECT_EQ(f.kimenet, "");
        EXPECT_THAT(elteresek(elotte, pillanatkep(h.gyoker.utvonal())), IsEmpty());
    }
}

TEST(Vodtool, ClassicWorksOnTheClassicMapAndLeavesVodDatAlone) {
    Helyszin h;
    const TerkepAdat elo = kisTerkep();
    TerkepAdat classic;
    classic.mezo(20, 30).terep = 6;
    objektum(classic.mezo(20, 30), 1, 13, 4);
    terkepIras(h.program / "vod.dat", elo);
    terkepIras(h.program / ClassicTerkepFajl, classic);
    // The line adds an object to a cell that already has one in the Classic map, so the result
    // shows whether undump worked on that map or on an empty one.
    irFajl(h.program / "vod.txt", " 20  30 OBJEKTUM 9 3\r\n");

    ASSERT_TRUE(sikerult(h.futD({"--classic", "undump"})));
    TesztTerkep vart;
    vart.adat = classic;
    // The expected map comes from the core routine, applied in memory to the same text. The slot
    // list below is written by hand, so an error that the program and the routine share would
    // still be noticed.
    SzovegesBeolvasas(vart.adat, h.program / "vod.txt", vart.TerkepValtozott);
    EXPECT_TRUE(azonosBajtok(bajtok(vart.adat), olvasFajl(h.program / ClassicTerkepFajl)));
    EXPECT_EQ(slotok(terkepOlvasas(h.program / ClassicTerkepFajl).mezo(20, 30)),
              (std::vector<std::string>{"13 4", "9 3"}));
    EXPECT_TRUE(azonosBajtok(bajtok(elo), olvasFajl(h.program / "vod.dat")));

    // --classic selects another map but not another text file: this dump replaces the vod.txt that
    // undump has just read.
    ASSERT_TRUE(sikerult(h.futD({"--classic", "dump"})));
    // Fields that are zero get no line. The one filled cell has terrain and two objects, hence
    // three lines, with the objects in slot order.
    EXPECT_EQ(olvasFajl(h.program / "vod.txt"),
              " 20  30 TEREP 6\r\n 20  30 OBJEKTUM 13 4\r\n 20  30 OBJEKTUM 9 3\r\n");
    EXPECT_TRUE(azonosBajtok(bajtok(elo), olvasFajl(h.program / "vod.dat")));
}

TEST(Vodtool, WithoutDirTheCurrentFolderIsTheProgramFolder) {
    Helyszin h;
    const TerkepAdat m = kisTerkep();
    terkepIras(h.program / "vod.dat", m);

    ASSERT_TRUE(sikerult(h.fut({"dump"}, h.program)));
    EXPECT_TRUE(azonosBajtok(SzovegesKiiras(m), olvasFajl(h.program / "vod.txt")));

    // A relative DIR is taken from the working folder; codes still writes into that folder.
    ASSERT_TRUE(sikerult(h.fut({"-d", "program", "codes"}, h.gyoker.utvonal())));
    // The working folder is now the root, one level above the program folder, so the listing must
    // appear there while the map is still found through the relative -d.
    EXPECT_TRUE(azonosBajtok(JatekKodosListazas(m), olvasFajl(h.gyoker / "vod.txt")));
    // The dump from the first run has the same file name. Had codes written into the program
    // folder, it would have been overwritten.
    EXPECT_TRUE(azonosBajtok(SzovegesKiiras(m), olvasFajl(h.program / "vod.txt")));
}

TEST(Vodtool, AMissingMapIsTheEmptyMap) {
    {
        SCOPED_TRACE("dump");
        Helyszin h;
        ASSERT_TRUE(sikerult(h.futD({"dump"})));
        // Empty cells give no dump lines, so the file is created with zero bytes.
        EXPECT_EQ(olvasFajl(h.program / "vod.txt"), "");
        EXPECT_FALSE(fs::exists(h.program / "vod.dat")); // not a command that writes the map
    }
    {
        SCOPED_TRACE("undump");
        Helyszin h;
        irFajl(h.program / "vod.txt", "  1   2 TEREP 4\r\n839 127 ISMERT\r\n");
        ASSERT_TRUE(sikerult(h.futD({"undump"})));
        TerkepAdat vart;
        vart.mezo(1, 2).terep = 4;
        // An ISMERT line carries no value and sets the flag to 1. Cell (839, 127) is the last one
        // of the map, so the saved file must have its full size even though only two cells are
        // filled.
        vart.mezo(839, 127).ismert = 1;
        EXPECT_TRUE(azonosBajtok(bajtok(vart), olvasFajl(h.program / "vod.dat")));
    }
    {
        SCOPED_TRACE("--classic merge-marked");
        Helyszin h;
        TerkepAdat forras;
        // The source flag is 7 and the expected one is 1: the merge takes a nonzero flag as marked
        // and stores 1, not the source byte. The terrain set beside it must not come over.
        forras.mezo(3, 4).jelolt = 7;
        forras.mezo(3, 4).terep = 2;
        terkepIras(h.munka / "masik.dat", forras);
        // The relative name is resolved in the working folder, not in the program folder, which is
        // why the source was written to munka.
        ASSERT_TRUE(sikerult(h.futD({"--classic", "merge-marked", "masik.dat"})));
        TerkepAdat vart;
        vart.mezo(3, 4).jelolt = 1;
        EXPECT_TRUE(azonosBajtok(bajtok(vart), olvasFajl(h.program / ClassicTerkepFajl)));
        EXPECT_FALSE(fs::exists(h.program / "vod.dat"));
    }
}

} // namespace
