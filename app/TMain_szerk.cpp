// The one-key cell edit commands, the cell clipboard and the icon filter menu.

#include "app/TMain.h"

#include "edit/core/MezoParancsok.h"
#include "model/Datum.h"
#include "view/NagyTerkep.h"
#include "view/Vod.h"

#include <QAction>
#include <QLabel>
#include <QTimer>

namespace vod::gui {

void TMain::cellaParancs(const std::function<void(MezoRecord&)>& muvelet, CellaFrissites mit) {
    if (mit.csakEngedelyezve && !isEnabled()) return;
    MezoRecord& m = terkep.adat.mezo(Vod_->Col(), Vod_->Row());
    const MezoRecord elotte = m;
    muvelet(m);
    if (mit.belyegzes) m.datum = MaiDatum();
    cellaLepes(Vod_->Col(), Vod_->Row(), elotte, mit.gepeles);
    terkep.TerkepValtozott = true;
    if (mit.rajz) MezoRajzolas(Vod_->Col(), Vod_->Row(), true);
    if (mit.allapot) AllapotFrissites();
    if (mit.ismertFelirat) IsmertFeliratFrissites(m);
}

// The one-key commands below, but for the region ones, run only while the window takes input.

void TMain::Modositas0101Click() {
    cellaParancs(TerepNoveles, {.csakEngedelyezve = true, .belyegzes = true, .rajz = true, .allapot = true});
}

void TMain::Modositas0102Click() {
    cellaParancs(TerepCsokkentes, {.csakEngedelyezve = true, .belyegzes = true, .rajz = true, .allapot = true});
}

void TMain::Modositas0201Click() { cellaParancs(UjIkon, {.csakEngedelyezve = true, .belyegzes = true, .rajz = true}); }

void TMain::Modositas0202Click() {
    cellaParancs(FelsoIkonTorles, {.csakEngedelyezve = true, .belyegzes = true, .rajz = true});
}

void TMain::Modositas0203Click() {
    cellaParancs(
        [this](MezoRecord& m) {
            if (FelsoTipusNoveles(m)) KompSorFrissites(1, m.slotok[0].kategoria, m.slotok[0].szam);
        },
        {.csakEngedelyezve = true, .belyegzes = true, .rajz = true});
}

void TMain::Modositas0204Click() {
    cellaParancs(
        [this](MezoRecord& m) {
            if (FelsoTipusCsokkentes(m)) KompSorFrissites(1, m.slotok[0].kategoria, m.slotok[0].szam);
        },
        {.csakEngedelyezve = true, .belyegzes = true, .rajz = true});
}

void TMain::Modositas0205Click() {
    cellaParancs(IkonCsere, {.csakEngedelyezve = true, .belyegzes = true, .rajz = true});
}

void TMain::Modositas03Click() { cellaParancs(MezoTorles, {.csakEngedelyezve = true, .rajz = true, .allapot = true}); }

void TMain::Modositas04Click() {
    // Only the known label: the date label keeps the date from before the stamp.
    cellaParancs(IsmertValtas, {.csakEngedelyezve = true, .belyegzes = true, .rajz = true, .ismertFelirat = true});
}

void TMain::Modositas05Click() { cellaParancs(JeloltValtas, {.csakEngedelyezve = true, .rajz = true}); }

void TMain::Modositas0601Click() { cellaParancs(TajNoveles, {.allapot = true}); }

void TMain::Modositas0602Click() { cellaParancs(TajCsokkentes, {.allapot = true}); }

void TMain::Modositas07Click() {
    teljesTerkepLepes([this] { JelolesekTorlese(terkep.adat); });
    terkep.TerkepValtozott = true;
    TeljesRacsUjrarajzolas();
}

void TMain::mezoBeirasa(int x, int y, const MezoRecord& m) {
    const MezoRecord elotte = terkep.adat.mezo(x, y);
    terkep.adat.mezo(x, y) = m;
    cellaLepes(x, y, elotte);
    terkep.TerkepValtozott = true;
    MezoRajzolas(x, y, true);
    AllapotFrissites();
    KompPanelFrissites();
}

void TMain::KijelolesMenuPopup() {
    Vod_->setCol(EgerOszlop);
    Vod_->setRow(EgerSor);
    MezoRecord& m = terkep.adat.mezo(Vod_->Col(), Vod_->Row());
    const MezoRecord elotte = m;
    m.jelolt ^= 1;
    cellaLepes(Vod_->Col(), Vod_->Row(), elotte);
    terkep.TerkepValtozott = true;
    MezoRajzolas(Vod_->Col(), Vod_->Row(), true);
}

void TMain::File20Click() {
    if (!isEnabled()) return;
    MezoVagolap = terkep.adat.mezo(Vod_->Col(), Vod_->Row());
    MezoVagolapTele = true;
}

void TMain::File21Click() {
    if (!isEnabled() || !MezoVagolapTele) return;
    MezoRecord& m = terkep.adat.mezo(Vod_->Col(), Vod_->Row());
    const MezoRecord elotte = m;
    m = MezoVagolap;
    cellaLepes(Vod_->Col(), Vod_->Row(), elotte);
    terkep.TerkepValtozott = true;
    TeljesRacsUjrarajzolas();
}

void TMain::Ikonok01Click() {
    // The category of the item that runs.
    for (int c = 1; c <= KategoriakSzama; ++c)
        if (Sender == ikonPontNev(c)) {
            bool& lathato = beallitasok.ikonLathato[static_cast<std::size_t>(c)];
            lathato = !lathato;
        }
    jelolesekFrissitese();
    TeljesRacsUjrarajzolas();
}

void TMain::Ikonok20Click() {
    OsszesIkon = !OsszesIkon;
    menuPont("Ikonok20")->setChecked(OsszesIkon);
    for (int c = 1; c <= KategoriakSzama; ++c) beallitasok.ikonLathato[static_cast<std::size_t>(c)] = OsszesIkon;
    jelolesekFrissitese();
    TeljesRacsUjrarajzolas();
}

} // namespace vod::gui
