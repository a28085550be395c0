/*
 * Takes a column and a row as text and emits them as a cell once both are in range. UgrasClick
 * passes each field to mezoErtek, which reads it with the free function UgrasSzam and, on failure,
 * reports the error and leads the user back to that field. The signal goes out only after the
 * dialog has closed.
 */
#include "search/TUgras.h"

#include "model/MezoRecord.h"
#include "view/Ablakok.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vod::gui {

TUgras::TUgras(UgrasKornyezet kornyezet)
    : Parbeszedablak(kornyezet.foablak, kornyezet.visszaFokusz, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                     Qt::MSWindowsFixedSizeDialogHint),
      k_(std::move(kornyezet)) {
    setObjectName(QStringLiteral("TUgras"));
    setWindowTitle(QStringLiteral("Ugrás mezőre"));
    setFixedSize(233, 93);
    setFont(QFont(QStringLiteral("Arial"), 8));

    // Label, message and check all use Oszlopok - 1, so they follow the map's size together.
    auto* oszlopFelirat = new QLabel(QStringLiteral("Oszlop (0–%1):").arg(Oszlopok - 1), this);
    oszlopFelirat->setGeometry(8, 11, 100, 17);
    UgrasOszlop = new QLineEdit(this);
    UgrasOszlop->setObjectName(QStringLiteral("UgrasOszlop"));
    UgrasOszlop->setGeometry(112, 8, 113, 21);
    auto* sorFelirat = new QLabel(QStringLiteral("Sor (0–%1):").arg(Sorok - 1), this);
    sorFelirat->setGeometry(8, 37, 100, 17);
    UgrasSor = new QLineEdit(this);
    UgrasSor->setObjectName(QStringLiteral("UgrasSor"));
    UgrasSor->setGeometry(112, 34, 113, 21);

    UgrasGomb = new QPushButton(QStringLiteral("Ugrás"), this);
    UgrasGomb->setObjectName(QStringLiteral("UgrasGomb"));
    UgrasGomb->setGeometry(8, 62, 105, 25);
    UgrasGomb->setDefault(true); // Enter in either field
    connect(UgrasGomb, &QPushButton::clicked, this, [this] { UgrasClick(); });
    Megsem = new QPushButton(QStringLiteral("Mégsem"), this);
    Megsem->setObjectName(QStringLiteral("Megsem"));
    Megsem->setGeometry(120, 62, 105, 25);
    connect(Megsem, &QPushButton::clicked, this, [this] { close(); });

    setTabOrder(UgrasOszlop, UgrasSor);
    setTabOrder(UgrasSor, UgrasGomb);
    setTabOrder(UgrasGomb, Megsem);
    kilepesBillentyu(*this, [this] { close(); });
}

// Both fields are overwritten at each opening, so text left from a cancelled entry does not
// return.
void TUgras::megnyitas(int col, int row) {
    UgrasOszlop->setText(QString::number(col));
    UgrasSor->setText(QString::number(row));
    megnyitasFolott();
    kozepreFolott();
    UgrasOszlop->setFocus();
    UgrasOszlop->selectAll();
}

// toInt clears jo for an empty text, for "12a" and for a number too large for int, and then
// returns 0, which would pass the range test alone. With max 839, " 12 " gives 12 and "840"
// nothing.
std::optional<int> UgrasSzam(const QString& szoveg, int max) {
    bool jo = false;
    const int v = szoveg.trimmed().toInt(&jo);
    if (jo && v >= 0 && v <= max) return v;
    return std::nullopt;
}

bool TUgras::mezoErtek(QLineEdit* mezo, int max, const QString& uzenet, int& ertek) {
    // What the player typed is read as the input it is.
    if (const std::optional<int> v = UgrasSzam(mezo->text(), max)) {
        ertek = *v;
        return true;
    }
    if (k_.hibaUzenet) k_.hibaUzenet(this, uzenet);
    mezo->setFocus();
    mezo->selectAll();
    return false;
}

void TUgras::UgrasClick() {
    int c = 0, r = 0;
    // Stops at the first refusal: two wrong fields bring one message, and the row is checked only
    // once the column is right.
    if (!mezoErtek(UgrasOszlop, Oszlopok - 1, QStringLiteral("Az oszlop 0 és %1 közötti szám lehet!").arg(Oszlopok - 1), c))
        return;
    if (!mezoErtek(UgrasSor, Sorok - 1, QStringLiteral("A sor 0 és %1 közötti szám lehet!").arg(Sorok - 1), r)) return;
    // Runs hideEvent at once, so the input is given back before the owner acts on the cell.
    close();
    emit ugrasValasztva(c, r);
}

void TUgras::hideEvent(QHideEvent* e) {
    QDialog::hideEvent(e);
    bemenetVisszaadasa();
}

} // namespace vod::gui
