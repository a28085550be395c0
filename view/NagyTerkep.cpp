#include "view/NagyTerkep.h"

#include <QMouseEvent>
#include <QPainter>

namespace vod::gui {

NagyTerkep::NagyTerkep(QWidget* szulo) : QWidget(szulo) {
    setObjectName(QStringLiteral("TerkepFedo"));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void NagyTerkep::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    const QRect cel(0, 0, width(), height());
    if (TerkepBlackLathato && !Terkep_black.isNull()) p.drawImage(cel, Terkep_black);
    if (TerkepLathato && !Terkep.isNull()) p.drawImage(cel, Terkep);
    if (Terkep2Lathato && !Terkep2.isNull()) p.drawImage(cel, Terkep2);
    if (Kurzor.width() > 0 && Kurzor.height() > 0) {
        p.setPen(QColor(255, 255, 255));
        p.setBrush(Qt::NoBrush);
        p.drawRect(Kurzor.adjusted(0, 0, -1, -1));
    }
}

void NagyTerkep::mouseMoveEvent(QMouseEvent* e) {
    if (egerMozgas) egerMozgas(static_cast<int>(e->position().x()), static_cast<int>(e->position().y()));
}

void NagyTerkep::mousePressEvent(QMouseEvent*) {
    if (egerLe) egerLe();
}

} // namespace vod::gui
