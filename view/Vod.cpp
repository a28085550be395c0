#include "view/Vod.h"

#include <cstring>
#include <vector>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

namespace vod::gui {

Vod::Vod(QWidget* szulo) : QWidget(szulo) {
    setObjectName(QStringLiteral("Vod"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool Vod::cellaTeglalap(int x, int y, QRect& r) const {
    int dx = x - leftCol_, dy = y - topRow_;
    if (dx < 0 || dy < 0 || x >= Oszlopok || y >= Sorok) return false;
    const SzintMeret m = SzintMerete(szint_);
    int l = dx * m.lepes, t = dy * m.lepes;
    if (l + m.cella > width() || t + m.cella > height()) return false;
    r = QRect(l, t, m.cella, m.cella);
    return true;
}

int Vod::arany() const { return EgeszArany(devicePixelRatio()); }

bool Vod::hatterKesz() const {
    const int a = arany();
    return hatter_.size() == size() * a && hatter_.devicePixelRatio() == a;
}

void Vod::racsRajzolas(int cellaOszlopok, int cellaSorok) {
    // Black cells and light-grey 1-pixel lines after every cell, written row by row: a row is
    // either a line row (all grey) or black with grey at the line columns. Within the band of
    // the cells left to the painter (which also writes their line columns) only the margin
    // is written. In device pixels: on a high-density screen a line is a whole a pixels wide.
    // The lines run within the map's columns and rows only: a grid larger than the map is
    // black beyond it.
    const QRgb vonal = VonalSzin, fekete = qRgb(0, 0, 0);
    const int a = arany();
    const int w = hatter_.width(), h = hatter_.height();
    const SzintMeret m = SzintMerete(szint_);
    const bool vonalas = m.lepes > m.cella;
    const int terkepW = (Oszlopok - leftCol_) * m.lepes * a, terkepH = (Sorok - topRow_) * m.lepes * a;
    std::vector<QRgb>& minta = mintaSor_;
    std::vector<QRgb>& teli = teliSor_;
    minta.assign(static_cast<std::size_t>(w), fekete);
    teli.assign(static_cast<std::size_t>(w), fekete);
    for (int x = 0; x < std::min(w, terkepW); ++x) {
        if (!vonalas) continue;
        teli[static_cast<std::size_t>(x)] = vonal;
        if (x / a % m.lepes == m.cella) minta[static_cast<std::size_t>(x)] = vonal;
    }
    const int szel = std::min(w, cellaOszlopok * m.lepes * a);
    for (int y = 0; y < h; ++y) {
        auto* sor = reinterpret_cast<QRgb*>(hatter_.scanLine(y));
        if (y >= terkepH) {
            std::fill_n(sor, w, fekete);
        } else if (vonalas && y / a % m.lepes == m.cella) {
            std::memcpy(sor, teli.data(), static_cast<std::size_t>(w) * sizeof(QRgb));
        } else if (y / a / m.lepes < cellaSorok && szel > 0) {
            std::memcpy(sor + szel, minta.data() + szel, static_cast<std::size_t>(w - szel) * sizeof(QRgb));
        } else {
            std::memcpy(sor, minta.data(), static_cast<std::size_t>(w) * sizeof(QRgb));
        }
    }
}

RajzolasiAllapot Vod::rajzolasiAllapot() const {
    RajzolasiAllapot a = rajzolasiForras ? rajzolasiForras() : RajzolasiAllapot{};
    a.kurzorX = col_;
    a.kurzorY = row_;
    a.szint = szint_;
    a.KurzorFazis = kurzorFazis_;
    // On a high-density screen the tiles come from the lists drawn for its ratio.
    const int ar = arany();
    a.Mezokep = AranyosLista(a.Mezokep, ar);
    a.NMezokep = AranyosLista(a.NMezokep, ar);
    a.KMezoKep = AranyosLista(a.KMezoKep, ar);
    return a;
}

void Vod::cellaRajzolas(int x, int y, bool terepIs) {
    QRect r;
    if (!rajzolasiForras || !cellaTeglalap(x, y, r)) return;
    if (!hatterKesz()) return; // the grid redraws everything when it gets its size
    QPainter p(&hatter_);
    RajzolasiAllapot a = rajzolasiAllapot();
    MezoRajzolas(p, r.left(), r.top(), x, y, terepIs, a);
    kurzorFazis_ = a.KurzorFazis;
    update(r);
}

void Vod::teljesUjrarajzolas() {
    if (!hatterKesz()) {
        const int a = arany();
        hatter_ = QImage(size().expandedTo(QSize(1, 1)) * a, QImage::Format_RGB32);
        hatter_.setDevicePixelRatio(a);
    }
    const int x1 = std::min(Oszlopok, leftCol_ + lathatoOszlopok());
    const int y1 = std::min(Sorok, topRow_ + lathatoSorok());
    if (!rajzolasiForras) {
        racsRajzolas(0, 0);
        update();
        return;
    }
    racsRajzolas(x1 - leftCol_, y1 - topRow_);
    // One painter and one look at the drawing state for all visible cells, which would
    // otherwise cost more than the cells' pictures themselves.
    QRect r;
    if (hatterKesz() && leftCol_ < x1 && topRow_ < y1 && cellaTeglalap(leftCol_, topRow_, r)) {
        RajzolasiAllapot a = rajzolasiAllapot();
        CellakRajzolasa(hatter_, leftCol_, x1, topRow_, y1, r.left(), r.top(), SzintMerete(szint_).lepes, a,
                        VonalSzin);
        kurzorFazis_ = a.KurzorFazis;
    }
    update();
}

void Vod::valtozasMutatasa(const Frissites& f, std::span<const std::uint32_t> cellak) {
    if (f.kurzorACellara && cellak.size() == 1)
        kurzorBeallitasa(static_cast<int>(cellak[0] / Sorok), static_cast<int>(cellak[0] % Sorok));
    switch (f.racs) {
    case Frissites::Racs::Semmi: break;
    case Frissites::Racs::Cella:
        for (std::uint32_t hely : cellak)
            cellaRajzolas(static_cast<int>(hely / Sorok), static_cast<int>(hely % Sorok), true);
        break;
    case Frissites::Racs::Teljes: teljesUjrarajzolas(); break;
    }
}

void Vod::cellakRajzolasa(const FlagTerkep& csak) {
    if (!rajzolasiForras || !hatterKesz()) return;
    const int x1 = std::min(Oszlopok, leftCol_ + lathatoOszlopok());
    const int y1 = std::min(Sorok, topRow_ + lathatoSorok());
    QPainter p(&hatter_);
    RajzolasiAllapot a = rajzolasiAllapot();
    QRect r;
    // Row by row, so that the image is written in the order it lies in memory.
    for (int y = topRow_; y < y1; ++y) {
        for (int x = leftCol_; x < x1; ++x) {
            if (csak(x, y) == 0 || !cellaTeglalap(x, y, r)) continue;
            MezoRajzolas(p, r.left(), r.top(), x, y, true, a);
            update(r);
        }
    }
    kurzorFazis_ = a.KurzorFazis;
}

void Vod::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    const int a = arany();
    const QRect r = e->rect();
    p.drawImage(r, hatter_, QRect(r.topLeft() * a, r.size() * a));
}

void Vod::resizeEvent(QResizeEvent*) { teljesUjrarajzolas(); }

void Vod::kurzorAthelyezes(int c, int r) {
    c = std::clamp(c, 0, Oszlopok - 1);
    r = std::clamp(r, 0, Sorok - 1);
    if (c == col_ && r == row_) return;
    int regiC = col_, regiR = row_;
    col_ = c;
    row_ = r;
    cellaRajzolas(regiC, regiR, true);
    cellaRajzolas(col_, row_, true);
    if (kattintas) kattintas();
}

void Vod::nezetBeallitasa(NezetAllapot n) {
    n.Col = std::clamp(n.Col, 0, Oszlopok - 1);
    n.Row = std::clamp(n.Row, 0, Sorok - 1);
    n.LeftCol = std::clamp(n.LeftCol, 0, Oszlopok - 1);
    n.TopRow = std::clamp(n.TopRow, 0, Sorok - 1);
    if (n.Szint != szint_) {
        // Another level shows every cell anew at its pitch.
        const bool mozdult = n.Col != col_ || n.Row != row_;
        col_ = n.Col;
        row_ = n.Row;
        leftCol_ = n.LeftCol;
        topRow_ = n.TopRow;
        szint_ = n.Szint;
        teljesUjrarajzolas();
        if (mozdult && kattintas) kattintas();
        return;
    }
    nezetMutatas(n, false);
}

void Vod::kurzorBeallitasa(int c, int r) {
    nezetBeallitasa(KurzorBeallitas(nezet(), c, r, lathatoOszlopok(), lathatoSorok(), kovetes()));
}

void Vod::nezetMutatas(const NezetAllapot& u, bool lapozas) {
    if (u.LeftCol == leftCol_ && u.TopRow == topRow_) {
        kurzorAthelyezes(u.Col, u.Row);
        return;
    }
    const bool mozdult = u.Col != col_ || u.Row != row_;
    const bool sorLapozva = lapozas && u.TopRow != topRow_;
    // The cursor moves before the view is redrawn, so the new view shows the frame.
    col_ = u.Col;
    row_ = u.Row;
    leftCol_ = u.LeftCol;
    topRow_ = u.TopRow;
    teljesUjrarajzolas();
    if ((mozdult || sorLapozva) && kattintas) kattintas();
}

void Vod::kurzorKovetessel(int c, int r) {
    const NezetAllapot n = nezet();
    nezetMutatas(KurzorKovetes(n, c, r, lathatoOszlopok(), lathatoSorok()), false);
}

void Vod::keyPressEvent(QKeyEvent* e) {
    if (billentyuLe && billentyuLe(e)) return;
    const NezetAllapot n = nezet();
    switch (e->key()) {
    case Qt::Key_Left: kurzorKovetessel(col_ - 1, row_); break;
    case Qt::Key_Right: kurzorKovetessel(col_ + 1, row_); break;
    case Qt::Key_Up: kurzorKovetessel(col_, row_ - 1); break;
    case Qt::Key_Down: kurzorKovetessel(col_, row_ + 1); break;
    case Qt::Key_PageUp: nezetMutatas(PageUpLapozas(n, lathatoOszlopok(), lathatoSorok()), true); break;
    case Qt::Key_PageDown: nezetMutatas(PageDownLapozas(n, lathatoOszlopok(), lathatoSorok()), true); break;
    case Qt::Key_Home:
    case Qt::Key_End: {
        const NezetAllapot u = e->key() == Qt::Key_Home ? HomeLapozas(n, lapozasOszlopok_)
                                                        : EndLapozas(n, lapozasOszlopok_);
        // The view's column first; the cursor's then as a cursor set from outside.
        NezetAllapot m = n;
        m.LeftCol = std::clamp(u.LeftCol, 0, Oszlopok - 1);
        if (u.Col != n.Col) m = OszlopBeallitas(m, u.Col, lathatoOszlopok(), lathatoSorok(), kovetes());
        nezetBeallitasa(m);
        if (u.Col == n.Col && u.LeftCol != n.LeftCol && csakNezetMozdult) csakNezetMozdult();
        break;
    }
    default: QWidget::keyPressEvent(e); return;
    }
}

void Vod::keyReleaseEvent(QKeyEvent* e) {
    if (billentyuFel) billentyuFel(e);
    QWidget::keyReleaseEvent(e);
}

void Vod::mousePressEvent(QMouseEvent* e) {
    setFocus();
    const RacsCella hely =
        cellaPontban(static_cast<int>(e->position().x()), static_cast<int>(e->position().y()));
    const int c = hely.c, r = hely.r;
    if (e->button() == Qt::RightButton) {
        // Beyond the map a click does nothing.
        if (!hely.kint && jobbKattintas) jobbKattintas();
        return;
    }
    if (e->button() == Qt::MiddleButton) {
        huzasKezdete(e->position());
        return;
    }
    if (e->button() != Qt::LeftButton) return;
    if (c >= Oszlopok || r >= Sorok) return;
    if (c == col_ && r == row_) {
        if (kattintas) kattintas();
        return;
    }
    kurzorKovetessel(c, r);
}

void Vod::mouseMoveEvent(QMouseEvent* e) {
    if (huzas_ && (e->buttons() & Qt::MiddleButton)) {
        // The map follows the mouse: a whole cell's way right shows the column to the left.
        const QPointF d = e->position() - huzasKezdet_;
        const int lepes = SzintMerete(szint_).lepes;
        const int oszlopok = static_cast<int>(d.x()) / lepes, sorok = static_cast<int>(d.y()) / lepes;
        const int dc = oszlopok - huzasOszlopok_, dr = sorok - huzasSorok_;
        huzasOszlopok_ = oszlopok;
        huzasSorok_ = sorok;
        if (dc != 0 || dr != 0) eltolas(-dc, -dr);
    }
    if (egerMozgas) egerMozgas(static_cast<int>(e->position().x()), static_cast<int>(e->position().y()));
}

void Vod::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::MiddleButton) huzas_ = false;
}

void Vod::huzasKezdete(QPointF hely) {
    huzas_ = true;
    huzasKezdet_ = hely;
    huzasOszlopok_ = huzasSorok_ = 0;
}

void Vod::eltolas(int dc, int dr) {
    const NezetAllapot n = nezet();
    nezetMutatas(NezetEltolas(n, dc, dr, lathatoOszlopok(), lathatoSorok()), true);
}

void Vod::wheelEvent(QWheelEvent* e) {
    // Wheel forwards shows the rows above; Shift turns the wheel sideways, as a tilt or a
    // sideways swipe is already.
    QPoint szog = e->angleDelta();
    if (e->modifiers() & Qt::ControlModifier) {
        // Ctrl: a level per notch, around the cell under the mouse.
        const int lepesek = GorgetesFokok(nagyitasMaradek_, szog.y() != 0 ? szog.y() : szog.x());
        if (lepesek != 0 && nagyitasKeres) nagyitasKeres(lepesek, e->position().toPoint());
        e->accept();
        return;
    }
    if (e->modifiers() & Qt::ShiftModifier) szog = QPoint(szog.x() + szog.y(), 0);
    // As many pixels per notch at every level: the lines' cells of 100 %, in the level's cells.
    const int sor = QApplication::wheelScrollLines() * Racs / SzintMerete(szint_).lepes;
    const int oszlopFokok = GorgetesFokok(gorgetesOszlopMaradek_, szog.x());
    const int sorFokok = GorgetesFokok(gorgetesSorMaradek_, szog.y());
    if (oszlopFokok != 0 || sorFokok != 0) eltolas(-oszlopFokok * sor, -sorFokok * sor);
    e->accept();
}

void Vod::mouseDoubleClickEvent(QMouseEvent* e) {
    // A quick second press of the middle button comes as a double click; it starts a drag too.
    if (e->button() == Qt::MiddleButton) huzasKezdete(e->position());
    if (e->button() == Qt::LeftButton && duplaKattintas &&
        !cellaPontban(static_cast<int>(e->position().x()), static_cast<int>(e->position().y())).kint)
        duplaKattintas();
}

} // namespace vod::gui
