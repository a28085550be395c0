#pragma once
// The search by name: a text field and, below it, every object and region name of the name
// list that holds the text typed, with its category and how many cells of the map hold it.
// The row chosen is handed back to the owner, which searches for it as the search dialog
// would. Created once and kept for the whole run, so its text and its tick stay from one
// opening to the next.

#include "view/Parbeszedablak.h"

#include <cstddef>
#include <functional>
#include <vector>

class QCheckBox;
class QLineEdit;
class QTreeView;

namespace vod {
class NevKereso;
}

namespace vod::gui {

class NevListaModell;

// What the dialog sees of its owner: the window it opens over (disabled meanwhile), the widget
// that takes the focus back when it closes, and the rows of the name list with the counts of
// the map as it stands (the owner counts them once per change of the map).
struct NevKeresesKornyezet {
    QWidget* foablak = nullptr;
    QWidget* visszaFokusz = nullptr;
    std::function<const NevKereso&()> kereso;
};

class TNevKereses : public Parbeszedablak {
    Q_OBJECT
public:
    explicit TNevKereses(NevKeresesKornyezet kornyezet);
    ~TNevKereses() override;

    // Opens over the main window with the rows of the text as the map stands now, the text
    // selected for typing over.
    void megnyitas();

signals:
    // The row chosen: an object of category kategoria (1..17) and number szam, or the region
    // of id szam (kategoria 0); added to the hits of before when plusz.
    void nevValasztva(int kategoria, int szam, bool plusz);

protected:
    bool eventFilter(QObject* o, QEvent* e) override; // Enter, and the list's keys in the field
    void hideEvent(QHideEvent* e) override;

private:
    void szures();     // the rows of the text typed
    void valasztas();  // Enter: the chosen row, else the first; nothing without a row
    void sorValasztas(int sor);

    QLineEdit* NevSzoveg = nullptr;
    QTreeView* NevLista = nullptr;
    QCheckBox* NevPlusz = nullptr;
    NevListaModell* modell_ = nullptr;
    NevKeresesKornyezet k_;
};

} // namespace vod::gui
