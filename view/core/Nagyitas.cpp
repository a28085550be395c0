#include "view/core/Nagyitas.h"

#include "model/MezoRecord.h"

#include <algorithm>

namespace vod {

Nagyitas NagyitasLepes(Nagyitas n, int irany) {
    const int i = static_cast<int>(n) - (irany > 0 ? 1 : irany < 0 ? -1 : 0);
    return static_cast<Nagyitas>(std::clamp(i, 0, NagyitasSzintek - 1));
}

Nagyitas NagyitasErtekbol(long szazalek) {
    for (int i = 0; i < NagyitasSzintek; ++i)
        if (SzintMerete(static_cast<Nagyitas>(i)).szazalek == szazalek) return static_cast<Nagyitas>(i);
    return Nagyitas::Szaz;
}

int LathatoCellak(int pixelek, Nagyitas n, int terkepen) {
    const SzintMeret m = SzintMerete(n);
    // The last cell's grid line may lie outside: a cell counts once its own pixels fit.
    return std::clamp((pixelek + m.lepes - m.cella) / m.lepes, 0, terkepen);
}

RacsElrendezes RacsElrendezese(int w, int h, Nagyitas n) {
    const SzintMeret m = SzintMerete(n);
    const int vonal = m.lepes - m.cella;
    RacsElrendezes e;
    e.w = std::max(0, std::max(0, w) / m.lepes * m.lepes - vonal);
    e.h = std::max(0, std::max(0, h) / m.lepes * m.lepes - vonal);
    e.V = LathatoCellak(e.w, n, Oszlopok);
    e.H = LathatoCellak(e.h, n, Sorok);
    return e;
}

RacsCella PontCella(const NezetAllapot& n, int px, int py) {
    const int lepes = SzintMerete(n.Szint).lepes;
    // Whole cells to the left or above of the point, also for a point left of the grid.
    auto cellak = [lepes](int p) { return p >= 0 ? p / lepes : -((-p + lepes - 1) / lepes); };
    RacsCella c{n.LeftCol + cellak(px), n.TopRow + cellak(py)};
    c.kint = c.c < 0 || c.r < 0 || c.c >= Oszlopok || c.r >= Sorok;
    return c;
}

NezetAllapot NagyitasPontKorul(const NezetAllapot& n, Nagyitas uj, int px, int py, int V, int H) {
    const RacsCella alatta = PontCella(n, px, py);
    const int lepes = SzintMerete(uj).lepes;
    NezetAllapot u = n;
    u.Szint = uj;
    V = std::max(1, V);
    H = std::max(1, H);
    u.LeftCol = std::clamp(alatta.c - px / lepes, 0, std::max(0, Oszlopok - V));
    u.TopRow = std::clamp(alatta.r - py / lepes, 0, std::max(0, Sorok - H));
    // The cursor keeps its cell while the view shows it; else it comes to the view's edge.
    u.Col = std::clamp(u.Col, u.LeftCol, std::min(Oszlopok, u.LeftCol + V) - 1);
    u.Row = std::clamp(u.Row, u.TopRow, std::min(Sorok, u.TopRow + H) - 1);
    return u;
}

RacsPont KurzorKozepe(const NezetAllapot& n) {
    const int lepes = SzintMerete(n.Szint).lepes;
    return {(n.Col - n.LeftCol) * lepes + lepes / 2, (n.Row - n.TopRow) * lepes + lepes / 2};
}

void VonalzoFeliratok(int elso, int db, Nagyitas n, std::vector<VonalzoFelirat>& ki) {
    ki.clear();
    const int lepes = SzintMerete(n).feliratLepes;
    for (int s = (std::max(0, elso) + lepes - 1) / lepes * lepes; s < elso + db; s += lepes)
        ki.push_back({s, s - elso});
}

} // namespace vod
