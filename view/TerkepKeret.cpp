#include "view/TerkepKeret.h"

#include "model/Datum.h"
#include "model/MezoRecord.h"
#include "model/Nevlista.h"
#include "view/KepFelirat.h"
#include "view/rajz/Kepek.h"
#include "view/rajz/MezoRajzolas.h"
#include "view/Szoveg.h"
#include "view/VagottFelirat.h"
#include "view/core/AllapotSor.h"
#include "view/core/RacsMeret.h"
#include "view/core/Navigacio.h"

#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <iterator>
#include <vector>

namespace vod::gui {

namespace {

// The label is a child of szulo, which deletes it. Felirat may be any QLabel kind built from a
// parent alone, as the status line needs its own.
template <class Felirat = QLabel>
Felirat* ujFelirat(QWidget* szulo, const char* nev, QColor szin, const QString& csalad = QStringLiteral("Arial")) {
    auto* l = new Felirat(szulo);
    l->setObjectName(QString::fromLatin1(nev));
    QFont f(csalad);
    f.setPointSize(8);
    f.setBold(true);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, szin);
    l->setPalette(p);
    return l;
}

// A label whose right end stays put as its text grows to the left.
void jobbraIgazitott(QLabel* l, int x, int y) {
    const int szel = 40;
    // With a digit 7 pixels wide and x = 53 the right end is 60, so the box runs from 20 to 60: a
    // single digit starts at about x and longer numbers spread left.
    int rightEnd = x + l->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    l->setAlignment(Qt::AlignRight | Qt::AlignTop);
    l->setGeometry(rightEnd - szel, y, szel, l->fontMetrics().height());
}

void feketeHatter(QWidget* w) {
    // Without this a child widget does not paint its own Window colour, and the black set below
    // would not show.
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Qt::black);
    w->setPalette(p);
}

} // namespace

QWidget* feketePanel(QWidget* szulo, const char* nev) {
    auto* w = new QWidget(szulo);
    w->setObjectName(QString::fromLatin1(nev));
    feketeHatter(w);
    return w;
}

TerkepKeret::TerkepKeret(QWidget* szulo, const Nevlista& nevlista) : QWidget(szulo), nevlista_(nevlista) {
    setObjectName(QStringLiteral("Fopanel"));
    feketeHatter(this);
    KoordXPanel = feketePanel(this, "KoordXPanel");
    KoordYPanel = feketePanel(this, "KoordYPanel");
    KompPanel = feketePanel(this, "KompPanel");
    EmptyPanel = feketePanel(this, "EmptyPanel");

    // Status line: labels that paint themselves cut where they have too little room (the hit
    // count, and the position's name before it).
    IsmertFelirat = ujFelirat<VagottFelirat>(EmptyPanel, "IsmertFelirat", Qt::white, QStringLiteral("Arial"));
    Tajfelirat = ujFelirat<VagottFelirat>(EmptyPanel, "Tajfelirat", Qt::yellow, QStringLiteral("Arial"));
    Koordinata = ujFelirat<VagottFelirat>(EmptyPanel, "Koordinata", Qt::white, QStringLiteral("Arial"));
    DatumFelirat = ujFelirat<VagottFelirat>(EmptyPanel, "DatumFelirat", Qt::white, QStringLiteral("Arial"));
    KoordFelirat = ujFelirat<VagottFelirat>(EmptyPanel, "KoordFelirat", Qt::white, QStringLiteral("Arial"));
    struct { VagottFelirat* l; int x, y; } allapot[] = {
        {IsmertFelirat, 9, 0}, {Tajfelirat, 121, 0}, {Koordinata, 241, 1}, {DatumFelirat, 310, 0}, {KoordFelirat, 438, 0}};
    // Sized to their text, as the status line's labels grow with it.
    for (auto& a : allapot) {
        a.l->move(a.x, a.y);
        a.l->setMinimumHeight(14);
    }
    feliratIras(Koordinata, QStringLiteral("(0,0)"));
    Koordinata->hide();
    // After every other label of the status line, at its right end.
    TalalatFelirat = ujFelirat<VagottFelirat>(EmptyPanel, "TalalatFelirat", Qt::white, QStringLiteral("Arial"));
    TalalatFelirat->setMinimumHeight(14);
    talalatFeliratIras(QString());

    // Side panel.
    Iranytu = new KepFelirat(KompPanel);
    Iranytu->setObjectName(QStringLiteral("Iranytu"));
    Iranytu->setGeometry(4, -3, 94, 92);
    // On a high-density screen, the compass drawn for it.
    const bool ketszeres = EgeszArany(devicePixelRatio()) >= 2 && !kepek().Iranytu2x.isNull();
    Iranytu->setPixmap(QPixmap::fromImage(ketszeres ? kepek().Iranytu2x : kepek().Iranytu));
    NagyKoord = ujFelirat(KompPanel, "NagyKoord", Qt::white, QStringLiteral("Arial"));
    NagyKoord->setGeometry(111, 1, 63, 16);
    NagyKoord->setAlignment(Qt::AlignRight | Qt::AlignTop);
    const QPoint nkHely[4] = {{97, 17}, {136, 17}, {136, 56}, {97, 56}};
    for (int i = 0; i < 4; ++i) {
        NK[i] = new KepFelirat(KompPanel);
        NK[i]->setObjectName(QStringLiteral("NK%1").arg(i + 1));
        NK[i]->setGeometry(nkHely[i].x(), nkHely[i].y(), CellaMeret, CellaMeret);
        NK[i]->setToolTip(QStringLiteral("kattintás: tereptípus módosítás"));
    }

    feliratKeszites();
    kompSorKeszites();
}

