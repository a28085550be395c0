#pragma once
// The overview picture of the whole map with the view rectangle. It builds the pictures of
// every mode from the map when told to (NagyTerkepKepek, AdatKorKep), is told which to show,
// stretches that picture to its size, and turns mouse events into overview pixels.

#include "model/Terkep.h"
#include "view/core/AdatKor.h"
#include "view/core/NagyTerkepKep.h"

#include <QImage>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>

namespace vod::gui {

class NagyTerkep : public QWidget {
    Q_OBJECT
public:
    // What the overview shows: the colour picture, the black one (black but the cells of
    // terrain 1 and 6, in their colours), or the hit picture of a search (hits white on one of
    // the two), or the age picture (each cell by the age of its date).
    enum class Mod { Szines, Fekete, Talalatok, Kor };

    explicit NagyTerkep(QWidget* szulo = nullptr);

    // A build from the map as it is now: the colour and the black picture, the hit picture a
    // copy of the colour one; the age picture with the day ma when kor, else none, so that
    // its hint never tells of a picture built long ago. The mode stays.
    void kepekEpitese(const TerkepAdat& adat, bool kor, std::uint16_t ma);
    // The pictures again from the map as last built, with these hits on the black picture
    // when feketeAlap, else on the colour one, so that the hits lie on the pictures as built.
    // Never built (a start-up that stopped before it): no pictures, the overview stays black.
    void talalatokkal(const FlagTerkep& talalatok, bool feketeAlap);
    // The dates the age picture was last built from; none unless it was built.
    const std::optional<AdatKorForras>& korForras() const { return korForras_; }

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
    std::optional<NagyTerkepForras> forras_; // the map as the pictures were last built
    std::optional<AdatKorForras> korForras_;
    Mod mod_ = Mod::Szines;
    QRect kurzor_;
};

} // namespace vod::gui
