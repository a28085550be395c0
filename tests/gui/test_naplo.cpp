// The journal of the unsaved changes through the window: it stands beside the map while the map
// has changes the close would ask about, a start after a stop that left it offers the changes
// back, and every way the changes end (a save, "Nem", an undo to the saved map) removes it.
//
// A stop is made as a kill leaves it: the journal is copied while the window edits, the window
// closes with "Nem" (which removes the journal), and the copy is put back before the next start.

#include "Kornyezet.h"

#include "app/Telepites.h"
#include "model/Kod.h"
#include "tests/core/TesztTerkep.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <functional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

using namespace vod;
using namespace vod::gui;
using namespace vod::gui::teszt;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

namespace {

const std::string Naplo = "vod.dat.naplo";
const std::string Elvetett = "vod.dat.naplo.elvetett";

QString kerdes(long mezok) {
    return QStringLiteral("A program legutóbb nem zárult le rendesen. A térkép mentetlen változásai "
                          "visszaállíthatók (%1 mező). Visszaállítod?")
        .arg(mezok);
}

// A map file to start from, with something in the cells the edits touch.
TerkepAdat alapTerkep() {
    TerkepAdat a;
    a.mezo(0, 0) = cellaRekord(5, 0x5A, 1234, 1, 0, {{3, 0x11, 407}}, 7);
    a.mezo(5, 4) = cellaRekord(2, 0, 99, 1, 0, {}, 3);
    a.mezo(839, 127) = cellaRekord(6, 0, 50, 1, 1, {}, 999);
    return a;
}

// The names in the folder that belong to a journal.
std::vector<std::string> naplok(const ProgramMappa& m) {
    std::vector<std::string> nevek;
    for (const auto& e : std::filesystem::directory_iterator(m.ut))
        if (e.path().filename().string().find(".naplo") != std::string::npos) nevek.push_back(e.path().filename().string());
    std::sort(nevek.begin(), nevek.end());
    return nevek;
}

// Edits by keys: two cells, one of them twice, a step undone and redone.
void szerkesztesBillentyukkel(TMain& w) {
    Vod* g = racs(w);
    const auto kulcs = [g](Qt::Key k, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        QTest::keyClick(g, k, mod);
        QCoreApplication::processEvents();
    };
    g->kurzorBeallitasa(5, 4);
    kulcs(Qt::Key_U);
    kulcs(Qt::Key_Z, Qt::ControlModifier);
    kulcs(Qt::Key_Y, Qt::ControlModifier);
    g->kurzorBeallitasa(0, 0);
    kulcs(Qt::Key_Q);
    kulcs(Qt::Key_Q);
}

// One run of the program on folder m: a shown window with recorded dialogs, the edit keys on.
struct Futas {
    std::shared_ptr<FelvettParbeszed> p = std::make_shared<FelvettParbeszed>();
    std::unique_ptr<TMain> w;
    // valasz: the answer to every question, the journal's at the start included.
    explicit Futas(const ProgramMappa& m, bool valasz = false) {
        p->valasz = valasz;
        w = ablak(m, p, {"MOD"});
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        QCoreApplication::processEvents();
    }
    void kulcs(Qt::Key k, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        QTest::keyClick(racs(*w), k, mod);
        QCoreApplication::processEvents(); // a message of the journal comes after the command
    }
    void kurzor(int c, int r) {
        racs(*w)->kurzorBeallitasa(c, r);
    }
    const TerkepAdat& adat() { return belso(*w).terkep.adat; }
    bool valtozott() { return belso(*w).terkep.TerkepValtozott; }
    void valtas(bool valasz) {
        p->valasz = valasz;
        kulcs(Qt::Key_F6, Qt::ControlModifier);
    }
    bool bezaras(bool valasz) {
        p->valasz = valasz;
        const bool bezarult = w->close();
        QCoreApplication::processEvents();
        return bezarult;
    }
    void szerkesztes() { szerkesztesBillentyukkel(*w); }
};

// What a stop of the program leaves behind: the journal as it stood while the window had the
// edits, and the map in memory then.
struct Leallas {
    std::string naplo;
    TerkepAdat szerkesztett;
};

Leallas leallas(const ProgramMappa& m) {
    Futas f(m);
    f.szerkesztes();
    EXPECT_TRUE(f.p->uzenetek.empty());
    belso(*f.w).naploKiirasa(); // its thread has written every record
    EXPECT_TRUE(m.van(Naplo));
    Leallas l{m.olvas(Naplo), f.adat()};
    EXPECT_TRUE(f.bezaras(false));
    EXPECT_FALSE(m.van(Naplo));
    m.ir(Naplo, l.naplo);
    return l;
}

// The kill test's child: the test program started again with the program folder in this
// variable, and the file for the map it ends up with in the next.
const char* const GyerekMappa = "VOD_NAPLO_GYEREK_MAPPA";
const char* const GyerekTerkep = "VOD_NAPLO_GYEREK_TERKEP";
// Set: the child saves between its edits, by the map switch and back.
const char* const GyerekMentes = "VOD_NAPLO_GYEREK_MENTES";

// In the child, before any test (the application of gui/main.cpp stands by then): a window on
// the folder edits by keys (with a save between: "Igen" to Ctrl+F6's question, Ctrl+F6 back,
// and two cells edited again), the map it holds is written aside, "kesz" goes to standard
// output, and the window goes on running until the kill comes.
class Gyerek : public ::testing::Environment {
public:
    void SetUp() override {
        const char* mappa = std::getenv(GyerekMappa);
        const char* terkep = std::getenv(GyerekTerkep);
        if (!mappa || !terkep) return;
        Inditas i;
        i.programKonyvtar = mappa;
        i.argumentumok = {"MOD"};
        const auto p = std::make_shared<FelvettParbeszed>();
        i.parbeszed = p;
        TMain w(std::move(i));
        w.show();
        if (!QTest::qWaitForWindowExposed(&w)) std::_Exit(3);
        szerkesztesBillentyukkel(w);
        if (std::getenv(GyerekMentes)) {
            Vod* g = racs(w);
            const auto kulcs = [&w](Qt::Key k, Qt::KeyboardModifiers mod = Qt::NoModifier) {
                QTest::keyClick(racs(w), k, mod);
                QCoreApplication::processEvents();
            };
            p->valasz = true;
            kulcs(Qt::Key_F6, Qt::ControlModifier);
            if (!belso(w).terkep.ClassicTerkep) std::_Exit(5);
            kulcs(Qt::Key_F6, Qt::ControlModifier);
            if (belso(w).terkep.ClassicTerkep || p->kerdesek.size() != 1) std::_Exit(6);
            g->kurzorBeallitasa(0, 0);
            kulcs(Qt::Key_Q);
            g->kurzorBeallitasa(839, 127);
            kulcs(Qt::Key_W);
        }
        TerkepMentese(belso(w).terkep.adat, terkep);
        // Every change is to be on disk within two seconds of it: the kill comes after that
        // long, with the window running on as a player's would.
        QTest::qWait(2100);
        std::cout << "kesz" << std::endl;
        const auto hatarido = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < hatarido) QTest::qWait(50);
        std::_Exit(4); // never killed: the parent has given up
    }
};
[[maybe_unused]] ::testing::Environment* const gyerek = ::testing::AddGlobalTestEnvironment(new Gyerek);

