// The File menu's conversion, check, import and merge commands. The work is done by the
// routines of io/; the handlers pick the files, show the errors and refresh the view.

#include "app/TMain.h"
#include "app/Telepites.h"

#include "edit/core/BeolvasztasElonezet.h"
#include "edit/core/TerkepParancsok.h"
#include "io/Ellenorzes.h"
#include "io/Listazas.h"
#include "io/SzovegesMentes.h"
#include "model/Hiba.h"
#include "model/Mentesek.h"
#include "model/Valtozasok.h"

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
    if (!bemenet(Kapu::Terkep)) return;
    const TeljesParancs p = SzovegesBeolvasasParancs(ProgramKonyvtar / SzovegesFajl);
    teljesTerkepParancs(p);
    // Lines before a bad one stay applied, so the grid shows them whatever the outcome.
    valtozasFrissitese(p.mod.fajta);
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
    if (!bemenet(Kapu::Terkep)) return;
    // The dialog only confirms the import; it always reads the fixed files of the program
    // folder.
    if (!parbeszed_->megnyitas(this, VhSzuro)) return;
    const TeljesParancs p = VhImportParancs(VhImportFajlok::ProgramKonyvtarban(ProgramKonyvtar));
    if (!teljesTerkepParancs(p)) return;
    valtozasFrissitese(p.mod.fajta);
}

void TMain::beolvasztas(int W) {
    if (!bemenet(Kapu::Terkep)) return;
    auto fajl = parbeszed_->megnyitas(this, VodSzuro);
    if (!fajl) return;
    const TeljesParancs p = BeolvasztasParancs(utvonal(*fajl), W);
    // A failed merge read nothing into the map: nothing to show.
    if (!teljesTerkepParancs(p)) return;
    valtozasFrissitese(p.mod.fajta);
}

void TMain::File30Click() {
    if (!bemenet(Kapu::Terkep)) return;
    // Each line says how far the backup is from the map in memory.
    const auto lista = mentesekElteressel(terkepUtvonal(), terkep.adat);
    if (lista.empty()) {
        parbeszed_->uzenet(this, QStringLiteral("Nincs biztonsági mentés (%1).")
                                     .arg(QString::fromStdString(utvonalSzoveg(mentesFajl(terkepUtvonal(), 1)))));
        return;
    }
    QStringList sorok;
    for (const auto& m : lista)
        sorok << QStringLiteral("%1. %2 (%3)")
                     .arg(m.mentes.szam)
                     .arg(QString::fromStdString(m.mentes.ido), QString::fromStdString(elteresSzoveg(m)));
    const auto valasztott = parbeszed_->valasztas(this, QStringLiteral("Biztonsági mentés visszatöltése"),
                                                  QStringLiteral("A térkép helyére töltendő mentés:"), sorok);
    if (!valasztott) return;
    const auto fajl = mentesFajl(terkepUtvonal(), lista[static_cast<std::size_t>(*valasztott)].mentes.szam);
    // A backup that could not be read shows its whole message here; one removed while the list
    // was shown would read as the empty map.
    TerkepAdat mentes;
    if (!parancs([&] {
            if (!fajlAllapot(fajl)) fajlHiba(fajl, "nincs ilyen biztonsági mentés");
            TerkepBetoltese(mentes, fajl);
        }))
        return;
    terkepCsere(std::move(mentes));
}

bool TMain::teljesTerkepParancs(const TeljesParancs& p) {
    if (!bemenet(Kapu::Terkep)) return false;
    // One undo step also when a bad line stops a text dump read: the lines before it are applied.
    return parancs([&] { p.futtatas(terkep); });
}

void TMain::terkepCsere(TerkepAdat uj) {
    // One undoable step; nothing on disk changes until the normal save.
    const TeljesParancs p = VisszatoltesParancs(uj);
    p.futtatas(terkep);
    valtozasFrissitese(p.mod.fajta);
}

void TMain::File31Click() {
    if (!bemenet(Kapu::Ablak) || !bemenet(Kapu::Terkep)) return;
    // The merge items, in menu order, with the width each merges by.
    static constexpr std::pair<const char*, int> fajtak[] = {{"File11", JeloltBeolvasztasSzelesseg},
                                                             {"File09", Oszlopok},
                                                             {"File10", 628},
                                                             {"File03", 500},
                                                             {"File08", 428}};
    QStringList feliratok;
    for (const auto& f : fajtak) feliratok << menuFelirat(QString::fromLatin1(f.first));
    const auto valasztott = parbeszed_->valasztas(this, QStringLiteral("Beolvasztás előnézete"),
                                                  QStringLiteral("A beolvasztás fajtája:"), feliratok);
    if (!valasztott) return;
    const auto fajl = parbeszed_->megnyitas(this, VodSzuro);
    if (!fajl) return;
    const int W = fajtak[*valasztott].second;
    auto e = std::make_unique<BeolvasztasElonezet>();
    // The merge's own errors, shown as the merge shows them; the map is only read.
    if (!parancs([&] { *e = BeolvasztasElonezetKeszitese(terkep.adat, utvonal(*fajl), W); })) return;
    if (e->valtozasok.cellak.empty()) {
        parbeszed_->uzenet(this, QStringLiteral("A beolvasztás semmit nem változtatna."));
        return;
    }
    elonezetMegnyitasa(std::move(e));
}

void TMain::File11Click() { beolvasztas(JeloltBeolvasztasSzelesseg); }
void TMain::File09Click() { beolvasztas(840); }
void TMain::File10Click() { beolvasztas(628); }
void TMain::File03Click() { beolvasztas(500); }
void TMain::File08Click() { beolvasztas(428); }

} // namespace vod::gui
