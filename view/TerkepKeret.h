#pragma once
// The frame of the map, the main window's central panel: the rulers above and left of the
// map area, the status line below it and the side panel right of it. It shows what it is given
// (the grid position, the cursor cell, the tile set, the name list, the text of the hit
// stepping) and lays its parts out around the map area, which is its owner's: the owner puts
// the grid and the overview into the place the frame leaves.

#include "view/VagottFelirat.h"
#include "view/core/Nagyitas.h"

#include <QWidget>

#include <cstdint>
#include <iterator>
#include <optional>
#include <vector>

class QLabel;

namespace vod {
struct MezoRecord;
struct NezetAllapot;
struct Nevlista;
} // namespace vod

namespace vod::gui {

struct KepLista;

// A plain black panel, as the map area is built of.
QWidget* feketePanel(QWidget* szulo, const char* nev);

class TerkepKeret : public QWidget {
    Q_OBJECT
public:
    // The names of objects and regions come from nevlista, which lives as long as the frame.
    TerkepKeret(QWidget* szulo, const Nevlista& nevlista);

    // Lays the rulers, the status line and the side panel (when shown) out in the frame's
    // present size; gives the place left for the map area.
    QRect elrendezes();
    // Shows the side panel when hidden, hides it when shown; the owner lays out again.
    void oldalpanelValtas();
    // The ruler labels for the whole visible columns and rows only (at 100 %: below it the
    // level's labels show themselves).
    void vonalzokLathatosaga(int oszlopok, int sorok);
    // The grid's zoom level and its visible columns and rows, told by every layout: below
    // 100 % the rulers label every column and row whose number divides by the level's step,
    // each over (beside) the middle of its cell, with as many labels as that takes.
    void vonalzoSzint(Nagyitas n, int oszlopok, int sorok);

    // The rulers from the grid's top-left visible cell and its level; the cursor's cell over
    // the compass.
    void vonalzoFrissites(const NezetAllapot& n);
    // The status line and the compass tiles for the cursor cell m, its tile from mezokep; the
    // name of the saved position the view was last put on, if any.
    void allapotFrissites(const MezoRecord& m, const KepLista& mezokep, const std::optional<QString>& pozicio);
    // "Ismeretlen Terület" for an unknown cell, else nothing.
    void ismertFeliratFrissites(const MezoRecord& m);
    // The side panel's 20 object rows for the slots of m.
    void kompPanelFrissites(const MezoRecord& m);
    // Object row i (1..20): category c, number n.
    void kompSorFrissites(int i, std::uint8_t c, std::uint16_t n);
    // The count of the hit stepping ("3. / 17 találat"), at the status line's right end.
    void talalatFeliratIras(const QString& szoveg);

    // The status line's label of the overview's cell under the mouse, which the overview's
    // handlers write and show.
    QLabel* koordinataFelirat() const { return Koordinata; }
    // The side panel's compass, cell tiles and object rows, in global coordinates: what a
    // window standing over the map should leave in sight.
    QRect kompTeglalap() const;

    // The labels of the status line and the side panel have no layout: each takes the size of
    // its text whenever the text is set (the hit count and the position's name no more than the line leaves them).
    static void feliratIras(QLabel* l, const QString& szoveg);

private:
    void feliratKeszites();
    void kompSorKeszites();
    // The labels of the status line keep their places, those up to the date their whole texts;
    // the stepping count takes the room they leave at the line's right end, painted cut where
    // it is too little, and the position's name after the date gives way to it.
    void talalatFeliratHelye();

    const Nevlista& nevlista_;
    QWidget* KoordXPanel = nullptr;
    QWidget* KoordYPanel = nullptr;
    QWidget* KompPanel = nullptr;
    QWidget* EmptyPanel = nullptr;
    QLabel* Iranytu = nullptr;
    // Labels of the status line.
    VagottFelirat* IsmertFelirat = nullptr;
    VagottFelirat* Tajfelirat = nullptr;
    VagottFelirat* Koordinata = nullptr;
    VagottFelirat* DatumFelirat = nullptr;
    VagottFelirat* KoordFelirat = nullptr;
    VagottFelirat* TalalatFelirat = nullptr;
    // Labels of the side panel.
    QLabel* NagyKoord = nullptr;
    QLabel* NK[4] = {};
    QLabel* KompKepek[20] = {};
    QLabel* KompFeliratok[20] = {};
    std::vector<QLabel*> KoordXFeliratok; // one for each of up to 80 visible columns, more below 100 %
    std::vector<QLabel*> KoordYFeliratok; // one for each of up to 36 visible rows, more below 100 %
    // The labels' places at 100 % (as made) or at the level's places; the level and counts of
    // the last layout.
    void vonalzoHelyek(bool szaz);
    void szintFeliratok(const NezetAllapot& n);
    Nagyitas szint_ = Nagyitas::Szaz;
    int szintOszlopok_ = 0, szintSorok_ = 0;
    std::vector<VonalzoFelirat> feliratok_; // kept between refreshes
};

} // namespace vod::gui
