#include "edit/TModositas.h"

#include "edit/core/MezoModositas.h"
#include "model/Datum.h"
#include "model/Nevlista.h"
#include "view/Ablakok.h"
#include "view/rajz/Kepek.h"
#include "view/Szoveg.h"
#include "view/core/RacsMeret.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace vod::gui {

namespace {

// A terrain tile that chooses its terrain when clicked.
class Csempe : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> kattintas;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && kattintas) kattintas();
        QLabel::mouseReleaseEvent(e);
    }
};

QLabel* felirat(QWidget* szulo, const char* nev, const QString& szoveg, int x, int y, int w, int h) {
    auto* l = new QLabel(szoveg, szulo);
    l->setObjectName(QString::fromLatin1(nev));
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setGeometry(x, y, w, h);
    return l;
}

QComboBox* lista(QWidget* szulo, const QString& nev, int x, int y, int w) {
    auto* l = new QComboBox(szulo);
    l->setObjectName(nev);
    l->setGeometry(x, y, w, 21);
    return l;
}

// The items of a choice list, each carrying the number it stands for.
void tetelekFeltoltese(QComboBox* l, const ValasztoLista& v) {
    for (std::size_t i = 0; i < v.tetelek.size(); ++i)
        l->addItem(qtSzoveg(v.tetelek[i]), QVariant::fromValue<qlonglong>(v.szamok[i]));
}

// The number or id that the chosen item stands for; item 0 and an empty list give 0.
long valasztottSzam(const QComboBox* l) {
    return l->currentIndex() > 0 ? static_cast<long>(l->currentData().toLongLong()) : 0;
}

} // namespace

