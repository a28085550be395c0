/*
 * Builds the search dialog and turns the state of its widgets into one signal. Picking a category
 * refills the number list through KerTipusChange; KeresClick then reads category, number and check
 * box, emits keresesValasztva and closes. Categories count from 1 but combo box rows from 0, so
 * both methods add 1 to the row. Hiding the dialog, however it comes about, gives the input back.
 */
#include "search/TKereses.h"

#include "model/Nevlista.h"
#include "view/Ablakok.h"
#include "view/Szoveg.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QPushButton>

#include <algorithm>

namespace vod::gui {

// The base class is built before k_, so its arguments are read from kornyezet before the move
// takes the contents.
TKereses::TKereses(KeresesKornyezet kornyezet)
    : Parbeszedablak(kornyezet.foablak, kornyezet.visszaFokusz, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::MSWindowsFixedSizeDialogHint),
      k_(std::move(kornyezet)) {
    setObjectName(QStringLiteral("TKereses"));
    setWindowTitle(QStringLiteral("Keresés a térképen"));
    setFixedSize(305, 93);
    // The dialog's fixed places are measured for a small sans serif face.
    setFont(QFont(QStringLiteral("Arial"), 8));

    KerTipus = new QComboBox(this);
    KerTipus->setObjectName(QStringLiteral("KerTipus"));
    KerTipus->setGeometry(8, 8, 137, 21);
    const auto& nevek = KategoriaRovidNevek();
    for (int c = 1; c <= KategoriakSzama; ++c) KerTipus->addItem(QString::fromUtf8(nevek[static_cast<std::size_t>(c)]));
    // Adding the first item to an empty combo box makes it current, so the selection is removed
    // again; KeresClick needs the -1 to notice that no category was chosen.
    KerTipus->setCurrentIndex(-1);
    // Only a choice of the user fills the number list; the program's own choices do not.
    connect(KerTipus, &QComboBox::activated, this, [this] { KerTipusChange(); });

    KerSzam = new QComboBox(this);
    KerSzam->setObjectName(QStringLiteral("KerSzam"));
    KerSzam->setGeometry(152, 8, 145, 21);

    Keres = new QPushButton(QStringLiteral("Keresés elindítása"), this);
    Keres->setObjectName(QStringLiteral("Keres"));
    Keres->setGeometry(8, 40, 137, 25);
    Keres->setDefault(true);
    connect(Keres, &QPushButton::clicked, this, [this] { KeresClick(); });

    Megsem = new QPushButton(QStringLiteral("Mégsem"), this);
    Megsem->setObjectName(QStringLiteral("Megsem"));
    Megsem->setGeometry(160, 40, 137, 25);
    connect(Megsem, &QPushButton::clicked, this, [this] { MegsemClick(); });

    Plusz = new QCheckBox(QStringLiteral("Az eddigi kereséshez hozzaadódjon az eredmény"), this);
    Plusz->setObjectName(QStringLiteral("Plusz"));
    Plusz->setGeometry(8, 72, 281, 17);

    kilepesBillentyu(*this, [this] { close(); });
}

void TKereses::KerTipusChange() {
    KerSzam->clear();
    const ValasztoLista l = SzamListaFeltoltes(*k_.nevlista, KerTipus->currentIndex() + 1, 0);
    for (std::size_t i = 0; i < l.tetelek.size(); ++i)
        KerSzam->addItem(qtSzoveg(l.tetelek[i]), QVariant::fromValue<qlonglong>(l.szamok[i]));
    // Filling has already selected the first row; this applies the list's own choice, -1 when it
    // is empty. As n is passed as 0, a filled list opens on "0 ISMERETLEN".
    KerSzam->setCurrentIndex(l.valasztott);
}

// ujraKereses comes through here too, so without a category it also ends in the message and sends
// no signal.
void TKereses::KeresClick() {
    if (KerTipus->currentIndex() < 0) {
        k_.hibaUzenet(this, QStringLiteral("Nem választottad ki a tereptárgy típusát!"));
        return;
    }
    // The number the chosen item stands for; an empty list gives 0.
    const long n = static_cast<long>(KerSzam->currentData().toLongLong());
    emit keresesValasztva(KerTipus->currentIndex() + 1, n, Plusz->isChecked());
    close();
}

void TKereses::showEvent(QShowEvent* e) {
    kozepreFolott();
    QDialog::showEvent(e);
}

void TKereses::hideEvent(QHideEvent* e) {
    FormClose();
    QDialog::hideEvent(e);
}

void TKereses::FormClose() {
    bemenetVisszaadasa();
}

} // namespace vod::gui
