#pragma once
// What the program's two dialogs share: they open over the main window without waiting,
// the main window taking no input meanwhile, sit centred over it, close with Esc and give
// the main window its input back when they close.

#include <QAction>
#include <QWidget>

#include <algorithm>
#include <utility>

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

// Gives the main window its input back when the dialog closes, and the focus to the widget
// the owner named (none: where Qt puts it).
inline void bezarasUtan(QWidget& fo, QWidget* fokusz) {
    fo.setEnabled(true);
    if (fokusz) fokusz->setFocus();
}

// The dialog's Esc key, the action "Kilepes" (object name "ESC"), running f.
template <class F>
void kilepesBillentyu(QWidget& ablak, F f) {
    auto* esc = new QAction(QStringLiteral("Kilepes"), &ablak);
    esc->setObjectName(QStringLiteral("ESC"));
    esc->setShortcut(Qt::Key_Escape);
    QObject::connect(esc, &QAction::triggered, &ablak, std::move(f));
    ablak.addAction(esc);
}

} // namespace vod::gui
