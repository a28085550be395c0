// The installed program's start-up helpers: Qt's Hungarian texts on the standard buttons
// (with their keys), and the folder the program works in.

#include "app/Nevjegy.h"
#include "app/Parbeszed.h"
#include "app/Telepites.h"
#include "tests/gui/Kornyezet.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QLineEdit>
#include <QTimer>
#include <QTreeView>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

using namespace vod;
using namespace vod::gui;
using namespace vod::gui::teszt;
using ::testing::UnorderedElementsAre;

namespace {

const QString Kerdes = QStringLiteral("A térkép adatai változtak, mented a változásokat?");

} // namespace

TEST(Telepites, SaveQuestionSpeaksHungarianAndItsKeysAnswerIt) {
    ASSERT_TRUE(QtForditasBetoltese(*qApp)) << "qtbase_hu.qm (qt6-translations-l10n) not found";
    struct Eset {
        const char* nev;
        // Left empty when nothing is to be tried first; the timer's function checks for that
        // before calling it.
        std::function<void(QMessageBox*)> elotte; // tried on the open question first
        int kulcs;
        bool igen;
    };
    const auto escape = [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); };
    const auto bezaras = [](QMessageBox* box) { box->close(); };
    const Eset esetek[] = {{"I answers Yes", {}, Qt::Key_I, true},
                           {"N answers No", {}, Qt::Key_N, false},
                           {"Enter answers with the focused button, Yes", {}, Qt::Key_Return, true},
                           {"Escape leaves it open, then I answers Yes", escape, Qt::Key_I, true},
                           {"the close box leaves it open, then N answers No", bezaras, Qt::Key_N, false}};
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        std::vector<QString> gombok;
        QString szoveg;
        bool nyitvaMaradt = true;
        // Armed before the question, because kerdes() returns only once it is answered. The timer
        // fires inside the box's own event loop, while the locals captured by reference are still
        // alive.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            szoveg = box->text();
            for (QAbstractButton* b : box->buttons()) gombok.push_back(b->text());
            if (e.elotte) {
                e.elotte(box);
                // Still visible and with no clicked button means that the key or the close request
                // was swallowed, not taken as an answer.
                nyitvaMaradt = box->isVisible() && !box->clickedButton();
            }
            QTest::keyClick(box, static_cast<Qt::Key>(e.kulcs));
        });
        Parbeszed p;
        EXPECT_EQ(p.kerdes(nullptr, Kerdes), e.igen);
        EXPECT_TRUE(nyitvaMaradt);
        EXPECT_EQ(szoveg, Kerdes);
        // The order of the buttons in a message box depends on the platform's style, so only the
        // set of texts is compared.
        EXPECT_THAT(gombok, UnorderedElementsAre(QStringLiteral("&Igen"), QStringLiteral("&Nem")));
    }
}

