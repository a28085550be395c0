// The installed program's start-up helpers: Qt's Hungarian texts on the standard buttons
// (with their keys), and the folder the program works in.

#include "app/Parbeszed.h"
#include "app/Telepites.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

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
