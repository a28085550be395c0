// The one way into a program folder: what a writer and a reader each do to the folder, the
// live/Classic choice, and an error that skips the later steps.

#include "edit/core/ProgramMappa.h"
#include "model/Hiba.h"
#include "model/IniFajl.h"
#include "tests/core/TempMappa.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace vod;
namespace fs = std::filesystem;
using vodteszt::TempMappa;

namespace {

// Binary mode keeps "\r\n" and the filler bytes as given; text mode on Windows would turn each
// "\n" into "\r\n".
void irFajl(const fs::path& p, const std::string& s) {
    std::ofstream f(p, std::ios::binary);
    f << s;
}

// directory_iterator gives names in no set order, hence the sort before comparing with a
// written-out list.
std::vector<std::string> tartalom(const fs::path& mappa) {
    std::vector<std::string> t;
    for (const auto& e : fs::directory_iterator(mappa)) t.push_back(e.path().filename().string());
    std::sort(t.begin(), t.end());
    return t;
}

// The terrain of cell (0, 0) serves as a mark: a test reads it back to tell which map file was
// loaded, while 0 means that none was.
void terkepIras(const fs::path& p, std::uint8_t terep) {
    TerkepAdat a;
    a.mezo(0, 0).terep = terep;
    TerkepMentese(a, p);
}

struct ZarEset {
    // Also becomes the suffix of the test's name, so it must be unique and made only of letters,
    // digits and underscores.
    const char* nev;
    MappaMegnyitas mod;
    bool zarVolt;           // vod.lock was there before
    bool zarUtana;          // vod.lock is there after
    bool ideiglenesMarad;   // a killed save's temporary survives
    bool zarTartva;         // the opening holds a lock
};

class MappaZarolas : public ::testing::TestWithParam<ZarEset> {};

// Every case starts with a map, a leftover temporary and, if zarVolt, a lock file. The temporary
// goes only for the writer and a lock file is created only for the writer, while all four openings
// read the map (terrain 3).
TEST_P(MappaZarolas, OnlyAWriterCreatesAndRemoves) {
    const ZarEset& e = GetParam();
    TempMappa m;
    terkepIras(m / "vod.dat", 3);
    irFajl(m / ".vod.dat.Ab12Cd.tmp", "felbehagyott");
    if (e.zarVolt) irFajl(m / "vod.lock", "");
    auto dok = std::make_unique<TerkepDokumentum>();
    NyitottMappa n;
    ProgramMappaMegnyitasa(n, m.utvonal(), e.mod, *dok);
    EXPECT_FALSE(n.foglalt);
    EXPECT_EQ(fs::exists(m / "vod.lock"), e.zarUtana);
    EXPECT_EQ(fs::exists(m / ".vod.dat.Ab12Cd.tmp"), e.ideiglenesMarad);
    // Not the same as vod.lock being there: reader_waiting_its_turn holds a lock although the
    // folder has no lock file and gets none.
    EXPECT_EQ(n.zar.has_value(), e.zarTartva);
    EXPECT_EQ(dok->adat.mezo(0, 0).terep, 3);

    // While it holds the folder, a writer that comes second is refused and does nothing more.
    if (e.zarTartva && fs::exists(m / "vod.lock")) {
        // Reached by the writer and by reader_through_the_lock_file. The first opening's n is
        // still in scope, and with it the lock that the second writer meets.
        auto masik = std::make_unique<TerkepDokumentum>();
        NyitottMappa n2;
        ProgramMappaMegnyitasa(n2, m.utvonal(), {.iras = true}, *masik);
        // Refusal is a flag, not an exception, so a caller has to look at foglalt before using the
        // document.
        EXPECT_TRUE(n2.foglalt);
        EXPECT_EQ(masik->adat.mezo(0, 0).terep, 0); // the map was not read
    }
}

INSTANTIATE_TEST_SUITE_P(
    ProgramMappa, MappaZarolas,
    ::testing::Values(ZarEset{"writer", {.iras = true}, false, true, false, true},
                      ZarEset{"reader_waiting_its_turn", {.zarOlvasashoz = true}, false, false, true, true},
                      ZarEset{"reader_through_the_lock_file", {.zarOlvasashoz = true}, true, true, true, true},
                      ZarEset{"reader_without_a_lock", {}, false, false, true, false}),
    [](const auto& i) { return std::string(i.param.nev); });

// Three openings of one folder, told apart by terrain: 1 is the live map, 2 the Classic one, 0 a
// store nothing was read into. Each gets a new document and NyitottMappa so that no earlier state
// carries over.
TEST(ProgramMappa, TheClassicSettingFallsBackToTheLiveMapOnlyForTheWindowsRule) {
    TempMappa m;
    terkepIras(m / "vod.dat", 1);
    irFajl(m / "vod.ini", "[Vod]\r\nClassic=1\r\n");
    {
        auto dok = std::make_unique<TerkepDokumentum>();
        NyitottMappa n;
        ProgramMappaMegnyitasa(n, m.utvonal(), {}, *dok);
        // The fallback is reported here, since the document itself looks just like one opened on
        // the live map by choice.
        EXPECT_TRUE(n.classicHianyzik);
        EXPECT_FALSE(dok->ClassicTerkep());
        EXPECT_EQ(dok->TerkepFajlNev(), "vod.dat");
        EXPECT_EQ(dok->adat.mezo(0, 0).terep, 1);
    }
    {
        // --classic: the Classic map, an empty one while its file is missing.
        auto dok = std::make_unique<TerkepDokumentum>();
        NyitottMappa n;
        ProgramMappaMegnyitasa(n, m.utvonal(), {.classic = true}, *dok);
        EXPECT_FALSE(n.classicHianyzik);
        EXPECT_TRUE(dok->ClassicTerkep());
        EXPECT_EQ(dok->adat.mezo(0, 0).terep, 0);
    }
    terkepIras(m / "vod_classic.dat", 2);
    auto dok = std::make_unique<TerkepDokumentum>();
    NyitottMappa n;
    std::vector<std::string> lepesek;
    // The callbacks look at the store at the moment they run, so the list proves both their order
    // and where the read falls: terrain 0 when the map is chosen, 2 after the read. "kesve" or
    // "korai" would betray a wrong order.
    ProgramMappaMegnyitasa(n, m.utvonal(), {}, *dok, nullptr,
                           {.beallitasokUtan = [&](const NyitottMappa&) { lepesek.push_back("beallitasok"); },
                            .terkepValasztasUtan =
                                [&](const NyitottMappa&) {
                                    // The caption is set before the map is read.
                                    lepesek.push_back(dok->adat.mezo(0, 0).terep == 0 ? "felirat" : "kesve");
                                },
                            .terkepUtan =
                                [&](const NyitottMappa&) {
                                    lepesek.push_back(dok->adat.mezo(0, 0).terep == 2 ? "terkep" : "korai");
                                }});
    EXPECT_EQ(lepesek, (std::vector<std::string>{"beallitasok", "felirat", "terkep"}));
    EXPECT_TRUE(dok->ClassicTerkep());
    EXPECT_EQ(dok->adat.mezo(0, 0).terep, 2);
}

TEST(ProgramMappa, AnErrorSkipsTheLaterStepsAndKeepsTheLock) {
    TempMappa m;
    // A cell takes 88 bytes, so 100 bytes fill cell (0, 0) and 12 bytes of the next; that is why
    // its terrain reads 5 below.
    irFajl(m / "vod.dat", std::string(100, '\x05')); // a map file cut short
    // All bits set, so that flags still 0 at the end show the file was not read.
    irFajl(m / "vod_eletsik_kod.dat", std::string(1600, '\xFF'));
    auto dok = std::make_unique<TerkepDokumentum>();
    auto kod = std::make_unique<FlagTerkep>();
    NyitottMappa n;
    bool terkepUtan = false;
    EXPECT_THROW(ProgramMappaMegnyitasa(n, m.utvonal(), {.iras = true, .kod = true}, *dok, kod.get(),
                                        {.terkepUtan = [&](const NyitottMappa&) { terkepUtan = true; }}),
                 VodHiba);
    EXPECT_FALSE(terkepUtan); // the map was not read whole
    // n is the caller's and is filled as the steps go, so what was reached before the exception
    // stays in it, the lock included.
    EXPECT_TRUE(n.zar.has_value());
    EXPECT_EQ(dok->adat.mezo(0, 0).terep, 5); // what the short file had is in the store
    // Bytes from a file are not an edit, even when the read breaks off.
    EXPECT_FALSE(dok->TerkepValtozott());
    for (std::uint8_t f : kod->flagek) ASSERT_EQ(f, 0); // the fog was not read
    EXPECT_EQ(tartalom(m.utvonal()), (std::vector<std::string>{"vod.dat", "vod.lock", "vod_eletsik_kod.dat"}));
}

TEST(ProgramMappa, AFolderThatIsNotThereOrIsAFileIsRefusedBeforeAnythingElse) {
    TempMappa m;
    irFajl(m / "fajl", "nem mappa");
    struct Eset {
        fs::path mappa;
        std::string uzenet;
    } esetek[] = {
        {m / "nincs", (m / "nincs").string() + ": nincs ilyen mappa"},
        {m / "fajl", (m / "fajl").string() + ": nem mappa"},
    };
    for (const auto& e : esetek) {
        // Both modes, because a writer creates vod.lock: the folder has to be judged before that
        // step.
        for (const MappaMegnyitas& mod : {MappaMegnyitas{.iras = true}, MappaMegnyitas{}}) {
            auto dok = std::make_unique<TerkepDokumentum>();
            NyitottMappa n;
            try {
                ProgramMappaMegnyitasa(n, e.mappa, mod, *dok);
                ADD_FAILURE() << e.uzenet << ": opened";
            } catch (const VodHiba& h) {
                EXPECT_EQ(std::string(h.what()), e.uzenet);
            }
            EXPECT_FALSE(n.zar.has_value());
            EXPECT_FALSE(dok->betoltve());
        }
    }
    // Four refused openings left no lock file and did not create "nincs".
    EXPECT_EQ(tartalom(m.utvonal()), std::vector<std::string>{"fajl"});
    // A folder without a map opens to the empty map.
    auto dok = std::make_unique<TerkepDokumentum>();
    NyitottMappa n;
    fs::create_directory(m / "ures");
    ProgramMappaMegnyitasa(n, m / "ures", {}, *dok);
    // betoltve says that the load was made, not that a file was found.
    EXPECT_TRUE(dok->betoltve());
    EXPECT_TRUE(tartalom(m / "ures").empty());
}

TEST(ProgramMappa, AFolderAtTheMapsNameIsRefusedAndNotTakenForNoMap) {
    {
        TempMappa m;
        fs::create_directory(m / "vod.dat");
        auto dok = std::make_unique<TerkepDokumentum>();
        NyitottMappa n;
        try {
            ProgramMappaMegnyitasa(n, m.utvonal(), {}, *dok);
            ADD_FAILURE() << "a folder was read as the map";
        } catch (const VodHiba& h) {
            EXPECT_THAT(h.what(), ::testing::HasSubstr((m / "vod.dat").string() + ": nem közönséges fájl"));
        }
        EXPECT_TRUE(dok->betoltve()); // the load was made; the save judges the name again
    }
    // The window's Classic rule: a missing Classic file falls back, a folder is refused with
    // the same message and nothing is switched.
    TempMappa m;
    terkepIras(m / "vod.dat", 4);
    irFajl(m / "vod.ini", "[Vod]\r\nClassic=1\r\n");
    fs::create_directory(m / ClassicTerkepFajl);
    auto dok = std::make_unique<TerkepDokumentum>();
    NyitottMappa n;
    try {
        ProgramMappaMegnyitasa(n, m.utvonal(), {}, *dok);
        ADD_FAILURE() << "a folder was taken as the Classic map";
    } catch (const VodHiba& h) {
        EXPECT_THAT(h.what(), ::testing::HasSubstr((m / ClassicTerkepFajl).string() + ": nem közönséges fájl"));
    }
    EXPECT_FALSE(dok->ClassicTerkep());
    EXPECT_EQ(dok->TerkepFajlNev(), "vod.dat");
    // Unlike the live map above, the refusal comes while the map is being chosen, before any load.
    EXPECT_FALSE(dok->betoltve());
    EXPECT_THROW(TerkepValasztas(m.utvonal(), *dok, true, true), VodHiba);
    EXPECT_FALSE(dok->ClassicTerkep());
}

TEST(ProgramMappa, ASettingsFileTooLargeToBeRealIsRefusedOrForTheWindowGivesTheDefaults) {
    TempMappa m;
    terkepIras(m / "vod.dat", 4);
    // Differs from the default, false, so the value tells below whether the file was used.
    irFajl(m / "vod.ini", "[Vod]\r\nKurzorVillogas=1\r\n");
    // One byte over the limit; the setting itself stays in the first bytes, so only the size can
    // be the ground for refusal.
    fs::resize_file(m / "vod.ini", IniFajlKorlat + 1); // sparse: no disk taken
    const std::string meret = std::to_string(IniFajlKorlat + 1);
    {
        auto dok = std::make_unique<TerkepDokumentum>();
        NyitottMappa n;
        EXPECT_THROW(ProgramMappaMegnyitasa(n, m.utvonal(), {}, *dok), TulNagyFajl);
        EXPECT_FALSE(dok->betoltve());
    }
    auto dok = std::make_unique<TerkepDokumentum>();
    NyitottMappa n;
    ProgramMappaMegnyitasa(n, m.utvonal(), {.tulNagyBeallitasAlapertekkel = true}, *dok);
    ASSERT_TRUE(n.beallitasokKihagyva.has_value());
    EXPECT_THAT(*n.beallitasokKihagyva, ::testing::HasSubstr((m / "vod.ini").string() + ": a fájl " + meret + " bájtos"));
    EXPECT_FALSE(n.beallitasok.KurzorVillogas); // the default, not the file's
    EXPECT_EQ(dok->adat.mezo(0, 0).terep, 4);
    // Going on with the defaults must not write them over the user's file.
    EXPECT_EQ(fs::file_size(m / "vod.ini"), IniFajlKorlat + 1);
}

} // namespace
