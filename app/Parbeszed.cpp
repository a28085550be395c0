#include "app/Parbeszed.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>

namespace vod::gui {

namespace {

// The save question has two answers and nothing else: a message box with Yes and No would take
// Escape and its close box for No, and the player who only wanted back to the map would lose
// every unsaved change. Here both do nothing; the question stays until a button is chosen.
class KetValaszosKerdes : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (e->matches(QKeySequence::Cancel)) {
            e->accept();
            return;
        }
        QMessageBox::keyPressEvent(e);
    }
    void closeEvent(QCloseEvent* e) override {
        if (!clickedButton()) {
            e->ignore();
            return;
        }
        QMessageBox::closeEvent(e);
    }
};

} // namespace

void Parbeszed::uzenet(QWidget* szulo, const QString& szoveg, Fajta fajta) {
    QMessageBox box(fajta == Fajta::Hiba ? QMessageBox::Critical : QMessageBox::Information,
                    QApplication::applicationDisplayName(), szoveg, QMessageBox::Ok, szulo);
    box.exec();
}

bool Parbeszed::kerdes(QWidget* szulo, const QString& szoveg) {
    KetValaszosKerdes box(QMessageBox::Information, QApplication::applicationDisplayName(), szoveg,
                          QMessageBox::Yes | QMessageBox::No, szulo);
    return box.exec() == QMessageBox::Yes;
}

std::optional<QString> Parbeszed::bevitel(QWidget* szulo, const QString& cim, const QString& kerdes,
                                          const QString& alap) {
    bool ok = false;
    QString s = QInputDialog::getText(szulo, cim, kerdes, QLineEdit::Normal, alap, &ok);
    if (!ok) return std::nullopt;
    return s;
}

std::optional<QString> Parbeszed::megnyitas(QWidget* szulo, const QString& szuro) {
    // "Description|pattern" as the filters of the program are written.
    QString leiras = szuro.section('|', 0, 0), minta = szuro.section('|', 1, 1);
    QString qtSzuro = leiras.contains('(') ? leiras : leiras + " (" + minta + ")";
    QString f = QFileDialog::getOpenFileName(szulo, QString(), QString(), qtSzuro, nullptr,
                                             QFileDialog::DontUseNativeDialog);
    if (f.isEmpty()) return std::nullopt;
    return f;
}

std::optional<int> Parbeszed::valasztas(QWidget* szulo, const QString& cim, const QString& kerdes,
                                        const QStringList& elemek) {
    bool ok = false;
    const QString s = QInputDialog::getItem(szulo, cim, kerdes, elemek, 0, false, &ok);
    const int i = static_cast<int>(elemek.indexOf(s));
    if (!ok || i < 0) return std::nullopt;
    return i;
}

std::optional<QString> Parbeszed::mentes(QWidget* szulo, const QString& szuro, const QString& javaslat) {
    QString leiras = szuro.section('|', 0, 0), minta = szuro.section('|', 1, 1);
    QString qtSzuro = leiras.contains('(') ? leiras : leiras + " (" + minta + ")";
    QString f = QFileDialog::getSaveFileName(szulo, QString(), javaslat, qtSzuro, nullptr,
                                             QFileDialog::DontUseNativeDialog);
    if (f.isEmpty()) return std::nullopt;
    return f;
}

} // namespace vod::gui
