// Start-up, settings, caption and shut-down of the main window.

#include "app/TMain.h"
#include "edit/TBeolvasztasElonezet.h"
#include "edit/core/BeolvasztasElonezet.h"
#include "edit/core/ProgramMappa.h"
#include "edit/core/TerkepMentes.h"
#include "search/TKereses.h"
#include "search/TNevKereses.h"
#include "search/core/NevKereses.h"
#include "search/TRegiMezok.h"
#include "search/TUgras.h"
#include "print/Nyomtato.h"
#include "edit/TModositas.h"

#include "model/Fajl.h"
#include "model/Hiba.h"
#include "model/Kapcsolo.h"
#include "model/Kod.h"
#include "view/Vod.h"
#include "view/core/AblakTeglalap.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace vod::gui {

namespace {



// Asked when a map is loaded whose journal holds changes the last run did not save.
QString VisszaallitasKerdes(long mezok) {
    return QStringLiteral("A program legutóbb nem zárult le rendesen. A térkép mentetlen változásai "
                          "visszaállíthatók (%1 mező). Visszaállítod?")
        .arg(mezok);
}

// The rectangle from vod.ini on the screen whose area holds its top-left corner (else the
// window's own screen), so a damaged file never opens a window larger than the screen or out
// of reach; what is used here is what the close writes back.
Teglalap kepernyohozIgazitas(const QWidget& ablak, Teglalap kert) {
    QScreen* kepernyo = QGuiApplication::screenAt(QPoint(kert.x, kert.y));
    if (!kepernyo) kepernyo = ablak.screen();
    if (!kepernyo) return kert;
    const QRect r = kepernyo->availableGeometry();
    // Even without a minimum of its own the window stays big enough to be seen and grabbed.
    const QSize min = ablak.minimumSize().expandedTo(ablak.minimumSizeHint()).expandedTo(QSize(200, 150));
    return AblakIgazitas(kert, {r.x(), r.y(), r.width(), r.height()}, min.width(), min.height());
}

} // namespace

QString TMain::ikonPontNev(int kategoria) {
    return kategoria == 17 ? QStringLiteral("Ikon17") : QStringLiteral("Ikonok%1").arg(kategoria, 2, 10, QLatin1Char('0'));
}

QString TMain::ProgramCim() { return QStringLiteral("VOD térkép"); }

QString TMain::MentesKerdes() { return QStringLiteral("A térkép adatai változtak, mented a változásokat?"); }

TMain::TMain(Inditas inditas, QWidget* szulo)
    : QMainWindow(szulo),
      terkep(inditas.visszavonasKorlat),
      ProgramKonyvtar(std::move(inditas.programKonyvtar)),
      argumentumok_(std::move(inditas.argumentumok)),
      parbeszed_(inditas.parbeszed ? inditas.parbeszed : std::make_shared<Parbeszed>()),
      nyomtato_(inditas.nyomtato ? inditas.nyomtato : rendszerNyomtato()) {
    setObjectName(QStringLiteral("TMain"));
    menuKeszites();
    nagyitasMenuKeszites();
    terkep.tortenetFigyeles([this] { visszavonasMenuFrissites(); });
    visszavonasMenuFrissites();
    teruletKeszites();
    printPanelKeszites();
    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setInterval(500);
    connect(Timer, &QTimer::timeout, this, &TMain::TimerTimer);
    SearchTimer = new QTimer(this);
    SearchTimer->setObjectName(QStringLiteral("SearchTimer"));
    SearchTimer->setInterval(500);
    connect(SearchTimer, &QTimer::timeout, this, &TMain::SearchTimerTimer);
    Kereses = new TKereses({.foablak = this,
                            .visszaFokusz = Vod_,
                            .nevlista = &nevlista,
                            .hibaUzenet = [this](QWidget* szulo, const QString& szoveg) {
                                parbeszed_->uzenet(szulo, szoveg, Parbeszed::Fajta::Hiba);
                            }});
    connect(Kereses, &TKereses::keresesValasztva, this, &TMain::KeresesInditasa);
    Ugras = new TUgras({.foablak = this,
                        .visszaFokusz = Vod_,
                        .hibaUzenet = [this](QWidget* szulo, const QString& szoveg) {
                            parbeszed_->uzenet(szulo, szoveg, Parbeszed::Fajta::Hiba);
                        }});
    connect(Ugras, &TUgras::ugrasValasztva, this, &TMain::UgrasValasztva);
    RegiMezok = new TRegiMezok({.foablak = this,
                                .visszaFokusz = Vod_,
                                .hibaUzenet = [this](QWidget* szulo, const QString& szoveg) {
                                    parbeszed_->uzenet(szulo, szoveg, Parbeszed::Fajta::Hiba);
                                }});
    connect(RegiMezok, &TRegiMezok::regiMezokValasztva, this, &TMain::RegiMezokValasztva);
    NevKereses = new TNevKereses({.foablak = this, .visszaFokusz = Vod_, .kereso = [this]() -> const NevKereso& {
                                      return nevKereso();
                                  }});
    connect(NevKereses, &TNevKereses::nevValasztva, this, &TMain::NevKeresesValasztva);
    qApp->installEventFilter(this);
    FormCreate();
    // After the start-up, whose name list fills the dialog's region list.
    Modositas = new TModositas({.foablak = this,
                                .visszaFokusz = Vod_,
                                .nevlista = &nevlista,
                                .kurzorMezo =
                                    [this] {
                                        const int x = Vod_->Col(), y = Vod_->Row();
                                        return HelyesMezo{x, y, terkep.adat.mezo(x, y)};
                                    },
                                // The tile sets of the moment: Beallit06 may change between openings.
                                .mezokep = [this](bool jelolt) -> const KepLista& {
                                    const RajzolasiAllapot r = RajzolasiBeallitasok(beallitasok);
                                    // On a high-density screen, the tiles drawn for it.
                                    return *AranyosLista(jelolt ? r.NMezokep : r.Mezokep,
                                                         EgeszArany(devicePixelRatio()));
                                }});
    connect(Modositas, &TModositas::mezoIrva, this, &TMain::mezoBeirasa);
    cellaSzerkeszto = [this] { Modositas->megnyitas(); };
}

