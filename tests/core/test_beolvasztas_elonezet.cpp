// The merge's preview: computed into a copy, it must give, applied whole or over a part of the
// map, what the direct merge gives there, as one undo step with the merge's own flag.

#include "edit/core/BeolvasztasElonezet.h"

#include "io/JoinmapUnit.h"
#include "model/Datum.h"
#include "model/Hiba.h"
#include "tests/core/DokumentumTeszt.h"
#include "tests/core/TempMappa.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace vod;
namespace fs = std::filesystem;

// Runs the preview and the direct merge on the same pair of maps and compares the resulting bytes,
// the list of changes, the changed flag and the state after an undo. The source map goes through a
// real file, since both routines read it from a path, while the target map sits in a document
// filled without an undo step. The direct merge's result is the expected value, so these tests
// hold the two paths together and do not judge the merge rules themselves. The last test needs no
// file: it compares two versions of one cell and checks the texts made from the difference.
bool egyezik(const TerkepAdat& a, const TerkepAdat& b) { return std::memcmp(a.bajtok(), b.bajtok(), TerkepBajtok) == 0; }

// Writes the map's bytes as they lie in memory. A smaller bajtok cuts the file off at that byte,
// which is how the error test gets its short file. The stream is closed on return, so the caller
// can open the path at once.
fs::path fajlIras(const fs::path& p, const TerkepAdat& adat, std::size_t bajtok = TerkepBajtok) {
    std::ofstream ki(p, std::ios::binary | std::ios::trunc);
    ki.write(reinterpret_cast<const char*>(adat.bajtok()), static_cast<std::streamsize>(bajtok));
    EXPECT_TRUE(ki.good());
    return p;
}

// Two copies of one world, each with its own news: most objects shared, terrain and dates
// apart, the spare bytes and marks scattered, altars on the temple sites.
struct KetTerkep {
    // Both maps live on the heap: 840 x 128 cells with 20 object slots each take megabytes, too
    // much for a usual stack.
    std::unique_ptr<TerkepAdat> terkep = std::make_unique<TerkepAdat>();
    std::unique_ptr<TerkepAdat> forras = std::make_unique<TerkepAdat>();
    explicit KetTerkep(std::uint32_t mag) {
        // A linear congruential generator whose state is the constructor's own parameter, caught
        // by reference. Each call moves it on, so adding, dropping or reordering a call changes
        // every cell made after it.
        auto veletlen = [&](std::uint32_t n) {
            mag = mag * 1103515245u + 12345u;
            // The high half is used because the low bits of such a generator repeat after short
            // periods. It is at most 65535, so n must be from 1 to 65536.
            return (mag >> 16) % n;
        };
        // 0 is the category of a zeroed slot, so empty-looking slots can stand between filled
        // ones; 200 is a category without a name, shown further down as "kategória 200 1".
        const std::uint8_t kategoriak[] = {0, 4, 7, 9, 13, 1, 2, 3, 17, 200};
        for (int x = 0; x < Oszlopok; ++x)
            for (int y = 0; y < Sorok; ++y) {
                MezoRecord& f = forras->mezo(x, y);
                MezoRecord& d = terkep->mezo(x, y);
                // Empty cells of the map too, as a map not yet explored has.
                if (veletlen(6) == 0) {
                    f.terep = static_cast<std::uint8_t>(veletlen(25));
                    f.datum = static_cast<std::uint16_t>(veletlen(4));
                    continue;
                }
                // Terrain 15 is made frequent, about 28 cells in 100 (1/4 + 3/4 x 1/25), and drawn
                // separately for each map, so 15 over 15 turns up often. That pair is reported at
                // width 840 and not at 628, as the flag test's table shows.
                f.terep = static_cast<std::uint8_t>(veletlen(4) == 0 ? 15 : veletlen(25));
                d.terep = static_cast<std::uint8_t>(veletlen(4) == 0 ? 15 : veletlen(25));
                f.datum = static_cast<std::uint16_t>(veletlen(4));
                d.datum = static_cast<std::uint16_t>(veletlen(4));
                // The source's value can also be 2, not just 0 or 1, so the two paths must agree
                // on more than a plain yes or no.
                f.ismert = static_cast<std::uint8_t>(veletlen(3));
                d.ismert = static_cast<std::uint8_t>(veletlen(3) == 0);
                f.jelolt = static_cast<std::uint8_t>(veletlen(5) == 0);
                d.jelolt = static_cast<std::uint8_t>(veletlen(5) == 0);
                f.taj = static_cast<std::uint16_t>(veletlen(3));
                // The product is 0 in two draws out of three, so the map often lacks a region that
                // the source may have.
                d.taj = static_cast<std::uint16_t>(veletlen(2) * veletlen(3));
                d.tartalek = static_cast<std::uint8_t>(veletlen(256));
                const int n = static_cast<int>(veletlen(SlotokSzama + 1));
                for (int i = 0; i < n; ++i) {
                    f.slotok[i] = {kategoriak[veletlen(std::size(kategoriak))], static_cast<std::uint8_t>(veletlen(256)),
                                   static_cast<std::uint16_t>(veletlen(4))};
                    // Four slots in five repeat the source's object at the same place; the fifth
                    // gets its own category and number, which makes both matches and conflicts
                    // within one cell.
                    d.slotok[i] = veletlen(5) == 0 ? ObjektumSlot{kategoriak[veletlen(std::size(kategoriak))], 0,
                                                                  static_cast<std::uint16_t>(veletlen(4))}
                                                   : f.slotok[i];
                    // Set after the copy, so even a shared object usually differs from the source
                    // in its spare byte. The byte comparison then shows if the two paths treat
                    // that byte differently.
                    d.slotok[i].tartalek = static_cast<std::uint8_t>(veletlen(256));
                }
            }
        // Must come after the loop, which would otherwise write random values over these three
        // cells. All three also lie inside the rectangle that the partial test applies.
        for (auto [x, y] : {std::pair{100, 79}, {184, 29}, {185, 31}}) {
            forras->mezo(x, y).slotok[0] = {7, 0, 3};
            terkep->mezo(x, y).terep = 6;
        }
    }
};

