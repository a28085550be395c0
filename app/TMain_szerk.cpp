// The one-key cell edit commands, the cell clipboard and the icon filter menu.

#include "app/TMain.h"

#include "edit/core/TerkepParancsok.h"
#include "view/NagyTerkep.h"
#include "view/Vod.h"

#include <QAction>
#include <QLabel>
#include <QTimer>

namespace vod::gui {

// Runs a command on the cursor cell. The gate named in mit is asked before the cursor is read, and
// the overload below asks it again for those who call it with a cell of their own.
void TMain::cellaParancs(const CellaParancs& p, CellaFrissites mit) {
    if (!bemenet(mit.kapu)) return;
    cellaParancs(Vod_->Col(), Vod_->Row(), p, mit);
}

// The common path of the cell edits: the gates, the command, then the refresh for its kind. The
// map's gate is asked here too because typed digits come from VodKeyDown and do not pass through
// kezeloFuttatas.
void TMain::cellaParancs(int x, int y, const CellaParancs& p, CellaFrissites mit) {
    if (!bemenet(mit.kapu) || !bemenet(Kapu::Terkep)) return;
    bool felso = false;
    p.futtatas(terkep, x, y, &felso);
    // The command reports through felso whether the top object is affected; panel row 1 then shows
    // slot 0 of the cell.
    if (mit.felsoSor && felso) {
        const ObjektumSlot& s = terkep.adat.mezo(x, y).slotok[0];
        KompSorFrissites(1, s.kategoria, s.szam);
    }
    valtozasFrissitese(p.fajta, x, y);
}

// The one-key commands below, but for the region ones, run only while the window takes input.

void TMain::Modositas0101Click() {
    cellaParancs(CellaParancsa(CellaMuvelet::TerepNoveles), {.kapu = Kapu::Ablak});
}

void TMain::Modositas0102Click() {
    cellaParancs(CellaParancsa(CellaMuvelet::TerepCsokkentes), {.kapu = Kapu::Ablak});
}

void TMain::Modositas0201Click() {
    cellaParancs(CellaParancsa(CellaMuvelet::UjIkon), {.kapu = Kapu::Ablak});
}

void TMain::Modositas0202Click() {
    cellaParancs(CellaParancsa(CellaMuvelet::FelsoIkonTorles), {.kapu = Kapu::Ablak});
}

void TMain::Modositas0203Click() {
    cellaParancs(CellaParancsa(CellaMuvelet::FelsoTipusNoveles),
                 {.kapu = Kapu::Ablak, .felsoSor = true});
}

void TMain::Modositas0204Click() {
    cellaParancs(CellaParancsa(CellaMuvelet::FelsoTipusCsokkentes),
                 {.kapu = Kapu::Ablak, .felsoSor = true});
}

void TMain::Modositas0205Click() {
    cellaParancs(CellaParancsa(CellaMuvelet::IkonCsere), {.kapu = Kapu::Ablak});
}

void TMain::Modositas03Click() {
    cellaParancs(CellaParancsa(CellaMuvelet::MezoTorles), {.kapu = Kapu::Ablak});
}

void TMain::Modositas04Click() {
    cellaParancs(CellaParancsa(CellaMuvelet::IsmertValtas), {.kapu = Kapu::Ablak});
}

void TMain::Modositas05Click() {
    cellaParancs(CellaParancsa(CellaMuvelet::JeloltValtas), {.kapu = Kapu::Ablak});
}

void TMain::Modositas0601Click() { cellaParancs(CellaParancsa(CellaMuvelet::TajNoveles), {}); }

void TMain::Modositas0602Click() { cellaParancs(CellaParancsa(CellaMuvelet::TajCsokkentes), {}); }

// This command works on the whole map and does not go through cellaParancs, so it asks the map's
// gate itself and passes no cell to the refresh.
void TMain::Modositas07Click() {
    if (!bemenet(Kapu::Terkep)) return;
    const TeljesParancs p = JelolesekTorleseParancs();
    p.futtatas(terkep);
    valtozasFrissitese(p.mod.fajta);
}

// Writes a whole record into the given cell, wherever the cursor stands; with the default settings
// the gates of cellaParancs still apply.
void TMain::mezoBeirasa(int x, int y, const MezoRecord& m) {
    cellaParancs(x, y, MezoBeirasParancs(m), {});
}

void TMain::KijelolesMenuPopup() {
    // The right click moves the cursor only to mark its cell: neither while the map may not change.
    if (!bemenet(Kapu::Terkep)) return;
    // The cursor goes first to the cell stored by VodMouseMove, because cellaParancs marks the
    // cell under the cursor.
    Vod_->kurzorBeallitasa(EgerOszlop, EgerSor);
    cellaParancs(CellaParancsa(CellaMuvelet::JobbKattintasJeloles), {});
}

// Copying only reads the map, so the window's gate is enough. MezoVagolapTele records that there
// is something to paste, since an empty cell can be copied too.
void TMain::File20Click() {
    if (!bemenet(Kapu::Ablak)) return;
    MezoVagolap = terkep.adat.mezo(Vod_->Col(), Vod_->Row());
    MezoVagolapTele = true;
}

// Does nothing until a cell has been copied. The map's gate is left to cellaParancs.
void TMain::File21Click() {
    if (!bemenet(Kapu::Ablak) || !MezoVagolapTele) return;
    cellaParancs(BeillesztesParancs(MezoVagolap), {});
}

void TMain::Ikonok01Click() {
    // The category of the item that runs.
    for (int c = 1; c <= KategoriakSzama; ++c)
        if (Sender == ikonPontNev(c)) {
            // Categories count from 1, so element 0 of the array is not touched.
            bool& lathato = beallitasok.ikonLathato[static_cast<std::size_t>(c)];
            lathato = !lathato;
        }
    jelolesekFrissitese();
    TeljesRacsUjrarajzolas();
}

// Sets every category to the one common switch and so overwrites the single choices: if the switch
// was off and only category 3 was shown, the first run shows all and the next hides all.
void TMain::Ikonok20Click() {
    OsszesIkon = !OsszesIkon;
    menuPont("Ikonok20")->setChecked(OsszesIkon);
    for (int c = 1; c <= KategoriakSzama; ++c) beallitasok.ikonLathato[static_cast<std::size_t>(c)] = OsszesIkon;
    jelolesekFrissitese();
    TeljesRacsUjrarajzolas();
}

} // namespace vod::gui
