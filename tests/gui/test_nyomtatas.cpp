// The printer probe, the print panel and printing onto a printer that records what it gets.

#include "Kornyezet.h"

#include "model/Hiba.h"
#include "print/Nyomtato.h"
#include "print/core/Nyomtatas.h"
#include "view/Vod.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

using namespace vod;
using namespace vod::gui;
using namespace vod::gui::teszt;

namespace {

struct FelvettNyomtato : Nyomtato {
    QStringList lista{QStringLiteral("Irodai lézer")};
    QString aktualis = QStringLiteral("Irodai lézer");
    int dpiX = 300, dpiY = 300;
    bool listaHiba = false;
    // The setup dialog: nothing when cancelled, else the printer chosen in it.
    std::optional<std::pair<QString, int>> beallitasValasz;
    struct Kep {
        int x, y;
        QImage kep;
    };
    std::vector<RajzLepes> szovegek;
    std::vector<Kep> kepek;
    int kezdesek = 0, befejezesek = 0, betu = 0;

    QStringList nyomtatok() override {
        if (listaHiba) throw VodHiba("nincs nyomtatási szolgáltatás");
        return lista;
    }
    QString nev() override { return aktualis; }
    int vizszintesDpi() override { return dpiX; }
    int fuggolegesDpi() override { return dpiY; }
    bool beallitas(QWidget*) override {
        if (!beallitasValasz) return false;
        aktualis = beallitasValasz->first;
        dpiX = dpiY = beallitasValasz->second;
        return true;
    }
    void kezdes() override { ++kezdesek; }
    void betumeret(int pont) override { betu = pont; }
    QSize szovegMeret(const QString& s) override { return {6 * static_cast<int>(s.size()), 11}; }
    void szoveg(int x, int y, const QString& s) override {
        szovegek.push_back({RajzLepes::Fajta::Szoveg, 0, x, y, s.toStdString()});
    }
    void kep(int x, int y, const QImage& k) override { kepek.push_back({x, y, k}); }
    void befejezes() override { ++befejezesek; }
    void megszakitas() override {}
};

struct NyomtatoAblak {
    ProgramMappa m;
    std::shared_ptr<FelvettParbeszed> p = std::make_shared<FelvettParbeszed>();
    std::shared_ptr<FelvettNyomtato> ny = std::make_shared<FelvettNyomtato>();
    std::unique_ptr<TMain> w;
    explicit NyomtatoAblak(const std::function<void(FelvettNyomtato&)>& beallit = {}) {
        if (beallit) beallit(*ny);
        Inditas i;
        i.programKonyvtar = m.ut;
        i.parbeszed = p;
        i.nyomtato = ny;
        w = std::make_unique<TMain>(std::move(i));
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    }
    QWidget* fopanel() const { return w->findChild<QWidget*>(QStringLiteral("Fopanel")); }
    void F9() { w->gyorsbillentyu(QKeySequence(QStringLiteral("F9"))); }
    bool nyitva() const { return w->PrintPanel->isVisible(); }
};

// A design-size picture enlarged s times, as the printer must get it.
QImage nagyitva(const QImage& k, int s) {
    return k.scaled(k.width() * s, k.height() * s, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .convertToFormat(QImage::Format_Mono);
}

bool azonos(const QImage& a, const QImage& b) {
    return a.size() == b.size() && a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

} // namespace

TEST(Nyomtatas, WithoutPrinterF9OnlyTellsSo) {
    for (bool hiba : {false, true}) {
        NyomtatoAblak a([hiba](FelvettNyomtato& n) {
            n.lista.clear();
            n.listaHiba = hiba;
        });
        EXPECT_FALSE(a.w->VanNyomtato);
        EXPECT_TRUE(a.p->uzenetek.empty()) << "the probe stays silent";
        a.F9();
        EXPECT_EQ(a.p->uzenetek, std::vector<QString>{QStringLiteral(
                                     "Nincs egyetlen nyomtató sem telepítve!\rA nyomtatási funkció nem működik!")});
        EXPECT_FALSE(a.nyitva());
        EXPECT_TRUE(a.fopanel()->isEnabled());
    }
}

TEST(Nyomtatas, ProbeScalesThePicturesByTheResolution) {
    const NyomtatasiKepek eredeti = nyomtatasiKepekBetoltese();
    ASSERT_EQ(eredeti.PKep[7].size(), QSize(41, 41));
    EXPECT_FALSE(azonos(eredeti.PKep[1], eredeti.PKep[13])) << "sea and lake print apart";
    for (auto [dpi, s] : {std::pair{150, 1}, {300, 2}, {600, 4}}) {
        NyomtatoAblak a([dpi = dpi](FelvettNyomtato& n) { n.dpiX = dpi; n.dpiY = 2 * dpi; });
        EXPECT_TRUE(a.w->VanNyomtato);
        EXPECT_EQ(a.w->NyomtatasiSzorzo, s) << dpi;
        const NyomtatasiKepek& k = a.w->PrintKepPanel;
        EXPECT_TRUE(azonos(k.PKep[14], nagyitva(eredeti.PKep[14], s))) << dpi;
        EXPECT_TRUE(azonos(k.PKomp[1], nagyitva(eredeti.PKomp[1], s))) << dpi;
        EXPECT_TRUE(azonos(k.PSzam[9], nagyitva(eredeti.PSzam[9], s))) << dpi;
        EXPECT_TRUE(azonos(k.PIsmert, nagyitva(eredeti.PIsmert, s))) << dpi;
        EXPECT_EQ(k.PKep[0].format(), QImage::Format_Mono);
    }
}

TEST(Nyomtatas, F9OpensThePanelOnceAndCancelClosesIt) {
    NyomtatoAblak a([](FelvettNyomtato& n) { n.dpiX = 300; n.dpiY = 600; });
    TMain& w = *a.w;
    EXPECT_FALSE(a.nyitva());
    EXPECT_FALSE(w.PrintPanel->isEnabled());
    EXPECT_EQ(w.PrintPanel->size(), QSize(337, 145));
    EXPECT_EQ(w.PCheck1->text(), QStringLiteral("Ismeretlen mező jelzése"));
    EXPECT_EQ(w.PCheck2->text(), QStringLiteral("A mezőn lévő ikonok"));
    EXPECT_EQ(w.PButton1->text(), QStringLiteral("Nyomtatás"));
    EXPECT_EQ(w.PButton2->text(), QStringLiteral("Mégsem"));
    EXPECT_EQ(w.PButton3->text(), QStringLiteral("Nyomtató beállítása"));
    EXPECT_FALSE(w.PCheck1->isChecked());
    EXPECT_TRUE(w.PCheck2->isChecked());
    EXPECT_EQ(w.PX->minimum(), 1);
    EXPECT_EQ(w.PY->maximum(), 50);
    QStringList feliratok;
    for (QLabel* l : w.PrintPanel->findChildren<QLabel*>()) feliratok << l->text();
    EXPECT_TRUE(feliratok.contains(QStringLiteral("Printer X")));
    EXPECT_TRUE(feliratok.contains(QStringLiteral("Printer Y")));

    a.F9();
    EXPECT_TRUE(a.nyitva());
    EXPECT_TRUE(w.PrintPanel->isEnabled());
    EXPECT_FALSE(a.fopanel()->isEnabled());
    EXPECT_EQ(w.PFelirat1->text(), QStringLiteral("Nyomtatás (600 DPI)")); // the vertical resolution
    EXPECT_EQ(w.PFelirat2->text(), QStringLiteral("Nyomtató: Irodai lézer"));
    EXPECT_EQ(w.PX->value(), 29);
    EXPECT_EQ(w.PY->value(), 42);

    // F9 while it is open does nothing.
    w.PX->setValue(5);
    w.PCheck1->setChecked(true);
    a.F9();
    EXPECT_EQ(w.PX->value(), 5);

    QTest::mouseClick(w.PButton2, Qt::LeftButton);
    EXPECT_FALSE(a.nyitva());
    EXPECT_FALSE(w.PrintPanel->isEnabled());
    EXPECT_TRUE(a.fopanel()->isEnabled());
    EXPECT_EQ(a.ny->kezdesek, 0);

    // Opened again: the sizes start over, the check boxes keep their state.
    a.F9();
    EXPECT_EQ(w.PX->value(), 29);
    EXPECT_TRUE(w.PCheck1->isChecked());
    EXPECT_TRUE(a.p->uzenetek.empty());
}

TEST(Nyomtatas, PrintingDrawsThePageWithTheEnlargedPicturesAndCloses) {
    NyomtatoAblak a; // 300 DPI: s = 2
    TMain& w = *a.w;
    TerkepAdat& d = w.terkep.adat;
    MezoRecord& m = d.mezo(10, 5);
    m.terep = 8;
    m.ismert = 1;
    m.slotok[0] = {4, 0, 45};  // filtered out below
    m.slotok[1] = {13, 0, 7};
    d.mezo(11, 5).terep = 3;   // unknown, no object: marked
    d.mezo(12, 6).terep = 22;  // no print tile
    w.menuPont(QStringLiteral("Ikonok04"))->setChecked(false);
    w.racs()->setLeftCol(10);
    w.racs()->setTopRow(5);

    a.F9();
    w.PX->setValue(3);
    w.PY->setValue(2);
    w.PCheck1->setChecked(true);
    QTest::mouseClick(w.PButton1, Qt::LeftButton);

    EXPECT_EQ(a.ny->kezdesek, 1);
    EXPECT_EQ(a.ny->befejezesek, 1);
    EXPECT_EQ(a.ny->betu, 6);
    // The texts and the places of the pictures are those of the page layout.
    NyomtatasiBeallitas b;
    b.c0 = 10;
    b.r0 = 5;
    b.px = 3;
    b.py = 2;
    b.s = 2;
    b.ismeretlenJelzes = true;
    b.ikonLathato.fill(true);
    b.ikonLathato[4] = false;
    std::vector<RajzLepes> szovegek, kepek;
    for (const RajzLepes& l :
         OldalTerv(d, b, [](const std::string& t) { return SzovegMeret{6 * static_cast<int>(t.size()), 11}; }))
        (l.fajta == RajzLepes::Fajta::Szoveg ? szovegek : kepek).push_back(l);
    EXPECT_EQ(a.ny->szovegek, szovegek);
    ASSERT_EQ(a.ny->kepek.size(), kepek.size());
    for (std::size_t i = 0; i < kepek.size(); ++i) {
        EXPECT_EQ(a.ny->kepek[i].x, kepek[i].x) << i;
        EXPECT_EQ(a.ny->kepek[i].y, kepek[i].y) << i;
    }
    // The pictures themselves: the artwork doubled.
    const NyomtatasiKepek eredeti = nyomtatasiKepekBetoltese();
    auto rajzolt = [&](int x, int y) -> QImage {
        for (const auto& k : a.ny->kepek)
            if (k.x == x && k.y == y) return k.kep;
        return {};
    };
    EXPECT_TRUE(azonos(rajzolt(100, 100), nagyitva(eredeti.PKep[8], 2)));     // cell (10, 5)
    EXPECT_TRUE(azonos(rajzolt(108, 110), nagyitva(eredeti.PKomp[13], 2)));   // its shown object on line 1
    EXPECT_TRUE(azonos(rajzolt(160, 118), nagyitva(eredeti.PSzam[7], 2)));    // its number 7, place 3
    EXPECT_TRUE(azonos(rajzolt(178 + 22, 122), nagyitva(eredeti.PIsmert, 2))); // the mark of (11, 5)

    EXPECT_FALSE(a.nyitva());
    EXPECT_TRUE(a.fopanel()->isEnabled());
    EXPECT_TRUE(w.PButton1->isEnabledTo(w.PrintPanel));
}

TEST(Nyomtatas, PrinterSetupScalesAgainFromThePresentPictures) {
    NyomtatoAblak a([](FelvettNyomtato& n) { n.dpiX = n.dpiY = 150; });
    TMain& w = *a.w;
    const NyomtatasiKepek eredeti = nyomtatasiKepekBetoltese();
    a.F9();
    // Cancelled: nothing changes.
    QTest::mouseClick(w.PButton3, Qt::LeftButton);
    EXPECT_EQ(w.NyomtatasiSzorzo, 1);
    EXPECT_EQ(w.PFelirat1->text(), QStringLiteral("Nyomtatás (150 DPI)"));

    a.ny->beallitasValasz = std::pair{QStringLiteral("Nagy plotter"), 600};
    QTest::mouseClick(w.PButton3, Qt::LeftButton);
    EXPECT_EQ(w.NyomtatasiSzorzo, 4);
    EXPECT_EQ(w.PFelirat1->text(), QStringLiteral("Nyomtatás (600 DPI)"));
    EXPECT_EQ(w.PFelirat2->text(), QStringLiteral("Nyomtató: Nagy plotter"));
    EXPECT_TRUE(azonos(w.PrintKepPanel.PKep[5], nagyitva(eredeti.PKep[5], 4)));

    // Back to 300: stretched down from the 4x pictures, to twice the design size.
    a.ny->beallitasValasz = std::pair{QStringLiteral("Irodai lézer"), 300};
    QTest::mouseClick(w.PButton3, Qt::LeftButton);
    EXPECT_EQ(w.NyomtatasiSzorzo, 2);
    EXPECT_EQ(w.PrintKepPanel.PSzam[3].size(), QSize(8, 14));
    EXPECT_TRUE(azonos(w.PrintKepPanel.PKomp[14], nagyitva(eredeti.PKomp[14], 2)));
    EXPECT_TRUE(a.nyitva());
}
