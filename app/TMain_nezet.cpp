// The map area: its layout inside the frame, the grid's cells, and what the frame shows of
// the cursor cell.

#include "app/TMain.h"

#include "edit/core/TerkepParancsok.h"
#include "model/Fajl.h"
#include "view/NagyTerkep.h"
#include "view/Szoveg.h"
#include "view/Vod.h"
#include "view/core/Navigacio.h"
#include "view/core/RacsMeret.h"

#include <QAction>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

#include <cstdlib>
#include <span>

namespace vod::gui {

// Builds the widgets from the outside in, each under its parent, and wires the grid's and the
// overview's callbacks to this window. The callbacks hold a bare this, so they must not be called
// once the window is gone.
void TMain::teruletKeszites() {
    // The rulers, the status line and the side panel, with every label they show.
    Fopanel = new TerkepKeret(this, nevlista);
    setCentralWidget(Fopanel);
    Koordinata = Fopanel->koordinataFelirat();
    Alterkep = feketePanel(Fopanel, "Alterkep");
    TerkepPanel = feketePanel(Alterkep, "TerkepPanel");
    NagyTerkepPanel = feketePanel(Alterkep, "NagyTerkepPanel");
    NagyTerkepPanel->hide();
    TerkepFedo = new NagyTerkep(NagyTerkepPanel);
    TerkepFedo->egerMozgas = [this](int x, int y) { TerkepFedoMouseMove(x, y); };
    TerkepFedo->egerLe = [this] { TerkepFedoMouseDown(); };

    // Made before the grid under the same parent, so the grid is stacked above it and only its
    // edge shows around the cells.
    TerkepBevel = new QWidget(TerkepPanel);
    TerkepBevel->setObjectName(QStringLiteral("TerkepBevel"));
    TerkepBevel->setAutoFillBackground(true);
    {
        QPalette p = TerkepBevel->palette();
        p.setColor(QPalette::Window, QColor(128, 128, 128));
        TerkepBevel->setPalette(p);
    }
    Vod_ = new Vod(TerkepPanel);
    racsFigyelo_.racs = Vod_;
    Vod_->rajzolasiForras = [this] { return rajzolasiAllapot(); };
    Vod_->kattintas = [this] { VodClick(); };
    Vod_->csakNezetMozdult = [this] { VonalzoFrissites(); };
    Vod_->billentyuLe = [this](QKeyEvent* e) { return VodKeyDown(e); };
    Vod_->billentyuFel = [this](QKeyEvent*) { VodKeyUp(); };
    Vod_->egerMozgas = [this](int x, int y) { VodMouseMove(x, y); };
    Vod_->duplaKattintas = [this] { VodDblClick(); };
    Vod_->jobbKattintas = [this] { KijelolesMenuPopup(); };
    // The steps are added up first and nagyitasValtas runs once with the final level, so turning
    // the wheel by 2 lays the window out once. The zoom is centred on the point given, where the
    // menu items use the cursor cell.
    Vod_->nagyitasKeres = [this](int lepes, QPoint hely) {
        Nagyitas uj = Vod_->szint();
        for (int i = 0; i < std::abs(lepes); ++i) uj = NagyitasLepes(uj, lepes);
        nagyitasValtas(uj, hely.x(), hely.y());
    };
    Vod_->setFocus();
}

void TMain::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    FormResize();
}

// Lays out from the frame inwards: the overview takes its height from the bottom, the grid gets
// whole cells from what is left, then the view is limited and the rulers follow. Whatever changes
// a size on the way, such as the zoom level, the overview's size or the side panel, has to end
// here.
void TMain::FormResize() {
    // A resize can arrive before teruletKeszites has made the frame.
    if (!Fopanel) return;
    // The rulers, the status line and the side panel take their places; the map area the rest.
    const QRect terulet = Fopanel->elrendezes();
    const int alW = terulet.width(), kozep = terulet.height();
    Alterkep->setGeometry(terulet);
    int nagyH = 0;
    if (NagyTerkepPanel->isVisibleTo(this)) {
        // In a low window the overview takes at most the whole height, which leaves the map panel
        // 0 pixels and not a negative height.
        nagyH = std::min(kozep, Sorok * beallitasok.NagyTerkepMerete + 15);
        NagyTerkepPanel->setGeometry(0, kozep - nagyH, alW, nagyH);
    }
    TerkepPanel->setGeometry(0, 0, alW, kozep - nagyH);

    // The grid: whole cells of its level only; the last grid line falls outside.
    const RacsElrendezes e = RacsElrendezese(TerkepPanel->width(), TerkepPanel->height(), Vod_->szint());
    // Two pixels larger than the grid, which starts at (1,1), so a border one pixel wide remains
    // on each side.
    TerkepBevel->setGeometry(0, 0, e.w + 2, e.h + 2);
    Vod_->setGeometry(1, 1, e.w, e.h);
    LathatoOszlopok = e.V;
    LathatoSorok = e.H;
    Vod_->setLapozasOszlopok(LathatoOszlopok);
    const int V = LathatoOszlopok, Hs = LathatoSorok;
    // Rulers for whole visible columns and rows only, labelled as the level labels them.
    Fopanel->vonalzoSzint(Vod_->szint(), V, Hs);
    if (isVisible()) Fopanel->vonalzokLathatosaga(V, Hs);
    // The view stays on the map.
    NezetKorlatAlkalmazas();
    // The rulers' numbers and the cursor for the new size.
    VonalzoFrissites();
    KurzorFrissites();
}

