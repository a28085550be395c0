// vodtool as a program: each command run through the built binary on a temporary program
// folder, its output compared with what the core routine writes for the same input, where
// the outputs go, and that every error exits 1 with a message naming the file and the cause
// while every file stays exactly as it was.

#include "Futtatas.h"
#include "tests/core/FajlMeretKorlat.h"

#include "io/Demo.h"
#include "io/Ellenorzes.h"
#include "io/JoinmapUnit.h"
#include "io/Listazas.h"
#include "io/SzovegesMentes.h"
#include "io/VhImport.h"
#include "model/Beallitasok.h"
#include "model/Fajl.h"
#include "model/Hiba.h"
#include "model/IniFajl.h"
#include "model/Kod.h"
#include "model/Nevlista.h"
#include "model/Terkep.h"
#include "tests/core/TempMappa.h"
#include "tests/core/TesztTerkep.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace vod;
namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using vodteszt::irFajl;
using vodteszt::olvasFajl;
using vodtoolteszt::Futas;

// ------------------------------------------------------------------ helpers

// A program folder and a separate working folder for the child, both under one temp folder.
struct Helyszin {
    // It must stay the first member, because program and munka are initialised from it and members
    // are initialised in the order of their declaration.
    vodteszt::TempMappa gyoker;
    fs::path program = gyoker / "program";
    fs::path munka = gyoker / "munka";
    Helyszin() {
        fs::create_directories(program);
        fs::create_directories(munka);
    }
    // vodtool with exactly these arguments, in the given folder (the working folder by default).
    Futas fut(const std::vector<std::string>& args, const fs::path& mappa = {}) const {
        // An empty path stands for the working folder, since a default argument cannot name the
        // member munka.
        return vodtoolteszt::programFuttatas(VODTOOL_PROGRAM, args, mappa.empty() ? munka : mappa);
    }
    // The same with "-d <program folder>" in front.
    Futas futD(std::vector<std::string> args) const {
        args.insert(args.begin(), {"-d", program.string()});
        return fut(args);
    }
};

