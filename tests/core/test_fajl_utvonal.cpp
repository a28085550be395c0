// Folder and file names with Hungarian letters through every kind of file routine (they are
// wide paths on Windows, bytes elsewhere), and the Windows file layer's own cases.

#include "model/Fajl.h"
#include "model/Hiba.h"
#include "model/Terkep.h"
#include "tests/core/TempMappa.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

using namespace vod;
using vodteszt::irFajl;
using vodteszt::mappaTartalma;
using vodteszt::olvasFajl;
using vodteszt::TempMappa;
using ::testing::HasSubstr;

namespace fs = std::filesystem;

namespace {

// The u8 literal is UTF-8 whatever the compiler's character set, and fs::path converts it to the
// platform's own form. Besides accented letters the name holds an en dash and Ő and Ű, which
// Latin-1 lacks, so a detour through a narrow Western code page would spoil it.
const fs::path MagyarNev(u8"Térképek – árvíztűrő ŐŰ");

// The UTF-8 bytes of the name, as messages carry it.
std::string utf8(const fs::path& p) {
    // u8string gives char8_t units, which do not convert to std::string by themselves, so the
    // bytes are copied one by one without recoding.
    const std::u8string s = p.u8string();
    return std::string(s.begin(), s.end());
}

} // namespace

TEST(FajlUtvonal, HungarianFolderNamesWorkForEveryFileRoutine) {
    TempMappa gyoker;
    const fs::path mappa = gyoker.utvonal() / MagyarNev;
    fs::create_directories(mappa);

    // Saving and loading go through two separate stores, so the 9 can come back only through the
    // file.
    TerkepAdat adat;
    adat.mezo(5, 6).terep = 9;
    TerkepMentese(adat, mappa / u8"vod.dat");
    TerkepAdat vissza;
    TerkepBetoltese(vissza, mappa / u8"vod.dat");
    EXPECT_EQ(vissza.mezo(5, 6).terep, 9);

    fajlIrasAtomikus(mappa / u8"jegyzet ő.txt", std::string_view("elso\r\n"));
    EXPECT_EQ(fajlBeolvasas(mappa / u8"jegyzet ő.txt"), "elso\r\n");
    EXPECT_TRUE(fajlLetezik(mappa / u8"jegyzet ő.txt"));

    {
        // The lock lives in its own block, so it is released before the cleanup below. A second
        // request is refused even within the same process while zar holds it.
        auto zar = MappaZar::megszerzes(mappa);
        ASSERT_TRUE(zar.has_value());
        EXPECT_FALSE(MappaZar::megszerzes(mappa).has_value());
    }
    // The name has the shape of a temporary left by a save: a leading dot, the target's name with
    // its own Hungarian letters, six random characters and the ending.
    irFajl(mappa / u8".térkép.dat.AbCd12.vod-ideiglenes.tmp", "egy megolt mentes maradeka");
    ideiglenesekTorlese(mappa);
    // The leftover is gone, while vod.lock stays in the folder after its lock was released. The
    // list is compared in order, so the names stand here sorted by their bytes.
    EXPECT_EQ(mappaTartalma(mappa), (std::vector<std::string>{utf8(u8"jegyzet ő.txt"), "vod.dat", "vod.lock"}));

    // A message names the folder in UTF-8, the encoding of every message.
    try {
        (void)fajlBeolvasas(mappa / u8"nincs.lst");
        FAIL() << "a missing file must be reported";
    } catch (const VodHiba& h) {
        EXPECT_THAT(h.what(), HasSubstr(utf8(MagyarNev / u8"nincs.lst")));
        EXPECT_THAT(h.what(), HasSubstr("a fájl nem létezik"));
    }
}

TEST(FajlUtvonal, AnArgumentNamesThePathOfItsUtf8Text) {
    EXPECT_EQ(argumentumUtvonal(utf8(MagyarNev / u8"vod.dat")), MagyarNev / u8"vod.dat");
    // Paths are compared element by element without resolving "..", so the argument has to come
    // back unnormalised.
    EXPECT_EQ(argumentumUtvonal("../program/forras840.dat"), fs::path("../program/forras840.dat"));
}

#ifdef _WIN32

namespace {

// On failure the call returns INVALID_FILE_ATTRIBUTES, which has each bit set, so testing one bit
// tells something only about a file that exists.
DWORD attributumok(const fs::path& f) { return ::GetFileAttributesW(f.c_str()); }

std::vector<std::string> ideiglenesek(const fs::path& mappa) {
    std::vector<std::string> v;
    for (const auto& n : mappaTartalma(mappa))
        if (ideiglenesNev(n)) v.push_back(n);
    return v;
}

} // namespace

