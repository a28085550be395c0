/*
 * Works out where the cursor and the visible block of cells stand after paging, scrolling, an
 * overview move or a jump. The state comes in by value and a changed copy goes back, so the caller
 * must store the result. With kovet set, the cursor setters go through KurzorKovetes, which may
 * shift the view too. The two jumps set the view first without regard to the last full page and
 * rely on NezetKorlatBeallitas at the end to pull it back.
 */
#include "view/core/Navigacio.h"

#include "model/MezoRecord.h"

#include <algorithm>

namespace vod {

NezetAllapot NezetKorlat(NezetAllapot n, int V, int H) {
    if (n.LeftCol > Oszlopok - V) n.LeftCol = Oszlopok - V;
    if (n.Col > n.LeftCol + V - 1) n.Col = n.LeftCol + V - 1;
    if (n.TopRow > Sorok - H) n.TopRow = Sorok - H;
    if (n.Row > n.TopRow + H - 1) n.Row = n.TopRow + H - 1;
    // The floors come after the upper limits because Oszlopok - V is negative when the view is
    // wider than the map; Col was then limited to Oszlopok - 1, and only LeftCol needs lifting to
    // 0.
    n.LeftCol = std::max(0, n.LeftCol);
    n.Col = std::max(0, n.Col);
    n.TopRow = std::max(0, n.TopRow);
    n.Row = std::max(0, n.Row);
    return n;
}

NezetAllapot HomeLapozas(NezetAllapot n, int W) {
    const int L = n.LeftCol, K = n.Col;
    // The cursor pages along with the view and goes straight to column 0 only when the view is
    // already there. With W = 10, view 25 and cursor 30 become 15 and 20.
    if (L > 0) {
        n.LeftCol = L - W < 0 ? 0 : L - W;
        n.Col = K - W < 0 ? 0 : K - W;
    } else {
        n.Col = 0;
    }
    return n;
}

NezetAllapot EndLapozas(NezetAllapot n, int W) {
    const int L = n.LeftCol, K = n.Col;
    auto kurzor = [&] { n.Col = K + W > Oszlopok - W ? Oszlopok - 1 : K + W; };
    // On a map of 100 columns with W = 30, a view at 20 moves to 50, from 50 it stops at 70 (the
    // last full page), and from 70 only the cursor moves, to 99.
    if (L + W <= Oszlopok - W && L + W < Oszlopok - 1) {
        n.LeftCol = L + W;
        kurzor();
    } else if (L + W > Oszlopok - W && L + W <= Oszlopok - 1) {
        n.LeftCol = Oszlopok - W;
        kurzor();
    } else if (L == Oszlopok - W) {
        n.Col = Oszlopok - 1;
    }
    return n;
}

NezetAllapot KurzorKovetes(NezetAllapot n, int c, int r, int V, int H) {
    V = std::max(1, V);
    H = std::max(1, H);
    n.Col = std::clamp(c, 0, Oszlopok - 1);
    n.Row = std::clamp(r, 0, Sorok - 1);
    if (n.Col < n.LeftCol) n.LeftCol = n.Col;
    else if (n.Col > n.LeftCol + V - 1) n.LeftCol = n.Col - V + 1;
    if (n.Row < n.TopRow) n.TopRow = n.Row;
    else if (n.Row > n.TopRow + H - 1) n.TopRow = n.Row - H + 1;
    return n;
}

NezetAllapot PageUpLapozas(NezetAllapot n, int V, int H) {
    H = std::max(1, H);
    const int ujTop = std::max(0, n.TopRow - H);
    const int ujRow = std::max(0, n.Row - H);
    if (ujTop == n.TopRow) return KurzorKovetes(n, n.Col, ujRow, V, H);
    n.TopRow = ujTop;
    n.Row = ujRow;
    return n;
}

NezetAllapot PageDownLapozas(NezetAllapot n, int V, int H) {
    H = std::max(1, H);
    const int ujTop = std::min(std::max(0, Sorok - H), n.TopRow + H);
    const int ujRow = std::min(Sorok - 1, n.Row + H);
    if (ujTop == n.TopRow) return KurzorKovetes(n, n.Col, ujRow, V, H);
    n.TopRow = ujTop;
    n.Row = ujRow;
    return n;
}

NezetAllapot NezetEltolas(NezetAllapot n, int dc, int dr, int V, int H) {
    V = std::max(1, V);
    H = std::max(1, H);
    // An axis not moved is left as it is.
    if (dc != 0) {
        n.LeftCol = std::clamp(n.LeftCol + dc, 0, std::max(0, Oszlopok - V));
        n.Col = std::clamp(n.Col + dc, 0, Oszlopok - 1);
    }
    if (dr != 0) {
        n.TopRow = std::clamp(n.TopRow + dr, 0, std::max(0, Sorok - H));
        n.Row = std::clamp(n.Row + dr, 0, Sorok - 1);
    }
    return n;
}

namespace {

NezetAllapot balOszlop(NezetAllapot n, int c) {
    // Limited to the map but not to the last full page, so the view may reach past the right edge
    // until a clamp follows.
    n.LeftCol = std::clamp(c, 0, Oszlopok - 1);
    return n;
}

NezetAllapot felsoSor(NezetAllapot n, int r) {
    n.TopRow = std::clamp(r, 0, Sorok - 1);
    return n;
}

} // namespace

NezetAllapot OszlopBeallitas(NezetAllapot n, int c, int V, int H, bool kovet) {
    if (kovet) return KurzorKovetes(n, c, n.Row, V, H);
    n.Col = std::clamp(c, 0, Oszlopok - 1);
    return n;
}

NezetAllapot SorBeallitas(NezetAllapot n, int r, int V, int H, bool kovet) {
    if (kovet) return KurzorKovetes(n, n.Col, r, V, H);
    n.Row = std::clamp(r, 0, Sorok - 1);
    return n;
}

NezetAllapot KurzorBeallitas(NezetAllapot n, int c, int r, int V, int H, bool kovet) {
    return SorBeallitas(OszlopBeallitas(n, c, V, H, kovet), r, V, H, kovet);
}

NezetAllapot NezetKorlatBeallitas(NezetAllapot n, int V, int H, bool kovet) {
    // The clamp is computed once from the incoming state, and the left column is set before the
    // column so that a following view already stands where the cursor is going.
    const NezetAllapot k = NezetKorlat(n, V, H);
    NezetAllapot u = n;
    if (k.LeftCol != n.LeftCol) u = balOszlop(u, k.LeftCol);
    if (k.Col != n.Col) u = OszlopBeallitas(u, k.Col, V, H, kovet);
    if (k.TopRow != n.TopRow) u = felsoSor(u, k.TopRow);
    if (k.Row != n.Row) u = SorBeallitas(u, k.Row, V, H, kovet);
    return u;
}

NezetAllapot NagyTerkepKovetes(NezetAllapot n, int c, int r, int V, int H, bool kovet) {
    n = KurzorBeallitas(n, c, r, V, H, kovet);
    // Where the cursor still lies beyond the view, it is drawn back to its last column or row.
    if (n.Col > n.LeftCol + V - 1) n = OszlopBeallitas(n, n.LeftCol + V - 1, V, H, kovet);
    if (n.Row > n.TopRow + H - 1) n = SorBeallitas(n, n.TopRow + H - 1, V, H, kovet);
    // Set last, this overrides any shift made while following the cursor. With V = 10 and c =
    // Oszlopok - 2, the view starts at Oszlopok - 10.
    n = balOszlop(n, std::max(0, std::min(c, Oszlopok - V)));
    return felsoSor(n, std::max(0, std::min(r, Sorok - H)));
}

NezetAllapot NagyTerkepUgras(NezetAllapot n, int c, int r, int V, int H, bool kovet) {
    n = KurzorBeallitas(n, c, r, V, H, kovet);
    n = felsoSor(balOszlop(n, c), r);
    return NezetKorlatBeallitas(n, V, H, kovet);
}

NezetAllapot PozicioUgras(NezetAllapot n, int x, int y, int V, int H, bool kovet) {
    n = OszlopBeallitas(balOszlop(n, x), x, V, H, kovet);
    n = SorBeallitas(felsoSor(n, y), y, V, H, kovet);
    return NezetKorlatBeallitas(n, V, H, kovet);
}

int GorgetesFokok(int& maradek, int szog) {
    constexpr int Fok = 120;
    // Turning back starts anew: what was turned the other way does not make up for it.
    if ((szog > 0 && maradek < 0) || (szog < 0 && maradek > 0)) maradek = 0;
    maradek += szog;
    // Division rounds toward zero, so the rest keeps the sign of the turn: -150 gives -1 and
    // leaves -30. Three steps of 50 give 0, 0 and 1, leaving 30.
    const int fokok = maradek / Fok;
    maradek -= fokok * Fok;
    return fokok;
}

} // namespace vod