TMain::~TMain() {
    // The preview window goes while the window is whole, and unheard: its close at the end of
    // the run is no "Mégsem" to act on.
    if (ElonezetAblak) {
        disconnect(ElonezetAblak, nullptr, this, nullptr);
        delete ElonezetAblak;
    }
}

bool TMain::kapcsolo(const std::string& nev) const { return KapcsoloMegadva(argumentumok_, nev); }

bool TMain::parancs(const std::function<void()>& f) {
    try {
        f();
        return true;
    } catch (const VodHiba& h) {
        parbeszed_->uzenet(this, QString::fromUtf8(h.what()), Parbeszed::Fajta::Hiba);
    } catch (const std::exception& h) {
        parbeszed_->uzenet(this, QString::fromUtf8(h.what()), Parbeszed::Fajta::Hiba);
    }
    return false;
}

bool TMain::mappaMegnyitas(bool& rendben) {
    NyitottMappa m;
    // A lock file that cannot be made has its own message from the file layer; an error of a
    // later step skips the steps after it.
    rendben = parancs([&] {
        ProgramMappaMegnyitasa(m, ProgramKonyvtar,
                               {.iras = true, .tulNagyBeallitasAlapertekkel = true, .terkep = true, .kod = true, .classic = {}},
                               terkep, &KodTerkep,
                               {.beallitasokUtan =
                                    [this](const NyitottMappa& n) {
                                        if (n.beallitasokKihagyva) {
                                            beallitasokIrhatok_ = false;
                                            parbeszed_->uzenet(this, QString::fromStdString(*n.beallitasokKihagyva),
                                                               Parbeszed::Fajta::Hiba);
                                        }
                                        BeallitasokBetoltese(n.beallitasok);
                                    },
                                .terkepValasztasUtan =
                                    [this](const NyitottMappa& n) {
                                        if (n.classicHianyzik) classicHianyUzenet();
                                        felirat();
                                        naploBekapcsolasa();
                                    },
                                // Right after the map, so that the overview and the status line
                                // show the answer; a map not read whole leaves its journal as it is.
                                .terkepUtan = [this](const NyitottMappa&) { naploKerdes(); }});
    });
    mappaZar_ = std::move(m.zar);
    mappaFoglalt_ = !mappaZar_;
    if (m.foglalt)
        parbeszed_->uzenet(this, QString::fromStdString(mappaFoglaltUzenet(ProgramKonyvtar)) +
                                     QStringLiteral(".\nEz az ablak most bezárul."),
                           Parbeszed::Fajta::Hiba);
    return !mappaFoglalt_;
}

