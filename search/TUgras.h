#pragma once
// The go-to dialog: a column and a row typed in, checked against the map's size, and the
// cell handed back to the owner. Created once and kept for the whole run.

#include "view/Parbeszedablak.h"

#include <functional>
#include <optional>

class QLineEdit;
class QPushButton;

namespace vod::gui {

// The number typed into a field when it is a whole decimal number in 0..max, with blanks
// around it allowed; nothing otherwise.
std::optional<int> UgrasSzam(const QString& szoveg, int max);

// What the dialog sees of its owner: the window it opens over (disabled meanwhile), the
// widget that takes the focus back when it closes, and the error message box.
struct UgrasKornyezet {
    QWidget* foablak = nullptr;
    QWidget* visszaFokusz = nullptr;
    std::function<void(QWidget* szulo, const QString& szoveg)> hibaUzenet;
};

class TUgras : public Parbeszedablak {
    Q_OBJECT
public:
    explicit TUgras(UgrasKornyezet kornyezet);

    // Opens over the main window with the cursor cell in the fields, the column's text
    // selected for typing over.
    void megnyitas(int col, int row);

signals:
    void ugrasValasztva(int col, int row);

protected:
    void hideEvent(QHideEvent* e) override;

private:
    // Enter: both fields checked; a refused one keeps the dialog open with its text selected.
    void UgrasClick();
    // The number in the field when it lies in 0..max; else the message and nothing.
    bool mezoErtek(QLineEdit* mezo, int max, const QString& uzenet, int& ertek);

    QLineEdit* UgrasOszlop = nullptr;
    QLineEdit* UgrasSor = nullptr;
    QPushButton* UgrasGomb = nullptr;
    QPushButton* Megsem = nullptr;
    UgrasKornyezet k_;
};

} // namespace vod::gui
