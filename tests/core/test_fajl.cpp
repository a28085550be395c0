// The file layer: exclusive temporary files, kept permission bits, writes through links, the
// two-step replace, the cleanup of stale temporaries, the folder lock, and inputs that are
// not regular files.
// POSIX only (FIFOs, permission bits, links, fork, setrlimit); the Windows file layer brings
// cases of its own.
#ifndef _WIN32

#include "io/JoinmapUnit.h"
#include "io/VhImport.h"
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
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace vod;
using vodteszt::irFajl;
using vodteszt::mappaTartalma;
using vodteszt::olvasFajl;
using vodteszt::TempMappa;
using ::testing::HasSubstr;

namespace fs = std::filesystem;

namespace {

// Takes the length from TerkepBajtok, so zero bytes do not end the string. Callers compare with ==
// inside EXPECT_TRUE, because EXPECT_EQ would print two whole maps on a failure.
std::string terkepBajtok(const TerkepAdat& a) {
    return std::string(reinterpret_cast<const char*>(a.bajtok()), TerkepBajtok);
}

// Marks an early cell and the last one, so a file that is cut short or shifted does not compare
// equal. Different terep values give maps with different bytes.
TerkepAdat mintaTerkep(std::uint8_t terep) {
    TerkepAdat a;
    a.mezo(3, 4).terep = terep;
    a.mezo(839, 127).taj = 77;
    return a;
}

// stat follows links, so for a link this gives the bits of the file it names. The mask drops the
// file type and keeps the permission bits with setuid, setgid and sticky.
mode_t jogok(const fs::path& f) {
    struct stat st {};
    EXPECT_EQ(::stat(f.c_str(), &st), 0) << f;
    return st.st_mode & 07777;
}

// The temporary names in a folder.
std::vector<std::string> ideiglenesek(const fs::path& mappa) {
    std::vector<std::string> v;
    for (const auto& n : mappaTartalma(mappa))
        if (ideiglenesNev(n)) v.push_back(n);
    return v;
}

} // namespace

// ---- temporary names ----

TEST(Fajl, TemporaryNamesAreRecognisedAndNothingElse) {
    // The accepted form is a dot, the target's name, a dot, exactly six letters or digits, and
    // .tmp. The cleanup deletes by this pattern, so each false row stands for a file that a looser
    // match would put at risk.
    struct Eset {
        const char* nev;
        bool ideiglenes;
    } esetek[] = {
        {".vod.dat.Ab3xYz.tmp", true},
        {".vod.ini.000000.tmp", true},
        {".vh_hiba.txt.zzzzzz.tmp", true},
        {"vod.dat.tmp", false},          // the fixed name of old versions: not ours to remove
        {"vod.dat.1", false},            // numbered backups
        {"vod.dat.12", false},
        {".vod.dat.Ab3xY.tmp", false},   // five characters
        {".vod.dat.Ab3xYzz.tmp", false}, // seven
        {".vod.dat.Ab-xYz.tmp", false},
        {".vod.datAb3xYz.tmp", false},   // no dot before the random part
        {"vod.dat.Ab3xYz.tmp", false},   // no leading dot
        {"..Ab3xYz.tmp", false},         // no name
        {".vod.dat.Ab3xYz.tmp.bak", false},
        {".vod.dat.Ab3xYz.TMP", false},
        {"jegyzet.tmp", false},
    };
    for (const auto& e : esetek) EXPECT_EQ(ideiglenesNev(e.nev), e.ideiglenes) << e.nev;
}

TEST(Fajl, PlantedLinkAtTheOldTemporaryNameDoesNotRedirectTheSave) {
    TempMappa mappa;
    TempMappa mashol;
    irFajl(mashol / "idegen.dat", "idegen tartalom");
    // A save that opened the fixed name vod.dat.tmp would follow this link and overwrite the file
    // in the other folder.
    fs::create_symlink(mashol / "idegen.dat", mappa / "vod.dat.tmp");

    const TerkepAdat adat = mintaTerkep(9);
    TerkepMentese(adat, mappa / "vod.dat");

    EXPECT_EQ(olvasFajl(mashol / "idegen.dat"), "idegen tartalom");
    EXPECT_TRUE(olvasFajl(mappa / "vod.dat") == terkepBajtok(adat));
    EXPECT_TRUE(fs::is_symlink(mappa / "vod.dat.tmp"));
    EXPECT_EQ(mappaTartalma(mappa.utvonal()), (std::vector<std::string>{"vod.dat", "vod.dat.tmp"}));
}