// Takes the limits from the grid's visible counts, so FormResize calls it after the grid has its
// new size.
void TMain::NezetKorlatAlkalmazas() {
    Vod_->nezetBeallitasa(
        NezetKorlatBeallitas(Vod_->nezet(), Vod_->lathatoOszlopok(), Vod_->lathatoSorok(), Vod_->kovetes()));
}

void TMain::VonalzoFrissites() { Fopanel->vonalzoFrissites(Vod_->nezet()); }

// Gathers what the grid needs for drawing at the moment it asks. The map and the two code and hit
// maps go as pointers, so they must outlive the drawing; the search and blink flags are values of
// this moment.
RajzolasiAllapot TMain::rajzolasiAllapot() {
    RajzolasiAllapot a = RajzolasiBeallitasok(beallitasok);
    a.adat = &terkep.adat;
    a.KodTerkep = &KodTerkep;
    a.TalalatTerkep = &TalalatTerkep;
    a.keresesFut = keresesFut();
    a.TalalatVillogas = TalalatVillogas;
    a.villogasFut = Timer->isActive();
    return a;
}

void TMain::MezoRajzolas(int x, int y, bool terepIs) { Vod_->cellaRajzolas(x, y, terepIs); }

void TMain::TeljesRacsUjrarajzolas() { Vod_->teljesUjrarajzolas(); }

// Hears each change of the map. A successful one is shown on the grid at once; a failed one whose
// kind still needs a refresh is put aside for halasztottMutatasa. An earlier one still waiting is
// dropped first.
void TMain::RacsFigyelo::terkepValtozott(const TerkepValtozasHir& h) {
    halasztott_.reset();
    if (!racs) return;
    if (h.sikertelen && !HibaUtanIsFrissul(h.fajta)) return;
    const Frissites f = ValtozasFrissitese(h.fajta);
    const std::uint32_t cella = static_cast<std::uint32_t>(h.cella);
    // A cell index of 0 or more means that single cell: 42 gives a list of one. A negative index
    // means the list in helyek, with db entries.
    const std::span<const std::uint32_t> cellak =
        h.cella >= 0 ? std::span(&cella, 1) : std::span(h.helyek, h.db);
    if (!h.sikertelen) {
        racs->valtozasMutatasa(f, cellak);
        return;
    }
    halasztott_ = f;
    // The cells are copied, because the span may point to the local variable above, which ends
    // with this call.
    halasztottCellak_.assign(cellak.begin(), cellak.end());
}

// Shows the change put aside by a failed command, and clears it before drawing so that it is shown
// once.
void TMain::RacsFigyelo::halasztottMutatasa() {
    if (!halasztott_ || !racs) return;
    const Frissites f = *halasztott_;
    halasztott_.reset();
    racs->valtozasMutatasa(f, halasztottCellak_);
}

// Brings the window up to date after a command. The grid has already drawn a successful change
// through RacsFigyelo, so here it gets only what was put aside, and the flags for the kind of
// change choose the other parts. x and y matter only for the label of the known state.
void TMain::valtozasFrissitese(Valtozas v, int x, int y) {
    const Frissites f = ValtozasFrissitese(v);
    // The switch loads the map; every other kind is a change the grid heard.
    if (v == Valtozas::TerkepValtas) Vod_->valtozasMutatasa(f, {});
    else racsFigyelo_.halasztottMutatasa();
    if (f.allapot) AllapotFrissites();
    if (f.kompPanel) KompPanelFrissites();
    if (f.ismertFelirat) IsmertFeliratFrissites(terkep.adat.mezo(x, y));
    if (f.kattintas) VodClick();
    if (f.nagyTerkep) NagyTerkepRajzolas();
    // Comes after the overview is rebuilt, since NagyTerkepRajzolas does not make the hit picture
    // itself.
    if (f.talalatKep && keresesFut()) TalalatKepKeszites();
}