// A document holding the map as loaded, the flag clear.
std::unique_ptr<TerkepDokumentum> dokumentum(const TerkepAdat& adat) {
    // The map is assigned straight to the document's data, not through a change call, so no undo
    // step exists yet. The check that nothing is left to undo after one undo depends on this.
    auto d = std::make_unique<TerkepDokumentum>();
    TerkepDokumentumTesztHozzaferes(*d).adat = adat;
    return d;
}

// The direct merge, as the File menu runs it.
TerkepValtozasok kozvetlen(TerkepDokumentum& d, const fs::path& fajl, int W) {
    // W picks the routine: 0 runs the merge of marked cells, any other value is passed on as the
    // width. The routine's return value goes into valtozott, and the rule chosen here makes the
    // flag follow that report instead of a comparison of bytes.
    return d.teljesValtoztatas(
        [&](TerkepAdat& a, bool& valtozott) {
            valtozott = W == 0 ? JeloltBeolvasztas(a, fajl) : TerkepBeolvasztas(a, fajl, W);
        },
        {.szabaly = ValtozottSzabaly::Jelentesre, .utolsoValtozas = true});
}

constexpr int Fajtak[] = {840, 628, 500, 428, 0};

class Elonezet : public ::testing::Test {
protected:
    vodteszt::TempMappa tempMappa;
    // Initialised from tempMappa, so it has to stay declared after it: members are built in the
    // order of their declaration.
    const fs::path mappa = tempMappa.utvonal();
};

