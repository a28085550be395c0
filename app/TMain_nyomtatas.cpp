// Printing: the printer probe, the print panel and the printing of the map section that
// starts at the grid's top-left visible cell.

#include "app/TMain.h"

#include "print/Nyomtato.h"
#include "print/NyomtatasiPanel.h"
#include "print/core/Nyomtatas.h"
#include "view/Vod.h"

namespace vod::gui {

void TMain::printPanelKeszites() {
    PrintKepPanel = nyomtatasiKepekBetoltese();
    PrintPanel = new NyomtatasiPanel({.foablak = this, .terkep = Fopanel, .visszaFokusz = Vod_});
    connect(PrintPanel, &NyomtatasiPanel::nyomtatasKert, this, &TMain::PButton1Click);
    connect(PrintPanel, &NyomtatasiPanel::megsemKert, this, &TMain::PButton2Click);
    connect(PrintPanel, &NyomtatasiPanel::beallitasKert, this, &TMain::PButton3Click);
}

void TMain::NyomtatoVizsgalat() {
    // Whatever goes wrong here only means that there is no usable printer; the start-up
    // goes on without a word, as the player may never print.
    VanNyomtato = true;
    try {
        if (nyomtato_->nyomtatok().isEmpty()) VanNyomtato = false;
    } catch (const std::exception&) {
        VanNyomtato = false;
    }
    if (!VanNyomtato) return;
    try {
        NyomtatasiSzorzo = SzorzoFelbontasbol(nyomtato_->vizszintesDpi());
        nyomtatasiKepekNagyitasa(PrintKepPanel, NyomtatasiSzorzo);
    } catch (const std::exception&) {
        // The pictures keep the size they had; printing still works, only smaller.
    }
}

void TMain::Terkep04Click() {
    if (!bemenet(Kapu::Fopanel)) return; // the panel is open
    if (!VanNyomtato) {
        parbeszed_->uzenet(this, QStringLiteral("Nincs egyetlen nyomtató sem telepítve!\rA nyomtatási funkció nem működik!"));
        return;
    }
    parancs([this] {
        PrintPanel->felbontasMutatasa(nyomtato_->fuggolegesDpi());
        PrintPanel->nyomtatoMutatasa(nyomtato_->nev());
        PrintPanel->megnyitas();
    });
}

void TMain::printPanelBezarasa() { PrintPanel->bezaras(); }

void TMain::PButton2Click() { printPanelBezarasa(); }

void TMain::PButton3Click() {
    parancs([this] {
        if (!nyomtato_->beallitas(this)) return;
        PrintPanel->kepekBeallitasa();
        const int dpi = nyomtato_->vizszintesDpi();
        NyomtatasiSzorzo = SzorzoFelbontasbol(dpi);
        nyomtatasiKepekNagyitasa(PrintKepPanel, NyomtatasiSzorzo);
        PrintPanel->felbontasMutatasa(dpi);
        PrintPanel->nyomtatoMutatasa(nyomtato_->nev());
    });
}

void TMain::PButton1Click() {
    PrintPanel->gombokEngedelyezese(false);
    NyomtatasiBeallitas b = PrintPanel->valasztas();
    b.c0 = Vod_->LeftCol();
    b.r0 = Vod_->TopRow();
    b.s = NyomtatasiSzorzo;
    b.ikonLathato = beallitasok.ikonLathato;
    const bool kesz = parancs([&] { oldalNyomtatas(*nyomtato_, terkep.adat, b, PrintKepPanel); });
    PrintPanel->gombokEngedelyezese(true);
    // After a printer error the panel stays open, so the player can try again or cancel.
    if (kesz) printPanelBezarasa();
}

} // namespace vod::gui