TEST(Fajl, EveryPendingWriteHasATemporaryOfItsOwnAndADiscardLeavesTheTarget) {
    TempMappa mappa;
    irFajl(mappa / "vod.ini", "regi");
    {
        // Both writes are open on the same target at once. The temporaries exist as soon as the
        // objects are built, while the target keeps its old content until a commit.
        AtomikusIras elso(mappa / "vod.ini", std::string_view("elso"));
        AtomikusIras masodik(mappa / "vod.ini", std::string_view("masodik"));
        const auto t = ideiglenesek(mappa.utvonal());
        ASSERT_EQ(t.size(), 2u);
        EXPECT_NE(t[0], t[1]);
        for (const auto& n : t) EXPECT_EQ(n.rfind(".vod.ini.", 0), 0u) << n;
        EXPECT_EQ(olvasFajl(mappa / "vod.ini"), "regi");
        // Discarding the second write must remove its own temporary and leave the first one's, so
        // the count goes from two to one and the first can still be committed.
        masodik.elvetes();
        EXPECT_EQ(ideiglenesek(mappa.utvonal()).size(), 1u);
        elso.veglegesites();
        EXPECT_EQ(olvasFajl(mappa / "vod.ini"), "elso");
        // The destructor of a write that was never committed removes its temporary.
        AtomikusIras harmadik(mappa / "vod.ini", std::string_view("harmadik"));
    }
    EXPECT_EQ(olvasFajl(mappa / "vod.ini"), "elso");
    EXPECT_EQ(mappaTartalma(mappa.utvonal()), std::vector<std::string>{"vod.ini"});
}

// A write in pieces puts them one after the other; a failure while the pieces are made
// removes the temporary and leaves the target as it was.
TEST(Fajl, WriteInPiecesAndAFailureWhileMakingThem) {
    TempMappa mappa;
    irFajl(mappa / "vod.txt", "regi");
    // The middle piece is far longer than its neighbours, so a write that handles just short
    // pieces would show up. The lambda hands out views into this vector, which therefore has to
    // outlive the write; an empty view ends it.
    const std::vector<std::string> darabok = {"elso ", std::string(70000, 'x'), "|vege"};
    std::size_t i = 0;
    AtomikusIras(mappa / "vod.txt", [&] {
        return i < darabok.size() ? std::string_view(darabok[i++]) : std::string_view();
    }).veglegesites();
    EXPECT_EQ(olvasFajl(mappa / "vod.txt"), "elso " + std::string(70000, 'x') + "|vege");

    int hivas = 0;
    // The first call delivers "uj" and the second throws, so the constructor fails with data
    // already in the temporary. No object comes into being whose destructor could clean up, so the
    // constructor has to remove the file itself.
    EXPECT_THROW(AtomikusIras(mappa / "vod.txt",
                              [&]() -> std::string_view {
                                  if (++hivas == 2) throw VodHiba("nincs tovabb");
                                  return "uj";
                              }),
                 VodHiba);
    EXPECT_EQ(olvasFajl(mappa / "vod.txt"), "elso " + std::string(70000, 'x') + "|vege");
    EXPECT_EQ(mappaTartalma(mappa.utvonal()), std::vector<std::string>{"vod.txt"});
}

TEST(Fajl, AFileWrittenPieceByPieceReplacesTheTargetOnlyWhenCommitted) {
    TempMappa mappa;
    irFajl(mappa / "kep.png", "regi");
    {
        AtomikusIras iras(mappa / "kep.png", std::string_view("eleje-"));
        // The second argument is the number of bytes without the terminating zero: 7 for "kozepe-"
        // and 4 for "vege".
        iras.hozzaIras("kozepe-", 7);
        iras.hozzaIras("vege", 4);
        EXPECT_EQ(olvasFajl(mappa / "kep.png"), "regi");
        iras.veglegesites();
    }
    EXPECT_EQ(olvasFajl(mappa / "kep.png"), "eleje-kozepe-vege");
    {
        // Stopped half-way: the target stays, and no piece of the new file is left.
        AtomikusIras iras(mappa / "kep.png", nullptr, 0);
        // The block ends without veglegesites, so it is the destructor that has to drop the
        // half-written file.
        iras.hozzaIras("felig", 5);
    }
    EXPECT_EQ(olvasFajl(mappa / "kep.png"), "eleje-kozepe-vege");
    EXPECT_EQ(mappaTartalma(mappa.utvonal()), std::vector<std::string>{"kep.png"});
}

