#include "edit/core/TerkepDokumentum.h"

#include <exception>
#include <memory>

namespace vod {

// Both stores start empty, so the empty map is the saved state.
TerkepDokumentum::TerkepDokumentum(VisszavonasKorlat korlat) : tortenet_(korlat) {}

void TerkepDokumentum::jelzoAlkalmazas(ValtozottSzabaly szabaly, bool vegigFutott, bool jelentes) {
    switch (szabaly) {
    case ValtozottSzabaly::Mindig:
        if (vegigFutott || jelentes) valtozott_ = true;
        break;
    case ValtozottSzabaly::Jelentesre:
        if (jelentes) valtozott_ = true;
        break;
    case ValtozottSzabaly::Soha: break;
    case ValtozottSzabaly::Mentetthez: valtozott_ = !tortenet_.mentettAllapot(adat_); break;
    }
}

MezoValtozas TerkepDokumentum::cellaValtoztatas(int x, int y, const std::function<void(MezoRecord&)>& muvelet,
                                                ValtozottSzabaly szabaly, bool gepeles) {
    MezoRecord& m = adat_.mezo(x, y);
    const MezoRecord elotte = m;
    muvelet(m);
    tortenet_.cellaLepes(x, y, elotte, m, gepeles);
    jelzoAlkalmazas(szabaly, true, false);
    tortenetValtozott();
    MezoValtozas v;
    v.x = x;
    v.y = y;
    v.valtozott = MezoElter(elotte, m);
    v.reszek = MezoReszek(elotte, m);
    return v;
}

TerkepValtozasok TerkepDokumentum::teljesValtoztatas(const TeljesMunka& munka, TeljesValtozas mod) {
    if (!elotte_) elotte_ = std::make_unique<TerkepAdat>(adat_);
    else *elotte_ = adat_;
    bool jelentes = false;
    std::exception_ptr hiba;
    try {
        munka(adat_, jelentes);
    } catch (...) {
        hiba = std::current_exception();
    }
    // One comparison gives the result, the undo step and the last changes alike.
    TerkepValtozasok v = TerkepOsszevetes(*elotte_, adat_);
    tortenet_.teljesLepes(*elotte_, adat_, v.cellak);
    jelzoAlkalmazas(mod.szabaly, !hiba, jelentes);
    // A failed command that changed nothing leaves the last changes as they were; a text dump
    // read that stopped at a bad line keeps what it applied, and so is a change to show.
    if (mod.utolsoValtozas && (!hiba || !v.cellak.empty())) utolsoValtozasok_ = v.cellak;
    tortenetValtozott();
    if (hiba) std::rethrow_exception(hiba);
    return v;
}

void TerkepDokumentum::betoltes(const std::function<void(TerkepAdat&)>& beolvasas) {
    betoltve_ = true;
    valtozott_ = false;
    utolsoValtozasok_.reset();
    try {
        beolvasas(adat_);
    } catch (...) {
        tortenet_.ujrakezdes(adat_);
        tortenetValtozott();
        throw;
    }
    tortenet_.ujrakezdes(adat_);
    tortenetValtozott();
}

BezarasiMentes TerkepDokumentum::bezarasiMentes(bool fajlAll, bool igen) const {
    if (!fajlAll) return BezarasiMentes::Mentes;
    if (!igen) return BezarasiMentes::Nincs;
    return betoltve_ ? BezarasiMentes::Mentes : BezarasiMentes::Tiltott;
}

void TerkepDokumentum::mentve() {
    tortenet_.mentve(adat_);
    valtozott_ = false;
}

std::optional<LepesHatas> TerkepDokumentum::visszavonas() {
    auto h = tortenet_.visszavonas(adat_);
    if (h) valtozott_ = !tortenet_.mentettAllapot(adat_);
    tortenetValtozott();
    return h;
}

std::optional<LepesHatas> TerkepDokumentum::ujra() {
    auto h = tortenet_.ujra(adat_);
    if (h) valtozott_ = !tortenet_.mentettAllapot(adat_);
    tortenetValtozott();
    return h;
}

} // namespace vod
