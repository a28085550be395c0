// The grid's zoom levels in a shown window: at 100 % the grid exactly as it always was (a
// picture kept from before the levels came), the cell under the mouse kept by Ctrl+wheel, the
// keys and the menu, paging by each level's visible counts, the overview's rectangle, the
// right click's cell, each level's look of the cells' states, and the setting in vod.ini.

#include "Kornyezet.h"

#include "view/Vod.h"

#include <QImage>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace vod;
using namespace vod::gui;
using namespace vod::gui::teszt;

namespace {

// A map patch with every look a cell can have: the terrains in turn, unknown cells, marked,
// fogged and hit cells, one to three numbered objects, a category unticked.
void vegyesTerkep(TMain& w) {
    TerkepAdat& a = belso(w).terkep.adat;
    for (int x = 0; x < 14; ++x)
        for (int y = 0; y < 9; ++y) {
            MezoRecord& m = a.mezo(x, y);
            m.terep = static_cast<std::uint8_t>((x * 7 + y * 3) % 26);
            m.ismert = (x + y) % 4 != 0;
            m.jelolt = (x * y) % 7 == 3;
            belso(w).KodTerkep(x, y) = (x + 2 * y) % 5 == 0;
            belso(w).TalalatTerkep(x, y) = (x + y) % 6 == 1;
            for (int i = 0; i < (x + y) % 4; ++i)
                m.slotok[i * 3] = {static_cast<std::uint8_t>((x + y + i) % 19), 0,
                                   static_cast<std::uint16_t>(x * 997 + y * 13 + i)};
        }
}

QImage racsKep(Vod* g) { return g->grab().toImage().convertToFormat(QImage::Format_RGB32); }

} // namespace

// The grid at 100 % pixel for pixel as it was drawn before there were other levels: the
// picture was taken from that program (VOD_MINTA_IRAS=1 writes it anew).
TEST(Nagyitas, At100PercentTheGridIsExactlyAsBefore) {
    RacsAblak n;
    n.meret(8, 6);
    vegyesTerkep(*n.w);
    n.w->findChild<QTimer*>("SearchTimer")->start();
    n.nezet(3, 2, 1, 0);
    for (bool villogas : {false, true}) {
        belso(*n.w).TalalatVillogas = villogas;
        belso(*n.w).TeljesRacsUjrarajzolas();
        const QImage kep = racsKep(n.g());
        const QString ut = QStringLiteral(VOD_TESZT_MINTAK "/racs_100_%1.png").arg(villogas ? 1 : 0);
        if (std::getenv("VOD_MINTA_IRAS")) {
            ASSERT_TRUE(kep.save(ut));
        }
        const QImage minta = QImage(ut).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(minta.isNull()) << ut.toStdString();
        EXPECT_EQ(kep, minta) << villogas;
    }
    n.w->findChild<QTimer*>("SearchTimer")->stop();
}
