/*
 * Lays out the print panel at fixed pixel positions and turns its button clicks into signals;
 * printing itself is left to whoever listens. The owner fills the two heading lines, opens the
 * panel with megnyitas(), reads the choices with valasztas() and closes it with bezaras(). Opening
 * and closing pass input between the map and the panel through the widgets kept in k_.
 */
#include "print/NyomtatasiPanel.h"

#include "view/Ablakok.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace vod::gui {

namespace {

// The parent widget owns the label, so a caller with no later use for it, as with PXFelirat, may
// drop the pointer.
QLabel* panelFelirat(QWidget* szulo, const char* nev, const QString& szoveg, QRect hely, bool vastag) {
    auto* l = new QLabel(szoveg, szulo);
    l->setObjectName(QString::fromLatin1(nev));
    if (vastag) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    l->setGeometry(hely);
    return l;
}

template <class T>
T* vezerlo(QWidget* szulo, const char* nev, QRect hely) {
    auto* w = new T(szulo);
    w->setObjectName(QString::fromLatin1(nev));
    w->setGeometry(hely);
    return w;
}

QString dpiFelirat(int dpi) { return QStringLiteral("Nyomtatás (%1 DPI)").arg(dpi); }

} // namespace

NyomtatasiPanel::NyomtatasiPanel(NyomtatasiPanelKornyezet kornyezet)
    : QFrame(kornyezet.foablak), k_(std::move(kornyezet)) {
    setObjectName(QStringLiteral("PrintPanel"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAutoFillBackground(true);
    setGeometry(0, 0, 337, 145);
    // 0 DPI is only a placeholder until felbontasMutatasa() supplies the resolution.
    PFelirat1 = panelFelirat(this, "PFelirat1", dpiFelirat(0), {8, 4, 321, 18}, true);
    PFelirat2 = panelFelirat(this, "PFelirat2", QStringLiteral("Nyomtató: "), {8, 22, 321, 18}, true);
    PCheck1 = vezerlo<QCheckBox>(this, "PCheck1", {8, 44, 220, 20});
    PCheck1->setText(QStringLiteral("Ismeretlen mező jelzése"));
    PCheck1->setChecked(false);
    PCheck2 = vezerlo<QCheckBox>(this, "PCheck2", {8, 66, 220, 20});
    PCheck2->setText(QStringLiteral("A mezőn lévő ikonok"));
    PCheck2->setChecked(true);
    panelFelirat(this, "PXFelirat", QStringLiteral("Printer X"), {8, 92, 60, 18}, false);
    PX = vezerlo<QSpinBox>(this, "PX", {68, 90, 52, 22});
    panelFelirat(this, "PYFelirat", QStringLiteral("Printer Y"), {130, 92, 60, 18}, false);
    PY = vezerlo<QSpinBox>(this, "PY", {190, 90, 52, 22});
    // Values outside 1..50 are clamped, so valasztas() can't return an empty or negative section.
    for (QSpinBox* s : {PX, PY}) s->setRange(1, 50);
    PX->setValue(29);
    PY->setValue(42);
    PButton1 = vezerlo<QPushButton>(this, "PButton1", {240, 44, 89, 25});
    PButton1->setText(QStringLiteral("Nyomtatás"));
    PButton2 = vezerlo<QPushButton>(this, "PButton2", {240, 74, 89, 25});
    PButton2->setText(QStringLiteral("Mégsem"));
    PButton3 = vezerlo<QPushButton>(this, "PButton3", {8, 116, 160, 25});
    PButton3->setText(QStringLiteral("Nyomtató beállítása"));
    connect(PButton1, &QPushButton::clicked, this, &NyomtatasiPanel::nyomtatasKert);
    connect(PButton2, &QPushButton::clicked, this, &NyomtatasiPanel::megsemKert);
    connect(PButton3, &QPushButton::clicked, this, &NyomtatasiPanel::beallitasKert);
    setEnabled(false);
    hide();
}

void NyomtatasiPanel::felbontasMutatasa(int dpi) { PFelirat1->setText(dpiFelirat(dpi)); }

void NyomtatasiPanel::nyomtatoMutatasa(const QString& nev) { PFelirat2->setText(QStringLiteral("Nyomtató: ") + nev); }

// Overwrites the resolution line; felbontasMutatasa() has to be called afterwards to bring it
// back.
void NyomtatasiPanel::kepekBeallitasa() {
    PFelirat1->setText(QStringLiteral("Nyomtatási ikonok beállítása..."));
    PFelirat1->repaint(); // the enlarging that follows keeps the event loop waiting
}

// The check boxes are left alone, unlike the sizes. The panel must be enabled before the focus
// call, since a disabled widget can't take the focus.
void NyomtatasiPanel::megnyitas() {
    PX->setValue(29);
    PY->setValue(42);
    k_.terkep->setEnabled(false);
    // At the top-left of the window's area below the menu bar.
    move(0, k_.terkep->y());
    setEnabled(true);
    show();
    raise();
    PButton1->setFocus();
}

// Needs a non-null map, as megnyitas() does, because the pointer is dereferenced here.
void NyomtatasiPanel::bezaras() {
    setEnabled(false);
    hide();
    bezarasUtan(*k_.terkep, k_.visszaFokusz);
}

// This state is separate from the panel's own: a button switched off here stays off through
// bezaras() and megnyitas() until a call with true.
void NyomtatasiPanel::gombokEngedelyezese(bool be) {
    for (QPushButton* g : {PButton1, PButton2, PButton3}) g->setEnabled(be);
}

NyomtatasiBeallitas NyomtatasiPanel::valasztas() const {
    NyomtatasiBeallitas b;
    b.px = PX->value();
    b.py = PY->value();
    b.ismeretlenJelzes = PCheck1->isChecked();
    b.ikonok = PCheck2->isChecked();
    return b;
}

} // namespace vod::gui
