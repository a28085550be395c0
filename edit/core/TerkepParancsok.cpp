/*
 * Builds the map's commands: each function packs a lambda over the store or over one cell together
 * with the settings the document reads, such as the flag rule, the kind of change and the date
 * stamp. Building a command changes nothing; the lambda runs when futtatas hands it to the
 * document. Definitions that take paths or a cell record keep their own copy, while those that
 * take a map or a hit table keep a reference, so that argument must outlive the run. Beolvasztas
 * can also be called directly on a store, outside any command.
 */
#include "edit/core/TerkepParancsok.h"

#include "edit/core/MezoParancsok.h"
#include "edit/core/SzamGepeles.h"
#include "io/JoinmapUnit.h"
#include "io/SzovegesMentes.h"
#include "model/Datum.h"

#include <cstring>
#include <span>
#include <system_error>
#include <utility>

namespace vod {

bool Beolvasztas(TerkepAdat& adat, const std::filesystem::path& fajl, int W,
                 std::vector<std::uint8_t>* cellaJelentesek) {
    if (W != JeloltBeolvasztasSzelesseg) return TerkepBeolvasztas(adat, fajl, W, cellaJelentesek);
    if (!cellaJelentesek) return JeloltBeolvasztas(adat, fajl);
    // A cell the marked merge changes is a cell it reports, and it reports no other.
    std::vector<std::uint8_t> elotte(static_cast<std::size_t>(Oszlopok) * Sorok);
    // The merge works in place, so the flags have to be copied before it runs; afterwards the old
    // values are gone.
    for (std::size_t i = 0; i < elotte.size(); ++i) elotte[i] = adat.cellak()[i].jelolt;
    const bool valtozott = JeloltBeolvasztas(adat, fajl);
    // assign sets the size and clears whatever the caller's vector held. It comes after the merge,
    // so an exception from the merge leaves that vector as it was.
    cellaJelentesek->assign(elotte.size(), 0);
    for (std::size_t i = 0; i < elotte.size(); ++i)
        (*cellaJelentesek)[i] = adat.cellak()[i].jelolt != elotte[i] ? 1 : 0;
    return valtozott;
}

TeljesParancs BeolvasztasParancs(std::filesystem::path fajl, int W) {
    // The lambda owns the path, so the command can be run after the caller's variable is gone. The
    // merge's result goes into valtozott, which the Jelentesre rule of BeolvasztasModja relies on.
    return {[fajl = std::move(fajl), W](TerkepAdat& a, bool& valtozott) { valtozott = Beolvasztas(a, fajl, W); },
            BeolvasztasModja};
}

TeljesParancs HaromUtasBeolvasztasParancs(std::filesystem::path alap, std::filesystem::path fajl) {
    return {[alap = std::move(alap), fajl = std::move(fajl)](TerkepAdat& a, bool& valtozott) {
                valtozott = HaromUtasBeolvasztas(a, alap, fajl);
            },
            BeolvasztasModja};
}

TeljesParancs SzovegesBeolvasasParancs(std::filesystem::path fajl) {
    // objektum is filled through the reference and not by a return value, so what was set before
    // an exception is still there for the document.
    return {[fajl = std::move(fajl)](TerkepAdat& a, bool& objektum) { SzovegesBeolvasas(a, fajl, objektum); },
            {.szabaly = ValtozottSzabaly::Jelentesre, .utolsoValtozas = true, .fajta = Valtozas::SzovegBeolvasas}};
}

TeljesParancs VhImportParancs(VhImportFajlok fajlok, ImportIras iras) {
    return {[fajlok = std::move(fajlok), iras = std::move(iras)](TerkepAdat& a, bool&) {
                if (!iras) return VhImport(a, fajlok);
                // a is passed on as the state before the import and uj as the state after it, so
                // iras can compare the two.
                VhImport(a, fajlok, [&](const TerkepAdat& uj) { iras(a, uj); });
            },
            {.szabaly = ValtozottSzabaly::Mindig, .utolsoValtozas = true, .fajta = Valtozas::TeljesTerkep}};
}

TeljesParancs VisszatoltesParancs(const TerkepAdat& mentes) {
    return {[&mentes](TerkepAdat& a, bool&) { a = mentes; },
            {.szabaly = ValtozottSzabaly::Mentetthez, .fajta = Valtozas::Visszatoltes}};
}

TeljesParancs HelyreallitasParancs(const TerkepAdat& visszajatszott) {
    // Copies all TerkepBajtok bytes, spare ones included. With Mindig the flag is set without
    // comparing the map to the saved state, unlike the rule of VisszatoltesParancs.
    return {[&visszajatszott](TerkepAdat& a, bool&) { std::memcpy(a.bajtok(), visszajatszott.bajtok(), TerkepBajtok); },
            {.szabaly = ValtozottSzabaly::Mindig, .fajta = Valtozas::NaploVisszaallitas}};
}

TeljesParancs JelolesekTorleseParancs() {
    return {[](TerkepAdat& a, bool&) { JelolesekTorlese(a); },
            {.szabaly = ValtozottSzabaly::Mindig, .fajta = Valtozas::JelolesTorles}};
}

TeljesParancs TalalatokKijeloleseParancs(const FlagTerkep& talalat) {
    return {[&talalat](TerkepAdat& a, bool&) { TalalatokKijelolese(a, talalat); },
            {.szabaly = ValtozottSzabaly::Mindig, .fajta = Valtozas::TalalatJeloles}};
}

MezoValtozas CellaParancs::futtatas(TerkepDokumentum& dok, int x, int y, bool* felsoValtozott) const {
    bool felso = false;
    // felso is filled by the lambda during this call, so it can be read only afterwards; it stays
    // false if the lambda does not run.
    const MezoValtozas v = dok.cellaValtoztatas(
        x, y,
        [&](MezoRecord& m) {
            felso = muvelet(m);
            // The stamp follows muvelet, because a muvelet that rewrites the date would otherwise
            // overwrite it. It does not depend on muvelet's result: a typed digit that is refused
            // still dates the cell.
            if (belyegzes) m.datum = MaiDatum();
        },
        ValtozottSzabaly::Mindig, gepeles, fajta);
    if (felsoValtozott) *felsoValtozott = felso;
    return v;
}

namespace {

// The cell functions that report nothing for the side panel's first row.
template <void (*F)(MezoRecord&)>
bool csendes(MezoRecord& m) {
    // Gives a void cell function the signature muvelet needs. The function is a template argument,
    // so each one gets its own plain function and no capture is needed.
    F(m);
    return false;
}

} // namespace

CellaParancs CellaParancsa(CellaMuvelet m) {
    switch (m) {
    case CellaMuvelet::TerepNoveles:
        return {.muvelet = csendes<TerepNoveles>, .belyegzes = true, .fajta = Valtozas::Terep};
    case CellaMuvelet::TerepCsokkentes:
        return {.muvelet = csendes<TerepCsokkentes>, .belyegzes = true, .fajta = Valtozas::Terep};
    case CellaMuvelet::UjIkon: return {.muvelet = csendes<UjIkon>, .belyegzes = true, .fajta = Valtozas::Ikon};
    case CellaMuvelet::FelsoIkonTorles:
        return {.muvelet = csendes<FelsoIkonTorles>, .belyegzes = true, .fajta = Valtozas::Ikon};
    case CellaMuvelet::FelsoTipusNoveles:
        // Passed without csendes, since its own bool result has to reach felsoValtozott.
        return {.muvelet = FelsoTipusNoveles, .belyegzes = true, .fajta = Valtozas::Ikon};
    case CellaMuvelet::FelsoTipusCsokkentes:
        return {.muvelet = FelsoTipusCsokkentes, .belyegzes = true, .fajta = Valtozas::Ikon};
    case CellaMuvelet::IkonCsere: return {.muvelet = csendes<IkonCsere>, .belyegzes = true, .fajta = Valtozas::Ikon};
    // Without belyegzes the date is left as MezoTorles itself leaves it.
    case CellaMuvelet::MezoTorles: return {.muvelet = csendes<MezoTorles>, .fajta = Valtozas::MezoTorles};
    case CellaMuvelet::IsmertValtas:
        return {.muvelet = csendes<IsmertValtas>, .belyegzes = true, .fajta = Valtozas::Ismertseg};
    case CellaMuvelet::JeloltValtas: return {.muvelet = csendes<JeloltValtas>, .fajta = Valtozas::Jeloles};
    case CellaMuvelet::TajNoveles: return {.muvelet = csendes<TajNoveles>, .fajta = Valtozas::Taj};
    case CellaMuvelet::TajCsokkentes: return {.muvelet = csendes<TajCsokkentes>, .fajta = Valtozas::Taj};
    case CellaMuvelet::JobbKattintasJeloles:
        return {.muvelet = [](MezoRecord& c) {
                    // Flips the low bit and keeps the others: 0 becomes 1, 1 becomes 0, and 3
                    // becomes 2.
                    c.jelolt ^= 1;
                    return false;
                },
                .fajta = Valtozas::Jeloles};
    }
    // Reached only with a value outside the enumerators. The command then has an empty muvelet,
    // and calling that throws std::bad_function_call.
    return {};
}

CellaParancs SzamGepelesParancs(int jegy) {
    return {.muvelet =
                [jegy](MezoRecord& m) {
                    ObjektumSlot& s = m.slotok[0];
                    const auto uj = SzamGepeles(s.kategoria, s.szam, jegy);
                    // No value means the key is not accepted for this category and number; an
                    // equal value means nothing to show. Both leave the slot alone and report
                    // false, so true is returned only when szam really changed.
                    if (!uj || *uj == s.szam) return false;
                    s.szam = *uj;
                    return true;
                },
            .belyegzes = true,
            .gepeles = true,
            .fajta = Valtozas::Gepeles};
}

CellaParancs MezoBeirasParancs(const MezoRecord& m) {
    // m is captured by value, so the command stays valid when the dialog's or the clipboard's
    // record changes later. belyegzes stays off, otherwise the date inside m would be lost.
    return {.muvelet = [m](MezoRecord& c) {
        c = m;
        return false;
    }};
}

CellaParancs BeillesztesParancs(const MezoRecord& vagolap) {
    CellaParancs p = MezoBeirasParancs(vagolap);
    p.fajta = Valtozas::Beillesztes;
    return p;
}

} // namespace vod
