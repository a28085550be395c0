/*
 * Hands the stored main window, which must not be null, to the free functions that open, centre
 * and close a dialog.
 */
#include "view/Parbeszedablak.h"

#include "view/Ablakok.h"

namespace vod::gui {

Parbeszedablak::Parbeszedablak(QWidget* foablak, QWidget* visszaFokusz, Qt::WindowFlags jelzok)
    : QDialog(foablak, jelzok), foablak_(foablak), visszaFokusz_(visszaFokusz) {}

// Without gui:: the name would find this member, not the free function.
void Parbeszedablak::megnyitasFolott() { gui::megnyitasFolott(*this, *foablak_); }

void Parbeszedablak::kozepreFolott() { kozepre(*this, *foablak_); }

void Parbeszedablak::bemenetVisszaadasa() { bezarasUtan(*foablak_, visszaFokusz_); }

} // namespace vod::gui
