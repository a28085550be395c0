// Undo and redo: every change of the map is one step of the history, which puts back every
// byte of the cells it changed.

#include "app/TMain.h"

#include "view/Vod.h"

namespace vod::gui {

void TMain::cellaLepes(int x, int y, const MezoRecord& elotte, bool gepeles) {
    visszavonas_.cellaLepes(x, y, elotte, terkep.adat.mezo(x, y), gepeles);
}

void TMain::teljesTerkepLepes(const std::function<void()>& valtoztatas) {
    visszavonas_.teljesElotte(terkep.adat);
    valtoztatas();
    visszavonas_.teljesUtana(terkep.adat);
}

void TMain::visszavonasUjrakezdes() { visszavonas_.ujrakezdes(terkep.adat); }

void TMain::lepesMutatasa(const LepesHatas& h) {
    // Back at the map as loaded or saved there is nothing to ask about at close.
    terkep.TerkepValtozott = !visszavonas_.mentettAllapot(terkep.adat);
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
    if (!isEnabled()) return;
    if (auto h = visszavonas_.visszavonas(terkep.adat)) lepesMutatasa(*h);
}

void TMain::Modositas09Click() {
    if (!isEnabled()) return;
    if (auto h = visszavonas_.ujra(terkep.adat)) lepesMutatasa(*h);
}

} // namespace vod::gui
