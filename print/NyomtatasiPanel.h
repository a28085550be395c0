#pragma once
// The print panel: the printer and its resolution, the size of the section in cells, whether
// unknown cells are marked and the objects printed, and the buttons to print, to cancel and to
// set up the printer. It opens over the top-left of the map, which takes no input meanwhile.
// Created once, hidden, and kept for the whole run, so its check boxes keep their state.

#include "print/core/Nyomtatas.h"

#include <QFrame>

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace vod::gui {

// What the panel sees of its owner: the window it sits in (a child of it rather than of the
// map, so it stays usable while the map is disabled), the map area that takes no input while
// it is open, and the widget that takes the focus back when it closes.
struct NyomtatasiPanelKornyezet {
    QWidget* foablak = nullptr;
    QWidget* terkep = nullptr;
    QWidget* visszaFokusz = nullptr;
};

class NyomtatasiPanel : public QFrame {
    Q_OBJECT
public:
    explicit NyomtatasiPanel(NyomtatasiPanelKornyezet kornyezet);

    // The printer's resolution in dots per inch and its name, as the panel shows them.
    void felbontasMutatasa(int dpi);
    void nyomtatoMutatasa(const QString& nev);
    // The printer setup has been accepted and the print pictures are being enlarged.
    void kepekBeallitasa();
    // Opens with the section's size starting over at 29 x 42 columns and rows, the map
    // disabled, the print button focused.
    void megnyitas();
    // Closes and gives the map its input back.
    void bezaras();
    // The three buttons, off while a page is being printed.
    void gombokEngedelyezese(bool be);
    // The panel's choices: the section's size and the two check boxes; the rest of the
    // settings is left as it comes.
    NyomtatasiBeallitas valasztas() const;

signals:
    void nyomtatasKert();  // "Nyomtatás"
    void megsemKert();     // "Mégsem"
    void beallitasKert();  // "Nyomtató beállítása"

private:
    NyomtatasiPanelKornyezet k_;
    QLabel* PFelirat1 = nullptr;
    QLabel* PFelirat2 = nullptr;
    QCheckBox* PCheck1 = nullptr;
    QCheckBox* PCheck2 = nullptr;
    QSpinBox* PX = nullptr;
    QSpinBox* PY = nullptr;
    QPushButton* PButton1 = nullptr;
    QPushButton* PButton2 = nullptr;
    QPushButton* PButton3 = nullptr;
};

} // namespace vod::gui
