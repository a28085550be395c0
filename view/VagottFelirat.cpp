/*
 * A label keeps its whole text while a width limit narrows its size hints; painting and the hover
 * hint both follow from comparing the actual width with the unlimited hint.
 */
#include "view/VagottFelirat.h"

#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace vod::gui {

VagottFelirat::VagottFelirat(QWidget* szulo) : QLabel(szulo) {}

void VagottFelirat::szelessegKorlat(std::optional<int> korlat) {
    korlat_ = korlat;
    // The limit must be stored first, since adjustSize reads it through sizeHint. An unchanged
    // size brings no resizeEvent, so the hint is refreshed here too.
    adjustSize();
    tippFrissites();
}

void VagottFelirat::tippFrissites() {
    const QString tipp = vagott() ? text() : QString();
    if (toolTip() != tipp) setToolTip(tipp);
}

QSize VagottFelirat::sizeHint() const {
    QSize s = QLabel::sizeHint();
    // With a text 200 wide, a limit of 120 gives 120 and -5 gives 0.
    if (korlat_) s.setWidth(std::min(s.width(), std::max(0, *korlat_)));
    return s;
}

QSize VagottFelirat::minimumSizeHint() const {
    QSize s = QLabel::minimumSizeHint();
    if (korlat_) s.setWidth(std::min(s.width(), std::max(0, *korlat_)));
    return s;
}

void VagottFelirat::paintEvent(QPaintEvent* e) {
    if (!vagott()) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter p(this);
    const QRect r = contentsRect();
    const QString kurta = fontMetrics().elidedText(text(), Qt::ElideRight, r.width());
    style()->drawItemText(&p, r, QStyle::visualAlignment(layoutDirection(), alignment()), palette(), isEnabled(),
                          kurta, foregroundRole());
}

void VagottFelirat::resizeEvent(QResizeEvent* e) {
    QLabel::resizeEvent(e);
    tippFrissites();
}

} // namespace vod::gui
