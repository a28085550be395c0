// The recovery journal: what the document writes, what the next start makes of it, and every
// way a journal ends.

#include "NaplozottDokumentum.h"
#include "TempMappa.h"
#include "edit/core/TerkepDokumentum.h"
#include "edit/core/TerkepMentes.h"
#include "edit/core/TerkepNaplo.h"
#include "model/Hiba.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

using namespace vod;
using vodteszt::irFajl;
using vodteszt::olvasFajl;
using vodteszt::TempMappa;
using Eredmeny = NaploVizsgalat::Eredmeny;

namespace {

bool egyezik(const TerkepAdat& a, const TerkepAdat& b) { return std::memcmp(a.bajtok(), b.bajtok(), TerkepBajtok) == 0; }

class Naplo : public ::testing::Test {
protected:
    TempMappa mappa;
    std::vector<std::string> hibak;

    std::filesystem::path terkep(const char* nev = EloTerkepFajl) const { return mappa / nev; }
    std::filesystem::path naplo(const char* nev = EloTerkepFajl) const { return NaploUtvonal(terkep(nev)); }
    std::filesystem::path elvetett(const char* nev = EloTerkepFajl) const { return ElvetettNaploUtvonal(terkep(nev)); }

    // A start of the program: the journal on, the map read from its file.
    std::unique_ptr<vodteszt::NaplozottDokumentum> inditas(const char* nev = EloTerkepFajl) {
        auto d = std::make_unique<vodteszt::NaplozottDokumentum>();
        d->terkepValtas(std::string(nev) == ClassicTerkepFajl);
        d->naplo.bekapcsolas(mappa.utvonal(), [this](const std::string& h) { hibak.push_back(h); });
        d->betoltes([&](TerkepAdat& a) { TerkepBetoltese(a, terkep(nev)); });
        return d;
    }

    static void ir(TerkepDokumentum& d, int x, int y, std::uint8_t ertek) {
        d.cellaValtoztatas(x, y, [&](MezoRecord& m) { m.ismert = ertek; });
    }

    // A whole-map change of every tenth column's top cell.
    static void merge(TerkepDokumentum& d, std::uint8_t ertek) {
        d.teljesValtoztatas([&](TerkepAdat& a, bool&) {
            for (int x = 0; x < Oszlopok; x += 10) a.mezo(x, 0).taj = ertek;
        });
    }

    void mentes(TerkepDokumentum& d) {
        d.mentesElott();
        TerkepMentese(d.adat, terkep(d.TerkepFajlNev().c_str()));
        d.mentve();
    }

