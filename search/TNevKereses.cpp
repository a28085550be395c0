/*
 * Lets the user pick an object or region by typing part of its name. Each change of the text asks
 * the owner's NevKereso for the matching row numbers and puts them into a table model, which the
 * list view reads cell by cell. Enter or a double click turns a list row back into its category
 * and number, emits them and closes the dialog. The model keeps only row numbers and a pointer, so
 * they are valid just as long as the owner's rows stay as they were when filtered; each opening
 * therefore filters again before the window is shown.
 */
#include "search/TNevKereses.h"

#include "model/Nevlista.h"
#include "search/core/NevKereses.h"
#include "view/Ablakok.h"
#include "view/Szoveg.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTreeView>
#include <QVBoxLayout>

namespace vod::gui {

// The rows found for the text, as the list shows them: name, category, cells. A new text puts
// a new set of row numbers in place; the rows themselves stay in the owner's NevKereso.
class NevListaModell : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Pointer and row numbers are swapped together inside one reset, as the numbers mean nothing
    // for another row set. The reset also clears the view's current row, so after new text Enter
    // takes the first row again.
    void beallitas(const NevKereso* kereso, std::vector<std::size_t> sorok) {
        beginResetModel();
        kereso_ = kereso;
        sorok_ = std::move(sorok);
        endResetModel();
    }
    // Goes from list row to owner's row: with sorok_ = {4, 9}, row 1 gives sorok()[9] and row 2
    // gives null. Null also covers an empty list and the time before the first filtering.
    const NevSor* sor(int i) const {
        if (!kereso_ || i < 0 || static_cast<std::size_t>(i) >= sorok_.size()) return nullptr;
        return &kereso_->sorok()[sorok_[static_cast<std::size_t>(i)]];
    }

    // A valid parent has no rows, which keeps the tree view a flat list.
    int rowCount(const QModelIndex& p = {}) const override {
        return p.isValid() ? 0 : static_cast<int>(sorok_.size());
    }
    int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : 3; }
    QVariant data(const QModelIndex& i, int szerep) const override {
        const NevSor* s = sor(i.row());
        if (!s) return {};
        if (szerep == Qt::TextAlignmentRole && i.column() == 2)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        if (szerep != Qt::DisplayRole) return {};
        switch (i.column()) {
        case 0: return qtSzoveg(s->nev);
        // Regions get a fixed word; the category table is indexed for objects only.
        case 1:
            return s->taj() ? QStringLiteral("tájegység")
                            : QString::fromUtf8(KategoriaRovidNevek()[static_cast<std::size_t>(s->kategoria)]);
        default: return static_cast<qulonglong>(s->mezok);
        }
    }
    QVariant headerData(int oszlop, Qt::Orientation o, int szerep) const override {
        if (o != Qt::Horizontal || szerep != Qt::DisplayRole) return {};
        switch (oszlop) {
        case 0: return QStringLiteral("Név");
        case 1: return QStringLiteral("Kategória");
        default: return QStringLiteral("Mezők");
        }
    }

private:
    // Not owned; null until the first filtering.
    const NevKereso* kereso_ = nullptr;
    std::vector<std::size_t> sorok_;
};