TEST(Telepites, FileDialogSpeaksHungarianAndWritesHungarianDatesUnderASystemInEnglish) {
    // Under a Hungarian system the texts and dates could come out right without
    // MagyarParbeszedek(), and the test would prove nothing.
    ASSERT_NE(QLocale::system().language(), QLocale::Hungarian); // see main
    // The default locale belongs to the whole process. It is kept here and put back after the
    // dialog, so that later tests do not inherit the Hungarian one.
    const QLocale alap;
    MagyarParbeszedek(*qApp);
    // The expected texts come from an explicit Hungarian locale, so they do not depend on the
    // default that is being tested.
    const QLocale magyar(QLocale::Hungarian, QLocale::Hungary);

    QTemporaryDir mappa;
    ASSERT_TRUE(mappa.isValid());
    ASSERT_TRUE(QDir(mappa.path()).mkdir(QStringLiteral("alfajl")));
    QFile adat(mappa.filePath(QStringLiteral("adat.xyz"))); // no known type: bytes with zeros
    ASSERT_TRUE(adat.open(QIODevice::WriteOnly));
    // The length is given because the bytes contain zeros, at which a plain C string would end.
    // Eight bytes repeated 16 times make the 128 bytes expected in the size column.
    adat.write(QByteArray("\x01\x00\x7f\x00\x13\x00\x00\x9c", 8).repeated(16));
    adat.close();
    // Read after the file is closed, so no later write can move the time away from the one the
    // dialog shows.
    const QDateTime ido = QFileInfo(adat.fileName()).lastModified();

    bool sajatParbeszed = false;
    QStringList fejlec, gombok;
    QMap<QString, QStringList> sorok; // name -> size, type, date
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!d) return;
        // Only Qt's own dialog has the widgets looked up below.
        sajatParbeszed = d->testOption(QFileDialog::DontUseNativeDialog);
        d->setDirectory(mappa.path());
        auto* nezet = d->findChild<QTreeView*>(QStringLiteral("treeView"));
        // Every way out of this function once the dialog is found rejects it; otherwise
        // megnyitas() would wait for ever. The lists then stay empty and the checks after the call
        // fail.
        if (!nezet) return d->reject();
        const QAbstractItemModel* m = nezet->model();
        // Qt's file model reads a folder in the background, so the rows arrive some time after
        // setDirectory(). Both entries must be there before the cells are read.
        if (!QTest::qWaitFor([&] { return m->rowCount(nezet->rootIndex()) == 2; }, 5000)) return d->reject();
        for (int j = 0; j < m->columnCount(); ++j) fejlec << m->headerData(j, Qt::Horizontal).toString();
        for (int i = 0; i < m->rowCount(nezet->rootIndex()); ++i) {
            QStringList sor;
            for (int j = 1; j < 4; ++j) sor << m->index(i, j, nezet->rootIndex()).data().toString();
            // Keyed by name, so the order in which the view sorts folder and file does not matter.
            sorok[m->index(i, 0, nezet->rootIndex()).data().toString()] = sor;
        }
        for (QAbstractButton* b : d->findChild<QDialogButtonBox*>()->buttons()) gombok << b->text();
        d->reject();
    });
    Parbeszed p;
    EXPECT_EQ(p.megnyitas(nullptr, QStringLiteral("Minden fájl|*")), std::nullopt);
    // Put back before the checks, since the ASSERT among them may leave the test early.
    QLocale::setDefault(alap);

    EXPECT_TRUE(sajatParbeszed);
    EXPECT_THAT(fejlec, ::testing::ElementsAre(QStringLiteral("Név"), QStringLiteral("Méret"),
                                               QStringLiteral("Típus"), QStringLiteral("Módosítás dátuma")));
    EXPECT_THAT(gombok, UnorderedElementsAre(QStringLiteral("&Megnyitás"), QStringLiteral("Mégse")));
    ASSERT_EQ(sorok.size(), 2);
    const QString datum = magyar.toString(ido, QLocale::ShortFormat);
    // Column 0 is the key and not part of the list, so index 1 is the type: size, type, date.
    EXPECT_EQ(sorok.value(QStringLiteral("alfajl")).value(1).toStdString(), "Mappa");
    EXPECT_EQ(sorok.value(QStringLiteral("adat.xyz")).join(QStringLiteral(" | ")).toStdString(),
              (QStringList{magyar.formattedDataSize(128), QStringLiteral("ismeretlen"), datum})
                  .join(QStringLiteral(" | ")).toStdString());
    // A check on the expected text itself: the short Hungarian date must begin with the full year,
    // a full stop and a space. Comparing two equally shortened dates would not notice a two-digit
    // year.
    EXPECT_TRUE(datum.startsWith(QString::number(ido.date().year()) + QStringLiteral(". "))) << datum.toStdString();
}

