// The File menu's conversion, check, import and merge commands. The work is done by the
// routines of io/; the handlers pick the files, show the errors and refresh the view.

#include "app/TMain.h"
#include "app/Telepites.h"

#include "io/Ellenorzes.h"
#include "io/JoinmapUnit.h"
#include "io/Listazas.h"
#include "io/SzovegesMentes.h"
#include "io/VhImport.h"

#include <QFile>

namespace vod::gui {

namespace {

// The checks write by the bare file name, into the folder the program was started in.
const std::filesystem::path AktualisMappa{};

const QString VhSzuro = QStringLiteral("VH terkep file (*.dat)|*.dat");
const QString VodSzuro = QStringLiteral("Vod program file (vod.dat)|vod.dat");

} // namespace

void TMain::File01Click() {
    parancs([this] { SzovegesMentes(terkep.adat, ProgramKonyvtar / SzovegesFajl); });
}

void TMain::File02Click() {
    // One step also when a bad line stops the reading: the lines before it are applied.
    teljesTerkepLepes([this] { parancs([this] { SzovegesBeolvasas(terkep, ProgramKonyvtar / SzovegesFajl); }); });
    // Lines before a bad one stay applied, so the grid shows them whatever the outcome.
    TeljesRacsUjrarajzolas();
    VodClick();
}

void TMain::File23Click() {
    if (parancs([this] { TerkepListazasMentese(terkep.adat, ProgramKonyvtar / SzovegesFajl); }))
        parbeszed_->uzenet(this, QStringLiteral("Konvertálás vod.txt file-ba kész!"));
}

void TMain::File05Click() {
    parancs([this] { JatekKodosListazasMentese(terkep.adat, AktualisMappa); });
}

void TMain::File06Click() {
    parancs([this] { HianyzoNevekMentese(terkep.adat, nevlista, AktualisMappa); });
}

void TMain::File07Click() {
    // The dialog only confirms the import; it always reads the fixed files of the program
    // folder.
    if (!parbeszed_->megnyitas(this, VhSzuro)) return;
    bool rendben = false;
    teljesTerkepLepes([&] { rendben = parancs([this] { VhImport(terkep.adat, ProgramKonyvtar); }); });
    if (!rendben) return;
    terkep.TerkepValtozott = true;
    TeljesRacsUjrarajzolas();
    VodClick();
}

void TMain::beolvasztas(int W) {
    auto fajl = parbeszed_->megnyitas(this, VodSzuro);
    if (!fajl) return;
    bool rendben = false;
    teljesTerkepLepes([&] {
        rendben = parancs([&] {
            if (W == 0) JeloltBeolvasztas(terkep, utvonal(*fajl));
            else TerkepBeolvasztas(terkep, utvonal(*fajl), W);
        });
    });
    // A failed merge read nothing into the map: nothing to show.
    if (!rendben) return;
    TeljesRacsUjrarajzolas();
    VodClick();
}

void TMain::File11Click() { beolvasztas(0); }
void TMain::File09Click() { beolvasztas(840); }
void TMain::File10Click() { beolvasztas(628); }
void TMain::File03Click() { beolvasztas(500); }
void TMain::File08Click() { beolvasztas(428); }

} // namespace vod::gui