TEST_F(Elonezet, AppliedWholeIsTheDirectMergeAndOneUndoStep) {
    const KetTerkep k(4242);
    const fs::path fajl = fajlIras(mappa / "masik.dat", *k.forras);
    for (int W : Fajtak) {
        SCOPED_TRACE(W);
        const auto elotte = std::make_unique<TerkepAdat>(*k.terkep);
        const BeolvasztasElonezet e = BeolvasztasElonezetKeszitese(*k.terkep, fajl, W);
        EXPECT_TRUE(egyezik(*k.terkep, *elotte)); // the computation leaves the map alone

        auto vart = dokumentum(*k.terkep);
        const TerkepValtozasok v = kozvetlen(*vart, fajl, W);
        EXPECT_EQ(e.valtozasok, v);
        EXPECT_EQ(ValtozasSor(e.valtozasok), ValtozasSor(v));
        // The reports run parallel to the changed cells, one for each entry, so a partial apply
        // can work out the flag from the cells it takes.
        ASSERT_EQ(e.jelentes.size(), e.valtozasok.cellak.size());
        EXPECT_TRUE(egyezik(*e.utana, vart->adat));

        auto d = dokumentum(*k.terkep);
        EXPECT_EQ(BeolvasztasElonezetAlkalmazasa(*d, e), v);
        EXPECT_TRUE(egyezik(d->adat, vart->adat));
        EXPECT_EQ(d->TerkepValtozott(), vart->TerkepValtozott());
        EXPECT_EQ(d->UtolsoValtozasok(), vart->UtolsoValtozasok());
        // A single undo must bring back every byte and leave nothing more to undo; together the
        // two checks prove that the apply made exactly one step.
        d->visszavonas();
        EXPECT_TRUE(egyezik(d->adat, *elotte));
        EXPECT_FALSE(d->vanVisszavonhato());
    }
}

// Over a part of the map the preview gives what the direct merge gives from a source file
// holding that part alone: an empty source cell changes nothing and reports nothing, so that
// merge changes every cell inside as the full one does and none outside.
TEST_F(Elonezet, AppliedToAPartIsTheMergeThereAndNothingElsewhere) {
    const KetTerkep k(99);
    const fs::path fajl = fajlIras(mappa / "masik.dat", *k.forras);
    // The upper bounds are exclusive: columns 100 to 299 and rows 20 to 89, which is 200 x 70 =
    // 14000 cells.
    const ElonezetTerulet resz{100, 20, 300, 90};
    auto csakResz = std::make_unique<TerkepAdat>();
    for (int x = resz.x0; x < resz.x1; ++x)
        for (int y = resz.y0; y < resz.y1; ++y) csakResz->mezo(x, y) = k.forras->mezo(x, y);
    const fs::path reszFajl = fajlIras(mappa / "resz.dat", *csakResz);
    for (int W : Fajtak) {
        SCOPED_TRACE(W);
        const BeolvasztasElonezet e = BeolvasztasElonezetKeszitese(*k.terkep, fajl, W);
        auto vart = dokumentum(*k.terkep);
        const TerkepValtozasok v = kozvetlen(*vart, reszFajl, W);
        // Guards against an empty comparison: the part has to change something, yet less than the
        // whole, or the test would not tell a partial apply from none or from a full one.
        ASSERT_GT(v.mezok, 0);
        ASSERT_LT(v.mezok, e.valtozasok.mezok);

        auto d = dokumentum(*k.terkep);
        EXPECT_EQ(BeolvasztasElonezetAlkalmazasa(*d, e, resz), v);
        EXPECT_TRUE(egyezik(d->adat, vart->adat));
        EXPECT_EQ(d->TerkepValtozott(), vart->TerkepValtozott());
        EXPECT_EQ(d->UtolsoValtozasok(), vart->UtolsoValtozasok());
        d->visszavonas();
        EXPECT_TRUE(egyezik(d->adat, *k.terkep));
    }
}

