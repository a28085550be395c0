#pragma once
// A status line label that may be given less width than its text needs: it keeps its text
// whole (what it shows is still its text()), paints it cut with "…" at the width it has, and
// shows the whole text as its hover hint while cut.

#include <QLabel>

#include <optional>

namespace vod::gui {

class VagottFelirat : public QLabel {
    Q_OBJECT
public:
    explicit VagottFelirat(QWidget* szulo);

    // The most width the label takes (none: its whole text); it takes it at once, and keeps to
    // it when its text is set and sized again.
    void szelessegKorlat(std::optional<int> korlat);
    // The width its whole text needs.
    int teljesSzelesseg() const { return QLabel::sizeHint().width(); }
    bool vagott() const { return width() < teljesSzelesseg(); }
    // The hover hint after a new text: the whole text while cut, else none.
    void tippFrissites();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    std::optional<int> korlat_;
};

} // namespace vod::gui