// Starts the test program as the child above on folder mappa and kills it (SIGKILL) once it
// has said "kesz". The signal that ended it; 0 when it ended otherwise or said nothing in time.
int gyerekMegolese(const std::filesystem::path& mappa, const std::filesystem::path& terkep, bool mentessel = false) {
    std::vector<std::string> kornyezet;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "VOD_NAPLO_GYEREK", 16) != 0) kornyezet.emplace_back(*e);
    kornyezet.push_back(std::string(GyerekMappa) + "=" + mappa.string());
    kornyezet.push_back(std::string(GyerekTerkep) + "=" + terkep.string());
    if (mentessel) kornyezet.push_back(std::string(GyerekMentes) + "=1");
    std::vector<char*> envp;
    for (auto& e : kornyezet) envp.push_back(e.data());
    envp.push_back(nullptr);
    // Any one test: the child stops in the set-up before it.
    std::string program = "/proc/self/exe", szuro = "--gtest_filter=Naplo.AJournalThatCannotBeWrittenIsSaidOnce";
    char* argv[] = {program.data(), szuro.data(), nullptr};

    int cso[2];
    if (::pipe2(cso, O_CLOEXEC) != 0) return 0;
    posix_spawn_file_actions_t teendok;
    posix_spawn_file_actions_init(&teendok);
    posix_spawn_file_actions_addopen(&teendok, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&teendok, cso[1], 1);
    posix_spawn_file_actions_addopen(&teendok, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int rc = ::posix_spawn(&pid, program.c_str(), &teendok, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&teendok);
    ::close(cso[1]);
    if (rc != 0) {
        ::close(cso[0]);
        return 0;
    }
    std::string kimenet;
    pollfd figyelt{cso[0], POLLIN, 0};
    const auto hatarido = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (kimenet.find("kesz\n") == std::string::npos && std::chrono::steady_clock::now() < hatarido) {
        if (::poll(&figyelt, 1, 100) <= 0) continue;
        char puffer[4096];
        const ssize_t n = ::read(cso[0], puffer, sizeof puffer);
        if (n <= 0) break;
        kimenet.append(puffer, static_cast<std::size_t>(n));
    }
    ::kill(pid, SIGKILL);
    ::close(cso[0]);
    int allapot = 0;
    while (::waitpid(pid, &allapot, 0) < 0 && errno == EINTR) {
    }
    if (kimenet.find("kesz\n") == std::string::npos) return 0;
    return WIFSIGNALED(allapot) ? WTERMSIG(allapot) : 0;
}

} // namespace

