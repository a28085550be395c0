#pragma once
// The overview picture of the whole map with the view rectangle. It shows the three
// pictures stacked (black, colour, hit picture) as their visibility says, stretched to
// scale, and turns mouse events into overview pixels.

#include <QImage>
#include <QWidget>

#include <functional>

namespace vod::gui {

class NagyTerkep : public QWidget {
    Q_OBJECT
public:
    explicit NagyTerkep(QWidget* szulo = nullptr);

    QImage Terkep, Terkep_black, Terkep2; // 840 x 128 each
    bool TerkepLathato = true, TerkepBlackLathato = false, Terkep2Lathato = false;
    QRect Kurzor; // in widget pixels

    std::function<void(int x, int y)> egerMozgas; // TerkepFedoMouseMove
    std::function<void()> egerLe;                 // TerkepFedoMouseDown

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
};

} // namespace vod::gui