// The flag over the cells taken, where it is not a function of the bytes: a cell the merge
// reports with no byte changed, and one it changes without a report.
TEST_F(Elonezet, TheFlagIsTheMergesForTheCellsTaken) {
    // bajtValtozik and jelentes are the results expected for cell (10, 10) alone: whether its
    // bytes end up different, and whether the merge reports it.
    struct Eset {
        const char* mi;
        int W;
        MezoRecord terkep, forras;
        bool bajtValtozik, jelentes;
    };
    const auto cella = [](int terep, int datum, int ismert = 0) {
        MezoRecord m{};
        m.terep = static_cast<std::uint8_t>(terep);
        m.datum = static_cast<std::uint16_t>(datum);
        m.ismert = static_cast<std::uint8_t>(ismert);
        return m;
    };
    // The cell is full, so the source's first object lands on slot 20 and pushes out {2, 0, 9};
    // the source's second object is then missing and is written there again. The bytes end as they
    // began, though the merge has reported a change.
    MezoRecord teli = cella(5, 500), teliForras = cella(5, 400);
    for (int i = 0; i < SlotokSzama; ++i) teli.slotok[i] = {1, 0, static_cast<std::uint16_t>(i + 1)};
    teli.slotok[SlotokSzama - 1] = {2, 0, 9};
    teliForras.slotok[0] = {3, 0, 1}; // written over slot 20 ...
    teliForras.slotok[1] = {2, 0, 9}; // ... and the object there written back
    // A flag worked out from the bytes would be wrong in the first, third and fourth cases; the
    // second and fifth are the ones where bytes and report agree.
    const std::vector<Eset> esetek = {
        {"terrain 15 over 15 at full width", 840, cella(15, 500), cella(15, 100), false, true},
        {"terrain 15 over 15 at 628", 628, cella(15, 500), cella(15, 100), false, false},
        {"slot 20 written over and back", 840, teli, teliForras, false, true},
        {"a known flag alone", 840, cella(5, 500), cella(5, 600, 1), true, false},
        {"newer terrain", 500, cella(5, 500), cella(3, 600), true, true},
    };
    const MezoRecord masikCella = cella(7, 9); // taken over by each merge outside the part
    for (const Eset& c : esetek) {
        SCOPED_TRACE(c.mi);
        auto terkep = std::make_unique<TerkepAdat>(), forras = std::make_unique<TerkepAdat>();
        terkep->mezo(10, 10) = c.terkep;
        forras->mezo(10, 10) = c.forras;
        forras->mezo(200, 3) = masikCella;
        forras->mezo(200, 3).jelolt = 1;
        const fs::path fajl = fajlIras(mappa / "masik.dat", *forras);

        auto vart = dokumentum(*terkep);
        kozvetlen(*vart, fajl, c.W);
        const BeolvasztasElonezet e = BeolvasztasElonezetKeszitese(*terkep, fajl, c.W);
        auto egesz = dokumentum(*terkep);
        BeolvasztasElonezetAlkalmazasa(*egesz, e);
        EXPECT_TRUE(egyezik(egesz->adat, vart->adat));
        EXPECT_EQ(egesz->TerkepValtozott(), vart->TerkepValtozott());
        EXPECT_TRUE(egesz->TerkepValtozott()); // cell (200, 3) counts at every width

        auto benne = dokumentum(*terkep);
        // Takes in (10, 10) but not (200, 3), whose report alone would set the flag. For the slot
        // 20 case this means 0 changed cells with the flag set, for the known flag 1 changed cell
        // with the flag clear.
        const TerkepValtozasok v = BeolvasztasElonezetAlkalmazasa(*benne, e, ElonezetTerulet{5, 5, 20, 20});
        EXPECT_EQ(v.mezok, c.bajtValtozik ? 1 : 0);
        EXPECT_EQ(benne->TerkepValtozott(), c.jelentes);
        EXPECT_EQ(benne->adat.mezo(200, 3).terep, 0);

        auto kivul = dokumentum(*terkep);
        // The rectangle ends at x1 = 10, so its last column is 9 and it just misses the cell. An
        // inclusive bound would set the flag in the cases that report a change.
        BeolvasztasElonezetAlkalmazasa(*kivul, e, ElonezetTerulet{5, 5, 10, 20});
        EXPECT_FALSE(kivul->TerkepValtozott());
    }
}

