// The menu table's "changes the map" column against a real run of every item: each item runs in
// a window of its own over a small map on which every command of the map has something to do,
// with every dialog answered; an item that changed the map and is not marked so fails. The
// items come from the table, so an item added later is run too.

#include "Kornyezet.h"

#include "app/MenuTabla.h"
#include "model/Mentesek.h"
#include "tests/core/TesztTerkep.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vod;
using namespace vod::gui;
using namespace vod::gui::teszt;

namespace {

// The map of the window: the cursor cell (0, 0) full, a marked cell, a cell with an object.
TerkepAdat kisTerkep() {
    TerkepAdat a;
    MezoRecord& c = a.mezo(0, 0);
    c.terep = 5;
    c.datum = 100;
    c.taj = 3;
    c.slotok[0] = {4, 0, 12};
    c.slotok[1] = {6, 0, 4};
    a.mezo(1, 1).jelolt = 1;
    a.mezo(2, 2).slotok[0] = {2, 0, 7};
    return a;
}

// Another player's file: newer terrain and objects, and marks, where the merges of every width
// and the marked merge reach.
TerkepAdat masikTerkep() {
    TerkepAdat a = kisTerkep();
    MezoRecord& c = a.mezo(0, 0);
    c.terep = 7;
    c.datum = 200;
    c.slotok[2] = {9, 0, 1};
    c.jelolt = 1;
    a.mezo(3, 3).slotok[0] = {5, 0, 2};
    a.mezo(3, 3).datum = 200;
    a.mezo(3, 3).jelolt = 1;
    return a;
}

// Closes whatever modal dialog an item opens (a dialog of the program's own, a file or print
// dialog), so that no item waits for a player.
struct ModalZaro {
    QTimer t;
    ModalZaro() {
        t.setInterval(20);
        QObject::connect(&t, &QTimer::timeout, [] {
            QWidget* m = QApplication::activeModalWidget();
            if (!m) return;
            if (auto* d = qobject_cast<QDialog*>(m)) d->reject();
            else m->close();
        });
        t.start();
    }
};

// A window in edit mode with every file of the folder a command reads: the map, another
// player's file, a text dump, the game export, a backup and the Classic map; a cell on the
// clipboard, hits of a search shown, and a step to undo and one to redo; the flag clear.
struct Futtato {
    MaiNap ma;
    ProgramMappa m;
    // The checks write into the folder the program was started in: the test's own here.
    struct Munkamappa {
        std::filesystem::path regi = std::filesystem::current_path();
        explicit Munkamappa(const std::filesystem::path& ide) { std::filesystem::current_path(ide); }
        ~Munkamappa() { std::filesystem::current_path(regi); }
    } munkamappa{m.ut};
    std::shared_ptr<FelvettParbeszed> p = std::make_shared<FelvettParbeszed>();
    std::unique_ptr<TMain> w;
    Futtato() {
        const TerkepAdat terkep = kisTerkep();
        TerkepMentese(terkep, m.ut / "vod.dat");
        TerkepMentese(masikTerkep(), m.ut / "masik.dat");
        TerkepAdat mentes = terkep;
        mentes.mezo(4, 4).terep = 9;
        TerkepMentese(mentes, mentesFajl(m.ut / "vod.dat", 1));
        TerkepAdat classic;
        classic.mezo(5, 5).terep = 2;
        TerkepMentese(classic, m.ut / "vod_classic.dat");
        m.ir("vod.txt", "  0   0 TEREP 9\r\n");
        m.ir("vod.lst", "4 12 Torony\r\n");
        m.ir("vh.txt", "");
        p->megnyitasValasz = QString::fromStdString((m.ut / "masik.dat").string());
        p->valasztasValasz = 0;
        p->mentesValasz = QString::fromStdString((m.ut / "kep.png").string());
        w = ablak(m, p, {"FULL", "MOD"});
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        auto b = belso(*w);
        // Two changes of the cursor cell and one undone.
        b.gyorsbillentyu(QKeySequence(QStringLiteral("W")));
        b.gyorsbillentyu(QKeySequence(QStringLiteral("W")));
        b.gyorsbillentyu(QKeySequence(QStringLiteral("Ctrl+Z")));
        b.MezoVagolapTele = true; // the empty cell
        b.TalalatTerkep(0, 0) = 1;
        b.TalalatTerkep(2, 2) = 1;
        vezerlok(*w).SearchTimer->start();
        b.terkep.TerkepValtozott = false;
        QCoreApplication::processEvents();
    }
    std::string bajtok() { return terkepBajtjai(belso(*w).terkep.adat); }
    bool valtozott() { return belso(*w).terkep.TerkepValtozott; }
};

} // namespace

TEST(MenuTabla, EveryItemThatChangesTheMapIsMarkedSo) {
    ModalZaro zaro;
    int db = 0;
    const MenuElem* tabla = menuTabla(db);
    std::vector<std::string> jeloletlen; // changed the map, not marked
    std::vector<std::string> hatastalan; // marked, changed nothing here
    for (int i = 0; i < db; ++i) {
        const MenuElem& e = tabla[i];
        if (!e.kezelo) continue;
        SCOPED_TRACE(e.nev);
        Futtato f;
        const std::string elotte = f.bajtok();
        ASSERT_FALSE(f.valtozott());
        // As its click and its key run it, hidden items and items the fixture leaves disabled
        // (no printer) too: the handler keeps its own conditions.
        belso(*f.w).kezeloFuttatas(e);
        QCoreApplication::processEvents();
        const bool valtozas = f.bajtok() != elotte || f.valtozott();
        if (valtozas && !e.terkepetValtoztat) jeloletlen.push_back(e.nev);
        if (!valtozas && e.terkepetValtoztat) hatastalan.push_back(e.nev);
    }
    EXPECT_EQ(jeloletlen, std::vector<std::string>{});
    // The fixture gives every marked command something to change, so that the run shows the
    // table right both ways; the preview's item only opens the preview, which changes nothing
    // until its own apply; the shared map's sync needs a git work tree, which this folder is not
    // (tests/gui/test_kozos.cpp runs it on one).
    EXPECT_EQ(hatastalan, (std::vector<std::string>{"File31", "File32"}));
}

// A submenu marked is one whose every item is marked: it is greyed as a whole while the map may
// not change.
TEST(MenuTabla, AMarkedSubmenuHoldsOnlyMarkedItems) {
    int db = 0;
    const MenuElem* tabla = menuTabla(db);
    for (int i = 0; i < db; ++i) {
        if (!tabla[i].almenu || !tabla[i].terkepetValtoztat) continue;
        SCOPED_TRACE(tabla[i].nev);
        int elemek = 0;
        for (int j = 0; j < db; ++j) {
            if (std::string(tabla[j].szulo) != tabla[i].nev || tabla[j].elvalaszto) continue;
            ++elemek;
            EXPECT_TRUE(tabla[j].terkepetValtoztat) << tabla[j].nev;
        }
        EXPECT_GT(elemek, 0);
    }
}