    void mentettTerkep() {
        TerkepAdat a;
        a.mezo(1, 1).terep = 7;
        a.mezo(839, 127).ismert = 1;
        TerkepMentese(a, terkep());
    }
};

TEST_F(Naplo, ReplayGivesTheMapInMemoryAndIgenMakesItOneUndoStep) {
    for (bool vanFajl : {true, false}) {
        SCOPED_TRACE(vanFajl);
        std::filesystem::remove(terkep());
        std::filesystem::remove(naplo());
        if (vanFajl) mentettTerkep();
        const std::string eredeti = vanFajl ? olvasFajl(terkep()) : std::string();
        auto d = inditas();
        EXPECT_EQ(d->naplo.vizsgalat().eredmeny, Eredmeny::Nincs);
        EXPECT_FALSE(std::filesystem::exists(naplo())); // nothing changed, no journal
        ir(*d, 5, 6, 1);
        merge(*d, 3);
        ir(*d, 7, 8, 1);
        d->visszavonas();
        merge(*d, 4);
        d->visszavonas();
        d->ujra();
        ASSERT_TRUE(std::filesystem::exists(naplo()));
        // The first one was killed: nothing of it reached the map file.
        const TerkepAdat memoria(d->adat);
        d.reset();

        auto uj = inditas();
        const auto v = uj->naplo.vizsgalat();
        ASSERT_EQ(v.eredmeny, Eredmeny::Kerdes);
        EXPECT_EQ(v.mezok, TerkepOsszevetes(uj->adat, memoria).mezok);
        uj->naplo.alkalmazas();
        EXPECT_TRUE(egyezik(uj->adat, memoria));
        EXPECT_TRUE(uj->TerkepValtozott());
        // The journal goes on from the recovered map.
        ir(*uj, 9, 9, 1);
        const TerkepAdat memoria2(uj->adat);
        uj.reset();
        auto harmadik = inditas();
        ASSERT_EQ(harmadik->naplo.vizsgalat().eredmeny, Eredmeny::Kerdes);
        harmadik->naplo.alkalmazas();
        EXPECT_TRUE(egyezik(harmadik->adat, memoria2));
        // One undo gives the map as its file holds it, and ends the journal.
        harmadik->visszavonas();
        EXPECT_FALSE(harmadik->TerkepValtozott());
        EXPECT_FALSE(std::filesystem::exists(naplo()));
        if (vanFajl) {
            EXPECT_EQ(olvasFajl(terkep()), eredeti);
        }
        EXPECT_TRUE(hibak.empty()) << hibak.front();
    }
}

// The first record brings the map from its file's state to the memory's: also the bytes of
// changes that did not set the flag before it (a merge that only brought known flags).
TEST_F(Naplo, TheFirstRecordHoldsEveryDifferenceFromTheFile) {
    mentettTerkep();
    auto d = inditas();
    d->naplo.vizsgalat();
    d->teljesValtoztatas([](TerkepAdat& a, bool&) { a.mezo(3, 3).ismert = 1; }, {.szabaly = ValtozottSzabaly::Soha});
    EXPECT_FALSE(std::filesystem::exists(naplo()));
    ir(*d, 4, 4, 1);
    const TerkepAdat memoria(d->adat);
    d.reset();
    auto uj = inditas();
    const auto v = uj->naplo.vizsgalat();
    ASSERT_EQ(v.eredmeny, Eredmeny::Kerdes);
    EXPECT_EQ(v.mezok, 2);
    uj->naplo.alkalmazas();
    EXPECT_TRUE(egyezik(uj->adat, memoria));
}

TEST_F(Naplo, AReplacedMapFileIsNotPatched) {
    mentettTerkep();
    {
        auto d = inditas();
        d->naplo.vizsgalat();
        ir(*d, 5, 6, 1);
    }
    TerkepAdat masik;
    masik.mezo(2, 2).terep = 3;
    TerkepMentese(masik, terkep()); // vodtool or a restore wrote the file since
    const std::string fajl = olvasFajl(terkep());
    const std::string naploBajtjai = olvasFajl(naplo());
    auto d = inditas();
    const auto v = d->naplo.vizsgalat();
    EXPECT_EQ(v.eredmeny, Eredmeny::Elter);
    EXPECT_EQ(v.uzenet, "A térkép (vod.dat) megváltozott a napló (vod.dat.naplo) óta, ezért a napló nem "
                        "alkalmazható; félretettem: vod.dat.naplo.elvetett");
    irFajl(elvetett(), "egy régebbi"); // replaced by the new one
    d->naplo.felretetel();
    EXPECT_FALSE(std::filesystem::exists(naplo()));
    EXPECT_EQ(olvasFajl(elvetett()), naploBajtjai);
    EXPECT_EQ(olvasFajl(terkep()), fajl);
    EXPECT_TRUE(egyezik(d->adat, masik));
    EXPECT_FALSE(d->TerkepValtozott());
}

// A stop in the middle of a write leaves part of the last record: every cut point of it
// replays the records before, never a part of it.
TEST_F(Naplo, ATornTailIsReplayedUpToTheLastWholeRecord) {
    mentettTerkep();
    auto d = inditas();
    d->naplo.vizsgalat();
    ir(*d, 5, 6, 1);
    merge(*d, 9);
    TerkepAdat elotte(d->adat);
    d->naplo.kiiras();
    const std::size_t hatar = olvasFajl(naplo()).size();
    ir(*d, 20, 30, 1);
    d->naplo.kiiras();
    const std::string teljes = olvasFajl(naplo());
    ASSERT_EQ(teljes.size(), hatar + NaploRekordFej + NaploCellaHossz + NaploRekordVeg);
    TerkepAdat fajl;
    TerkepBetoltese(fajl, terkep());
    const TerkepAzonosito azonosito = FajlAzonosito(terkep());
    for (std::size_t vag = hatar; vag <= teljes.size(); ++vag) {
        SCOPED_TRACE(vag);
        TerkepAdat a(fajl);
        const NaploOlvasas r = NaploVisszajatszas(std::string_view(teljes).substr(0, vag), azonosito, a);
        ASSERT_EQ(r.allapot, NaploOlvasas::Allapot::Alkalmazva);
        EXPECT_EQ(r.csonka, vag != hatar && vag != teljes.size());
        EXPECT_TRUE(egyezik(a, vag == teljes.size() ? d->adat : elotte));
        EXPECT_TRUE(r.jelzo);
    }
    // A flipped byte in the last record's checksum is a torn record too.
    std::string rossz = teljes;
    rossz.back() ^= 1;
    TerkepAdat a(fajl);
    EXPECT_TRUE(NaploVisszajatszas(rossz, azonosito, a).csonka);
    EXPECT_TRUE(egyezik(a, elotte));
}

struct Vege {
    const char* nev;
    void (*vege)(TerkepDokumentum&, Naplo&);
};

class NaploVege : public Naplo, public ::testing::WithParamInterface<Vege> {
public:
    using Naplo::mentes;
};

TEST_P(NaploVege, EachWayLeavesNoJournal) {
    mentettTerkep();
    auto d = inditas();
    d->naplo.vizsgalat();
    ir(*d, 5, 6, 1);
    merge(*d, 2);
    ASSERT_TRUE(std::filesystem::exists(naplo()));
    GetParam().vege(*d, *this);
    EXPECT_FALSE(std::filesystem::exists(naplo()));
    EXPECT_FALSE(std::filesystem::exists(elvetett()));
    // Editing on starts a journal of its own again.
    ir(*d, 5, 7, 1);
    EXPECT_EQ(d->TerkepValtozott(), std::filesystem::exists(naplo()));
}

INSTANTIATE_TEST_SUITE_P(
    Naplo, NaploVege,
    ::testing::Values(Vege{"Mentes", [](TerkepDokumentum& d, Naplo& t) { static_cast<NaploVege&>(t).mentes(d); }},
                      Vege{"Elvetes", [](TerkepDokumentum& d, Naplo&) { d.valtozasokElvetese(); }},
                      Vege{"VisszavonasAMentettig",
                           [](TerkepDokumentum& d, Naplo&) {
                               d.visszavonas();
                               d.visszavonas();
                           }}),
    [](const auto& i) { return std::string(i.param.nev); });

TEST_F(Naplo, NemAtTheStartKeepsItAsideAndTheMapAsItsFileHoldsIt) {
    mentettTerkep();
    const std::string fajl = olvasFajl(terkep());
    {
        auto d = inditas();
        d->naplo.vizsgalat();
        ir(*d, 5, 6, 1);
    }
    const std::string naploBajtjai = olvasFajl(naplo());
    auto d = inditas();
    ASSERT_EQ(d->naplo.vizsgalat().eredmeny, Eredmeny::Kerdes);
    d->naplo.felretetel();
    EXPECT_EQ(olvasFajl(elvetett()), naploBajtjai);
    EXPECT_FALSE(std::filesystem::exists(naplo()));
    EXPECT_EQ(d->adat.mezo(5, 6).ismert, 0);
    // Renamed back, it brings the question back.
    std::filesystem::rename(elvetett(), naplo());
    EXPECT_EQ(inditas()->naplo.vizsgalat().eredmeny, Eredmeny::Kerdes);
    EXPECT_EQ(olvasFajl(terkep()), fajl);
}

// A journal that needs no question goes without one: nothing differs from the file, the last
// record's flag is clear, the stop came between a save and the journal's removal, or between
// a new journal's creation and its first write (it stands empty).
TEST_F(Naplo, AJournalWithNothingToRecoverIsRemovedSilently) {
    mentettTerkep();
    {
        auto d = inditas();
        d->naplo.vizsgalat();
        ir(*d, 5, 6, 1);
        ir(*d, 5, 6, 0); // the same bytes as the file, the flag still set
    }
    EXPECT_EQ(inditas()->naplo.vizsgalat().eredmeny, Eredmeny::Nincs);
    EXPECT_FALSE(std::filesystem::exists(naplo()));
    {
        auto d = inditas();
        d->naplo.vizsgalat();
        ir(*d, 5, 6, 1);
        d->mentesElott();
        TerkepMentese(d->adat, terkep());
        // killed here, before mentve()
    }
    ASSERT_TRUE(std::filesystem::exists(naplo()));
    auto d = inditas();
    EXPECT_EQ(d->naplo.vizsgalat().eredmeny, Eredmeny::Nincs);
    EXPECT_FALSE(std::filesystem::exists(naplo()));
    EXPECT_FALSE(std::filesystem::exists(elvetett()));
    EXPECT_EQ(d->adat.mezo(5, 6).ismert, 1);
    d.reset();
    irFajl(naplo(), "");
    d = inditas();
    EXPECT_EQ(d->naplo.vizsgalat().eredmeny, Eredmeny::Nincs);
    EXPECT_FALSE(std::filesystem::exists(naplo()));
    EXPECT_FALSE(std::filesystem::exists(elvetett()));
    EXPECT_FALSE(d->TerkepValtozott());
    EXPECT_TRUE(hibak.empty());
}

// Edits, a save by the map switch ("Igen" to its question) and the switch back, edits again,
// and a kill: the next start asks about the edits after the save only, and "Igen" gives the
// map as it was in memory at the kill.
TEST_F(Naplo, AKillAfterASaveAndASwitchBackRecoversTheEditsSinceTheSave) {
    mentettTerkep();
    TerkepMentese(TerkepAdat{}, terkep(ClassicTerkepFajl));
    auto d = inditas();
    d->naplo.vizsgalat();
    ir(*d, 5, 6, 1);
    merge(*d, 3);
    int kerdesek = 0;
    const TerkepValtasLepesek lepesek{.mentesKerdes = [&] { return ++kerdesek, true; },
                                      .terkepUtan = [&] { EXPECT_EQ(d->naplo.vizsgalat().eredmeny, Eredmeny::Nincs); }};
    TerkepValtasa(*d, mappa.utvonal(), 2, lepesek);
    ASSERT_TRUE(d->ClassicTerkep());
    TerkepValtasa(*d, mappa.utvonal(), 2, lepesek);
    ASSERT_FALSE(d->ClassicTerkep());
    EXPECT_EQ(kerdesek, 1);
    EXPECT_EQ(d->adat.mezo(5, 6).ismert, 1);
    EXPECT_FALSE(std::filesystem::exists(naplo()));
    ir(*d, 7, 8, 1);
    ir(*d, 9, 9, 1);
    d->visszavonas();
    merge(*d, 5); // the same cells as the merge before the save, other bytes
    const TerkepAdat memoria(d->adat);
    d.reset(); // killed: the journal stays as it was written

    auto uj = inditas();
    const auto v = uj->naplo.vizsgalat();
    ASSERT_EQ(v.eredmeny, Eredmeny::Kerdes) << v.uzenet;
    EXPECT_EQ(v.mezok, 1 + Oszlopok / 10); // (7, 8) and the merge's cells
    uj->naplo.alkalmazas();
    EXPECT_TRUE(egyezik(uj->adat, memoria));
    EXPECT_TRUE(uj->TerkepValtozott());
    EXPECT_FALSE(std::filesystem::exists(elvetett()));
    EXPECT_TRUE(hibak.empty());
}

// vodtool's recover writes the journal's note of the save before its new map replaces the
// file, as the window's save does. Stopped after the replace (the journal not yet removed),
// it leaves a journal that the window's next start and vodtool's next writing command remove
// without a word, the map as recovered; stopped before it, the journal still gives the
// recovered map from the file as it was. The same for a journal with a torn tail, whose note
// goes in place of the tail, and for one at the bound, which the note would pass.
TEST_F(Naplo, ARecoverStoppedAroundItsReplaceLeavesAJournalThatReadsRight) {
    const struct {
        const char* nev;
        std::function<void()> keszit;
    } naplok[] = {
        {"the window's journal",
         [this] {
             auto d = inditas();
             d->naplo.vizsgalat();
             ir(*d, 5, 6, 1);
             merge(*d, 3);
         }},
        {"a torn tail",
         [this] {
             {
                 auto d = inditas();
                 d->naplo.vizsgalat();
                 ir(*d, 5, 6, 1);
                 merge(*d, 3);
             }
             const std::string n = olvasFajl(naplo());
             irFajl(naplo(), n.substr(0, n.size() - 7));
         }},
        {"a journal at the bound",
         [this] {
             std::string n = NaploFejlec(FajlAzonosito(terkep()));
             TerkepAdat a;
             for (std::uint8_t i = 1; i <= 4; ++i) {
                 a.mezo(i, 2).terep = i;
                 NaploTeljesRekordKi(n, a, true);
             }
             ASSERT_EQ(n.size(), NaploKorlat);
             irFajl(naplo(), n);
         }},
    };
    for (const auto& n : naplok) {
        for (const bool csereUtan : {true, false}) {
            SCOPED_TRACE(std::string(n.nev) + (csereUtan ? ", stopped after the replace" : ", stopped before it"));
            mentettTerkep();
            std::filesystem::remove(naplo());
            n.keszit();
            const std::string regi = olvasFajl(terkep());

            // vodtool recover: the map loaded, the journal replayed, the map saved.
            TerkepDokumentum dok{VisszavonasKorlat{0, 0}};
            dok.betoltes([&](TerkepAdat& a) { TerkepBetoltese(a, terkep()); });
            NaploVisszaallitasa(dok, terkep());
            const TerkepAdat visszaallitott = dok.adat;
            const auto leallas = [&] {
                NaploMentesJegyzese(terkep(), dok.adat);
                if (!csereUtan) throw VodHiba("leállítva");
            };
            if (csereUtan) {
                TerkepMentes(dok, mappa.utvonal(), {.mentesek = 0, .fajlEllenorzes = false, .csereElott = leallas});
                ASSERT_TRUE(olvasFajl(terkep()) == std::string(reinterpret_cast<const char*>(visszaallitott.bajtok()), TerkepBajtok));
            } else {
                EXPECT_THROW(TerkepMentes(dok, mappa.utvonal(), {.mentesek = 0, .fajlEllenorzes = false, .csereElott = leallas}), VodHiba);
                ASSERT_TRUE(olvasFajl(terkep()) == regi);
            }
            // The recover removes the journal only now: it was stopped before that.
            ASSERT_TRUE(std::filesystem::exists(naplo()));
            {
                TerkepDokumentum ujra{VisszavonasKorlat{0, 0}};
                ujra.betoltes([&](TerkepAdat& a) { TerkepBetoltese(a, terkep()); });
                NaploVisszaallitasa(ujra, terkep());
                EXPECT_TRUE(egyezik(ujra.adat, visszaallitott));
            }

            auto d = inditas();
            const NaploVizsgalat v = d->naplo.vizsgalat();
            if (csereUtan) {
                EXPECT_EQ(v.eredmeny, Eredmeny::Nincs) << v.uzenet;
                EXPECT_FALSE(std::filesystem::exists(naplo()));
                EXPECT_FALSE(std::filesystem::exists(elvetett()));
                EXPECT_TRUE(egyezik(d->adat, visszaallitott));
            } else {
                ASSERT_EQ(v.eredmeny, Eredmeny::Kerdes) << v.uzenet;
                // vodtool leaves such a journal for the question.
                EXPECT_FALSE(MentettNaploTorlese(terkep()));
                EXPECT_TRUE(std::filesystem::exists(naplo()));
                d->naplo.alkalmazas();
                EXPECT_TRUE(egyezik(d->adat, visszaallitott));
            }
            d.reset();
            std::filesystem::remove(naplo());
        }
    }
}

// What vodtool removes before a writing command is what the window's start removes: a journal
// that needs no question, and no other.
TEST_F(Naplo, VodtoolRemovesOnlyAJournalThatNeedsNoQuestion) {
    mentettTerkep();
    {
        auto d = inditas();
        d->naplo.vizsgalat();
        ir(*d, 5, 6, 1);
    }
    EXPECT_FALSE(MentettNaploTorlese(terkep()));
    EXPECT_TRUE(std::filesystem::exists(naplo()));
    {
        auto d = inditas();
        d->naplo.vizsgalat();
        d->naplo.felretetel();
        ir(*d, 5, 6, 1);
        ir(*d, 5, 6, 0); // the same bytes as the file, the flag still set
    }
    EXPECT_TRUE(MentettNaploTorlese(terkep()));
    EXPECT_FALSE(std::filesystem::exists(naplo()));
    irFajl(naplo(), "nem napló");
    EXPECT_FALSE(MentettNaploTorlese(terkep()));
    EXPECT_TRUE(std::filesystem::exists(naplo()));
}

struct Rossz {
    const char* nev;
    void (*keszit)(const std::filesystem::path& naplo);
    bool felreteheto; // a regular file: kept aside
};

class RosszNaplo : public Naplo, public ::testing::WithParamInterface<Rossz> {};

TEST_P(RosszNaplo, IsRefusedNamingTheFile) {
    mentettTerkep();
    GetParam().keszit(naplo());
    auto d = inditas();
    const auto v = d->naplo.vizsgalat();
    EXPECT_EQ(v.eredmeny, Eredmeny::Hibas);
    EXPECT_EQ(v.uzenet.rfind("vod.dat.naplo: ", 0), 0u) << v.uzenet;
    d->naplo.felretetel();
    EXPECT_EQ(std::filesystem::exists(std::filesystem::symlink_status(elvetett())), GetParam().felreteheto);
    EXPECT_EQ(!std::filesystem::exists(std::filesystem::symlink_status(naplo())), GetParam().felreteheto);
    EXPECT_FALSE(d->TerkepValtozott());
    EXPECT_EQ(d->adat.mezo(1, 1).terep, 7);
}

std::vector<Rossz> rosszNaplok() {
    std::vector<Rossz> v{
        Rossz{"RosszFejlec", [](const std::filesystem::path& n) { irFajl(n, std::string(100, 'x')); }, true},
        Rossz{"CsonkaFejlec",
              [](const std::filesystem::path& n) { irFajl(n, NaploFejlec({}).substr(0, NaploFejlecHossz - 1)); }, true},
        Rossz{"TulNagy",
              [](const std::filesystem::path& n) {
                  irFajl(n, NaploFejlec({}));
                  std::filesystem::resize_file(n, NaploKorlat + 1);
              },
              true},
        Rossz{"KivulesMezo",
              [](const std::filesystem::path& n) {
                  TerkepAdat a;
                  std::string s = NaploFejlec(FajlAzonosito(n.parent_path() / EloTerkepFajl));
                  const std::uint32_t kivul = Oszlopok * Sorok;
                  // A whole record that names a cell past the map: built as the writer would,
                  // its cell number patched and its checksum made anew.
                  const std::size_t eleje = s.size();
                  const std::uint32_t hely = 0;
                  NaploCellaRekord(s, a, &hely, 1, true);
                  std::memcpy(&s[eleje + NaploRekordFej], &kivul, 4);
                  const std::uint64_t h =
                      NaploHash(s.data() + eleje, s.size() - eleje - NaploRekordVeg, 0x6e61706c6fULL);
                  std::memcpy(&s[s.size() - NaploRekordVeg], &h, 8);
                  irFajl(n, s);
              },
              true},
        Rossz{"Mappa", [](const std::filesystem::path& n) { std::filesystem::create_directory(n); }, false},
    };
#ifndef _WIN32
    v.push_back({"Fifo", [](const std::filesystem::path& n) { ASSERT_EQ(::mkfifo(n.c_str(), 0600), 0); }, false});
    v.push_back({"Hivatkozas",
                 [](const std::filesystem::path& n) {
                     irFajl(n.parent_path() / "masik", "x");
                     std::filesystem::create_symlink("masik", n);
                 },
                 false});
#endif
    return v;
}

INSTANTIATE_TEST_SUITE_P(Naplo, RosszNaplo, ::testing::ValuesIn(rosszNaplok()),
                         [](const auto& i) { return std::string(i.param.nev); });

TEST_F(Naplo, TheClassicMapHasItsOwnJournal) {
    mentettTerkep();
    auto d = inditas();
    d->naplo.vizsgalat();
    ir(*d, 5, 6, 1);
    mentes(*d);
    // The switch: the document now holds the Classic map.
    d->terkepValtas(true);
    d->betoltes([&](TerkepAdat& a) { TerkepBetoltese(a, terkep(ClassicTerkepFajl)); });
    EXPECT_EQ(d->naplo.vizsgalat().eredmeny, Eredmeny::Nincs);
    ir(*d, 7, 7, 1);
    EXPECT_TRUE(std::filesystem::exists(naplo(ClassicTerkepFajl)));
    EXPECT_FALSE(std::filesystem::exists(naplo()));
    const TerkepAdat memoria(d->adat);
    d.reset(); // killed
    auto classic = inditas(ClassicTerkepFajl);
    ASSERT_EQ(classic->naplo.vizsgalat().eredmeny, Eredmeny::Kerdes);
    classic->naplo.alkalmazas();
    EXPECT_TRUE(egyezik(classic->adat, memoria));
    EXPECT_EQ(inditas()->naplo.vizsgalat().eredmeny, Eredmeny::Nincs);
}

// Whole-map changes of many cells are full copies; the journal never passes its bound, and is
// rewritten as one full copy before it would.
TEST_F(Naplo, ALongSessionStaysWithinTheBound) {
    mentettTerkep();
    auto d = inditas();
    d->naplo.vizsgalat();
    for (int i = 1; i <= 9; ++i) {
        d->teljesValtoztatas([&](TerkepAdat& a, bool&) {
            for (int x = 0; x < Oszlopok; ++x)
                for (int y = 0; y < Sorok; ++y) a.mezo(x, y).datum = static_cast<std::uint16_t>(i);
        });
        ir(*d, i, i, 1);
        d->naplo.kiiras();
        EXPECT_LE(std::filesystem::file_size(naplo()), NaploKorlat); // nine full copies would pass it
    }
    const TerkepAdat memoria(d->adat);
    d.reset(); // killed
    auto uj = inditas();
    ASSERT_EQ(uj->naplo.vizsgalat().eredmeny, Eredmeny::Kerdes);
    uj->naplo.alkalmazas();
    EXPECT_TRUE(egyezik(uj->adat, memoria));
}

// A journal that cannot be written is one message; editing goes on, and the next change that
// can be written starts it again.
TEST_F(Naplo, AJournalThatCannotBeWrittenIsOneMessage) {
    mentettTerkep();
    std::filesystem::create_directory(naplo()); // stands where the journal would go
    auto d = inditas();
    d->naplo.felretetel();
    ir(*d, 5, 6, 1);
    ir(*d, 5, 7, 1);
    ASSERT_EQ(hibak.size(), 1u);
    EXPECT_NE(hibak[0].find("vod.dat.naplo"), std::string::npos) << hibak[0];
    EXPECT_EQ(d->adat.mezo(5, 7).ismert, 1);
    std::filesystem::remove(naplo());
    ir(*d, 5, 8, 1);
    EXPECT_EQ(hibak.size(), 1u);
    const TerkepAdat memoria(d->adat);
    d.reset(); // killed
    auto uj = inditas();
    ASSERT_EQ(uj->naplo.vizsgalat().eredmeny, Eredmeny::Kerdes);
    uj->naplo.alkalmazas();
    EXPECT_TRUE(egyezik(uj->adat, memoria));
}

TEST(NaploAzonosito, FollowsTheBytes) {
    TempMappa m;
    EXPECT_EQ(FajlAzonosito(m / "vod.dat"), TerkepAzonosito{});
    TerkepAdat a;
    TerkepMentese(a, m / "vod.dat");
    EXPECT_EQ(FajlAzonosito(m / "vod.dat"), AdatAzonosito(a));
    a.mezo(839, 127).tartalek = 1; // a spare byte is a byte too
    EXPECT_NE(AdatAzonosito(a), FajlAzonosito(m / "vod.dat"));
    EXPECT_EQ(NaploUtvonal("d/vod_classic.dat"), std::filesystem::path("d/vod_classic.dat.naplo"));
    EXPECT_EQ(ElvetettNaploUtvonal("vod.dat"), std::filesystem::path("vod.dat.naplo.elvetett"));
}

} // namespace
