// The temporaries of the writes. The exclusive create: a file or a symbolic link planted at the
// very name the write draws is refused, the write draws another, and neither the planted file
// nor the link's target is touched (the names are fixed through the file layer's test seam).
// The clean-up's one rule: the program's mark, or the form of earlier versions only for the
// folder's own files, so another program's hidden files stay; the folder a linked map's
// temporaries go to; a map whose name is at the limit of the file system.
// Links and the long names run on POSIX; the rest on every system.

#include "io/Ellenorzes.h"
#include "io/SzovegesMentes.h"
#include "io/VhImport.h"
#include "model/Fajl.h"
#include "model/Kod.h"
#include "model/Mentesek.h"
#include "model/Terkep.h"
#include "tests/core/TempMappa.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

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
        const fs::path foglalt = mappa / ".vod.dat.Foglal.vod-ideiglenes.tmp";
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
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(mappa / ".vod.dat.Szabad.vod-ideiglenes.tmp")));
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
        EXPECT_EQ(mappaTartalma(mappa.utvonal()),
                  (std::vector<std::string>{".vod.dat.Foglal.vod-ideiglenes.tmp", "vod.dat"}));
    }
}

// ---- the clean-up's rule ----

TEST(FajlIdeiglenes, TheRuleTakesTheMarkAndTheOldFormOnlyOfTheProgramsOwnFiles) {
    struct Eset {
        const char* nev;
        bool ideiglenes;
    } esetek[] = {
        // the mark: whatever file the temporary was for (a picture saved anywhere)
        {".vod.dat.Ab3xYz.vod-ideiglenes.tmp", true},
        {".terkep.png.000000.vod-ideiglenes.tmp", true},
        {".x.zzzzzz.vod-ideiglenes.tmp", true},
        {"..Ab3xYz.vod-ideiglenes.tmp", false}, // no name
        {".vod.dat.Ab3x-z.vod-ideiglenes.tmp", false},
        {".vod.dat.Ab3xY.vod-ideiglenes.tmp", false},
        {".vod.dat.Ab3xYz.vod-ideiglenes.tmp.bak", false},
        {".vod.dat.Ab3xYz.vod-ideiglenes", false},
        {"vod.dat.Ab3xYz.vod-ideiglenes.tmp", false},
        // the form of earlier versions, for the program's own files
        {".vod.dat.Ab3xYz.tmp", true},
        {".vod_classic.dat.Ab3xYz.tmp", true},
        {".vod.ini.Zz9zz9.tmp", true}, // six of the generator's letters: it may have made them
        {".vod.txt.000000.tmp", true},
        {".vh_hiba.txt.QQQQQQ.tmp", true},
        {".vod.lst.err.a1b2c3.tmp", true},
        {".vod.lst.a1b2c3.tmp", true},
        {".vod_eletsik_kod.dat.a1b2c3.tmp", true},
        {".vod.dat.1.Ab3xYz.tmp", true},
        {".vod.dat.99.Ab3xYz.tmp", true},
        {".vod_classic.dat.42.Ab3xYz.tmp", true},
        // ... and of no other file
        {".jegyzet.abc123.tmp", false},
        {".x.y.123456.tmp", false},
        {".vod.ini.Zz9z-9.tmp", false}, // "-" is none of the generator's letters
        {".vod.dat.100.Ab3xYz.tmp", false},
        {".vod.dat.0.Ab3xYz.tmp", false},
        {".vod.dat.07.Ab3xYz.tmp", false},
        {".vod.dat.bak.Ab3xYz.tmp", false},
        {".vod.lock.Ab3xYz.tmp", false},
        {".vh.txt.Ab3xYz.tmp", false},
    };
    for (const auto& e : esetek) EXPECT_EQ(ideiglenesNev(e.nev), e.ideiglenes) << e.nev;

    // In the folder of a linked map the own file is the one the link names.
    const auto valodi = [](std::string_view n) { return n == "valodi.dat"; };
    EXPECT_TRUE(ideiglenesNev(".valodi.dat.Ab3xYz.tmp", valodi));
    EXPECT_TRUE(ideiglenesNev(".masik.dat.Ab3xYz.vod-ideiglenes.tmp", valodi));
    EXPECT_FALSE(ideiglenesNev(".vod.ini.Ab3xYz.tmp", valodi));
    EXPECT_FALSE(ideiglenesNev(".valodi.dat.Ab3xYz.tmp", {}));
}

// Every file the program writes into its folder is one of its own, under the name the code
// writes it by; nothing else is.
TEST(FajlIdeiglenes, TheProgramsOwnFilesAreTheOnesItWrites) {
    std::vector<std::string> sajat = {EloTerkepFajl, ClassicTerkepFajl, KodFajl, SzovegesFajl, JatekKodosFajl,
                                      HianyzoNevFajl, "vod.ini", "vod.lst",
                                      VhImportFajlok::ProgramKonyvtarban(".").vhHiba.filename().string()};
    for (int k = 1; k <= MaxMentesSzam; ++k) {
        sajat.push_back(mentesFajl(EloTerkepFajl, k).string());
        sajat.push_back(mentesFajl(ClassicTerkepFajl, k).string());
    }
    for (const auto& n : sajat) EXPECT_TRUE(programFajlNev(n)) << n;
    for (const char* n : {"vod.lock", "vh.txt", "_qor.csv", "vod.dat.0", "vod.dat.100", "vod.dat.", "vod.dat.x",
                          "jegyzet.txt", "vod.dat.1.bak", "VOD.DAT"})
        EXPECT_FALSE(programFajlNev(n)) << n;
}

