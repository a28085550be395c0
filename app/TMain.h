#pragma once
// The main window: owns the map store and every shared store for the whole run, the menu,
// the grid, and the frame around it (the rulers, the status line and the side panel).

#include "app/Parbeszed.h"
#include "edit/core/TerkepDokumentum.h"
#include "edit/core/TerkepNaplozas.h"
#include "model/Beallitasok.h"
#include "model/Fajl.h"
#include "model/Mentesek.h"
#include "model/MezoRecord.h"
#include "model/Nevlista.h"
#include "model/Terkep.h"
#include "print/NyomtatasiKepek.h"
#include "print/TKepMentes.h"
#include "view/rajz/MezoRajzolas.h"
#include "view/TerkepKeret.h"
#include "view/NagyTerkep.h"
#include "view/core/Frissites.h"
#include "view/core/Nagyitas.h"
#include "view/core/Navigacio.h"

#include <QMainWindow>

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QLabel;
class QKeyEvent;
class QEventLoop;
class QMenu;
class QProgressDialog;
class QTimer;

namespace vod {
class NevKereso;
struct BeolvasztasElonezet;
struct CellaParancs;
struct FolyamatEredmeny;
struct TeljesParancs;
}

namespace vod::gui {

class Vod;
class NagyTerkep;
class TKereses;
class TModositas;
class TUgras;
class TRegiMezok;
class TNevKereses;
class TBeolvasztasElonezet;
struct MenuElem;
class Nyomtato;
class NyomtatasiPanel;

struct Inditas {
    std::filesystem::path programKonyvtar;  // the folder of the executable
    std::vector<std::string> argumentumok;  // command-line arguments after the program name
    std::shared_ptr<Parbeszed> parbeszed;   // message boxes (default: the real ones)
    std::shared_ptr<Nyomtato> nyomtato;     // the printer (default: the platform's)
    VisszavonasKorlat visszavonasKorlat{};  // the bounds of the undo history
};

// Outside code (app/main.cpp) sees only what starting and ending the program needs: the
// handlers and the state are private, and the menu reaches the handlers through its table.
class TMain : public QMainWindow {
    Q_OBJECT
    // The one way tests reach the state and the handlers below (tests/gui/Kornyezet.h).
    friend struct TMainTesztHozzaferes;
    // The menu table's rows, the one place outside the window that names its handlers
    // (app/MenuTabla.cpp).
    friend struct MenuTablaSorok;

public:
    static QString ProgramCim(); // the program title

    explicit TMain(Inditas inditas, QWidget* szulo = nullptr);
    ~TMain() override;