void TMain::FormCreate() {
    // The printer probe first; ProgramKonyvtar came with the start-up data.
    NyomtatoVizsgalat();
    // The switches: without MOD the cell-changing items are hidden, without FULL the file items
    // of the dump, the checks, the import and the cell copy and paste.
    if (!kapcsolo("MOD")) {
        for (const char* nev : {"Modositas01", "Modositas02", "Modositas03"}) {
            engedelyez(QString::fromLatin1(nev), false);
            menuPont(QString::fromLatin1(nev))->setVisible(false);
        }
    }
    if (!kapcsolo("FULL"))
        for (const char* nev : {"File01", "File02", "File05", "File06", "File07", "File20", "File21"})
            menuPont(QString::fromLatin1(nev))->setVisible(false);
    // The search by name is greyed until the name list holds a name.
    engedelyez(QStringLiteral("Kereses32"), false);
    // The map flags and the cell clipboard.
    ElsoAktivalas = true;
    MezoVagolap = MezoRecord{};
    MezoVagolapTele = false;
    // The grid at (0, 0); the ruler labels and the side-panel rows came with the frame.
    // One holder per program folder: a second window on it reads and writes no file. The
    // settings, the caption, the map and the fog come with the folder; an error skips every
    // later step, and the window still opens with what was set up. Then the rulers, the name
    // list and the overview picture.
    bool rendben = false;
    if (!mappaMegnyitas(rendben)) return;
    kozosTerkepVizsgalat();
    if (rendben)
        parancs([this] {
            VonalzoFrissites();
            NevlistaBetoltese(nevlista, ProgramKonyvtar / NevlistaFajl);
            engedelyez(QStringLiteral("Kereses32"), NevKeresesLehet(nevlista));
            NagyTerkepRajzolas();
            inditasKesz_ = true;
        });
    TeljesRacsUjrarajzolas();
}

void TMain::felirat() {
    setWindowTitle(terkep.ClassicTerkep() ? ProgramCim() + QStringLiteral(" CLASSIC TÉRKÉP") : ProgramCim());
}

void TMain::BeallitasokBetoltese(const Beallitasok& b) {
    beallitasok = b;
    // [Main]
    const Teglalap ablak = kepernyohozIgazitas(*this, {b.Left, b.Top, b.Width, b.Height});
    resize(ablak.w, ablak.h);
    move(ablak.x, ablak.y);
    if (b.Maximize) setWindowState(windowState() | Qt::WindowMaximized);
    else setWindowState(windowState() & ~Qt::WindowMaximized);
    // [Vod]: the grid position as read, kept within the map: the view's corner, then the cursor
    // as set from outside.
    // The zoom level first: the visible counts are its.
    NezetAllapot n = Vod_->nezet();
    if (n.Szint != NagyitasErtekbol(b.Nagyitas)) {
        n.Szint = NagyitasErtekbol(b.Nagyitas);
        Vod_->nezetBeallitasa(n);
        FormResize();
        n = Vod_->nezet();
    }
    n.LeftCol = std::clamp(b.LeftCol, 0, Oszlopok - 1);
    n.TopRow = std::clamp(b.TopRow, 0, Sorok - 1);
    Vod_->nezetBeallitasa(
        KurzorBeallitas(n, b.Col, b.Row, Vod_->lathatoOszlopok(), Vod_->lathatoSorok(), Vod_->kovetes()));
    NagyTerkepPanel->setVisible(b.NagyTerkep);
    Koordinata->setVisible(b.NagyTerkep);
    if (b.KurzorVillogas) Timer->start();
    else Timer->stop();
    AktualisKoord = 0; // the saved positions were read with the rest: none is current yet
    jelolesekFrissitese();
}

void TMain::BeallitasokMentese() {
    // Read the file again, so that what changed in it meanwhile and is not written stays.
    IniFajl ini = IniFajl::betoltes(ProgramKonyvtar / BeallitasFajl);
    // What the window holds itself goes into the settings now: its rectangle, the grid
    // position, the overview and the map in use.
    beallitasok.Width = width();
    beallitasok.Height = height();
    beallitasok.Left = pos().x();
    beallitasok.Top = pos().y();
    beallitasok.Maximize = isMaximized();
    beallitasok.LeftCol = Vod_->LeftCol();
    beallitasok.TopRow = Vod_->TopRow();
    beallitasok.Col = Vod_->Col();
    beallitasok.Row = Vod_->Row();
    beallitasok.Nagyitas = SzintMerete(Vod_->szint()).szazalek;
    beallitasok.NagyTerkep = NagyTerkepPanel->isVisibleTo(this);
    beallitasok.Classic = terkep.ClassicTerkep();
    BeallitasokIrasa(ini, beallitasok);
    ini.mentes(ProgramKonyvtar / BeallitasFajl);
}

