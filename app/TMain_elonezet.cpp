// The merge preview: a merge computed into a copy of the map, its cells shown as hits and
// described in a window of its own, applied to the whole map, to the visible part only, or
// dropped. While it is open the map does not change by any other command.

#include "app/MenuTabla.h"
#include "app/TMain.h"
#include "edit/TBeolvasztasElonezet.h"

#include "edit/core/BeolvasztasElonezet.h"
#include "edit/core/TerkepParancsok.h"
#include "model/Valtozasok.h"
#include "view/rajz/Kepek.h"
#include "view/TerkepKeret.h"
#include "view/Vod.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>

#include <algorithm>

namespace vod::gui {

void TMain::elonezetMegnyitasa(std::unique_ptr<BeolvasztasElonezet> e) {
    // The cells it would change take the place of the hits, as "Utolsó változások mutatása"
    // puts the last changes there.
    Kereses02Click();
    TalalatTerkep.nullazas();
    for (std::uint32_t i : e->valtozasok.cellak) TalalatTerkep.flagek[i] = 1;
    talalatokMutatasa();
    Elonezet = std::move(e);
    // Every item that changes the map is disabled while the preview is open, so that what it
    // would apply stays what it shows (the shortcut rule then swallows their keys); a second
    // preview among them.
    ElonezetElottiMenu = terkepPontokTiltasa();
    if (!ElonezetAblak) {
        ElonezetAblak = new TBeolvasztasElonezet(
            {.foablak = this,
             .visszaFokusz = Vod_,
             .mezokep = [this]() -> const KepLista& {
                 // The status line's tiles: the set in use, drawn for this screen.
                 return *AranyosLista(RajzolasiBeallitasok(beallitasok).Mezokep, EgeszArany(devicePixelRatio()));
             },
             .szabadon = [this] {
                 std::vector<QRect> r{Fopanel->kompTeglalap()};
                 QRect cella;
                 if (Vod_->cellaTeglalap(Vod_->Col(), Vod_->Row(), cella))
                     r.emplace_back(Vod_->mapToGlobal(cella.topLeft()), cella.size());
                 return r;
             }});
        connect(ElonezetAblak, &TBeolvasztasElonezet::alkalmazasValasztva, this, &TMain::elonezetAlkalmazasa);
        connect(ElonezetAblak, &TBeolvasztasElonezet::bezarult, this, &TMain::elonezetBezarasa);
    }
    // The sync's merge is the whole map or nothing: a part of the map cannot be a git merge.
    ElonezetAblak->megnyitas(QString::fromStdString(ValtozasSor(Elonezet->valtozasok)), !SzinkronElonezet);
    elonezetCellaFrissites();
}

void TMain::elonezetCellaFrissites() {
    if (!Elonezet || !ElonezetAblak) return;
    const int x = Vod_->Col(), y = Vod_->Row();
    ElonezetAblak->cellaMutatasa(x, y, ElonezetCellaLeirasa(terkep.adat.mezo(x, y), Elonezet->utana->mezo(x, y), nevlista));
}

void TMain::elonezetAlkalmazasa(bool csakLathato) {
    if (!Elonezet) return;
    // The shared map's merge is git's to make: the answer goes to the sync, which waits for it.
    if (SzinkronElonezet) {
        SzinkronElonezetValasz = true;
        elonezetBezarasa();
        return;
    }
    std::optional<ElonezetTerulet> resz;
    if (csakLathato) {
        // The whole cells the grid shows at this moment.
        const int x0 = Vod_->LeftCol(), y0 = Vod_->TopRow();
        resz = ElonezetTerulet{x0, y0, std::min(Oszlopok, x0 + Vod_->lathatoOszlopok()),
                               std::min(Sorok, y0 + Vod_->lathatoSorok())};
    }
    const BeolvasztasElonezet& e = *Elonezet;
    const bool rendben = parancs([&] { BeolvasztasElonezetAlkalmazasa(terkep, e, resz); });
    elonezetBezarasa();
    if (!rendben) return;
    valtozasFrissitese(BeolvasztasModja.fajta); // as after a merge
}

void TMain::elonezetBezarasa() {
    if (!Elonezet) return;
    Elonezet.reset();
    terkepPontokVisszaallitasa(ElonezetElottiMenu);
    // Undo and redo as the history has them now.
    visszavonasMenuFrissites();
    if (ElonezetAblak && ElonezetAblak->isVisible()) ElonezetAblak->close();
    Kereses02Click();
    if (SzinkronElonezet) {
        SzinkronElonezet = false;
        if (SzinkronVarakozas) SzinkronVarakozas->quit();
    }
}

bool TMain::elonezetBillentyu(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        // The grid moves as if it had the key; the preview keeps the focus.
        QCoreApplication::sendEvent(Vod_, e);
        return true;
    case Qt::Key_F8: return gyorsbillentyu(QKeySequence(e->keyCombination()));
    default: return false;
    }
}

} // namespace vod::gui
