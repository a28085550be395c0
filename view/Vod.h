#pragma once
// The map grid: 840 x 128 cells of 39 x 39 pixels with 1-pixel light-grey lines, black
// background, no scroll bars. It keeps a backing image of its visible cells; the owner paints
// cells into it through the cell painter (MezoRajzolas) and the grid shows the image.

#include "model/MezoRecord.h"
#include "view/core/Navigacio.h"
#include "view/core/RacsMeret.h"

#include <QImage>
#include <QWidget>

#include <functional>

namespace vod::gui {

class Vod : public QWidget {
    Q_OBJECT
public:
    static constexpr QRgb VonalSzin = 0xFFC0C0C0; // the light-grey grid lines

    explicit Vod(QWidget* szulo = nullptr);

    // Paints cell (x, y) with its tile into the given painter at the cell's top-left corner.
    std::function<void(int x, int y, bool terepIs)> cellaRajzolo;
    // Paints all visible cells, columns x0..x1-1 and rows y0..y1-1, with their tiles in one go
    // (a full repaint), each cell's whole 39 x 39 square and, beside each of its pixel rows,
    // the grid line's pixel right of it (VonalSzin), where that lies within the grid: the
    // grid paints only the line rows and the margin, so each pixel is written once. Without it
    // the grid paints everything black and calls cellaRajzolo cell by cell.
    std::function<void(int x0, int x1, int y0, int y1)> cellakRajzolo;
    // Runs before the grid's own key handling; true when the key was consumed.
    std::function<bool(QKeyEvent*)> billentyuLe;
    std::function<void(QKeyEvent*)> billentyuFel;
    std::function<void(int x, int y)> egerMozgas;   // grid pixels
    std::function<void()> duplaKattintas;
    std::function<void()> jobbKattintas;
    // Every change of the cursor cell and every click on a cell.
    std::function<void()> kattintas;

    int Col() const { return col_; }
    int Row() const { return row_; }
    int LeftCol() const { return leftCol_; }
    int TopRow() const { return topRow_; }
    int lathatoOszlopok() const { return (width() + 1) / Racs; }
    int lathatoSorok() const { return (height() + 1) / Racs; }

    // Moves the cursor; the cell left and the cell reached are redrawn and the move reported.
    // Values outside the map are clamped to it. The view does not follow.
    void setCol(int c);
    void setRow(int r);
    void setLeftCol(int c);
    void setTopRow(int r);
    // Moves the cursor and makes the view follow so that the cursor stays visible.
    void kurzorKovetessel(int c, int r);

    // The rectangle of cell (x, y) in grid pixels when it is visible.
    bool cellaTeglalap(int x, int y, QRect& r) const;
    // The backing image the cell painter draws into.
    QImage& hatter() { return hatter_; }
    // Redraws every visible cell with its tile.
    void teljesUjrarajzolas();
    // Schedules the screen update of one painted rectangle.
    void frissit(const QRect& r) { update(r); }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void keyReleaseEvent(QKeyEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    bool focusNextPrevChild(bool) override { return false; }

private:
    void kurzorAthelyezes(int c, int r);
    // Shows the view state u: a moved view redraws every visible cell, a cursor move within
    // the view only the cell left and the cell reached. The move is reported when the cursor
    // moved, and also when a page (lapozas) moved the view by rows.
    void nezetMutatas(const NezetAllapot& u, bool lapozas);
    void racsRajzolas(int cellaOszlopok, int cellaSorok); // leaves that many cells unpainted
    int col_ = 0, row_ = 0, leftCol_ = 0, topRow_ = 0;
    QImage hatter_;
};

} // namespace vod::gui
