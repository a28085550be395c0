// Printing: the printer probe, the enlargement of the print pictures, the print panel and
// the printing of the map section that starts at the grid's top-left visible cell.

#include "app/TMain.h"

#include "print/Nyomtato.h"
#include "print/core/Nyomtatas.h"
#include "view/Vod.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace vod::gui {

namespace {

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

void TMain::printPanelKeszites() {
    PrintKepPanel = nyomtatasiKepekBetoltese();

    // A child of the window, not of Fopanel, so it stays usable while the map is disabled.
    auto* p = new QFrame(this);
    p->setObjectName(QStringLiteral("PrintPanel"));
    p->setFrameStyle(QFrame::Panel | QFrame::Raised);
    p->setAutoFillBackground(true);
    p->setGeometry(0, 0, 337, 145);
    PrintPanel = p;
    PFelirat1 = panelFelirat(p, "PFelirat1", dpiFelirat(0), {8, 4, 321, 18}, true);
    PFelirat2 = panelFelirat(p, "PFelirat2", QStringLiteral("Nyomtató: "), {8, 22, 321, 18}, true);
    PCheck1 = vezerlo<QCheckBox>(p, "PCheck1", {8, 44, 220, 20});
    PCheck1->setText(QStringLiteral("Ismeretlen mező jelzése"));
    PCheck1->setChecked(false);
    PCheck2 = vezerlo<QCheckBox>(p, "PCheck2", {8, 66, 220, 20});
    PCheck2->setText(QStringLiteral("A mezőn lévő ikonok"));
    PCheck2->setChecked(true);
    panelFelirat(p, "PXFelirat", QStringLiteral("Printer X"), {8, 92, 60, 18}, false);
    PX = vezerlo<QSpinBox>(p, "PX", {68, 90, 52, 22});
    panelFelirat(p, "PYFelirat", QStringLiteral("Printer Y"), {130, 92, 60, 18}, false);
    PY = vezerlo<QSpinBox>(p, "PY", {190, 90, 52, 22});
    for (QSpinBox* s : {PX, PY}) s->setRange(1, 50);
    PX->setValue(29);
    PY->setValue(42);
    PButton1 = vezerlo<QPushButton>(p, "PButton1", {240, 44, 89, 25});
    PButton1->setText(QStringLiteral("Nyomtatás"));
    PButton2 = vezerlo<QPushButton>(p, "PButton2", {240, 74, 89, 25});
    PButton2->setText(QStringLiteral("Mégsem"));
    PButton3 = vezerlo<QPushButton>(p, "PButton3", {8, 116, 160, 25});
    PButton3->setText(QStringLiteral("Nyomtató beállítása"));
    connect(PButton1, &QPushButton::clicked, this, &TMain::PButton1Click);
    connect(PButton2, &QPushButton::clicked, this, &TMain::PButton2Click);
    connect(PButton3, &QPushButton::clicked, this, &TMain::PButton3Click);
    p->setEnabled(false);
    p->hide();
}

void TMain::NyomtatoVizsgalat() {
    // Whatever goes wrong here only means that there is no usable printer; the start-up
    // goes on without a word, as the player may never print.
    VanNyomtato = true;
    try {
        if (nyomtato_->nyomtatok().isEmpty()) VanNyomtato = false;
    } catch (const std::exception&) {
        VanNyomtato = false;
    }
    if (!VanNyomtato) return;
    try {
        NyomtatasiSzorzo = SzorzoFelbontasbol(nyomtato_->vizszintesDpi());
        nyomtatasiKepekNagyitasa();
    } catch (const std::exception&) {
        // The pictures keep the size they had; printing still works, only smaller.
    }
}

void TMain::KepNagyitas(QImage& kep, int w, int h) {
    const int s = NyomtatasiSzorzo;
    PrintKepPanel.PS = kep.copy();
    // Nearest neighbour keeps the picture pure black and white at any factor.
    kep = PrintKepPanel.PS.scaled(w * s, h * s, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (kep.format() != QImage::Format_Mono) kep = kep.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
}

void TMain::nyomtatasiKepekNagyitasa() {
    NyomtatasiKepek& k = PrintKepPanel;
    for (QImage& kep : k.PKep) KepNagyitas(kep, PKepMeret, PKepMeret);
    for (std::size_t c = 1; c < k.PKomp.size(); ++c) KepNagyitas(k.PKomp[c], PKompW, PKompH);
    KepNagyitas(k.PIsmert, PIsmertMeret, PIsmertMeret);
    for (QImage& kep : k.PSzam) KepNagyitas(kep, PSzamW, PSzamH);
}

void TMain::Terkep04Click() {
    if (!Fopanel->isEnabled()) return; // the panel is open
    if (!VanNyomtato) {
        parbeszed_->uzenet(this, QStringLiteral("Nincs egyetlen nyomtató sem telepítve!\rA nyomtatási funkció nem működik!"));
        return;
    }
    parancs([this] {
        PFelirat1->setText(dpiFelirat(nyomtato_->fuggolegesDpi()));
        PFelirat2->setText(QStringLiteral("Nyomtató: ") + nyomtato_->nev());
        PX->setValue(29);
        PY->setValue(42);
        Fopanel->setEnabled(false);
        // At the top-left of the window's area below the menu bar.
        PrintPanel->move(0, Fopanel->y());
        PrintPanel->setEnabled(true);
        PrintPanel->show();
        PrintPanel->raise();
        PButton1->setFocus();
    });
}

void TMain::printPanelBezarasa() {
    PrintPanel->setEnabled(false);
    PrintPanel->hide();
    Fopanel->setEnabled(true);
    Vod_->setFocus();
}

void TMain::PButton2Click() { printPanelBezarasa(); }

void TMain::PButton3Click() {
    parancs([this] {
        if (!nyomtato_->beallitas(this)) return;
        PFelirat1->setText(QStringLiteral("Nyomtatási ikonok beállítása..."));
        PFelirat1->repaint();
        const int dpi = nyomtato_->vizszintesDpi();
        NyomtatasiSzorzo = SzorzoFelbontasbol(dpi);
        nyomtatasiKepekNagyitasa();
        PFelirat1->setText(dpiFelirat(dpi));
        PFelirat2->setText(QStringLiteral("Nyomtató: ") + nyomtato_->nev());
    });
}

void TMain::PButton1Click() {
    QPushButton* const gombok[] = {PButton1, PButton2, PButton3};
    for (QPushButton* g : gombok) g->setEnabled(false);
    NyomtatasiBeallitas b;
    b.c0 = Vod_->LeftCol();
    b.r0 = Vod_->TopRow();
    b.px = PX->value();
    b.py = PY->value();
    b.s = NyomtatasiSzorzo;
    b.ismeretlenJelzes = PCheck1->isChecked();
    b.ikonok = PCheck2->isChecked();
    b.ikonLathato = beallitasok.ikonLathato;
    const bool kesz = parancs([&] {
        try {
            nyomtato_->kezdes();
            nyomtato_->betumeret(6);
            const SzovegMero mero = [this](const std::string& t) {
                const QSize m = nyomtato_->szovegMeret(QString::fromStdString(t));
                return SzovegMeret{m.width(), m.height()};
            };
            for (const RajzLepes& l : OldalTerv(terkep.adat, b, mero)) {
                if (l.fajta == RajzLepes::Fajta::Szoveg) nyomtato_->szoveg(l.x, l.y, QString::fromStdString(l.szoveg));
                else if (const QImage* k = PrintKepPanel.kep(l.fajta, l.index)) nyomtato_->kep(l.x, l.y, *k);
            }
            nyomtato_->befejezes();
        } catch (...) {
            nyomtato_->megszakitas(); // no half page is left queued
            throw;
        }
    });
    for (QPushButton* g : gombok) g->setEnabled(true);
    // After a printer error the panel stays open, so the player can try again or cancel.
    if (kesz) printPanelBezarasa();
}

} // namespace vod::gui
