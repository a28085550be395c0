// Undo and redo: every change of the map is one step of the map document's history, which
// puts back every byte of the cells it changed.

#include "app/TMain.h"

#include "view/Vod.h"

namespace vod::gui {

void TMain::lepesMutatasa(const LepesHatas& h) {
    if (h.egyCella) {
        Vod_->setCol(h.x);
        Vod_->setRow(h.y);
    }
    if (h.teljes || !h.egyCella) {
        TeljesRacsUjrarajzolas();
    } else {
        MezoRajzolas(h.x, h.y, true);
    }
    VodClick();
    if (h.teljes) {
        NagyTerkepRajzolas();
        if (keresesFut()) TalalatKepKeszites();
    }
}

void TMain::Modositas08Click() {
    if (!bemenet(Kapu::Ablak)) return;
    if (auto h = terkep.visszavonas()) lepesMutatasa(*h);
}

void TMain::Modositas09Click() {
    if (!bemenet(Kapu::Ablak)) return;
    if (auto h = terkep.ujra()) lepesMutatasa(*h);
}

} // namespace vod::gui