// The size, type and date columns fit their longest Hungarian text and their header as the
// folder is read; the name column takes the rest of the width.
TEST(Telepites, TheFileDialogsColumnsFitTheirTexts) {
    const QLocale alap;
    MagyarParbeszedek(*qApp);
    QTemporaryDir mappa;
    ASSERT_TRUE(mappa.isValid());
    for (const char* nev : {"vod.dat", "ismeretlen_tipusu.xyz", "a.lst"}) {
        QFile f(mappa.filePath(QString::fromUtf8(nev)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Eight bytes 150000 times make 1200000, so the size column gets a longer text than a file
        // of a few bytes would give.
        f.write(QByteArray("\x01\x00\x7f\x00\x13\x00\x00\x9c", 8).repeated(150000)); // of no known type
    }
    // Faults are gathered as text inside the dialog and reported after it. An empty list alone
    // proves little, as the function may have given up early; the row count of 3 shows that the
    // measuring was reached.
    QStringList hibak;
    int sorok = 0;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!d) return;
        // Wide enough for the three fitted columns to leave the name column a fair share, which is
        // checked at the end.
        d->resize(1100, 600);
        auto* nezet = d->findChild<QTreeView*>(QStringLiteral("treeView"));
        if (!nezet) return d->reject();
        // Narrow to begin with, whatever widths an earlier dialog has left in Qt's settings.
        for (int j = 1; j < 4; ++j) nezet->header()->resizeSection(j, 20);
        // The folder is set only after the columns were narrowed, so their widths afterwards come
        // from the fitting that runs when it is read.
        d->setDirectory(mappa.path());
        const QAbstractItemModel* m = nezet->model();
        if (!QTest::qWaitFor([&] { return m->rowCount(nezet->rootIndex()) == 3; }, 5000)) return d->reject();
        QTest::qWait(100); // the fitting follows the load's signal
        sorok = m->rowCount(nezet->rootIndex());
        const QHeaderView* fejlec = nezet->header();
        // The header may use another font than the cells, so each text is measured with its own.
        const QFontMetrics betu(nezet->font()), fejBetu(fejlec->font());
        int tobbi = 0;
        for (int j = 1; j < 4; ++j) {
            // The width needed is that of the widest text in the column, header included. It is a
            // lower limit: margins are not counted, so a wider column passes.
            int kell = fejBetu.horizontalAdvance(m->headerData(j, Qt::Horizontal).toString());
            for (int i = 0; i < sorok; ++i)
                kell = std::max(kell, betu.horizontalAdvance(m->index(i, j, nezet->rootIndex()).data().toString()));
            if (fejlec->sectionSize(j) < kell)
                hibak << QStringLiteral("column %1: %2 < %3").arg(j).arg(fejlec->sectionSize(j)).arg(kell);
            tobbi += fejlec->sectionSize(j);
        }
        const int szeles = nezet->viewport()->width();
        // Here the width must match exactly: a wider name column would push the others out of
        // view, a narrower one would leave an empty strip.
        if (fejlec->sectionSize(0) != szeles - tobbi)
            hibak << QStringLiteral("name column %1, the rest is %2").arg(fejlec->sectionSize(0)).arg(szeles - tobbi);
        if (fejlec->sectionSize(0) < szeles / 3) hibak << QStringLiteral("name column narrow");
        d->reject();
    });
    Parbeszed p;
    EXPECT_EQ(p.megnyitas(nullptr, QStringLiteral("Minden fájl|*")), std::nullopt);
    QLocale::setDefault(alap);
    EXPECT_EQ(sorok, 3);
    EXPECT_TRUE(hibak.isEmpty()) << hibak.join(QStringLiteral("; ")).toStdString();
}

// The Hungarian dates come through a model of the program's own; the save dialog still shows
// the name it suggests.
TEST(Telepites, TheSaveDialogKeepsItsSuggestedName) {
    const QLocale alap;
    MagyarParbeszedek(*qApp);
    QTemporaryDir mappa;
    ASSERT_TRUE(mappa.isValid());
    QString nev;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!d) return;
        QTest::qWait(50);
        if (auto* mezo = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) nev = mezo->text();
        d->reject();
    });
    Parbeszed p;
    // A full path is passed in, but the name field is expected to show only its last part.
    // Rejecting the dialog gives no file name, and nothing is written.
    EXPECT_EQ(p.mentes(nullptr, QStringLiteral("LST file|*.lst"), mappa.filePath(QStringLiteral("x.lst"))), std::nullopt);
    QLocale::setDefault(alap);
    EXPECT_EQ(nev, QStringLiteral("x.lst"));
}

