/*
 * Asks for an age in days and hands it to the owner by signal, together with the choice about
 * undated cells. megnyitas shows the dialog and readies the field; KeresClick checks the typed
 * text and either keeps the dialog open or closes it and emits. The widgets outlive each closing,
 * so the last entries are there again at the next opening.
 */
#include "search/TRegiMezok.h"

#include "view/Ablakok.h"

#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vod::gui {

TRegiMezok::TRegiMezok(UgrasKornyezet kornyezet)
    : Parbeszedablak(kornyezet.foablak, kornyezet.visszaFokusz, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                     Qt::MSWindowsFixedSizeDialogHint),
      k_(std::move(kornyezet)) {
    setObjectName(QStringLiteral("TRegiMezok"));
    setWindowTitle(QStringLiteral("Régi mezők keresése"));
    setFixedSize(281, 119);
    setFont(QFont(QStringLiteral("Arial"), 8));

    auto* kerdes = new QLabel(QStringLiteral("Hány napnál régebbi mezőket keressek?"), this);
    kerdes->setGeometry(8, 8, 265, 17);
    // Only the starting value; megnyitas does not restore it.
    RegiNapok = new QLineEdit(QStringLiteral("365"), this);
    RegiNapok->setObjectName(QStringLiteral("RegiNapok"));
    RegiNapok->setGeometry(8, 30, 113, 21);
    RegiDatumNelkul = new QCheckBox(QStringLiteral("dátum nélküli mezők is"), this);
    RegiDatumNelkul->setObjectName(QStringLiteral("RegiDatumNelkul"));
    RegiDatumNelkul->setGeometry(8, 58, 265, 19);

    RegiKeres = new QPushButton(QStringLiteral("Keresés"), this);
    RegiKeres->setObjectName(QStringLiteral("RegiKeres"));
    RegiKeres->setGeometry(8, 86, 129, 25);
    RegiKeres->setDefault(true); // Enter in the field
    connect(RegiKeres, &QPushButton::clicked, this, [this] { KeresClick(); });
    Megsem = new QPushButton(QStringLiteral("Mégsem"), this);
    Megsem->setObjectName(QStringLiteral("Megsem"));
    Megsem->setGeometry(144, 86, 129, 25);
    connect(Megsem, &QPushButton::clicked, this, [this] { close(); });

    setTabOrder(RegiNapok, RegiDatumNelkul);
    setTabOrder(RegiDatumNelkul, RegiKeres);
    setTabOrder(RegiKeres, Megsem);
    kilepesBillentyu(*this, [this] { close(); });
}

void TRegiMezok::megnyitas() {
    megnyitasFolott();
    kozepreFolott();
    RegiNapok->setFocus();
    RegiNapok->selectAll();
}

// With the limit 36500, " 30 " gives 30, while "abc", "0", "-5" and "36501" are refused.
void TRegiMezok::KeresClick() {
    // The go-to dialog's reading of a typed number, with 0 refused as well.
    const std::optional<int> n = UgrasSzam(RegiNapok->text(), RegiMezokMaxNap);
    // The empty result is tested first, so *n is read only when there is a number.
    if (!n || *n < 1) {
        if (k_.hibaUzenet)
            k_.hibaUzenet(this, QStringLiteral("A napok száma 1 és %1 közötti egész szám lehet!").arg(RegiMezokMaxNap));
        RegiNapok->setFocus();
        RegiNapok->selectAll();
        return;
    }
    // Closing first runs hideEvent, so the input is given back before a directly connected
    // receiver starts. The check box can still be read, as closing only hides the dialog.
    close();
    emit regiMezokValasztva(*n, RegiDatumNelkul->isChecked());
}

void TRegiMezok::hideEvent(QHideEvent* e) {
    QDialog::hideEvent(e);
    bemenetVisszaadasa();
}

} // namespace vod::gui