// The base class reads the two widgets before kornyezet is moved into k_, since bases are
// initialised ahead of members.
TNevKereses::TNevKereses(NevKeresesKornyezet kornyezet)
    : Parbeszedablak(kornyezet.foablak, kornyezet.visszaFokusz,
                     Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      k_(std::move(kornyezet)) {
    setObjectName(QStringLiteral("TNevKereses"));
    setWindowTitle(QStringLiteral("Keresés név szerint"));
    setFont(QFont(QStringLiteral("Arial"), 8));
    resize(420, 360);

    NevSzoveg = new QLineEdit(this);
    NevSzoveg->setObjectName(QStringLiteral("NevSzoveg"));
    connect(NevSzoveg, &QLineEdit::textChanged, this, [this] { szures(); });

    modell_ = new NevListaModell(this);
    NevLista = new QTreeView(this);
    NevLista->setObjectName(QStringLiteral("NevLista"));
    NevLista->setModel(modell_);
    NevLista->setRootIsDecorated(false);
    NevLista->setUniformRowHeights(true);
    NevLista->setItemsExpandable(false);
    NevLista->setAllColumnsShowFocus(true);
    NevLista->setSelectionMode(QAbstractItemView::SingleSelection);
    NevLista->setSelectionBehavior(QAbstractItemView::SelectRows);
    NevLista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    NevLista->header()->setStretchLastSection(false);
    // The name column takes the width left over; with the last section's stretching off, the count
    // column keeps its own.
    NevLista->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    NevLista->header()->setSectionResizeMode(1, QHeaderView::Interactive);
    NevLista->header()->setSectionResizeMode(2, QHeaderView::Interactive);
    NevLista->header()->resizeSection(1, 120);
    NevLista->header()->resizeSection(2, 56);
    NevLista->header()->setSectionsMovable(false);
    connect(NevLista, &QTreeView::doubleClicked, this, [this](const QModelIndex& i) { sorValasztas(i.row()); });

    NevPlusz = new QCheckBox(QStringLiteral("Az eddigi kereséshez hozzaadódjon az eredmény"), this);
    NevPlusz->setObjectName(QStringLiteral("NevPlusz"));

    auto* elrendezes = new QVBoxLayout(this);
    elrendezes->setContentsMargins(8, 8, 8, 8);
    elrendezes->setSpacing(6);
    elrendezes->addWidget(NevSzoveg);
    elrendezes->addWidget(NevLista, 1);
    elrendezes->addWidget(NevPlusz);

    // Keys reach the focused child first, so both the field and the list are watched.
    NevSzoveg->installEventFilter(this);
    NevLista->installEventFilter(this);
    setTabOrder(NevSzoveg, NevLista);
    setTabOrder(NevLista, NevPlusz);
    kilepesBillentyu(*this, [this] { close(); });
}

TNevKereses::~TNevKereses() = default;

void TNevKereses::megnyitas() {
    szures(); // the counts may have changed since the last opening
    megnyitasFolott();
    kozepreFolott();
    NevSzoveg->setFocus();
    NevSzoveg->selectAll();
}

void TNevKereses::szures() {
    const NevKereso& k = k_.kereso();
    modell_->beallitas(&k, k.szures(NevSzoveg->text().toStdString()));
}

// Without a current row this asks for row 0, which sorValasztas ignores when the list is empty.
void TNevKereses::valasztas() {
    const QModelIndex i = NevLista->currentIndex();
    sorValasztas(i.isValid() ? i.row() : 0);
}

void TNevKereses::sorValasztas(int sor) {
    const NevSor* s = modell_->sor(sor);
    if (!s) return;
    // Copied before the signal: s points into the owner's rows, which a receiver might rebuild.
    const int kategoria = s->kategoria, szam = s->szam;
    emit nevValasztva(kategoria, szam, NevPlusz->isChecked());
    close();
}

bool TNevKereses::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress && (o == NevSzoveg || o == NevLista)) {
        auto* k = static_cast<QKeyEvent*>(e);
        switch (k->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: valasztas(); return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            // The field passes the list's moving keys on, so that a row is chosen without
            // leaving the text; the first Down chooses the first row.
            if (o == NevSzoveg && modell_->rowCount() > 0) {
                // The event sent on passes through this filter again, now with o as NevLista, so
                // it falls to the break and reaches the list instead of looping.
                if (!NevLista->currentIndex().isValid()) NevLista->setCurrentIndex(modell_->index(0, 0));
                else QApplication::sendEvent(NevLista, e);
                return true;
            }
            // Keys pressed in the list itself, or in the field above an empty list, take their
            // normal course.
            break;
        default: break;
        }
    }
    return Parbeszedablak::eventFilter(o, e);
}

// Runs for a choice and a cancel alike, so the main window gets its input back either way.
void TNevKereses::hideEvent(QHideEvent* e) {
    QDialog::hideEvent(e);
    bemenetVisszaadasa();
}

} // namespace vod::gui