TEST(FajlWindows, FolderLockHasOneHolderAtATime) {
    TempMappa mappa;
    {
        auto elso = MappaZar::megszerzes(mappa.utvonal());
        ASSERT_TRUE(elso.has_value());
        EXPECT_FALSE(MappaZar::megszerzes(mappa.utvonal()).has_value());
        // Ownership moves to atvett, and destroying the emptied elso must not release the lock.
        // The request after it is therefore still refused.
        MappaZar atvett = std::move(*elso);
        elso.reset();
        EXPECT_FALSE(MappaZar::megszerzes(mappa.utvonal()).has_value());
    }
    // With the block left, atvett is destroyed and the folder can be locked again. The lock file
    // itself remains.
    EXPECT_TRUE(MappaZar::megszerzes(mappa.utvonal()).has_value());
    EXPECT_TRUE(fs::is_regular_file(mappa / "vod.lock"));
}

TEST(FajlWindows, CleanupLeavesAWriteInProgressAndRemovesAStaleOne) {
    TempMappa mappa;
    irFajl(mappa / ".vod.dat.Ab3xYz.tmp", "egy megolt mentes maradeka");
    irFajl(mappa / "vod.dat.tmp", "nem a mienk");
    // The constructor already creates the temporary of this write, but vod.ini gets its text only
    // at veglegesites. That makes two temporaries with the planted leftover; "vod.dat.tmp" does
    // not count, as ideiglenesNev does not accept its name.
    AtomikusIras folyamatban(mappa / "vod.ini", std::string_view("uj"));
    const auto sajat = ideiglenesek(mappa.utvonal());
    ASSERT_EQ(sajat.size(), 2u);

    ideiglenesekTorlese(mappa.utvonal());

    std::vector<std::string> maradt = ideiglenesek(mappa.utvonal());
    ASSERT_EQ(maradt.size(), 1u);
    // The survivor must be the temporary of the open write, or veglegesites below would have
    // nothing to put in place.
    EXPECT_NE(maradt[0], ".vod.dat.Ab3xYz.tmp");
    EXPECT_EQ(olvasFajl(mappa / "vod.dat.tmp"), "nem a mienk");
    folyamatban.veglegesites();
    EXPECT_EQ(olvasFajl(mappa / "vod.ini"), "uj");
    EXPECT_TRUE(ideiglenesek(mappa.utvonal()).empty());
}

TEST(FajlWindows, SaveKeepsAHiddenFileHiddenAndRefusesAReadOnlyOne) {
    TempMappa mappa;
    irFajl(mappa / "vod.ini", "regi");
    ASSERT_TRUE(::SetFileAttributesW((mappa / "vod.ini").c_str(), FILE_ATTRIBUTE_HIDDEN));
    // The save has to carry the hidden attribute over to the new content, since a newly written
    // file would not have it by itself.
    fajlIrasAtomikus(mappa / "vod.ini", std::string_view("uj"));
    EXPECT_EQ(olvasFajl(mappa / "vod.ini"), "uj");
    EXPECT_TRUE(attributumok(mappa / "vod.ini") & FILE_ATTRIBUTE_HIDDEN);

    irFajl(mappa / "vod.dat", "vedett");
    ASSERT_TRUE(::SetFileAttributesW((mappa / "vod.dat").c_str(), FILE_ATTRIBUTE_READONLY));
    // The refusal must leave both the old content and the folder as they were, with no temporary
    // behind.
    EXPECT_THROW(fajlIrasAtomikus(mappa / "vod.dat", std::string_view("uj")), VodHiba);
    EXPECT_EQ(olvasFajl(mappa / "vod.dat"), "vedett");
    EXPECT_TRUE(ideiglenesek(mappa.utvonal()).empty());
    ::SetFileAttributesW((mappa / "vod.dat").c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(FajlWindows, ADeviceIsRefusedAsInput) {
    // NUL opens like a file on Windows and reads as empty, so without a check of the file type it
    // would pass for an empty input.
    try {
        (void)fajlBeolvasas("NUL");
        FAIL() << "the NUL device must be refused";
    } catch (const VodHiba& h) {
        EXPECT_THAT(h.what(), HasSubstr("nem közönséges fájl"));
    }
}

#endif
