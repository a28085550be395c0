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

namespace {

// Redraw, date stamp and status refresh of a command on the cursor cell.
enum Frissites { Semmi = 0, Rajz = 1, Belyegzes = 2, Allapot = 4 };

} // namespace

// Runs a change of the cursor cell; returns false when the main window is disabled.
#define VOD_CELLA_PARANCS(nev, muvelet, mit)                                                       \
    void TMain::nev() {                                                                            \
        if (!isEnabled()) return;                                                                  \
        MezoRecord& m = terkep.adat.mezo(Vod_->Col(), Vod_->Row());                                \
        muvelet;                                                                                   \
        if ((mit)&Belyegzes) m.datum = MaiDatum();                                                 \
        terkep.TerkepValtozott = true;                                                             \
        if ((mit)&Rajz) MezoRajzolas(Vod_->Col(), Vod_->Row(), true);                              \
        if ((mit)&Allapot) AllapotFrissites();                                                     \
    }

VOD_CELLA_PARANCS(Modositas0101Click, TerepNoveles(m), Rajz | Belyegzes | Allapot)
VOD_CELLA_PARANCS(Modositas0102Click, TerepCsokkentes(m), Rajz | Belyegzes | Allapot)
VOD_CELLA_PARANCS(Modositas0201Click, UjIkon(m), Rajz | Belyegzes)
VOD_CELLA_PARANCS(Modositas0202Click, FelsoIkonTorles(m), Rajz | Belyegzes)
VOD_CELLA_PARANCS(Modositas0203Click,
                  if (FelsoTipusNoveles(m)) KompSorFrissites(1, m.slotok[0].kategoria, m.slotok[0].szam),
                  Rajz | Belyegzes)
VOD_CELLA_PARANCS(Modositas0204Click,
                  if (FelsoTipusCsokkentes(m)) KompSorFrissites(1, m.slotok[0].kategoria, m.slotok[0].szam),
                  Rajz | Belyegzes)
VOD_CELLA_PARANCS(Modositas0205Click, IkonCsere(m), Rajz | Belyegzes)
VOD_CELLA_PARANCS(Modositas03Click, MezoTorles(m), Rajz | Allapot)
VOD_CELLA_PARANCS(Modositas05Click, JeloltValtas(m), Rajz)
#undef VOD_CELLA_PARANCS

void TMain::Modositas04Click() {
    if (!isEnabled()) return;
    MezoRecord& m = terkep.adat.mezo(Vod_->Col(), Vod_->Row());
    IsmertValtas(m);
    m.datum = MaiDatum();
    terkep.TerkepValtozott = true;
    MezoRajzolas(Vod_->Col(), Vod_->Row(), true);
    // Only the known label: the date label keeps the date from before the stamp.
    IsmertFeliratFrissites(m);
}

void TMain::Modositas0601Click() {
    TajNoveles(terkep.adat.mezo(Vod_->Col(), Vod_->Row()));
    terkep.TerkepValtozott = true;
    AllapotFrissites();
}

void TMain::Modositas0602Click() {
    TajCsokkentes(terkep.adat.mezo(Vod_->Col(), Vod_->Row()));
    terkep.TerkepValtozott = true;
    AllapotFrissites();
}

void TMain::Modositas07Click() {
    JelolesekTorlese(terkep.adat);
    terkep.TerkepValtozott = true;
    TeljesRacsUjrarajzolas();
}

void TMain::mezoBeirasa(int x, int y, const MezoRecord& m) {
    terkep.adat.mezo(x, y) = m;
    terkep.TerkepValtozott = true;
    MezoRajzolas(x, y, true);
    AllapotFrissites();
    KompPanelFrissites();
}

void TMain::KijelolesMenuPopup() {
    Vod_->setCol(EgerOszlop);
    Vod_->setRow(EgerSor);
    MezoRecord& m = terkep.adat.mezo(Vod_->Col(), Vod_->Row());
    m.jelolt ^= 1;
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
    terkep.adat.mezo(Vod_->Col(), Vod_->Row()) = MezoVagolap;
    terkep.TerkepValtozott = true;
    TeljesRacsUjrarajzolas();
}

void TMain::Ikonok01Click() {
    if (QAction* a = menuPont(Sender)) a->setChecked(!a->isChecked());
    TeljesRacsUjrarajzolas();
}

void TMain::Ikonok20Click() {
    QAction* osszes = menuPont("Ikonok20");
    const bool uj = !osszes->isChecked();
    osszes->setChecked(uj);
    for (int c = 1; c <= 17; ++c)
        menuPont(c == 17 ? QStringLiteral("Ikon17") : QStringLiteral("Ikonok%1").arg(c, 2, 10, QLatin1Char('0')))
            ->setChecked(uj);
    TeljesRacsUjrarajzolas();
}

} // namespace vod::gui