// A real window process, killed after its edits: the next start offers them back whole.
TEST(Naplo, AWindowKilledAfterItsEditsHasThemOfferedBack) {
    ProgramMappa m;
    vodteszt::TempMappa kulso;
    TerkepMentese(alapTerkep(), m.ut / "vod.dat");
    ASSERT_EQ(gyerekMegolese(m.ut, kulso / "vart.dat"), SIGKILL);
    ASSERT_TRUE(m.van(Naplo));
    const std::string vart = fajlBeolvasas(kulso / "vart.dat");
    ASSERT_TRUE(vart != m.olvas("vod.dat"));

    Futas f(m, true);
    EXPECT_THAT(f.p->kerdesek, ElementsAre(kerdes(2)));
    EXPECT_TRUE(terkepBajtjai(f.adat()) == vart);
    EXPECT_TRUE(f.bezaras(true));
    EXPECT_TRUE(m.olvas("vod.dat") == vart);
    EXPECT_THAT(naplok(m), IsEmpty());
}

// Edits, a save by the map switch and back, edits again, a kill: the question counts only the
// cells changed since the save, and "Igen" gives the map the window held.
TEST(Naplo, AWindowKilledAfterASaveHasTheEditsSinceTheSaveOfferedBack) {
    ProgramMappa m;
    vodteszt::TempMappa kulso;
    TerkepMentese(alapTerkep(), m.ut / "vod.dat");
    TerkepMentese(TerkepAdat{}, m.ut / "vod_classic.dat");
    ASSERT_EQ(gyerekMegolese(m.ut, kulso / "vart.dat", true), SIGKILL);
    ASSERT_TRUE(m.van(Naplo));
    const std::string vart = fajlBeolvasas(kulso / "vart.dat"), mentett = m.olvas("vod.dat");
    ASSERT_TRUE(mentett != terkepBajtjai(alapTerkep()));
    ASSERT_TRUE(vart != mentett);

    Futas f(m, true);
    // (0, 0) and (839, 127); the file before the save differs from the map in (5, 4) too.
    EXPECT_THAT(f.p->kerdesek, ElementsAre(kerdes(2)));
    EXPECT_THAT(f.p->uzenetek, IsEmpty());
    EXPECT_TRUE(terkepBajtjai(f.adat()) == vart);
    EXPECT_TRUE(f.bezaras(true));
    EXPECT_TRUE(m.olvas("vod.dat") == vart);
    EXPECT_THAT(naplok(m), IsEmpty());
}

