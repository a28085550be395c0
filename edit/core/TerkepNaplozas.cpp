#include "edit/core/TerkepNaplozas.h"

#include "edit/core/TerkepParancsok.h"
#include "model/Fajl.h"
#include "model/Hiba.h"

#include <memory>

namespace vod {

namespace {
// A journal that needs no question: its last flag is clear, or its replay differs from the
// file in no cell (a save was noted and done, its removal of the journal was not).
bool kerdesNelkul(const NaploOlvasas& r, long elteroMezok) { return !r.jelzo || elteroMezok == 0; }
} // namespace

TerkepNaplozas::TerkepNaplozas(TerkepDokumentum& dok) : dok_(dok) { dok_.figyeloHozzaadas(*this); }

TerkepNaplozas::~TerkepNaplozas() { dok_.figyeloEltavolitas(*this); }

void TerkepNaplozas::bekapcsolas(std::filesystem::path mappa, std::function<void(const std::string&)> hiba) {
    mappa_ = std::move(mappa);
    hibaFigyelo_ = std::move(hiba);
    if (!iro_) iro_ = std::make_unique<NaploIro>();
    fuggo_ = true;
    if (dok_.betoltve()) fajlAzonositoBeolvasasa(true);
}

void TerkepNaplozas::kikapcsolas() {
    if (iro_) iro_->lezaras();
    mappa_.reset();
    hibaFigyelo_ = nullptr;
}

std::filesystem::path TerkepNaplozas::utvonal() const {
    return mappa_ ? NaploUtvonal(*mappa_ / dok_.TerkepFajlNev()) : std::filesystem::path();
}

void TerkepNaplozas::fajlAzonositoBeolvasasa(bool teljesBetoltes) {
    const std::filesystem::path fajl = *mappa_ / dok_.TerkepFajlNev();
    try {
        // A file of exactly the store's size that loaded whole is in the store byte for byte:
        // its identity costs no second read.
        const std::optional<FajlAllapot> a = fajlAllapot(fajl);
        if (teljesBetoltes && a && a->meret == TerkepBajtok && dok_.mentettAllapot())
            fajlAzonosito_ = AdatAzonosito(dok_.tortenet().mentettAdat());
        else
            fajlAzonosito_ = FajlAzonosito(fajl);
    } catch (const VodHiba&) {
        // A file that cannot be read matches no journal: one written for it is kept aside.
        fajlAzonosito_ = {true, 0, 0};
    }
}

void TerkepNaplozas::terkepBetoltve(bool teljes) {
    if (!mappa_) return;
    // The journal written so far belongs to the map before (the caller saved or dropped it);
    // the one of this map waits for vizsgalat.
    iro_->lezaras();
    irva_ = false;
    fuggo_ = true;
    hibaJelezve_ = false;
    mentesAzonosito_.reset();
    visszaallitott_.reset();
    fajlAzonositoBeolvasasa(teljes);
}

void TerkepNaplozas::hibaJelzes(const std::string& uzenet) {
    if (iro_) iro_->lezaras();
    if (hibaJelezve_) return;
    hibaJelezve_ = true;
    if (hibaFigyelo_) hibaFigyelo_(uzenet + "; a mentetlen változások naplója most nem írható, a szerkesztés így is folytatható");
}

void TerkepNaplozas::szalHibaja() {
    if (!iro_) return;
    if (std::string h = iro_->kesleltetettHiba(); !h.empty()) hibaJelzes(h);
}

void TerkepNaplozas::eltavolitas() {
    iro_->lezaras();
    // A journal loaded with the map and not yet examined is unsaved work of an earlier run.
    if (fuggo_ || !irva_) return;
    try {
        const std::filesystem::path ut = utvonal();
        if (fajlFajtaja(ut) == FajlFajta::Szabalyos) fajlTorles(ut);
        irva_ = false;
    } catch (const VodHiba& h) {
        hibaJelzes(h.what());
    }
}

void TerkepNaplozas::kezdes() {
    const std::filesystem::path ut = utvonal();
    // An earlier run's journal that nobody looked at is not written over.
    if (fuggo_) {
        felretetel();
        fuggo_ = false;
    }
    const TerkepValtozasok kulonbseg = TerkepOsszevetes(dok_.tortenet().mentettAdat(), dok_.adat);
    irva_ = true;
    iro_->kezdes(ut, fajlAzonosito_, dok_.adat, kulonbseg.cellak, dok_.TerkepValtozott());
}

// After a change: appended, started, or removed when the flag is clear.
void TerkepNaplozas::terkepValtozott(const TerkepValtozasHir& h) {
    if (!mappa_) return;
    szalHibaja();
    try {
        if (!h.valtozott) {
            eltavolitas();
        } else if (!iro_->nyitva()) {
            kezdes();
            hibaJelezve_ = false;
        } else if (h.db > 0) {
            iro_->cellak(dok_.adat, h.helyek, h.db, true, fajlAzonosito_);
        }
    } catch (const VodHiba& hiba) {
        hibaJelzes(hiba.what());
    }
}

NaploVizsgalat TerkepNaplozas::vizsgalat() {
    NaploVizsgalat v;
    if (!mappa_) return v;
    fuggo_ = false;
    visszaallitott_.reset();
    const std::filesystem::path ut = utvonal();
    const std::string nev = utvonalSzoveg(ut.filename());
    const std::string elvetett = utvonalSzoveg(ElvetettNaploUtvonal(dok_.TerkepFajlNev()).filename());
    auto ujra = std::make_unique<TerkepAdat>(dok_.tortenet().mentettAdat());
    const NaploOlvasas r = NaploFajlVisszajatszasa(ut, fajlAzonosito_, *ujra);
    if (r.allapot == NaploOlvasas::Allapot::Nincs) return v;
    if (r.allapot == NaploOlvasas::Allapot::Hibas) {
        v.eredmeny = NaploVizsgalat::Eredmeny::Hibas;
        v.uzenet = nev + ": " + r.ok + ", ezért nem alkalmazom";
        if (r.felreteheto) v.uzenet += "; félretettem: " + elvetett;
        fuggo_ = true; // not ours to remove: only kept aside
        return v;
    }
    if (r.allapot == NaploOlvasas::Allapot::Elter) {
        v.eredmeny = NaploVizsgalat::Eredmeny::Elter;
        v.uzenet = "A térkép (" + utvonalSzoveg(std::filesystem::path(dok_.TerkepFajlNev()).filename()) +
                   ") megváltozott a napló (" + nev + ") óta, ezért a napló nem alkalmazható; félretettem: " + elvetett;
        fuggo_ = true;
        return v;
    }
    const TerkepValtozasok kulonbseg = TerkepOsszevetes(dok_.tortenet().mentettAdat(), *ujra);
    if (kerdesNelkul(r, kulonbseg.mezok)) {
        irva_ = true;
        eltavolitas();
        return v;
    }
    v.eredmeny = NaploVizsgalat::Eredmeny::Kerdes;
    v.mezok = kulonbseg.mezok;
    visszaallitott_ = std::move(ujra);
    fuggo_ = true; // until the answer
    return v;
}

void TerkepNaplozas::alkalmazas() {
    if (!visszaallitott_) return;
    std::unique_ptr<TerkepAdat> ujra = std::move(visszaallitott_);
    // The journal there is taken over: the first record of the new one brings the file's map
    // to the recovered one, and replaces it whole.
    fuggo_ = false;
    irva_ = true;
    HelyreallitasParancs(*ujra).futtatas(dok_);
}

void TerkepNaplozas::felretetel() {
    visszaallitott_.reset();
    if (!mappa_) return;
    iro_->lezaras();
    const std::filesystem::path ut = utvonal();
    fuggo_ = false;
    irva_ = false;
    if (fajlFajtaja(ut) != FajlFajta::Szabalyos) return;
    try {
        fajlAtnevezes(ut, ElvetettNaploUtvonal(*mappa_ / dok_.TerkepFajlNev()));
    } catch (const VodHiba& h) {
        hibaJelzes(h.what());
    }
}

void TerkepNaplozas::valtozasokElvetve() {
    visszaallitott_.reset();
    if (!mappa_) return;
    szalHibaja();
    eltavolitas();
}

// The journal notes the identity of the bytes being written, which mentesUtan then takes as
// the file's (and removes the journal).
void TerkepNaplozas::mentesElott(const TerkepAdat& irando) {
    if (!mappa_) return;
    mentesAzonosito_ = AdatAzonosito(irando);
    szalHibaja();
    if (!iro_->nyitva()) return;
    try {
        iro_->mentes(*mentesAzonosito_, dok_.TerkepValtozott());
    } catch (const VodHiba& h) {
        hibaJelzes(h.what());
    }
}

void TerkepNaplozas::mentesUtan() {
    if (!mappa_) return;
    fajlAzonosito_ = mentesAzonosito_ ? *mentesAzonosito_ : AdatAzonosito(dok_.adat);
    mentesAzonosito_.reset();
    szalHibaja();
    eltavolitas();
}

TerkepValtozasok NaploVisszaallitasa(TerkepDokumentum& dok, const std::filesystem::path& terkepFajl) {
    const std::filesystem::path naplo = NaploUtvonal(terkepFajl);
    const std::string terkepNev = utvonalSzoveg(terkepFajl.filename());
    const std::string naploNev = utvonalSzoveg(naplo.filename());
    TerkepAdat adat(dok.adat);
    const NaploOlvasas r = NaploFajlVisszajatszasa(naplo, FajlAzonosito(terkepFajl), adat);
    switch (r.allapot) {
    case NaploOlvasas::Allapot::Nincs: throw VodHiba(terkepNev + ": nincs napló");
    case NaploOlvasas::Allapot::Hibas: throw VodHiba(naploNev + ": " + r.ok + ", ezért nem alkalmazom");
    case NaploOlvasas::Allapot::Elter:
        throw VodHiba("A térkép (" + terkepNev + ") megváltozott a napló (" + naploNev +
                      ") óta, ezért a napló nem alkalmazható");
    case NaploOlvasas::Allapot::Alkalmazva: break;
    }
    return HelyreallitasParancs(adat).futtatas(dok);
}

bool MentettNaploTorlese(const std::filesystem::path& terkepFajl) {
    const std::filesystem::path naplo = NaploUtvonal(terkepFajl);
    if (fajlFajtaja(naplo) != FajlFajta::Szabalyos) return false;
    try {
        TerkepAdat fajl;
        TerkepBetoltese(fajl, terkepFajl);
        TerkepAdat ujra(fajl);
        const NaploOlvasas r = NaploFajlVisszajatszasa(naplo, FajlAzonosito(terkepFajl), ujra);
        if (r.allapot != NaploOlvasas::Allapot::Alkalmazva || !kerdesNelkul(r, TerkepOsszevetes(fajl, ujra).mezok))
            return false;
        fajlTorles(naplo);
        return true;
    } catch (const VodHiba&) {
        // A map or a journal that cannot be read is refused as a journal there.
        return false;
    }
}

} // namespace vod
