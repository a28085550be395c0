// The window's "Közös térkép szinkronizálása…" on clones of a bare repository: the item where
// the folder's branch follows another, the questions and the preview answered as a player
// answers them, the map as the three-way merge leaves it, and what a refusal, "Mégsem", "Nem",
// the stop and the close leave: everything as it was.

#include "Kornyezet.h"

#include "io/JoinmapUnit.h"
#include "tests/core/GitTeszt.h"

#include <QAction>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <span>
#include <string>

using namespace vod;
using namespace vod::gui;
using namespace vod::gui::teszt;
using namespace vodteszt;

namespace fs = std::filesystem;

namespace {

const QString KozosKerdes = QStringLiteral("A térkép adatai változtak, mented a változásokat?");
const QString KozosUjrakezdes =
    QStringLiteral("Közben más is feltöltött a közös térképre. Újrakezdjem a letöltéstől?");

// A window over a player's clone, in edit mode.
struct KozosAblak {
    fs::path m;
    std::shared_ptr<FelvettParbeszed> p = std::make_shared<FelvettParbeszed>();
    std::unique_ptr<TMain> w;
    // What the player does when the preview shows (its "Beolvasztás" by default), and what the
    // window looked like then.
    std::function<void(TBeolvasztasElonezet&)> elonezetValasz = [](TBeolvasztasElonezet& d) {
        ElonezetVezerlok(d).Beolvasztas->click();
    };
    int elonezetek = 0;
    bool reszGomb = true, tiltott = false, haladas = true;
    std::function<void()> elonezetKozben; // once, at the first preview
    QTimer figyelo;

    explicit KozosAblak(fs::path mappa) : m(std::move(mappa)) {
        Inditas i;
        i.programKonyvtar = m;
        i.argumentumok = {"MOD", "FULL"};
        i.parbeszed = p;
        w = std::make_unique<TMain>(std::move(i));
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        figyelo.setInterval(10);
        QObject::connect(&figyelo, &QTimer::timeout, [this] {
            TBeolvasztasElonezet* d = elonezetAblak(*w);
            if (!d || !d->isVisible() || !belso(*w).elonezetNyitva()) return;
            ++elonezetek;
            reszGomb = ElonezetVezerlok(*d).CsakLathato->isVisible();
            tiltott = !belso(*w).engedelyezett("File31") && !belso(*w).engedelyezett("File32") &&
                !belso(*w).engedelyezett("Modositas04");
            auto* h = w->findChild<QProgressDialog*>(QStringLiteral("SzinkronAblak"));
            haladas = h && h->isVisible();
            if (auto f = std::exchange(elonezetKozben, {})) f();
            elonezetValasz(*d);
        });
        figyelo.start();
    }
    TerkepDokumentum& dok() { return belso(*w).dokumentum(); }
    std::string bajtok() { return terkepBajtjai(dok().adat); }
    void szinkron() {
        QAction* a = belso(*w).menuPont("File32");
        ASSERT_TRUE(a);
        a->trigger();
        QCoreApplication::processEvents();
    }
};

std::string kozosModell(const TerkepAdat& base, const TerkepAdat& ours, const TerkepAdat& theirs) {
    TerkepAdat a = ours;
    const std::size_t n = static_cast<std::size_t>(Oszlopok) * Sorok;
    HaromUtasBeolvasztas(a, std::span<const MezoRecord>(base.cellak(), n),
                         std::span<const MezoRecord>(theirs.cellak(), n));
    return terkepBajtjai(a);
}

TerkepAdat kozosAlapTerkep() {
    TerkepAdat a;
    a.mezo(10, 10).terep = 3;
    a.mezo(10, 10).slotok[0] = {4, 0, 12};
    a.mezo(20, 20).jelolt = 1;
    return a;
}

} // namespace

TEST(KozosTerkepAblak, TheItemStandsBehindItsOwnSeparatorBeforeKilepesOnlyWhereTheBranchHasAnUpstream) {
    KozosTarolo t;
    KozosAblak k(t.jatekos("a"));
    QAction* a = belso(*k.w).menuPont("File32");
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(a->text(), QStringLiteral("Közös térkép szinkronizálása…")); // no key
    const QList<QAction*> pontok = qobject_cast<QMenu*>(a->parent())->actions();
    const auto i = pontok.indexOf(a);
    ASSERT_GT(i, 1);
    EXPECT_TRUE(pontok[i - 1]->isSeparator() && pontok[i - 1]->isVisible());
    EXPECT_EQ(pontok[i - 2], belso(*k.w).menuPont("File24"));
    EXPECT_EQ(pontok[i + 2], belso(*k.w).menuPont("File04"));

    // Without an upstream, and outside any work tree: no item, and the handler does nothing.
    const fs::path b = t.jatekos("b");
    gitKell(b, {"branch", "-q", "--unset-upstream"});
    KozosAblak kb(b);
    EXPECT_FALSE(belso(*kb.w).menuPont("File32")->isVisible());
    EXPECT_FALSE(belso(*kb.w).menuPont("N34")->isVisible());
    Ablak sima;
    EXPECT_FALSE(belso(*sima.w).menuPont("File32")->isVisible());

    // It changes the map: greyed while a merge preview is open.
    TerkepAdat masik;
    masik.mezo(0, 0).terep = 4;
    TerkepMentese(masik, k.m / "masik.dat");
    k.p->valasztasValasz = 1;
    k.p->megnyitasValasz = QString::fromStdString((k.m / "masik.dat").string());
    belso(*k.w).File31Click();
    ASSERT_TRUE(belso(*k.w).elonezetNyitva());
    EXPECT_FALSE(belso(*k.w).engedelyezett("File32"));
}

