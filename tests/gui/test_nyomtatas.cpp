// The printer probe, the print panel and printing onto a printer that records what it gets;
// then the real printer writing a PDF, read back as a picture, and printers that fail.

#include "Kornyezet.h"

#include "model/Hiba.h"
#include "print/Nyomtato.h"
#include "print/core/Nyomtatas.h"
#include "view/Vod.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace vod;
using namespace vod::gui;
using namespace vod::gui::teszt;

namespace {

// Stands in for a printer without drawing anything: the public fields are what the window will be
// told, and the counters and lists are what it did. A test sets the first group and reads the
// second. Nothing is cleared between jobs, so texts and pictures of a second job would follow
// those of the first.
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
        // Throws before the list is looked at, so listaHiba wins whatever lista holds.
        if (listaHiba) throw VodHiba("nincs nyomtatási szolgáltatás");
        return lista;
    }
    QString nev() override { return aktualis; }
    int vizszintesDpi() override { return dpiX; }
    int fuggolegesDpi() override { return dpiY; }
    bool beallitas(QWidget*) override {
        if (!beallitasValasz) return false;
        // Only what nev() and the two resolutions report changes; lista stays as it was, so the
        // chosen name need not be in it.
        aktualis = beallitasValasz->first;
        dpiX = dpiY = beallitasValasz->second;
        return true;
    }
    void kezdes() override { ++kezdesek; }
    void betumeret(int pont) override { betu = pont; }
    // A fixed size in place of real font metrics, which makes centred and right-aligned positions
    // exact: "10" is 12 wide and 11 high on any machine.
    QSize szovegMeret(const QString& s) override { return {6 * static_cast<int>(s.size()), 11}; }
    void szoveg(int x, int y, const QString& s) override {
        szovegek.push_back({RajzLepes::Fajta::Szoveg, 0, x, y, s.toStdString()});
    }
    void kep(int x, int y, const QImage& k) override { kepek.push_back({x, y, k}); }
    void befejezes() override { ++befejezesek; }
    void megszakitas() override {}
};