TEST(Naplo, TheNextStartAfterAStopOffersTheChangesBack) {
    MaiNap ma;
    for (const bool igen : {true, false}) {
        SCOPED_TRACE(igen ? "Igen" : "Nem");
        ProgramMappa m;
        const TerkepAdat alap = alapTerkep();
        TerkepMentese(alap, m.ut / "vod.dat");
        const std::string fajl = m.olvas("vod.dat");
        const Leallas l = leallas(m);
        ASSERT_TRUE(m.olvas("vod.dat") == fajl);

        QImage attekintes;
        {
            Futas f(m, igen);
            EXPECT_THAT(f.p->kerdesek, ElementsAre(kerdes(2)));
            EXPECT_THAT(f.p->uzenetek, IsEmpty());
            EXPECT_TRUE(terkepBajtjai(f.adat()) == terkepBajtjai(igen ? l.szerkesztett : alap));
            EXPECT_EQ(f.valtozott(), igen);
            // The status line shows the cursor cell, (0, 0), as the answer left it.
            EXPECT_EQ(vezerlok(*f.w).DatumFelirat->text() == QStringLiteral("Dátum: 2024.3.1."), igen);
            attekintes = vezerlok(*f.w).TerkepFedo->szines();
            EXPECT_EQ(belso(*f.w).engedelyezett(QStringLiteral("Modositas08")), igen);
            if (igen) {
                // One step gives the map as its file holds it, and ends the journal with it.
                EXPECT_TRUE(m.van(Naplo));
                f.kulcs(Qt::Key_Z, Qt::ControlModifier);
                EXPECT_TRUE(terkepBajtjai(f.adat()) == fajl);
                EXPECT_FALSE(f.valtozott());
                EXPECT_FALSE(m.van(Naplo));
                f.kulcs(Qt::Key_Y, Qt::ControlModifier);
                EXPECT_TRUE(terkepBajtjai(f.adat()) == terkepBajtjai(l.szerkesztett));
                EXPECT_TRUE(m.van(Naplo));
            } else {
                EXPECT_EQ(m.olvas(Elvetett), l.naplo);
            }
            EXPECT_TRUE(f.bezaras(true));
            EXPECT_EQ(f.p->kerdesek.size(), igen ? 2u : 1u); // the close asks only about changes
        }
        EXPECT_TRUE(m.olvas("vod.dat") == (igen ? terkepBajtjai(l.szerkesztett) : fajl));
        EXPECT_THAT(naplok(m), igen ? std::vector<std::string>{} : std::vector<std::string>{Elvetett});

        // The next start has nothing to ask, and its overview is the one the answer showed.
        Futas f(m);
        EXPECT_THAT(f.p->kerdesek, IsEmpty());
        EXPECT_EQ(vezerlok(*f.w).TerkepFedo->szines(), attekintes);
    }
}

// The question comes right after the map is read, also when a later step of the start-up stops
// it (a fog file cut short), and before it the map's own errors are what counts: a map file that
// is not read whole leaves its journal as it is.
TEST(Naplo, TheQuestionComesRightAfterTheMapIsRead) {
    MaiNap ma;
    ProgramMappa m;
    TerkepMentese(alapTerkep(), m.ut / "vod.dat");
    const Leallas l = leallas(m);
    m.ir(KodFajl, std::string(100, '\x01'));
    {
        Futas f(m, true);
        EXPECT_THAT(f.p->kerdesek, ElementsAre(kerdes(2)));
        ASSERT_EQ(f.p->uzenetek.size(), 1u);
        EXPECT_THAT(f.p->uzenetek[0].toStdString(), HasSubstr(KodFajl));
        EXPECT_TRUE(terkepBajtjai(f.adat()) == terkepBajtjai(l.szerkesztett));
    }
    m.ir("vod.dat", std::string(100, '\x05'));
    m.ir(Naplo, l.naplo);
    Futas f(m, true);
    EXPECT_THAT(f.p->kerdesek, IsEmpty());
    EXPECT_EQ(m.olvas(Naplo), l.naplo);
    EXPECT_FALSE(m.van(Elvetett));
    f.w->close(); // nothing changed: nothing asked, nothing written
    EXPECT_EQ(m.olvas(Naplo), l.naplo);
}