// The real question at the close and at the switch to the Classic map (Ctrl+F6): Escape and the
// close box leave it open with the map unsaved, "Igen" then saves it.
TEST(Telepites, EscapeLeavesTheSaveQuestionOpenAtTheCloseAndTheSwitch) {
    ASSERT_TRUE(QtForditasBetoltese(*qApp)) << "qtbase_hu.qm (qt6-translations-l10n) not found";
    // Gives the bytes of a whole map file in which only cell (3, 4) has been set. The length is
    // passed on because the data may contain zeros.
    const auto terkepFajl = [](std::uint8_t terep) {
        TerkepAdat a;
        a.mezo(3, 4).terep = terep;
        return std::string(reinterpret_cast<const char*>(a.bajtok()), TerkepBajtok);
    };
    const auto mentettTerep = [](const ProgramMappa& m) {
        // The file is stored column by column: skip 3 whole columns, then 4 records, and the first
        // byte there is the terrain of cell (3, 4). The cast keeps values above 127 from turning
        // negative.
        return static_cast<unsigned char>(m.olvas("vod.dat")[3 * OszlopBajtok + 4 * sizeof(MezoRecord)]);
    };
    for (const bool bezaraskor : {true, false}) {
        SCOPED_TRACE(bezaraskor ? "at the close" : "at Ctrl+F6");
        // Each round has a folder of its own, so the file saved in the first cannot help the
        // second. It is declared before the window and so outlives it.
        ProgramMappa m;
        m.ir("vod.dat", terkepFajl(7));
        // Three different terrains tell the states apart: 7 is the saved map, 2 the Classic one
        // and 9 the unsaved change made below.
        m.ir("vod_classic.dat", terkepFajl(2));
        Inditas i;
        i.programKonyvtar = m.ut;
        i.parbeszed = std::make_shared<Parbeszed>(); // the real message box
        auto w = std::make_unique<TMain>(std::move(i));
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        belso(*w).terkep.adat.mezo(3, 4).terep = 9;
        // The cell was written directly in memory, past the program's own editing, so the change
        // has to be flagged by hand. Without it there would be no question.
        belso(*w).terkep.TerkepValtozott = true;

        int kerdesek = 0;
        bool escapeUtanNyitva = false, bezarasUtanNyitva = false, mentetlen = false;
        // Set up before the close or the key press, as both stay inside the question until it is
        // answered.
        QTimer::singleShot(0, [&] {
            // The pointer turns null if the box is destroyed, so a box that wrongly closes on
            // Escape gives failed checks instead of a crash. That is why each later use tests it
            // first.
            QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            ++kerdesek;
            QTest::keyClick(box, Qt::Key_Escape);
            escapeUtanNyitva = box && box->isVisible() && !box->clickedButton();
            if (box) box->close();
            bezarasUtanNyitva = box && box->isVisible() && !box->clickedButton();
            // Read while the question is still open: the file must hold the old 7, so neither
            // Escape nor the close request has saved anything.
            mentetlen = mentettTerep(m) == 7;
            if (box) QTest::keyClick(box, Qt::Key_I);
        });
        if (bezaraskor)
            w->close();
        else
            QTest::keyClick(racs(*w), Qt::Key_F6, Qt::ControlModifier);
        EXPECT_EQ(kerdesek, 1);
        EXPECT_TRUE(escapeUtanNyitva);
        EXPECT_TRUE(bezarasUtanNyitva);
        EXPECT_TRUE(mentetlen);
        // Also after the switch the change must have gone into vod.dat, the map it was made on,
        // although the Classic one is loaded by then.
        EXPECT_EQ(mentettTerep(m), 9);
        if (bezaraskor) {
            EXPECT_FALSE(w->isVisible());
        } else {
            EXPECT_TRUE(belso(*w).terkep.ClassicTerkep);
            w->close(); // the Classic map is unchanged: no question
        }
    }
}

