/*
 * Keeps the overview pictures and paints the one chosen by the mode, stretched to the widget, with
 * the view rectangle on top. A build also stores the source data it drew from, and later search
 * hits are drawn from that store and not from the live map, so a build has to come first. The
 * setters only store and ask for a repaint; mouse events go out through the two callbacks, which
 * may be left unset.
 */
#include "view/NagyTerkep.h"

#include <QMouseEvent>
#include <QPainter>

namespace vod::gui {

NagyTerkep::NagyTerkep(QWidget* szulo) : QWidget(szulo) {
    setObjectName(QStringLiteral("TerkepFedo"));
    // Without tracking, moves would arrive only while a button is held.
    setMouseTracking(true);
    // Qt no longer clears the background, so paintEvent has to cover the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

namespace {

// QImage rows are 4-byte aligned, and 840 * 4 bytes is exactly one row.
std::uint32_t* kepPontjai(QImage& k) { return reinterpret_cast<std::uint32_t*>(k.bits()); }

// The pixels start uninitialised, so whoever takes an image from here must fill all of it.
QImage ures() { return QImage(Oszlopok, Sorok, QImage::Format_RGB32); }

} // namespace

void NagyTerkep::kepekEpitese(const TerkepAdat& adat, bool kor, std::uint16_t ma) {
    QImage szines = ures(), fekete = ures();
    // The pointers are taken while each image has a single owner; bits() on a shared QImage would
    // first detach it into a copy.
    forras_ = NagyTerkepKepek(adat, {.szines = kepPontjai(szines), .fekete = kepPontjai(fekete)});
    // A build's hit picture is its colour picture.
    kepekBeallitasa(szines, std::move(fekete), szines);
    if (kor) {
        QImage k = ures();
        korForras_ = AdatKorKep(adat, ma, kepPontjai(k));
        korKepBeallitasa(std::move(k));
    } else {
        korForras_.reset();
        korKepBeallitasa({});
    }
}

void NagyTerkep::talalatokkal(const FlagTerkep& talalatok, bool feketeAlap) {
    if (!forras_) {
        kepekBeallitasa({}, {}, {});
        return;
    }
    // Fresh images, so the pictures on show stay whole until the new ones replace them together.
    QImage szines = ures(), fekete = ures(), talalatKep = ures();
    NagyTerkepKepek(*forras_, &talalatok, feketeAlap,
                    {.szines = kepPontjai(szines), .fekete = kepPontjai(fekete), .talalatok = kepPontjai(talalatKep)});
    kepekBeallitasa(std::move(szines), std::move(fekete), std::move(talalatKep));
}

void NagyTerkep::kepekBeallitasa(QImage szines, QImage fekete, QImage talalatok) {
    szines_ = std::move(szines);
    fekete_ = std::move(fekete);
    talalatok_ = std::move(talalatok);
    update();
}

void NagyTerkep::korKepBeallitasa(QImage kor) {
    kor_ = std::move(kor);
    update();
}

void NagyTerkep::mutat(Mod m) {
    mod_ = m;
    update();
}

void NagyTerkep::kurzorBeallitasa(const QRect& r) {
    kurzor_ = r;
    update();
}

const QImage& NagyTerkep::lathatoKep() const {
    switch (mod_) {
    case Mod::Fekete: return fekete_;
    case Mod::Talalatok: return talalatok_;
    case Mod::Kor: return kor_;
    case Mod::Szines: break;
    }
    // Reached for Szines, which leaves the switch by its break.
    return szines_;
}

void NagyTerkep::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Needed even under a picture's absence: a null image draws nothing, and the overview then
    // stays black.
    p.fillRect(rect(), Qt::black);
    if (const QImage& kep = lathatoKep(); !kep.isNull()) p.drawImage(rect(), kep);
    if (kurzor_.width() > 0 && kurzor_.height() > 0) {
        p.setPen(QColor(255, 255, 255));
        p.setBrush(Qt::NoBrush);
        // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so it is
        // shrunk first: 10 wide at x = 5 covers 5 to 14.
        p.drawRect(kurzor_.adjusted(0, 0, -1, -1));
    }
}

void NagyTerkep::mouseMoveEvent(QMouseEvent* e) {
    // Positions are fractional and are cut to whole widget pixels.
    if (egerMozgas) egerMozgas(static_cast<int>(e->position().x()), static_cast<int>(e->position().y()));
}

void NagyTerkep::mousePressEvent(QMouseEvent*) {
    if (egerLe) egerLe();
}

} // namespace vod::gui