namespace {

void ideiglenestIr(const fs::path& f) { irFajl(f, "egy megolt iras maradeka"); }

std::vector<std::string> rendezve(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

std::string utf8(const fs::path& p) {
    const std::u8string s = p.u8string();
    return std::string(s.begin(), s.end());
}

// The one name that came into the folder since the listing elotte.
std::string ujNev(const fs::path& mappa, const std::vector<std::string>& elotte) {
    std::vector<std::string> uj;
    for (const auto& n : mappaTartalma(mappa))
        if (std::find(elotte.begin(), elotte.end(), n) == elotte.end()) uj.push_back(n);
    EXPECT_EQ(uj.size(), 1u);
    return uj.empty() ? std::string() : uj[0];
}

} // namespace

// Another program's hidden files stay, whatever their form; the program's leftovers go, a
// write in progress keeps its temporary.
TEST(FajlIdeiglenes, TheCleanUpLeavesEveryStrangersFile) {
    TempMappa mappa;
    const std::vector<std::string> idegenek = {".jegyzet.abc123.tmp", ".x.y.123456.tmp", ".vod.ini.Zz9z-9.tmp",
                                               ".vod.dat.bak.Ab3xYz.tmp", ".vod.lock.Ab3xYz.tmp"};
    std::vector<std::string> maradnak = {"vod.dat", "vod.dat.1", "vod.ini", "vod.lock"};
    for (const auto& n : idegenek) irFajl(mappa / n, "egy idegen program fajlja");
    for (const auto& n : maradnak) irFajl(mappa / n, n);
    maradnak.insert(maradnak.end(), idegenek.begin(), idegenek.end());
    for (const char* n : {".vod.ini.Zz9zz9.tmp", ".vod.dat.3.Ab3xYz.tmp", ".vod.dat.Ab3xYz.vod-ideiglenes.tmp",
                          ".terkep.png.Qw3rty.vod-ideiglenes.tmp"})
        ideiglenestIr(mappa / n);
    const auto elotte = mappaTartalma(mappa.utvonal());
    AtomikusIras folyamatban(mappa / "vod.ini", std::string_view("uj"));
    maradnak.push_back(ujNev(mappa.utvonal(), elotte));

    ideiglenesekTorlese(mappa.utvonal());

    EXPECT_EQ(mappaTartalma(mappa.utvonal()), rendezve(maradnak));
    for (const auto& n : idegenek) EXPECT_EQ(olvasFajl(mappa / n), "egy idegen program fajlja") << n;
    folyamatban.veglegesites();
    EXPECT_EQ(olvasFajl(mappa / "vod.ini"), "uj");
}

TEST(FajlIdeiglenes, ATemporaryNameAlwaysFitsAndKeepsWholeCharacters) {
    // "ab", three characters outside the basic plane (four bytes in UTF-8, two UTF-16 units),
    // ".dat": a cut may fall inside any of them.
    const fs::path nev(u8"ab\U0001F5FA\U0001F5FA\U0001F5FA.dat");
    const std::string teljes = utf8(nev);
    const std::string vege = ".Ab3xYz.vod-ideiglenes.tmp";
    EXPECT_EQ(utf8(ideiglenesFajlNev(nev, "Ab3xYz")), "." + teljes + vege);
    for (std::size_t hatar = 1 + 1 + vege.size(); hatar <= 1 + nev.native().size() + vege.size(); ++hatar) {
        SCOPED_TRACE(hatar);
        const fs::path t = ideiglenesFajlNev(nev, "Ab3xYz", hatar);
        EXPECT_LE(t.native().size(), hatar);
        const std::string u = utf8(t);
        EXPECT_TRUE(ideiglenesNev(u)) << u;
        ASSERT_GE(u.size(), 1 + vege.size() + 1);
        ASSERT_EQ(u.substr(u.size() - vege.size()), vege);
        // A prefix of the name that ends between two characters, the longest that fits.
        const std::string resz = u.substr(1, u.size() - 1 - vege.size());
        ASSERT_EQ(teljes.compare(0, resz.size(), resz), 0);
        if (resz.size() < teljes.size()) {
            EXPECT_NE(static_cast<unsigned char>(teljes[resz.size()]) & 0xC0, 0x80);
            std::size_t kov = resz.size() + 1;
            while (kov < teljes.size() && (static_cast<unsigned char>(teljes[kov]) & 0xC0) == 0x80) ++kov;
            const std::string hosszabb = "." + teljes.substr(0, kov) + vege;
            EXPECT_GT(fs::path(std::u8string(hosszabb.begin(), hosszabb.end())).native().size(), hatar);
        }
    }
}

#ifndef _WIN32

namespace {

// A save killed after its temporary was made: a process of its own starts the write and ends
// without any clean-up of its own, so the temporary stays with its lock free.
void megoltMentes(const fs::path& fajl) {
    const pid_t gyerek = ::fork();
    ASSERT_GE(gyerek, 0);
    if (gyerek == 0) {
        auto* iras = new AtomikusIras(fajl, std::string_view("felbe"));
        (void)iras;
        ::_exit(0);
    }
    int allapot = 0;
    ASSERT_EQ(::waitpid(gyerek, &allapot, 0), gyerek);
    ASSERT_TRUE(WIFEXITED(allapot) && WEXITSTATUS(allapot) == 0);
}

} // namespace

// The temporaries of a linked map are made beside the file the link names; the clean-up of
// the program folder looks there too, by the same rule, with that file as the one of its own.
TEST(FajlIdeiglenes, TheCleanUpLooksBesideTheFileALinkedMapNames) {
    struct Eset {
        const char* terkep;
        bool relativ;
    } esetek[] = {{"vod.dat", false}, {"vod_classic.dat", true}};
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.terkep);
        TempMappa gyoker;
        const fs::path program = gyoker / "program";
        const fs::path mashol = gyoker / "mashol";
        fs::create_directories(program);
        fs::create_directories(mashol);
        irFajl(mashol / "valodi.dat", "a terkep");
        fs::create_symlink(e.relativ ? fs::path("../mashol/valodi.dat") : mashol / "valodi.dat", program / e.terkep);
        // Not the program's there: the old form of a name that is not the map's, and strangers.
        std::vector<std::string> maradnak = {".jegyzet.abc123.tmp", ".vod.ini.Ab3xYz.tmp", ".valodi.dat.bak.Ab3xYz.tmp",
                                             "masik.dat"};
        for (const auto& n : maradnak) irFajl(mashol / n, "nem a program irta");
        maradnak.push_back("valodi.dat");
        ideiglenestIr(mashol / ".valodi.dat.Ab3xYz.tmp"); // the old form of the map's own name
        auto elotte = mappaTartalma(mashol);
        megoltMentes(program / e.terkep);
        const std::string megolt = ujNev(mashol, elotte);
        EXPECT_TRUE(ideiglenesNev(megolt, {})) << megolt; // it carries the mark
        elotte = mappaTartalma(mashol);
        AtomikusIras folyamatban(program / e.terkep, std::string_view("uj terkep"));
        maradnak.push_back(ujNev(mashol, elotte));

