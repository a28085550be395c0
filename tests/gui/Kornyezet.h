#pragma once
// A program folder of its own for each test, and message boxes that answer as told.

#include "edit/TBeolvasztasElonezet.h"
#include "app/TMain.h"
#include "edit/TModositas.h"
#include "model/Datum.h"
#include "model/Fajl.h"
#include "print/NyomtatasiKepek.h"
#include "print/TKepMentes.h"
#include "search/TKereses.h"
#include "search/TNevKereses.h"
#include "search/TRegiMezok.h"
#include "search/TUgras.h"
#include "view/Vod.h"
#include "tests/core/DokumentumTeszt.h"
#include "tests/core/TempMappa.h"
#include "view/NagyTerkep.h"
#include "view/Szoveg.h"

#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace vod::gui {

// The main window's inner state that tests prepare and check, and the handlers and queries
// they call, by the names they have inside the window (TMain names this struct its friend).
// Its widgets are found by their object names instead (teszt::vezerlok, teszt::racs).
struct TMainTesztHozzaferes {
    explicit TMainTesztHozzaferes(TMain& w)
        : w(w), terkep(w.terkep), nevlista(w.nevlista), KodTerkep(w.KodTerkep), beallitasok(w.beallitasok),
          TalalatTerkep(w.TalalatTerkep), TalalatVillogas(w.TalalatVillogas), kezeloFigyelo(w.kezeloFigyelo),
          Sender(w.Sender), VanNyomtato(w.VanNyomtato),
          NyomtatasiSzorzo(w.NyomtatasiSzorzo), PrintKepPanel(w.PrintKepPanel), MezoVagolapTele(w.MezoVagolapTele),
          cellaSzerkeszto(w.cellaSzerkeszto), kepMentesKerdes(w.kepMentesKerdes) {}
    TMain& w;
    // TMain.cpp
    TerkepDokumentumTesztHozzaferes terkep;
    // The document itself, to change the map through it as any command does.
    TerkepDokumentum& dokumentum() { return w.terkep; }
    // Waits until the journal's thread has written every record of the changes so far.
    void naploKiirasa() { w.naplo_.kiiras(); }
    Nevlista& nevlista;
    FlagTerkep& KodTerkep;
    Beallitasok& beallitasok; // with NagyTerkepMerete and the saved positions
    // TMain_kereses.cpp
    FlagTerkep& TalalatTerkep;
    bool& TalalatVillogas;
    // TMain_menu.cpp
    std::function<void(const QString&)>& kezeloFigyelo;
    QString& Sender;
    // TMain_nyomtatas.cpp
    bool& VanNyomtato;
    std::uint8_t& NyomtatasiSzorzo;
    NyomtatasiKepek& PrintKepPanel;
    // TMain_szerk.cpp
    bool& MezoVagolapTele;
    std::function<void()>& cellaSzerkeszto;
    // TMain_kep.cpp
    std::function<std::optional<KepMentesValasztas>()>& kepMentesKerdes;