// ---- permission bits and links ----

TEST(Fajl, SaveKeepsTheTargetsPermissionBits) {
    for (mode_t m : {mode_t{0600}, mode_t{0640}, mode_t{0604}, mode_t{0755}}) {
        TempMappa mappa;
        irFajl(mappa / "vod.dat", "regi");
        // chmod sets the bits exactly, whereas bits given at creation are reduced by the umask.
        ASSERT_EQ(::chmod((mappa / "vod.dat").c_str(), m), 0);
        TerkepMentese(mintaTerkep(1), mappa / "vod.dat");
        EXPECT_EQ(jogok(mappa / "vod.dat"), m) << std::oct << m;
        // The old content was four bytes long, so the full map size proves that the save really
        // wrote and the bits are not just those of an untouched file.
        EXPECT_EQ(fs::file_size(mappa / "vod.dat"), TerkepBajtok);
    }
}

// A copy that stands for another file takes that file's bits, whatever the target had.
TEST(Fajl, AWriteWithAModelTakesTheModelsPermissionBits) {
    TempMappa mappa;
    irFajl(mappa / "minta", "x");
    ASSERT_EQ(::chmod((mappa / "minta").c_str(), 0600), 0);
    // The model may itself be a link; what counts then are the bits of the file it names, here
    // 0600.
    fs::create_symlink(mappa / "minta", mappa / "hivatkozas");
    // The umask belongs to the whole process, so it is fixed for a known result and put back
    // before the checks. Under 022 a new file would normally get 0644, which makes 0600 a sign
    // that the model was used.
    const mode_t regi = ::umask(022);
    AtomikusIras(mappa / "uj", "masolat", mappa / "hivatkozas").veglegesites();
    irFajl(mappa / "meglevo", "regi");
    ASSERT_EQ(::chmod((mappa / "meglevo").c_str(), 0666), 0);
    AtomikusIras(mappa / "meglevo", "masolat", mappa / "minta").veglegesites();
    ::umask(regi);
    EXPECT_EQ(jogok(mappa / "uj"), mode_t{0600});
    EXPECT_EQ(jogok(mappa / "meglevo"), mode_t{0600});
    EXPECT_EQ(olvasFajl(mappa / "meglevo"), "masolat");
}

TEST(Fajl, NewFileGetsTheUsualPermissionBits) {
    TempMappa mappa;
    // With the umask at 022 the usual request of 0666 becomes 0644. Without fixing it the result
    // would depend on the environment of the test run.
    const mode_t regi = ::umask(022);
    fajlIrasAtomikus(mappa / "vod.txt", std::string_view("x"));
    ::umask(regi);
    EXPECT_EQ(jogok(mappa / "vod.txt"), mode_t{0644});
}

TEST(Fajl, SaveWritesThroughALinkIntoTheFolderOfTheFileItNames) {
    TempMappa mappa;
    TempMappa valodi;
    fs::create_directory(valodi / "terkepek");
    const TerkepAdat regi = mintaTerkep(2);
    fs::path cel = valodi / "terkepek" / "sajat.dat";
    irFajl(cel, terkepBajtok(regi));
    ASSERT_EQ(::chmod(cel.c_str(), 0600), 0);
    // A chain: vod.dat -> masik.dat (relative, in the same folder) -> the real file elsewhere.
    fs::create_symlink(cel, mappa / "masik.dat");
    // A relative link is resolved from the folder that holds it, not from the working directory of
    // the process.
    fs::create_symlink("masik.dat", mappa / "vod.dat");

    TerkepAdat adat;
    TerkepBetoltese(adat, mappa / "vod.dat");
    EXPECT_TRUE(terkepBajtok(adat) == terkepBajtok(regi));
    const TerkepAdat uj = mintaTerkep(11);
    TerkepMentese(uj, mappa / "vod.dat");

    EXPECT_TRUE(fs::is_symlink(mappa / "vod.dat"));
    EXPECT_EQ(fs::read_symlink(mappa / "vod.dat"), fs::path("masik.dat"));
    EXPECT_TRUE(fs::is_symlink(mappa / "masik.dat"));
    EXPECT_TRUE(olvasFajl(cel) == terkepBajtok(uj));
    EXPECT_EQ(jogok(cel), mode_t{0600});
    // The temporary must be gone from the real file's folder as well as from the folder of the
    // links, so both listings are compared in full.
    EXPECT_EQ(mappaTartalma(valodi / "terkepek"), std::vector<std::string>{"sajat.dat"});
    EXPECT_EQ(mappaTartalma(mappa.utvonal()), (std::vector<std::string>{"masik.dat", "vod.dat"}));
}

