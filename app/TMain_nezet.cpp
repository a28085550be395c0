// The map area: its layout inside the frame, the grid's cells, and what the frame shows of
// the cursor cell.

#include "app/TMain.h"

#include "edit/core/SzamGepeles.h"
#include "model/Fajl.h"
#include "view/NagyTerkep.h"
#include "view/Vod.h"
#include "view/core/Navigacio.h"

#include <QAction>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

namespace vod::gui {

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

    TerkepBevel = new QWidget(TerkepPanel);
    TerkepBevel->setObjectName(QStringLiteral("TerkepBevel"));
    TerkepBevel->setAutoFillBackground(true);
    {
        QPalette p = TerkepBevel->palette();
        p.setColor(QPalette::Window, QColor(128, 128, 128));
        TerkepBevel->setPalette(p);
    }
    Vod_ = new Vod(TerkepPanel);
    Vod_->cellaRajzolo = [this](int x, int y, bool terepIs) { MezoRajzolas(x, y, terepIs); };
    Vod_->cellakRajzolo = [this](int x0, int x1, int y0, int y1) { cellakRajzolasa(x0, x1, y0, y1); };
    Vod_->kattintas = [this] { VodClick(); };
    Vod_->billentyuLe = [this](QKeyEvent* e) { return VodKeyDown(e); };
    Vod_->billentyuFel = [this](QKeyEvent*) { VodKeyUp(); };
    Vod_->egerMozgas = [this](int x, int y) { VodMouseMove(x, y); };
    Vod_->duplaKattintas = [this] { VodDblClick(); };
    Vod_->jobbKattintas = [this] { KijelolesMenuPopup(); };
    Vod_->setFocus();
}

void TMain::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    FormResize();
}

void TMain::FormResize() {
    if (!Fopanel) return;
    // The rulers, the status line and the side panel take their places; the map area the rest.
    const QRect terulet = Fopanel->elrendezes();
    const int alW = terulet.width(), kozep = terulet.height();
    Alterkep->setGeometry(terulet);
    int nagyH = 0;
    if (NagyTerkepPanel->isVisibleTo(this)) {
        nagyH = std::min(kozep, Sorok * NagyTerkepMerete + 15);
        NagyTerkepPanel->setGeometry(0, kozep - nagyH, alW, nagyH);
    }
    TerkepPanel->setGeometry(0, 0, alW, kozep - nagyH);

    // 1.-3. Whole cells only; the last grid line falls outside.
    const int gw = std::max(0, (TerkepPanel->width() / 40) * 40 - 1);
    const int gh = std::max(0, (TerkepPanel->height() / 40) * 40 - 1);
    TerkepBevel->setGeometry(0, 0, gw + 2, gh + 2);
    Vod_->setGeometry(1, 1, gw, gh);
    LathatoOszlopok = static_cast<std::uint8_t>((gw + 1) / 40);
    LathatoSorok = static_cast<std::uint8_t>((gh + 1) / 40);
    const int V = LathatoOszlopok, Hs = LathatoSorok;
    // 4. Rulers for whole visible columns and rows only.
    if (isVisible()) Fopanel->vonalzokLathatosaga(V, Hs);
    // 5. The view stays on the map.
    NezetKorlatAlkalmazas();
    // 6.
    VonalzoFrissites();
    KurzorFrissites();
}

void TMain::NezetKorlatAlkalmazas() {
    const int V = Vod_->lathatoOszlopok(), H = Vod_->lathatoSorok();
    NezetAllapot n{Vod_->Col(), Vod_->Row(), Vod_->LeftCol(), Vod_->TopRow()};
    NezetAllapot k = NezetKorlat(n, V, H);
    if (k.LeftCol != n.LeftCol) Vod_->setLeftCol(k.LeftCol);
    if (k.Col != n.Col) Vod_->setCol(k.Col);
    if (k.TopRow != n.TopRow) Vod_->setTopRow(k.TopRow);
    if (k.Row != n.Row) Vod_->setRow(k.Row);
}

void TMain::VonalzoFrissites() { Fopanel->vonalzoFrissites({Vod_->Col(), Vod_->Row(), Vod_->LeftCol(), Vod_->TopRow()}); }

RajzolasiAllapot TMain::rajzolasiAllapot() {
    RajzolasiAllapot a;
    a.adat = &terkep.adat;
    a.KodTerkep = &KodTerkep;
    a.TalalatTerkep = &TalalatTerkep;
    a.keresesFut = keresesFut();
    a.TalalatVillogas = TalalatVillogas;
    for (int c = 1; c <= KategoriakSzama; ++c) a.ikonLathato[static_cast<std::size_t>(c)] = ikonLathato(c);
    a.villogasFut = Timer->isActive();
    a.KurzorFazis = KurzorFazis;
    a.kurzorX = Vod_->Col();
    a.kurzorY = Vod_->Row();
    a.Mezokep = Mezokep_;
    a.NMezokep = NMezokep_;
    a.KMezoKep = KMezoKep_;
    return a;
}

void TMain::MezoRajzolas(int x, int y, bool terepIs) {
    QRect r;
    if (!Vod_->cellaTeglalap(x, y, r)) return;
    QImage& hatter = Vod_->hatter();
    if (hatter.size() != Vod_->size()) return; // the grid redraws everything when it gets its size
    QPainter p(&hatter);
    RajzolasiAllapot a = rajzolasiAllapot();
    gui::MezoRajzolas(p, r.left(), r.top(), x, y, terepIs, a);
    KurzorFazis = a.KurzorFazis;
    Vod_->frissit(r);
}

