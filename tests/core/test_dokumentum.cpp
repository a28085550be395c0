// The map document: every change goes through it and it alone sets the changed flag, records
// the undo step and keeps the last changes.

#include "edit/core/TerkepDokumentum.h"
#include "model/Hiba.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace vod;

namespace {

using Szabaly = ValtozottSzabaly;

// A whole-map change that writes (or not) one byte, reports (or not), and throws (or not).
struct TeljesEset {
    const char* nev;
    Szabaly szabaly;
    bool ir;       // changes cell (3, 4)
    bool jelent;   // its routine reports a change
    bool dob;      // it stops on an error after writing
    bool valtozott; // the flag afterwards
};

class TeljesSzabaly : public ::testing::TestWithParam<TeljesEset> {};

TEST_P(TeljesSzabaly, TheFlagFollowsTheCommandsRule) {
    const TeljesEset& e = GetParam();
    auto d = std::make_unique<TerkepDokumentum>();
    const auto munka = [&](TerkepAdat& a, bool& jelentes) {
        if (e.ir) a.mezo(3, 4).ismert = 1;
        jelentes = e.jelent;
        if (e.dob) throw VodHiba("hiba");
    };
    if (e.dob) EXPECT_THROW(d->teljesValtoztatas(munka, {.szabaly = e.szabaly}), VodHiba);
    else d->teljesValtoztatas(munka, {.szabaly = e.szabaly});
    EXPECT_EQ(d->TerkepValtozott(), e.valtozott);
    // What it wrote stays and is one undo step, whatever the flag says.
    EXPECT_EQ(d->adat.mezo(3, 4).ismert, e.ir ? 1 : 0);
    EXPECT_EQ(d->vanVisszavonhato(), e.ir);
}

INSTANTIATE_TEST_SUITE_P(
    Dokumentum, TeljesSzabaly,
    ::testing::Values(
        // Unmarking a map without marks: no byte, still a change.
        TeljesEset{"always_without_a_byte", Szabaly::Mindig, false, false, false, true},
        TeljesEset{"always_failed_quietly", Szabaly::Mindig, false, false, true, false},
        TeljesEset{"always_failed_after_a_report", Szabaly::Mindig, true, true, true, true},
        // A merge that only brings known flags changes bytes and is no change.
        TeljesEset{"reported_not", Szabaly::Jelentesre, true, false, false, false},
        TeljesEset{"reported", Szabaly::Jelentesre, false, true, false, true},
        // A dump read stopped at a bad line after an object line.
        TeljesEset{"reported_then_failed", Szabaly::Jelentesre, true, true, true, true},
        TeljesEset{"never", Szabaly::Soha, true, true, false, false},
        TeljesEset{"saved_differs", Szabaly::Mentetthez, true, false, false, true},
        TeljesEset{"saved_equal", Szabaly::Mentetthez, false, true, false, false}),
    [](const auto& i) { return std::string(i.param.nev); });

TEST(Dokumentum, WholeMapChangeGivesEveryChangedCellWithItsParts) {
    auto d = std::make_unique<TerkepDokumentum>();
    const TerkepValtozasok v = d->teljesValtoztatas([](TerkepAdat& a, bool&) {
        a.mezo(0, 5).terep = 3;
        a.mezo(0, 5).datum = 9;
        a.mezo(2, 0).slotok[4].tartalek = 1; // a slot's spare byte belongs to the objects
        a.mezo(839, 127).tartalek = 7;       // the cell's spare byte: changed, in no part
    });
    EXPECT_EQ(v.cellak, (std::vector<std::uint32_t>{5, 256, 107519}));
    EXPECT_EQ(v.reszek, (std::vector<std::uint8_t>{MezoResz::Terep | MezoResz::Datum, MezoResz::Objektumok,
                                                   MezoResz::Semmi}));
    EXPECT_EQ(ValtozasSor(v), "Megváltozott mezők: 3 (terep 1, objektumok 1, tájegység 0, ismert 0, jelölt 0, dátum 1)");
    // The undo step puts back every byte, the spare ones too.
    ASSERT_TRUE(d->visszavonas());
    EXPECT_EQ(d->adat.mezo(839, 127).tartalek, 0);
    EXPECT_EQ(d->adat.mezo(0, 5).terep, 0);
}

TEST(Dokumentum, LastChangesComeOnlyFromTheCommandsThatKeepThem) {
    auto d = std::make_unique<TerkepDokumentum>();
    EXPECT_FALSE(d->UtolsoValtozasok());
    // Marking or unmarking many cells is no command whose changes are shown.
    d->teljesValtoztatas([](TerkepAdat& a, bool&) { a.mezo(1, 1).jelolt = 1; });
    EXPECT_FALSE(d->UtolsoValtozasok());

    const TeljesValtozas tart{.szabaly = Szabaly::Jelentesre, .utolsoValtozas = true};
    d->teljesValtoztatas([](TerkepAdat& a, bool&) { a.mezo(0, 2).terep = 1; }, tart);
    ASSERT_TRUE(d->UtolsoValtozasok());
    EXPECT_EQ(*d->UtolsoValtozasok(), (std::vector<std::uint32_t>{2}));

    // A failed command that changed nothing leaves them; one that changed cells before its
    // error replaces them; one that ran to its end replaces them even with no cell.
    EXPECT_THROW(d->teljesValtoztatas([](TerkepAdat&, bool&) { throw VodHiba("x"); }, tart), VodHiba);
    EXPECT_EQ(*d->UtolsoValtozasok(), (std::vector<std::uint32_t>{2}));
    EXPECT_THROW(d->teljesValtoztatas(
                     [](TerkepAdat& a, bool&) {
                         a.mezo(0, 3).terep = 1;
                         throw VodHiba("x");
                     },
                     tart),
                 VodHiba);
    EXPECT_EQ(*d->UtolsoValtozasok(), (std::vector<std::uint32_t>{3}));
    d->teljesValtoztatas([](TerkepAdat&, bool&) {}, tart);
    EXPECT_TRUE(d->UtolsoValtozasok()->empty());

    // A load forgets them.
    d->betoltes([](TerkepAdat&) {});
    EXPECT_FALSE(d->UtolsoValtozasok());
}

TEST(Dokumentum, OneCellChangeAlwaysCountsAndTypingJoinsOneStep) {
    auto d = std::make_unique<TerkepDokumentum>();
    // A command that leaves the cell as it was still counts as a change, with no undo step.
    MezoValtozas v = d->cellaValtoztatas(2, 3, [](MezoRecord&) {});
    EXPECT_FALSE(v.valtozott);
    EXPECT_TRUE(d->TerkepValtozott());
    EXPECT_FALSE(d->vanVisszavonhato());

    v = d->cellaValtoztatas(2, 3, [](MezoRecord& m) { m.slotok[0] = {1, 0, 4}; }, Szabaly::Mindig, true);
    EXPECT_TRUE(v.valtozott);
    EXPECT_EQ(v.reszek, MezoResz::Objektumok);
    d->cellaValtoztatas(2, 3, [](MezoRecord& m) { m.slotok[0].szam = 42; }, Szabaly::Mindig, true);
    d->gepelesLezarasa();
    d->cellaValtoztatas(2, 3, [](MezoRecord& m) { m.jelolt = 1; });
    EXPECT_EQ(d->tortenet().lepesekSzama(), 2u);
    ASSERT_TRUE(d->visszavonas());
    ASSERT_TRUE(d->visszavonas()); // both digits in one step
    EXPECT_EQ(d->adat.mezo(2, 3).slotok[0].kategoria, 0);
    // Back at the map as loaded: nothing to save.
    EXPECT_FALSE(d->TerkepValtozott());
    ASSERT_TRUE(d->ujra());
    EXPECT_TRUE(d->TerkepValtozott());
}

TEST(Dokumentum, LoadAndSaveSetTheStateTheFlagIsMeasuredAgainst) {
    auto d = std::make_unique<TerkepDokumentum>();
    d->cellaValtoztatas(0, 0, [](MezoRecord& m) { m.terep = 4; });
    d->mentve();
    EXPECT_FALSE(d->TerkepValtozott());
    EXPECT_TRUE(d->vanVisszavonhato()); // a save keeps the history
    // Undoing past the save leaves a map that differs from its file.
    ASSERT_TRUE(d->visszavonas());
    EXPECT_TRUE(d->TerkepValtozott());
    ASSERT_TRUE(d->ujra());
    EXPECT_FALSE(d->TerkepValtozott());

    // A load that stops half way keeps what it read as the loaded state, with a new history.
    EXPECT_THROW(d->betoltes([](TerkepAdat& a) {
        a.mezo(5, 5).terep = 2;
        throw VodHiba("rövid");
    }),
                 VodHiba);
    EXPECT_FALSE(d->TerkepValtozott());
    EXPECT_FALSE(d->vanVisszavonhato());
    EXPECT_TRUE(d->mentettAllapot());
    EXPECT_EQ(d->adat.mezo(5, 5).terep, 2);
}

TEST(Dokumentum, TheCloseNeverWritesAStoreThatWasNeverLoadedOverAFile) {
    struct Eset {
        bool betoltve, fajlAll, igen;
        BezarasiMentes vart;
    } esetek[] = {
        {true, false, false, BezarasiMentes::Mentes}, // a missing file is always written
        {true, true, false, BezarasiMentes::Nincs},
        {true, true, true, BezarasiMentes::Mentes},
        {false, false, false, BezarasiMentes::Mentes}, // nothing there to lose
        {false, false, true, BezarasiMentes::Mentes},
        {false, true, false, BezarasiMentes::Nincs},
        {false, true, true, BezarasiMentes::Tiltott},
    };
    for (const auto& e : esetek) {
        auto d = std::make_unique<TerkepDokumentum>();
        d->cellaValtoztatas(0, 0, [](MezoRecord& m) { m.terep = 4; });
        // A load that failed still counts: the file was looked at and is judged by the save.
        if (e.betoltve) {
            EXPECT_THROW(d->betoltes([](TerkepAdat&) { throw VodHiba("nem olvasható"); }), VodHiba);
        }
        EXPECT_EQ(d->betoltve(), e.betoltve);
        EXPECT_EQ(d->bezarasiMentes(e.fajlAll, e.igen), e.vart)
            << "betoltve " << e.betoltve << ", fajlAll " << e.fajlAll << ", igen " << e.igen;
    }
}

TEST(Dokumentum, WithoutAHistoryTheChangeIsStillMeasured) {
    auto d = std::make_unique<TerkepDokumentum>(VisszavonasKorlat{0, 0});
    const auto v = d->teljesValtoztatas([](TerkepAdat& a, bool&) { a.mezo(7, 7).taj = 3; });
    EXPECT_EQ(v.taj, 1);
    EXPECT_FALSE(d->vanVisszavonhato());
    EXPECT_TRUE(d->TerkepValtozott());
}

// What a listener heard, one line a call.
struct Hallgato : TerkepFigyelo {
    const TerkepDokumentum* dok = nullptr;
    std::vector<std::string> hallott;

