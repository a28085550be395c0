#pragma once
// The old cells dialog: how many days a cell's date may lie back before it counts as old, and
// whether the cells without a date count too; the choice is handed back to the owner. Created
// once and kept for the whole run.

#include "search/TUgras.h"
#include "view/Parbeszedablak.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace vod::gui {

// The most days the dialog takes: a hundred years.
inline constexpr int RegiMezokMaxNap = 36500;

class TRegiMezok : public Parbeszedablak {
    Q_OBJECT
public:
    // The owner as the go-to dialog sees it.
    explicit TRegiMezok(UgrasKornyezet kornyezet);

    // Opens over the main window with the days of the last choice selected for typing over.
    void megnyitas();

signals:
    void regiMezokValasztva(int napok, bool datumNelkul);

protected:
    void hideEvent(QHideEvent* e) override;

private:
    // Enter: a day count outside 1..36500 is refused and keeps the dialog open.
    void KeresClick();

    QLineEdit* RegiNapok = nullptr;
    QCheckBox* RegiDatumNelkul = nullptr;
    QPushButton* RegiKeres = nullptr;
    QPushButton* Megsem = nullptr;
    UgrasKornyezet k_;
};

} // namespace vod::gui
