#pragma once
// The search dialog: a category, optionally one object number of it, and whether the hits
// are added to those of the search before. Created once, hidden, and kept for the whole run,
// so its choices stay from one opening to the next.

#include "view/Parbeszedablak.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace vod {
struct Nevlista;
}

namespace vod::gui {

// What the dialog sees of its owner: the window it opens over (disabled meanwhile), the
// widget that takes the focus back when it closes, the name list, and the error message box.
struct KeresesKornyezet {
    QWidget* foablak = nullptr;
    QWidget* visszaFokusz = nullptr;
    const Nevlista* nevlista = nullptr;
    std::function<void(QWidget* szulo, const QString& szoveg)> hibaUzenet;
};

class TKereses : public Parbeszedablak {
    Q_OBJECT
public:
    explicit TKereses(KeresesKornyezet kornyezet);
    // Opens over the main window, which takes no input meanwhile.
    void megnyitas() { megnyitasFolott(); }
    // The search again with the choices as they stand, as the search button gives it (a
    // running search after a setting that changes its pictures).
    void ujraKereses() { KeresClick(); }

signals:
    // The search with these choices: category c, number n (0: any), added to the hits of
    // before when plusz.
    void keresesValasztva(int c, long n, bool plusz);

protected:
    void showEvent(QShowEvent* e) override; // FormShow: centred over the main window
    void hideEvent(QHideEvent* e) override; // however it is closed: FormClose

private:
    void KerTipusChange();
    void KeresClick();
    void MegsemClick() { close(); }
    void FormClose();

    QComboBox* KerTipus = nullptr;
    QComboBox* KerSzam = nullptr;
    QPushButton* Keres = nullptr;
    QPushButton* Megsem = nullptr;
    QCheckBox* Plusz = nullptr;
    KeresesKornyezet k_;
};

} // namespace vod::gui
