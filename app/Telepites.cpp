#include "app/Telepites.h"

#include "model/Fajl.h"
#include "model/Hiba.h"
#include "model/MunkaMappa.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIcon>
#include <QIdentityProxyModel>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>

#include <cstdio>

namespace vod::gui {

std::filesystem::path utvonal(const QString& s) {
#ifdef Q_OS_WIN
    return std::filesystem::path(s.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(s).toStdString());
#endif
}

bool QtForditasBetoltese(QCoreApplication& app) {
    // Installed first, so asked after Qt's: it only fills the gaps of Qt's translation.
    auto* sajat = new QTranslator(&app);
    if (sajat->load(QStringLiteral(":/forditas/vod_hu.qm")))
        QCoreApplication::installTranslator(sajat);
    else
        delete sajat;

    // Beside the program and in its translations/ folder (where windeployqt puts it on
    // Windows), then where Qt keeps its own: on Debian /usr/share/qt6/translations
    // (qt6-translations-l10n), for the build folder and an installed program alike.
    const QString program = QCoreApplication::applicationDirPath();
    const QStringList helyek = {program, program + QStringLiteral("/translations"),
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

// The file dialog's model with its size and date columns in the default locale: Qt's file
// model formats them in the system's, which is English under LANG=C or unset.
class FajlModellMagyarul : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* fajlok = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !fajlok || !index.isValid())
            return QIdentityProxyModel::data(index, role);
        const QModelIndex forras = mapToSource(index);
        switch (index.column()) {
        case 1: // size; a folder has none
            if (fajlok->isDir(forras)) break;
            return QLocale().formattedDataSize(fajlok->size(forras));
        case 3: // date modified
            return QLocale().toString(fajlok->lastModified(forras), QLocale::ShortFormat);
        default: break;
        }
        return QIdentityProxyModel::data(index, role);
    }
};

// The detail view's size, type and date columns as wide as their longest text and their
// header, the name column the rest: Qt's widths are made for short English texts and cut the
// Hungarian ones ("ismeretlen", "2027. 01. 04. 17:11", "Módosítás dátuma").
void OszlopokIgazitasa(QFileDialog* d) {
    auto* nezet = d->findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!nezet || !nezet->model()) return;
    QHeaderView* fejlec = nezet->header();
    fejlec->setStretchLastSection(false);
    fejlec->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int oszlop = 1; oszlop < nezet->model()->columnCount(); ++oszlop) {
        fejlec->setSectionResizeMode(oszlop, QHeaderView::Interactive);
        nezet->resizeColumnToContents(oszlop);
    }
}

// Gives every file dialog (the program's own and the printer dialog's) the model above as it
// is shown, and fits its columns to each folder it has read.
class FajlParbeszedFigyelo : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show) {
            auto* d = qobject_cast<QFileDialog*>(o);
            if (!d) return false;
            if (!d->proxyModel()) d->setProxyModel(new FajlModellMagyarul(d));
            // Once for each dialog, though the filter may be installed more than once.
            if (!d->property(IgazitasKotve).toBool()) {
                d->setProperty(IgazitasKotve, true);
                if (auto* fajlok = d->findChild<QFileSystemModel*>())
                    // Queued: the folder's rows reach the view after the signal.
                    connect(fajlok, &QFileSystemModel::directoryLoaded, d,
                            [d] { OszlopokIgazitasa(d); }, Qt::QueuedConnection);
            }
            QTimer::singleShot(0, d, [d] { OszlopokIgazitasa(d); });
        }
        return false;
    }

private:
    static constexpr const char* IgazitasKotve = "vod_oszlopok_igazitasa";
};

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

void MagyarParbeszedek(QApplication& app) {
    QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary));
    // The platform's dialogs speak the system's language.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QtForditasBetoltese(app);
    app.installEventFilter(new FajlParbeszedFigyelo(&app));
}

void AsztaliAzonositas() {
    QGuiApplication::setDesktopFileName(QStringLiteral("vod"));
    QIcon ikon;
    for (int meret : {16, 22, 24, 32, 48, 64, 128, 256})
        ikon.addFile(QStringLiteral(":/ikon/vod_%1.png").arg(meret), QSize(meret, meret));
    QGuiApplication::setWindowIcon(ikon);
}

std::filesystem::path MunkaKonyvtar(const QString& programMappa) {
    ProgramHelye hely;
#ifdef Q_OS_WIN
    hely.windows = true;
#endif
    hely.mappa = QDir::cleanPath(QFileInfo(programMappa).absoluteFilePath()).toStdString();
    hely.telepitve = QFileInfo(programMappa + QStringLiteral("/../share/vod")).isDir();
    hely.irhato = irhato(programMappa);
    if (MunkaHelyValasztas(hely) == MunkaHely::ProgramMappa) return utvonal(programMappa);
    const QString adat = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // A data folder that cannot be made leaves the program folder: its files then fail with
    // the usual messages instead of the program working somewhere unexpected.
    if (adat.isEmpty() || !QDir().mkpath(adat)) return utvonal(programMappa);
    return utvonal(adat);
}

InditasiArgumentumok InditasiArgumentumokOlvasasa(int argc, char** argv) {
    InditasiArgumentumok eredmeny;
    const InditasiParancssor p = ParancssorOlvasas(std::vector<std::string>(argv + 1, argv + argc));
    eredmeny.kapcsolok = p.kapcsolok;
    if (p.mappaHianyzik) {
        std::fputs("vod: a -d után egy mappa neve kell\n", stderr);
        eredmeny.kilepes = 2;
    } else if (p.mappa) {
        // Checked as vodtool checks its -d, with its words: before any window is made.
        try {
            std::filesystem::path mappa = argumentumUtvonal(*p.mappa);
            mappaEllenorzes(mappa);
            eredmeny.mappa = std::filesystem::absolute(mappa);
        } catch (const std::exception& h) {
            std::fprintf(stderr, "vod: %s\n", h.what());
            eredmeny.kilepes = 1;
        }
    }
    return eredmeny;
}

} // namespace vod::gui
