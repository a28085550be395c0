#pragma once
// The map grid: 840 x 128 cells of 39 x 39 pixels with 1-pixel light-grey lines, black
// background, no scroll bars; or, at a smaller zoom level, cells of that level's pitch
// (RacsMeret.h). A grid larger than the map shows it at its top left, black beyond. It keeps a backing image of its visible cells and paints the
// cells into it itself with the cell painter (MezoRajzolas), from the drawing state its owner
// gives it, and shows the image.

#include "model/MezoRecord.h"
#include "view/rajz/MezoRajzolas.h"
#include "view/core/Frissites.h"
#include "view/core/Nagyitas.h"
#include "view/core/Navigacio.h"
#include "view/core/RacsMeret.h"

#include <QImage>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace vod::gui {

class Vod : public QWidget {
    Q_OBJECT
public:
    static constexpr QRgb VonalSzin = 0xFFC0C0C0; // the light-grey grid lines

    explicit Vod(QWidget* szulo = nullptr);

    // What the cells are painted from: the map, the fog and hit planes, the search display
    // and its blink phase, the icon filter, the tile sets and whether the cursor blinks. Asked
    // anew for every paint; the grid adds its own cursor and the blink phase of its frame.
    // Without it the grid shows only its black cells and grey lines.
    std::function<RajzolasiAllapot()> rajzolasiForras;
    // Runs before the grid's own key handling; true when the key was consumed.
    std::function<bool(QKeyEvent*)> billentyuLe;
    std::function<void(QKeyEvent*)> billentyuFel;
    std::function<void(int x, int y)> egerMozgas;   // grid pixels
    std::function<void()> duplaKattintas;
    std::function<void()> jobbKattintas;
    // Every change of the cursor cell and every click on a cell.
    std::function<void()> kattintas;
    // Home or End moved the view and left the cursor where it was (a move of the cursor is
    // reported through kattintas).
    std::function<void()> csakNezetMozdult;
    // Ctrl and the wheel: `lepes` levels nearer (forwards) or farther (backwards) around the
    // grid pixel hely; the owner lays the grid out for the new level.
    std::function<void(int lepes, QPoint hely)> nagyitasKeres;

    int Col() const { return col_; }
    int Row() const { return row_; }
    int LeftCol() const { return leftCol_; }
    int TopRow() const { return topRow_; }
    Nagyitas szint() const { return szint_; }
    // The whole cells of the grid's size at its level, no more than the map's.
    int lathatoOszlopok() const { return LathatoCellak(width(), szint_, Oszlopok); }
    int lathatoSorok() const { return LathatoCellak(height(), szint_, Sorok); }
    // The map cell under grid pixel (x, y) at the grid's level.
    RacsCella cellaPontban(int x, int y) const { return PontCella(nezet(), x, y); }
    // The whole columns the window's last layout gave the grid, by which Home and End page.
    // Set by the layout only: a size the grid gets otherwise leaves it as it was.
    void setLapozasOszlopok(int n) { lapozasOszlopok_ = n; }

    // The view state: the cursor cell, the top-left visible cell and the zoom level.
    NezetAllapot nezet() const { return {col_, row_, leftCol_, topRow_, szint_}; }
    // Shows the view state n in one step, each value kept on the map: a moved view or another
    // level redraws every visible cell, a cursor move within the view only the cell left and the cell
    // reached; a move of the cursor is reported.
    void nezetBeallitasa(NezetAllapot n);
    // Whether a cursor set from outside brings its cell into view: once the grid is on
    // screen; before that (while the settings are applied at start) the view stays.
    bool kovetes() const { return isVisible(); }
    // The cursor set from outside, its column and then its row (KurzorBeallitas).
    void kurzorBeallitasa(int c, int r);
    // Moves the cursor and makes the view follow so that the cursor stays visible.
    void kurzorKovetessel(int c, int r);

    // The rectangle of cell (x, y) in grid pixels when it is visible.
    bool cellaTeglalap(int x, int y, QRect& r) const;
    // The backing image the cells are painted into: the grid's size times the screen's device
    // pixel ratio, with that ratio.
    QImage& hatter() { return hatter_; }
    // The drawing state of the next paint: the source's, with the cursor and its blink phase.
    RajzolasiAllapot rajzolasiAllapot() const;
    // Paints cell (x, y) into the backing image, when it is visible, and schedules its update.
    // With terepIs the whole cell anew; without it only what lies over its tile, over what is
    // there: the cursor cell's frame then takes its next blink colour.
    void cellaRajzolas(int x, int y, bool terepIs);
    // Redraws every visible cell with its tile: one painter and one drawing state for all of
    // them, each cell's whole square written once with its grid-line pixels beside its rows
    // (the grid itself writes only the line rows and the margin).
    void teljesUjrarajzolas();
    // A change of the map shown as the refresh table's f says: first the cursor to the changed
    // cell, when f moves it there (cellak is then that one cell); then the cells changed
    // (x * 128 + y; those visible, each with its tile) or every visible cell; or nothing.
    void valtozasMutatasa(const Frissites& f, std::span<const std::uint32_t> cellak);
    // Redraws the visible cells flagged in csak with their tiles, each sent to the screen on
    // its own (the hits on a tick of the search display).
    void cellakRajzolasa(const FlagTerkep& csak);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void keyReleaseEvent(QKeyEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void wheelEvent(QWheelEvent*) override;
    bool focusNextPrevChild(bool) override { return false; }

private:
    void kurzorAthelyezes(int c, int r);
    // Shows the view state u: a moved view redraws every visible cell, a cursor move within
    // the view only the cell left and the cell reached. The move is reported when the cursor
    // moved, and also when a page (lapozas) moved the view by rows.
    void nezetMutatas(const NezetAllapot& u, bool lapozas);
    // The wheel and the middle-button drag: the view and the cursor move together by dc
    // columns and dr rows, the move reported as an arrow key's is.
    void eltolas(int dc, int dr);
    void huzasKezdete(QPointF hely);
    // Black, the grid lines of the level within the map's columns and rows from the view's
    // corner, and black beyond; leaves that many cells unpainted.
    void racsRajzolas(int cellaOszlopok, int cellaSorok);
    // The screen's device pixels per grid pixel, a whole number (the program rounds Qt's).
    int arany() const;
    // The backing image has the grid's size at that ratio, so cells can be painted into it.
    bool hatterKesz() const;
    int col_ = 0, row_ = 0, leftCol_ = 0, topRow_ = 0;
    Nagyitas szint_ = Nagyitas::Szaz;
    int nagyitasMaradek_ = 0; // Ctrl+wheel angles short of a notch
    std::vector<QRgb> mintaSor_, teliSor_; // the grid's two kinds of pixel rows, kept between paints
    int lapozasOszlopok_ = 0;
    int gorgetesSorMaradek_ = 0, gorgetesOszlopMaradek_ = 0; // wheel angles short of a notch
    // The middle-button drag: where it started and the whole cells moved since.
    bool huzas_ = false;
    QPointF huzasKezdet_;
    int huzasOszlopok_ = 0, huzasSorok_ = 0;
    bool kurzorFazis_ = false; // the colour the blinking frame takes next: red when true
    QImage hatter_;
};

} // namespace vod::gui