    // ===== TMain.cpp: start-up, settings, caption, shut-down =================================
public:
    // Another window or vodtool held the program folder at start: this window said so, read
    // and wrote nothing, and is to end at once (its close writes nothing either).
    bool mappaFoglalt() const { return mappaFoglalt_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void contextMenuEvent(QContextMenuEvent*) override {}

private:
    bool fajlBetoltesVolt() const { return inditasKesz_; } // start-up ran all its steps
    void File04Click();
    void Terkep07Click();
    void Beallit01Click();
    void Beallit03Click();
    void Beallit04Click();
    void Beallit05Click();
    void Beallit06Click();
    void Beallit07Click();
    void Sugo01Click(); // TMain_sugo.cpp: the About box

    Parbeszed& parbeszed() { return *parbeszed_; }
    // The save question, asked before unsaved changes would be lost: at close, before the
    // Classic switch and before the shared map's sync.
    static QString MentesKerdes();
    // Runs a command; a core error is shown in a message box and stops the command.
    bool parancs(const std::function<void()>& f);
    void FormCreate();
    void FormActivate();
    bool FormClose(); // false: the window stays open
    void BeallitasokBetoltese(const Beallitasok& b); // what the window shows of the settings read
    void BeallitasokMentese();
    // Every check mark of a setting (the Beallitasok and Ikonok items) as the settings hold it.
    void jelolesekFrissitese();
    void felirat(); // the window caption
    bool kapcsolo(const std::string& nev) const;
    std::filesystem::path terkepUtvonal() const { return ProgramKonyvtar / terkep.TerkepFajlNev(); }
    // Opens the program folder (start-up steps 9-12: lock, settings, caption, map, fog); false
    // when the folder is not ours. rendben: every step ran.
    bool mappaMegnyitas(bool& rendben);
    void classicHianyUzenet(); // "Nem találtam vod_classic.dat file-t!"
    // The journal of the map just loaded, left by a run that did not end normally: its
    // question (Igen puts the changes back as one undoable step), or its message when it cannot
    // be applied. True when the changes were put back.
    bool naploKerdes();
    void naploBekapcsolasa(); // the map's journal on, in the program folder
    // Saves the map, keeping the file it replaces as a backup; a backup that could not be
    // made is said in a message, the save goes on. False when the save itself failed.
    bool terkepMentes();
    static QString ikonPontNev(int kategoria); // the icon filter item of category 1..17

    // The stores of the whole run. The map changes only through its document.
    TerkepDokumentum terkep;
    TerkepNaplozas naplo_{terkep}; // the journal of the map's unsaved changes, a listener of it
    // The grid's ear on the map: each change the document tells is shown on the grid (the
    // cursor moved to it, its cells or every visible cell) as the refresh table says for its
    // kind, so that no handler paints the grid after a change. A failed change that is shown
    // all the same waits for the window's refresh, which comes after the error's message.
    class RacsFigyelo final : public TerkepFigyelo {
    public:
        explicit RacsFigyelo(TerkepDokumentum& dok) : dok_(dok) { dok_.figyeloHozzaadas(*this); }
        ~RacsFigyelo() override { dok_.figyeloEltavolitas(*this); }
        RacsFigyelo(const RacsFigyelo&) = delete;
        RacsFigyelo& operator=(const RacsFigyelo&) = delete;
        Vod* racs = nullptr; // once the grid is made
        void terkepValtozott(const TerkepValtozasHir& h) override;
        // The failed change held back, shown now; nothing when none is held.
        void halasztottMutatasa();

    private:
        TerkepDokumentum& dok_;
        std::optional<Frissites> halasztott_;
        std::vector<std::uint32_t> halasztottCellak_;
    };
    RacsFigyelo racsFigyelo_{terkep};
    Nevlista nevlista;
    FlagTerkep KodTerkep;
    std::filesystem::path ProgramKonyvtar;
    std::vector<std::string> argumentumok_;
    std::shared_ptr<Parbeszed> parbeszed_;
    // vod.ini's values for the whole run: read at start, changed by the setting items, written
    // at close. The check marks show them; nothing reads a setting back from the menu.
    Beallitasok beallitasok;
    bool ElsoAktivalas = true;
    bool inditasKesz_ = false;
    // False when vod.ini was refused at start for its size: the window runs on the defaults
    // and leaves that file as it is.
    bool beallitasokIrhatok_ = true;
    bool bezarasEngedve_ = false;
    std::optional<MappaZar> mappaZar_; // held from start to close
    bool mappaFoglalt_ = false;

    // ===== TMain_fajl.cpp: the file menu's conversions, checks, import and merges ==============
private:
    void File01Click();
    void File02Click();
    void File05Click();
    void File06Click();
    void File07Click();
    void File11Click();
    void File09Click();
    void File10Click();
    void File03Click();
    void File08Click();
    void File23Click();
    void File30Click(); // loads a backup of the map file into the map
    // "Beolvasztás előnézete…": asks for the kind of merge and the file and computes the merge
    // into a copy of the map, for the preview.
    void File31Click();

    void beolvasztas(int W); // the merge commands; JeloltBeolvasztasSzelesseg: the marked flags only
    // Puts a whole map into the store as one change (the loaded backup): the map counts as
    // changed unless it equals the map as loaded or saved; the grid, the overview and the
    // status line show it.
    void terkepCsere(TerkepAdat uj);
    // Runs a whole-map command (text dump read, import, merge) as one change of the map, as its
    // definition says (its flag rule, its cells as the last changes). An error is shown in a
    // message box; false then.
    bool teljesTerkepParancs(const TeljesParancs& p);

    // ===== TMain_kereses.cpp: the search and its display ======================================
private:
    void Kereses01Click();
    void Kereses02Click();
    void Kereses03Click();
    void Kereses04Click(); // the next hit
    void Kereses05Click(); // the hit before
    void Kereses06Click(); // go to a cell
    void Kereses30Click(); // the cells the last whole-map command changed, shown as hits
    void Kereses31Click(); // the cells known only from long ago, shown as hits
    void RegiMezokValasztva(int napok, bool datumNelkul); // the old cells dialog's choice
    void Kereses32Click(); // the search by name
    // The name search dialog's row: an object of category c (1..17) and number n, searched as
    // the search dialog searches it, or the region of id n (c = 0), its cells as the hits.
    void NevKeresesValasztva(int c, int n, bool plusz);
    // The rows of the name list with the counts of the map as it stands: counted at the first
    // ask after a change or a load of the map, not at every change.
    const NevKereso& nevKereso();
    bool keresesFut() const; // the search display runs
    void SearchTimerTimer();

    // The hits that the two stepping items walk through; none while no search runs.
    const FlagTerkep* leptetettTalalatok() const;
    void talalatLeptetes(bool elore);
    void talalatFeliratIras(const QString& szoveg); // the stepping count on the status line
    void UgrasValasztva(int c, int r); // the go-to dialog's cell
    void TalalatKepKeszites(); // the overview's pictures, the hits of TalalatTerkep on them
    // The search with the dialog's choices: category c, number n (0: any), added to the hits
    // of before when plusz.
    void KeresesInditasa(int c, long n, bool plusz);
    void talalatokMutatasa(); // starts the display of the hits in TalalatTerkep

    FlagTerkep TalalatTerkep;
    bool TalalatVillogas = false;
    QTimer* SearchTimer = nullptr;
    TKereses* Kereses = nullptr; // the search dialog
    TUgras* Ugras = nullptr;     // the go-to dialog
    TRegiMezok* RegiMezok = nullptr; // the old cells dialog
    TNevKereses* NevKereses = nullptr; // the name search dialog
    std::unique_ptr<NevKereso> nevKereso_; // made at the first search by name
    // The name search's ear on the map: whatever the document tells makes the counts stale.
    class ElavulasFigyelo final : public TerkepFigyelo {
    public:
        explicit ElavulasFigyelo(TerkepDokumentum& dok) : dok_(dok) { dok_.figyeloHozzaadas(*this); }
        ~ElavulasFigyelo() override { dok_.figyeloEltavolitas(*this); }
        ElavulasFigyelo(const ElavulasFigyelo&) = delete;
        ElavulasFigyelo& operator=(const ElavulasFigyelo&) = delete;
        void terkepValtozott(const TerkepValtozasHir&) override { elavult = true; }
        void terkepBetoltve(bool) override { elavult = true; }
        bool elavult = true;

    private:
        TerkepDokumentum& dok_;
    };
    ElavulasFigyelo nevSzamFigyelo_{terkep};

    // ===== TMain_kep.cpp: the map as a picture file =============================================
private:
    void File24Click();

    // The picture's choices; the dialog by default (tests answer it themselves).
    std::function<std::optional<KepMentesValasztas>()> kepMentesKerdes;

    // ===== TMain_menu.cpp: the menu from its table and the shortcut dispatcher ================
protected:
    bool eventFilter(QObject* obj, QEvent* e) override; // the menu's keys

private:
    QAction* menuPont(const QString& nev) const; // an item of the main menu by name
    static QString menuFelirat(const QString& nev); // an item's caption in the table, without its key
    // Whether an item is enabled. Kept apart from QAction's own state, which Qt turns off
    // for hidden items, while a hidden item here keeps its key.
    bool engedelyezett(const QString& nev) const;
    // Runs what a shortcut key runs: the first item in menu order carrying it, unless it or
    // a parent is disabled. True when some item carries the key.
    bool gyorsbillentyu(const QKeySequence& kulcs);

    // The input gate: what a handler asks before it acts. While a dialog or the print panel
    // has the window, its keys and commands wait; each handler names the condition it acts on.
    enum class Kapu {
        Nincs,   // acts whatever is open (the region keys, Ctrl+N, the right click, the merges)
        Ablak,   // while the window takes input
        Fopanel, // while the map area takes input (F9: not while the print panel is open)
        // A change of the map, asked beside the gate it acts through by every command that
        // changes the map: not while the merge preview is open.
        Terkep,
    };
    bool bemenet(Kapu k) const;

    QMenu* almenu(const QString& nev) const; // a menu or submenu by name
    void engedelyez(const QString& nev, bool be);
    // Every item that changes the map disabled (while the map may not change); the enabled state
    // each had is returned, to be put back by terkepPontokVisszaallitasa.
    std::vector<std::pair<QString, bool>> terkepPontokTiltasa();
    void terkepPontokVisszaallitasa(std::vector<std::pair<QString, bool>>& elotte);
    void menuKeszites();
    void kezeloFuttatas(const MenuElem& elem);

    std::map<QString, QAction*> menuPontok_;
    std::map<QString, QMenu*> menuk_;
    // Called with the item's name whenever a menu handler runs (for tests and diagnostics).
    std::function<void(const QString&)> kezeloFigyelo;
    // The item whose handler runs (shared handlers tell their items apart by it).
    QString Sender;
    bool racsnakKuldve_ = false; // a key without a focus widget is on its way to the grid

    // ===== TMain_nagyterkep.cpp: the overview map and the saved view positions ================
private:
    void NagyTerkepRajzolas();
    void TerkepFedoMouseMove(int x, int y);
    void TerkepFedoMouseDown();
    void Terkep02Click();
    void Terkep05Click();
    void Terkep06Click();
    void File22Click();
    void Beallit0201Click();
    void Terkep30Click(); // "Nagytérkép az adatok kora szerint"

    void KurzorFrissites();
    // Cursor and view to cell (c, r) as a click on the overview puts them.
    void nagyTerkepUgras(int c, int r);
    void meretJelolese(); // the check mark of NagyTerkepMerete among the three sizes

    // The cell of the last mouse move over the overview, which Koordinata shows; before any
    // move the label's first text, (0,0).
    OverviewCella NagyTerkepEgerCella{0, 0};
    // The saved positions are beallitasok.poziciok; 0: none is current, n: entry n.
    int AktualisKoord = 0;
    // The names typed in this run that cp1250 cannot hold (by their index among the saved
    // positions): shown as typed, written to vod.ini as cp1250 gives them.
    std::map<std::size_t, QString> BeirtPozicioNevek;
    QString pozicioNev(std::size_t i) const; // the saved position's name as the status line shows it
    int KiinduloX = 0, KiinduloY = 0; // the view the cycle of saved positions returns to
    QWidget* NagyTerkepPanel = nullptr;
    NagyTerkep* TerkepFedo = nullptr; // the overview pictures, the view rectangle, the mouse
    NagyTerkep::Mod nyugalmiMod() const; // what the overview shows while no search runs
    // The hover hint of the age picture for the overview cell c; empty in the other modes.
    QString korTipp(const OverviewCella& c) const;

    // ===== TMain_nagyitas.cpp: the grid's zoom levels ==========================================
private:
    void Terkep41Click(); // "Nagyítás": one level nearer, around the cursor
    void Terkep42Click(); // "Kicsinyítés": one level farther, around the cursor
    void Terkep43Click(); // the four levels' items, by Sender

    // The grid at level uj, the cell under grid pixel (px, py) kept under it as far as the
    // map's edges allow; laid out anew, the check marks and the setting following.
    void nagyitasValtas(Nagyitas uj, int px, int py);
    void nagyitasKurzorKorul(Nagyitas uj); // the same around the middle of the cursor's cell
    void nagyitasJelolese(); // the level's radio item ticked
    void nagyitasMenuKeszites(); // the four level items as one radio group

    // ===== TMain_nezet.cpp: the grid, its rulers, the status line and the side panel ==========
protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void TeljesRacsUjrarajzolas();
    // What the views show anew after a change of kind v (ValtozasFrissitese), but for the
    // cursor and the grid, which showed it as the document told it (the switch, a load, shows
    // its grid here); (x, y) is the changed cell of the kinds that name one.
    void valtozasFrissitese(Valtozas v, int x = 0, int y = 0);
    void AllapotFrissites();
    void KompPanelFrissites();
    // The whole columns and rows the last layout gave the grid; the grid is told the columns,
    // by which Home and End page. Everything else asks the grid for the count of its present
    // size.
    int lathatoOszlopok() const { return LathatoOszlopok; }
    int lathatoSorok() const { return LathatoSorok; }
    void Terkep01Click();
    void VodClick();
    void VodDblClick();
    void TimerTimer();

    void MezoRajzolas(int x, int y, bool terepIs); // the grid paints the cell
    void FormResize();
    void VonalzoFrissites();
    void KompSorFrissites(int i, std::uint8_t c, std::uint16_t n);
    void NezetKorlatAlkalmazas(); // the view clamp
    bool VodKeyDown(QKeyEvent* e);
    void VodKeyUp();
    void VodMouseMove(int x, int y);
    void teruletKeszites();
    static void feliratIras(QLabel* l, const QString& szoveg); // TerkepKeret::feliratIras
    void IsmertFeliratFrissites(const MezoRecord& m); // "Ismeretlen Terület" or empty
    // What the grid paints its cells from (it adds its cursor), and the map pictures.
    RajzolasiAllapot rajzolasiAllapot();

    // Set by FormResize; at 12.5 % a grid counts up to 840 columns and the map's 128 rows.
    int LathatoOszlopok = 0, LathatoSorok = 0;
    std::uint16_t EgerOszlop = 0, EgerSor = 0;
    QTimer* Timer = nullptr; // the cursor blink
    Vod* Vod_ = nullptr;
    TerkepKeret* Fopanel = nullptr; // the rulers, the status line and the side panel around the map area
    QWidget* Alterkep = nullptr;    // the map area: the grid above the overview
    QWidget* TerkepPanel = nullptr;
    QWidget* TerkepBevel = nullptr;
    QLabel* Koordinata = nullptr; // the status line's overview cell (Fopanel's)

    // ===== TMain_nyomtatas.cpp: the printer probe, the print panel and printing ===============
private:
    void Terkep04Click();
    void PButton1Click();
    void PButton2Click();
    void PButton3Click();

    void NyomtatoVizsgalat(); // the printer probe
    void printPanelKeszites();
    void printPanelBezarasa();

    std::shared_ptr<Nyomtato> nyomtato_;
    bool VanNyomtato = false;          // a printer was listed and answered at start
    std::uint8_t NyomtatasiSzorzo = 1; // scale of the print coordinates and pictures
    NyomtatasiKepek PrintKepPanel;     // the print pictures, in their present size
    NyomtatasiPanel* PrintPanel = nullptr;

    // ===== TMain_szerk.cpp: the cell edit commands, the cell clipboard, the icon filter =======
private:
    void Modositas0101Click();
    void Modositas0102Click();
    void Modositas0201Click();
    void Modositas0202Click();
    void Modositas0203Click();
    void Modositas0204Click();
    void Modositas0205Click();
    void Modositas03Click();
    void Modositas04Click();
    void Modositas05Click();
    void Modositas0601Click();
    void Modositas0602Click();
    void Modositas07Click();
    void File20Click();
    void File21Click();
    void Ikonok01Click();
    void Ikonok20Click();

    void KijelolesMenuPopup();
    void mezoBeirasa(int x, int y, const MezoRecord& m); // the cell edit dialog's OK
    // How a change of a cell runs and what it refreshes after it, besides what its kind
    // refreshes; the map counts as changed always.
    struct CellaFrissites {
        Kapu kapu = Kapu::Nincs;       // the input gate it acts through
        bool felsoSor = false;         // the side panel's first row, when the command changed the top object
    };
    // Runs a cell command on the cursor cell and the refresh it needs (the edit commands, typing).
    void cellaParancs(const CellaParancs& p, CellaFrissites mit);
    // The same for cell (x, y).
    void cellaParancs(int x, int y, const CellaParancs& p, CellaFrissites mit);

    MezoRecord MezoVagolap{};
    bool MezoVagolapTele = false;
    // The "Összes ikon" item's state: every category goes on or off with it. Not a setting.
    bool OsszesIkon = true;
    TModositas* Modositas = nullptr; // the cell edit dialog
    // Opens the cell edit dialog for the cursor cell.
    std::function<void()> cellaSzerkeszto;

    // ===== TMain_elonezet.cpp: the merge preview ===============================================
private:
    // Shows a computed merge that changes some cells: its cells as hits, its window, the map
    // commands disabled.
    void elonezetMegnyitasa(std::unique_ptr<BeolvasztasElonezet> e);

    bool elonezetNyitva() const { return Elonezet != nullptr; }
    void elonezetAlkalmazasa(bool csakLathato); // the preview window's two apply buttons
    // Ends the preview as "Mégsem" does, by whatever way it closes: the window shuts, its hits
    // stop as Alt+F7 stops them, the map commands come back and the copy of the map is freed.
    // Nothing when no preview is open.
    void elonezetBezarasa();
    void elonezetCellaFrissites(); // the cursor cell in the preview window
    // The preview window's keys that belong to the main window (the grid's moving keys, the
    // hit stepping); true when the key was taken.
    bool elonezetBillentyu(QKeyEvent* e);

    // The merge computed into a copy of the map while the preview is open; none otherwise.
    std::unique_ptr<BeolvasztasElonezet> Elonezet;
    TBeolvasztasElonezet* ElonezetAblak = nullptr;
    // The enabled state the map commands had when the preview disabled them.
    std::vector<std::pair<QString, bool>> ElonezetElottiMenu;

    // ===== TMain_kozos.cpp: the shared map's sync through git ==================================
private:
    void File32Click(); // "Közös térkép szinkronizálása…"
    // At start: whether the program folder is in a git work tree whose branch has an upstream;
    // the item shows only then.
    void kozosTerkepVizsgalat();
    // Runs f on a thread of its own while the window's events go on (the progress dialog, its
    // stop); its exception comes back here.
    void hatterben(const std::function<void()>& f);
    // One git run in the program folder, off the GUI thread; leallithato: the stop kills it.
    FolyamatEredmeny szinkronGit(const std::vector<std::string>& argumentumok, bool leallithato);
    // Step 4's preview: the sync waits until it is answered; true for "Beolvasztás".
    bool szinkronElonezet(const BeolvasztasElonezet& e);
    // The stop of the progress dialog, and of the close: a running fetch or push is killed, a
    // local step ends first; a preview the sync waits for is "Mégsem".
    void szinkronLeallitasa();

    bool KozosTerkep = false;   // the item is there
    bool SzinkronFut = false;   // the map may not change meanwhile (Kapu::Terkep)
    std::atomic<bool> SzinkronLeallitas{false};
    bool SzinkronUtanBezaras = false; // the window was closed meanwhile: it closes once the sync stopped
    QProgressDialog* SzinkronAblak = nullptr;
    std::vector<std::pair<QString, bool>> SzinkronElottiMenu;
    // The open preview is the sync's: its answer goes to SzinkronElonezetValasz, and the wait
    // for it ends when it closes.
    bool SzinkronElonezet = false;
    bool SzinkronElonezetValasz = false;
    QEventLoop* SzinkronVarakozas = nullptr;

    // ===== TMain_visszavonas.cpp: undo and redo of the map's changes ==========================
private:
    void Modositas08Click(); // "Visszavonás"
    void Modositas09Click(); // "Újra"

    void lepesMutatasa(const LepesHatas& h); // the view after an undo or redo
    // The two items (and the hidden one beside "Újra") enabled exactly when the history has a
    // step to undo or redo; the map document calls it after every change of its history.
    void visszavonasMenuFrissites();
};

} // namespace vod::gui