// A main window wired to the recording dialogs and the recording printer. The window is declared
// last and is therefore destroyed first, while the program folder and its share of the two
// recorders are still there.
struct NyomtatoAblak {
    ProgramMappa m;
    std::shared_ptr<FelvettParbeszed> p = std::make_shared<FelvettParbeszed>();
    std::shared_ptr<FelvettNyomtato> ny = std::make_shared<FelvettNyomtato>();
    std::unique_ptr<TMain> w;
    explicit NyomtatoAblak(const std::function<void(FelvettNyomtato&)>& beallit = {}) {
        // The printer has to be set up before TMain is built, because the result of the probe is
        // already expected when the constructor returns. An empty std::function would throw if
        // called, hence the test.
        if (beallit) beallit(*ny);
        Inditas i;
        i.programKonyvtar = m.ut;
        i.parbeszed = p;
        i.nyomtato = ny;
        w = std::make_unique<TMain>(std::move(i));
        w->show();
        // EXPECT and not ASSERT: the fatal form returns from the function, which does not compile
        // in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    }
    QWidget* fopanel() const { return w->findChild<QWidget*>(QStringLiteral("Fopanel")); }
    // Calls the shortcut handler directly instead of sending a key event, so the result does not
    // depend on which widget has the keyboard focus.
    void F9() { belso(*w).gyorsbillentyu(QKeySequence(QStringLiteral("F9"))); }
    // isVisible() is true only when the parents are shown as well, which is one reason why the
    // constructor shows the window.
    bool nyitva() const { return vezerlok(*w).PrintPanel->isVisible(); }
};

// A design-size picture enlarged s times, as the printer must get it.
QImage nagyitva(const QImage& k, int s) {
    // The fast transformation takes the nearest pixel without blending, so each design pixel
    // becomes a block of s x s equal pixels. A smooth one would bring in greys that the conversion
    // to one bit would have to round.
    return k.scaled(k.width() * s, k.height() * s, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .convertToFormat(QImage::Format_Mono);
}

bool azonos(const QImage& a, const QImage& b) {
    // Both sides go to RGB32 first, so that a one-bit picture and one of another depth or colour
    // table count as equal when they look the same. The format itself is thus not compared here.
    return a.size() == b.size() && a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

} // namespace

TEST(Nyomtatas, WithoutPrinterF9OnlyTellsSo) {
    // Two ways of having no printer, an empty list and a list that throws, must end the same: no
    // message at the start, one message at F9, and the main panel left usable.
    for (bool hiba : {false, true}) {
        NyomtatoAblak a([hiba](FelvettNyomtato& n) {
            n.lista.clear();
            n.listaHiba = hiba;
        });
        EXPECT_FALSE(belso(*a.w).VanNyomtato);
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
    // The expected pictures are multiples of these, so the loaded set must be at design size. One
    // side of 41 becomes 82 at s = 2 and 164 at s = 4.
    ASSERT_EQ(eredeti.PKep[7].size(), QSize(41, 41));
    EXPECT_FALSE(azonos(eredeti.PKep[1], eredeti.PKep[13])) << "sea and lake print apart";
    for (auto [dpi, s] : {std::pair{150, 1}, {300, 2}, {600, 4}}) {
        // The vertical resolution is twice the horizontal one to show which of them sets the
        // scale: at 150 x 300 the factor must be 1, where the vertical value would give 2. The
        // pairs fit horizontal DPI / 150. The capture is written as dpi = dpi because C++17 does
        // not let a lambda capture a structured binding by its plain name.
        NyomtatoAblak a([dpi = dpi](FelvettNyomtato& n) { n.dpiX = dpi; n.dpiY = 2 * dpi; });
        EXPECT_TRUE(belso(*a.w).VanNyomtato);
        EXPECT_EQ(belso(*a.w).NyomtatasiSzorzo, s) << dpi;
        const NyomtatasiKepek& k = belso(*a.w).PrintKepPanel;
        EXPECT_TRUE(azonos(k.PKep[14], nagyitva(eredeti.PKep[14], s))) << dpi;
        EXPECT_TRUE(azonos(k.PKomp[1], nagyitva(eredeti.PKomp[1], s))) << dpi;
        EXPECT_TRUE(azonos(k.PSzam[9], nagyitva(eredeti.PSzam[9], s))) << dpi;
        EXPECT_TRUE(azonos(k.PIsmert, nagyitva(eredeti.PIsmert, s))) << dpi;
        // Checked apart because azonos converts both pictures and would not notice another format.
        EXPECT_EQ(k.PKep[0].format(), QImage::Format_Mono);
    }
}

TEST(Nyomtatas, F9OpensThePanelOnceAndCancelClosesIt) {
    // Unequal resolutions again, so that the caption below can only match if it shows the vertical
    // one.
    NyomtatoAblak a([](FelvettNyomtato& n) { n.dpiX = 300; n.dpiY = 600; });
    TMain& w = *a.w;
    EXPECT_FALSE(a.nyitva());
    // The closed panel is disabled as well as hidden; the same pair of states is expected again
    // after Mégsem.
    EXPECT_FALSE(vezerlok(w).PrintPanel->isEnabled());
    EXPECT_EQ(vezerlok(w).PrintPanel->size(), QSize(337, 145));
    EXPECT_EQ(vezerlok(w).PCheck1->text(), QStringLiteral("Ismeretlen mező jelzése"));
    EXPECT_EQ(vezerlok(w).PCheck2->text(), QStringLiteral("A mezőn lévő ikonok"));
    EXPECT_EQ(vezerlok(w).PButton1->text(), QStringLiteral("Nyomtatás"));
    EXPECT_EQ(vezerlok(w).PButton2->text(), QStringLiteral("Mégsem"));
    EXPECT_EQ(vezerlok(w).PButton3->text(), QStringLiteral("Nyomtató beállítása"));
    EXPECT_FALSE(vezerlok(w).PCheck1->isChecked());
    EXPECT_TRUE(vezerlok(w).PCheck2->isChecked());
    EXPECT_EQ(vezerlok(w).PX->minimum(), 1);
    EXPECT_EQ(vezerlok(w).PY->maximum(), 50);
    QStringList feliratok;
    for (QLabel* l : vezerlok(w).PrintPanel->findChildren<QLabel*>()) feliratok << l->text();
    EXPECT_TRUE(feliratok.contains(QStringLiteral("Printer X")));
    EXPECT_TRUE(feliratok.contains(QStringLiteral("Printer Y")));

    a.F9();
    EXPECT_TRUE(a.nyitva());
    EXPECT_TRUE(vezerlok(w).PrintPanel->isEnabled());
    // While the print panel is open the main panel is locked, and every way of closing it has to
    // unlock it again.
    EXPECT_FALSE(a.fopanel()->isEnabled());
    EXPECT_EQ(vezerlok(w).PFelirat1->text(), QStringLiteral("Nyomtatás (600 DPI)")); // the vertical resolution
    EXPECT_EQ(vezerlok(w).PFelirat2->text(), QStringLiteral("Nyomtató: Irodai lézer"));
    EXPECT_EQ(vezerlok(w).PX->value(), 29);
    EXPECT_EQ(vezerlok(w).PY->value(), 42);

    // F9 while it is open does nothing.
    vezerlok(w).PX->setValue(5);
    // Both values differ from what opening sets, 29 and unchecked. If the second F9 ran the
    // opening steps again, PX would jump back to 29.
    vezerlok(w).PCheck1->setChecked(true);
    a.F9();
    EXPECT_EQ(vezerlok(w).PX->value(), 5);

    QTest::mouseClick(vezerlok(w).PButton2, Qt::LeftButton);
    EXPECT_FALSE(a.nyitva());
    EXPECT_FALSE(vezerlok(w).PrintPanel->isEnabled());
    EXPECT_TRUE(a.fopanel()->isEnabled());
    // Cancelling must not even start a job, as an empty one could still feed a page.
    EXPECT_EQ(a.ny->kezdesek, 0);

    // Opened again: the sizes start over, the check boxes keep their state.
    a.F9();
    EXPECT_EQ(vezerlok(w).PX->value(), 29);
    EXPECT_TRUE(vezerlok(w).PCheck1->isChecked());
    EXPECT_TRUE(a.p->uzenetek.empty());
}

// Runs one job on the recording printer and compares each text and picture with positions worked
// out by hand. The order counts too, since later pictures are painted over earlier ones.
TEST(Nyomtatas, PrintingDrawsThePageWithTheEnlargedPicturesAndCloses) {
    NyomtatoAblak a; // 300 DPI: s = 2
    TMain& w = *a.w;
    TerkepAdat& d = belso(w).terkep.adat;
    MezoRecord& m = d.mezo(10, 5);
    m.terep = 8;
    m.ismert = 1;
    m.slotok[0] = {4, 0, 45};  // filtered out below
    m.slotok[1] = {13, 0, 7};
    d.mezo(11, 5).terep = 3;   // unknown, no object: marked
    d.mezo(12, 6).terep = 22;  // no print tile
    belso(w).menuPont(QStringLiteral("Ikonok04"))->trigger();
    // The first two values are read back from the grid and so stay as they are; 10 and 5 become
    // the first column and row of the printed section.
    racs(w)->nezetBeallitasa({racs(w)->Col(), racs(w)->Row(), 10, 5});

    a.F9();
    vezerlok(w).PX->setValue(3);
    // 3 columns by 2 rows from (10, 5) give the six cells up to (12, 6).
    vezerlok(w).PY->setValue(2);
    vezerlok(w).PCheck1->setChecked(true);
    QTest::mouseClick(vezerlok(w).PButton1, Qt::LeftButton);

    EXPECT_EQ(a.ny->kezdesek, 1);
    EXPECT_EQ(a.ny->befejezesek, 1);
    EXPECT_EQ(a.ny->betu, 6);
    // s = 2, section (10, 5) .. (12, 6); texts of d characters 6·d wide, 11 high.
    using F = RajzLepes::Fajta;
    // Columns first, each with its top and bottom number, then rows, each left and right. Column
    // 10 is centred on 2·69 = 138, and "10" is 12 wide, so x = 138 - 6 = 132. Row 5 on the left
    // ends at 90, so x = 90 - 6 = 84; on the right it starts at 314 + 6 = 320. Its top is 138 - 11
    // / 2 = 133.
    const std::vector<RajzLepes> szovegek = {
        {F::Szoveg, 0, 132, 60, "10"}, {F::Szoveg, 0, 132, 266, "10"}, {F::Szoveg, 0, 210, 60, "11"},
        {F::Szoveg, 0, 210, 266, "11"}, {F::Szoveg, 0, 288, 60, "12"}, {F::Szoveg, 0, 288, 266, "12"},
        {F::Szoveg, 0, 84, 133, "5"},   {F::Szoveg, 0, 320, 133, "5"},  {F::Szoveg, 0, 84, 211, "6"},
        {F::Szoveg, 0, 320, 211, "6"},
    };
    EXPECT_EQ(a.ny->szovegek, szovegek);
    // The pictures, in drawing order: the artwork doubled.
    const NyomtatasiKepek e = nyomtatasiKepekBetoltese();
    // Offsets from the cell's corner at s = 2: icon (8, 10), last digit (60, 18), unknown mark
    // (22, 22). Cells are 78 apart while a tile is 82 wide, so neighbours overlap by 4 pixels.
    // Cells that were left untouched are expected to print PKep[0] without a mark, even with
    // PCheck1 on. The pictures are held by reference, so e must outlive the table.
    struct Vart {
        int x, y;
        const QImage& kep;
        const char* mi;
    } vart[] = {
        {100, 100, e.PKep[8], "tile of (10, 5)"},
        {108, 110, e.PKomp[13], "its shown object on line 1"},
        {160, 118, e.PSzam[7], "its number 7, place 3"},
        {178, 100, e.PKep[3], "tile of (11, 5)"},
        {200, 122, e.PIsmert, "the unknown mark of (11, 5)"},
        {256, 100, e.PKep[0], "tile of (12, 5)"},
        {100, 178, e.PKep[0], "tile of (10, 6)"},
        {178, 178, e.PKep[0], "tile of (11, 6)"},
        {278, 200, e.PIsmert, "(12, 6): no tile, but unknown and marked"},
    };
    // Fatal on a different count, because the loop below indexes the recorded list by the expected
    // one.
    ASSERT_EQ(a.ny->kepek.size(), std::size(vart));
    for (std::size_t i = 0; i < std::size(vart); ++i) {
        EXPECT_EQ(a.ny->kepek[i].x, vart[i].x) << vart[i].mi;
        EXPECT_EQ(a.ny->kepek[i].y, vart[i].y) << vart[i].mi;
        EXPECT_TRUE(azonos(a.ny->kepek[i].kep, nagyitva(vart[i].kep, 2))) << vart[i].mi;
    }

    EXPECT_FALSE(a.nyitva());
    EXPECT_TRUE(a.fopanel()->isEnabled());
    // Asks about the button's own state. The closed panel is disabled, so plain isEnabled() would
    // be false here whatever the button's state.
    EXPECT_TRUE(vezerlok(w).PButton1->isEnabledTo(vezerlok(w).PrintPanel));
}

// Goes through the scales 1, 4 and 2 in one window, because each change of printer works on the
// pictures left by the one before and not on the originals.
TEST(Nyomtatas, PrinterSetupScalesAgainFromThePresentPictures) {
    NyomtatoAblak a([](FelvettNyomtato& n) { n.dpiX = n.dpiY = 150; });
    TMain& w = *a.w;
    const NyomtatasiKepek eredeti = nyomtatasiKepekBetoltese();
    a.F9();
    // Cancelled: nothing changes.
    QTest::mouseClick(vezerlok(w).PButton3, Qt::LeftButton);
    // With beallitasValasz empty the dialog returns false, and neither the factor nor the caption
    // may move.
    EXPECT_EQ(belso(w).NyomtatasiSzorzo, 1);
    EXPECT_EQ(vezerlok(w).PFelirat1->text(), QStringLiteral("Nyomtatás (150 DPI)"));

    a.ny->beallitasValasz = std::pair{QStringLiteral("Nagy plotter"), 600};
    QTest::mouseClick(vezerlok(w).PButton3, Qt::LeftButton);
    EXPECT_EQ(belso(w).NyomtatasiSzorzo, 4);
    EXPECT_EQ(vezerlok(w).PFelirat1->text(), QStringLiteral("Nyomtatás (600 DPI)"));
    EXPECT_EQ(vezerlok(w).PFelirat2->text(), QStringLiteral("Nyomtató: Nagy plotter"));
    EXPECT_TRUE(azonos(belso(w).PrintKepPanel.PKep[5], nagyitva(eredeti.PKep[5], 4)));

    // Back to 300: stretched down from the 4x pictures, to twice the design size.
    a.ny->beallitasValasz = std::pair{QStringLiteral("Irodai lézer"), 300};
    QTest::mouseClick(vezerlok(w).PButton3, Qt::LeftButton);
    EXPECT_EQ(belso(w).NyomtatasiSzorzo, 2);
    EXPECT_EQ(belso(w).PrintKepPanel.PSzam[3].size(), QSize(8, 14));
    // Going down from 4 to 2 loses nothing: each design pixel is a 4 x 4 block of one colour, and
    // taking every second pixel leaves the same 2 x 2 block that enlarging the original gives.
    EXPECT_TRUE(azonos(belso(w).PrintKepPanel.PKomp[14], nagyitva(eredeti.PKomp[14], 2)));
    EXPECT_TRUE(a.nyitva());
}

// --- The real printer, writing a PDF ---------------------------------------------------------

namespace {

// 300 DPI (s = 2) and half-inch margins: the printable area starts 150 printer pixels in
// from the paper's corner.
constexpr int Margo = 150;

// Returned as a shared pointer so that a test can go on changing the output file after the printer
// has been handed to the window. The resolution is set by hand, as HighResolution alone would
// choose another; 36 points are half an inch, 150 pixels at 300 DPI.
std::shared_ptr<QPrinter> pdfNyomtato(const QString& fajl) {
    auto p = std::make_shared<QPrinter>(QPrinter::HighResolution);
    p->setOutputFormat(QPrinter::PdfFormat);
    p->setOutputFileName(fajl);
    p->setResolution(300);
    p->setPageMargins(QMarginsF(36, 36, 36, 36), QPageLayout::Point);
    return p;
}

// Passes everything on to another printer, failing once where it is told to.
struct KiesoNyomtato : Nyomtato {
    std::shared_ptr<Nyomtato> valodi;
    bool kezdesHibas = false; // the next job does not start
    int hibasKep = -1;        // the next job fails at this picture (counted from 0)
    int kepek = 0, megszakitasok = 0;
    explicit KiesoNyomtato(std::shared_ptr<Nyomtato> v) : valodi(std::move(v)) {}

    QStringList nyomtatok() override { return valodi->nyomtatok(); }
    QString nev() override { return valodi->nev(); }
    int vizszintesDpi() override { return valodi->vizszintesDpi(); }
    int fuggolegesDpi() override { return valodi->fuggolegesDpi(); }
    bool beallitas(QWidget* w) override { return valodi->beallitas(w); }
    void kezdes() override {
        // Counting starts over with each job, so hibasKep is an index within one job and not over
        // the printer's whole life.
        kepek = 0;
        if (kezdesHibas) {
            // Cleared before the throw, so the next attempt gets through to the real printer. The
            // failed one never reaches its kezdes().
            kezdesHibas = false;
            throw VodHiba("A nyomtató nem válaszol");
        }
        valodi->kezdes();
    }
    void betumeret(int pont) override { valodi->betumeret(pont); }
    QSize szovegMeret(const QString& t) override { return valodi->szovegMeret(t); }
    void szoveg(int x, int y, const QString& t) override { valodi->szoveg(x, y, t); }
    void kep(int x, int y, const QImage& k) override {
        // With hibasKep = 3 the pictures 0, 1 and 2 are passed on and the fourth throws, so the
        // real printer is left with a page already begun. The value -1 matches nothing, because
        // kepek counts up from 0.
        if (kepek++ == hibasKep) {
            hibasKep = -1;
            throw VodHiba("Elakadt a papír");
        }
        valodi->kep(x, y, k);
    }
    void befejezes() override { valodi->befejezes(); }
    void megszakitas() override {
        // The call is passed on even when the real kezdes() was never reached, so the real printer
        // has to accept being aborted without a job.
        ++megszakitasok;
        valodi->megszakitas();
    }
};

// A window that prints through KiesoNyomtato to a real PDF. Members are initialised in the order
// they are declared, and each needs earlier ones: the path comes from the folder, the printer from
// the path, the wrapper from the printer. When the constructor returns, the print panel is already
// open with the section filled in, so nyomtat() can follow at once.
struct PdfAblak {
    ProgramMappa m;
    QString pdf = QString::fromStdString((m.ut / "lap.pdf").string());
    std::shared_ptr<FelvettParbeszed> p = std::make_shared<FelvettParbeszed>();
    std::shared_ptr<QPrinter> printer = pdfNyomtato(pdf);
    std::shared_ptr<KiesoNyomtato> ny = std::make_shared<KiesoNyomtato>(rendszerNyomtato(printer));
    std::unique_ptr<TMain> w;
    PdfAblak() {
        Inditas i;
        i.programKonyvtar = m.ut;
        i.parbeszed = p;
        i.nyomtato = ny;
        w = std::make_unique<TMain>(std::move(i));
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        lapFeltoltes();
    }
    QWidget* fopanel() const { return w->findChild<QWidget*>(QStringLiteral("Fopanel")); }

    // Section (10, 5) .. (12, 6), unknown cells marked, category 4 filtered out.
    void lapFeltoltes() {
        TerkepAdat& d = belso(*w).terkep.adat;
        for (int c = 10; c <= 12; ++c)
            for (int r = 5; r <= 6; ++r) {
                // Every cell starts known and without a tile, so that whatever shows on the page
                // comes from the lines after the loop. (12, 5) and (12, 6) stay this way and must
                // print blank.
                d.mezo(c, r).terep = 20; // no print tile
                d.mezo(c, r).ismert = 1;
            }
        d.mezo(10, 5).terep = 8;
        d.mezo(10, 5).slotok[0] = {4, 0, 45}; // filtered out
        d.mezo(10, 5).slotok[1] = {13, 0, 7};
        d.mezo(11, 5).terep = 3;
        d.mezo(11, 5).ismert = 0; // no object: marked
        d.mezo(10, 6).slotok[0] = {16, 0, 123}; // a number without an icon
        d.mezo(10, 6).slotok[1] = {1, 0, 0};
        d.mezo(11, 6).terep = 14;
        belso(*w).menuPont(QStringLiteral("Ikonok04"))->trigger();
        racs(*w)->nezetBeallitasa({racs(*w)->Col(), racs(*w)->Row(), 10, 5});
        belso(*w).gyorsbillentyu(QKeySequence(QStringLiteral("F9")));
        vezerlok(*w).PX->setValue(3);
        vezerlok(*w).PY->setValue(2);
        vezerlok(*w).PCheck1->setChecked(true);
    }
    void nyomtat() { QTest::mouseClick(vezerlok(*w).PButton1, Qt::LeftButton); }

    // After a failed job: the message, nothing printed, the panel open and usable.
    void hibaUtan(const QString& uzenet) {
        // Compares the whole list of messages, so it fits only after the first failure in a
        // window.
        EXPECT_EQ(p->uzenetek, std::vector<QString>{uzenet});
        EXPECT_FALSE(QFile::exists(pdf)) << "no page of a failed job goes out";
        EXPECT_TRUE(vezerlok(*w).PrintPanel->isVisible());
        EXPECT_TRUE(vezerlok(*w).PrintPanel->isEnabled());
        // isEnabled() also requires the panel around the buttons to be enabled, so this covers
        // both.
        for (QPushButton* g : {vezerlok(*w).PButton1, vezerlok(*w).PButton2, vezerlok(*w).PButton3}) EXPECT_TRUE(g->isEnabled());
        EXPECT_FALSE(fopanel()->isEnabled());
    }
};

// The page as it came out: its top-left part rasterised at 600 DPI, grey, so that every
// pixel of the page covers 2 x 2 pixels of the raster.
struct Lap {
    QImage raszter;
    // QImage stays null when the file is missing or cannot be read, so a failed conversion shows
    // up here.
    bool ures() const { return raszter.isNull(); }
    // Page pixel (x, y), read at its middle.
    bool fekete(int x, int y) const { return qGray(raszter.pixel(2 * x + 1, 2 * y + 1)) < 128; }
    // The 2 x 2 page pixels from (x, y): one pixel of a picture enlarged twice, read at its
    // middle, away from the edges the rasteriser smooths.
    bool feketeKeppont(int x, int y) const { return qGray(raszter.pixel(2 * x + 2, 2 * y + 2)) < 128; }
};

// Converts the PDF with the external pdftoppm and loads the result. Failures are only EXPECTed,
// since a function that returns a value cannot use ASSERT; the caller then gets a null picture,
// which lapEllenorzes refuses.
Lap lapKep(const QString& pdf) {
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    EXPECT_FALSE(pdftoppm.isEmpty()) << "pdftoppm (poppler-utils) is needed";
    const QString ki = pdf + QStringLiteral("_kep");
    QProcess pr;
    // The crop of 1600 x 1600 raster pixels is 800 x 800 page pixels, enough for the margin and
    // the small section. With -singlefile the output name gets no page number, which is why ki +
    // ".pgm" can be opened directly.
    pr.start(pdftoppm, {QStringLiteral("-r"), QStringLiteral("600"), QStringLiteral("-gray"),
                        QStringLiteral("-singlefile"), QStringLiteral("-x"), QStringLiteral("0"), QStringLiteral("-y"),
                        QStringLiteral("0"), QStringLiteral("-W"), QStringLiteral("1600"), QStringLiteral("-H"),
                        QStringLiteral("1600"), pdf, ki});
    EXPECT_TRUE(pr.waitForFinished(60000));
    EXPECT_EQ(pr.exitCode(), 0) << pr.readAllStandardError().toStdString();
    return {QImage(ki + QStringLiteral(".pgm"))};
}

bool fekete(const QImage& k, int x, int y) { return qGray(k.pixel(x, y)) < 128; }

// The black pixels' bounding box within a part of the page.
QRect tinta(const Lap& k, const QRect& hol) {
    // Starts as a null rectangle, and uniting with one gives the other operand, so the first black
    // pixel sets the box. If there is none the result stays empty, which callers test with
    // isEmpty(). QRect's right() and bottom() are inclusive, hence the <= in the loops.
    QRect r;
    for (int y = hol.top(); y <= hol.bottom(); ++y)
        for (int x = hol.left(); x <= hol.right(); ++x)
            if (k.fekete(x, y)) r |= QRect(x, y, 1, 1);
    return r;
}

// Checks the printed page of PdfAblak's section.
void lapEllenorzes(const Lap& lap) {
    // Pictures are compared exactly with a page painted here, while the numbers are checked only
    // by the box of their ink, because their shape and size depend on the font in use.
    ASSERT_FALSE(lap.ures());
    ASSERT_GE(lap.raszter.width(), 1600);
    // The cells as they must look: the artwork doubled, at the places worked out for s = 2
    // (cell (c, r) at 2·(50 + 39·(c − 10)), 2·(50 + 39·(r − 5))), in drawing order.
    const NyomtatasiKepek e = nyomtatasiKepekBetoltese();
    // The order matters as it does on the printer: tiles overlap by 4 pixels, and icons, digits
    // and marks lie on top of them. A number is set flush right in three places 10 pixels apart,
    // so 123 fills 140, 150 and 160 while 7 and 0 use only 160.
    struct Kep {
        int x, y;
        const QImage& kep;
        const char* mi;
    } kepek[] = {
        {100, 100, e.PKep[8], "tile of (10, 5)"},
        {108, 110, e.PKomp[13], "icon of (10, 5), line 1"},
        {160, 118, e.PSzam[7], "number 7 of (10, 5)"},
        {178, 100, e.PKep[3], "tile of (11, 5)"},
        {200, 122, e.PIsmert, "unknown mark of (11, 5)"},
        {140, 196, e.PSzam[1], "number 123 of (10, 6), first digit"},
        {150, 196, e.PSzam[2], "number 123 of (10, 6), second digit"},
        {160, 196, e.PSzam[3], "number 123 of (10, 6), third digit"},
        {108, 222, e.PKomp[1], "icon of (10, 6), line 2"},
        {160, 230, e.PSzam[0], "number 0 of (10, 6), line 2"},
        {178, 178, e.PKep[14], "tile of (11, 6)"},
    };
    QImage vart(800, 800, QImage::Format_RGB32);
    vart.fill(Qt::white);
    {
        // The inner block ends the painter before vart is read below.
        QPainter p(&vart);
        for (const Kep& k : kepek) p.drawImage(Margo + k.x, Margo + k.y, nagyitva(k.kep, 2));
    }
    struct Resz {
        QRect hely; // in printer pixels
        const char* mi;
    } reszek[] = {
        {{178, 178, 82, 82}, "tile of (11, 6)"},
        {{108, 110, 66, 30}, "icon of (10, 5), line 1"},
        {{160, 118, 8, 14}, "number 7 of (10, 5)"},
        {{200, 122, 38, 38}, "unknown mark of (11, 5)"},
        {{140, 196, 28, 14}, "number 123 of (10, 6)"},
        {{108, 222, 66, 30}, "icon of (10, 6), line 2"},
        {{160, 230, 8, 14}, "number 0 of (10, 6), line 2"},
        {{100, 100, 160, 160}, "the four cells with pictures"},
        {{262, 100, 50, 160}, "(12, 5) and (12, 6): nothing"},
    };
    // All positions and Margo are even, so every picture lies on one common grid of 2 x 2 blocks,
    // and one sample a block is enough. The 82 x 82 tile takes 41 · 41 = 1681 samples. Parts start
    // at the corner of a block; an odd offset would read across block edges.
    for (const Resz& r : reszek) {
        const QRect h = r.hely.translated(Margo, Margo);
        int elteres = 0, feketeDb = 0;
        for (int y = h.top(); y <= h.bottom(); y += 2)
            for (int x = h.left(); x <= h.right(); x += 2) {
                feketeDb += fekete(vart, x, y);
                elteres += fekete(vart, x, y) != lap.feketeKeppont(x, y);
            }
        EXPECT_EQ(elteres, 0) << r.mi;
        // Without some black a blank page would match blank artwork. The one part at x = 262 is
        // expected to be empty: it begins just right of the tiles of column 11, which end at 259,
        // and stops before the row numbers at 314.
        if (r.hely.x() < 262) {
            EXPECT_GT(feketeDb, 0) << r.mi << ": artwork with some black";
        }
    }

    // Column numbers centred on 2·(69 + 39·i), their tops at 60 and at 2·(55 + 39·2) = 266.
    for (int i = 0; i < 3; ++i) {
        const int kozep = Margo + 2 * (69 + 39 * i);
        for (int teteje : {Margo + 60, Margo + 266}) {
            // The search box starts 4 pixels above the allowed top, so a number placed too high is
            // seen and not cut off. Its width of 70 stays below the column step of 78, which keeps
            // the neighbours out. The lower box begins at 412, just under the tiles, whose last
            // line is 409.
            const QRect t = tinta(lap, {kozep - 35, teteje - 4, 70, 40});
            ASSERT_FALSE(t.isEmpty()) << "column " << 10 + i;
            EXPECT_LE(std::abs(t.center().x() - kozep), 3) << "column " << 10 + i;
            EXPECT_GE(t.top(), teteje) << "column " << 10 + i;
            EXPECT_LE(t.bottom(), teteje + 30) << "column " << 10 + i;
            EXPECT_GE(t.width(), 10) << "two digits";
        }
    }
    // Row numbers centred on 2·(69 + 39·j): left ending at 2·45 = 90, right starting one
    // text width after 2·(40 + 39·3) = 314.
    for (int j = 0; j < 2; ++j) {
        const int kozep = Margo + 2 * (69 + 39 * j);
        // Covers 180 to 247 and so stops short of the tiles at 250. The number must end between
        // 230 and 240, which leaves room for the blank edge of the glyph.
        const QRect bal = tinta(lap, {Margo + 30, kozep - 30, 68, 60});
        ASSERT_FALSE(bal.isEmpty()) << "row " << 5 + j;
        EXPECT_LE(bal.right(), Margo + 90) << "row " << 5 + j;
        EXPECT_GE(bal.right(), Margo + 80) << "row " << 5 + j;
        EXPECT_LE(std::abs(bal.center().y() - kozep), 4) << "row " << 5 + j;
        const QRect jobb = tinta(lap, {Margo + 314, kozep - 30, 60, 60});
        ASSERT_FALSE(jobb.isEmpty()) << "row " << 5 + j;
        // The gap after 314 is one text width, which depends on the font; 8 to 20 pixels are
        // accepted for a single digit.
        EXPECT_GE(jobb.left(), Margo + 314 + 8) << "row " << 5 + j;
        EXPECT_LE(jobb.left(), Margo + 314 + 20) << "row " << 5 + j;
        EXPECT_LE(std::abs(jobb.center().y() - kozep), 4) << "row " << 5 + j;
    }
    // Nothing above the column numbers, nor left of the row numbers.
    EXPECT_TRUE(tinta(lap, {0, 0, 800, Margo + 58}).isEmpty());
    // Takes the columns 0 to 179. The boxes for the left row numbers began at 180, so the two meet
    // without a gap.
    EXPECT_TRUE(tinta(lap, {0, 0, Margo + 30, 800}).isEmpty());
}

} // namespace

TEST(NyomtatasPdf, ThePrintedPageShowsTilesMarksIconsNumbersAndCoordinates) {
    PdfAblak a;
    EXPECT_TRUE(belso(*a.w).VanNyomtato);
    EXPECT_EQ(belso(*a.w).NyomtatasiSzorzo, 2);
    EXPECT_EQ(vezerlok(*a.w).PFelirat1->text(), QStringLiteral("Nyomtatás (300 DPI)"));
    // For a printer that writes to a file, the name shown is the path of that file.
    EXPECT_EQ(vezerlok(*a.w).PFelirat2->text(), QStringLiteral("Nyomtató: ") + a.pdf);
    a.nyomtat();
    EXPECT_TRUE(a.p->uzenetek.empty());
    EXPECT_FALSE(vezerlok(*a.w).PrintPanel->isVisible());
    EXPECT_TRUE(a.fopanel()->isEnabled());
    QFile f(a.pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The filter name stands as plain text in the PDF, so a search of the bytes finds it. JPEG is
    // lossy and would blur the hard edges of one-bit artwork.
    EXPECT_FALSE(f.readAll().contains("/DCTDecode")) << "black-and-white pictures are not stored as JPEG";
    lapEllenorzes(lapKep(a.pdf));
}

// Stand-ins that fail at the job's start or halfway through its pictures, and the real
// printer on a file that cannot be written: the message, nothing printed, the panel usable.
TEST(NyomtatasPdf, AFailingPrinterStopsTheJobWithItsMessageAndThePanelPrintsAgain) {
    // Each case arms one failure and returns the message the window has to show for it; the rest
    // of the test is the same for all three.
    struct Eset {
        const char* mi;
        std::function<QString(PdfAblak&)> hiba; // makes the printer fail; the message expected
    } esetek[] = {
        {"the job does not start",
         [](PdfAblak& a) {
             a.ny->kezdesHibas = true;
             return QStringLiteral("A nyomtató nem válaszol");
         }},
        {"a picture fails halfway",
         [](PdfAblak& a) {
             // Picture 3 is the tile of (11, 5), so by then the tile, icon and number of the first
             // cell have gone to the real printer and have to be thrown away.
             a.ny->hibasKep = 3;
             return QStringLiteral("Elakadt a papír");
         }},
        {"the file cannot be written",
         [](PdfAblak& a) {
             // The folder in this path does not exist, so the file cannot be created.
             // KiesoNyomtato only passes the calls on here, and the failure comes from the real
             // printer.
             const QString rossz = a.pdf + QStringLiteral("_nincs/lap.pdf");
             a.printer->setOutputFileName(rossz);
             return QStringLiteral("A nyomtatás nem indítható: ") + rossz;
         }},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.mi);
        // A new window and program folder for each case, so the message list starts empty and no
        // PDF from an earlier case can be found.
        PdfAblak a;
        const QString uzenet = e.hiba(a);
        a.nyomtat();
        a.hibaUtan(uzenet);
        // An abort is expected in all three cases, even where the job did not get as far as
        // starting.
        EXPECT_GE(a.ny->megszakitasok, 1);
        // The same panel prints the whole page at the next try.
        a.printer->setOutputFileName(a.pdf);
        // The two armed failures have switched themselves off, and the output path is back to the
        // good one, so only something left over from the failed job could spoil this attempt.
        a.nyomtat();
        // Still the one message from the first attempt; the second must add none.
        EXPECT_EQ(a.p->uzenetek.size(), 1u);
        EXPECT_FALSE(vezerlok(*a.w).PrintPanel->isVisible());
        EXPECT_TRUE(a.fopanel()->isEnabled());
        lapEllenorzes(lapKep(a.pdf));
    }
}