void TMain::jelolesekFrissitese() {
    menuPont("Beallit01")->setChecked(beallitasok.KurzorKovetes);
    menuPont("Beallit03")->setChecked(beallitasok.KurzorVillogas);
    menuPont("Beallit04")->setChecked(beallitasok.KeresesnelFeketeTerkep);
    menuPont("Beallit05")->setChecked(beallitasok.KeresesnelKisterkepNemVillog);
    menuPont("Beallit06")->setChecked(beallitasok.RegiTipusuMezokepek);
    menuPont("Terkep30")->setChecked(beallitasok.NagyTerkepKor);
    for (int c = 1; c <= KategoriakSzama; ++c)
        menuPont(ikonPontNev(c))->setChecked(beallitasok.ikonLathato[static_cast<std::size_t>(c)]);
    meretJelolese();
    nagyitasJelolese();
}

bool TMain::FormClose() {
    // A settings file that cannot be written is said, and the map's turn comes all the same;
    // one refused at start for its size is left as it is.
    if (beallitasokIrhatok_) parancs([this] { BeallitasokMentese(); });
    bool igen = false;
    if (terkep.TerkepValtozott())
        igen = parbeszed_->kerdes(this, MentesKerdes());
    // A folder or a FIFO at the map's name stands there like a file: no save without a change,
    // and the save after Yes fails with its message.
    switch (terkep.bezarasiMentes(nevFoglalt(terkepUtvonal()), igen)) {
    case BezarasiMentes::Nincs:
        // The changes end here unsaved, by the answer or with nothing asked: so does their journal.
        terkep.valtozasokElvetese();
        return true;
    case BezarasiMentes::Tiltott:
        parbeszed_->uzenet(this,
                           QString::fromStdString(utvonalSzoveg(terkepUtvonal())) +
                               QStringLiteral(": a térképet nem mentettem, mert induláskor be sem töltődött (az "
                                              "indulás még előtte megállt); a fájl változatlan maradt."),
                           Parbeszed::Fajta::Hiba);
        return true;
    case BezarasiMentes::Mentes: break;
    }
    return terkepMentes();
}

bool TMain::terkepMentes() {
    std::string mentesUzenet;
    const int mentesek = beallitasok.BiztonsagiMentesek;
    if (!parancs([&] { mentesUzenet = TerkepMentes(terkep, ProgramKonyvtar, {.mentesek = mentesek}); })) return false;
    if (!mentesUzenet.empty()) parbeszed_->uzenet(this, QString::fromStdString(mentesUzenet), Parbeszed::Fajta::Hiba);
    return true;
}

void TMain::closeEvent(QCloseEvent* e) {
    // A sync running is stopped first, as its stop button stops it; the window closes once it
    // has ended.
    if (SzinkronFut) {
        SzinkronUtanBezaras = true;
        szinkronLeallitasa();
        e->ignore();
        return;
    }
    elonezetBezarasa(); // the preview as "Mégsem", before the save question
    if (bezarasEngedve_ || mappaFoglalt_ || FormClose()) {
        bezarasEngedve_ = true;
        Timer->stop();
        mappaZar_.reset();
        e->accept();
    } else {
        e->ignore();
    }
}

void TMain::changeEvent(QEvent* e) {
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
    QMainWindow::changeEvent(e);
}

void TMain::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    FormResize();
    // Without a window manager the window may never be activated; the first showing then
    // stands for the first activation, so the status line and the side panel are filled.
    QTimer::singleShot(0, this, [this] { FormActivate(); });
}

void TMain::FormActivate() {
    if (!ElsoAktivalas) return;
    ElsoAktivalas = false;
    AllapotFrissites();
    KompPanelFrissites();
}

void TMain::File04Click() { close(); }

