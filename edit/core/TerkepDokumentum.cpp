#include "edit/core/TerkepDokumentum.h"

#include "model/Fajl.h"
#include "model/Hiba.h"

#include <cstring>
#include <exception>
#include <memory>

namespace vod {

// Both stores start empty, so the empty map is the saved state.
TerkepDokumentum::TerkepDokumentum(VisszavonasKorlat korlat) : tortenet_(korlat) {}

void TerkepDokumentum::terkepValtas(bool classic) {
    classic_ = classic;
    fajlNev_ = classic ? ClassicTerkepFajl : EloTerkepFajl;
}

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
    MezoValtozas v;
    v.x = x;
    v.y = y;
    v.valtozott = MezoElter(elotte, m);
    v.reszek = MezoReszek(elotte, m);
    if (naploMappa_) {
        const std::uint32_t hely = static_cast<std::uint32_t>(x) * Sorok + static_cast<std::uint32_t>(y);
        naploValtozas(&hely, v.valtozott ? 1 : 0);
    }
    tortenetValtozott();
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
    if (naploMappa_) naploValtozas(v.cellak.data(), v.cellak.size());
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
        naploBetoltes(false);
        tortenetValtozott();
        throw;
    }
    tortenet_.ujrakezdes(adat_);
    naploBetoltes(true);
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
    if (!naploMappa_) return;
    fajlAzonosito_ = mentesAzonosito_ ? *mentesAzonosito_ : AdatAzonosito(adat_);
    mentesAzonosito_.reset();
    naploSzalHibaja();
    naploEltavolitas();
}

std::optional<LepesHatas> TerkepDokumentum::visszavonas() {
    auto h = tortenet_.visszavonas(adat_);
    if (h) valtozott_ = !tortenet_.mentettAllapot(adat_);
    if (h && naploMappa_) {
        tortenet_.utolsoLepesHelyei(naploHelyek_);
        naploValtozas(naploHelyek_.data(), naploHelyek_.size());
    }
    tortenetValtozott();
    return h;
}

std::optional<LepesHatas> TerkepDokumentum::ujra() {
    auto h = tortenet_.ujra(adat_);
    if (h) valtozott_ = !tortenet_.mentettAllapot(adat_);
    if (h && naploMappa_) {
        tortenet_.utolsoLepesHelyei(naploHelyek_);
        naploValtozas(naploHelyek_.data(), naploHelyek_.size());
    }
    tortenetValtozott();
    return h;
}

// ---- the recovery journal ----

void TerkepDokumentum::naploBekapcsolasa(std::filesystem::path mappa, std::function<void(const std::string&)> hiba) {
    naploMappa_ = std::move(mappa);
    naploHibaFigyelo_ = std::move(hiba);
    if (!naplo_) naplo_ = std::make_unique<NaploIro>();
    naploFuggo_ = true;
    if (betoltve_) fajlAzonositoBeolvasasa(true);
}

void TerkepDokumentum::naploKikapcsolasa() {
    if (naplo_) naplo_->lezaras();
    naploMappa_.reset();
    naploHibaFigyelo_ = nullptr;
}

std::filesystem::path TerkepDokumentum::naploUtvonal() const {
    return naploMappa_ ? NaploUtvonal(*naploMappa_ / fajlNev_) : std::filesystem::path();
}

void TerkepDokumentum::fajlAzonositoBeolvasasa(bool teljesBetoltes) {
    const std::filesystem::path fajl = *naploMappa_ / fajlNev_;
    try {
        // A file of exactly the store's size that loaded whole is in the store byte for byte:
        // its identity costs no second read.
        const std::optional<FajlAllapot> a = fajlAllapot(fajl);
        if (teljesBetoltes && a && a->meret == TerkepBajtok && tortenet_.mentettAllapot(adat_))
            fajlAzonosito_ = AdatAzonosito(tortenet_.mentettAdat());
        else
            fajlAzonosito_ = FajlAzonosito(fajl);
    } catch (const VodHiba&) {
        // A file that cannot be read matches no journal: one written for it is kept aside.
        fajlAzonosito_ = {true, 0, 0};
    }
}

void TerkepDokumentum::naploBetoltes(bool teljes) {
    if (!naploMappa_) return;
    // The journal written so far belongs to the map before (the caller saved or dropped it);
    // the one of this map waits for naploVizsgalata.
    naplo_->lezaras();
    naploIrva_ = false;
    naploFuggo_ = true;
    naploHibaJelezve_ = false;
    mentesAzonosito_.reset();
    visszaallitott_.reset();
    fajlAzonositoBeolvasasa(teljes);
}

void TerkepDokumentum::naploHiba(const std::string& uzenet) {
    if (naplo_) naplo_->lezaras();
    if (naploHibaJelezve_) return;
    naploHibaJelezve_ = true;
    if (naploHibaFigyelo_) naploHibaFigyelo_(uzenet + "; a mentetlen változások naplója most nem írható, a szerkesztés így is folytatható");
}

void TerkepDokumentum::naploSzalHibaja() {
    if (!naplo_) return;
    if (std::string h = naplo_->kesleltetettHiba(); !h.empty()) naploHiba(h);
}