    // The handlers and queries.
    // TMain.cpp
    bool fajlBetoltesVolt() const { return w.fajlBetoltesVolt(); }
    void File04Click() { w.File04Click(); }
    void Terkep07Click() { w.Terkep07Click(); }
    void Beallit01Click() { w.Beallit01Click(); }
    void Beallit03Click() { w.Beallit03Click(); }
    void Beallit04Click() { w.Beallit04Click(); }
    void Beallit05Click() { w.Beallit05Click(); }
    void Beallit06Click() { w.Beallit06Click(); }
    // TMain_fajl.cpp
    void File01Click() { w.File01Click(); }
    void File02Click() { w.File02Click(); }
    void File05Click() { w.File05Click(); }
    void File06Click() { w.File06Click(); }
    void File07Click() { w.File07Click(); }
    void File11Click() { w.File11Click(); }
    void File09Click() { w.File09Click(); }
    void File10Click() { w.File10Click(); }
    void File08Click() { w.File08Click(); }
    void File03Click() { w.File03Click(); }
    void File23Click() { w.File23Click(); }
    void File30Click() { w.File30Click(); }
    void File31Click() { w.File31Click(); }
    // TMain_elonezet.cpp
    bool elonezetNyitva() const { return w.elonezetNyitva(); }
    // TMain_kereses.cpp
    void Kereses01Click() { w.Kereses01Click(); }
    void Kereses02Click() { w.Kereses02Click(); }
    void Kereses03Click() { w.Kereses03Click(); }
    void Kereses06Click() { w.Kereses06Click(); }
    void Kereses30Click() { w.Kereses30Click(); }
    void Kereses31Click() { w.Kereses31Click(); }
    void Kereses32Click() { w.Kereses32Click(); }
    void SearchTimerTimer() { w.SearchTimerTimer(); }
    // TMain_kep.cpp
    void File24Click() { w.File24Click(); }
    // TMain_menu.cpp
    QAction* menuPont(const QString& nev) const { return w.menuPont(nev); }
    bool engedelyezett(const QString& nev) const { return w.engedelyezett(nev); }
    bool gyorsbillentyu(const QKeySequence& kulcs) { return w.gyorsbillentyu(kulcs); }
    // What a click on the item and its key both run.
    void kezeloFuttatas(const MenuElem& e) { w.kezeloFuttatas(e); }
    // TMain_nagyterkep.cpp
    void TerkepFedoMouseMove(int x, int y) { w.TerkepFedoMouseMove(x, y); }
    void TerkepFedoMouseDown() { w.TerkepFedoMouseDown(); }
    void Terkep02Click() { w.Terkep02Click(); }
    void Terkep05Click() { w.Terkep05Click(); }
    void Terkep06Click() { w.Terkep06Click(); }
    void File22Click() { w.File22Click(); }
    void Beallit0201Click() { w.Beallit0201Click(); }
    void Terkep30Click() { w.Terkep30Click(); }
    // TMain_nezet.cpp
    void TeljesRacsUjrarajzolas() { w.TeljesRacsUjrarajzolas(); }
    void AllapotFrissites() { w.AllapotFrissites(); }
    void KompPanelFrissites() { w.KompPanelFrissites(); }
    int lathatoOszlopok() const { return w.lathatoOszlopok(); }
    int lathatoSorok() const { return w.lathatoSorok(); }
    void Terkep01Click() { w.Terkep01Click(); }
    void VodClick() { w.VodClick(); }
    void VodDblClick() { w.VodDblClick(); }
    void TimerTimer() { w.TimerTimer(); }
    // TMain_szerk.cpp
    void Modositas04Click() { w.Modositas04Click(); }
    void Modositas07Click() { w.Modositas07Click(); }
    void Ikonok01Click() { w.Ikonok01Click(); }
    // TMain_visszavonas.cpp
    void Modositas08Click() { w.Modositas08Click(); }
    void Modositas09Click() { w.Modositas09Click(); }
};

// The cell edit dialog's chosen terrain and the tick of its blink (TModositas names this
// struct its friend).
struct TModositasTesztHozzaferes {
    explicit TModositasTesztHozzaferes(TModositas& d) : d(d), ValasztottTerep(d.ValasztottTerep) {}
    TModositas& d;
    std::uint8_t& ValasztottTerep;
    void TimerTimer() { d.TimerTimer(); }
};

} // namespace vod::gui

