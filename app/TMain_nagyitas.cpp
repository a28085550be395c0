// The grid's zoom levels: the "Nagyítás" submenu of the "Térképek" menu, its keys, and
// Ctrl+wheel over the grid (which the grid forwards).

#include "app/TMain.h"

#include "view/Vod.h"

#include <QAction>
#include <QActionGroup>

namespace vod::gui {

namespace {

// The level items in the order of the levels.
const char* const SzintPontok[NagyitasSzintek] = {"Terkep43", "Terkep44", "Terkep45", "Terkep46"};

} // namespace

void TMain::nagyitasMenuKeszites() {
    auto* csoport = new QActionGroup(this);
    csoport->setExclusive(true);
    for (const char* nev : SzintPontok) csoport->addAction(menuPont(QString::fromLatin1(nev)));
}

void TMain::nagyitasJelolese() {
    const int i = static_cast<int>(Vod_->szint());
    for (int s = 0; s < NagyitasSzintek; ++s)
        menuPont(QString::fromLatin1(SzintPontok[s]))->setChecked(s == i);
}

void TMain::nagyitasValtas(Nagyitas uj, int px, int py) {
    if (uj != Vod_->szint()) {
        // The new level's counts, from the size the layout will give the grid.
        const RacsElrendezes e = RacsElrendezese(TerkepPanel->width(), TerkepPanel->height(), uj);
        Vod_->nezetBeallitasa(NagyitasPontKorul(Vod_->nezet(), uj, px, py, e.V, e.H));
        beallitasok.Nagyitas = SzintMerete(uj).szazalek;
        FormResize();
    }
    nagyitasJelolese();
}

void TMain::nagyitasKurzorKorul(Nagyitas uj) {
    const RacsPont p = KurzorKozepe(Vod_->nezet());
    nagyitasValtas(uj, p.x, p.y);
}

void TMain::Terkep41Click() { nagyitasKurzorKorul(NagyitasLepes(Vod_->szint(), 1)); }

void TMain::Terkep42Click() { nagyitasKurzorKorul(NagyitasLepes(Vod_->szint(), -1)); }

void TMain::Terkep43Click() {
    for (int s = 0; s < NagyitasSzintek; ++s)
        if (Sender == QLatin1String(SzintPontok[s])) nagyitasKurzorKorul(static_cast<Nagyitas>(s));
}

} // namespace vod::gui
