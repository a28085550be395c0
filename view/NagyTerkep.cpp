/*
 * Paints one of four stored pictures, picked by the mode, stretched over the widget with the view
 * rectangle outlined on top. Each setter stores its value and asks for a repaint, so several calls
 * in a row can end in one paint. Mouse events go out through callbacks, and an unset one is
 * skipped.
 */
#include "view/NagyTerkep.h"

#include <QMouseEvent>
#include <QPainter>

namespace vod::gui {

NagyTerkep::NagyTerkep(QWidget* szulo) : QWidget(szulo) {
    setObjectName(QStringLiteral("TerkepFedo"));
    setMouseTracking(true);
    // Qt then erases nothing beforehand, so the black fill in paintEvent must cover the whole
    // widget, even with no picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void NagyTerkep::kepekBeallitasa(QImage szines, QImage fekete, QImage talalatok) {
    szines_ = std::move(szines);
    fekete_ = std::move(fekete);
    talalatok_ = std::move(talalatok);
    update();
}

void NagyTerkep::korKepBeallitasa(QImage kor) {
    kor_ = std::move(kor);
    update();
}

void NagyTerkep::mutat(Mod m) {
    mod_ = m;
    update();
}

void NagyTerkep::kurzorBeallitasa(const QRect& r) {
    kurzor_ = r;
    update();
}

const QImage& NagyTerkep::lathatoKep() const {
    switch (mod_) {
    case Mod::Fekete: return fekete_;
    case Mod::Talalatok: return talalatok_;
    case Mod::Kor: return kor_;
    case Mod::Szines: break;
    }
    return szines_;
}

void NagyTerkep::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    if (const QImage& kep = lathatoKep(); !kep.isNull()) p.drawImage(rect(), kep);
    if (kurzor_.width() > 0 && kurzor_.height() > 0) {
        p.setPen(QColor(255, 255, 255));
        p.setBrush(Qt::NoBrush);
        // A one-pixel pen draws one pixel past the given size, so a 10 x 5 rectangle is passed as
        // 9 x 4.
        p.drawRect(kurzor_.adjusted(0, 0, -1, -1));
    }
}

void NagyTerkep::mouseMoveEvent(QMouseEvent* e) {
    if (egerMozgas) egerMozgas(static_cast<int>(e->position().x()), static_cast<int>(e->position().y()));
}

void NagyTerkep::mousePressEvent(QMouseEvent*) {
    if (egerLe) egerLe();
}

} // namespace vod::gui