// The real question: the save question's dialog, whose I and N answer and whose Escape does not.
TEST(Naplo, OnlyIgenOrNemAnswersTheQuestionEscapeDoesNot) {
    ASSERT_TRUE(QtForditasBetoltese(*qApp)) << "qtbase_hu.qm (qt6-translations-l10n) not found";
    MaiNap ma;
    for (const bool igen : {true, false}) {
        SCOPED_TRACE(igen ? "I" : "N");
        ProgramMappa m;
        TerkepMentese(alapTerkep(), m.ut / "vod.dat");
        const Leallas l = leallas(m);

        QString szoveg;
        std::vector<QString> gombok;
        bool escapeUtanNyitva = false;
        QTimer::singleShot(0, [&] {
            QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            szoveg = box->text();
            for (QAbstractButton* b : box->buttons()) gombok.push_back(b->text());
            QTest::keyClick(box, Qt::Key_Escape);
            escapeUtanNyitva = box && box->isVisible() && !box->clickedButton();
            if (box) QTest::keyClick(box, igen ? Qt::Key_I : Qt::Key_N);
        });
        Inditas i;
        i.programKonyvtar = m.ut;
        i.parbeszed = std::make_shared<Parbeszed>();
        TMain w(std::move(i));
        EXPECT_EQ(szoveg, kerdes(2));
        EXPECT_THAT(gombok, ::testing::UnorderedElementsAre(QStringLiteral("&Igen"), QStringLiteral("&Nem")));
        EXPECT_TRUE(escapeUtanNyitva);
        EXPECT_TRUE(terkepBajtjai(belso(w).terkep.adat) == (igen ? terkepBajtjai(l.szerkesztett) : terkepBajtjai(alapTerkep())));
        EXPECT_EQ(m.van(Elvetett), !igen);
        EXPECT_EQ(m.van(Naplo), igen);
    }
}

// A journal that cannot be applied is said, kept aside when it is a file, and the program starts
// with the map as its file holds it.
TEST(Naplo, AJournalThatCannotBeAppliedIsSaidAndKeptAside) {
    MaiNap ma;
    struct Eset {
        const char* nev;
        std::function<void(const ProgramMappa&)> elokeszites; // after the stop
        std::function<void(const std::string&)> uzenet;
    };
    const Eset esetek[] = {
        {"the map replaced since",
         [](const ProgramMappa& m) {
             TerkepAdat masik = alapTerkep();
             masik.mezo(700, 100).terep = 3;
             TerkepMentese(masik, m.ut / "vod.dat");
         },
         [](const std::string& u) {
             EXPECT_EQ(u, "A térkép (vod.dat) megváltozott a napló (vod.dat.naplo) óta, ezért a napló nem "
                          "alkalmazható; félretettem: vod.dat.naplo.elvetett");
         }},
        {"not a journal", [](const ProgramMappa& m) { m.ir(Naplo, std::string(4096, 'x')); },
         [](const std::string& u) {
             EXPECT_THAT(u, StartsWith("vod.dat.naplo: "));
             EXPECT_THAT(u, EndsWith("félretettem: vod.dat.naplo.elvetett"));
         }},
        {"cut inside its header", [](const ProgramMappa& m) { m.ir(Naplo, m.olvas(Naplo).substr(0, 20)); },
         [](const std::string& u) {
             EXPECT_THAT(u, StartsWith("vod.dat.naplo: "));
             EXPECT_THAT(u, EndsWith("félretettem: vod.dat.naplo.elvetett"));
         }},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        ProgramMappa m;
        TerkepMentese(alapTerkep(), m.ut / "vod.dat");
        leallas(m);
        e.elokeszites(m);
        const std::string fajl = m.olvas("vod.dat"), naplo = m.olvas(Naplo);

        Futas f(m, true);
        EXPECT_THAT(f.p->kerdesek, IsEmpty());
        ASSERT_EQ(f.p->uzenetek.size(), 1u);
        e.uzenet(f.p->uzenetek[0].toStdString());
        EXPECT_TRUE(terkepBajtjai(f.adat()) == fajl);
        EXPECT_FALSE(f.valtozott());
        EXPECT_THAT(naplok(m), ElementsAre(Elvetett));
        EXPECT_EQ(m.olvas(Elvetett), naplo);
        // The program goes on as any start: an edit has its journal.
        f.kulcs(Qt::Key_Q);
        EXPECT_TRUE(m.van(Naplo));
        EXPECT_TRUE(f.bezaras(false));
        EXPECT_TRUE(m.olvas("vod.dat") == fajl);
        EXPECT_THAT(naplok(m), ElementsAre(Elvetett));
    }
}

