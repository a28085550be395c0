#include "view/KepFelirat.h"

#include <QPainter>
#include <QStyle>

namespace vod::gui {

void KepFelirat::paintEvent(QPaintEvent* e) {
    const QPixmap kep = pixmap();
    if (isEnabled() || kep.isNull()) {
        QLabel::paintEvent(e);
        return;
    }
    // Where the enabled label puts it, as it is.
    QPainter p(this);
    style()->drawItemPixmap(&p, contentsRect(), QStyle::visualAlignment(layoutDirection(), alignment()), kep);
}

} // namespace vod::gui
