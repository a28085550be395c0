// The object search: the search menu, the search display of the grid and the overview, and
// the marking of the hits.

#include "app/TMain.h"
#include "search/TKereses.h"
#include "search/TUgras.h"
#include "search/core/Kereses.h"
#include "search/core/TalalatLeptetes.h"
#include "view/Ablakok.h"
#include "view/NagyTerkep.h"
#include "view/Vod.h"

#include <QLabel>
#include <QTimer>

#include <algorithm>

namespace vod::gui {

bool TMain::keresesFut() const { return SearchTimer && SearchTimer->isActive(); }

void TMain::TalalatKepKeszites() {
    QImage kep = (beallitasok.KeresesnelFeketeTerkep ? TerkepFedo->fekete() : TerkepFedo->szines()).copy();
    for (int x = 0; x < Oszlopok; ++x)
        for (int y = 0; y < Sorok; ++y)
            if (TalalatTerkep(x, y) != 0) kep.setPixel(x, y, 0xFFFFFFFFu);
    TerkepFedo->talalatKepBeallitasa(std::move(kep));
}

void TMain::Kereses01Click() { megnyitasFolott(*Kereses, *this); }

void TMain::Kereses02Click() {
    SearchTimer->stop();
    talalatFeliratIras(QString());
    TeljesRacsUjrarajzolas(); // the hits show as ordinary cells again
    TerkepFedo->mutat(NagyTerkep::Mod::Szines);
}

void TMain::Kereses03Click() {
    if (keresesFut()) teljesTerkepLepes([this] { TalalatokKijelolese(terkep, TalalatTerkep); });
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
    if (!UtolsoValtozasok) {
        parbeszed_->uzenet(this, QStringLiteral("Még nem volt térkép beolvasás vagy egyesítés, nincs mit mutatni."));
        return;
    }
    // The changed cells take the place of the hits, as a new search would.
    Kereses02Click();
    TalalatTerkep.nullazas();
    for (std::uint32_t i : *UtolsoValtozasok) TalalatTerkep.flagek[i] = 1;
    talalatokMutatasa();
}

void TMain::SearchTimerTimer() {
    TalalatVillogas = !TalalatVillogas;
    const int x0 = Vod_->LeftCol(), y0 = Vod_->TopRow();
    const int x1 = std::min(Oszlopok, x0 + Vod_->lathatoOszlopok());
    const int y1 = std::min(Sorok, y0 + Vod_->lathatoSorok());
    cellakRajzolasa(x0, x1, y0, y1, &TalalatTerkep);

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

void TMain::talalatFeliratIras(const QString& szoveg) {
    feliratIras(TalalatFelirat, szoveg);
    talalatFeliratHelye();
}

void TMain::talalatFeliratHelye() {
    if (!TalalatFelirat || !EmptyPanel) return;
    // Right-aligned on the status line; on a narrow window it keeps clear of the last label
    // before it rather than cover it.
    const int utana = KoordFelirat->x() + (KoordFelirat->text().isEmpty() ? 0 : KoordFelirat->width()) + 12;
    TalalatFelirat->move(std::max(utana, EmptyPanel->width() - TalalatFelirat->width() - 8), 0);
}

void TMain::Kereses06Click() { Ugras->megnyitas(Vod_->Col(), Vod_->Row()); }

void TMain::UgrasValasztva(int c, int r) { nagyTerkepUgras(c, r); }

} // namespace vod::gui
