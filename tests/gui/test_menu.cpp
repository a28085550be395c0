// The main menu and its shortcut rule.

#include "Kornyezet.h"

#include "app/MenuTabla.h"
#include "view/Vod.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace vod::gui;
using namespace vod::gui::teszt;

namespace {

struct Figyelt : Ablak {
    std::vector<QString> futott;
    explicit Figyelt(std::vector<std::string> args = {}) : Ablak(std::move(args), {}, false) {
        w->kezeloFigyelo = [this](const QString& n) { futott.push_back(n); };
    }
    QString billentyu(const char* k) {
        futott.clear();
        w->gyorsbillentyu(QKeySequence(QString::fromLatin1(k)));
        return futott.empty() ? QString() : futott.front();
    }
};

} // namespace

TEST(Menu, ShortcutRunsTheFirstItemCarryingItHiddenOrNot) {
    struct Eset {
        std::vector<std::string> args;
        const char* kulcs;
        const char* vart; // "" = nothing runs
    } esetek[] = {
        {{}, "Ctrl+C", "File20"},          {{}, "Ctrl+V", "File21"},
        {{"/full"}, "Ctrl+V", "File21"},   {{}, "F9", "Terkep04"},
        {{}, "Ctrl+F7", "Kereses03"},      {{}, "Alt+F7", "Kereses02"},
        {{}, "F5", "File09"},              {{}, "Ctrl+Shift+F5", "File10"},
        {{}, "Alt+F5", "File03"},          {{}, "Ctrl+F5", "File08"},
        {{}, "Q", ""},  {{}, "A", ""},  {{}, "U", ""},  {{}, "Y", ""},
        {{}, "E", ""},  {{}, "F", ""},  {{}, "S", ""},  {{}, "T", ""},
        {{}, "W", "Modositas04"},          {{}, "N", "Modositas05"},
        {{}, ",", "Modositas0601"},        {{}, ".", "Modositas0602"},
        {{}, "Ctrl+N", "Modositas07"},     {{"-Mod"}, "Q", "Modositas0101"},
        {{"MOD"}, "T", "Modositas03"},     {{"/mod"}, "S", "Modositas0205"},
        {{"--mod"}, "Q", ""},              {{}, "Ctrl+F1", "Beallit07"},
        {{}, "Ctrl+R", "File22"},          {{}, "Alt+X", "File04"},
    };
    for (const auto& e : esetek) {
        Figyelt f(e.args);
        EXPECT_EQ(f.billentyu(e.kulcs), QString::fromLatin1(e.vart)) << e.kulcs;
    }
}

TEST(Menu, SwitchesHideAndDisableTheirItems) {
    Figyelt sima;
    for (const char* n : {"Modositas01", "Modositas02", "Modositas03"}) {
        EXPECT_FALSE(sima.w->menuPont(n)->isVisible()) << n;
        EXPECT_FALSE(sima.w->engedelyezett(n)) << n;
    }
    for (const char* n : {"File01", "File02", "File05", "File06", "File07", "File20", "File21"}) {
        EXPECT_FALSE(sima.w->menuPont(n)->isVisible()) << n;
        EXPECT_TRUE(sima.w->engedelyezett(n)) << n;
    }
    for (const char* n : {"Modositas04", "Modositas06", "File23", "File22", "File11"})
        EXPECT_TRUE(sima.w->menuPont(n)->isVisible()) << n;
    EXPECT_FALSE(sima.w->menuPont("Terkep04")->isVisible());
    EXPECT_FALSE(sima.w->menuPont("N3")->isVisible());

    Figyelt teljes({"/FULL", "mod"});
    for (const char* n : {"Modositas01", "File01", "File21"}) EXPECT_TRUE(teljes.w->menuPont(n)->isVisible()) << n;
}

TEST(Menu, EveryItemOfTheTableIsBuiltInOrderWithItsCaption) {
    Figyelt f;
    int db = 0;
    const MenuElem* t = menuTabla(db);
    ASSERT_EQ(db, 76);
    QStringList sorrend;
    std::function<void(QMenu*)> bejar = [&](QMenu* m) {
        for (QAction* a : m->actions()) {
            sorrend << a->objectName();
            if (a->menu()) bejar(a->menu());
        }
    };
    for (QAction* a : f.w->menuBar()->actions()) {
        sorrend << a->objectName();
        bejar(a->menu());
    }
    ASSERT_EQ(sorrend.size(), db);
    for (int i = 0; i < db; ++i) {
        EXPECT_EQ(sorrend[i], QString::fromLatin1(t[i].nev));
        QAction* a = f.w->menuPont(t[i].nev);
        if (!t[i].elvalaszto) {
            EXPECT_EQ(a->text().section('\t', 0, 0), QString::fromUtf8(t[i].felirat)) << t[i].nev;
        }
    }
    EXPECT_TRUE(f.w->menuPont("File21")->text().endsWith("\tCtrl+V"));
    EXPECT_TRUE(f.w->menuPont("Ikonok20")->isChecked());
    EXPECT_TRUE(f.w->menuPont("Ikon17")->isChecked());
    EXPECT_FALSE(f.w->menuPont("Beallit05")->isChecked());
}

TEST(Menu, RealKeyPressesGoThroughTheDispatcher) {
    Figyelt f;
    f.w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.w.get()));
    f.w->activateWindow();
    QTest::keyClick(f.w->racs(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(f.w->racs(), Qt::Key_Q);
    QTest::keyClick(f.w->racs(), Qt::Key_F7, Qt::ControlModifier);
    ASSERT_EQ(f.futott.size(), 2u);
    EXPECT_EQ(f.futott[0], "File21");
    EXPECT_EQ(f.futott[1], "Kereses03");
    EXPECT_FALSE(f.w->menuPont("Beallit05")->isChecked());
}

TEST(Menu, ClickOnACheckItemFlipsItsMarkOnce) {
    Figyelt f;
    f.w->menuPont("Beallit05")->trigger();
    EXPECT_TRUE(f.w->menuPont("Beallit05")->isChecked());
    f.w->menuPont("Beallit03")->trigger();
    EXPECT_TRUE(f.w->menuPont("Beallit03")->isChecked());
    EXPECT_TRUE(f.w->Timer->isActive());
    f.w->menuPont("Beallit03")->trigger();
    EXPECT_FALSE(f.w->Timer->isActive());
}
