// The map area: layout, rulers, cell painting, status line and side panel.

#include "app/TMain.h"

#include "model/Datum.h"
#include "model/Fajl.h"
#include "view/NagyTerkep.h"
#include "view/Szoveg.h"
#include "view/Vod.h"
#include "view/core/Navigacio.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QTimer>

namespace vod::gui {

namespace {

QWidget* fekete(QWidget* szulo, const char* nev) {
    auto* w = new QWidget(szulo);
    w->setObjectName(QString::fromLatin1(nev));
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Qt::black);
    w->setPalette(p);
    return w;
}

QLabel* ujFelirat(QWidget* szulo, const char* nev, QColor szin, const QString& csalad = QStringLiteral("Arial")) {
    auto* l = new QLabel(szulo);
    l->setObjectName(QString::fromLatin1(nev));
    QFont f(csalad);
    f.setPointSize(8);
    f.setBold(true);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, szin);
    l->setPalette(p);
    return l;
}

// A label whose right end stays put as its text grows to the left.
void jobbraIgazitott(QLabel* l, int x, int y) {
    const int szel = 40;
    int rightEnd = x + l->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    l->setAlignment(Qt::AlignRight | Qt::AlignTop);
    l->setGeometry(rightEnd - szel, y, szel, l->fontMetrics().height());
}

} // namespace

void TMain::teruletKeszites() {
    Fopanel = fekete(this, "Fopanel");
    setCentralWidget(Fopanel);
    KoordXPanel = fekete(Fopanel, "KoordXPanel");
    KoordYPanel = fekete(Fopanel, "KoordYPanel");
    KompPanel = fekete(Fopanel, "KompPanel");
    EmptyPanel = fekete(Fopanel, "EmptyPanel");
    Alterkep = fekete(Fopanel, "Alterkep");
    TerkepPanel = fekete(Alterkep, "TerkepPanel");
    NagyTerkepPanel = fekete(Alterkep, "NagyTerkepPanel");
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

    // Status line.
    IsmertFelirat = ujFelirat(EmptyPanel, "IsmertFelirat", Qt::white, QStringLiteral("Arial"));
    Tajfelirat = ujFelirat(EmptyPanel, "Tajfelirat", Qt::yellow, QStringLiteral("Arial"));
    Koordinata = ujFelirat(EmptyPanel, "Koordinata", Qt::white, QStringLiteral("Arial"));
    DatumFelirat = ujFelirat(EmptyPanel, "DatumFelirat", Qt::white, QStringLiteral("Arial"));
    KoordFelirat = ujFelirat(EmptyPanel, "KoordFelirat", Qt::white, QStringLiteral("Arial"));
    struct { QLabel* l; int x, y; } allapot[] = {
        {IsmertFelirat, 9, 0}, {Tajfelirat, 121, 0}, {Koordinata, 241, 1}, {DatumFelirat, 310, 0}, {KoordFelirat, 438, 0}};
    // Sized to their text, as the status line's labels grow with it.
    for (auto& a : allapot) {
        a.l->move(a.x, a.y);
        a.l->setMinimumHeight(14);
    }
    feliratIras(Koordinata, QStringLiteral("(0,0)"));
    Koordinata->hide();
    // After every other label of the status line, at its right end.
    TalalatFelirat = ujFelirat(EmptyPanel, "TalalatFelirat", Qt::white, QStringLiteral("Arial"));
    TalalatFelirat->setMinimumHeight(14);
    talalatFeliratIras(QString());

    // Side panel.
    Iranytu = new QLabel(KompPanel);
    Iranytu->setObjectName(QStringLiteral("Iranytu"));
    Iranytu->setGeometry(4, -3, 94, 92);
    Iranytu->setPixmap(QPixmap::fromImage(kepek().Iranytu));
    NagyKoord = ujFelirat(KompPanel, "NagyKoord", Qt::white, QStringLiteral("Arial"));
    NagyKoord->setGeometry(111, 1, 63, 16);
    NagyKoord->setAlignment(Qt::AlignRight | Qt::AlignTop);
    const QPoint nkHely[4] = {{97, 17}, {136, 17}, {136, 56}, {97, 56}};
    for (int i = 0; i < 4; ++i) {
        NK[i] = new QLabel(KompPanel);
        NK[i]->setObjectName(QStringLiteral("NK%1").arg(i + 1));
        NK[i]->setGeometry(nkHely[i].x(), nkHely[i].y(), 39, 39);
        NK[i]->setToolTip(QStringLiteral("kattintás: tereptípus módosítás"));
    }
}

void TMain::feliratKeszites() {
    for (int i = 1; i <= 80; ++i) {
        QLabel* l = ujFelirat(KoordXPanel, "KoordXFelirat", Qt::white);
        l->setText(QStringLiteral("0"));
        jobbraIgazitott(l, 40 * i + 13, 3);
        KoordXFeliratok.push_back(l);
    }
    for (int i = 1; i <= 36; ++i) {
        QLabel* l = ujFelirat(KoordYPanel, "KoordYFelirat", Qt::white);
        l->setText(QString::number(i));
        jobbraIgazitott(l, 18, 40 * (i - 1) + 15);
        KoordYFeliratok.push_back(l);
    }
}

void TMain::kompSorKeszites() {
    for (int i = 0; i < 20; ++i) {
        KompKepek[i] = new QLabel(KompPanel);
        KompKepek[i]->setObjectName(QStringLiteral("KompKep%1").arg(i + 1));
        KompKepek[i]->setGeometry(5, 100 + 18 * i, 33, 15);
        KompFeliratok[i] = ujFelirat(KompPanel, "KompFelirat", Qt::yellow);
        KompFeliratok[i]->move(43, 100 + 18 * i);
        feliratIras(KompFeliratok[i], QString());
    }
}

