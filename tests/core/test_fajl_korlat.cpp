// The bounds of the inputs: a file larger than any real one of its kind is refused before it
// is read, by every reader, with a message naming the file and its size. The big files are
// sparse (resize_file), so they take no disk.

#include "io/SzovegesMentes.h"
#include "io/VhImport.h"
#include "model/Fajl.h"
#include "model/Hiba.h"
#include "model/IniFajl.h"
#include "model/Nevlista.h"
#include "model/SzovegOlvaso.h"
#include "model/Terkep.h"
#include "tests/core/TempMappa.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

using namespace vod;
using vodteszt::irFajl;
using vodteszt::olvasFajl;
using vodteszt::TempMappa;
using ::testing::HasSubstr;

namespace fs = std::filesystem;

namespace {

TEST(Korlat, AFileOfTheBoundIsReadAndOneByteMoreIsRefused) {
    TempMappa m;
    irFajl(m / "a.txt", std::string(100, 'x'));
    EXPECT_EQ(fajlBeolvasas(m / "a.txt", 100), std::string(100, 'x'));
    try {
        (void)fajlBeolvasas(m / "a.txt", 99);
        FAIL() << "read past its bound";
    } catch (const TulNagyFajl& h) {
        EXPECT_EQ(std::string(h.what()), (m / "a.txt").string() +
                                             ": a fájl 100 bájtos, ilyen fájl legfeljebb 99 bájtos lehet, ezért "
                                             "nem olvasom be");
    }
    // An empty file, and a missing one with the file layer's own message.
    irFajl(m / "ures.txt", "");
    EXPECT_EQ(fajlBeolvasas(m / "ures.txt", 0), "");
    try {
        (void)fajlBeolvasas(m / "nincs.txt", 10);
        FAIL() << "a missing file was read";
    } catch (const TulNagyFajl&) {
        FAIL() << "a missing file is not too large";
    } catch (const VodHiba& h) {
        EXPECT_THAT(h.what(), HasSubstr("nincs.txt: nem nyitható meg olvasásra"));
    }
}

TEST(Korlat, EveryReaderRefusesAFileBeyondItsBoundBeforeReadingIt) {
    struct Eset {
        const char* fajl;
        std::uint64_t korlat;
        std::function<void(const fs::path& mappa)> olvas;
    } esetek[] = {
        {"vod.ini", IniFajlKorlat, [](const fs::path& p) { (void)IniFajl::betoltes(p / "vod.ini"); }},
        {"vod.lst", SzovegFajlKorlat,
         [](const fs::path& p) {
             Nevlista n;
             NevlistaBetoltese(n, p / "vod.lst");
         }},
        {"vod.txt", SzovegFajlKorlat,
         [](const fs::path& p) {
             TerkepAdat a;
             bool objektum = false;
             SzovegesBeolvasas(a, p / "vod.txt", objektum);
         }},
        {"vh.txt", SzovegFajlKorlat, [](const fs::path& p) { TerkepAdat a; VhImport(a, p); }},
        {"_qor.csv", SzovegFajlKorlat, [](const fs::path& p) { TerkepAdat a; VhImport(a, p); }},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.fajl);
        TempMappa m;
        // What the import needs besides the file under test.
        irFajl(m / "vod.lst", "1 40 Rozsa\r\n");
        irFajl(m / "vh.txt", "3 4 T 40\r\n");
        irFajl(m / "vh_hiba.txt", "regi lista\r\n");
        irFajl(m / e.fajl, "");
        fs::resize_file(m / e.fajl, e.korlat + 1);
        try {
            e.olvas(m.utvonal());
            ADD_FAILURE() << "read beyond its bound";
        } catch (const TulNagyFajl& h) {
            EXPECT_THAT(h.what(), HasSubstr((m / e.fajl).string() + ": a fájl " + std::to_string(e.korlat + 1) +
                                            " bájtos, ilyen fájl legfeljebb " + std::to_string(e.korlat) +
                                            " bájtos lehet"));
        }
        EXPECT_EQ(fs::file_size(m / e.fajl), e.korlat + 1);
        EXPECT_EQ(olvasFajl(m / "vh_hiba.txt"), "regi lista\r\n");
    }
}

} // namespace