TEST(Fajl, LinkToAMissingFileCreatesThatFile) {
    TempMappa mappa;
    TempMappa valodi;
    // The folder exists but uj.ini does not, so the link dangles: the write has to create the file
    // it names and leave the link in place.
    fs::create_symlink(valodi / "uj.ini", mappa / "vod.ini");
    fajlIrasAtomikus(mappa / "vod.ini", std::string_view("[Main]\r\n"));
    EXPECT_TRUE(fs::is_symlink(mappa / "vod.ini"));
    EXPECT_EQ(olvasFajl(valodi / "uj.ini"), "[Main]\r\n");
}

// ---- the error list of the import after the map ----

namespace {

struct ImportMappa {
    TempMappa mappa;
    ImportMappa() {
        irFajl(mappa / "vod.lst", "1 40 Rozsa\r\n");
        // One record placed, one not (code 5 is unknown): the error list gets one line.
        irFajl(mappa / "vh.txt", "3 4 T 40\r\n5 6 T 5\r\n");
        // The old list serves as a marker: as long as it can be read back, the import has not
        // replaced it.
        irFajl(mappa / "vh_hiba.txt", "regi lista\r\n");
    }
};

} // namespace

TEST(Fajl, ImportPutsItsErrorListInPlaceOnlyAfterTheMap) {
    ImportMappa m;
    TerkepAdat adat;
    std::string hibaAMentesKozben;
    // The callback stands where the map would be saved and receives the map with the import
    // already applied. Reading the list inside it catches the state between the two steps.
    VhImport(adat, m.mappa.utvonal(), [&](const TerkepAdat& uj) {
        hibaAMentesKozben = olvasFajl(m.mappa / "vh_hiba.txt");
        EXPECT_EQ(uj.mezo(3, 4).slotok[0].kategoria, 1);
    });
    EXPECT_EQ(hibaAMentesKozben, "regi lista\r\n");
    // The rejected record "5 6 T 5" comes back with its coordinates padded to three places and a
    // space before the line end.
    EXPECT_EQ(olvasFajl(m.mappa / "vh_hiba.txt"), "  5   6 T 5 \r\n");
    EXPECT_EQ(adat.mezo(3, 4).slotok[0].kategoria, 1);
    EXPECT_TRUE(ideiglenesek(m.mappa.utvonal()).empty());
}

TEST(Fajl, ImportWhoseMapWriteFailsLeavesTheErrorListAndTheStore) {
    ImportMappa m;
    TerkepAdat adat = mintaTerkep(5);
    const std::string elotte = terkepBajtok(adat);
    // The callback fails as a full disk would. The caller's store must keep its old bytes too, so
    // it may take over the imported map only once the callback has returned.
    EXPECT_THROW(VhImport(adat, m.mappa.utvonal(),
                          [&](const TerkepAdat&) { fajlHiba(m.mappa / "vod.dat", "írási hiba"); }),
                 VodHiba);
    EXPECT_EQ(olvasFajl(m.mappa / "vh_hiba.txt"), "regi lista\r\n");
    EXPECT_TRUE(terkepBajtok(adat) == elotte);
    EXPECT_TRUE(ideiglenesek(m.mappa.utvonal()).empty());
}

// ---- stale temporaries ----

