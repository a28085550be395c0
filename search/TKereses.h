#pragma once
// The search dialog: a category, optionally one object number of it, and whether the hits
// are added to those of the search before. Created once, hidden, and kept for the whole run,
// so its choices stay from one opening to the next.

#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace vod::gui {

class TMain;

class TKereses : public QDialog {
    Q_OBJECT
public:
    explicit TKereses(TMain& foablak);

    QComboBox* KerTipus = nullptr;
    QComboBox* KerSzam = nullptr;
    QPushButton* Keres = nullptr;
    QPushButton* Megsem = nullptr;
    QCheckBox* Plusz = nullptr;

    void KerTipusChange();
    void KeresClick();
    void MegsemClick() { close(); }

protected:
    void showEvent(QShowEvent* e) override; // FormShow: centred over the main window
    void hideEvent(QHideEvent* e) override; // however it is closed: FormClose

private:
    void FormClose();
    TMain& foablak_;
};

} // namespace vod::gui