TModositas::TModositas(ModositasKornyezet kornyezet)
    : Parbeszedablak(kornyezet.foablak, kornyezet.visszaFokusz, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                     Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      k_(std::move(kornyezet)) {
    FormCreate();
}

void TModositas::FormCreate() {
    setObjectName(QStringLiteral("TModositas"));
    setWindowTitle(QStringLiteral("Mező módosítás"));
    setFixedSize(611, 491);
    // "MS Sans Serif" is not on Linux; Arial falls back to a metric-compatible face.
    QFont betu(QStringLiteral("Arial"));
    betu.setPointSize(8);
    setFont(betu);

    Val1 = felirat(this, "Val1", QStringLiteral("Tereptípus módosítása:"), 9, 6, 134, 13);
    Val3 = felirat(this, "Val3", QStringLiteral("Tájegység neve:"), 227, 8, 95, 13);
    Label1 = felirat(this, "Label1", QStringLiteral("Mezőn lévő tereptárgy / szörnyfészek"), 9, 230, 214, 13);

    // The terrain tiles, a 5 x 5 block.
    for (int j = 0; j < 25; ++j) {
        auto* t = new Csempe(this);
        t->setObjectName(QStringLiteral("MT%1").arg(j));
        t->setGeometry(8 + Racs * (j % 5), 24 + Racs * (j / 5), CellaMeret, CellaMeret);
        t->kattintas = [this, j] { MTClick(j); };
        MT[j] = t;
        csempe(j, false);
    }

    // The object slots, each a category and a number list: left column 1..10, right column
    // 11..20.
    const auto& nevek = KategoriaRovidNevek();
    for (int i = 1; i <= 20; ++i) {
        const int x = 300 * ((i - 1) / 10), y = 250 + 24 * ((i - 1) % 10);
        K[i] = lista(this, QStringLiteral("K%1").arg(i), 8 + x, y, 117);
        for (const char* n : nevek) K[i]->addItem(QString::fromUtf8(n));
        K[i]->setCurrentIndex(0);
        // Only the user's choice rebuilds the number list, never a selection by the program.
        connect(K[i], &QComboBox::activated, this, [this, i] { KChange(i); });
        KS[i] = lista(this, QStringLiteral("KS%1").arg(i), 125 + x, y, 177);
    }

    // The region list, built once: the name list does not change during the run.
    KT = lista(this, QStringLiteral("KT"), 227, 24, 201);
    const ValasztoLista taj = TajLista(*k_.nevlista);
    tajTetelek_ = taj.tetelek;
    tetelekFeltoltese(KT, taj);
    KT->setCurrentIndex(taj.valasztott);

    VIsmert = new QCheckBox(QStringLiteral("Ismeretlen"), this);
    VIsmert->setObjectName(QStringLiteral("VIsmert"));
    {
        QFont f = VIsmert->font();
        f.setBold(true);
        VIsmert->setFont(f);
    }
    VIsmert->setGeometry(227, 51, 198, 17);
    connect(VIsmert, &QCheckBox::toggled, this, [this] { VIsmertClick(); });

    // Neither button is the default: Enter alone writes nothing into the cell.
    VB1 = new QPushButton(QStringLiteral("Mező módosítása"), this);
    VB1->setObjectName(QStringLiteral("VB1"));
    VB1->setGeometry(448, 23, 153, 25);
    VB1->setAutoDefault(false);
    connect(VB1, &QPushButton::clicked, this, [this] { VB1Click(); });

    VB2 = new QPushButton(QStringLiteral("Mégsem"), this);
    VB2->setObjectName(QStringLiteral("VB2"));
    VB2->setGeometry(448, 55, 153, 25);
    VB2->setAutoDefault(false);
    connect(VB2, &QPushButton::clicked, this, [this] { VB2Click(); });

    kilepesBillentyu(*this, [this] { ESCClick(); });

    // The fixed controls come first in the focus order, the slot lists after them, so the
    // dialog opens with the focus on the region list and no slot changes by a stray key.
    QWidget::setTabOrder(KT, VIsmert);
    QWidget::setTabOrder(VIsmert, VB1);
    QWidget::setTabOrder(VB1, VB2);
    QWidget* elozo = VB2;
    for (int i = 1; i <= 20; ++i) {
        QWidget::setTabOrder(elozo, K[i]);
        QWidget::setTabOrder(K[i], KS[i]);
        elozo = KS[i];
    }

    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setInterval(500);
    connect(Timer, &QTimer::timeout, this, [this] { TimerTimer(); });
}

void TModositas::megnyitas() { megnyitasFolott(); }

void TModositas::csempe(int j, bool jelolt) {
    if (j < 0 || j >= 25) return;
    // The tile sets of the moment: "Régi típusú mezőképek" may have changed since the last opening.
    const QImage* k = k_.mezokep(jelolt).kep(j);
    MT[j]->setPixmap(k ? QPixmap::fromImage(*k) : QPixmap());
}

void TModositas::szamLista(int i, int c, int n) {
    const ValasztoLista l = SzamListaFeltoltes(*k_.nevlista, c, n);
    KS[i]->clear();
    tetelekFeltoltese(KS[i], l);
    KS[i]->setCurrentIndex(l.valasztott);
}

void TModositas::showEvent(QShowEvent* e) {
    // A window brought back by the window system is no new opening.
    if (!e->spontaneous()) FormShow();
    QDialog::showEvent(e);
}

void TModositas::FormShow() {
    // Centred over the main window.
    kozepreFolott();

    const HelyesMezo h = k_.kurzorMezo();
    const MezoRecord& m = h.mezo;
    // The cell's terrain; one above 24 has no tile: none blinks, and OK gives it back unchanged.
    ValasztottTerep = m.terep;
    for (int j = 0; j < 25; ++j) csempe(j, false);
    Timer->start();

    // The slots; a category above 17 has no item: the slot shows none and OK leaves it as it is.
    for (int i = 1; i <= 20; ++i) {
        const ObjektumSlot& s = m.slotok[i - 1];
        if (s.kategoria <= KategoriakSzama) {
            K[i]->setCurrentIndex(s.kategoria);
            szamLista(i, s.kategoria, s.szam);
        } else {
            K[i]->setCurrentIndex(-1);
            KS[i]->clear();
        }
    }

    // The region: item 0 ("nincs tájegység") unless an item begins with the cell's region id.
    KT->setCurrentIndex(TetelSzamSzerint(tajTetelek_, m.taj));

    // The known flag, with its text.
    VIsmert->setChecked(m.ismert != 0);
    VIsmertClick();
    KT->setFocus();
}

void TModositas::MTClick(int j) {
    Timer->stop();
    if (ValasztottTerep < 25) csempe(ValasztottTerep, false);
    villogasFazis_ = false;
    ValasztottTerep = static_cast<std::uint8_t>(j);
    csempe(j, true);
    villogasFazis_ = false;
    Timer->start();
}

void TModositas::TimerTimer() {
    if (ValasztottTerep >= 25) return;
    csempe(ValasztottTerep, villogasFazis_);
    villogasFazis_ = !villogasFazis_;
}

void TModositas::KChange(int i) {
    const int c = K[i]->currentIndex();
    if (c > 0) szamLista(i, c, 0);
    else KS[i]->clear();
}

void TModositas::VIsmertClick() {
    VIsmert->setText(VIsmert->isChecked() ? QStringLiteral("Ismert") : QStringLiteral("Ismeretlen"));
}

void TModositas::VB1Click() {
    // While the dialog is open the main window takes no input, so the cursor is still on the
    // cell that was shown.
    HelyesMezo h = k_.kurzorMezo();
    ModositasValasztasok v;
    v.terep = ValasztottTerep;
    v.ismert = VIsmert->isChecked();
    v.taj = valasztottSzam(KT);
    for (int i = 1; i <= 20; ++i) v.slotok[i - 1] = {K[i]->currentIndex(), valasztottSzam(KS[i])};
    ValasztasokBeirasa(h.mezo, v, MaiDatum());
    accept();
    emit mezoIrva(h.x, h.y, h.mezo);
}

void TModositas::VB2Click() { reject(); }

void TModositas::keyPressEvent(QKeyEvent* e) {
    // Neither button is a default button, so Enter in a list writes nothing; on a button that
    // has the focus it presses that button.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (auto* gomb = qobject_cast<QPushButton*>(focusWidget()); gomb == VB1 || gomb == VB2) {
            gomb->click();
            return;
        }
    }
    QDialog::keyPressEvent(e);
}

void TModositas::ESCClick() { reject(); }

void TModositas::done(int eredmeny) {
    FormClose();
    QDialog::done(eredmeny);
}

void TModositas::FormClose() {
    Timer->stop();
    bemenetVisszaadasa();
    for (int j = 0; j < 25; ++j) csempe(j, false);
}

} // namespace vod::gui