// One label per grid column and row, over and beside the middle of its cell.
void TerkepKeret::feliratKeszites() {
    // The counts 80 and 36 are repeated in vonalzokLathatosaga and vonalzoFrissites, which index
    // these lists without a check, so they must change together.
    for (int i = 1; i <= 80; ++i) {
        QLabel* l = ujFelirat(KoordXPanel, "KoordXFelirat", Qt::white);
        l->setText(QStringLiteral("0"));
        // KoordXPanel starts at the widget's left edge but the map area at 26, so label 1 at 40 +
        // 13 = 53 stands 27 pixels into the first column.
        jobbraIgazitott(l, Racs * i + 13, 3);
        KoordXFeliratok.push_back(l);
    }
    for (int i = 1; i <= 36; ++i) {
        QLabel* l = ujFelirat(KoordYPanel, "KoordYFelirat", Qt::white);
        l->setText(QString::number(i));
        // KoordYPanel has the same top as the map area, so no offset is added: label 1 is at 15,
        // label 2 at 55.
        jobbraIgazitott(l, 18, Racs * (i - 1) + 15);
        KoordYFeliratok.push_back(l);
    }
}

QRect TerkepKeret::kompTeglalap() const {
    const QLabel* utolso = KompKepek[std::size(KompKepek) - 1];
    const QPoint bal = KompPanel->mapToGlobal(QPoint(0, 0));
    return QRect(bal, QSize(KompPanel->width(), utolso->geometry().bottom() + 1));
}

void TerkepKeret::kompSorKeszites() {
    for (int i = 0; i < 20; ++i) {
        KompKepek[i] = new KepFelirat(KompPanel);
        KompKepek[i]->setObjectName(QStringLiteral("KompKep%1").arg(i + 1));
        KompKepek[i]->setGeometry(5, 100 + 18 * i, 33, 15);
        KompFeliratok[i] = ujFelirat(KompPanel, "KompFelirat", Qt::yellow);
        KompFeliratok[i]->move(43, 100 + 18 * i);
        feliratIras(KompFeliratok[i], QString());
    }
}

// At 1000 x 700 the middle is 664 high and the status line starts at 684; with the side panel
// shown the map gets 784 x 664 at (26, 20), without it 974 x 664. Sizes stop at 0 in a tiny
// window.
QRect TerkepKeret::elrendezes() {
    const int W = width(), H = height();
    const int kozep = std::max(0, H - 20 - 16);
    // isVisibleTo ignores whether the window itself is shown yet, so a layout made before that
    // still leaves room for the panel.
    const bool komp = KompPanel->isVisibleTo(this);
    KoordXPanel->setGeometry(0, 0, W, 20);
    EmptyPanel->setGeometry(0, std::max(0, H - 16), W, 16);
    // Needs the new width of EmptyPanel, so it follows the line that sets it.
    talalatFeliratHelye();
    KoordYPanel->setGeometry(0, 20, 26, kozep);
    if (komp) KompPanel->setGeometry(std::max(0, W - 190), 20, 190, kozep);
    return {26, 20, std::max(0, W - 26 - (komp ? 190 : 0)), kozep};
}

// Only the visibility changes; the map's rectangle follows at the next elrendezes.
void TerkepKeret::oldalpanelValtas() { KompPanel->setVisible(!KompPanel->isVisibleTo(this)); }

