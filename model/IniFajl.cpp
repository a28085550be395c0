#include "model/IniFajl.h"

#include "model/Fajl.h"
#include "model/SzovegOlvaso.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace vod {

namespace {

std::string_view vagas(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

std::string kisbetus(std::string_view s) {
    std::string ki(s);
    for (char& c : ki) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ki;
}

// The index key of a section's key: the length in front keeps "a" + "bc" apart from "ab" + "c".
std::string kulcsKod(std::string_view szakasz, std::string_view kulcs) {
    return std::to_string(szakasz.size()) + ':' + kisbetus(szakasz) + kisbetus(kulcs);
}

// The section name of a "[name]" line.
std::optional<std::string_view> szakaszNev(std::string_view sor) {
    sor = vagas(sor);
    if (sor.size() < 2 || sor.front() != '[') return std::nullopt;
    auto zaro = sor.find(']');
    if (zaro == std::string_view::npos) return std::nullopt;
    return vagas(sor.substr(1, zaro - 1));
}

// The key of a "key=value" line (comments and other lines have none).
std::optional<std::string_view> kulcsNev(std::string_view sor) {
    std::string_view v = vagas(sor);
    if (v.empty() || v.front() == ';' || v.front() == '#' || v.front() == '[') return std::nullopt;
    auto eq = sor.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    return vagas(sor.substr(0, eq));
}

} // namespace

IniFajl IniFajl::betoltes(const std::filesystem::path& fajl) {
    if (!fajlLetezik(fajl)) return {};
    return szovegbol(fajlBeolvasas(fajl, IniFajlKorlat));
}

IniFajl::IniFajl(const IniFajl& m) : sorok_(m.sorok_), sorveg_(m.sorveg_) { indexEpites(); }
IniFajl::IniFajl(IniFajl&& m) : sorok_(std::move(m.sorok_)), sorveg_(std::move(m.sorveg_)) {
    indexEpites();
}
IniFajl& IniFajl::operator=(const IniFajl& m) {
    if (this != &m) {
        sorok_ = m.sorok_;
        sorveg_ = m.sorveg_;
        indexEpites();
    }
    return *this;
}
IniFajl& IniFajl::operator=(IniFajl&& m) {
    if (this != &m) {
        sorok_ = std::move(m.sorok_);
        sorveg_ = std::move(m.sorveg_);
        indexEpites();
    }
    return *this;
}

IniFajl IniFajl::szovegbol(std::string t) {
    IniFajl ini;
    auto crlf = t.find("\r\n");
    auto lf = t.find('\n');
    if (lf != std::string::npos && (crlf == std::string::npos || crlf > lf)) ini.sorveg_ = "\n";
    std::size_t pos = 0;
    while (pos < t.size()) {
        auto vege = t.find('\n', pos);
        if (vege == std::string::npos) {
            // A carriage return at the very end ends the line as it ends any other: it is the
            // line's end, not part of its value, so that adding a line feed behind it later
            // changes nothing that is read.
            std::string sor = t.substr(pos);
            std::string sorVege;
            if (!sor.empty() && sor.back() == '\r') {
                sor.pop_back();
                sorVege = "\r";
            }
            ini.sorok_.push_back({std::move(sor), std::move(sorVege)});
            break;
        }
        std::size_t hossz = vege - pos;
        if (hossz > 0 && t[vege - 1] == '\r') --hossz;
        ini.sorok_.push_back({t.substr(pos, hossz), t.substr(pos + hossz, vege + 1 - pos - hossz)});
        pos = vege + 1;
    }
    ini.indexEpites();
    return ini;
}

// Reading finds a key in any section of its name, the first one in the file; writing changes
// it in the first section of the name, or adds it there after its last non-blank line.
void IniFajl::indexEpites() {
    olvasott_.clear();
    irott_.clear();
    ide_.clear();
    std::string szakasz;
    bool benne = false, elso = false;
    for (auto it = sorok_.begin(); it != sorok_.end(); ++it) {
        const std::string& s = it->szoveg;
        if (auto nev = szakaszNev(s)) {
            szakasz = std::string(*nev);
            benne = true;
            const std::string kod = kulcsKod(szakasz, {});
            elso = !ide_.contains(kod);
            if (elso) ide_.emplace(kod, it);
            continue;
        }
        if (!benne) continue;
        if (auto k = kulcsNev(s)) {
            const std::string kod = kulcsKod(szakasz, *k);
            olvasott_.try_emplace(kod, it);
            if (elso) irott_.try_emplace(kod, it);
        } else if (vagas(s).empty()) {
            continue;
        }
        if (elso) ide_[kulcsKod(szakasz, {})] = it;
    }
}

// A new line in front of hely. Appended behind a last line without a line feed (no end, or a
// lone carriage return), it takes over that end, so the file keeps ending the way it did.
IniFajl::Hely IniFajl::beszuras(Hely hely, std::string szoveg) {
    Sor uj{std::move(szoveg), sorveg_};
    if (hely == sorok_.end() && !sorok_.empty() && sorok_.back().vege.find('\n') == std::string::npos) {
        uj.vege = std::move(sorok_.back().vege);
        sorok_.back().vege = sorveg_;
    }
    return sorok_.insert(hely, std::move(uj));
}

std::optional<std::string> IniFajl::ertek(const std::string& szakasz, const std::string& kulcs) const {
    auto it = olvasott_.find(kulcsKod(szakasz, kulcs));
    if (it == olvasott_.end()) return std::nullopt;
    const std::string& s = it->second->szoveg;
    std::string_view v = vagas(std::string_view(s).substr(s.find('=') + 1));
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return std::string(v);
}

std::string IniFajl::olvasSzoveg(const std::string& szakasz, const std::string& kulcs,
                                 const std::string& alap) const {
    return ertek(szakasz, kulcs).value_or(alap);
}

long IniFajl::olvasEgesz(const std::string& szakasz, const std::string& kulcs, long alap) const {
    auto v = ertek(szakasz, kulcs);
    if (!v) return alap;
    auto n = egeszSzovegbol(*v);
    return n ? *n : alap;
}

bool IniFajl::olvasLogikai(const std::string& szakasz, const std::string& kulcs, bool alap) const {
    return olvasEgesz(szakasz, kulcs, alap ? 1 : 0) != 0;
}

void IniFajl::irSzoveg(const std::string& szakasz, const std::string& kulcs, const std::string& ertek) {
    const std::string kod = kulcsKod(szakasz, kulcs);
    if (auto it = irott_.find(kod); it != irott_.end()) {
        // Keep the key as the file spells it.
        Sor& sor = *it->second;
        sor.szoveg = std::string(*kulcsNev(sor.szoveg)) + "=" + ertek;
        return;
    }
    const std::string szakaszKod = kulcsKod(szakasz, {});
    auto ide = ide_.find(szakaszKod);
    if (ide == ide_.end()) ide = ide_.emplace(szakaszKod, beszuras(sorok_.end(), "[" + szakasz + "]")).first;
    const Hely uj = beszuras(std::next(ide->second), kulcs + "=" + ertek);
    ide->second = uj; // the next new key follows this one
    irott_[kod] = uj;
    // The first section of the name lies before any other of that name.
    olvasott_[kod] = uj;
}

void IniFajl::irEgesz(const std::string& szakasz, const std::string& kulcs, long ertek) {
    irSzoveg(szakasz, kulcs, std::to_string(ertek));
}

void IniFajl::irLogikai(const std::string& szakasz, const std::string& kulcs, bool ertek) {
    irSzoveg(szakasz, kulcs, ertek ? "1" : "0");
}

std::string IniFajl::szoveg() const {
    std::string ki;
    for (const auto& s : sorok_) {
        ki += s.szoveg;
        ki += s.vege;
    }
    return ki;
}

void IniFajl::mentes(const std::filesystem::path& fajl) const { fajlIrasAtomikus(fajl, szoveg()); }

} // namespace vod