// A full repaint: one painter and one look at the settings for all visible cells, which
// would otherwise cost more than the cells' pictures themselves. The grid leaves the cells
// themselves unpainted; the cell painter covers each whole square.
// With csak, only the cells flagged there are painted (the hits on a tick of the search),
// each sent to the screen on its own.
void TMain::cellakRajzolasa(int x0, int x1, int y0, int y1, const FlagTerkep* csak) {
    QImage& hatter = Vod_->hatter();
    if (hatter.size() != Vod_->size()) return; // the grid redraws everything when it gets its size
    QPainter p(&hatter);
    RajzolasiAllapot a = rajzolasiAllapot();
    QRect r;
    if (!csak) {
        if (x0 < x1 && y0 < y1 && Vod_->cellaTeglalap(x0, y0, r))
            gui::CellakRajzolasa(p, x0, x1, y0, y1, r.left(), r.top(), Vod::Racs, a, Vod::VonalSzin);
        KurzorFazis = a.KurzorFazis;
        return;
    }
    // Row by row, so that the image is written in the order it lies in memory.
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (csak && (*csak)(x, y) == 0) continue;
            if (!Vod_->cellaTeglalap(x, y, r)) continue;
            gui::MezoRajzolas(p, r.left(), r.top(), x, y, true, a);
            if (csak) Vod_->frissit(r);
        }
    }
    KurzorFazis = a.KurzorFazis;
}

void TMain::TeljesRacsUjrarajzolas() { Vod_->teljesUjrarajzolas(); }

void TMain::TimerTimer() { MezoRajzolas(Vod_->Col(), Vod_->Row(), false); }

void TMain::VodClick() {
    // Digits typed after a cursor move are a step of their own.
    terkep.gepelesLezarasa();
    VonalzoFrissites();
    AllapotFrissites();
    KompPanelFrissites();
    if (NagyTerkepPanel->isVisibleTo(this)) KurzorFrissites();
}

void TMain::AllapotFrissites() {
    const bool pozicio = AktualisKoord >= 1 && AktualisKoord <= static_cast<int>(KoordinataLista.size());
    Fopanel->allapotFrissites(terkep.adat.mezo(Vod_->Col(), Vod_->Row()), *Mezokep_,
                              pozicio ? std::optional(KoordinataLista[static_cast<std::size_t>(AktualisKoord - 1)].Nev)
                                      : std::nullopt);
}

void TMain::feliratIras(QLabel* l, const QString& szoveg) { TerkepKeret::feliratIras(l, szoveg); }

void TMain::IsmertFeliratFrissites(const MezoRecord& m) { Fopanel->ismertFeliratFrissites(m); }

void TMain::KompPanelFrissites() { Fopanel->kompPanelFrissites(terkep.adat.mezo(Vod_->Col(), Vod_->Row())); }

void TMain::KompSorFrissites(int i, std::uint8_t c, std::uint16_t n) { Fopanel->kompSorFrissites(i, c, n); }

void TMain::VodKeyUp() { KompPanelFrissites(); }

void TMain::VodMouseMove(int x, int y) {
    EgerOszlop = static_cast<std::uint16_t>(x / 40 + Vod_->LeftCol());
    EgerSor = static_cast<std::uint16_t>(y / 40 + Vod_->TopRow());
}

bool TMain::VodKeyDown(QKeyEvent* e) {
    const int key = e->key();
    if (key == Qt::Key_Home || key == Qt::Key_End) {
        NezetAllapot n{Vod_->Col(), Vod_->Row(), Vod_->LeftCol(), Vod_->TopRow()};
        NezetAllapot u = key == Qt::Key_Home ? HomeLapozas(n, LathatoOszlopok) : EndLapozas(n, LathatoOszlopok);
        if (u.LeftCol != n.LeftCol) Vod_->setLeftCol(u.LeftCol);
        if (u.Col != n.Col) Vod_->setCol(u.Col);
        else if (u.LeftCol != n.LeftCol) VonalzoFrissites();
        return true;
    }
    int jegy = -2;
    if (key == Qt::Key_Backspace) jegy = -1;
    else if (key >= Qt::Key_0 && key <= Qt::Key_9) jegy = key - Qt::Key_0;
    if (jegy == -2) return false;
    // Typing edits the top object's number only in edit mode.
    if (!engedelyezett("Modositas01")) return true;
    cellaParancs(
        [this, jegy](MezoRecord& m) {
            ObjektumSlot& s = m.slotok[0];
            if (auto uj = SzamGepeles(s.kategoria, s.szam, jegy); uj && *uj != s.szam) {
                s.szam = *uj;
                KompSorFrissites(1, s.kategoria, s.szam);
            }
        },
        {.belyegzes = true, .rajz = true, .gepeles = true});
    return true;
}

void TMain::VodDblClick() {
    if (fajlLetezik(ProgramKonyvtar / "vod.lst") || !nevlista.ObjektumNevek.empty()) {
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
    Fopanel->oldalpanelValtas();
    FormResize();
    if (NagyTerkepPanel->isVisibleTo(this)) KurzorFrissites();
}

} // namespace vod::gui