void TerkepKeret::vonalzokLathatosaga(int oszlopok, int sorok) {
    if (szint_ != Nagyitas::Szaz) return; // the level's labels show themselves
    for (int i = 1; i <= 80; ++i) KoordXFeliratok[static_cast<std::size_t>(i - 1)]->setVisible(i <= oszlopok);
    for (int i = 1; i <= 36; ++i) KoordYFeliratok[static_cast<std::size_t>(i - 1)]->setVisible(i <= sorok);
}

void TerkepKeret::vonalzoSzint(Nagyitas n, int oszlopok, int sorok) {
    const bool valtott = (n == Nagyitas::Szaz) != (szint_ == Nagyitas::Szaz);
    szint_ = n;
    szintOszlopok_ = oszlopok;
    szintSorok_ = sorok;
    if (valtott) vonalzoHelyek(n == Nagyitas::Szaz);
}

void TerkepKeret::vonalzoHelyek(bool szaz) {
    if (!szaz) return; // each refresh places the level's labels
    // Back at 100 %: the labels made at start at their places, the others hidden; the layout
    // shows those of the visible cells.
    for (std::size_t i = 0; i < KoordXFeliratok.size(); ++i) {
        if (i < 80) jobbraIgazitott(KoordXFeliratok[i], Racs * static_cast<int>(i + 1) + 13, 3);
        else KoordXFeliratok[i]->hide();
    }
    for (std::size_t i = 0; i < KoordYFeliratok.size(); ++i) {
        if (i < 36) jobbraIgazitott(KoordYFeliratok[i], 18, Racs * static_cast<int>(i) + 15);
        else KoordYFeliratok[i]->hide();
    }
}

void TerkepKeret::szintFeliratok(const NezetAllapot& n) {
    const SzintMeret m = SzintMerete(n.Szint);
    // Columns: each label centred over its cell (the grid lies one pixel right of the row
    // ruler's panel).
    VonalzoFeliratok(n.LeftCol, std::min(szintOszlopok_, Oszlopok - n.LeftCol), n.Szint, feliratok_);
    while (KoordXFeliratok.size() < feliratok_.size()) {
        QLabel* l = ujFelirat(KoordXPanel, "KoordXFelirat", Qt::white);
        KoordXFeliratok.push_back(l);
    }
    const int xKezdet = 26 + 1;
    for (std::size_t i = 0; i < KoordXFeliratok.size(); ++i) {
        QLabel* l = KoordXFeliratok[i];
        if (i >= feliratok_.size()) {
            l->hide();
            continue;
        }
        l->setText(QString::number(feliratok_[i].szam));
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        const int kozep = xKezdet + feliratok_[i].cella * m.lepes + m.cella / 2;
        l->setGeometry(kozep - 20, 3, 40, l->fontMetrics().height());
        l->show();
    }
    // Rows: right-aligned as at 100 %, each beside the middle of its row.
    VonalzoFeliratok(n.TopRow, std::min(szintSorok_, Sorok - n.TopRow), n.Szint, feliratok_);
    while (KoordYFeliratok.size() < feliratok_.size()) {
        QLabel* l = ujFelirat(KoordYPanel, "KoordYFelirat", Qt::white);
        KoordYFeliratok.push_back(l);
    }
    for (std::size_t i = 0; i < KoordYFeliratok.size(); ++i) {
        QLabel* l = KoordYFeliratok[i];
        if (i >= feliratok_.size()) {
            l->hide();
            continue;
        }
        l->setText(QString::number(feliratok_[i].szam));
        const int kozep = 1 + feliratok_[i].cella * m.lepes + m.cella / 2;
        jobbraIgazitott(l, 18, std::max(0, kozep - l->fontMetrics().height() / 2));
        l->show();
    }
}

void TerkepKeret::vonalzoFrissites(const NezetAllapot& n) {
    NagyKoord->setText(QStringLiteral("%1;%2").arg(n.Col).arg(n.Row));
    // A view of another level than the last layout's waits for the layout that follows it.
    if (n.Szint != szint_) return;
    if (szint_ != Nagyitas::Szaz) {
        szintFeliratok(n);
        return;
    }
    for (int i = 1; i <= 80; ++i)
        KoordXFeliratok[static_cast<std::size_t>(i - 1)]->setText(QString::number(n.LeftCol + i - 1));
    for (int i = 1; i <= 36; ++i)
        KoordYFeliratok[static_cast<std::size_t>(i - 1)]->setText(QString::number(n.TopRow + i - 1));
}

