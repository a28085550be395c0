#include "model/IniFajl.h"

#include "model/Fajl.h"
#include "model/SzovegOlvaso.h"

#include <algorithm>
#include <cctype>

namespace vod {

namespace {

std::string_view vagas(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

bool egyenlo(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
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
    return szovegbol(fajlBeolvasas(fajl));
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
            ini.sorok_.push_back({t.substr(pos), {}});
            break;
        }
        std::size_t hossz = vege - pos;
        if (hossz > 0 && t[vege - 1] == '\r') --hossz;
        ini.sorok_.push_back({t.substr(pos, hossz), t.substr(pos + hossz, vege + 1 - pos - hossz)});
        pos = vege + 1;
    }
    return ini;
}

// A new line at hely. Appended behind a last line without a line end, it takes over that
// missing end, so the file keeps ending the way it did.
void IniFajl::beszuras(std::size_t hely, std::string szoveg) {
    Sor uj{std::move(szoveg), sorveg_};
    if (hely == sorok_.size() && hely > 0 && sorok_.back().vege.empty()) {
        sorok_.back().vege = sorveg_;
        uj.vege.clear();
    }
    sorok_.insert(sorok_.begin() + static_cast<std::ptrdiff_t>(hely), std::move(uj));
}

std::optional<std::string> IniFajl::ertek(const std::string& szakasz, const std::string& kulcs) const {
    bool benne = false;
    for (const auto& s : sorok_) {
        if (auto nev = szakaszNev(s.szoveg)) {
            benne = egyenlo(*nev, szakasz);
            continue;
        }
        if (!benne) continue;
        if (auto k = kulcsNev(s.szoveg); k && egyenlo(*k, kulcs)) {
            std::string_view v = vagas(std::string_view(s.szoveg).substr(s.szoveg.find('=') + 1));
            if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
                v = v.substr(1, v.size() - 2);
            return std::string(v);
        }
    }
    return std::nullopt;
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
    std::string uj = kulcs + "=" + ertek;
    bool benne = false;
    std::optional<std::size_t> ide; // after the last key line of the section
    for (std::size_t i = 0; i < sorok_.size(); ++i) {
        const std::string& s = sorok_[i].szoveg;
        if (auto nev = szakaszNev(s)) {
            if (benne) break;
            benne = egyenlo(*nev, szakasz);
            if (benne) ide = i + 1;
            continue;
        }
        if (!benne) continue;
        if (auto k = kulcsNev(s)) {
            if (egyenlo(*k, kulcs)) {
                // Keep the key as the file spells it.
                sorok_[i].szoveg = std::string(*k) + "=" + ertek;
                return;
            }
            ide = i + 1;
        } else if (!vagas(s).empty()) {
            ide = i + 1;
        }
    }
    if (ide) {
        beszuras(*ide, std::move(uj));
        return;
    }
    beszuras(sorok_.size(), "[" + szakasz + "]");
    beszuras(sorok_.size(), std::move(uj));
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
