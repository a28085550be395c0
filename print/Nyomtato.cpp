#include "print/Nyomtato.h"

#include "model/Hiba.h"
#include "print/NyomtatasiKepek.h"
#include "print/core/Nyomtatas.h"

#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <vector>

namespace vod::gui {

namespace {

// A job is put together in full and goes to the printer only when it ends. Not every
// platform can take back a page it has begun (Qt's PDF output and the print paths built on
// it ignore an abort and send what was drawn), so a job dropped halfway must never have
// touched the printer.
class QtNyomtato : public Nyomtato {
public:
    QtNyomtato() = default;
    explicit QtNyomtato(std::shared_ptr<QPrinter> p) : printer_(std::move(p)), adott_(true) {}

    QStringList nyomtatok() override {
        if (adott_) return {nev()};
        return QPrinterInfo::availablePrinterNames();
    }
    QString nev() override {
        QPrinter& p = printer();
        if (p.printerName().isEmpty() && !p.outputFileName().isEmpty()) return p.outputFileName();
        return p.printerName();
    }
    int vizszintesDpi() override { return printer().logicalDpiX(); }
    int fuggolegesDpi() override { return printer().logicalDpiY(); }

    bool beallitas(QWidget* szulo) override {
        QPrintDialog d(&printer(), szulo);
        return d.exec() == QDialog::Accepted;
    }

    void kezdes() override {
        lepesek_.clear();
        betu_ = QFont();
    }

    void betumeret(int pont) override {
        QFont f; // the printer's default typeface
        f.setPointSize(pont);
        f.setBold(false);
        f.setItalic(false);
        betu_ = f;
    }

    QSize szovegMeret(const QString& szoveg) override {
        const QFontMetrics m(betu_, &printer()); // at the printer's resolution
        return {m.horizontalAdvance(szoveg), m.height()};
    }

    void szoveg(int x, int y, const QString& szoveg) override { lepesek_.push_back({x, y, szoveg, betu_, {}}); }

    void kep(int x, int y, const QImage& kep) override { lepesek_.push_back({x, y, {}, {}, kep}); }

    void befejezes() override {
        std::vector<Lepes> lepesek;
        lepesek.swap(lepesek_);
        QPainter p;
        if (!p.begin(&printer())) throw VodHiba("A nyomtatás nem indítható: " + nev().toStdString());
        try {
            // The pictures are pure black and white: without this the PDF output (and the
            // print paths built on it) stores them as JPEG, whose fringes print grey.
            p.setRenderHint(QPainter::LosslessImageRendering);
            p.setPen(Qt::black);
            for (const Lepes& l : lepesek) {
                if (l.kep.isNull()) {
                    p.setFont(l.betu);
                    p.drawText(l.x, l.y + p.fontMetrics().ascent(), l.szoveg);
                } else {
                    p.drawImage(l.x, l.y, l.kep);
                }
            }
        } catch (...) {
            elvetes(p);
            throw;
        }
        if (!p.end()) throw VodHiba("A nyomtatás nem fejeződött be: " + nev().toStdString());
    }

    void megszakitas() override { lepesek_.clear(); }

private:
    struct Lepes {
        int x, y;
        QString szoveg;
        QFont betu;
        QImage kep; // null for a text
    };

    // Made on first use: the default printer, at its own resolution.
    QPrinter& printer() {
        if (!printer_) printer_ = std::make_shared<QPrinter>(QPrinter::HighResolution);
        return *printer_;
    }

    // Drops a page that is on its way; a file that could not be taken back is removed.
    void elvetes(QPainter& p) {
        const bool megszakitva = printer().abort();
        p.end();
        if (!megszakitva && printer().outputFormat() == QPrinter::PdfFormat && !printer().outputFileName().isEmpty())
            QFile::remove(printer().outputFileName());
    }

    std::shared_ptr<QPrinter> printer_;
    bool adott_ = false;
    QFont betu_;
    std::vector<Lepes> lepesek_;
};

} // namespace

std::shared_ptr<Nyomtato> rendszerNyomtato() { return std::make_shared<QtNyomtato>(); }

std::shared_ptr<Nyomtato> rendszerNyomtato(std::shared_ptr<QPrinter> printer) {
    return std::make_shared<QtNyomtato>(std::move(printer));
}

void oldalNyomtatas(Nyomtato& ny, const TerkepAdat& adat, const NyomtatasiBeallitas& b, const NyomtatasiKepek& kepek) {
    try {
        ny.kezdes();
        ny.betumeret(6);
        const SzovegMero mero = [&ny](const std::string& t) {
            const QSize m = ny.szovegMeret(QString::fromStdString(t));
            return SzovegMeret{m.width(), m.height()};
        };
        for (const RajzLepes& l : OldalTerv(adat, b, mero)) {
            if (l.fajta == RajzLepes::Fajta::Szoveg) ny.szoveg(l.x, l.y, QString::fromStdString(l.szoveg));
            else if (const QImage* k = kepek.kep(l.fajta, l.index)) ny.kep(l.x, l.y, *k);
        }
        ny.befejezes();
    } catch (...) {
        ny.megszakitas(); // no half page is left queued
        throw;
    }
}

} // namespace vod::gui