void TerkepDokumentum::naploEltavolitas() {
    naplo_->lezaras();
    // A journal loaded with the map and not yet examined is unsaved work of an earlier run.
    if (naploFuggo_ || !naploIrva_) return;
    try {
        const std::filesystem::path ut = naploUtvonal();
        if (fajlFajtaja(ut) == FajlFajta::Szabalyos) fajlTorles(ut);
        naploIrva_ = false;
    } catch (const VodHiba& h) {
        naploHiba(h.what());
    }
}

void TerkepDokumentum::naploKezdes() {
    const std::filesystem::path ut = naploUtvonal();
    // An earlier run's journal that nobody looked at is not written over.
    if (naploFuggo_) {
        naploFelretetele();
        naploFuggo_ = false;
    }
    const TerkepValtozasok kulonbseg = TerkepOsszevetes(tortenet_.mentettAdat(), adat_);
    naploIrva_ = true;
    naplo_->kezdes(ut, fajlAzonosito_, adat_, kulonbseg.cellak, valtozott_);
}

void TerkepDokumentum::naploValtozas(const std::uint32_t* helyek, std::size_t db) {
    naploSzalHibaja();
    try {
        if (!valtozott_) {
            naploEltavolitas();
        } else if (!naplo_->nyitva()) {
            naploKezdes();
            naploHibaJelezve_ = false;
        } else if (db > 0) {
            naplo_->cellak(adat_, helyek, db, true, fajlAzonosito_);
        }
    } catch (const VodHiba& h) {
        naploHiba(h.what());
    }
}

TerkepDokumentum::NaploVizsgalat TerkepDokumentum::naploVizsgalata() {
    NaploVizsgalat v;
    if (!naploMappa_) return v;
    naploFuggo_ = false;
    visszaallitott_.reset();
    const std::filesystem::path ut = naploUtvonal();
    const std::string nev = utvonalSzoveg(ut.filename());
    const std::string elvetett = utvonalSzoveg(ElvetettNaploUtvonal(fajlNev_).filename());
    auto ujra = std::make_unique<TerkepAdat>(tortenet_.mentettAdat());
    const NaploOlvasas r = NaploFajlVisszajatszasa(ut, fajlAzonosito_, *ujra);
    if (r.allapot == NaploOlvasas::Allapot::Nincs) return v;
    if (r.allapot == NaploOlvasas::Allapot::Hibas) {
        v.eredmeny = NaploVizsgalat::Eredmeny::Hibas;
        v.uzenet = nev + ": " + r.ok + ", ezért nem alkalmazom";
        if (r.felreteheto) v.uzenet += "; félretettem: " + elvetett;
        naploFuggo_ = true; // not ours to remove: only kept aside
        return v;
    }
    if (r.allapot == NaploOlvasas::Allapot::Elter) {
        v.eredmeny = NaploVizsgalat::Eredmeny::Elter;
        v.uzenet = "A térkép (" + utvonalSzoveg(std::filesystem::path(fajlNev_).filename()) +
                   ") megváltozott a napló (" + nev + ") óta, ezért a napló nem alkalmazható; félretettem: " + elvetett;
        naploFuggo_ = true;
        return v;
    }
    const TerkepValtozasok kulonbseg = TerkepOsszevetes(tortenet_.mentettAdat(), *ujra);
    if (!r.jelzo || kulonbseg.mezok == 0) {
        naploIrva_ = true;
        naploEltavolitas();
        return v;
    }
    v.eredmeny = NaploVizsgalat::Eredmeny::Kerdes;
    v.mezok = kulonbseg.mezok;
    visszaallitott_ = std::move(ujra);
    naploFuggo_ = true; // until the answer
    return v;
}

void TerkepDokumentum::naploAlkalmazasa() {
    if (!visszaallitott_) return;
    std::unique_ptr<TerkepAdat> ujra = std::move(visszaallitott_);
    // The journal there is taken over: the first record of the new one brings the file's map
    // to the recovered one, and replaces it whole.
    naploFuggo_ = false;
    naploIrva_ = true;
    teljesValtoztatas([&](TerkepAdat& adat, bool&) { std::memcpy(adat.bajtok(), ujra->bajtok(), TerkepBajtok); });
}

void TerkepDokumentum::naploFelretetele() {
    visszaallitott_.reset();
    if (!naploMappa_) return;
    naplo_->lezaras();
    const std::filesystem::path ut = naploUtvonal();
    naploFuggo_ = false;
    naploIrva_ = false;
    if (fajlFajtaja(ut) != FajlFajta::Szabalyos) return;
    try {
        fajlAtnevezes(ut, ElvetettNaploUtvonal(*naploMappa_ / fajlNev_));
    } catch (const VodHiba& h) {
        naploHiba(h.what());
    }
}

void TerkepDokumentum::valtozasokElvetese() {
    visszaallitott_.reset();
    if (!naploMappa_) return;
    naploSzalHibaja();
    naploEltavolitas();
}

void TerkepDokumentum::mentesElott() {
    if (!naploMappa_) return;
    mentesAzonosito_ = AdatAzonosito(adat_);
    naploSzalHibaja();
    if (!naplo_->nyitva()) return;
    try {
        naplo_->mentes(*mentesAzonosito_, valtozott_);
    } catch (const VodHiba& h) {
        naploHiba(h.what());
    }
}

} // namespace vod
