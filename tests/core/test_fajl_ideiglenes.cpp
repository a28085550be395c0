// The exclusive create of a write's temporary file: a file or a symbolic link planted at the
// very name the write draws is refused, the write draws another, and neither the planted file
// nor the link's target is touched. The names are fixed through the file layer's test seam.
// The link case runs on POSIX; the planted file on every system.

#include "model/Fajl.h"
#include "model/Terkep.h"
#include "tests/core/TempMappa.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

using namespace vod;
using vodteszt::irFajl;
using vodteszt::mappaTartalma;
using vodteszt::olvasFajl;
using vodteszt::TempMappa;

namespace fs = std::filesystem;

namespace {

// While it lives, the temporary names take the given random parts in turn; a write that asks
// for more than were given fails (std::out_of_range).
class RogzitettNevek {
public:
    explicit RogzitettNevek(std::vector<std::string> reszek) : reszek_(std::move(reszek)) {
        detail::ideiglenesNevTesztGenerator([this] { return reszek_.at(kert_++); });
    }
    ~RogzitettNevek() { detail::ideiglenesNevTesztGenerator({}); }
    RogzitettNevek(const RogzitettNevek&) = delete;
    RogzitettNevek& operator=(const RogzitettNevek&) = delete;

    std::size_t kert() const { return kert_; }

private:
    std::vector<std::string> reszek_;
    std::size_t kert_ = 0;
};

} // namespace

TEST(FajlIdeiglenes, ANameTakenByAPlantedFileOrLinkIsRefusedAndAnotherTaken) {
    struct Eset {
        const char* nev;
        bool hivatkozas; // a symbolic link to a file elsewhere, else a regular file
    };
    std::vector<Eset> esetek = {{"planted file", false}};
#ifndef _WIN32
    esetek.push_back({"planted link", true});
#endif
    TerkepAdat adat;
    adat.mezo(3, 4).terep = 9;
    adat.mezo(839, 127).taj = 77;
    const std::string bajtok(reinterpret_cast<const char*>(adat.bajtok()), TerkepBajtok);

    for (const auto& e : esetek) {
        SCOPED_TRACE(e.nev);
        TempMappa mappa;
        TempMappa mashol;
        irFajl(mappa / "vod.dat", "a regi terkep");
        const fs::path foglalt = mappa / ".vod.dat.Foglal.tmp";
        const fs::path cel = mashol / "cel.dat";
        if (e.hivatkozas) {
            irFajl(cel, "a hivatkozas celja");
            fs::create_symlink(cel, foglalt);
        } else {
            irFajl(foglalt, "egy idegen fajl");
        }

        RogzitettNevek nevek({"Foglal", "Szabad"});
        {
            AtomikusIras iras(mappa / "vod.dat", bajtok.data(), bajtok.size());
            // The planted name was drawn and refused; the write holds the next one.
            EXPECT_EQ(nevek.kert(), 2u);
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(mappa / ".vod.dat.Szabad.tmp")));
            EXPECT_EQ(olvasFajl(mappa / "vod.dat"), "a regi terkep");
            iras.veglegesites();
        }

        if (e.hivatkozas) {
            std::error_code hiba;
            EXPECT_TRUE(fs::is_symlink(foglalt));
            EXPECT_EQ(fs::read_symlink(foglalt, hiba), cel);
            EXPECT_EQ(olvasFajl(cel), "a hivatkozas celja");
        } else {
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(foglalt)));
            EXPECT_EQ(olvasFajl(foglalt), "egy idegen fajl");
        }
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(mappa / "vod.dat")));
        EXPECT_TRUE(olvasFajl(mappa / "vod.dat") == bajtok);
        EXPECT_EQ(mappaTartalma(mappa.utvonal()), (std::vector<std::string>{".vod.dat.Foglal.tmp", "vod.dat"}));
    }
}