void TMain::Terkep07Click() {
    if (!bemenet(Kapu::Terkep)) return;
    bool visszaallitva = false;
    const bool betoltve = parancs([&] {
        TerkepValtasa(terkep, ProgramKonyvtar, beallitasok.BiztonsagiMentesek,
                      {.mentesKerdes = [this] { return parbeszed_->kerdes(this, MentesKerdes()); },
                       .mentesUzenet =
                           [this](const std::string& uzenet) {
                               parbeszed_->uzenet(this, QString::fromStdString(uzenet), Parbeszed::Fajta::Hiba);
                           },
                       .classicHiany = [this] { classicHianyUzenet(); },
                       // The map loaded has a journal of its own.
                       .terkepUtan = [&] { visszaallitva = naploKerdes(); }});
    });
    if (!betoltve) return;
    // The changes put back show on the status line too.
    if (visszaallitva) valtozasFrissitese(Valtozas::NaploVisszaallitas);
    felirat();
    valtozasFrissitese(Valtozas::TerkepValtas);
}

void TMain::naploBekapcsolasa() {
    // The journal lives in the folder the map is opened from, once the folder's lock is ours: a
    // folder held by another window is that window's, journal included. Before the map is read,
    // so that the load knows the file the journal is to match.
    naplo_.bekapcsolas(ProgramKonyvtar, [this](const std::string& hiba) {
        // Shown once the command that met it is over, not from inside the map's change.
        QTimer::singleShot(0, this, [this, szoveg = QString::fromStdString(hiba)] {
            parbeszed_->uzenet(this, szoveg, Parbeszed::Fajta::Hiba);
        });
    });
}

bool TMain::naploKerdes() {
    NaploVizsgalat v;
    if (!parancs([&] { v = naplo_.vizsgalat(); })) return false;
    switch (v.eredmeny) {
    case NaploVizsgalat::Eredmeny::Nincs: return false;
    case NaploVizsgalat::Eredmeny::Kerdes:
        // The save question's dialog: only Igen or Nem answers, Escape leaves it open.
        if (parbeszed_->kerdes(this, VisszaallitasKerdes(v.mezok)))
            return parancs([this] { naplo_.alkalmazas(); });
        parancs([this] { naplo_.felretetel(); });
        return false;
    case NaploVizsgalat::Eredmeny::Elter:
    case NaploVizsgalat::Eredmeny::Hibas:
        // Kept aside, not applied; the program starts with the map as its file holds it.
        parbeszed_->uzenet(this, QString::fromStdString(v.uzenet), Parbeszed::Fajta::Hiba);
        parancs([this] { naplo_.felretetel(); });
        return false;
    }
    return false;
}

void TMain::classicHianyUzenet() { parbeszed_->uzenet(this, QStringLiteral("Nem találtam vod_classic.dat file-t!")); }

// Each setting item flips its value in the settings; its check mark then shows the value.

void TMain::Beallit01Click() {
    beallitasok.KurzorKovetes = !beallitasok.KurzorKovetes;
    jelolesekFrissitese();
}

void TMain::Beallit03Click() {
    beallitasok.KurzorVillogas = !beallitasok.KurzorVillogas;
    jelolesekFrissitese();
    if (beallitasok.KurzorVillogas) Timer->start();
    else Timer->stop();
}

void TMain::Beallit04Click() {
    elonezetBezarasa(); // the hit pictures are built anew
    beallitasok.KeresesnelFeketeTerkep = !beallitasok.KeresesnelFeketeTerkep;
    jelolesekFrissitese();
    // The hits shown get the hit picture's new base, whichever command made them.
    if (keresesFut()) TalalatKepKeszites();
}

void TMain::Beallit05Click() {
    beallitasok.KeresesnelKisterkepNemVillog = !beallitasok.KeresesnelKisterkepNemVillog;
    jelolesekFrissitese();
}

void TMain::Beallit06Click() {
    beallitasok.RegiTipusuMezokepek = !beallitasok.RegiTipusuMezokepek;
    jelolesekFrissitese();
    TeljesRacsUjrarajzolas();
}

void TMain::Beallit07Click() {
    // Reads the fog file again, so a new one shows without a restart.
    parancs([this] {
        const auto f = ProgramKonyvtar / KodFajl;
        if (fajlLetezik(f)) KodokBetoltese(KodTerkep, f);
        else KodTerkep.nullazas();
    });
    TeljesRacsUjrarajzolas();
}

} // namespace vod::gui