void TerkepKeret::allapotFrissites(const MezoRecord& m, const KepLista& mezokep, const std::optional<QString>& pozicio) {
    QPixmap tile;
    if (const QImage* k = mezokep.kep(m.terep)) tile = QPixmap::fromImage(*k);
    for (QLabel* nk : NK) nk->setPixmap(tile);
    feliratIras(DatumFelirat, qtSzoveg(DatumSzoveg(m.datum, maiNap())));
    ismertFeliratFrissites(m);
    feliratIras(Tajfelirat, m.taj != 0 ? qtSzoveg(TajSzoveg(nevlista_, m.taj)) : QString());
    feliratIras(KoordFelirat, pozicio ? QStringLiteral("Koordináta: ") + *pozicio : QString());
    // The count takes the room the new texts leave.
    talalatFeliratHelye();
}

void TerkepKeret::feliratIras(QLabel* l, const QString& szoveg) {
    l->setText(szoveg);
    // Must follow setText, as the size is taken from the new text.
    l->adjustSize();
    // A status line label keeps to the width the count leaves it; a new text may need a hint.
    if (auto* v = qobject_cast<VagottFelirat*>(l)) v->tippFrissites();
}

void TerkepKeret::ismertFeliratFrissites(const MezoRecord& m) {
    feliratIras(IsmertFelirat, m.ismert != 0 ? QString() : QStringLiteral("Ismeretlen Terület"));
    talalatFeliratHelye();
}

// Slots count from 0, rows from 1, hence i + 1.
void TerkepKeret::kompPanelFrissites(const MezoRecord& m) {
    for (int i = 0; i < 20; ++i) kompSorFrissites(i + 1, m.slotok[i].kategoria, m.slotok[i].szam);
}

// Row i runs from 1 to 20. The name and the picture are both made anew, so nothing of the row's
// former object remains.
void TerkepKeret::kompSorFrissites(int i, std::uint8_t c, std::uint16_t n) {
    QLabel* l = KompFeliratok[i - 1];
    feliratIras(l, qtSzoveg(ObjektumNev(nevlista_, c, n)));
    // At a ratio of 2 the row's picture has twice the pixels, drawn from the 2x icons and digits.
    const int arany = std::min(EgeszArany(devicePixelRatio()), 2);
    const KepLista& gy = *AranyosLista(&kepek().GyKompkep, arany);
    // The ratio is read from the pictures themselves, so the canvas fits the list actually
    // returned: 33 x 15 at 1, 66 x 30 at 2. An empty list has no front picture and counts as 1.
    const int ar = gy.darab() > 0 ? static_cast<int>(gy.kepek.front().devicePixelRatio()) : 1;
    QImage kep(33 * ar, 15 * ar, QImage::Format_RGB32);
    kep.setDevicePixelRatio(ar);
    // A new QImage has undefined pixels, and the pictures drawn next may be absent.
    kep.fill(Qt::black);
    {
        // The block ends the painter before the image is turned into a pixmap.
        QPainter p(&kep);
        // Picture 0 is the ground and the category's picture goes over it; category 0 gets no
        // number.
        if (const QImage* k0 = gy.kep(0)) p.drawImage(0, 0, *k0);
        if (const QImage* kc = gy.kep(c)) p.drawImage(0, 0, *kc);
        if (c != 0) SzamRajzolas(p, 12, 4, n);
    }
    KompKepek[i - 1]->setPixmap(QPixmap::fromImage(kep));
}

void TerkepKeret::talalatFeliratIras(const QString& szoveg) {
    // Text first: the placing measures it.
    feliratIras(TalalatFelirat, szoveg);
    talalatFeliratHelye();
}

void TerkepKeret::talalatFeliratHelye() {
    // The labels up to the date whole at their places; the count in the room they leave, and
    // the position's name after the date giving way to it; what does not fit is painted cut.
    VagottFelirat* const elotte[] = {IsmertFelirat, Tajfelirat, Koordinata, DatumFelirat, KoordFelirat};
    std::vector<AllapotFelirat> feliratok;
    for (const VagottFelirat* l : elotte)
        feliratok.push_back({l->x(), l->isHidden() || l->text().isEmpty() ? 0 : l->teljesSzelesseg(), l == KoordFelirat});
    const int talalat = TalalatFelirat->text().isEmpty() ? 0 : TalalatFelirat->teljesSzelesseg();
    const AllapotSorKiosztas k = AllapotSorElrendezes(EmptyPanel->width(), talalat, feliratok);
    TalalatFelirat->move(k.talalatX, 0);
    TalalatFelirat->szelessegKorlat(k.talalatSzelesseg);
    for (std::size_t i = 0; i < std::size(elotte); ++i) elotte[i]->szelessegKorlat(k.korlatok[i]);
}

} // namespace vod::gui
