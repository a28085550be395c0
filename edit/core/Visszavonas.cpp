#include "edit/core/Visszavonas.h"

#include <cstring>
#include <utility>

namespace vod {

namespace {

bool egyezik(const MezoRecord& a, const MezoRecord& b) { return std::memcmp(&a, &b, sizeof(MezoRecord)) == 0; }

} // namespace

Visszavonas::Visszavonas(VisszavonasKorlat korlat) : korlat_(korlat) {}

void Visszavonas::hozzaadas(Lepes l) {
    // A new change drops the undone steps.
    while (lepesek_.size() > pozicio_) {
        bajtok_ -= lepesek_.back().meret();
        lepesek_.pop_back();
    }
    bajtok_ += l.meret();
    lepesek_.push_back(std::move(l));
    pozicio_ = lepesek_.size();
    // The oldest go first; the newest stays even when it alone is over the bound.
    while (lepesek_.size() > 1 && (lepesek_.size() > korlat_.lepesek || bajtok_ > korlat_.bajtok)) {
        bajtok_ -= lepesek_.front().meret();
        lepesek_.pop_front();
        --pozicio_;
    }
}

void Visszavonas::cellaLepes(int x, int y, const MezoRecord& elotte, const MezoRecord& utana, bool gepeles) {
    if (!rogzit()) return;
    const auto hely = static_cast<std::uint32_t>(x * Sorok + y);
    if (gepeles && gepelesNyitva_ && pozicio_ == lepesek_.size() && pozicio_ > 0) {
        Lepes& utolso = lepesek_.back();
        if (utolso.gepeles && utolso.cellak.size() == 1 && utolso.cellak[0].hely == hely) {
            utolso.cellak[0].utana = utana;
            return;
        }
    }
    gepelesNyitva_ = false;
    if (egyezik(elotte, utana)) return;
    Lepes l;
    l.gepeles = gepeles;
    l.cellak.push_back({hely, elotte, utana});
    hozzaadas(std::move(l));
    gepelesNyitva_ = gepeles;
}

void Visszavonas::teljesElotte(const TerkepAdat& adat) {
    if (!rogzit()) return;
    std::memcpy(elotte_.bajtok(), adat.bajtok(), TerkepBajtok);
}

void Visszavonas::teljesUtana(const TerkepAdat& adat) {
    if (!rogzit()) return;
    gepelesNyitva_ = false;
    const MezoRecord* e = elotte_.cellak();
    const MezoRecord* u = adat.cellak();
    Lepes l;
    l.teljes = true;
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(Oszlopok * Sorok); ++i)
        if (!egyezik(e[i], u[i])) l.cellak.push_back({i, e[i], u[i]});
    if (l.cellak.empty()) return;
    l.cellak.shrink_to_fit();
    hozzaadas(std::move(l));
}

LepesHatas Visszavonas::hatas(const Lepes& l) const {
    LepesHatas h;
    h.teljes = l.teljes;
    h.cellak = l.cellak.size();
    h.egyCella = l.cellak.size() == 1;
    if (h.egyCella) {
        h.x = static_cast<int>(l.cellak[0].hely / Sorok);
        h.y = static_cast<int>(l.cellak[0].hely % Sorok);
    }
    return h;
}

std::optional<LepesHatas> Visszavonas::visszavonas(TerkepAdat& adat) {
    gepelesNyitva_ = false;
    if (!vanVisszavonhato()) return std::nullopt;
    const Lepes& l = lepesek_[--pozicio_];
    MezoRecord* c = adat.cellak();
    for (const CellaValtozas& v : l.cellak) c[v.hely] = v.elotte;
    return hatas(l);
}

std::optional<LepesHatas> Visszavonas::ujra(TerkepAdat& adat) {
    gepelesNyitva_ = false;
    if (!vanUjra()) return std::nullopt;
    const Lepes& l = lepesek_[pozicio_++];
    MezoRecord* c = adat.cellak();
    for (const CellaValtozas& v : l.cellak) c[v.hely] = v.utana;
    return hatas(l);
}

void Visszavonas::ujrakezdes(const TerkepAdat& adat) {
    lepesek_.clear();
    pozicio_ = 0;
    bajtok_ = 0;
    gepelesNyitva_ = false;
    mentve(adat);
}

void Visszavonas::mentve(const TerkepAdat& adat) { std::memcpy(mentett_.bajtok(), adat.bajtok(), TerkepBajtok); }

bool Visszavonas::mentettAllapot(const TerkepAdat& adat) const {
    return std::memcmp(mentett_.bajtok(), adat.bajtok(), TerkepBajtok) == 0;
}

} // namespace vod
