#include "print/Nyomtato.h"

#include "model/Hiba.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace vod::gui {

namespace {

class QtNyomtato : public Nyomtato {
public:
    QStringList nyomtatok() override { return QPrinterInfo::availablePrinterNames(); }
    QString nev() override { return printer().printerName(); }
    int vizszintesDpi() override { return printer().logicalDpiX(); }
    int fuggolegesDpi() override { return printer().logicalDpiY(); }

    bool beallitas(QWidget* szulo) override {
        QPrintDialog d(&printer(), szulo);
        return d.exec() == QDialog::Accepted;
    }

    void kezdes() override {
        if (!painter_.begin(&printer()))
            throw VodHiba("A nyomtatás nem indítható: " + printer().printerName().toStdString());
    }

    void betumeret(int pont) override {
        QFont f; // the printer's default typeface
        f.setPointSize(pont);
        f.setBold(false);
        f.setItalic(false);
        painter_.setFont(f);
    }

    QSize szovegMeret(const QString& szoveg) override {
        const QFontMetrics m = painter_.fontMetrics();
        return {m.horizontalAdvance(szoveg), m.height()};
    }

    void szoveg(int x, int y, const QString& szoveg) override {
        painter_.setPen(Qt::black);
        painter_.drawText(x, y + painter_.fontMetrics().ascent(), szoveg);
    }

    void kep(int x, int y, const QImage& kep) override { painter_.drawImage(x, y, kep); }

    void befejezes() override {
        if (!painter_.end()) throw VodHiba("A nyomtatás nem fejeződött be: " + printer().printerName().toStdString());
    }

    void megszakitas() override {
        if (!painter_.isActive()) return;
        printer().abort();
        painter_.end();
    }

private:
    // Made on first use: the default printer, at its own resolution.
    QPrinter& printer() {
        if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        return *printer_;
    }
    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
};

} // namespace

std::shared_ptr<Nyomtato> rendszerNyomtato() { return std::make_shared<QtNyomtato>(); }

} // namespace vod::gui
