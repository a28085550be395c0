#pragma once
// The overview picture of the whole map with the view rectangle. It is given the pictures of
// every mode and told which to show, stretches that picture to its size, and turns mouse
// events into overview pixels. The pictures themselves are built by NagyTerkepKepek.

#include <QImage>
#include <QWidget>

#include <functional>

namespace vod::gui {

class NagyTerkep : public QWidget {
    Q_OBJECT
public:
    // What the overview shows: the colour picture, the black one (black but the cells of
    // terrain 1 and 6, in their colours), or the hit picture of a search (hits white on one of
    // the two), or the age picture (each cell by the age of its date).
    enum class Mod { Szines, Fekete, Talalatok, Kor };

    explicit NagyTerkep(QWidget* szulo = nullptr);

    // The pictures of the three modes, 840 x 128 each. The mode stays.
    void kepekBeallitasa(QImage szines, QImage fekete, QImage talalatok);
    void korKepBeallitasa(QImage kor); // the age picture, 840 x 128; the mode stays
    void mutat(Mod m);
    void kurzorBeallitasa(const QRect& r); // the view rectangle, in widget pixels

    Mod mod() const { return mod_; }
    const QImage& szines() const { return szines_; }
    const QImage& fekete() const { return fekete_; }
    const QImage& talalatok() const { return talalatok_; }
    const QImage& kor() const { return kor_; }
    const QImage& lathatoKep() const; // the picture of the mode
    QRect kurzor() const { return kurzor_; }

    std::function<void(int x, int y)> egerMozgas; // TerkepFedoMouseMove
    std::function<void()> egerLe;                 // TerkepFedoMouseDown

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mousePressEvent(QMouseEvent*) override;

private:
    QImage szines_, fekete_, talalatok_, kor_;
    Mod mod_ = Mod::Szines;
    QRect kurzor_;
};

} // namespace vod::gui
