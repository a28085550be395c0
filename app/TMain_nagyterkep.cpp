// The overview map under the grid and the saved view positions.

#include "app/TMain.h"

#include "view/NagyTerkep.h"
#include "view/Szoveg.h"
#include "view/Vod.h"
#include "model/Datum.h"
#include "view/core/Navigacio.h"

#include <QAction>
#include <QLabel>

namespace vod::gui {

// Rebuilds the overview's pictures from the map, then fits the widget and its panel to the pixels
// per cell: at size 2 the picture is Oszlopok * 2 wide and Sorok * 2 high, and the panel 15 pixels
// higher. The cursor frame is scaled by the same size, so it is set last.
void TMain::NagyTerkepRajzolas() {
    TerkepFedo->kepekEpitese(terkep.adat, beallitasok.NagyTerkepKor, MaiDatum());
    const int s = beallitasok.NagyTerkepMerete;
    TerkepFedo->setGeometry(0, 0, Oszlopok * s, Sorok * s);
    NagyTerkepPanel->setFixedHeight(Sorok * s + 15);
    // A running search keeps the mode it has; a caller that wants the hit picture redone calls
    // TalalatKepKeszites afterwards, as Beallit0201Click does.
    if (!keresesFut()) TerkepFedo->mutat(nyugalmiMod());
    KurzorFrissites();
}

NagyTerkep::Mod TMain::nyugalmiMod() const {
    return beallitasok.NagyTerkepKor ? NagyTerkep::Mod::Kor : NagyTerkep::Mod::Szines;
}

// The setting flips before the redraw, because both kepekEpitese and nyugalmiMod read it there.
void TMain::Terkep30Click() {
    beallitasok.NagyTerkepKor = !beallitasok.NagyTerkepKor;
    jelolesekFrissitese();
    NagyTerkepRajzolas();
}

// The frame is the grid's visible part in overview pixels: left column 10, top row 5 and 20 by 15
// visible cells at size 2 give a rectangle at (20,10), 40 wide and 30 high.
void TMain::KurzorFrissites() {
    const int s = beallitasok.NagyTerkepMerete;
    TerkepFedo->kurzorBeallitasa(
        QRect(Vod_->LeftCol() * s, Vod_->TopRow() * s, Vod_->lathatoOszlopok() * s, Vod_->lathatoSorok() * s));
}

void TMain::Terkep02Click() {
    // isVisibleTo tells whether the panel would show with the window, so the switch also works
    // while the window itself is hidden.
    const bool lathato = !NagyTerkepPanel->isVisibleTo(this);
    NagyTerkepPanel->setVisible(lathato);
    Koordinata->setVisible(lathato);
    KurzorFrissites();
    FormResize();
}

void TMain::meretJelolese() {
    for (int s = 1; s <= 3; ++s)
        menuPont(QStringLiteral("Beallit020%1").arg(s))->setChecked(s == beallitasok.NagyTerkepMerete);
}

void TMain::File22Click() {
    elonezetBezarasa(); // the overview built anew shows no hits
    NagyTerkepRajzolas();
}

// One handler serves the three sizes. kezeloFuttatas puts the name of the running item into
// Sender, and a name other than Beallit0202 or Beallit0203 means size 1.
void TMain::Beallit0201Click() {
    beallitasok.NagyTerkepMerete =
        Sender == QLatin1String("Beallit0203") ? 3 : Sender == QLatin1String("Beallit0202") ? 2 : 1;
    meretJelolese();
    NagyTerkepRajzolas();
    if (keresesFut()) TalalatKepKeszites();
    FormResize();
}

void TMain::TerkepFedoMouseMove(int x, int y) {
    const OverviewCella c = NagyTerkepCella(x, y, beallitasok.NagyTerkepMerete);
    NagyTerkepEgerCella = c;
    feliratIras(Koordinata, QStringLiteral("(%1,%2)").arg(c.c).arg(c.r));
    TerkepFedo->setToolTip(korTipp(c));
    // The label and the remembered cell above are updated even off the map; only following the
    // mouse needs a cell within 0 to Oszlopok - 1 and 0 to Sorok - 1.
    if (!beallitasok.KurzorKovetes || c.c < 0 || c.c > Oszlopok - 1 || c.r < 0 || c.r > Sorok - 1) return;
    Vod_->nezetBeallitasa(
        NagyTerkepKovetes(Vod_->nezet(), c.c, c.r, Vod_->lathatoOszlopok(), Vod_->lathatoSorok(), Vod_->kovetes()));
    VonalzoFrissites();
    KurzorFrissites();
}

// Gives an empty tip outside the age picture or the map. A negative count means no date, 0 means
// today, and 3 gives "3 napja frissítve".
QString TMain::korTipp(const OverviewCella& c) const {
    const auto& kor = TerkepFedo->korForras();
    if (!kor || TerkepFedo->mod() != NagyTerkep::Mod::Kor) return {};
    if (c.c < 0 || c.c > Oszlopok - 1 || c.r < 0 || c.r > Sorok - 1) return {};
    const int n = kor->napok(c.c, c.r);
    if (n < 0) return QStringLiteral("nincs dátum");
    if (n == 0) return QStringLiteral("ma frissítve");
    return QStringLiteral("%1 napja frissítve").arg(n);
}

void TMain::TerkepFedoMouseDown() {
    // The cell of the last mouse move, as the label shows it.
    nagyTerkepUgras(NagyTerkepEgerCella.c, NagyTerkepEgerCella.r);
    // With following on, the view has been moving with the mouse already, so the click also hides
    // the overview.
    if (beallitasok.KurzorKovetes) Terkep02Click();
}

void TMain::nagyTerkepUgras(int c, int r) {
    Vod_->nezetBeallitasa(
        NagyTerkepUgras(Vod_->nezet(), c, r, Vod_->lathatoOszlopok(), Vod_->lathatoSorok(), Vod_->kovetes()));
    VonalzoFrissites();
    KurzorFrissites();
}

void TMain::Terkep05Click() {
    auto nev = parbeszed_->bevitel(this, QStringLiteral("Koordináta tárolás"), QStringLiteral("Azonosító:"), QString());
    if (!nev || nev->isEmpty()) return;
    beallitasok.poziciok.push_back({nativSzoveg(*nev), static_cast<std::uint16_t>(Vod_->LeftCol()),
                                    static_cast<std::uint16_t>(Vod_->TopRow())});
    // vod.ini holds the name in cp1250; for this run the status line shows it as typed.
    if (qtSzoveg(beallitasok.poziciok.back().nev) != *nev) BeirtPozicioNevek[beallitasok.poziciok.size() - 1] = *nev;
}

// Prefers the name as typed in this run, keyed by the position's index in the list; i must be
// below the list's size.
QString TMain::pozicioNev(std::size_t i) const {
    const auto beirt = BeirtPozicioNevek.find(i);
    return beirt != BeirtPozicioNevek.end() ? beirt->second : qtSzoveg(beallitasok.poziciok[i].nev);
}

void TMain::Terkep06Click() {
    const std::vector<MentettPozicio>& lista = beallitasok.poziciok;
    if (lista.empty()) {
        parbeszed_->uzenet(this, QStringLiteral("Nincs tárolt koordináta!"), Parbeszed::Fajta::Hiba);
        return;
    }
    // The starting view is stored only when the round leaves 0, so stepping through the positions
    // does not overwrite the place to return to.
    if (AktualisKoord == 0) {
        KiinduloX = Vod_->LeftCol();
        KiinduloY = Vod_->TopRow();
    }
    // 0 stands for the starting view and 1 to the list's size for the saved positions: with two
    // saved, the steps go 1, 2, 0, then 1 again.
    AktualisKoord = AktualisKoord == static_cast<int>(lista.size()) ? 0 : AktualisKoord + 1;
    int X = KiinduloX, Y = KiinduloY;
    if (AktualisKoord > 0) {
        X = lista[static_cast<std::size_t>(AktualisKoord - 1)].x;
        Y = lista[static_cast<std::size_t>(AktualisKoord - 1)].y;
    }
    Vod_->nezetBeallitasa(
        PozicioUgras(Vod_->nezet(), X, Y, Vod_->lathatoOszlopok(), Vod_->lathatoSorok(), Vod_->kovetes()));
    VonalzoFrissites();
    // The status line takes the position's name from AktualisKoord, so it is refreshed after the
    // step.
    AllapotFrissites();
    if (NagyTerkepPanel->isVisibleTo(this)) KurzorFrissites();
}

} // namespace vod::gui