TEST(Fajl, CleanupRemovesOnlyStaleTemporariesOfItsOwnPattern) {
    TempMappa mappa;
    TempMappa kint;
    irFajl(kint / "kint.txt", "kint");
    // Names expected to survive, including the link and the folder whose names do fit the
    // temporary pattern: the cleanup has to look at the kind of entry as well as at its name.
    const std::vector<std::string> maradnak = {
        ".vod.dat.Ab3xY.tmp", ".vod.dat.Ab3xYz.tmp.bak", ".vod.ini.QQQQQQ.tmp", ".vod.txt.ZZZZZZ.tmp",
        "jegyzet.tmp", "vod.dat", "vod.dat.1", "vod.dat.2", "vod.dat.tmp", "vod.ini", "vod.lock"};
    for (const char* n : {".vod.dat.Ab3xY.tmp", ".vod.dat.Ab3xYz.tmp.bak", "jegyzet.tmp", "vod.dat",
                          "vod.dat.1", "vod.dat.2", "vod.dat.tmp", "vod.ini", "vod.lock"})
        irFajl(mappa / n, n);
    fs::create_symlink(kint / "kint.txt", mappa / ".vod.ini.QQQQQQ.tmp"); // a link: never ours
    fs::create_directory(mappa / ".vod.txt.ZZZZZZ.tmp");                 // a folder: never ours
    irFajl(mappa / ".vod.dat.Ab3xYz.tmp", "egy megolt mentes maradeka");
    irFajl(mappa / ".vh_hiba.txt.000000.tmp", "egy masik");
    // A write still in progress keeps its temporary.
    AtomikusIras folyamatban(mappa / "vod.ini", std::string_view("uj"));
    // The name of the open write has a random part, so it is read from the folder before the
    // cleanup runs.
    const auto sajat = ideiglenesek(mappa.utvonal());

    ideiglenesekTorlese(mappa.utvonal());

    // From the names noted before, the filter drops the two stale files, which must be gone, and
    // the link and the folder, which maradnak already holds. What is left to add is the temporary
    // of the open write.
    std::vector<std::string> vart = maradnak;
    for (const auto& n : sajat)
        if (n != ".vod.dat.Ab3xYz.tmp" && n != ".vh_hiba.txt.000000.tmp" && n != ".vod.ini.QQQQQQ.tmp" &&
            n != ".vod.txt.ZZZZZZ.tmp")
            vart.push_back(n);
    // The random name was appended at the end, so the list has to be sorted again before it is
    // compared with the folder's content.
    std::sort(vart.begin(), vart.end());
    EXPECT_EQ(mappaTartalma(mappa.utvonal()), vart);
    EXPECT_EQ(olvasFajl(kint / "kint.txt"), "kint");
    EXPECT_EQ(olvasFajl(mappa / "vod.dat.1"), "vod.dat.1");
    folyamatban.veglegesites();
    EXPECT_EQ(olvasFajl(mappa / "vod.ini"), "uj");
}

// ---- the folder lock ----

TEST(Fajl, FolderLockHasOneHolderAtATimeAndItsFileStays) {
    TempMappa mappa;
    TempMappa masik;
    {
        auto elso = MappaZar::megszerzes(mappa.utvonal());
        ASSERT_TRUE(elso.has_value());
        // A second attempt is refused even within the same process, and the refusal is an empty
        // optional, not an exception.
        EXPECT_FALSE(MappaZar::megszerzes(mappa.utvonal()).has_value());
        // Another folder has a lock of its own.
        EXPECT_TRUE(MappaZar::megszerzes(masik.utvonal()).has_value());
        // Moving hands the lock over: destroying the emptied source on the next line must not
        // release it. The lock is freed when atvett leaves the block, and the attempt after it
        // succeeds.
        MappaZar atvett = std::move(*elso);
        elso.reset();
        EXPECT_FALSE(MappaZar::megszerzes(mappa.utvonal()).has_value());
    }
    EXPECT_TRUE(MappaZar::megszerzes(mappa.utvonal()).has_value());
    EXPECT_TRUE(fs::is_regular_file(mappa / "vod.lock"));
}

TEST(Fajl, FolderLockRefusesALinkPlantedAsItsFile) {
    TempMappa mappa;
    TempMappa kint;
    irFajl(kint / "celpont", "erintetlen");
    fs::create_symlink(kint / "celpont", mappa / "vod.lock");
    // A link is an error rather than a lock held by someone else, so it has to arrive as an
    // exception that names the lock file, not as an empty optional.
    try {
        (void)MappaZar::megszerzes(mappa.utvonal());
        FAIL() << "a link in the place of the lock file must be refused";
    } catch (const VodHiba& h) {
        EXPECT_THAT(h.what(), HasSubstr((mappa / "vod.lock").string()));
    }
    EXPECT_EQ(olvasFajl(kint / "celpont"), "erintetlen");
}

// ---- inputs that are not regular files ----

namespace {

// A FIFO in place of a file: a read that waits for a writer would hang the test, so a
// watchdog ends the process instead (the test then fails rather than blocks).
struct Fifo {
    // The alarm is a single timer for the whole process: a second Fifo alive at the same time
    // would restart it, and the first one destroyed would cancel it for both. The tests therefore
    // keep one at a time.
    fs::path ut;
    explicit Fifo(fs::path p) : ut(std::move(p)) {
        EXPECT_EQ(::mkfifo(ut.c_str(), 0644), 0) << ut;
        ::alarm(20);
    }
    // Cancels the watchdog, which would otherwise end the process during a later test.
    ~Fifo() { ::alarm(0); }
};

} // namespace

