#pragma once
// The printer as the program needs it: the installed printers, the current one's name and
// resolution, its setup dialog, one print job with a drawing surface. The window talks to
// this interface only, so that tests can put a recording printer in its place.
// A failing platform call throws vod::VodHiba with the message to show.

#include "model/Terkep.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>

class QImage;
class QPrinter;
class QWidget;

namespace vod {
struct NyomtatasiBeallitas;
} // namespace vod

namespace vod::gui {

struct NyomtatasiKepek;

class Nyomtato {
public:
    virtual ~Nyomtato() = default;
    virtual QStringList nyomtatok() = 0; // names of the installed printers
    virtual QString nev() = 0;           // the current printer
    virtual int vizszintesDpi() = 0;     // logical pixels per inch across the page
    virtual int fuggolegesDpi() = 0;     // and down the page
    // The setup dialog; false when the user cancels it. May change the current printer.
    virtual bool beallitas(QWidget* szulo) = 0;
    virtual void kezdes() = 0;                  // starts a print job
    virtual void betumeret(int pont) = 0;       // regular text of this size, default typeface
    virtual QSize szovegMeret(const QString& szoveg) = 0;
    virtual void szoveg(int x, int y, const QString& szoveg) = 0; // (x, y): top-left of the text
    virtual void kep(int x, int y, const QImage& kep) = 0;       // at its own size
    virtual void befejezes() = 0;   // ends the job; the page goes to the printer
    virtual void megszakitas() = 0; // drops a job that failed halfway, if one runs
};

// The platform's printer (Qt PrintSupport): the system's default printer.
std::shared_ptr<Nyomtato> rendszerNyomtato();
// The same on a printer set up by the caller (a PDF file, for one), which then is the only
// printer there is. Its name is the printer's, or the output file's when it has none.
std::shared_ptr<Nyomtato> rendszerNyomtato(std::shared_ptr<QPrinter> printer);

// The page of the map section b names, as one job: its drawing steps carried out in a 6 point
// text with the print pictures as they are now. A job that fails halfway is dropped, so no
// half page is left queued, and the error goes on to the caller.
void oldalNyomtatas(Nyomtato& ny, const TerkepAdat& adat, const NyomtatasiBeallitas& b, const NyomtatasiKepek& kepek);

} // namespace vod::gui
