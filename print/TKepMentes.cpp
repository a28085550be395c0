/*
 * Asks which part of the map to save as a picture and at what size. kerdez() runs the dialog
 * modally and hands back the choices, or nothing if it wasn't accepted.
 */
#include "print/TKepMentes.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vod::gui {

TKepMentes::TKepMentes(QWidget* szulo) : Parbeszedablak(szulo, nullptr) {
    setObjectName(QStringLiteral("TKepMentes"));
    setWindowTitle(QStringLiteral("Térkép mentése képként"));
    auto* l = new QVBoxLayout(this);
    // Radio buttons under one parent exclude each other, so valasztas() needs to read only
    // Lathato.
    Teljes = new QRadioButton(QStringLiteral("A teljes térkép"), this);
    Teljes->setObjectName(QStringLiteral("Teljes"));
    Teljes->setChecked(true);
    Lathato = new QRadioButton(QStringLiteral("A látható rész"), this);
    Lathato->setObjectName(QStringLiteral("Lathato"));
    l->addWidget(Teljes);
    l->addWidget(Lathato);
    l->addWidget(new QLabel(QStringLiteral("Méret:"), this));
    Meret = new QComboBox(this);
    Meret->setObjectName(QStringLiteral("Meret"));
    // The order of the entries is part of the result, since valasztas() returns the bare index: 0
    // is the grid size, and 1 to 3 equal the pixels per cell. Choosing the third entry gives 2, so
    // 2 pixels per cell. The first entry added becomes the default.
    Meret->addItem(QStringLiteral("Rácsméret (40 képpont mezőnként)"));
    Meret->addItem(QStringLiteral("Nagytérkép, 1 képpont mezőnként"));
    Meret->addItem(QStringLiteral("Nagytérkép, 2 képpont mezőnként"));
    Meret->addItem(QStringLiteral("Nagytérkép, 3 képpont mezőnként"));
    l->addWidget(Meret);
    auto* gombok = new QDialogButtonBox(this);
    gombok->addButton(QStringLiteral("Mentés"), QDialogButtonBox::AcceptRole);
    gombok->addButton(QStringLiteral("Mégsem"), QDialogButtonBox::RejectRole);
    connect(gombok, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(gombok, &QDialogButtonBox::rejected, this, &QDialog::reject);
    l->addWidget(gombok);
}

KepMentesValasztas TKepMentes::valasztas() const { return {Lathato->isChecked(), Meret->currentIndex()}; }

// The dialog lives on the stack, so its choices are taken out by value before it is destroyed.
std::optional<KepMentesValasztas> TKepMentes::kerdez(QWidget* szulo) {
    TKepMentes d(szulo);
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    return d.valasztas();
}

} // namespace vod::gui