TEST(Fajl, FifoAsAnyInputIsRefusedWithAMessageNamingIt) {
    struct Eset {
        const char* nev;
        std::function<void(const fs::path&)> olvas;
    } esetek[] = {
        {"vod.dat", [](const fs::path& f) { TerkepAdat a; TerkepBetoltese(a, f); }},
        {"vod.ini", [](const fs::path& f) { (void)IniFajl::betoltes(f); }},
        {"vod.lst", [](const fs::path& f) { Nevlista n; NevlistaBetoltese(n, f); }},
        {"vod_eletsik_kod.dat", [](const fs::path& f) { FlagTerkep k; KodokBetoltese(k, f); }},
        {"vod.txt", [](const fs::path& f) { (void)fajlBeolvasas(f); }},
        {"forras840.dat", [](const fs::path& f) { TesztTerkep t; t.TerkepValtozott |= TerkepBeolvasztas(t.adat, f, 840); }},
        {"forras428.dat", [](const fs::path& f) { TesztTerkep t; t.TerkepValtozott |= TerkepBeolvasztas(t.adat, f, 428); }},
        {"jelolt.dat", [](const fs::path& f) { TesztTerkep t; t.TerkepValtozott |= JeloltBeolvasztas(t.adat, f); }},
    };
    // Each reader gets a folder and a FIFO of its own. A reader that returns normally is recorded
    // with the non-fatal ADD_FAILURE, so the remaining ones are still tried.
    for (const auto& e : esetek) {
        TempMappa mappa;
        Fifo fifo(mappa / e.nev);
        // Callers may treat a missing file as a normal case, so a FIFO reported as missing could
        // be passed over without the error expected below.
        EXPECT_TRUE(fajlLetezik(fifo.ut)) << "a FIFO must not count as a missing file: " << e.nev;
        try {
            e.olvas(fifo.ut);
            ADD_FAILURE() << e.nev << " read from a FIFO";
        } catch (const VodHiba& h) {
            EXPECT_THAT(h.what(), HasSubstr(fifo.ut.string())) << e.nev;
            EXPECT_THAT(h.what(), HasSubstr("nem közönséges fájl")) << e.nev;
        }
    }
}

TEST(Fajl, FifoAsImportInputIsRefusedAndNothingIsWritten) {
    for (const char* nev : {"vh.txt", "vod.lst", "_qor.csv"}) {
        ImportMappa m;
        // ImportMappa creates no _qor.csv; fs::remove just returns false for a missing file, so
        // the same line serves all three names.
        fs::remove(m.mappa / nev);
        Fifo fifo(m.mappa / nev);
        TerkepAdat adat = mintaTerkep(4);
        const std::string elotte = terkepBajtok(adat);
        // No save callback is given here; the refusal must come before the store or the old error
        // list is touched.
        EXPECT_THROW(VhImport(adat, m.mappa.utvonal()), VodHiba) << nev;
        EXPECT_TRUE(terkepBajtok(adat) == elotte) << nev;
        EXPECT_EQ(olvasFajl(m.mappa / "vh_hiba.txt"), "regi lista\r\n") << nev;
    }
}

TEST(Fajl, FifoAsTheMapIsNeitherLoadedNorReplaced) {
    TempMappa mappa;
    Fifo fifo(mappa / "vod.dat");
    try {
        TerkepMentese(mintaTerkep(3), fifo.ut);
        FAIL() << "a FIFO must not be replaced by a save";
    } catch (const VodHiba& h) {
        EXPECT_THAT(h.what(), HasSubstr(fifo.ut.string()));
        EXPECT_THAT(h.what(), HasSubstr("nem közönséges fájl"));
    }
    struct stat st {};
    // lstat looks at the entry itself, so a link put in place of the FIFO would not pass.
    // Replacing by rename would succeed on a FIFO, which is why the save has to check the kind of
    // target first.
    ASSERT_EQ(::lstat(fifo.ut.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    // The refused save must leave no temporary next to the FIFO.
    EXPECT_EQ(mappaTartalma(mappa.utvonal()), std::vector<std::string>{"vod.dat"});
}

#endif // _WIN32