::testing::AssertionResult sikerult(const Futas& f) {
    // Text on standard error counts as a failure even with exit status 0, so tests that use this
    // also prove that no warning was printed.
    if (f.inditasiHiba.empty() && f.jelzes == 0 && f.kilepesiKod == 0 && f.hibaKimenet.empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "not a clean success: " << ::testing::PrintToString(f);
}

// A map file is the plain memory image of the map, so this string can be compared directly with
// the bytes of a saved file. Its length is TerkepBajtok, 9,461,760 bytes.
std::string bajtok(const TerkepAdat& adat) {
    return std::string(reinterpret_cast<const char*>(adat.bajtok()), TerkepBajtok);
}

// The first oszlopok columns of the map, as a map file of that width.
void terkepIras(const fs::path& fajl, const TerkepAdat& adat, int oszlopok = Oszlopok) {
    // The map is stored column after column, so its first columns are simply the start of the
    // buffer: 500 columns of 11,264 bytes make a file of 5,632,000 bytes. The count must not
    // exceed Oszlopok, or the view would run past the map.
    irFajl(fajl, std::string_view(reinterpret_cast<const char*>(adat.bajtok()),
                                  static_cast<std::size_t>(oszlopok) * OszlopBajtok));
}

TerkepAdat terkepOlvasas(const fs::path& fajl) {
    TerkepAdat adat;
    // Reads through the loader of the core, so a file it refuses ends the calling test with an
    // exception and not with an empty map.
    TerkepBetoltese(adat, fajl);
    return adat;
}

// Byte-for-byte equality that reports where two files part instead of printing megabytes.
::testing::AssertionResult azonosBajtok(const std::string& vart, const std::string& kapott) {
    if (vart == kapott) return ::testing::AssertionSuccess();
    // With both ends given, the search stops at the end of the shorter string. If one is the
    // beginning of the other, hol is the shorter length, which substr still accepts and answers
    // with an empty piece.
    const auto elteres = std::mismatch(vart.begin(), vart.end(), kapott.begin(), kapott.end());
    const std::size_t hol = static_cast<std::size_t>(elteres.first - vart.begin());
    auto hiba = ::testing::AssertionFailure();
    hiba << "expected " << vart.size() << " bytes, got " << kapott.size()
         << "; first difference at byte " << hol;
    if (vart.size() == TerkepBajtok && kapott.size() == TerkepBajtok) {
        // A record has 88 bytes and a column 128 cells. A difference at byte 57,376 is in record
        // 652, and 652 = 5 * 128 + 12, so the message names cell (5, 12), byte 0.
        const std::size_t cella = hol / sizeof(MezoRecord);
        hiba << " = cell (" << cella / Sorok << ", " << cella % Sorok << "), byte "
             << hol % sizeof(MezoRecord) << " of the record";
    } else {
        hiba << ": expected \"" << vart.substr(hol, 60) << "\", got \"" << kapott.substr(hol, 60)
             << "\"";
    }
    return hiba;
}

// Every file and folder under a folder: relative name -> bytes ("<folder>", "<link>").
using Pillanatkep = std::map<std::string, std::string>;

Pillanatkep pillanatkep(const fs::path& mappa) {
    // Names are kept relative to the folder and files with their whole contents, while times and
    // permissions are not recorded. An empty vod.lock is left out, so a test that must prove that
    // no lock file was made has to look for it separately.
    Pillanatkep kep;
    for (auto it = fs::recursive_directory_iterator(mappa); it != fs::recursive_directory_iterator();
         ++it) {
        const fs::directory_entry& e = *it;
        const std::string nev = e.path().lexically_relative(mappa).string();
        // The folder's lock file is the program's own, empty and left in place on purpose.
        if (e.path().filename() == "vod.lock" && fs::is_regular_file(e.symlink_status()) &&
            fs::file_size(e.path()) == 0)
            continue;
        // A link is recorded, never followed: the link-to-itself case has one.
        if (fs::is_symlink(e.symlink_status())) {
            // The link test stands before the folder test and uses the status of the link itself.
            // Asking for the status of the target would fail on a link that points to itself.
            kep[nev] = "<link " + fs::read_symlink(e.path()).string() + ">";
            it.disable_recursion_pending();
        } else if (fs::is_directory(e.symlink_status()))
            kep[nev] = "<folder>";
        else
            kep[nev] = olvasFajl(e.path());
    }
    return kep;
}

// The names that were added, removed or changed.
std::vector<std::string> elteresek(const Pillanatkep& elotte, const Pillanatkep& utana) {
    std::vector<std::string> ki;
    // The first pass goes through the old names and finds what was removed or changed; it cannot
    // see new names, which is what the second pass is for. Only names are returned, so a failed
    // test does not print whole maps.
    for (const auto& [nev, tartalom] : elotte) {
        auto it = utana.find(nev);
        if (it == utana.end()) ki.push_back("removed: " + nev);
        else if (it->second != tartalom) ki.push_back("changed: " + nev);
    }
    for (const auto& [nev, tartalom] : utana)
        if (!elotte.count(nev)) ki.push_back("added: " + nev);
    return ki;
}

void objektum(MezoRecord& m, int slot, int kategoria, int szam) {
    // Slots are counted from 1 here, so slot 20 is slotok[19], and slot 0 would fall before the
    // array. The values are narrowed to 8 and 16 bits without a check. The spare byte of the slot
    // is left as it was.
    m.slotok[slot - 1].kategoria = static_cast<std::uint8_t>(kategoria);
    m.slotok[slot - 1].szam = static_cast<std::uint16_t>(szam);
}

// A handful of cells. The cells (W - 1, 0) of the four merge widths hold terrain 15 with a
// late date, where only the full-width merge overwrites them.
TerkepAdat kisTerkep() {
    // The counts expected by the tests depend on these cells. Seven of them have terrain, (0, 0),
    // (5, 12), (839, 127) and the four set in the loop, and two are known; adding a cell here
    // changes the numbers expected from import.
    TerkepAdat adat;
    MezoRecord& a = adat.mezo(0, 0);
    a.terep = 3;
    // A nonzero spare byte shows whether it survives loading and saving.
    a.tartalek = 0x5A;
    a.datum = 1200;
    a.ismert = 1;
    objektum(a, 1, 2, 57);
    objektum(a, 2, 4, 499);
    MezoRecord& b = adat.mezo(5, 12);
    b.terep = 3;
    b.datum = 1200;
    b.ismert = 1;
    objektum(b, 1, 2, 57);
    MezoRecord& c = adat.mezo(839, 127);
    c.terep = 7;
    c.datum = 300;
    c.jelolt = 1;
    c.taj = 4;
    objektum(c, 1, 7, 8);
    c.slotok[0].tartalek = 0x11;
    objektum(c, 2, 11, 100);
    objektum(c, 3, 1, 29);
    // The cells are (839, 0), (627, 0), (499, 0) and (427, 0), the top cell of the last column
    // that a merge of each width reads.
    for (int W : {840, 628, 500, 428}) {
        adat.mezo(W - 1, 0).terep = 15;
        adat.mezo(W - 1, 0).datum = 5000;
    }
    return adat;
}

// Names for two of the objects of kisTerkep; the others are missing from it.
const char* const KisNevlista = "2 57 Rozsa\r\n4 499 Haz\r\n";

std::vector<std::string> slotok(const MezoRecord& m) {
    std::vector<std::string> v;
    // Category 0 marks an empty slot. Skipped slots leave no trace, so the result gives the order
    // of the objects but not the slot numbers: objects in slots 1 and 3 look the same as objects
    // in slots 1 and 2.
    for (const auto& s : m.slotok)
        if (s.kategoria != 0) v.push_back(std::to_string(s.kategoria) + " " + std::to_string(s.szam));
    return v;
}

std::size_t sorokSzama(const std::string& s) {
    std::size_t n = 0;
    // The search goes on two bytes later, past the pair just found. Text after the last line end
    // is not counted as a line.
    for (std::size_t p = s.find("\r\n"); p != std::string::npos; p = s.find("\r\n", p + 2)) ++n;
    return n;
}

// ------------------------------------------------------------------ the commands

TEST(Vodtool, DumpWritesTheDumpOfTheMapIntoTheProgramFolder) {
    Helyszin h;
    const TerkepAdat m = kisTerkep();
    terkepIras(h.program / "vod.dat", m);

    const Futas f = h.futD({"dump"});
    ASSERT_TRUE(sikerult(f));

    const std::string dump = olvasFajl(h.program / "vod.txt");
    // The whole file is compared with the output of the core routine. The two substrings below are
    // written by hand and fix the format itself, which the first comparison alone would not do.
    EXPECT_TRUE(azonosBajtok(SzovegesKiiras(m), dump));
    EXPECT_THAT(dump, HasSubstr("  5  12 TEREP 3\r\n  5  12 DATUM 1200\r\n  5  12 ISMERT\r\n"
                                "  5  12 OBJEKTUM 2 57\r\n"));
    EXPECT_THAT(dump, HasSubstr("839 127 JELOLT\r\n839 127 OBJEKTUM 7 8\r\n"));
    // Nothing else: the map is not written back, nothing lands in the working folder.
    EXPECT_TRUE(azonosBajtok(bajtok(m), olvasFajl(h.program / "vod.dat")));
    EXPECT_THAT(pillanatkep(h.munka), IsEmpty());
}

TEST(Vodtool, UndumpAppliesTheTextOnTopOfTheMapAndWritesItBack) {
    Helyszin h;
    const TerkepAdat m = kisTerkep();
    terkepIras(h.program / "vod.dat", m);
    // The text mentions two of the fields of (5, 12) and nothing of (0, 0), so what it does not
    // mention can be checked for staying as it was.
    irFajl(h.program / "vod.txt",
           "  5  12 TEREP 9\r\n  5  12 OBJEKTUM 3 4\r\n100   3 JELOLT\r\n100   3 TAJ 12\r\n");

    const Futas f = h.futD({"undump"});
    ASSERT_TRUE(sikerult(f));
    // (5, 12): terrain and an object; (100, 3): marked and region.
    EXPECT_EQ(f.kimenet, "Megváltozott mezők: 2 (terep 1, objektumok 1, tájegység 1, ismert 0, jelölt 1, dátum 0)\n");

    TesztTerkep vart;
    vart.adat = m;
    // The expected map starts from the map as it was before the run, because the text is applied
    // on top of it and does not replace it.
    SzovegesBeolvasas(vart.adat, h.program / "vod.txt", vart.TerkepValtozott);
    const std::string kapott = olvasFajl(h.program / "vod.dat");
    EXPECT_TRUE(azonosBajtok(bajtok(vart.adat), kapott));

    const TerkepAdat uj = terkepOlvasas(h.program / "vod.dat");
    EXPECT_EQ(uj.mezo(5, 12).terep, 9);
    // The text has no date line for this cell, so the old date stays even though its terrain
    // changed.
    EXPECT_EQ(uj.mezo(5, 12).datum, 1200);
    // A terrain line replaces the old value, but an object line adds to the cell: 2 57 stays and 3
    // 4 comes after it.
    EXPECT_EQ(slotok(uj.mezo(5, 12)), (std::vector<std::string>{"2 57", "3 4"}));
    EXPECT_EQ(uj.mezo(100, 3).jelolt, 1);
    EXPECT_EQ(uj.mezo(100, 3).taj, 12);
    EXPECT_EQ(uj.mezo(0, 0).tartalek, 0x5A);
    EXPECT_FALSE(fs::exists(h.program / "vod.dat.tmp"));
}

TEST(Vodtool, ListWritesTheListingOfEveryCellIntoTheProgramFolder) {
    Helyszin h;
    const TerkepAdat m = kisTerkep();
    terkepIras(h.program / "vod.dat", m);

    ASSERT_TRUE(sikerult(h.futD({"list"})));

    const std::string lista = olvasFajl(h.program / "vod.txt");
    EXPECT_TRUE(azonosBajtok(TerkepListazas(m), lista));
    // There is one line for each of the 840 * 128 cells, the empty ones included, unlike in the
    // dump.
    EXPECT_EQ(sorokSzama(lista), 107520u);
    // Column and row, then the terrain after the colon, then the objects. The line end in front
    // keeps the text from matching inside a longer number such as 15,12.
    EXPECT_THAT(lista, HasSubstr("\r\n5,12:3;2 57\r\n"));
    EXPECT_THAT(lista, HasSubstr("\r\n839,127:7;7 8;11 100;1 29\r\n"));
    EXPECT_THAT(pillanatkep(h.munka), IsEmpty());
}

TEST(Vodtool, CodesAndMissingWriteIntoTheCurrentFolderAndReadTheNameListOfTheProgramFolder) {
    Helyszin h;
    const TerkepAdat m = kisTerkep();
    terkepIras(h.program / "vod.dat", m);
    irFajl(h.program / "vod.lst", KisNevlista);

    ASSERT_TRUE(sikerult(h.futD({"codes"})));
    const std::string kodok = olvasFajl(h.munka / "vod.txt");
    EXPECT_TRUE(azonosBajtok(JatekKodosListazas(m), kodok));
    // Each object gives a line, cell by cell and in slot order: (0, 0) has two, (5, 12) one and
    // (839, 127) three, six in all.
    EXPECT_EQ(kodok, "  0   0 T 57\r\n  0   0 T 499\r\n  5  12 T 57\r\n"
                     "839 127 O 255\r\n839 127 T 178\r\n839 127 T 31\r\n");

    ASSERT_TRUE(sikerult(h.futD({"missing"})));
    Nevlista nevek;
    NevlistaBetoltese(nevek, h.program / "vod.lst");
    const std::string hianyzok = olvasFajl(h.munka / "vod.lst.err");
    EXPECT_TRUE(azonosBajtok(HianyzoNevek(m, nevek), hianyzok));
    // The name list covers 2 57 and 4 499, so the three objects of (839, 127) remain, in slot
    // order. The category is padded to 3 characters and the number to 5.
    EXPECT_EQ(hianyzok, "  7    8\r\n 11  100\r\n  1   29\r\n");

    // The program folder got neither file.
    EXPECT_FALSE(fs::exists(h.program / "vod.txt"));
    // Both outputs go to the working folder, although the name list that missing needs was read
    // from the program folder.
    EXPECT_FALSE(fs::exists(h.program / "vod.lst.err"));
}

TEST(Vodtool, ImportRebuildsTheMapAndWritesTheErrorFileIntoTheProgramFolder) {
    Helyszin h;
    const TerkepAdat m = kisTerkep();
    terkepIras(h.program / "vod.dat", m);
    irFajl(h.program / "vod.lst", "1 29 Rozsa\r\n3 60 Forras\r\n");
    irFajl(h.program / "_qor.csv", "60 Forras\r\n29 Rozsa\r\n");
    // M 4 sets the terrain. T 29 becomes object 1 29 and T 60 becomes 3 60, both of which appear
    // in the two lists above; E 600 becomes 4 600 with no entry in either. T 31 is in neither
    // list, so it gives no object but a line in the error file.
    irFajl(h.program / "vh.txt", "5 12 M 4\r\n5 12 T 31\r\n5 12 T 29\r\n6 1 E 600\r\n7 2 T 60\r\n");

    const Futas f = h.futD({"import"});
    ASSERT_TRUE(sikerult(f));
    // Every cell but the two known ones comes out known, and those two change otherwise.
    // Terrain: (5, 12) gets 4, the six other cells with terrain lose it; objects: (0, 0) and
    // (839, 127) lose theirs, (5, 12) gets another, (6, 1) and (7, 2) get one.
    EXPECT_EQ(f.kimenet, "Megváltozott mezők: 107520 (terep 7, objektumok 5, tájegység 0, ismert 107518, jelölt 0, dátum 0)\n");

    TerkepAdat vart = m;
    // The expected result is computed from the same input files. Its error file goes to the root
    // folder, so it does not overwrite the one the program wrote, and the two can be compared.
    VhImport(vart, VhImportFajlok{h.program / "vod.lst", h.program / "_qor.csv",
                                  h.program / "vh.txt", h.gyoker / "vart_hiba.txt"});
    EXPECT_TRUE(azonosBajtok(bajtok(vart), olvasFajl(h.program / "vod.dat")));
    EXPECT_TRUE(azonosBajtok(olvasFajl(h.gyoker / "vart_hiba.txt"),
                             olvasFajl(h.program / "vh_hiba.txt")));
    // The line names the cell and the letter of the refused entry, with 0 where the input had 31.
    EXPECT_EQ(olvasFajl(h.program / "vh_hiba.txt"), "  5  12 T 0 \r\n");

    const TerkepAdat uj = terkepOlvasas(h.program / "vod.dat");
    EXPECT_EQ(uj.mezo(5, 12).terep, 4);
    // The old object 2 57 is gone: import rebuilds the objects of a cell, whereas undump adds to
    // them.
    EXPECT_EQ(slotok(uj.mezo(5, 12)), (std::vector<std::string>{"1 29"}));
    EXPECT_EQ(slotok(uj.mezo(6, 1)), (std::vector<std::string>{"4 600"}));
    EXPECT_EQ(slotok(uj.mezo(7, 2)), (std::vector<std::string>{"3 60"}));
    // Terrain and objects rebuilt, dates and marks kept, every cell known.
    EXPECT_EQ(uj.mezo(0, 0).terep, 0);
    EXPECT_THAT(slotok(uj.mezo(0, 0)), IsEmpty());
    EXPECT_EQ(uj.mezo(0, 0).datum, 1200);
    EXPECT_EQ(uj.mezo(839, 127).jelolt, 1);
    // No input line mentions this cell, yet import makes it known.
    EXPECT_EQ(uj.mezo(300, 100).ismert, 1);
    EXPECT_THAT(pillanatkep(h.munka), IsEmpty());
}

TEST(Vodtool, MergeOfEachWidthMergesTheFileOfThatWidth) {
    struct Eset {
        int W;
        int terep15Utan; // terrain of (W - 1, 0) afterwards: 15 is empty only at full width
    };
    for (const Eset e : {Eset{840, 2}, Eset{628, 15}, Eset{500, 15}, Eset{428, 15}}) {
        SCOPED_TRACE("W = " + std::to_string(e.W));
        Helyszin h;
        const TerkepAdat m = kisTerkep();
        terkepIras(h.program / "vod.dat", m);

        TerkepAdat forras;
        MezoRecord& a = forras.mezo(0, 0);
        a.terep = 5;
        // This date is later than the 1200 of the map, so the terrain 5 wins over 3. The objects
        // do not depend on that: the result below holds those of both sides.
        a.datum = 2000;
        objektum(a, 1, 6, 12);
        forras.mezo(e.W - 1, 0).terep = 2;
        // The date 1 is far older than the 5000 in the map, so the date does not explain a
        // takeover here. At width 840 the terrain 15 counts as empty and is filled with 2; at the
        // three smaller widths it is a real value and stays.
        forras.mezo(e.W - 1, 0).datum = 1;
        // The last cell of a file of W columns: a merge that stopped early or miscounted the
        // columns would miss it.
        MezoRecord& z = forras.mezo(e.W - 1, 127);
        z.terep = 8;
        z.datum = 100;
        z.ismert = 1;
        z.taj = 7;
        objektum(z, 1, 3, 9);
        // Exactly W columns, named relative to the working folder.
        terkepIras(h.munka / "forras.dat", forras, e.W);

        // The width is an argument of its own, and the file has exactly that many columns.
        ASSERT_TRUE(sikerult(h.futD({"merge", std::to_string(e.W), "forras.dat"})));

        TesztTerkep vart;
        vart.adat = m;
        vart.TerkepValtozott |= TerkepBeolvasztas(vart.adat, h.munka / "forras.dat", e.W);
        EXPECT_TRUE(azonosBajtok(bajtok(vart.adat), olvasFajl(h.program / "vod.dat")));

        const TerkepAdat uj = terkepOlvasas(h.program / "vod.dat");
        EXPECT_EQ(uj.mezo(0, 0).terep, 5);
        EXPECT_EQ(uj.mezo(0, 0).datum, 2000);
        EXPECT_EQ(slotok(uj.mezo(0, 0)), (std::vector<std::string>{"2 57", "4 499", "6 12"}));
        EXPECT_EQ(uj.mezo(e.W - 1, 0).terep, e.terep15Utan);
        // At width 840 this is (839, 127), which already has three objects; at the other widths it
        // is empty. Hence the test asks only that the new object is among them.
        EXPECT_THAT(slotok(uj.mezo(e.W - 1, 127)), ::testing::Contains("3 9"));
        EXPECT_EQ(uj.mezo(e.W - 1, 127).ismert, 1);
        // The source is only read, so it keeps the size it was written with, for example 628 *
        // 11,264 = 7,073,792 bytes.
        EXPECT_EQ(olvasFajl(h.munka / "forras.dat").size(), e.W * OszlopBajtok);
    }
}

TEST(Vodtool, MergeMarkedTakesOverOnlyTheMarkedFlags) {
    Helyszin h;
    const TerkepAdat m = kisTerkep();
    terkepIras(h.program / "vod.dat", m);
    TerkepAdat forras;
    // This is the only flag that is new to the map. (839, 127) is marked on both sides and so is
    // not counted as changed, and (0, 0) has terrain and an object but no flag, so nothing of it
    // may come over.
    forras.mezo(10, 10).jelolt = 1;
    forras.mezo(10, 10).terep = 9;
    forras.mezo(839, 127).jelolt = 1;
    forras.mezo(0, 0).terep = 1;
    objektum(forras.mezo(0, 0), 1, 5, 5);
    terkepIras(h.gyoker / "masik.dat", forras);

    const Futas f = h.futD({"merge-marked", (h.gyoker / "masik.dat").string()});
    ASSERT_TRUE(sikerult(f));
    EXPECT_EQ(f.kimenet, "Megváltozott mezők: 1 (terep 0, objektumok 0, tájegység 0, ismert 0, jelölt 1, dátum 0)\n");

    // Two expectations are checked: one from the core routine and one made by hand, which also
    // shows that terrain 9 of the source stayed behind.
    TesztTerkep vart;
    vart.adat = m;
    vart.TerkepValtozott |= JeloltBeolvasztas(vart.adat, h.gyoker / "masik.dat");
    EXPECT_TRUE(azonosBajtok(bajtok(vart.adat), olvasFajl(h.program / "vod.dat")));
    TerkepAdat kezi = m; // the one flag that comes over, set by hand
    kezi.mezo(10, 10).jelolt = 1;
    EXPECT_TRUE(azonosBajtok(bajtok(kezi), olvasFajl(h.program / "vod.dat")));
}

TEST(Vodtool, DemoWritesTheDemoWorldOnlyWhereItsFilesAreMissing) {
    TerkepAdat demo;
    DemoTerkep(demo);
    // The settings are derived from the map and the code list together, so the expected ones are
    // built from the same two.
    const Beallitasok demoBeallitasok = DemoBeallitasok(demo, DemoKodok());
    {
        SCOPED_TRACE("empty program folder");
        Helyszin h;
        ASSERT_TRUE(sikerult(h.futD({"demo"})));
        EXPECT_TRUE(azonosBajtok(bajtok(demo), olvasFajl(h.program / "vod.dat")));
        EXPECT_TRUE(azonosBajtok(DemoNevlista(), olvasFajl(h.program / "vod.lst")));
        EXPECT_TRUE(azonosBajtok(DemoKodok(), olvasFajl(h.program / KodFajl)));
        EXPECT_FALSE(fs::exists(h.program / ClassicTerkepFajl));
        EXPECT_THAT(pillanatkep(h.munka), IsEmpty());
        // The settings of the first start, as the program reads them back.
        const std::string ini = olvasFajl(h.program / "vod.ini");
        // The file is parsed and read back through the settings code, so the values are checked as
        // the program will see them and not as text.
        const Beallitasok b = BeallitasokOlvasasa(IniFajl::szovegbol(ini));
        EXPECT_EQ(b.Width, 1280);
        EXPECT_EQ(b.Height, 800);
        EXPECT_TRUE(b.NagyTerkep);
        EXPECT_FALSE(b.Classic);
        EXPECT_EQ(b.LeftCol, demoBeallitasok.LeftCol);
        EXPECT_EQ(b.TopRow, demoBeallitasok.TopRow);
        EXPECT_NE(b.LeftCol + b.TopRow, 0); // not the ice of the corner
        ASSERT_GE(b.poziciok.size(), 5u);
        EXPECT_LE(b.poziciok.size(), 8u);
        for (std::size_t i = 0; i < b.poziciok.size(); ++i) {
            EXPECT_EQ(b.poziciok[i].nev, demoBeallitasok.poziciok[i].nev);
            EXPECT_EQ(b.poziciok[i].x, demoBeallitasok.poziciok[i].x);
            EXPECT_EQ(b.poziciok[i].y, demoBeallitasok.poziciok[i].y);
        }
        // The escape ends after F6, because the next letter, l, is not a hexadecimal digit.
        EXPECT_THAT(ini, HasSubstr("=Smaragdv\xF6lgy\r\n")); // cp1250, as the program writes it
    }
    {
        SCOPED_TRACE("a user's own map and name list");
        Helyszin h;
        const TerkepAdat m = kisTerkep();
        terkepIras(h.program / "vod.dat", m);
        // Each file is judged on its own: the map and the name list exist and stay, while the
        // missing code file is still written.
        irFajl(h.program / "vod.lst", KisNevlista);
        ASSERT_TRUE(sikerult(h.futD({"demo"})));
        EXPECT_TRUE(azonosBajtok(bajtok(m), olvasFajl(h.program / "vod.dat")));
        EXPECT_EQ(olvasFajl(h.program / "vod.lst"), KisNevlista);
        EXPECT_TRUE(azonosBajtok(DemoKodok(), olvasFajl(h.program / KodFajl)));
        EXPECT_FALSE(fs::exists(h.program / "vod.ini")); // no map made, no settings either
    }
    {
        SCOPED_TRACE("a user's own vod.ini");
        Helyszin h;
        // The file sets a single value and has a comment line. It must stay byte for byte, even
        // though the demo map is newly made beside it.
        const std::string sajat = "[Main]\r\nWidth=700\r\n; mine\r\n";
        irFajl(h.program / "vod.ini", sajat);
        ASSERT_TRUE(sikerult(h.futD({"demo"})));
        EXPECT_TRUE(azonosBajtok(bajtok(demo), olvasFajl(h.program / "vod.dat")));
        EXPECT_EQ(olvasFajl(h.program / "vod.ini"), sajat);
    }
    {
        SCOPED_TRACE("--classic");
        Helyszin h;
        ASSERT_TRUE(sikerult(h.futD({"--classic", "demo"})));
        EXPECT_TRUE(azonosBajtok(bajtok(demo), olvasFajl(h.program / ClassicTerkepFajl)));
        EXPECT_FALSE(fs::exists(h.program / "vod.dat"));
        // The settings open the map that was made.
        EXPECT_TRUE(BeallitasokOlvasasa(IniFajl::betoltes(h.program / "vod.ini")).Classic);
    }
}

TEST(Vodtool, HelpListsEveryCommandAndOptionAndTouchesNothing) {
    for (const char* kapcsolo : {"--help", "-h"}) {
        SCOPED_TRACE(kapcsolo);
        Helyszin h;
        const Futas f = h.fut({kapcsolo});
        ASSERT_TRUE(sikerult(f));
        for (const char* sor :
             {"Usage: vodtool [-d DIR] [--classic] [--dry-run] COMMAND [ARG...]", "\n  -d DIR ",
              "\n  --classic ", "\n  --dry-run ", "\n  dump ", "\n  undump ", "\n  list ", "\n  codes ",
              "\n  missing ", "\n  import ", "\n  merge W FILE ", "\n  merge-marked FILE ", "\n  compare FILE ",
              "\n  demo ", "\n  backups ", "\n  restore K ", "\n  recover ", "writes: vod.txt in the current folder",
              "writes: vod.lst.err in the current folder", "exit status 1",
              "A run that only reads (--dry-run, backups) creates, changes and removes nothing"})
            EXPECT_THAT(f.kimenet, HasSubstr(sor));
        EXPECT_THAT(pillanatkep(h.gyoker.utvonal()),
                    (Pillanatkep{{"munka", "<folder>"}, {"program", "<folder>"}}));
    }
}

TEST(Vodtool, HelpThatCannotBeWrittenIsNotASuccess) {
    Helyszin h;
    const Futas f = vodtoolteszt::programFuttatas(VODTOOL_PROGRAM, {"--help"}, h.munka, "/dev/full");
    EXPECT_EQ(f.kilepesiKod, 1) << ::testing::PrintToString(f);
    EXPECT_THAT(f.hibaKimenet, HasSubstr("vodtool: the help could not be written"));
}

TEST(Vodtool, ClassicWorksOnTheClassicMapAndLeavesVodDatAlone) {
    Helyszin h;
    const TerkepAdat elo = kisTerkep();
    TerkepAdat classic;
    classic.mezo(20, 30).terep = 6;
    objektum(classic.mezo(20, 30), 1, 13, 4);
    terkepIras(h.program / "vod.dat", elo);
    terkepIras(h.program / ClassicTerkepFajl, classic);
    // The object goes into a cell that is filled in the Classic map and empty in the live one, so
    // a mix-up of the two maps would show in both.
    irFajl(h.program / "vod.txt", " 20  30 OBJEKTUM 9 3\r\n");

    ASSERT_TRUE(sikerult(h.futD({"--classic", "undump"})));
    TesztTerkep vart;
    vart.adat = classic;
    SzovegesBeolvasas(vart.adat, h.program / "vod.txt", vart.TerkepValtozott);
    EXPECT_TRUE(azonosBajtok(bajtok(vart.adat), olvasFajl(h.program / ClassicTerkepFajl)));
    EXPECT_EQ(slotok(terkepOlvasas(h.program / ClassicTerkepFajl).mezo(20, 30)),
              (std::vector<std::string>{"13 4", "9 3"}));
    EXPECT_TRUE(azonosBajtok(bajtok(elo), olvasFajl(h.program / "vod.dat")));

    ASSERT_TRUE(sikerult(h.futD({"--classic", "dump"})));
    EXPECT_EQ(olvasFajl(h.program / "vod.txt"),
              " 20  30 TEREP 6\r\n 20  30 OBJEKTUM 13 4\r\n 20  30 OBJEKTUM 9 3\r\n");
    // The live map is checked again after the dump, since a command that only reads must not write
    // it back either.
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
    EXPECT_TRUE(azonosBajtok(JatekKodosListazas(m), olvasFajl(h.gyoker / "vod.txt")));
    // This file is still the dump of the first run, which shows that codes did not write under the
    // same name in the program folder.
    EXPECT_TRUE(azonosBajtok(SzovegesKiiras(m), olvasFajl(h.program / "vod.txt")));
}

TEST(Vodtool, AMissingMapIsTheEmptyMap) {
    {
        SCOPED_TRACE("dump");
        Helyszin h;
        ASSERT_TRUE(sikerult(h.futD({"dump"})));
        EXPECT_EQ(olvasFajl(h.program / "vod.txt"), "");
        // The empty map exists only in memory during a dump; no file is made for it.
        EXPECT_FALSE(fs::exists(h.program / "vod.dat")); // not a command that writes the map
    }
    {
        SCOPED_TRACE("undump");
        Helyszin h;
        irFajl(h.program / "vod.txt", "  1   2 TEREP 4\r\n839 127 ISMERT\r\n");
        ASSERT_TRUE(sikerult(h.futD({"undump"})));
        TerkepAdat vart;
        vart.mezo(1, 2).terep = 4;
        vart.mezo(839, 127).ismert = 1;
        // The saved map is full size although it had no file before: two filled cells and zeros
        // everywhere else.
        EXPECT_TRUE(azonosBajtok(bajtok(vart), olvasFajl(h.program / "vod.dat")));
    }
    {
        SCOPED_TRACE("--classic merge-marked");
        Helyszin h;
        TerkepAdat forras;
        forras.mezo(3, 4).jelolt = 7;
        forras.mezo(3, 4).terep = 2;
        terkepIras(h.munka / "masik.dat", forras);
        ASSERT_TRUE(sikerult(h.futD({"--classic", "merge-marked", "masik.dat"})));
        TerkepAdat vart;
        vart.mezo(3, 4).jelolt = 1;
        // The flag is stored as 1 although the source holds 7, and the terrain of the source is
        // not taken.
        EXPECT_TRUE(azonosBajtok(bajtok(vart), olvasFajl(h.program / ClassicTerkepFajl)));
        EXPECT_FALSE(fs::exists(h.program / "vod.dat"));
    }
}

// A hand-made pair of maps whose differences are written out cell by cell: each part alone,
// a cell's own spare byte (no part), a slot's spare byte (objects), several parts at once.
TEST(Vodtool, CompareListsEveryDifferingCellWithItsPartsAndChangesNothing) {
    Helyszin h;
    TerkepAdat terkep = kisTerkep();
    TerkepAdat masik = terkep;
    masik.mezo(0, 0).terep = 4;                 // terrain and date
    masik.mezo(0, 0).datum = 1300;
    masik.mezo(0, 5).tartalek = 9;              // the cell's own spare byte only
    // Index 4 is slot 5, which has no object. A difference in its spare byte alone still counts as
    // a difference of the objects.
    masik.mezo(3, 7).slotok[4].tartalek = 1;    // a slot's spare byte
    masik.mezo(12, 7).taj = 2;                  // region, known, marked
    masik.mezo(12, 7).ismert = 1;
    masik.mezo(12, 7).jelolt = 1;
    objektum(masik.mezo(500, 100), 20, 17, 3);  // slot 20
    MezoRecord& m = masik.mezo(839, 127);       // every part
    // Each value differs from the one in kisTerkep: terrain 7, date 300, known 0, marked 1 and
    // region 4.
    m.terep = 1, m.datum = 1, m.ismert = 1, m.jelolt = 0, m.taj = 5;
    objektum(m, 3, 1, 30);
    terkepIras(h.program / "vod.dat", terkep);
    terkepIras(h.munka / "masik.dat", masik);
    // A longer file is read over its first 9,461,760 bytes.
    irFajl(h.munka / "hosszabb.dat", olvasFajl(h.munka / "masik.dat") + std::string(100, '\x7F'));
    // Cells come in column order and then row order. The counts are those of the parts: objects
    // differ in (3, 7), (500, 100) and (839, 127), which gives 3, and each other part differs in
    // two cells. (0, 5) is listed with no part, so it counts among the 6 cells and nowhere else.
    const std::string vart = "0;0;terep,dátum\n"
                             "0;5;\n"
                             "3;7;objektumok\n"
                             "12;7;tájegység,ismert,jelölt\n"
                             "500;100;objektumok\n"
                             "839;127;terep,objektumok,tájegység,ismert,jelölt,dátum\n"
                             "Eltérő mezők: 6 (terep 2, objektumok 3, tájegység 2, ismert 2, jelölt 2, dátum 2)\n";
    const Pillanatkep elotte = pillanatkep(h.gyoker.utvonal());
    // Both files must give the same text: the 100 bytes at the end of the longer one are neither
    // compared nor reported.
    for (const char* fajl : {"masik.dat", "hosszabb.dat"}) {
        SCOPED_TRACE(fajl);
        const Futas f = h.futD({"compare", fajl});
        ASSERT_TRUE(sikerult(f));
        EXPECT_EQ(f.kimenet, vart);
    }
    // Only read: not even a lock file is made.
    EXPECT_THAT(elteresek(elotte, pillanatkep(h.gyoker.utvonal())), IsEmpty());
    // The snapshot leaves out an empty lock file, so its absence needs this check of its own.
    EXPECT_FALSE(fs::exists(h.program / "vod.lock"));

    // The same maps: no line but the count.
    terkepIras(h.munka / "ugyanaz.dat", terkep);
    const Futas f = h.futD({"compare", "ugyanaz.dat"});
    ASSERT_TRUE(sikerult(f));
    EXPECT_EQ(f.kimenet, "Eltérő mezők: 0 (terep 0, objektumok 0, tájegység 0, ismert 0, jelölt 0, dátum 0)\n");
}

TEST(Vodtool, CompareWithAMissingMapComparesTheEmptyMapAndClassicTheClassicOne) {
    Helyszin h;
    TerkepAdat masik;
    masik.mezo(1, 2).terep = 4;
    masik.mezo(839, 0).taj = 3;
    terkepIras(h.munka / "masik.dat", masik);
    const std::string vart = "1;2;terep\n839;0;tájegység\n"
                             "Eltérő mezők: 2 (terep 1, objektumok 0, tájegység 1, ismert 0, jelölt 0, dátum 0)\n";
    // There is no vod.dat yet, so the two filled cells of the other map are the whole difference.
    Futas f = h.futD({"compare", "masik.dat"});
    ASSERT_TRUE(sikerult(f));
    EXPECT_EQ(f.kimenet, vart);
    // The live map differs everywhere but in (1, 2); the Classic one is compared.
    TerkepAdat elo;
    // Terrain in the whole of row 0 makes a mix-up visible: comparing the live map would list
    // these 840 cells and (1, 2), 841 in all, and not 0.
    for (int x = 0; x < Oszlopok; ++x) elo.mezo(x, 0).terep = 9;
    terkepIras(h.program / "vod.dat", elo);
    terkepIras(h.program / ClassicTerkepFajl, masik);
    f = h.futD({"--classic", "compare", "masik.dat"});
    ASSERT_TRUE(sikerult(f));
    EXPECT_EQ(f.kimenet, "Eltérő mezők: 0 (terep 0, objektumok 0, tájegység 0, ismert 0, jelölt 0, dátum 0)\n");
    EXPECT_FALSE(fs::exists(h.program / "vod.lock"));
}

TEST(Vodtool, CompareRefusesWhatTheMergeRefusesAndWaitsBehindAWriter) {
    Helyszin h;
    terkepIras(h.program / "vod.dat", kisTerkep());
    TerkepAdat masik = kisTerkep();
    // One column too few: 839 * 11,264 = 9,450,496 bytes, where a full map has 9,461,760.
    terkepIras(h.munka / "rovid.dat", masik, 839);
    terkepIras(h.munka / "masik.dat", masik);
    const Pillanatkep elotte = pillanatkep(h.gyoker.utvonal());
    for (const fs::path& fajl : {h.munka / "rovid.dat", h.munka / "nincs.dat"}) {
        SCOPED_TRACE(fajl.string());
        std::string vart; // the merge's words
        try {
            TerkepAdat t;
            // The expected message is taken from the exception that the marked-flag merge throws
            // for the same path. If it accepted the file, vart would stay empty and the assertion
            // below would stop the test.
            JeloltBeolvasztas(t, fajl);
        } catch (const VodHiba& hiba) {
            vart = std::string("vodtool: ") + hiba.what() + "\n";
        }
        ASSERT_FALSE(vart.empty());
        // The full path is passed because the message contains the path as it was given, and the
        // direct call above used the full path too.
        const Futas f = h.futD({"compare", fajl.string()});
        EXPECT_EQ(f.kilepesiKod, 1);
        EXPECT_EQ(f.hibaKimenet, vart);
        EXPECT_EQ(f.kimenet, "");
    }
    EXPECT_THAT(elteresek(elotte, pillanatkep(h.gyoker.utvonal())), IsEmpty());
    EXPECT_FALSE(fs::exists(h.program / "vod.lock"));
    {
        // A writer holds the folder: the run that only reads waits its turn, refused meanwhile.
        auto zar = MappaZar::megszerzes(h.program);
        // The lock is held by the test process itself until the end of this block, so the program
        // meets a folder in use by another process.
        ASSERT_TRUE(zar.has_value());
        const Futas f = h.futD({"compare", "masik.dat"});
        EXPECT_EQ(f.kilepesiKod, 1);
        EXPECT_THAT(f.hibaKimenet, HasSubstr("másik VOD ablak vagy vodtool használja"));
    }
    // The lock file stays where a writer left it, and the run goes through it.
    ASSERT_TRUE(fs::exists(h.program / "vod.lock"));
    // The lock file alone does not block a run: once the lock has been given up, the same command
    // succeeds although the file is still there.
    const Futas f = h.futD({"compare", "masik.dat"});
    ASSERT_TRUE(sikerult(f));
    EXPECT_THAT(f.kimenet, HasSubstr("Eltérő mezők: 0 "));
}

// ------------------------------------------------------------------ errors

struct HibaEset {
    const char* nev;
    // Writes what the case needs beside the full-size map vod.dat and gives the arguments.
    std::function<std::vector<std::string>(const Helyszin&)> elokeszites;
    // Each piece must occur somewhere in the message. The full text is not fixed here, because
    // paths in it depend on the temporary folder.
    std::vector<std::string> uzenetben; // the file and the cause, as they must appear on stderr
    // When set, no file of the child may grow past one byte: a write that fails even for root.
    bool irasKorlat = false;
};

std::vector<std::string> dArg(const Helyszin& h, std::vector<std::string> args) {
    // Gives the arguments back without running anything, unlike futD, so that a case can also
    // build a command line with another folder or with none.
    args.insert(args.begin(), {"-d", h.program.string()});
    return args;
}

TEST(Vodtool, EveryErrorExitsWithOneAndAMessageAndLeavesEveryFileAsItWas) {
    const TerkepAdat m = kisTerkep();
    // Eleven whole records of 88 bytes and 32 bytes of the twelfth, so the file ends inside a
    // cell.
    const std::string rovidTerkep = bajtok(m).substr(0, 1000);
    const HibaEset esetek[] = {
        {"short map",
         [&](const Helyszin& h) {
             // Replaces the full-size map that the loop wrote before calling this function.
             irFajl(h.program / "vod.dat", rovidTerkep);
             irFajl(h.program / "vod.txt", "  1   1 TEREP 2\r\n");
             return dArg(h, {"undump"});
         },
         {"program/vod.dat: olvasás a fájl végén túl", "1000 bájtos"}},
        {"short Classic map",
         [&](const Helyszin& h) {
             // The live vod.dat beside it is complete, so the error also shows that the program
             // does not turn to that one when the Classic map is bad.
             irFajl(h.program / ClassicTerkepFajl, rovidTerkep);
             irFajl(h.program / "vod.txt", "  1   1 TEREP 2\r\n");
             return dArg(h, {"--classic", "undump"});
         },
         {"program/vod_classic.dat: olvasás a fájl végén túl"}},
        {"missing merge source",
         [](const Helyszin& h) { return dArg(h, {"merge", "840", "nincs.dat"}); },
         {"nincs.dat: nem nyitható meg olvasásra: a fájl nem létezik"}},
        {"short merge source (a 500-column file for 628)",
         [&](const Helyszin& h) {
             // 500 columns are 5,632,000 bytes, while a merge of width 628 needs the 7,073,792
             // that the message names.
             terkepIras(h.munka / "forras.dat", m, 500);
             return dArg(h, {"merge", "628", "forras.dat"});
         },
         {"forras.dat: olvasás a fájl végén túl", "7073792"}},
        {"short source of the marked-flag merge",
         [&](const Helyszin& h) {
             // One column short. This merge has no width argument and needs the full 9,461,760
             // bytes.
             terkepIras(h.munka / "forras.dat", m, 839);
             return dArg(h, {"merge-marked", "forras.dat"});
         },
         {"forras.dat: olvasás a fájl végén túl", "9461760"}},
        {"bad line in vod.txt",
         [](const Helyszin& h) {
             // The first line is good and comes before the bad one, so the case also shows that a
             // text applied halfway is not saved.
             irFajl(h.program / "vod.txt", "  5  12 TEREP 9\r\n  5 x12 TEREP 4\r\n");
             return dArg(h, {"undump"});
         },
         {"program/vod.txt, 2. sor: ", "x12", "nem érvényes egész szám"}},
        {"missing vod.txt",
         [](const Helyszin& h) { return dArg(h, {"undump"}); },
         {"program/vod.txt: nem nyitható meg olvasásra: a fájl nem létezik"}},
        {"bad line in vh.txt",
         [](const Helyszin& h) {
             irFajl(h.program / "vod.lst", "1 29 Rozsa\r\n");
             irFajl(h.program / "vh.txt", "5 12 M 4\r\nx 1 E 600\r\n");
             // The error file of an earlier import must outlive a failed one, so it may not be
             // emptied before the input has been read through.
             irFajl(h.program / "vh_hiba.txt", "an earlier import's errors\r\n");
             return dArg(h, {"import"});
         },
         {"program/vh.txt, 2. sor: ", "nem érvényes egész szám"}},
        {"bad line in vod.lst (import)",
         [](const Helyszin& h) {
             // Again the fault is in the second line, so the number in the message is a real line
             // count and not always 1.
             irFajl(h.program / "vod.lst", "1 29 Rozsa\r\negy 2 Ketto\r\n");
             irFajl(h.program / "vh.txt", "5 12 M 4\r\n");
             return dArg(h, {"import"});
         },
         {"program/vod.lst, 2. sor: ", "egy", "nem érvényes egész szám"}},
        {"missing vod.lst (import)",
         [](const Helyszin& h) {
             irFajl(h.program / "vh.txt", "5 12 M 4\r\n");
             return dArg(h, {"import"});
         },
         {"program/vod.lst: nem nyitható meg olvasásra: a fájl nem létezik"}},
        {"bad line in vod.lst (missing)",
         [](const Helyszin& h) {
             // Here the number is not numeric, whereas the import case above has the fault in the
             // category; both columns are checked.
             irFajl(h.program / "vod.lst", "2 57 Rozsa\r\n4 sok Haz\r\n");
             return dArg(h, {"missing"});
         },
         {"program/vod.lst, 2. sor: ", "sok", "nem érvényes egész szám"}},
        {"the map cannot be written",
         [](const Helyszin& h) {
             // The input is valid, so the program gets as far as saving, and only the size limit
             // makes it fail.
             irFajl(h.program / "vod.txt", "  1   1 TEREP 2\r\n");
             return dArg(h, {"undump"});
         },
         {"program/vod.dat: írási hiba"}, true},
        {"the listing of the current folder cannot be written",
         [](const Helyszin& h) {
             return dArg(h, {"codes"});
         },
         {"vod.txt: írási hiba"}, true},
        {"demo whose name list cannot be written leaves no map behind",
         [](const Helyszin& h) {
             // Without a map demo would create one. The snapshot is taken after this removal, so a
             // map left behind by the failed run would be reported as added.
             fs::remove(h.program / "vod.dat");
             return dArg(h, {"demo"});
         },
         {"program/vod.lst: írási hiba"}, true},
        {"unknown command",
         [](const Helyszin& h) { return dArg(h, {"frobnicate"}); },
         {"unknown command: frobnicate"}},
        {"no command", [](const Helyszin& h) { return dArg(h, {}); }, {"no command given"}},
        {"unknown option",
         [](const Helyszin& h) { return dArg(h, {"--full", "dump"}); },
         {"unknown option: --full"}},
        {"merge without its file",
         [](const Helyszin& h) { return dArg(h, {"merge", "840"}); },
         {"usage: vodtool merge W FILE"}},
        {"merge-marked without its file",
         [](const Helyszin& h) { return dArg(h, {"merge-marked"}); },
         {"usage: vodtool merge-marked FILE"}},
        {"an argument too many",
         [](const Helyszin& h) { return dArg(h, {"dump", "vod.txt"}); },
         {"usage: vodtool dump (no arguments)"}},
        {"-d without its folder", [](const Helyszin&) { return std::vector<std::string>{"-d"}; },
         {"-d needs a folder"}},
        {"bad merge width",
         [&](const Helyszin& h) {
             // The source is a complete map, which leaves the width as the only reason for the
             // refusal.
             terkepIras(h.munka / "forras.dat", m);
             return dArg(h, {"merge", "756", "forras.dat"});
         },
         {"\"756\"", "840, 628, 500 vagy 428"}},
        {"merge width with a stray character",
         [&](const Helyszin& h) {
             // Reading digits up to the first other character would accept this as 840, so the
             // whole argument has to be checked as a number.
             terkepIras(h.munka / "forras.dat", m);
             return dArg(h, {"merge", "840x", "forras.dat"});
         },
         {"\"840x\""}},
        {"no such program folder",
         [](const Helyszin& h) {
             return std::vector<std::string>{"-d", (h.program / "nincs").string(), "dump"};
         },
         {"program/nincs: nincs ilyen mappa"}},
        {"a file named as the program folder",
         [](const Helyszin& h) {
             return std::vector<std::string>{"-d", (h.program / "vod.dat").string(), "dump"};
         },
         {"program/vod.dat: nem mappa"}},
        {"a folder where the map should be",
         [](const Helyszin& h) {
             fs::remove(h.program / "vod.dat");
             // The folder is not empty, so the snapshot would also show the loss of what is inside
             // it. The older vod.txt must stay too: a dump may not replace it before the map has
             // been read.
             fs::create_directories(h.program / "vod.dat" / "benne");
             irFajl(h.program / "vod.txt", "a regi kiiras\r\n");
             return dArg(h, {"dump"});
         },
         {"program/vod.dat: nem közönséges fájl"}},
        {"a folder where the Classic map should be",
         [](const Helyszin& h) {
             // An existing entry that is not a file is an error, unlike a missing map, which would
             // count as empty.
             fs::create_directories(h.program / ClassicTerkepFajl);
             irFajl(h.program / "vod.txt", "  1   1 TEREP 2\r\n");
             return dArg(h, {"--classic", "undump"});
         },
         {"program/vod_classic.dat: nem közönséges fájl"}},
        {"program folder that cannot be looked at (a link to itself)",
         [](const Helyszin& h) {
             // The target is relative to the folder of the link, so the link points to itself.
             // Looking up its status fails with an error, which is a different case from a missing
             // folder or a file in its place.
             fs::create_symlink("hurok", h.munka / "hurok");
             return std::vector<std::string>{"-d", "hurok", "dump"};
         },
         {"cannot use the folder hurok: "}},
    };

    for (const HibaEset& e : esetek) {
        SCOPED_TRACE(e.nev);
        Helyszin h;
        // The full map is written first, so that a case can then shorten, replace or remove it.
        terkepIras(h.program / "vod.dat", m);
        const std::vector<std::string> args = e.elokeszites(h);
        // Taken once the case has prepared its files, so only what the program does can appear as
        // a difference.
        const Pillanatkep elotte = pillanatkep(h.gyoker.utvonal());

        std::optional<vodteszt::FajlMeretKorlat> korlat;
        // The limit is set just before the run and lifted right after it, so preparing the files
        // and checking the results are not affected.
        if (e.irasKorlat) korlat.emplace(1);
        const Futas f = h.fut(args);
        korlat.reset();

        EXPECT_EQ(f.kilepesiKod, 1) << ::testing::PrintToString(f);
        // A failed write has to come back as an ordinary error with a message, not end the program
        // by a signal.
        EXPECT_EQ(f.jelzes, 0);
        EXPECT_THAT(f.hibaKimenet, ::testing::StartsWith("vodtool: "));
        for (const auto& resz : e.uzenetben) EXPECT_THAT(f.hibaKimenet, HasSubstr(resz));
        EXPECT_EQ(f.kimenet, "");
        // Added, removed and changed names all count, so a temporary file left behind after an
        // error fails the case too.
        EXPECT_THAT(elteresek(elotte, pillanatkep(h.gyoker.utvonal())), IsEmpty());
    }
}

} // namespace