void TMain::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    FormResize();
}

void TMain::FormResize() {
    if (!Fopanel) return;
    const int W = Fopanel->width(), H = Fopanel->height();
    const int kozep = std::max(0, H - 20 - 16);
    const bool komp = KompPanel->isVisibleTo(this);
    KoordXPanel->setGeometry(0, 0, W, 20);
    EmptyPanel->setGeometry(0, std::max(0, H - 16), W, 16);
    talalatFeliratHelye();
    KoordYPanel->setGeometry(0, 20, 26, kozep);
    if (komp) KompPanel->setGeometry(std::max(0, W - 190), 20, 190, kozep);
    const int alW = std::max(0, W - 26 - (komp ? 190 : 0));
    Alterkep->setGeometry(26, 20, alW, kozep);
    int nagyH = 0;
    if (NagyTerkepPanel->isVisibleTo(this)) {
        nagyH = std::min(kozep, Sorok * beallitasok.NagyTerkepMerete + 15);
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
    if (isVisible()) {
        for (int i = 1; i <= 80; ++i) KoordXFeliratok[static_cast<std::size_t>(i - 1)]->setVisible(i <= V);
        for (int i = 1; i <= 36; ++i) KoordYFeliratok[static_cast<std::size_t>(i - 1)]->setVisible(i <= Hs);
    }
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

void TMain::VonalzoFrissites() {
    NagyKoord->setText(QStringLiteral("%1;%2").arg(Vod_->Col()).arg(Vod_->Row()));
    for (int i = 1; i <= 80; ++i)
        KoordXFeliratok[static_cast<std::size_t>(i - 1)]->setText(QString::number(Vod_->LeftCol() + i - 1));
    for (int i = 1; i <= 36; ++i)
        KoordYFeliratok[static_cast<std::size_t>(i - 1)]->setText(QString::number(Vod_->TopRow() + i - 1));
}

RajzolasiAllapot TMain::rajzolasiAllapot() {
    RajzolasiAllapot a = RajzolasiBeallitasok(beallitasok);
    a.adat = &terkep.adat;
    a.KodTerkep = &KodTerkep;
    a.TalalatTerkep = &TalalatTerkep;
    a.keresesFut = keresesFut();
    a.TalalatVillogas = TalalatVillogas;
    a.villogasFut = Timer->isActive();
    a.KurzorFazis = KurzorFazis;
    a.kurzorX = Vod_->Col();
    a.kurzorY = Vod_->Row();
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
    visszavonas_.gepelesLezarasa();
    VonalzoFrissites();
    AllapotFrissites();
    KompPanelFrissites();
    if (NagyTerkepPanel->isVisibleTo(this)) KurzorFrissites();
}

void TMain::AllapotFrissites() {
    const MezoRecord& m = terkep.adat.mezo(Vod_->Col(), Vod_->Row());
    QPixmap tile;
    if (const QImage* k = RajzolasiBeallitasok(beallitasok).Mezokep->kep(m.terep)) tile = QPixmap::fromImage(*k);
    for (QLabel* nk : NK) nk->setPixmap(tile);
    feliratIras(DatumFelirat, qtSzoveg(DatumSzoveg(terkep.adat, Vod_->Col(), Vod_->Row())));
    IsmertFeliratFrissites(m);
    feliratIras(Tajfelirat, m.taj != 0 ? qtSzoveg(TajSzoveg(nevlista, m.taj)) : QString());
    const std::vector<MentettPozicio>& poziciok = beallitasok.poziciok;
    feliratIras(KoordFelirat, AktualisKoord >= 1 && AktualisKoord <= static_cast<int>(poziciok.size())
                                  ? QStringLiteral("Koordináta: ") +
                                        qtSzoveg(poziciok[static_cast<std::size_t>(AktualisKoord - 1)].nev)
                                  : QString());
    talalatFeliratHelye(); // the saved position's name may have grown under it
}

void TMain::feliratIras(QLabel* l, const QString& szoveg) {
    l->setText(szoveg);
    l->adjustSize();
}

void TMain::IsmertFeliratFrissites(const MezoRecord& m) {
    feliratIras(IsmertFelirat, m.ismert != 0 ? QString() : QStringLiteral("Ismeretlen Terület"));
}

void TMain::KompPanelFrissites() {
    const MezoRecord& m = terkep.adat.mezo(Vod_->Col(), Vod_->Row());
    for (int i = 0; i < 20; ++i) KompSorFrissites(i + 1, m.slotok[i].kategoria, m.slotok[i].szam);
}

void TMain::KompSorFrissites(int i, std::uint8_t c, std::uint16_t n) {
    QLabel* l = KompFeliratok[i - 1];
    feliratIras(l, qtSzoveg(ObjektumNev(nevlista, c, n)));
    QImage kep(33, 15, QImage::Format_RGB32);
    kep.fill(Qt::black);
    {
        QPainter p(&kep);
        const KepLista& gy = kepek().GyKompkep;
        if (const QImage* k0 = gy.kep(0)) p.drawImage(0, 0, *k0);
        if (const QImage* kc = gy.kep(c)) p.drawImage(0, 0, *kc);
        if (c != 0) SzamRajzolas(p, 12, 4, n);
    }
    KompKepek[i - 1]->setPixmap(QPixmap::fromImage(kep));
}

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
    KompPanel->setVisible(!KompPanel->isVisibleTo(this));
    FormResize();
    if (NagyTerkepPanel->isVisibleTo(this)) KurzorFrissites();
}

} // namespace vod::gui