// A journal that cannot be written is said once, naming the file; editing goes on, and the next
// change that can be written starts the journal again.
TEST(Naplo, AJournalThatCannotBeWrittenIsSaidOnce) {
    MaiNap ma;
    ProgramMappa m;
    TerkepMentese(alapTerkep(), m.ut / "vod.dat");
    std::filesystem::create_directory(m.ut / Naplo);
    Futas f(m);
    // At the start: a folder is no journal, and stays where it is.
    ASSERT_EQ(f.p->uzenetek.size(), 1u);
    EXPECT_THAT(f.p->uzenetek[0].toStdString(), StartsWith("vod.dat.naplo: "));
    f.p->uzenetek.clear();

    f.kurzor(0, 0);
    f.kulcs(Qt::Key_Q);
    f.kulcs(Qt::Key_Q);
    f.kurzor(5, 4);
    f.kulcs(Qt::Key_Q);
    ASSERT_EQ(f.p->uzenetek.size(), 1u);
    EXPECT_THAT(f.p->uzenetek[0].toStdString(), HasSubstr(Naplo));
    EXPECT_EQ(f.adat().mezo(5, 4).terep, 3);

    std::filesystem::remove(m.ut / Naplo);
    f.kulcs(Qt::Key_Q);
    EXPECT_EQ(f.p->uzenetek.size(), 1u);
    EXPECT_TRUE(std::filesystem::is_regular_file(m.ut / Naplo));
    EXPECT_TRUE(f.bezaras(true));
    EXPECT_THAT(naplok(m), IsEmpty());
}