TEST_F(Elonezet, ErrorsAreTheMergesAndTheMapStays) {
    auto forras = std::make_unique<TerkepAdat>();
    forras->mezo(0, 0).terep = 3;
    // One byte less than 428 full columns, which is too short for every kind of merge in Fajtak,
    // the marked one included.
    const fs::path rovid = fajlIras(mappa / "rovid.dat", *forras, 428 * OszlopBajtok - 1);
    const fs::path nincs = mappa / "nincs" / "vod.dat";
    auto terkep = std::make_unique<TerkepAdat>();
    terkep->mezo(1, 1).terep = 5;
    const auto elotte = std::make_unique<TerkepAdat>(*terkep);
    // The third path is the folder itself: it exists but cannot be read as a map file.
    for (const fs::path& fajl : {rovid, nincs, mappa}) {
        for (int W : Fajtak) {
            SCOPED_TRACE(fajl.string() + " " + std::to_string(W));
            auto masolat = std::make_unique<TerkepAdat>(*terkep);
            std::string vart;
            try {
                // The direct merge works on a scratch copy, so the check at the end of the loop
                // speaks of the preview alone.
                W == 0 ? JeloltBeolvasztas(*masolat, fajl) : TerkepBeolvasztas(*masolat, fajl, W);
            } catch (const VodHiba& h) {
                vart = h.what();
            }
            // An empty text means that the direct merge did not throw, and then there would be no
            // message to hold the preview to.
            ASSERT_FALSE(vart.empty());
            try {
                BeolvasztasElonezetKeszitese(*terkep, fajl, W);
                ADD_FAILURE() << "no error";
            } catch (const VodHiba& h) {
                EXPECT_EQ(std::string(h.what()), vart);
            }
            EXPECT_TRUE(egyezik(*terkep, *elotte));
        }
    }
}

// --- What one cell would change, as the preview window says it ---

struct Obj {
    int kat, szam;
};

// Fills the slots from the first one on and leaves the rest zero. The index is not checked, so obj
// may hold at most SlotokSzama objects.
MezoRecord mezo(int terep, int datum, int ismert, int jelolt, int taj, std::vector<Obj> obj) {
    MezoRecord m{};
    m.terep = static_cast<std::uint8_t>(terep);
    m.datum = static_cast<std::uint16_t>(datum);
    m.ismert = static_cast<std::uint8_t>(ismert);
    m.jelolt = static_cast<std::uint8_t>(jelolt);
    m.taj = static_cast<std::uint16_t>(taj);
    for (std::size_t i = 0; i < obj.size(); ++i)
        m.slotok[i] = {static_cast<std::uint8_t>(obj[i].kat), 0, static_cast<std::uint16_t>(obj[i].szam)};
    return m;
}

