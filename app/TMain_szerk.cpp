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
    if (!bemenet(mit.kapu)) return;
    cellaParancs(Vod_->Col(), Vod_->Row(), muvelet, mit);
}

void TMain::cellaParancs(int x, int y, const std::function<void(MezoRecord&)>& muvelet, CellaFrissites mit) {
    if (!bemenet(mit.kapu) || !bemenet(Kapu::Terkep)) return;
    terkep.cellaValtoztatas(
        x, y,
        [&](MezoRecord& m) {
            muvelet(m);
            if (mit.belyegzes) m.datum = MaiDatum();
        },
        ValtozottSzabaly::Mindig, mit.gepeles);
    valtozasFrissitese(mit.fajta, x, y);
}

// The one-key commands below, but for the region ones, run only while the window takes input.

void TMain::Modositas0101Click() {
    cellaParancs(TerepNoveles, {.kapu = Kapu::Ablak, .belyegzes = true, .fajta = Valtozas::Terep});
}

void TMain::Modositas0102Click() {
    cellaParancs(TerepCsokkentes, {.kapu = Kapu::Ablak, .belyegzes = true, .fajta = Valtozas::Terep});
}

void TMain::Modositas0201Click() {
    cellaParancs(UjIkon, {.kapu = Kapu::Ablak, .belyegzes = true, .fajta = Valtozas::Ikon});
}

void TMain::Modositas0202Click() {
    cellaParancs(FelsoIkonTorles, {.kapu = Kapu::Ablak, .belyegzes = true, .fajta = Valtozas::Ikon});
}

void TMain::Modositas0203Click() {
    cellaParancs(
        [this](MezoRecord& m) {
            if (FelsoTipusNoveles(m)) KompSorFrissites(1, m.slotok[0].kategoria, m.slotok[0].szam);
        },
        {.kapu = Kapu::Ablak, .belyegzes = true, .fajta = Valtozas::Ikon});
}

void TMain::Modositas0204Click() {
    cellaParancs(
        [this](MezoRecord& m) {
            if (FelsoTipusCsokkentes(m)) KompSorFrissites(1, m.slotok[0].kategoria, m.slotok[0].szam);
        },
        {.kapu = Kapu::Ablak, .belyegzes = true, .fajta = Valtozas::Ikon});
}

void TMain::Modositas0205Click() {
    cellaParancs(IkonCsere, {.kapu = Kapu::Ablak, .belyegzes = true, .fajta = Valtozas::Ikon});
}

void TMain::Modositas03Click() { cellaParancs(MezoTorles, {.kapu = Kapu::Ablak, .fajta = Valtozas::MezoTorles}); }

void TMain::Modositas04Click() {
    cellaParancs(IsmertValtas, {.kapu = Kapu::Ablak, .belyegzes = true, .fajta = Valtozas::Ismertseg});
}

void TMain::Modositas05Click() { cellaParancs(JeloltValtas, {.kapu = Kapu::Ablak, .fajta = Valtozas::Jeloles}); }

void TMain::Modositas0601Click() { cellaParancs(TajNoveles, {.fajta = Valtozas::Taj}); }

void TMain::Modositas0602Click() { cellaParancs(TajCsokkentes, {.fajta = Valtozas::Taj}); }

void TMain::Modositas07Click() {
    if (!bemenet(Kapu::Terkep)) return;
    terkep.teljesValtoztatas([](TerkepAdat& a, bool&) { JelolesekTorlese(a); });
    valtozasFrissitese(Valtozas::JelolesTorles);
}

void TMain::mezoBeirasa(int x, int y, const MezoRecord& m) {
    cellaParancs(x, y, [&](MezoRecord& c) { c = m; }, {.fajta = Valtozas::MezoBeiras});
}

void TMain::KijelolesMenuPopup() {
    // The right click moves the cursor only to mark its cell: neither while the map may not change.
    if (!bemenet(Kapu::Terkep)) return;
    Vod_->kurzorBeallitasa(EgerOszlop, EgerSor);
    cellaParancs([](MezoRecord& m) { m.jelolt ^= 1; }, {.fajta = Valtozas::Jeloles});
}

void TMain::File20Click() {
    if (!bemenet(Kapu::Ablak)) return;
    MezoVagolap = terkep.adat.mezo(Vod_->Col(), Vod_->Row());
    MezoVagolapTele = true;
}

void TMain::File21Click() {
    if (!bemenet(Kapu::Ablak) || !MezoVagolapTele) return;
    cellaParancs([this](MezoRecord& m) { m = MezoVagolap; }, {.fajta = Valtozas::Beillesztes});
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
