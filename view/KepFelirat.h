#pragma once
// A label that shows a picture of the map or the cell (the compass, a tile, an object row): its
// picture keeps its own colours while the window is disabled, where a plain label would draw
// it in the disabled look and grass would look like rock.

#include <QLabel>

namespace vod::gui {

class KepFelirat : public QLabel {
    Q_OBJECT
public:
    explicit KepFelirat(QWidget* szulo) : QLabel(szulo) {}

protected:
    void paintEvent(QPaintEvent* e) override;
};

} // namespace vod::gui