    void terkepValtozott(const TerkepValtozasHir& h) override {
        // The kinds these cases give, in the order of Valtozas.
        static const char* const fajtak[] = {
            "terep",  "torles", "ikon",   "ismert",  "jeloles",    "gepeles",     "taj",
            "beiras", "beill",  "jeltor", "talalat", "szoveg",     "teljes",      "visszatoltes",
            "valtas", "naplo",  "lepes1", "lepesN",  "lepesTelj",  "lepesTelj1"};
        std::string sor = std::string("valtozas ") + fajtak[static_cast<int>(h.fajta)] + " [";
        for (std::size_t i = 0; i < h.db; ++i) {
            sor += (i ? " " : "") + std::to_string(h.helyek[i]);
            if (h.reszek) sor += ":" + std::to_string(h.reszek[i]);
        }
        sor += "]";
        if (h.cella >= 0) sor += " @" + std::to_string(h.cella);
        if (h.egeszTerkep) sor += " egesz";
        if (h.sikertelen) sor += " hiba";
        sor += std::string(" ") + (h.jelzoElotte ? "1" : "0") + "->" + (h.valtozott ? "1" : "0");
        // The document is already in its state after the change when it tells.
        if (h.valtozott != dok->TerkepValtozott()) sor += " (a jelzo mast mond)";
        hallott.push_back(sor);
    }
    void terkepBetoltve(bool teljes) override { hallott.push_back(teljes ? "betoltve" : "betoltve felig"); }
    void mentesElott(const TerkepAdat& irando) override {
        hallott.push_back(&irando == &dok->adat ? "mentes elott: a tarolo" : "mentes elott: mas");
    }
    void mentesUtan() override { hallott.push_back(dok->TerkepValtozott() ? "mentes utan, jelzo all" : "mentes utan"); }
    void valtozasokElvetve() override { hallott.push_back("elvetve"); }
};

void cella(TerkepDokumentum& d) {
    d.cellaValtoztatas(5, 6, [](MezoRecord& m) { m.ismert = 1; });
}
// Cells (1, 2) and (3, 4), written in the reverse of store order.
void ketCella(TerkepDokumentum& d) {
    d.teljesValtoztatas([](TerkepAdat& a, bool&) {
        a.mezo(3, 4).taj = 2;
        a.mezo(1, 2).taj = 2;
    });
}

struct FigyeloEset {
    const char* nev;
    std::function<void(TerkepDokumentum&)> elokeszites; // not heard
    std::function<void(TerkepDokumentum&)> lepes;
    std::vector<std::string> vart;
};

class Figyelo : public ::testing::TestWithParam<FigyeloEset> {};

TEST_P(Figyelo, HearsWhatTheChangeTouched) {
    const FigyeloEset& e = GetParam();
    auto d = std::make_unique<TerkepDokumentum>();
    if (e.elokeszites) e.elokeszites(*d);
    Hallgato h;
    h.dok = d.get();
    d->figyeloHozzaadas(h);
    try {
        e.lepes(*d);
    } catch (const VodHiba&) {
        // a failed command or load: what was heard is the case
    }
    EXPECT_EQ(h.hallott, e.vart);
    d->figyeloEltavolitas(h);
}

// 646 = (5, 6), 130 = (1, 2), 388 = (3, 4), as x * 128 + y; after the colon the parts changed
// (1 terrain, 4 region, 8 known).
INSTANTIATE_TEST_SUITE_P(
    Dokumentum, Figyelo,
    ::testing::Values(
        FigyeloEset{"one_cell", {}, cella, {"valtozas beiras [646:8] @646 0->1"}},
        // A one-cell command that changed no byte still counts, and touched nothing.
        FigyeloEset{"one_cell_without_a_byte", {},
                    [](TerkepDokumentum& d) { d.cellaValtoztatas(5, 6, [](MezoRecord&) {}); },
                    {"valtozas beiras [] @646 0->1"}},
        FigyeloEset{"one_cell_of_a_changed_map", cella,
                    [](TerkepDokumentum& d) { d.cellaValtoztatas(7, 0, [](MezoRecord& m) { m.terep = 1; }); },
                    {"valtozas beiras [896:1] @896 1->1"}},
        FigyeloEset{"whole_map", {}, ketCella, {"valtozas teljes [130:4 388:4] egesz 0->1"}},
        FigyeloEset{"whole_map_without_a_change", {},
                    [](TerkepDokumentum& d) {
                        d.teljesValtoztatas([](TerkepAdat&, bool&) {}, {.szabaly = ValtozottSzabaly::Jelentesre});
                    },
                    {"valtozas teljes [] egesz 0->0"}},
        FigyeloEset{"whole_map_of_a_kind", {},
                    [](TerkepDokumentum& d) {
                        d.teljesValtoztatas([](TerkepAdat& a, bool&) { a.mezo(0, 1).terep = 1; },
                                            {.fajta = Valtozas::NaploVisszaallitas});
                    },
                    {"valtozas naplo [1:1] egesz 0->1"}},
        // What it wrote before its error stays and is told; the flag by its rule.
        FigyeloEset{"whole_map_failed_part_way", {},
                    [](TerkepDokumentum& d) {
                        d.teljesValtoztatas([](TerkepAdat& a, bool&) {
                            a.mezo(1, 2).terep = 1;
                            throw VodHiba("rossz sor");
                        });
                    },
                    {"valtozas teljes [130:1] egesz hiba 0->0"}},
        FigyeloEset{"undo", cella, [](TerkepDokumentum& d) { d.visszavonas(); }, {"valtozas lepes1 [646] 1->0"}},
        FigyeloEset{"undo_of_a_whole_map_step", ketCella, [](TerkepDokumentum& d) { d.visszavonas(); },
                    {"valtozas lepesTelj [130 388] egesz 1->0"}},
        FigyeloEset{"redo",
                    [](TerkepDokumentum& d) {
                        cella(d);
                        d.visszavonas();
                    },
                    [](TerkepDokumentum& d) { d.ujra(); }, {"valtozas lepes1 [646] 0->1"}},
        FigyeloEset{"nothing_to_undo", {}, [](TerkepDokumentum& d) { d.visszavonas(); }, {}},
        FigyeloEset{"load", cella, [](TerkepDokumentum& d) { d.betoltes([](TerkepAdat&) {}); }, {"betoltve"}},
        FigyeloEset{"load_stopped_part_way", cella,
                    [](TerkepDokumentum& d) { d.betoltes([](TerkepAdat&) { throw VodHiba("rövid"); }); },
                    {"betoltve felig"}},
        FigyeloEset{"save", cella,
                    [](TerkepDokumentum& d) {
                        d.mentesElott();
                        d.mentve();
                    },
                    {"mentes elott: a tarolo", "mentes utan"}},
        FigyeloEset{"drop", cella, [](TerkepDokumentum& d) { d.valtozasokElvetese(); }, {"elvetve"}}),
    [](const auto& i) { return std::string(i.param.nev); });

TEST(Dokumentum, ListenersHearInTheOrderAddedUntilRemoved) {
    auto d = std::make_unique<TerkepDokumentum>();
    std::vector<std::string> sorrend;
    struct Nevvel : TerkepFigyelo {
        std::vector<std::string>* sorrend;
        std::string nev;
        Nevvel(std::vector<std::string>* s, std::string n) : sorrend(s), nev(std::move(n)) {}
        void terkepValtozott(const TerkepValtozasHir&) override { sorrend->push_back(nev); }
    } a(&sorrend, "a"), b(&sorrend, "b");
    d->figyeloHozzaadas(a);
    d->figyeloHozzaadas(b);
    d->figyeloHozzaadas(a); // once only
    cella(*d);
    d->figyeloEltavolitas(a);
    cella(*d);
    EXPECT_EQ(sorrend, (std::vector<std::string>{"a", "b", "b"}));
}

} // namespace
