// The object search: the search menu, the search display of the grid and the overview, and
// the marking of the hits.

#include "app/TMain.h"
#include "edit/core/TerkepParancsok.h"
#include "search/TKereses.h"
#include "search/TNevKereses.h"
#include "search/TRegiMezok.h"
#include "search/TUgras.h"
#include "model/Datum.h"
#include "search/core/Kereses.h"
#include "search/core/NevKereses.h"
#include "search/core/TalalatLeptetes.h"
#include "view/Ablakok.h"
#include "view/NagyTerkep.h"
#include "view/Vod.h"

#include <QAction>
#include <QLabel>
#include <QTimer>

#include <algorithm>

namespace vod::gui {

bool TMain::keresesFut() const { return SearchTimer && SearchTimer->isActive(); }

void TMain::TalalatKepKeszites() { TerkepFedo->talalatokkal(TalalatTerkep, beallitasok.KeresesnelFeketeTerkep); }

// The commands that put other hits in the place of the preview's, or stop them, end the
// preview as "Mégsem" first.

void TMain::Kereses01Click() {
    elonezetBezarasa();
    Kereses->megnyitas();
}

void TMain::Kereses02Click() {
    elonezetBezarasa();
    SearchTimer->stop();
    talalatFeliratIras(QString());
    TeljesRacsUjrarajzolas(); // the hits show as ordinary cells again
    TerkepFedo->mutat(nyugalmiMod());
}

void TMain::Kereses03Click() {
    if (!bemenet(Kapu::Terkep)) return;
    if (keresesFut()) TalalatokKijeloleseParancs(TalalatTerkep).futtatas(terkep);
    valtozasFrissitese(Valtozas::TalalatJeloles);
}

void TMain::KeresesInditasa(int c, long n, bool plusz) {
    Kereses02Click();
    ObjektumKereses(terkep.adat, TalalatTerkep, c, n, plusz);
    talalatokMutatasa();
}

void TMain::talalatokMutatasa() {
    TalalatKepKeszites();
    TerkepFedo->mutat(NagyTerkep::Mod::Talalatok);
    SearchTimer->start();
}

void TMain::Kereses30Click() {
    elonezetBezarasa();
    if (!terkep.UtolsoValtozasok()) {
        parbeszed_->uzenet(this, QStringLiteral("Még nem volt térkép beolvasás vagy egyesítés, nincs mit mutatni."));
        return;
    }
    // The changed cells take the place of the hits, as a new search would.
    Kereses02Click();
    TalalatTerkep.nullazas();
    for (std::uint32_t i : *terkep.UtolsoValtozasok()) TalalatTerkep.flagek[i] = 1;
    talalatokMutatasa();
}

void TMain::Kereses31Click() {
    elonezetBezarasa();
    RegiMezok->megnyitas();
}

void TMain::RegiMezokValasztva(int napok, bool datumNelkul) {
    // In place of the hits, as a new search would.
    Kereses02Click();
    RegiMezokKeresese(terkep.adat, TalalatTerkep, napok, datumNelkul, MaiDatum());
    talalatokMutatasa();
}

void TMain::Kereses32Click() {
    if (!NevKeresesLehet(nevlista)) return;
    elonezetBezarasa();
    NevKereses->megnyitas();
}

const NevKereso& TMain::nevKereso() {
    if (!nevKereso_) nevKereso_ = std::make_unique<NevKereso>(nevlista);
    if (nevSzamFigyelo_.elavult) {
        nevKereso_->szamolas(terkep.adat);
        nevSzamFigyelo_.elavult = false;
    }
    return *nevKereso_;
}

void TMain::NevKeresesValasztva(int c, int n, bool plusz) {
    if (c > 0) {
        KeresesInditasa(c, n, plusz);
        return;
    }
    // A region in place of the hits, or added to them, as a search would.
    Kereses02Click();
    TajKereses(terkep.adat, TalalatTerkep, static_cast<std::uint16_t>(n), plusz);
    talalatokMutatasa();
}

void TMain::SearchTimerTimer() {
    TalalatVillogas = !TalalatVillogas;
    Vod_->cellakRajzolasa(TalalatTerkep);

    // The overview swaps between the hits and their base, unless told not to blink.
    using Mod = NagyTerkep::Mod;
    const bool talalatok = beallitasok.KeresesnelKisterkepNemVillog || TerkepFedo->mod() != Mod::Talalatok;
    const Mod alap = beallitasok.KeresesnelFeketeTerkep ? Mod::Fekete : Mod::Szines;
    TerkepFedo->mutat(talalatok ? Mod::Talalatok : alap);
}

const FlagTerkep* TMain::leptetettTalalatok() const { return keresesFut() ? &TalalatTerkep : nullptr; }

void TMain::talalatLeptetes(bool elore) {
    const FlagTerkep* t = leptetettTalalatok();
    if (!t) return;
    const auto hely = TalalatLeptetes(*t, Vod_->Col(), Vod_->Row(), elore);
    if (!hely) {
        talalatFeliratIras(QStringLiteral("0 találat"));
        return;
    }
    // The grid's own cursor path: the view follows, the move is reported to VodClick.
    Vod_->kurzorKovetessel(hely->x, hely->y);
    talalatFeliratIras(QStringLiteral("%1. / %2 találat").arg(hely->sorszam).arg(hely->osszes));
}

void TMain::Kereses04Click() { talalatLeptetes(true); }

void TMain::Kereses05Click() { talalatLeptetes(false); }

void TMain::talalatFeliratIras(const QString& szoveg) { Fopanel->talalatFeliratIras(szoveg); }

void TMain::Kereses06Click() { Ugras->megnyitas(Vod_->Col(), Vod_->Row()); }

void TMain::UgrasValasztva(int c, int r) { nagyTerkepUgras(c, r); }

} // namespace vod::gui
