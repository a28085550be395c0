#pragma once
// What the program's two dialogs share: they open over the main window without waiting,
// the main window taking no input meanwhile, and they sit centred over it.

#include <QWidget>

#include <algorithm>

namespace vod::gui {

// Centres the dialog over the main window: half the difference of the sizes, cut toward
// zero, never left of or above the screen's origin.
inline void kozepre(QWidget& ablak, const QWidget& fo) {
    const QRect f = fo.frameGeometry();
    const QSize d = ablak.frameGeometry().size();
    ablak.move(std::max(0, f.left() + (f.width() - d.width()) / 2),
               std::max(0, f.top() + (f.height() - d.height()) / 2));
}

// Disables the main window and shows the dialog without waiting for it. A dialog of a
// disabled window is disabled with it unless enabled on its own.
inline void megnyitasFolott(QWidget& ablak, QWidget& fo) {
    fo.setEnabled(false);
    ablak.setEnabled(true);
    ablak.show();
    ablak.raise();
    ablak.activateWindow();
}

} // namespace vod::gui