TEST(ElonezetCella, TheTextsOfATableOfCells) {
    using std::chrono::year, std::chrono::month, std::chrono::day;
    // Pins today so that the expected date texts stay fixed: ma gives "2024.6.15." and the day
    // number one lower "2024.6.14.".
    maiNapBeallitasa(std::chrono::year_month_day{year{2024}, month{6}, day{15}});
    const std::uint16_t ma = MaiDatum(), tegnap = static_cast<std::uint16_t>(ma - 1);
    Nevlista nevek;
    // The list holds cp1250 bytes, as vod.lst has them.
    nevek.ObjektumNevek = {{7, 5, "T\xFBz olt\xE1ra"}, {1, 2, "Gyilkos f\xFB"}, {4, 12, "Torony"}};
    // The names go in as cp1250 and are expected back as UTF-8, so byte 0xF5 here has to come out
    // as "ő" in "Északi erdő (#3)".
    nevek.Tajegysegek = {{3, "\xC9szaki erd\xF5"}, {4, "D\xE9li puszta"}};

    using Par = std::pair<std::string, std::string>;
    struct Eset {
        const char* mi;
        MezoRecord elotte, utana;
        ElonezetCella vart;
    };
    // Sets only valtozik. A case then fills in just the fields it expects, and the comparison of
    // all fields also proves that nothing else is mentioned.
    const auto leiras = [](bool valtozik) {
        ElonezetCella c;
        c.valtozik = valtozik;
        return c;
    };
    std::vector<Eset> esetek;
    esetek.push_back({"unchanged", mezo(5, ma, 1, 0, 3, {{1, 2}}), mezo(5, ma, 1, 0, 3, {{1, 2}}), leiras(false)});
    {
        ElonezetCella c = leiras(true);
        c.terep = std::pair{5, 3};
        c.datum = Par{"2024.6.14.", "2024.6.15."};
        esetek.push_back({"terrain and date", mezo(5, tegnap, 0, 0, 0, {}), mezo(3, ma, 0, 0, 0, {}), c});
    }
    {
        ElonezetCella c = leiras(true);
        c.datum = Par{"ismeretlen", "2024.6.15."};
        c.taj = Par{"nincs tájegység", "Északi erdő (#3)"};
        c.ismert = std::pair{false, true};
        c.jelolt = std::pair{false, true};
        esetek.push_back({"date from unknown, region, known, marked", mezo(5, 0, 0, 0, 0, {}), mezo(5, ma, 1, 1, 3, {}), c});
    }
    {
        ElonezetCella c = leiras(true);
        c.taj = Par{"nincs tájegység", "ISMERETLEN TÁJ (#9)"};
        esetek.push_back({"a region the list lacks", mezo(5, 0, 0, 0, 0, {}), mezo(5, 0, 0, 0, 9, {}), c});
    }
    {
        ElonezetCella c = leiras(true);
        // Three fallbacks in slot order: {7, 5} is in the name list, {6, 4} is not and gets its
        // category's name with the number, and category 200 has no name, so its number stands in.
        c.ujObjektumok = {"Tűz oltára", "szörnyfészek 4", "kategória 200 1"};
        esetek.push_back({"added objects, named and not", mezo(5, 0, 0, 0, 0, {{1, 2}}),
                          mezo(5, 0, 0, 0, 0, {{1, 2}, {7, 5}, {6, 4}, {200, 1}}), c});
    }
    {
        // Building 0 replaced by building 12; slot 20 of a full cell written over.
        ElonezetCella c = leiras(true);
        c.ujObjektumok = {"Torony", "növény 7"};
        c.eltuno = {"épület 0", "Gyilkos fű"};
        esetek.push_back({"replaced objects", mezo(5, 0, 0, 0, 0, {{2, 1}, {4, 0}, {1, 2}}),
                          mezo(5, 0, 0, 0, 0, {{2, 1}, {4, 12}, {1, 7}}), c});
    }
    {
        // Two of one object before, one after: one is gone; an object moved to another slot is
        // neither added nor removed.
        ElonezetCella c = leiras(true);
        // Comparing slot by slot would find all three slots different; counting equal objects
        // leaves just one {1, 2} too many before the change.
        c.eltuno = {"Gyilkos fű"};
        esetek.push_back({"multiset", mezo(5, 0, 0, 0, 0, {{1, 2}, {3, 3}, {1, 2}}),
                          mezo(5, 0, 0, 0, 0, {{3, 3}, {1, 2}}), c});
    }
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.mi);
        const ElonezetCella c = ElonezetCellaLeirasa(e.elotte, e.utana, nevek);
        EXPECT_EQ(c.valtozik, e.vart.valtozik);
        EXPECT_EQ(c.terep, e.vart.terep);
        EXPECT_EQ(c.datum, e.vart.datum);
        EXPECT_EQ(c.taj, e.vart.taj);
        EXPECT_EQ(c.ismert, e.vart.ismert);
        EXPECT_EQ(c.jelolt, e.vart.jelolt);
        EXPECT_EQ(c.ujObjektumok, e.vart.ujObjektumok);
        EXPECT_EQ(c.eltuno, e.vart.eltuno);
    }
    // Releases the pinned day, which would otherwise stay in force for later tests in the same
    // process. The checks above are EXPECTs, so a failed one does not skip this line.
    maiNapBeallitasa(std::nullopt);
}

} // namespace
