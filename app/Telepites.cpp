#include "app/Telepites.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTranslator>

namespace vod::gui {

std::filesystem::path utvonal(const QString& s) {
#ifdef Q_OS_WIN
    return std::filesystem::path(s.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(s).toStdString());
#endif
}

bool QtForditasBetoltese(QCoreApplication& app) {
    const QString program = QCoreApplication::applicationDirPath();
    const QStringList helyek = {program, program + QStringLiteral("/translations"),
                                program + QStringLiteral("/../share/vod/translations"),
                                QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    auto* forditas = new QTranslator(&app);
    for (const QString& hely : helyek) {
        if (forditas->load(QStringLiteral("qtbase_hu"), hely)) {
            QCoreApplication::installTranslator(forditas);
            return true;
        }
    }
    delete forditas;
    return false;
}

namespace {

bool irhato(const QString& mappa) {
    if (!QFileInfo(mappa).isWritable()) return false;
#ifdef Q_OS_WIN
    // The attribute test does not see the folder's access rights (Program Files): only a
    // file actually made there tells. It is removed at once.
    QTemporaryFile proba(mappa + QStringLiteral("/vod_irhato_XXXXXX"));
    return proba.open();
#else
    return true;
#endif
}

} // namespace

std::filesystem::path MunkaKonyvtar(const QString& programMappa) {
    if (irhato(programMappa)) return utvonal(programMappa);
    const QString adat = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // A data folder that cannot be made leaves the program folder: its files then fail with
    // the usual messages instead of the program working somewhere unexpected.
    if (adat.isEmpty() || !QDir().mkpath(adat)) return utvonal(programMappa);
    return utvonal(adat);
}

} // namespace vod::gui
