// The map's one save and the map switch: what they write, in which order they ask and tell,
// and what a failed step leaves.

#include "TempMappa.h"
#include "edit/core/TerkepMentes.h"
#include "model/Hiba.h"
#include "model/Mentesek.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace vod;
using vodteszt::irFajl;
using vodteszt::olvasFajl;
using vodteszt::TempMappa;

namespace {

std::string terkepBajtok(std::uint8_t terep) {
    TerkepAdat a;
    a.mezo(0, 0).terep = terep;
    return std::string(reinterpret_cast<const char*>(a.bajtok()), TerkepBajtok);
}

// The calls the document's listeners and the switch's hooks got, in their order.
struct Naplozo : TerkepFigyelo {
    std::vector<std::string>* sorok;
    explicit Naplozo(std::vector<std::string>* s) : sorok(s) {}
    void terkepBetoltve(bool teljes) override { sorok->push_back(teljes ? "betoltve" : "betoltve felig"); }
    void mentesElott(const TerkepAdat&) override { sorok->push_back("mentes elott"); }
    void mentesUtan() override { sorok->push_back("mentes utan"); }
    void valtozasokElvetve() override { sorok->push_back("elvetve"); }
};

struct Helyszin {
    TempMappa mappa;
    std::unique_ptr<TerkepDokumentum> dok = std::make_unique<TerkepDokumentum>();
    std::vector<std::string> sorok;
    Naplozo figyelo{&sorok};