namespace vod::gui::teszt {

// The main window's inner state, read and written in place.
inline TMainTesztHozzaferes belso(TMain& w) { return TMainTesztHozzaferes(w); }

// The child of o with this object name; a missing one fails the test that asks for it.
template <class T>
T* nevSzerint(const QObject& o, const QString& nev, Qt::FindChildOptions hogyan = Qt::FindChildrenRecursively) {
    T* t = o.findChild<T*>(nev, hogyan);
    if (!t) throw std::logic_error("no child named " + nev.toStdString());
    return t;
}

// The main window's widgets, found by their object names (or their class, for the two dialogs).
struct Vezerlok {
    explicit Vezerlok(const TMain& w)
        : Kereses(nevSzerint<TKereses>(w, QString())), Modositas(nevSzerint<TModositas>(w, QString())),
          Timer(nevSzerint<QTimer>(w, "Timer", Qt::FindDirectChildrenOnly)),
          SearchTimer(nevSzerint<QTimer>(w, "SearchTimer", Qt::FindDirectChildrenOnly)),
          TerkepFedo(nevSzerint<NagyTerkep>(w, "TerkepFedo")),
          NagyTerkepPanel(nevSzerint<QWidget>(w, "NagyTerkepPanel")),
          TerkepPanel(nevSzerint<QWidget>(w, "TerkepPanel")), KompPanel(nevSzerint<QWidget>(w, "KompPanel")),
          IsmertFelirat(nevSzerint<QLabel>(w, "IsmertFelirat")), Tajfelirat(nevSzerint<QLabel>(w, "Tajfelirat")),
          Koordinata(nevSzerint<QLabel>(w, "Koordinata")), DatumFelirat(nevSzerint<QLabel>(w, "DatumFelirat")),
          KoordFelirat(nevSzerint<QLabel>(w, "KoordFelirat")), NagyKoord(nevSzerint<QLabel>(w, "NagyKoord")),
          KompFeliratok(KompPanel->findChildren<QLabel*>("KompFelirat")),
          KoordXFeliratok(w.findChildren<QLabel*>("KoordXFelirat")),
          KoordYFeliratok(w.findChildren<QLabel*>("KoordYFelirat")),
          PrintPanel(nevSzerint<QWidget>(w, "PrintPanel")), PFelirat1(nevSzerint<QLabel>(w, "PFelirat1")),
          PFelirat2(nevSzerint<QLabel>(w, "PFelirat2")), PCheck1(nevSzerint<QCheckBox>(w, "PCheck1")),
          PCheck2(nevSzerint<QCheckBox>(w, "PCheck2")), PX(nevSzerint<QSpinBox>(w, "PX")),
          PY(nevSzerint<QSpinBox>(w, "PY")), PButton1(nevSzerint<QPushButton>(w, "PButton1")),
          PButton2(nevSzerint<QPushButton>(w, "PButton2")), PButton3(nevSzerint<QPushButton>(w, "PButton3")) {
        for (int i = 0; i < 4; ++i) NK[i] = nevSzerint<QLabel>(w, QStringLiteral("NK%1").arg(i + 1));
        for (int i = 0; i < 20; ++i) KompKepek[i] = nevSzerint<QLabel>(w, QStringLiteral("KompKep%1").arg(i + 1));
    }
    TKereses* Kereses;
    TModositas* Modositas;
    QTimer* Timer;       // the cursor blink
    QTimer* SearchTimer; // the blink of the hits
    NagyTerkep* TerkepFedo;
    QWidget* NagyTerkepPanel;
    QWidget* TerkepPanel;
    QWidget* KompPanel;
    QLabel* IsmertFelirat;
    QLabel* Tajfelirat;
    QLabel* Koordinata;
    QLabel* DatumFelirat;
    QLabel* KoordFelirat;
    QLabel* NagyKoord;
    QList<QLabel*> KompFeliratok;   // 20, top to bottom
    QList<QLabel*> KoordXFeliratok; // 80, left to right
    QList<QLabel*> KoordYFeliratok; // 36, top to bottom
    QWidget* PrintPanel;
    QLabel* PFelirat1;
    QLabel* PFelirat2;
    QCheckBox* PCheck1;
    QCheckBox* PCheck2;
    QSpinBox* PX;
    QSpinBox* PY;
    QPushButton* PButton1;
    QPushButton* PButton2;
    QPushButton* PButton3;
    QLabel* NK[4] = {};
    QLabel* KompKepek[20] = {};
};

inline Vezerlok vezerlok(const TMain& w) { return Vezerlok(w); }

// The main window's grid.
inline Vod* racs(const TMain& w) { return nevSzerint<Vod>(w, "Vod"); }

// The cell edit dialog's inner state, read and written in place.
inline TModositasTesztHozzaferes belso(TModositas& d) { return TModositasTesztHozzaferes(d); }

// The dialogs' widgets, found by their object names.
struct KeresesVezerlok {
    explicit KeresesVezerlok(const TKereses& d)
        : KerTipus(nevSzerint<QComboBox>(d, "KerTipus")), KerSzam(nevSzerint<QComboBox>(d, "KerSzam")),
          Keres(nevSzerint<QPushButton>(d, "Keres")), Megsem(nevSzerint<QPushButton>(d, "Megsem")),
          Plusz(nevSzerint<QCheckBox>(d, "Plusz")) {}
    QComboBox* KerTipus;
    QComboBox* KerSzam;
    QPushButton* Keres;
    QPushButton* Megsem;
    QCheckBox* Plusz;
    // Item i of the category list chosen as the user chooses it, which fills the number list.
    void tipusValasztas(int i) const {
        KerTipus->setCurrentIndex(i);
        emit KerTipus->activated(i);
    }
};

struct UgrasVezerlok {
    explicit UgrasVezerlok(const TUgras& d)
        : UgrasOszlop(nevSzerint<QLineEdit>(d, "UgrasOszlop")), UgrasSor(nevSzerint<QLineEdit>(d, "UgrasSor")),
          UgrasGomb(nevSzerint<QPushButton>(d, "UgrasGomb")), Megsem(nevSzerint<QPushButton>(d, "Megsem")) {}
    QLineEdit* UgrasOszlop;
    QLineEdit* UgrasSor;
    QPushButton* UgrasGomb;
    QPushButton* Megsem;
};

struct NevKeresesVezerlok {
    explicit NevKeresesVezerlok(const TNevKereses& d)
        : NevSzoveg(nevSzerint<QLineEdit>(d, "NevSzoveg")), NevLista(nevSzerint<QAbstractItemView>(d, "NevLista")),
          NevPlusz(nevSzerint<QCheckBox>(d, "NevPlusz")) {}
    QLineEdit* NevSzoveg;
    QAbstractItemView* NevLista;
    QCheckBox* NevPlusz;
    // The rows the list shows, each as "name | category | cells".
    QStringList sorok() const {
        QStringList ki;
        const QAbstractItemModel* m = NevLista->model();
        for (int i = 0; i < m->rowCount(); ++i)
            ki << m->index(i, 0).data().toString() + " | " + m->index(i, 1).data().toString() + " | " +
                      m->index(i, 2).data().toString();
        return ki;
    }
};

struct RegiMezokVezerlok {
    explicit RegiMezokVezerlok(const TRegiMezok& d)
        : RegiNapok(nevSzerint<QLineEdit>(d, "RegiNapok")), RegiDatumNelkul(nevSzerint<QCheckBox>(d, "RegiDatumNelkul")),
          RegiKeres(nevSzerint<QPushButton>(d, "RegiKeres")), Megsem(nevSzerint<QPushButton>(d, "Megsem")) {}
    QLineEdit* RegiNapok;
    QCheckBox* RegiDatumNelkul;
    QPushButton* RegiKeres;
    QPushButton* Megsem;
};

// The merge preview's window, made at the first preview; nullptr before.
inline TBeolvasztasElonezet* elonezetAblak(const TMain& w) { return w.findChild<TBeolvasztasElonezet*>(); }

struct ElonezetVezerlok {
    explicit ElonezetVezerlok(const TBeolvasztasElonezet& d)
        : ValtozasSor(nevSzerint<QLabel>(d, "ValtozasSor")), CellaCim(nevSzerint<QLabel>(d, "CellaCim")),
          TerepSzoveg(nevSzerint<QLabel>(d, "TerepSzoveg")), TerepElotte(nevSzerint<QLabel>(d, "TerepElotte")),
          TerepUtana(nevSzerint<QLabel>(d, "TerepUtana")), Reszletek(nevSzerint<QLabel>(d, "Reszletek")),
          Beolvasztas(nevSzerint<QPushButton>(d, "Beolvasztas")), CsakLathato(nevSzerint<QPushButton>(d, "CsakLathato")),
          Megsem(nevSzerint<QPushButton>(d, "Megsem")) {}
    QLabel* ValtozasSor;
    QLabel* CellaCim;    // the cursor cell
    QLabel* TerepSzoveg; // "Terep: a → b", shown only when the terrain changes
    QLabel* TerepElotte; // the two tiles
    QLabel* TerepUtana;
    QLabel* Reszletek; // the other parts, one line each, or the line of an unchanged cell
    QPushButton* Beolvasztas;
    QPushButton* CsakLathato;
    QPushButton* Megsem;
};

struct ModositasVezerlok {
    explicit ModositasVezerlok(const TModositas& d)
        : Val1(nevSzerint<QLabel>(d, "Val1")), Val3(nevSzerint<QLabel>(d, "Val3")),
          Label1(nevSzerint<QLabel>(d, "Label1")), KT(nevSzerint<QComboBox>(d, "KT")),
          VIsmert(nevSzerint<QCheckBox>(d, "VIsmert")), VB1(nevSzerint<QPushButton>(d, "VB1")),
          VB2(nevSzerint<QPushButton>(d, "VB2")), Timer(nevSzerint<QTimer>(d, "Timer", Qt::FindDirectChildrenOnly)) {
        for (int j = 0; j < 25; ++j) MT[j] = nevSzerint<QLabel>(d, QStringLiteral("MT%1").arg(j));
        for (int i = 1; i <= 20; ++i) {
            K[i] = nevSzerint<QComboBox>(d, QStringLiteral("K%1").arg(i));
            KS[i] = nevSzerint<QComboBox>(d, QStringLiteral("KS%1").arg(i));
        }
    }
    QLabel* Val1;
    QLabel* Val3;
    QLabel* Label1;
    QLabel* MT[25] = {}; // MT[j]: the tile of terrain j
    QComboBox* KT;
    QCheckBox* VIsmert;
    QPushButton* VB1;
    QPushButton* VB2;
    // Slot i (1..20) is K[i] with KS[i]; index 0 is unused.
    QComboBox* K[21] = {};
    QComboBox* KS[21] = {};
    QTimer* Timer; // the blink of the chosen tile
};

struct KepMentesVezerlok {
    explicit KepMentesVezerlok(const TKepMentes& d)
        : Teljes(nevSzerint<QRadioButton>(d, "Teljes")), Lathato(nevSzerint<QRadioButton>(d, "Lathato")),
          Meret(nevSzerint<QComboBox>(d, "Meret")) {}
    QRadioButton* Teljes;
    QRadioButton* Lathato;
    QComboBox* Meret;
};

struct FelvettParbeszed : Parbeszed {
    std::vector<QString> uzenetek;
    std::vector<QString> kerdesek;
    bool valasz = false;                 // answer to the Yes/No question
    std::optional<QString> bevitelValasz; // answer to the input box
    std::optional<QString> megnyitasValasz;
    std::vector<QString> szurok; // the filters the open dialog was shown with
    std::optional<QString> mentesValasz; // answer to the save dialog
    std::function<void()> uzenetKozben; // runs while a message is shown
    void uzenet(QWidget*, const QString& s, Fajta) override {
        uzenetek.push_back(s);
        if (uzenetKozben) uzenetKozben();
    }
    bool kerdes(QWidget*, const QString& s) override {
        kerdesek.push_back(s);
        return valasz;
    }
    std::optional<QString> bevitel(QWidget*, const QString&, const QString&, const QString&) override {
        return bevitelValasz;
    }
    std::optional<QString> megnyitas(QWidget*, const QString& szuro) override {
        szurok.push_back(szuro);
        return megnyitasValasz;
    }
    std::vector<QStringList> listak; // the lines each list choice was shown with
    std::optional<int> valasztasValasz;
    std::function<void()> valasztasKozben; // what happens while the list is shown (a file goes)
    std::optional<int> valasztas(QWidget*, const QString&, const QString&, const QStringList& elemek) override {
        listak.push_back(elemek);
        if (valasztasKozben) valasztasKozben();
        return valasztasValasz;
    }
    std::optional<QString> mentes(QWidget*, const QString&, const QString&) override { return mentesValasz; }
};

// The test's own folder (made and removed by TempMappa) as the program folder.
struct ProgramMappa {
    vodteszt::TempMappa mappa;
    const std::filesystem::path ut = mappa.utvonal();
    void ir(const std::string& nev, const std::string& tartalom) const {
        std::ofstream(ut / nev, std::ios::binary) << tartalom;
    }
    std::string olvas(const std::string& nev) const { return fajlBeolvasas(ut / nev); }
    bool van(const std::string& nev) const { return fajlLetezik(ut / nev); }
};

inline std::unique_ptr<TMain> ablak(const ProgramMappa& m, std::shared_ptr<FelvettParbeszed> p,
                                    std::vector<std::string> args = {}) {
    Inditas i;
    i.programKonyvtar = m.ut;
    i.argumentumok = std::move(args);
    i.parbeszed = std::move(p);
    return std::make_unique<TMain>(std::move(i));
}

// A main window over a program folder of its own, with recorded dialogs; shown unless told
// otherwise (a shown window lays out its grid and runs its first activation).
struct Ablak {
    ProgramMappa m;
    std::shared_ptr<FelvettParbeszed> p = std::make_shared<FelvettParbeszed>();
    std::unique_ptr<TMain> w;
    explicit Ablak(std::vector<std::string> args = {}, const std::string& lst = {}, bool megjelenit = true) {
        if (!lst.empty()) m.ir("vod.lst", lst);
        w = ablak(m, p, std::move(args));
        if (megjelenit) {
            w->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        }
    }
};

// Sizes the window so that its grid shows V x H whole cells (39 pixels and a grid line each).
inline void racsMeret(TMain& w, int V, int H) {
    for (int i = 0; i < 3; ++i) {
        const QSize d = QSize(40 * V + 10, 40 * H + 10) - vezerlok(w).TerkepPanel->size();
        if (d.isNull()) break;
        w.resize(w.size() + d);
        QCoreApplication::processEvents();
    }
}

// A shown window whose grid the test sizes, scrolls and types into.
struct RacsAblak : Ablak {
    using Ablak::Ablak;
    // Sizes the window so that the grid shows V x H whole cells.
    void meret(int V, int H) {
        racsMeret(*w, V, H);
        ASSERT_EQ(belso(*w).lathatoOszlopok(), V);
        ASSERT_EQ(belso(*w).lathatoSorok(), H);
    }
    Vod* g() { return racs(*w); }
    // The view at the grid's present zoom level.
    void nezet(int col, int row, int left, int top) {
        g()->nezetBeallitasa({col, row, left, top, g()->szint()});
    }
    void kulcs(Qt::Key k, Qt::KeyboardModifiers mod = Qt::NoModifier) { QTest::keyClick(g(), k, mod); }
};

// Today pinned to 2024-03-01 (day number 10586) while it lives, so date stamps are known.
struct MaiNap {
    MaiNap() {
        maiNapBeallitasa(std::chrono::year_month_day{std::chrono::year{2024}, std::chrono::March, std::chrono::day{1}});
    }
    ~MaiNap() { maiNapBeallitasa(std::nullopt); }
};

// A cell written out field by field; the slots not given are empty with spare byte 0.
inline MezoRecord cellaRekord(std::uint8_t terep, std::uint8_t tartalek, std::uint16_t datum, std::uint8_t ismert,
                              std::uint8_t jelolt, std::initializer_list<ObjektumSlot> slotok, std::uint16_t taj) {
    MezoRecord m{};
    m.terep = terep;
    m.tartalek = tartalek;
    m.datum = datum;
    m.ismert = ismert;
    m.jelolt = jelolt;
    int i = 0;
    for (const ObjektumSlot& s : slotok) m.slotok[i++] = s;
    m.taj = taj;
    return m;
}

} // namespace vod::gui::teszt