TEST(Naplo, TheClassicMapHasItsOwnJournalAndQuestion) {
    MaiNap ma;
    ProgramMappa m;
    TerkepMentese(alapTerkep(), m.ut / "vod.dat");
    TerkepAdat classic;
    classic.mezo(0, 0) = cellaRekord(4, 0, 777, 1, 0, {}, 2);
    TerkepMentese(classic, m.ut / "vod_classic.dat");
    const std::string classicFajl = m.olvas("vod_classic.dat");
    const std::string ClassicNaplo = "vod_classic.dat.naplo";

    Futas f(m);
    f.valtas(false);
    ASSERT_TRUE(belso(*f.w).terkep.ClassicTerkep);
    f.kurzor(0, 0);
    f.kulcs(Qt::Key_Q);
    EXPECT_THAT(naplok(m), ElementsAre(ClassicNaplo));
    const std::string naplo = m.olvas(ClassicNaplo);
    const TerkepAdat szerkesztett = f.adat();

    // "Nem" before the switch: the Classic map's changes go, its journal with them.
    f.valtas(false);
    ASSERT_FALSE(belso(*f.w).terkep.ClassicTerkep);
    EXPECT_THAT(naplok(m), IsEmpty());
    EXPECT_TRUE(m.olvas("vod_classic.dat") == classicFajl);

    // The status line on the live map's cell, so that the one after the answer is the Classic's.
    f.kulcs(Qt::Key_Right);
    f.kulcs(Qt::Key_Left);
    ASSERT_NE(vezerlok(*f.w).DatumFelirat->text(), QStringLiteral("Dátum: 2024.3.1."));

    // As a stop would have left it: the Classic map loaded asks, the live one did not.
    m.ir(ClassicNaplo, naplo);
    const std::size_t kerdesekElotte = f.p->kerdesek.size();
    f.valtas(true);
    ASSERT_TRUE(belso(*f.w).terkep.ClassicTerkep);
    EXPECT_THAT(std::vector<QString>(f.p->kerdesek.begin() + static_cast<long>(kerdesekElotte), f.p->kerdesek.end()),
                ElementsAre(kerdes(1)));
    EXPECT_TRUE(terkepBajtjai(f.adat()) == terkepBajtjai(szerkesztett));
    EXPECT_TRUE(f.valtozott());
    EXPECT_EQ(vezerlok(*f.w).DatumFelirat->text(), QStringLiteral("Dátum: 2024.3.1."));

    // "Nem" to it at the next load keeps it aside under its own name.
    f.valtas(false);
    m.ir(ClassicNaplo, naplo);
    f.valtas(false);
    ASSERT_TRUE(belso(*f.w).terkep.ClassicTerkep);
    EXPECT_TRUE(terkepBajtjai(f.adat()) == classicFajl);
    EXPECT_THAT(naplok(m), ElementsAre("vod_classic.dat.naplo.elvetett"));
    EXPECT_TRUE(f.bezaras(false));

    // Renamed back, the journal asks again at the next start, which opens the Classic map
    // (Classic=1, as the close left it).
    std::filesystem::rename(m.ut / "vod_classic.dat.naplo.elvetett", m.ut / ClassicNaplo);
    Futas ujra(m, true);
    ASSERT_TRUE(belso(*ujra.w).terkep.ClassicTerkep);
    EXPECT_THAT(ujra.p->kerdesek, ElementsAre(kerdes(1)));
    EXPECT_TRUE(terkepBajtjai(ujra.adat()) == terkepBajtjai(szerkesztett));
    EXPECT_TRUE(ujra.bezaras(true));
    EXPECT_TRUE(m.olvas("vod_classic.dat") == terkepBajtjai(szerkesztett));
    EXPECT_THAT(naplok(m), IsEmpty());
}

// Each way the changes end in the window ends their journal; the run ends with none.
TEST(Naplo, EveryWayTheChangesEndRemovesTheJournal) {
    MaiNap ma;
    struct Eset {
        const char* nev;
        std::function<void(Futas&)> vege;
        bool mentve; // the map file holds the edits
    };
    const Eset esetek[] = {
        {"saved at the close", [](Futas& f) { EXPECT_TRUE(f.bezaras(true)); }, true},
        {"Nem at the close", [](Futas& f) { EXPECT_TRUE(f.bezaras(false)); }, false},
        {"saved before the switch", [](Futas& f) { f.valtas(true); }, true},
        {"Nem before the switch", [](Futas& f) { f.valtas(false); }, false},
        {"undone back to the saved map",
         [](Futas& f) {
             for (int i = 0; i < 3; ++i) f.kulcs(Qt::Key_Z, Qt::ControlModifier);
             EXPECT_FALSE(f.valtozott());
         },
         false},
        {"the backup equal to the saved map loaded",
         [](Futas& f) {
             f.p->valasztasValasz = 0;
             belso(*f.w).File30Click();
             EXPECT_FALSE(f.valtozott());
         },
         false},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        ProgramMappa m;
        TerkepMentese(alapTerkep(), m.ut / "vod.dat");
        TerkepMentese(alapTerkep(), m.ut / "vod.dat.1");
        TerkepMentese(TerkepAdat{}, m.ut / "vod_classic.dat");
        const std::string fajl = m.olvas("vod.dat");
        Futas f(m);
        f.szerkesztes();
        ASSERT_TRUE(m.van(Naplo));
        const TerkepAdat szerkesztett = f.adat();
        e.vege(f);
        EXPECT_THAT(naplok(m), IsEmpty());
        EXPECT_THAT(f.p->uzenetek, IsEmpty());
        EXPECT_TRUE(m.olvas("vod.dat") == (e.mentve ? terkepBajtjai(szerkesztett) : fajl));
        if (f.w->isVisible()) {
            EXPECT_TRUE(f.bezaras(false));
        }
        EXPECT_THAT(naplok(m), IsEmpty());
    }
}