    // The live map (terep 1 at cell (0, 0)) loaded, then changed to terep 9 when valtozott.
    explicit Helyszin(bool valtozott) {
        irFajl(mappa / EloTerkepFajl, terkepBajtok(1));
        dok->betoltes([&](TerkepAdat& a) { TerkepBetoltese(a, mappa / EloTerkepFajl); });
        if (valtozott) dok->cellaValtoztatas(0, 0, [](MezoRecord& m) { m.terep = 9; });
        dok->figyeloHozzaadas(figyelo);
    }
    ~Helyszin() { dok->figyeloEltavolitas(figyelo); }
};

struct MentesEset {
    const char* nev;
    bool valtozott;                                   // the store differs from the file
    std::function<void(const TempMappa&)> elokeszites; // what stands in the folder then
    TerkepMentesMod mod;
    bool hiba;                       // the save throws
    std::optional<std::uint8_t> fajl; // the map file's cell (0, 0) after; nothing: not a map file
    // The backups after, by number from 1: each the map with this terrain at cell (0, 0) (a
    // table of whole maps would be built and copied at every start of the test program).
    std::vector<std::uint8_t> mentesek;
    std::vector<std::string> hallott;
};

class Mentes : public ::testing::TestWithParam<MentesEset> {};

TEST_P(Mentes, WritesAsTheCloseDoes) {
    const MentesEset& e = GetParam();
    Helyszin h(e.valtozott);
    irFajl(mentesFajl(h.mappa / EloTerkepFajl, 1), terkepBajtok(5));
    if (e.elokeszites) e.elokeszites(h.mappa);
    bool dobott = false;
    try {
        EXPECT_EQ(TerkepMentes(*h.dok, h.mappa.utvonal(), e.mod), "");
    } catch (const VodHiba&) {
        dobott = true;
    }
    EXPECT_EQ(dobott, e.hiba);
    EXPECT_EQ(h.sorok, e.hallott);
    // A failed save leaves the changes unsaved; a save, or the same bytes found there, clears it.
    EXPECT_EQ(h.dok->TerkepValtozott(), e.hiba && e.valtozott);
    if (e.fajl) EXPECT_EQ(olvasFajl(h.mappa / EloTerkepFajl), terkepBajtok(*e.fajl));
    else EXPECT_FALSE(std::filesystem::is_regular_file(h.mappa / EloTerkepFajl));
    std::vector<std::string> mentesek, vart;
    for (int k = 1; std::filesystem::exists(mentesFajl(h.mappa / EloTerkepFajl, k)); ++k)
        mentesek.push_back(olvasFajl(mentesFajl(h.mappa / EloTerkepFajl, k)));
    for (std::uint8_t terep : e.mentesek) vart.push_back(terkepBajtok(terep));
    EXPECT_TRUE(mentesek == vart) << mentesek.size() << " backups, " << vart.size() << " expected";
}

INSTANTIATE_TEST_SUITE_P(
    TerkepMentes, Mentes,
    ::testing::Values(
        MentesEset{"changed", true, {}, {.mentesek = 3}, false, 9, {1, 5},
                   {"mentes elott", "mentes utan"}},
        MentesEset{"no_backups", true, {}, {.mentesek = 0}, false, 9, {5},
                   {"mentes elott", "mentes utan"}},
        // Saving the same map again pushes no earlier map out of the backups.
        MentesEset{"equal_to_the_file", false, {}, {.mentesek = 3}, false, 1, {5},
                   {"mentes elott", "mentes utan"}},
        MentesEset{"missing_file", true,
                   [](const TempMappa& m) { std::filesystem::remove(m / EloTerkepFajl); },
                   {.mentesek = 3}, false, 9, {5}, {"mentes elott", "mentes utan"}},
        // A folder at the map's name: the map's own message, before anything is noted.
        MentesEset{"folder_at_the_name", true,
                   [](const TempMappa& m) {
                       std::filesystem::remove(m / EloTerkepFajl);
                       std::filesystem::create_directory(m / EloTerkepFajl);
                   },
                   {.mentesek = 3}, true, std::nullopt, {5}, {}},
        // Stopped once the new file stood written: the map and its backups as they were, the
        // journal's note made and no "done".
        MentesEset{"stopped_before_the_replace", true, {},
                   {.mentesek = 3, .csereElott = [] { throw VodHiba("megállt"); }}, true, 1, {5},
                   {"mentes elott"}}),
    [](const auto& i) { return std::string(i.param.nev); });

TEST(TerkepMentes, ABackupThatCannotBeMadeIsItsMessageAndTheMapIsSaved) {
    Helyszin h(true);
    // A folder where backup 1 would go.
    std::filesystem::create_directory(mentesFajl(h.mappa / EloTerkepFajl, 1));
    irFajl(mentesFajl(h.mappa / EloTerkepFajl, 1) / "benne", "x");
    const std::string uzenet = TerkepMentes(*h.dok, h.mappa.utvonal(), {.mentesek = 2});
    EXPECT_THAT(uzenet, ::testing::HasSubstr(EloTerkepFajl));
    EXPECT_EQ(olvasFajl(h.mappa / EloTerkepFajl), terkepBajtok(9));
    EXPECT_FALSE(h.dok->TerkepValtozott());
}

struct ValtasEset {
    const char* nev;
    bool valtozott;
    std::optional<bool> valasz;                       // the save question's answer; nothing: not asked
    std::function<void(const TempMappa&)> elokeszites; // the Classic file, or what stands there
    bool hiba;
    bool classicUtana;
    std::uint8_t terepUtana; // cell (0, 0) of the map in memory after
    std::vector<std::string> hallott;
};

class Valtas : public ::testing::TestWithParam<ValtasEset> {};

TEST_P(Valtas, RunsTheStepsInTheirOrder) {
    const ValtasEset& e = GetParam();
    Helyszin h(e.valtozott);
    if (e.elokeszites) e.elokeszites(h.mappa);
    const std::string eloElotte = olvasFajl(h.mappa / EloTerkepFajl);
    bool dobott = false;
    try {
        TerkepValtasa(*h.dok, h.mappa.utvonal(), 2,
                      {.mentesKerdes =
                           [&] {
                               h.sorok.push_back("kerdes");
                               return e.valasz.value_or(false);
                           },
                       .mentesUzenet = [&](const std::string& u) { h.sorok.push_back("uzenet " + u); },
                       .classicHiany = [&] { h.sorok.push_back("nincs classic"); },
                       .terkepUtan = [&] { h.sorok.push_back("terkep utan"); }});
    } catch (const VodHiba&) {
        dobott = true;
    }
    EXPECT_EQ(dobott, e.hiba);
    EXPECT_EQ(h.sorok, e.hallott);
    EXPECT_EQ(h.dok->ClassicTerkep(), e.classicUtana);
    EXPECT_EQ(h.dok->TerkepFajlNev(), e.classicUtana ? ClassicTerkepFajl : EloTerkepFajl);
    EXPECT_EQ(h.dok->adat.mezo(0, 0).terep, e.terepUtana);
    // Only a Yes writes the live map; the save keeps the file it replaced as a backup.
    const bool mentve = e.valasz.value_or(false);
    EXPECT_EQ(olvasFajl(h.mappa / EloTerkepFajl), mentve ? terkepBajtok(9) : eloElotte);
    EXPECT_EQ(std::filesystem::exists(mentesFajl(h.mappa / EloTerkepFajl, 1)), mentve);
}

const auto classicFajl = [](const TempMappa& m) { irFajl(m / ClassicTerkepFajl, terkepBajtok(2)); };

INSTANTIATE_TEST_SUITE_P(
    TerkepValtasa, Valtas,
    ::testing::Values(
        ValtasEset{"unchanged", false, std::nullopt, classicFajl, false, true, 2,
                   {"elvetve", "betoltve", "terkep utan"}},
        ValtasEset{"changed_yes_saves_first", true, true, classicFajl, false, true, 2,
                   {"kerdes", "mentes elott", "mentes utan", "elvetve", "betoltve", "terkep utan"}},
        ValtasEset{"changed_no_drops_them", true, false, classicFajl, false, true, 2,
                   {"kerdes", "elvetve", "betoltve", "terkep utan"}},
        // No Classic file: the live map is loaded again, with the message.
        ValtasEset{"no_classic_file", false, std::nullopt, {}, false, false, 1,
                   {"elvetve", "nincs classic", "betoltve", "terkep utan"}},
        // A Classic name that is no file: refused, the live map stays chosen and in memory.
        ValtasEset{"classic_is_a_folder", true, false,
                   [](const TempMappa& m) { std::filesystem::create_directory(m / ClassicTerkepFajl); }, true,
                   false, 9, {"kerdes", "elvetve"}},
        // A Classic file cut short stops the load part-way: the switch stands with what was
        // read, and no journal question.
        ValtasEset{"classic_load_fails", false, std::nullopt,
                   [](const TempMappa& m) { irFajl(m / ClassicTerkepFajl, terkepBajtok(2).substr(0, 100)); },
                   true, true, 2, {"elvetve", "betoltve felig"}}),
    [](const auto& i) { return std::string(i.param.nev); });

TEST(TerkepValtasa, AFailedSaveStopsTheSwitchWithTheChangesKept) {
    Helyszin h(true);
    irFajl(h.mappa / ClassicTerkepFajl, terkepBajtok(2));
    // The live map's name is taken by a folder since the load: the save fails.
    std::filesystem::remove(h.mappa / EloTerkepFajl);
    std::filesystem::create_directory(h.mappa / EloTerkepFajl);
    EXPECT_THROW(TerkepValtasa(*h.dok, h.mappa.utvonal(), 2,
                               {.mentesKerdes = [] { return true; }, .mentesUzenet = {}, .classicHiany = {},
                                .terkepUtan = [&] { h.sorok.push_back("terkep utan"); }}),
                 VodHiba);
    EXPECT_TRUE(h.sorok.empty());
    EXPECT_FALSE(h.dok->ClassicTerkep());
    EXPECT_TRUE(h.dok->TerkepValtozott());
    EXPECT_EQ(h.dok->adat.mezo(0, 0).terep, 9);
}

TEST(TerkepValtasa, TheClassicMapSwitchesBackToTheLiveOne) {
    Helyszin h(false);
    irFajl(h.mappa / ClassicTerkepFajl, terkepBajtok(2));
    TerkepValtasa(*h.dok, h.mappa.utvonal(), 2, {});
    ASSERT_TRUE(h.dok->ClassicTerkep());
    TerkepValtasa(*h.dok, h.mappa.utvonal(), 2, {});
    EXPECT_FALSE(h.dok->ClassicTerkep());
    EXPECT_EQ(h.dok->adat.mezo(0, 0).terep, 1);
}

} // namespace
