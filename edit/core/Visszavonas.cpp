/*
 * Keeps undo and redo steps in a ring, where a step's index counts from the oldest one and kezdet_
 * maps it to a slot. A recording call takes a slot from ujLepes, fills it and closes it with kesz,
 * which alone counts the step and its bytes. pozicio_ divides done steps from undone ones; undo
 * and redo move it by one and copy the stored cells into the store. Beside the steps lies a full
 * copy of the saved map, which recording, undo and redo leave untouched.
 */
#include "edit/core/Visszavonas.h"

#include "model/Valtozasok.h"

#include <cstring>
#include <utility>

namespace vod {

namespace {

// clear() would keep the capacity, which meret() counts; swapping with an empty vector gives the
// memory back.
void felszabaditas(std::vector<CellaValtozas>& v) { std::vector<CellaValtozas>().swap(v); }

} // namespace

Visszavonas::Visszavonas(VisszavonasKorlat korlat) : korlat_(korlat) {}

void Visszavonas::elsoEldobasa() {
    Lepes& l = lepes(0);
    // Subtracted before the vector is freed, because meret() reads its capacity.
    bajtok_ -= l.meret();
    felszabaditas(l.tobb);
    kezdet_ = (kezdet_ + 1) % gyuru_.size();
    --db_;
    // Indices count from the oldest step, so with it gone the boundary moves down too, but not
    // below zero.
    if (pozicio_ > 0) --pozicio_;
}

// Needs lepesek above zero, since the ring's size is a divisor; the recording methods check
// rogzit() first. With 5 steps of which 2 are undone, steps 4 and 3 are dropped and the new one
// gets index 3.
Visszavonas::Lepes& Visszavonas::ujLepes() {
    if (gyuru_.empty()) gyuru_.resize(korlat_.lepesek);
    // A new change drops the undone steps.
    while (db_ > pozicio_) {
        Lepes& l = lepes(db_ - 1);
        bajtok_ -= l.meret();
        felszabaditas(l.tobb);
        --db_;
    }
    // In a full ring index db_ wraps round to the oldest step's slot, so that step must be dropped
    // before the slot is reused.
    if (db_ == gyuru_.size()) elsoEldobasa();
    Lepes& l = lepes(db_);
    l.db = 0;
    l.teljes = false;
    l.gepeles = false;
    return l;
}

void Visszavonas::kesz() {
    // Counted only now, when the cells are in and the vector's capacity is final; the same amount
    // is subtracted when the step is dropped.
    bajtok_ += lepes(db_).meret();
    ++db_;
    pozicio_ = db_;
    // The oldest go first; the newest stays even when it alone is over the bound.
    while (db_ > 1 && bajtok_ > korlat_.bajtok) elsoEldobasa();
}

void Visszavonas::cellaLepes(int x, int y, const MezoRecord& elotte, const MezoRecord& utana, bool gepeles) {
    if (!rogzit()) return;
    // For example, x = 2 and y = 5 give 2 * 128 + 5 = 261.
    const auto hely = static_cast<std::uint32_t>(x * Sorok + y);
    if (gepeles && gepelesNyitva_ && pozicio_ == db_ && db_ > 0) {
        Lepes& utolso = lepes(db_ - 1);
        if (utolso.gepeles && utolso.db == 1 && utolso.egy.hely == hely) {
            // Only the state after is replaced. elotte stays that of the first digit, so one undo
            // takes back the whole typed number.
            utolso.egy.utana = utana;
            return;
        }
    }
    // Any other change ends the typing, even one that turns out to change no byte and is not kept.
    gepelesNyitva_ = false;
    if (!MezoElter(elotte, utana)) return;
    Lepes& l = ujLepes();
    l.gepeles = gepeles;
    l.egy = {hely, elotte, utana};
    l.db = 1;
    kesz();
    gepelesNyitva_ = gepeles;
}

void Visszavonas::teljesElotte(const TerkepAdat& adat) {
    if (!rogzit()) return;
    if (!elotte_) elotte_ = std::make_unique<TerkepAdat>(adat);
    else *elotte_ = adat;
}

void Visszavonas::teljesUtana(const TerkepAdat& adat) {
    if (!rogzit()) return;
    if (!elotte_) return; // no teljesElotte before
    const MezoRecord* e = elotte_->cellak();
    const MezoRecord* u = adat.cellak();
    elteroHelyek_.clear();
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(Oszlopok * Sorok); ++i)
        if (MezoElter(e[i], u[i])) elteroHelyek_.push_back(i);
    teljesLepes(*elotte_, adat, elteroHelyek_);
}

