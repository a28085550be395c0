// The installed program's start-up helpers: Qt's Hungarian texts on the standard buttons
// (with their keys), and the folder the program works in.

#include "app/Parbeszed.h"
#include "app/Telepites.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QLineEdit>
#include <QTimer>
#include <QTreeView>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace vod::gui;
using ::testing::UnorderedElementsAre;

namespace {

const QString Kerdes = QStringLiteral("A térkép adatai változtak, mented a változásokat?");

} // namespace

TEST(Telepites, SaveQuestionSpeaksHungarianAndItsKeysAnswerIt) {
    ASSERT_TRUE(QtForditasBetoltese(*qApp)) << "qtbase_hu.qm (qt6-translations-l10n) not found";
    struct Eset {
        const char* nev;
        int kulcs;
        bool igen;
    };
    const Eset esetek[] = {{"I answers Yes", Qt::Key_I, true},
                           {"N answers No", Qt::Key_N, false},
                           {"Escape cancels, which is not Yes", Qt::Key_Escape, false}};
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        std::vector<QString> gombok;
        QString szoveg;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            szoveg = box->text();
            for (QAbstractButton* b : box->buttons()) gombok.push_back(b->text());
            QTest::keyClick(box, static_cast<Qt::Key>(e.kulcs));
        });
        Parbeszed p;
        EXPECT_EQ(p.kerdes(nullptr, Kerdes), e.igen);
        EXPECT_EQ(szoveg, Kerdes);
        EXPECT_THAT(gombok, UnorderedElementsAre(QStringLiteral("&Igen"), QStringLiteral("&Nem")));
    }
}

TEST(Telepites, FileDialogSpeaksHungarianAndWritesHungarianDatesUnderASystemInEnglish) {
    ASSERT_NE(QLocale::system().language(), QLocale::Hungarian); // see main
    const QLocale alap;
    MagyarParbeszedek(*qApp);
    const QLocale magyar(QLocale::Hungarian, QLocale::Hungary);

    QTemporaryDir mappa;
    ASSERT_TRUE(mappa.isValid());
    ASSERT_TRUE(QDir(mappa.path()).mkdir(QStringLiteral("alfajl")));
    QFile adat(mappa.filePath(QStringLiteral("adat.xyz"))); // no known type: bytes with zeros
    ASSERT_TRUE(adat.open(QIODevice::WriteOnly));
    adat.write(QByteArray("\x01\x00\x7f\x00\x13\x00\x00\x9c", 8).repeated(16));
    adat.close();
    const QDateTime ido = QFileInfo(adat.fileName()).lastModified();

    bool sajatParbeszed = false;
    QStringList fejlec, gombok;
    QMap<QString, QStringList> sorok; // name -> size, type, date
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!d) return;
        sajatParbeszed = d->testOption(QFileDialog::DontUseNativeDialog);
        d->setDirectory(mappa.path());
        auto* nezet = d->findChild<QTreeView*>(QStringLiteral("treeView"));
        if (!nezet) return d->reject();
        const QAbstractItemModel* m = nezet->model();
        if (!QTest::qWaitFor([&] { return m->rowCount(nezet->rootIndex()) == 2; }, 5000)) return d->reject();
        for (int j = 0; j < m->columnCount(); ++j) fejlec << m->headerData(j, Qt::Horizontal).toString();
        for (int i = 0; i < m->rowCount(nezet->rootIndex()); ++i) {
            QStringList sor;
            for (int j = 1; j < 4; ++j) sor << m->index(i, j, nezet->rootIndex()).data().toString();
            sorok[m->index(i, 0, nezet->rootIndex()).data().toString()] = sor;
        }
        for (QAbstractButton* b : d->findChild<QDialogButtonBox*>()->buttons()) gombok << b->text();
        d->reject();
    });
    Parbeszed p;
    EXPECT_EQ(p.megnyitas(nullptr, QStringLiteral("Minden fájl|*")), std::nullopt);
    QLocale::setDefault(alap);

    EXPECT_TRUE(sajatParbeszed);
    EXPECT_THAT(fejlec, ::testing::ElementsAre(QStringLiteral("Név"), QStringLiteral("Méret"),
                                               QStringLiteral("Típus"), QStringLiteral("Módosítás dátuma")));
    EXPECT_THAT(gombok, UnorderedElementsAre(QStringLiteral("&Megnyitás"), QStringLiteral("Mégse")));
    ASSERT_EQ(sorok.size(), 2);
    const QString datum = magyar.toString(ido, QLocale::ShortFormat);
    EXPECT_EQ(sorok.value(QStringLiteral("alfajl")).value(1).toStdString(), "Mappa");
    EXPECT_EQ(sorok.value(QStringLiteral("adat.xyz")).join(QStringLiteral(" | ")).toStdString(),
              (QStringList{magyar.formattedDataSize(128), QStringLiteral("ismeretlen"), datum})
                  .join(QStringLiteral(" | ")).toStdString());
    EXPECT_TRUE(datum.startsWith(QString::number(ido.date().year()) + QStringLiteral(". "))) << datum.toStdString();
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
    EXPECT_EQ(p.mentes(nullptr, QStringLiteral("LST file|*.lst"), mappa.filePath(QStringLiteral("x.lst"))), std::nullopt);
    QLocale::setDefault(alap);
    EXPECT_EQ(nev, QStringLiteral("x.lst"));
}

TEST(Telepites, AFolderTheUserCannotWriteGivesTheDataFolderCreatedEmpty) {
    QStandardPaths::setTestModeEnabled(true);
    const QString adat = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir(adat).removeRecursively();
    QTemporaryDir sajat;
    ASSERT_TRUE(sajat.isValid());

    // A writable program folder is kept.
    EXPECT_EQ(MunkaKonyvtar(sajat.path()), utvonal(sajat.path()));
    EXPECT_FALSE(QDir(adat).exists());

    // One without write permission gives the data folder, made on the spot and empty.
    QFile::setPermissions(sajat.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const bool rootKent = QFileInfo(sajat.path()).isWritable(); // root writes everywhere
    if (!rootKent) {
        EXPECT_EQ(MunkaKonyvtar(sajat.path()), utvonal(adat));
        EXPECT_TRUE(QDir(adat).exists());
        EXPECT_TRUE(QDir(adat).isEmpty());
    }
    // A folder that does not exist is not writable either.
    EXPECT_EQ(MunkaKonyvtar(sajat.path() + QStringLiteral("/nincs")), utvonal(adat));
    EXPECT_TRUE(QDir(adat).exists());
    QFile::setPermissions(sajat.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QDir(adat).removeRecursively();
}
