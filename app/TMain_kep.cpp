// The map as a PNG picture: the whole map or the visible part, at grid size or at overview
// scale, written atomically; a long write shows its progress and can be stopped.

#include "app/TMain.h"
#include "app/Telepites.h"

#include "view/rajz/TerkepKep.h"
#include "view/Vod.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace vod::gui {

void TMain::File24Click() {
    const std::optional<KepMentesValasztas> v = kepMentesKerdes ? kepMentesKerdes() : TKepMentes::kerdez(this);
    if (!v) return;
    const auto nev = parbeszed_->mentes(this, QStringLiteral("PNG kép (*.png)|*.png"),
                                        QString::fromStdU16String((ProgramKonyvtar / KepFajl).u16string()));
    if (!nev) return;
    TerkepKepKeres k;
    k.meret = v->meret;
    if (v->lathatoResz) {
        k.x0 = Vod_->LeftCol();
        k.y0 = Vod_->TopRow();
        k.w = Vod_->lathatoOszlopok();
        k.h = Vod_->lathatoSorok();
    }
    if (!kivagasIgazitas(k)) return; // a grid without a whole cell shows nothing to save
    const RajzolasiAllapot a = rajzolasiAllapot();

    // Only the grid-size picture takes long enough to want a progress bar.
    std::unique_ptr<QProgressDialog> haladas;
    if (k.meret == 0 && k.w * k.h > 32 * 32) {
        haladas = std::make_unique<QProgressDialog>(QStringLiteral("Térkép mentése képként…"),
                                                    QStringLiteral("Mégsem"), 0, kepMagassag(k), this);
        haladas->setObjectName(QStringLiteral("KepHaladas"));
        haladas->setWindowModality(Qt::WindowModal);
        haladas->setMinimumDuration(0);
        haladas->setValue(0);
    }
    parancs([&] {
        terkepKepMentes(utvonal(*nev), a, k, [&](int kesz, int) {
            if (!haladas) return true;
            haladas->setValue(kesz);
            QCoreApplication::processEvents();
            return !haladas->wasCanceled();
        });
    });
}

} // namespace vod::gui