void Visszavonas::teljesLepes(const TerkepAdat& elotte, const TerkepAdat& utana,
                              const std::vector<std::uint32_t>& cellak) {
    if (!rogzit()) return;
    gepelesNyitva_ = false;
    if (cellak.empty()) return;
    const MezoRecord* e = elotte.cellak();
    const MezoRecord* u = utana.cellak();
    // The changed cells are known, so the step takes exactly the room it needs.
    Lepes& l = ujLepes();
    l.teljes = true;
    l.db = cellak.size();
    // A single cell must go into egy with tobb left empty, because cellak() chooses between them
    // by whether tobb is empty.
    if (l.db == 1) {
        const std::uint32_t i = cellak[0];
        l.egy = {i, e[i], u[i]};
    } else {
        l.tobb.reserve(l.db);
        for (std::uint32_t i : cellak) l.tobb.push_back({i, e[i], u[i]});
    }
    kesz();
}

LepesHatas Visszavonas::hatas(const Lepes& l) const {
    LepesHatas h;
    h.teljes = l.teljes;
    h.cellak = l.db;
    h.egyCella = l.db == 1;
    if (h.egyCella) {
        // Reverses the packing: 261 / 128 = 2 is x and 261 % 128 = 5 is y.
        h.x = static_cast<int>(l.cellak()[0].hely / Sorok);
        h.y = static_cast<int>(l.cellak()[0].hely % Sorok);
    }
    return h;
}

std::optional<LepesHatas> Visszavonas::visszavonas(TerkepAdat& adat) { return lepesVisszaallitasa(adat, true); }

std::optional<LepesHatas> Visszavonas::ujra(TerkepAdat& adat) { return lepesVisszaallitasa(adat, false); }

std::optional<LepesHatas> Visszavonas::lepesVisszaallitasa(TerkepAdat& adat, bool vissza) {
    gepelesNyitva_ = false;
    if (!(vissza ? vanVisszavonhato() : vanUjra())) return std::nullopt;
    // Undo takes the last done step back to the cells before it; redo the first undone one
    // on to the cells after it.
    utolso_ = vissza ? --pozicio_ : pozicio_++;
    const MezoRecord CellaValtozas::*allapot = vissza ? &CellaValtozas::elotte : &CellaValtozas::utana;
    const Lepes& l = lepes(utolso_);
    MezoRecord* c = adat.cellak();
    const CellaValtozas* v = l.cellak();
    for (std::size_t i = 0; i < l.db; ++i) c[v[i].hely] = v[i].*allapot;
    return hatas(l);
}

void Visszavonas::utolsoLepesHelyei(std::vector<std::uint32_t>& helyek) const {
    helyek.clear();
    // Also covers an empty history, where the ring may have no slots and the modulo below would
    // divide by zero.
    if (utolso_ >= db_) return;
    const Lepes& l = gyuru_[(kezdet_ + utolso_) % gyuru_.size()];
    const CellaValtozas* v = l.cellak();
    for (std::size_t i = 0; i < l.db; ++i) helyek.push_back(v[i].hely);
}

void Visszavonas::ujrakezdes(const TerkepAdat& adat) {
    for (Lepes& l : gyuru_) felszabaditas(l.tobb);
    kezdet_ = 0;
    db_ = 0;
    pozicio_ = 0;
    bajtok_ = 0;
    gepelesNyitva_ = false;
    mentve(adat);
}

void Visszavonas::mentve(const TerkepAdat& adat) { std::memcpy(mentett_.bajtok(), adat.bajtok(), TerkepBajtok); }

bool Visszavonas::mentettAllapot(const TerkepAdat& adat) const {
    // Compares contents, not step positions, so undoing back to the saved bytes counts as saved
    // again.
    return std::memcmp(mentett_.bajtok(), adat.bajtok(), TerkepBajtok) == 0;
}

} // namespace vod
