// Undo and redo: every change of the map is one step of the map document's history, which
// puts back every byte of the cells it changed.

#include "app/TMain.h"

#include "view/Vod.h"

namespace vod::gui {

void TMain::lepesMutatasa(const LepesHatas& h) {
    valtozasFrissitese(LepesValtozasa(h.teljes, h.egyCella), h.x, h.y);
}

void TMain::Modositas08Click() {
    if (!bemenet(Kapu::Ablak) || !bemenet(Kapu::Terkep)) return;
    if (auto h = terkep.visszavonas()) lepesMutatasa(*h);
}

void TMain::Modositas09Click() {
    if (!bemenet(Kapu::Ablak) || !bemenet(Kapu::Terkep)) return;
    if (auto h = terkep.ujra()) lepesMutatasa(*h);
}

// A disabled item swallows its key in the dispatcher, so with nothing to undo or redo the keys
// still do nothing, and no later item carrying the same key runs instead. The merge preview
// keeps both off while it is open.
void TMain::visszavonasMenuFrissites() {
    const bool szabad = bemenet(Kapu::Terkep);
    engedelyez(QStringLiteral("Modositas08"), szabad && terkep.vanVisszavonhato());
    engedelyez(QStringLiteral("Modositas09"), szabad && terkep.vanUjra());
    engedelyez(QStringLiteral("Modositas10"), szabad && terkep.vanUjra());
}

} // namespace vod::gui
