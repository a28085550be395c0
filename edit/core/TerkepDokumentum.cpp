/*
 * Passes every change of the map through one sequence: remember the old bytes, run the command,
 * record the undo step, settle the changed flag, tell the listeners, then call the history hook.
 * The history comes before the flag because the comparison with the saved state is asked of it.
 * Loads and saves instead reset the saved state in the history and clear the flag. Listeners thus
 * see the document already in its new state.
 */
#include "edit/core/TerkepDokumentum.h"

#include <algorithm>
#include <exception>
#include <memory>

namespace vod {

// Both stores start empty, so the empty map is the saved state.
TerkepDokumentum::TerkepDokumentum(VisszavonasKorlat korlat) : tortenet_(korlat) {}

void TerkepDokumentum::terkepValtas(bool classic) {
    classic_ = classic;
    fajlNev_ = classic ? ClassicTerkepFajl : EloTerkepFajl;
}

void TerkepDokumentum::figyeloHozzaadas(TerkepFigyelo& f) {
    // A listener added again keeps its first place and is still called once for each event.
    if (std::find(figyelok_.begin(), figyelok_.end(), &f) == figyelok_.end()) figyelok_.push_back(&f);
}

void TerkepDokumentum::figyeloEltavolitas(TerkepFigyelo& f) {
    figyelok_.erase(std::remove(figyelok_.begin(), figyelok_.end(), &f), figyelok_.end());
}

void TerkepDokumentum::jelzoAlkalmazas(ValtozottSzabaly szabaly, bool vegigFutott, bool jelentes) {
    // Mindig and Jelentesre can set the flag but never clear it; Mentetthez alone can do both.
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
                                                ValtozottSzabaly szabaly, bool gepeles, Valtozas fajta) {
    const bool jelzoElotte = valtozott_;
    MezoRecord& m = adat_.mezo(x, y);
    // m refers into the store and muvelet changes it there, so the old bytes must be copied first.
    const MezoRecord elotte = m;
    muvelet(m);
    tortenet_.cellaLepes(x, y, elotte, m, gepeles);
    jelzoAlkalmazas(szabaly, true, false);
    MezoValtozas v;
    v.x = x;
    v.y = y;
    v.valtozott = MezoElter(elotte, m);
    v.reszek = MezoReszek(elotte, m);
    // The cell's index in store order: with 128 rows, cell (2, 5) is 2 * 128 + 5 = 261. It is a
    // local that the message points to, hence valid only during the call.
    const std::uint32_t hely = static_cast<std::uint32_t>(x) * Sorok + static_cast<std::uint32_t>(y);
    valtozasHir({.fajta = fajta,
                 .helyek = &hely,
                 .db = v.valtozott ? 1u : 0u,
                 .reszek = &v.reszek,
                 .cella = static_cast<std::int32_t>(hely),
                 .jelzoElotte = jelzoElotte,
                 .valtozott = valtozott_});
    tortenetValtozott();
    return v;
}

TerkepValtozasok TerkepDokumentum::teljesValtoztatas(const TeljesMunka& munka, TeljesValtozas mod) {
    const bool jelzoElotte = valtozott_;
    // The copy is allocated at the first whole-map change and overwritten at later ones.
    if (!elotte_) elotte_ = std::make_unique<TerkepAdat>(adat_);
    else *elotte_ = adat_;
    bool jelentes = false;
    std::exception_ptr hiba;
    try {
        munka(adat_, jelentes);
    } catch (...) {
        // The error is held back so that the cells changed before it are still compared, recorded
        // and told; it is rethrown at the end.
        hiba = std::current_exception();
    }
    // One comparison gives the result, the undo step and the last changes alike.
    TerkepValtozasok v = TerkepOsszevetes(*elotte_, adat_);
    tortenet_.teljesLepes(*elotte_, adat_, v.cellak);
    // A Mindig command that threw without reporting a change leaves the flag as it was, even if
    // some cells differ.
    jelzoAlkalmazas(mod.szabaly, !hiba, jelentes);
    // A failed command that changed nothing leaves the last changes as they were; a text dump
    // read that stopped at a bad line keeps what it applied, and so is a change to show.
    if (mod.utolsoValtozas && (!hiba || !v.cellak.empty())) utolsoValtozasok_ = v.cellak;
    valtozasHir({.fajta = mod.fajta,
                 .helyek = v.cellak.data(),
                 .db = v.cellak.size(),
                 .reszek = v.reszek.data(),
                 .egeszTerkep = true,
                 .sikertelen = static_cast<bool>(hiba),
                 .jelzoElotte = jelzoElotte,
                 .valtozott = valtozott_});
    tortenetValtozott();
    if (hiba) std::rethrow_exception(hiba);
    return v;
}

void TerkepDokumentum::betoltes(const std::function<void(TerkepAdat&)>& beolvasas) {
    // Set before the reading starts, so a load that throws counts as made too.
    betoltve_ = true;
    valtozott_ = false;
    utolsoValtozasok_.reset();
    try {
        beolvasas(adat_);
    } catch (...) {
        // The history restarts from whatever the store holds after the failed reading, so that
        // this, and not the earlier map, is the state later changes are compared with.
        tortenet_.ujrakezdes(adat_);
        for (TerkepFigyelo* f : figyelok_) f->terkepBetoltve(false);
        tortenetValtozott();
        throw;
    }
    tortenet_.ujrakezdes(adat_);
    for (TerkepFigyelo* f : figyelok_) f->terkepBetoltve(true);
    tortenetValtozott();
}

BezarasiMentes TerkepDokumentum::bezarasiMentes(bool fajlAll, bool igen) const {
    // The missing file is tested first, so it is written even when the answer was No or no load
    // was made.
    if (!fajlAll) return BezarasiMentes::Mentes;
    if (!igen) return BezarasiMentes::Nincs;
    return betoltve_ ? BezarasiMentes::Mentes : BezarasiMentes::Tiltott;
}

void TerkepDokumentum::mentesElott() {
    for (TerkepFigyelo* f : figyelok_) f->mentesElott(adat_);
}

void TerkepDokumentum::mentve() {
    // The history takes the store as its saved state before the listeners are told, so one that
    // asks finds the save complete.
    tortenet_.mentve(adat_);
    valtozott_ = false;
    for (TerkepFigyelo* f : figyelok_) f->mentesUtan();
}

void TerkepDokumentum::valtozasokElvetese() {
    for (TerkepFigyelo* f : figyelok_) f->valtozasokElvetve();
}

// Undo and redo alike: the step put back, the flag from the saved state, and its cells told
// from the history.
std::optional<LepesHatas> TerkepDokumentum::lepesVissza(bool visszavonas) {
    const bool jelzoElotte = valtozott_;
    auto h = visszavonas ? tortenet_.visszavonas(adat_) : tortenet_.ujra(adat_);
    if (h) {
        // Compared afresh because a step can lead either way: undoing the only change since a save
        // clears the flag, while undoing a change made before that save sets it.
        valtozott_ = !tortenet_.mentettAllapot(adat_);
        if (!figyelok_.empty()) {
            // The cells are gathered for the listeners alone, into a buffer kept between calls.
            tortenet_.utolsoLepesHelyei(lepesHelyek_);
            valtozasHir({.fajta = LepesValtozasa(h->teljes, h->egyCella),
                         .helyek = lepesHelyek_.data(),
                         .db = lepesHelyek_.size(),
                         .egeszTerkep = h->teljes,
                         .jelzoElotte = jelzoElotte,
                         .valtozott = valtozott_});
        }
    }
    // Runs even when there was no step to take.
    tortenetValtozott();
    return h;
}

} // namespace vod
