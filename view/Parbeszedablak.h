#pragma once
// The base of the program's dialogs (the cell edit, search, go-to and picture dialogs): each
// knows the main window it opens over and the widget that takes the focus back when it closes,
// and nothing else of the window; what the dialog needs beyond that it is given as a small
// struct, and it answers with signals.

#include <QDialog>

namespace vod::gui {

class Parbeszedablak : public QDialog {
    Q_OBJECT
protected:
    Parbeszedablak(QWidget* foablak, QWidget* visszaFokusz, Qt::WindowFlags jelzok = {});

    QWidget* foablak() const { return foablak_; }
    // Disables the main window and shows the dialog without waiting for it.
    void megnyitasFolott();
    // Centres the dialog over the main window (see kozepre in view/Ablakok.h).
    void kozepreFolott();
    // Gives the main window its input back and the focus to the named widget.
    void bemenetVisszaadasa();

private:
    QWidget* foablak_;
    QWidget* visszaFokusz_;
};

} // namespace vod::gui