void TMain::TimerTimer() { MezoRajzolas(Vod_->Col(), Vod_->Row(), false); }

// Refreshes everything that depends on the cursor cell. It runs on a click in the grid and also
// after changes whose flags ask for it, so it must not rely on a mouse event.
void TMain::VodClick() {
    // Digits typed after a cursor move are a step of their own.
    terkep.gepelesLezarasa();
    VonalzoFrissites();
    AllapotFrissites();
    KompPanelFrissites();
    if (NagyTerkepPanel->isVisibleTo(this)) KurzorFrissites();
    elonezetCellaFrissites();
}

void TMain::AllapotFrissites() {
    const std::vector<MentettPozicio>& poziciok = beallitasok.poziciok;
    // AktualisKoord counts from 1, so 0 means no saved position and the index into the list is one
    // less. A number beyond the list also shows no name.
    const bool pozicio = AktualisKoord >= 1 && AktualisKoord <= static_cast<int>(poziciok.size());
    // The pictures are chosen on each call by the frame's pixel ratio, which can change when the
    // window moves to another screen.
    const KepLista& mezokep =
        *AranyosLista(RajzolasiBeallitasok(beallitasok).Mezokep, EgeszArany(Fopanel->devicePixelRatio()));
    Fopanel->allapotFrissites(terkep.adat.mezo(Vod_->Col(), Vod_->Row()), mezokep,
                              pozicio ? std::optional(pozicioNev(static_cast<std::size_t>(AktualisKoord - 1)))
                                      : std::nullopt);
}

void TMain::feliratIras(QLabel* l, const QString& szoveg) { TerkepKeret::feliratIras(l, szoveg); }

void TMain::IsmertFeliratFrissites(const MezoRecord& m) { Fopanel->ismertFeliratFrissites(m); }

void TMain::KompPanelFrissites() { Fopanel->kompPanelFrissites(terkep.adat.mezo(Vod_->Col(), Vod_->Row())); }

void TMain::KompSorFrissites(int i, std::uint8_t c, std::uint16_t n) { Fopanel->kompSorFrissites(i, c, n); }

void TMain::VodKeyUp() { KompPanelFrissites(); }

// Remembers the cell under the mouse for the right click. A negative column or row becomes 0
// before the cast, as -1 would turn into 65535.
void TMain::VodMouseMove(int x, int y) {
    const RacsCella c = Vod_->cellaPontban(x, y);
    EgerOszlop = static_cast<std::uint16_t>(std::max(0, c.c));
    EgerSor = static_cast<std::uint16_t>(std::max(0, c.r));
}

bool TMain::VodKeyDown(QKeyEvent* e) {
    const int key = e->key();
    // -2 marks a key that is not handled here, -1 is Backspace and 0 to 9 are the digits: Key_7
    // minus Key_0 gives 7.
    int jegy = -2;
    if (key == Qt::Key_Backspace) jegy = -1;
    else if (key >= Qt::Key_0 && key <= Qt::Key_9) jegy = key - Qt::Key_0;
    if (jegy == -2) return false;
    // Typing edits the top object's number only in edit mode.
    if (!engedelyezett("Modositas01")) return true;
    cellaParancs(SzamGepelesParancs(jegy), {.felsoSor = true});
    return true;
}

void TMain::VodDblClick() {
    if (!bemenet(Kapu::Terkep)) return; // the edit dialog
    // Either a list file on the disk or object names already loaded are enough to open the editor;
    // the message appears only when both are missing.
    if (fajlLetezik(ProgramKonyvtar / NevlistaFajl) || !nevlista.ObjektumNevek.empty()) {
        if (cellaSzerkeszto) cellaSzerkeszto();
        return;
    }
    parbeszed_->uzenet(this,
                       QStringLiteral("Nincs a térképhez listafile!\r\n"
                                      "Ha módosítani akarod a térképet, manuálisan megteheted ha \"vod.exe /mod\" "
                                      "paranccsal indítod a programot.\r\n"
                                      "Ekkor megjelenik egy \"Mező módosítása\" menüpont a felső menüben."),
                       Parbeszed::Fajta::Hiba);
}

void TMain::Terkep01Click() {
    // The side panel changes the width left for the map, so the layout has to run again.
    Fopanel->oldalpanelValtas();
    FormResize();
    if (NagyTerkepPanel->isVisibleTo(this)) KurzorFrissites();
}

} // namespace vod::gui