// The player changed the map in the window, another player pushed a change: the sync asks the
// save question, shows the preview with only its two buttons while the map's items are greyed,
// and ends with the three-way merge in the window, saved, one undo step from the map before.
TEST(KozosTerkepAblak, BothChangeTheMapAndTheWindowEndsWithTheThreeWayMerge) {
    KozosTarolo t;
    const fs::path am = t.jatekos("a");
    terkepRogzitese(am, kozosAlapTerkep());
    KozosAblak k(t.jatekos("b"));
    TerkepAdat a2 = kozosAlapTerkep();
    a2.mezo(10, 10).slotok[0] = {};
    a2.mezo(11, 11).terep = 7;
    terkepRogzitese(am, a2);
    k.dok().cellaValtoztatas(12, 12, [](MezoRecord& c) { c.terep = 5; });
    k.dok().cellaValtoztatas(20, 20, [](MezoRecord& c) { c.jelolt = 0; });
    const TerkepAdat sajat = k.dok().adat;
    k.p->valasz = true;
    k.szinkron();
    EXPECT_EQ(k.p->kerdesek, std::vector<QString>{KozosKerdes});
    ASSERT_EQ(k.p->uzenetek.size(), 1u);
    EXPECT_EQ(k.p->uzenetek[0], QStringLiteral("Beolvasztva: 2 mező; feltöltve."));
    EXPECT_EQ(k.elonezetek, 1);
    EXPECT_FALSE(k.reszGomb);
    EXPECT_TRUE(k.tiltott);
    EXPECT_FALSE(k.haladas); // the progress dialog leaves the map to the preview
    const std::string vart = kozosModell(kozosAlapTerkep(), sajat, a2);
    EXPECT_EQ(k.bajtok(), vart);
    EXPECT_EQ(olvasFajl(k.m / "vod.dat"), vart);
    EXPECT_FALSE(belso(*k.w).terkep.TerkepValtozott);
    EXPECT_EQ(gitSor(k.m, {"status", "--porcelain"}), "");
    EXPECT_EQ(gitSor(k.m, {"rev-parse", "HEAD"}), gitSor(k.m, {"rev-parse", "origin/main"}));
    // The map's items are back, and undo goes back to the map before the merge.
    EXPECT_TRUE(belso(*k.w).engedelyezett("File31"));
    EXPECT_TRUE(belso(*k.w).engedelyezett("File32"));
    EXPECT_TRUE(belso(*k.w).engedelyezett("Modositas08"));
    belso(*k.w).Modositas08Click();
    EXPECT_EQ(k.bajtok(), terkepBajtjai(sajat));
}

// Someone pushes between the fetch and the push: the window asks, "Igen" starts again from the
// fetch, and the second preview brings that player's map too.
TEST(KozosTerkepAblak, ARefusedPushAsksWhetherToStartAgainFromTheFetch) {
    KozosTarolo t;
    const fs::path am = t.jatekos("a");
    terkepRogzitese(am, kozosAlapTerkep());
    KozosAblak k(t.jatekos("b"));
    TerkepAdat a2 = kozosAlapTerkep();
    a2.mezo(5, 5).terep = 3;
    terkepRogzitese(am, a2);
    const fs::path cm = t.jatekos("c"); // with a's map
    k.dok().cellaValtoztatas(6, 6, [](MezoRecord& c) { c.terep = 4; });
    k.elonezetKozben = [&] {
        TerkepAdat c2 = a2;
        c2.mezo(7, 7).terep = 5;
        terkepRogzitese(cm, c2);
    };
    k.p->valasz = true;
    k.szinkron();
    EXPECT_EQ(k.p->kerdesek, (std::vector<QString>{KozosKerdes, KozosUjrakezdes}));
    EXPECT_EQ(k.elonezetek, 2);
    ASSERT_EQ(k.p->uzenetek.size(), 1u);
    EXPECT_TRUE(k.p->uzenetek[0].endsWith(QStringLiteral("; feltöltve."))) << k.p->uzenetek[0].toStdString();
    EXPECT_EQ(k.dok().adat.mezo(5, 5).terep, 3);
    EXPECT_EQ(k.dok().adat.mezo(6, 6).terep, 4);
    EXPECT_EQ(k.dok().adat.mezo(7, 7).terep, 5);
}

