#pragma once
// The cell edit dialog: terrain, known flag, region and the 20 object slots of the cursor cell
// at once, objects and regions chosen by name from the name list. Created once, after the name
// list is read, hidden, and reused; every opening shows the cursor cell afresh.

#include "model/MezoRecord.h"

#include "view/Parbeszedablak.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QImage;
class QLabel;
class QPushButton;
class QTimer;

namespace vod {
struct Nevlista;
}

namespace vod::gui {

struct KepLista;

// A cell and where it lies.
struct HelyesMezo {
    int x = 0, y = 0;
    MezoRecord mezo{};
};

// What the dialog sees of its owner: the window it opens over (disabled meanwhile), the
// widget that takes the focus back when it closes, the name list, the cursor cell and the
// tile sets of the moment.
struct ModositasKornyezet {
    QWidget* foablak = nullptr;
    QWidget* visszaFokusz = nullptr;
    const Nevlista* nevlista = nullptr;  // read once, at creation
    std::function<HelyesMezo()> kurzorMezo;
    std::function<const KepLista&(bool jelolt)> mezokep; // plain or marked tiles
};

class TModositas : public Parbeszedablak {
    Q_OBJECT
public:
    explicit TModositas(ModositasKornyezet kornyezet);

    // The grid's double click: the main window takes no input until the dialog closes.
    void megnyitas();

signals:
    // OK: the cell at (x, y) is to become m. Sent after the dialog has closed.
    void mezoIrva(int x, int y, const vod::MezoRecord& m);

protected:
    void showEvent(QShowEvent* e) override; // FormShow
    void done(int eredmeny) override;       // every close (buttons, Esc, close box): FormClose
    void keyPressEvent(QKeyEvent* e) override; // Enter presses the focused button only

private:
    // The one way tests reach the chosen terrain and the blink (tests/gui/Kornyezet.h).
    friend struct TModositasTesztHozzaferes;

    void MTClick(int j);
    void KChange(int i); // a category chosen by the user in K[i]
    void VIsmertClick();
    void VB1Click();
    void VB2Click();
    void ESCClick();
    void TimerTimer();
    void FormCreate();
    void FormShow();
    void FormClose();
    void csempe(int j, bool jelolt); // tile j with its plain or its marked picture
    void szamLista(int i, int c, int n);

    std::uint8_t ValasztottTerep = 0;

    QLabel* Val1 = nullptr;
    QLabel* Val3 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* MT[25] = {}; // MT[j]: the tile of terrain j
    QComboBox* KT = nullptr;
    QCheckBox* VIsmert = nullptr;
    QPushButton* VB1 = nullptr;
    QPushButton* VB2 = nullptr;
    // Slot i (1..20) is K[i] with KS[i]; index 0 is unused, so the numbers match the names.
    QComboBox* K[21] = {};
    QComboBox* KS[21] = {};
    QTimer* Timer = nullptr;
    ModositasKornyezet k_;
    bool villogasFazis_ = false;
    std::vector<std::string> tajTetelek_; // the region items as cp1250, to find the cell's region
};

} // namespace vod::gui