TEST(Telepites, AFolderTheUserCannotWriteGivesTheDataFolderCreatedEmpty) {
    // Test mode moves the standard paths to separate test folders. It must come before the path is
    // asked for, or removeRecursively() below would delete the user's real data folder.
    QStandardPaths::setTestModeEnabled(true);
    const QString adat = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir(adat).removeRecursively();
    QTemporaryDir sajat;
    ASSERT_TRUE(sajat.isValid());

    // A writable program folder is kept.
    EXPECT_EQ(MunkaKonyvtar(sajat.path()), utvonal(sajat.path()));
    // Asking about a writable folder must not create the data folder as a side effect.
    EXPECT_FALSE(QDir(adat).exists());

    // One without write permission gives the data folder, made on the spot and empty.
    QFile::setPermissions(sajat.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const bool rootKent = QFileInfo(sajat.path()).isWritable(); // root writes everywhere
    // Permissions do not hold root back, so this part would fail there; the folder that does not
    // exist below covers the same fallback for root too.
    if (!rootKent) {
        EXPECT_EQ(MunkaKonyvtar(sajat.path()), utvonal(adat));
        EXPECT_TRUE(QDir(adat).exists());
        EXPECT_TRUE(QDir(adat).isEmpty());
    }
    // A folder that does not exist is not writable either.
    EXPECT_EQ(MunkaKonyvtar(sajat.path() + QStringLiteral("/nincs")), utvonal(adat));
    EXPECT_TRUE(QDir(adat).exists());
    // The owner's rights are given back before the temporary folder is removed at the end of the
    // test.
    QFile::setPermissions(sajat.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QDir(adat).removeRecursively();
}

// An installed program (share/vod beside its bin/) uses the data folder even where it may write,
// as root may everywhere; the same folder without share/vod is a build's and keeps its files.
TEST(Telepites, AnInstalledProgramUsesTheDataFolderEvenWhereItMayWrite) {
    QStandardPaths::setTestModeEnabled(true);
    const QString adat = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir(adat).removeRecursively();
    QTemporaryDir elotag;
    ASSERT_TRUE(elotag.isValid());
    const QString bin = elotag.filePath(QStringLiteral("bin"));
    ASSERT_TRUE(QDir().mkpath(bin));
    // The same bin folder is asked twice, and only share/vod is added in between, so the different
    // answer can come from nothing else.
    EXPECT_EQ(MunkaKonyvtar(bin), utvonal(bin));

    ASSERT_TRUE(QDir().mkpath(elotag.filePath(QStringLiteral("share/vod"))));
    EXPECT_EQ(MunkaKonyvtar(bin), utvonal(adat));
    EXPECT_TRUE(QDir(adat).exists());
    QDir(adat).removeRecursively();
}

TEST(Telepites, TheDesktopKnowsTheProgramByItsDesktopFileAndIcon) {
    AsztaliAzonositas();
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("vod"));
    const QList<QSize> meretek = QGuiApplication::windowIcon().availableSizes();
    // Each size must be present as a picture of its own, as availableSizes() does not list sizes
    // the icon could merely be scaled to.
    for (int meret : {16, 22, 24, 32, 48, 64, 128, 256})
        EXPECT_TRUE(meretek.contains(QSize(meret, meret))) << meret;
}

// The About box names the program, its version and licence, Qt's version and the folder in use,
// and its button puts that folder's path on the clipboard.
TEST(Telepites, TheAboutBoxNamesTheFolderInUseAndCopiesItsPath) {
    QTemporaryDir mappa;
    ASSERT_TRUE(mappa.isValid());
    // A space and accented letters in the name show that the path survives the conversion there
    // and back. The folder is never created; the box only has to name it.
    const QString ut = mappa.filePath(QStringLiteral("VOD térkép"));
    Nevjegy d(utvonal(ut));
    // Labels are found by object name. A missing one gives an empty text, so the check fails
    // instead of following a null pointer.
    const auto szoveg = [&](const char* nev) {
        auto* l = d.findChild<QLabel*>(QString::fromLatin1(nev));
        return l ? l->text() : QString();
    };
    // The version is joined to the text at compile time, so VOD_VERZIO has to be a string literal.
    EXPECT_EQ(szoveg("cim"), QStringLiteral("<b>VOD térkép</b> " VOD_VERZIO));
    EXPECT_TRUE(szoveg("licenc").contains(QStringLiteral("GPL-3.0-or-later"))) << szoveg("licenc").toStdString();
    // qVersion() gives the version of the Qt library running, which may differ from the one the
    // program was built with.
    EXPECT_EQ(szoveg("qt"), QStringLiteral("Qt ") + QString::fromLatin1(qVersion()));
    EXPECT_EQ(szoveg("mappa"), ut);

    // Emptied first, so a path left from earlier cannot make the last check pass.
    QGuiApplication::clipboard()->clear();
    auto* masolas = d.findChild<QPushButton*>(QStringLiteral("masolas"));
    ASSERT_NE(masolas, nullptr);
    EXPECT_EQ(masolas->text(), QStringLiteral("Útvonal másolása"));
    masolas->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), ut);
}
