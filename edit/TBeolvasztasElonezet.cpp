/*
 * Shows what a merge would do to one cell at a time and passes the user's answer on as signals;
 * the merge itself is computed and applied elsewhere. The constructor builds empty labels and
 * wires the buttons, megnyitas fills in the change line and shows the window, and cellaMutatasa
 * rewrites the rest for the cell it is given. The two merge buttons only emit alkalmazasValasztva,
 * while cancelling goes through close(). A hide that comes from the program ends in hideEvent,
 * which gives the input back and emits bezarult.
 */
#include "edit/TBeolvasztasElonezet.h"

#include "edit/core/BeolvasztasElonezet.h"
#include "view/Ablakok.h"
#include "view/core/AblakTeglalap.h"
#include "view/rajz/Kepek.h"

#include <QFont>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>

namespace vod::gui {

namespace {

QString igenNem(bool b) { return b ? QStringLiteral("igen") : QStringLiteral("nem"); }

QString nevek(const std::vector<std::string>& v) {
    QStringList l;
    for (const std::string& s : v) l << QString::fromStdString(s);
    return l.join(QStringLiteral(", "));
}

} // namespace

// The base class reads kornyezet before k_ takes it over by move; bases are initialised before
// members, so the pointers are still there to read.
TBeolvasztasElonezet::TBeolvasztasElonezet(ElonezetKornyezet kornyezet)
    : Parbeszedablak(kornyezet.foablak, kornyezet.visszaFokusz, Qt::Dialog), k_(std::move(kornyezet)) {
    setObjectName(QStringLiteral("TBeolvasztasElonezet"));
    setWindowTitle(QStringLiteral("Beolvasztás előnézete"));
    setFont(QFont(QStringLiteral("Arial"), 8));
    setModal(false);

    auto* fo = new QVBoxLayout(this);
    ValtozasSor = new QLabel(this);
    ValtozasSor->setObjectName(QStringLiteral("ValtozasSor"));
    ValtozasSor->setWordWrap(true);
    fo->addWidget(ValtozasSor);
    CellaCim = new QLabel(this);
    CellaCim->setObjectName(QStringLiteral("CellaCim"));
    fo->addWidget(CellaCim);

    auto* terep = new QHBoxLayout;
    TerepSzoveg = new QLabel(this);
    TerepSzoveg->setObjectName(QStringLiteral("TerepSzoveg"));
    TerepElotte = new QLabel(this);
    TerepElotte->setObjectName(QStringLiteral("TerepElotte"));
    // The fixed size keeps a tile's place in the row even when its picture is missing and the
    // pixmap is empty.
    TerepElotte->setFixedSize(39, 39);
    TerepNyil = new QLabel(QStringLiteral("→"), this);
    TerepUtana = new QLabel(this);
    TerepUtana->setObjectName(QStringLiteral("TerepUtana"));
    TerepUtana->setFixedSize(39, 39);
    terep->addWidget(TerepSzoveg);
    terep->addWidget(TerepElotte);
    terep->addWidget(TerepNyil);
    terep->addWidget(TerepUtana);
    terep->addStretch();
    fo->addLayout(terep);

    Reszletek = new QLabel(this);
    Reszletek->setObjectName(QStringLiteral("Reszletek"));
    Reszletek->setWordWrap(true);
    Reszletek->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Reszletek->setMinimumHeight(90);
    // The stretch of 1 gives the spare height to the details, the one part whose number of lines
    // varies from cell to cell.
    fo->addWidget(Reszletek, 1);

    auto* gombok = new QHBoxLayout;
    Beolvasztas = new QPushButton(QStringLiteral("Beolvasztás"), this);
    Beolvasztas->setObjectName(QStringLiteral("Beolvasztas"));
    CsakLathato = new QPushButton(QStringLiteral("Csak a látható részen"), this);
    CsakLathato->setObjectName(QStringLiteral("CsakLathato"));
    Megsem = new QPushButton(QStringLiteral("Mégsem"), this);
    Megsem->setObjectName(QStringLiteral("Megsem"));
    gombok->addWidget(Beolvasztas);
    gombok->addWidget(CsakLathato);
    gombok->addWidget(Megsem);
    fo->addLayout(gombok);
    // Neither merge button closes the window: the receiver of the signal decides when it goes. The
    // bool is csakLathato, false for the whole map.
    connect(Beolvasztas, &QPushButton::clicked, this, [this] { emit alkalmazasValasztva(false); });
    connect(CsakLathato, &QPushButton::clicked, this, [this] { emit alkalmazasValasztva(true); });
    connect(Megsem, &QPushButton::clicked, this, [this] { close(); });
    kilepesBillentyu(*this, [this] { close(); });
    resize(430, 260);
}

void TBeolvasztasElonezet::megnyitas(const QString& valtozasSor, bool reszIs) {
    ValtozasSor->setText(valtozasSor);
    CsakLathato->setVisible(reszIs);
    // The first time beside the main window, so that it hides nothing of the map it explains;
    // afterwards where it was left, moved by the player or not.
    if (!elhelyezve_) {
        const auto teglalap = [](const QRect& r) { return Teglalap{r.x(), r.y(), r.width(), r.height()}; };
        const QRect f = foablak()->frameGeometry();
        const QScreen* s = foablak()->screen();
        // Without a known screen the main window's own frame serves as the available area.
        const QRect kepernyo = s ? s->availableGeometry() : f;
        std::vector<Teglalap> szabadon;
        // The callback may be left unset; then no rectangle has to be kept clear.
        if (k_.szabadon)
            for (const QRect& r : k_.szabadon()) szabadon.push_back(teglalap(r));
        const QSize meret = frameGeometry().size();
        const Teglalap hely = MellettiAblakHelye(meret.width(), meret.height(), teglalap(f), teglalap(kepernyo), szabadon);
        move(hely.x, hely.y);
        elhelyezve_ = true;
    }
    show();
    raise();
    activateWindow();
    // The focus starts on the cancelling button, so a stray Enter or Space does not start the
    // merge.
    Megsem->setFocus();
}

void TBeolvasztasElonezet::cellaMutatasa(int x, int y, const ElonezetCella& c) {
    CellaCim->setText(QStringLiteral("Mező: (%1,%2)").arg(x).arg(y));
    // The terrain row shows only for a cell whose terrain would change.
    const bool terep = c.valtozik && c.terep.has_value();
    for (QLabel* l : {TerepSzoveg, TerepElotte, TerepNyil, TerepUtana}) l->setVisible(terep);
    // An unchanged cell returns early, so the texts and pictures of the cell shown before must be
    // cleared here too.
    if (!c.valtozik) {
        TerepSzoveg->clear();
        TerepElotte->clear();
        TerepUtana->clear();
        Reszletek->setText(QStringLiteral("Ezt a mezőt a beolvasztás nem változtatja meg."));
        return;
    }
    if (terep) {
        TerepSzoveg->setText(QStringLiteral("Terep: %1 → %2").arg(c.terep->first).arg(c.terep->second));
        const KepLista& kepek = k_.mezokep();
        // A terrain number without a picture in the set gives null: its label stays blank, and the
        // text above still names both numbers.
        const QImage* elotte = kepek.kep(c.terep->first);
        const QImage* utana = kepek.kep(c.terep->second);
        TerepElotte->setPixmap(elotte ? QPixmap::fromImage(*elotte) : QPixmap());
        TerepUtana->setPixmap(utana ? QPixmap::fromImage(*utana) : QPixmap());
    } else {
        TerepSzoveg->clear();
        TerepElotte->clear();
        TerepUtana->clear();
    }
    QStringList sorok;
    // The two-argument arg() fills both places in one pass. Chained calls would search the first
    // name again, so a name containing "%2" would be altered.
    const auto par = [](const std::pair<std::string, std::string>& p) {
        return QStringLiteral("%1 → %2").arg(QString::fromStdString(p.first), QString::fromStdString(p.second));
    };
    // Each field adds a line only if it differs, so a cell that changes in terrain alone leaves
    // the details empty.
    if (c.datum) sorok << QStringLiteral("Dátum: ") + par(*c.datum);
    if (c.taj) sorok << QStringLiteral("Tájegység: ") + par(*c.taj);
    if (c.ismert) sorok << QStringLiteral("Ismert: %1 → %2").arg(igenNem(c.ismert->first), igenNem(c.ismert->second));
    if (c.jelolt) sorok << QStringLiteral("Jelölt: %1 → %2").arg(igenNem(c.jelolt->first), igenNem(c.jelolt->second));
    if (!c.ujObjektumok.empty()) sorok << QStringLiteral("Új objektumok: ") + nevek(c.ujObjektumok);
    if (!c.eltuno.empty()) sorok << QStringLiteral("Eltűnő objektumok: ") + nevek(c.eltuno);
    Reszletek->setText(sorok.join(QLatin1Char('\n')));
}

void TBeolvasztasElonezet::hideEvent(QHideEvent* e) {
    QDialog::hideEvent(e);
    // The system hiding it (a minimised main window) is no answer; a close, Escape or a
    // button is.
    if (e->spontaneous()) return;
    // The input goes back to the main window before bezarult is sent, so the owner's handler
    // already runs with that done. A plain hide() by the program gets here as well as close()
    // does.
    bemenetVisszaadasa();
    emit bezarult();
}

} // namespace vod::gui