        ideiglenesekTorlese(program);

        EXPECT_EQ(mappaTartalma(mashol), rendezve(maradnak));
        EXPECT_EQ(olvasFajl(mashol / "valodi.dat"), "a terkep");
        folyamatban.veglegesites();
        EXPECT_EQ(olvasFajl(mashol / "valodi.dat"), "uj terkep");
        EXPECT_TRUE(fs::is_symlink(program / e.terkep));
    }
}

// A map reached through a link whose target's name is at the limit of 255 bytes, or close to
// it: its temporary's name is shortened to fit, the save goes through, and what a killed save
// leaves is recognised and removed.
TEST(FajlIdeiglenes, AMapWhoseNameIsAtTheLimitIsSaved) {
    std::vector<std::string> nevek;
    for (std::size_t n : {242u, 243u, 250u, 255u}) nevek.push_back(std::string(n - 4, 'h') + ".dat");
    std::string ekezetes;
    while (ekezetes.size() + 2 + 4 <= 255) ekezetes += "\xC3\xA9"; // "é", two bytes each
    nevek.push_back(ekezetes + ".dat");
    for (const auto& nev : nevek) {
        SCOPED_TRACE(nev.size());
        TempMappa program;
        TempMappa mashol;
        TerkepAdat regi;
        regi.mezo(1, 2).terep = 3;
        TerkepMentese(regi, mashol / nev);
        fs::create_symlink(mashol / nev, program / "vod.dat");

        megoltMentes(program / "vod.dat");
        const auto lista = mappaTartalma(mashol.utvonal());
        ASSERT_EQ(lista.size(), 2u);
        const std::string& ideiglenes = lista[0] == nev ? lista[1] : lista[0];
        EXPECT_LE(ideiglenes.size(), 255u);
        EXPECT_TRUE(ideiglenesNev(ideiglenes)) << ideiglenes;
        ideiglenesekTorlese(program.utvonal());
        EXPECT_EQ(mappaTartalma(mashol.utvonal()), std::vector<std::string>{nev});

        TerkepAdat uj;
        uj.mezo(839, 127).taj = 77;
        ASSERT_NO_THROW(TerkepMentese(uj, program / "vod.dat"));
        TerkepAdat vissza;
        TerkepBetoltese(vissza, mashol / nev);
        EXPECT_EQ(vissza.mezo(839, 127).taj, 77);
        EXPECT_EQ(mappaTartalma(mashol.utvonal()), std::vector<std::string>{nev});
        EXPECT_TRUE(fs::is_symlink(program / "vod.dat"));
    }
}

#endif
