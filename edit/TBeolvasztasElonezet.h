#pragma once
// The merge preview's window: the change line of the merge computed into a copy of the map,
// what it would change in the cell under the cursor, and its three answers. It does not block
// the main window; the owner keeps the copy, shows the cells as hits, applies the merge and
// frees the copy when the window closes.

#include "view/Parbeszedablak.h"

#include <QRect>

#include <functional>
#include <vector>

class QLabel;
class QPushButton;

namespace vod {
struct ElonezetCella;
}

namespace vod::gui {

struct KepLista;

struct ElonezetKornyezet {
    QWidget* foablak = nullptr;      // the main window it stands beside
    QWidget* visszaFokusz = nullptr; // takes the focus when it closes
    std::function<const KepLista&()> mezokep; // the tile set in use, asked at every showing
    // What its first showing must not hide when it has to stand over the main window, in
    // global coordinates: the cursor cell and the side panel's compass, tile and object rows.
    std::function<std::vector<QRect>()> szabadon;
};

class TBeolvasztasElonezet : public Parbeszedablak {
    Q_OBJECT
public:
    explicit TBeolvasztasElonezet(ElonezetKornyezet kornyezet);

    // Shows the window beside the main window, which keeps its input. reszIs: "Csak a látható
    // részen" is offered (the merges); without it only "Beolvasztás" and "Mégsem" are.
    void megnyitas(const QString& valtozasSor, bool reszIs = true);
    // What the merge would change in cell (x, y); a cell it leaves gets the line that says so.
    void cellaMutatasa(int x, int y, const ElonezetCella& c);

signals:
    // "Beolvasztás" (the whole map) or "Csak a látható részen" (csakLathato).
    void alkalmazasValasztva(bool csakLathato);
    // The window closed, by whatever way: the preview ends.
    void bezarult();

protected:
    void hideEvent(QHideEvent* e) override;

private:
    QLabel* ValtozasSor = nullptr;
    QLabel* CellaCim = nullptr;
    QLabel* TerepSzoveg = nullptr;
    QLabel* TerepElotte = nullptr;
    QLabel* TerepNyil = nullptr;
    QLabel* TerepUtana = nullptr;
    QLabel* Reszletek = nullptr;
    QPushButton* Beolvasztas = nullptr;
    QPushButton* CsakLathato = nullptr;
    QPushButton* Megsem = nullptr;
    ElonezetKornyezet k_;
    bool elhelyezve_ = false;
};

} // namespace vod::gui