// A refusal, "Nem" to the save question, "Mégsem" in the preview and the progress dialog's stop
// during a fetch: the map, its file and the work tree as they were, and no end message.
namespace {

// Runs f once, as soon as the progress dialog shows the fetch: the checks before it take their
// own time (long on a slow machine or under the sanitizers), so a fixed delay could come before
// the dialog is there.
void letolteskor(KozosAblak& k, std::function<void(QProgressDialog&)> f) {
    auto* figyelo = new QTimer(k.w.get());
    figyelo->setInterval(20);
    QObject::connect(figyelo, &QTimer::timeout, [&k, figyelo, f = std::move(f)] {
        auto* d = k.w->findChild<QProgressDialog*>(QStringLiteral("SzinkronAblak"));
        if (!d || !d->isVisible() || d->labelText() != QStringLiteral("A közös térkép letöltése…")) return;
        figyelo->stop();
        f(*d);
    });
    figyelo->start();
}

} // namespace

TEST(KozosTerkepAblak, ARefusalNemMegsemAndTheStopLeaveEverythingAsItWas) {
    KozosTarolo t;
    const fs::path am = t.jatekos("a");
    terkepRogzitese(am, kozosAlapTerkep());
    struct Eset {
        const char* mi;
        std::function<void(KozosAblak&)> elokeszites;
        const char* uzenet; // a part of the one message shown; nullptr: none
    };
    const Eset esetek[] = {
        {"another file changed", [](KozosAblak& k) { irFajl(k.m / "jegyzet.txt", "más\n"); },
         "más követett fájlok változásai nincsenek rögzítve:\n  jegyzet.txt"},
        {"Nem",
         [](KozosAblak& k) {
             k.dok().cellaValtoztatas(1, 1, [](MezoRecord& c) { c.terep = 2; });
             k.p->valasz = false;
         },
         nullptr},
        {"Mégsem",
         [&](KozosAblak& k) {
             TerkepAdat a2 = kozosAlapTerkep();
             a2.mezo(2, 2).terep = 9;
             terkepRogzitese(am, a2);
             k.elonezetValasz = [](TBeolvasztasElonezet& d) { ElonezetVezerlok(d).Megsem->click(); };
         },
         nullptr},
        {"stop",
         [](KozosAblak& k) {
             // A remote that answers never: the fetch waits until the stop kills it.
             gitKell(k.m, {"config", "protocol.ext.allow", "always"});
             gitKell(k.m, {"remote", "set-url", "origin", "ext::sleep 20"});
             letolteskor(k, [&k](QProgressDialog& d) {
                 // Meanwhile the map does not change, by its item's key or its handler.
                 belso(*k.w).gyorsbillentyu(QKeySequence(QStringLiteral("W")));
                 belso(*k.w).Modositas04Click();
                 if (auto* b = d.findChild<QPushButton*>()) b->click();
             });
         },
         nullptr},
        {"Escape",
         [](KozosAblak& k) {
             gitKell(k.m, {"config", "protocol.ext.allow", "always"});
             gitKell(k.m, {"remote", "set-url", "origin", "ext::sleep 20"});
             letolteskor(k, [](QProgressDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); });
         },
         nullptr},
    };
    int i = 0;
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.mi);
        KozosAblak k(t.jatekos("j" + std::to_string(i++)));
        e.elokeszites(k);
        const MunkafaAllapot elotte = munkafaAllapot(k.m);
        const std::string terkep = k.bajtok();
        const bool valtozott = belso(*k.w).terkep.TerkepValtozott;
        k.szinkron();
        if (e.uzenet) {
            ASSERT_EQ(k.p->uzenetek.size(), 1u);
            EXPECT_TRUE(k.p->uzenetek[0].contains(QString::fromUtf8(e.uzenet)))
                << k.p->uzenetek[0].toStdString();
            EXPECT_TRUE(k.p->kerdesek.empty());
        } else {
            EXPECT_EQ(k.p->uzenetek, std::vector<QString>{});
        }
        EXPECT_EQ(munkafaAllapot(k.m), elotte);
        EXPECT_EQ(k.bajtok(), terkep);
        EXPECT_EQ(belso(*k.w).terkep.TerkepValtozott, valtozott);
        EXPECT_TRUE(belso(*k.w).engedelyezett("File31"));
    }
}

// Closing the window while the sync waits in its preview: the preview goes as "Mégsem", the sync
// stops, and then the window closes.
TEST(KozosTerkepAblak, ClosingTheWindowStopsTheSyncFirstAndThenCloses) {
    KozosTarolo t;
    const fs::path am = t.jatekos("a");
    terkepRogzitese(am, kozosAlapTerkep());
    KozosAblak k(t.jatekos("b"));
    TerkepAdat a2 = kozosAlapTerkep();
    a2.mezo(2, 2).terep = 9;
    terkepRogzitese(am, a2);
    const std::string head = gitSor(k.m, {"rev-parse", "HEAD"});
    k.elonezetValasz = [&k](TBeolvasztasElonezet&) { k.w->close(); };
    k.szinkron();
    EXPECT_EQ(k.elonezetek, 1);
    EXPECT_TRUE(k.p->uzenetek.empty());
    EXPECT_EQ(gitSor(k.m, {"rev-parse", "HEAD"}), head);
    for (int i = 0; i < 200 && k.w->isVisible(); ++i) QTest::qWait(10);
    EXPECT_FALSE(k.w->isVisible());
}
