// The rolling backups of the map file.

#include "model/Mentesek.h"

#include "model/Datum.h"
#include "model/Fajl.h"
#include "model/Hiba.h"
#include "model/Valtozasok.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>

namespace vod {

std::filesystem::path mentesFajl(const std::filesystem::path& terkepFajl, int k) {
    std::filesystem::path p = terkepFajl;
    p += "." + std::to_string(k);
    return p;
}

std::vector<std::pair<int, int>> forgatasiLepesek(int n) {
    std::vector<std::pair<int, int>> lepesek;
    for (int k = n - 1; k >= 1; --k) lepesek.emplace_back(k, k + 1);
    return lepesek;
}

namespace {
std::string mentesHiba(const std::string& ok) {
    return "A biztonsági mentés nem készült el (a térkép mentése ettől még megtörténik): " + ok;
}

// Whether two regular files (links followed) hold the same bytes, compared in pieces so that
// it stops at the first difference. A second name of the same file holds the same bytes too,
// so this also finds the link a save made before it was stopped, on every system. A file that
// cannot be read counts as different.
bool fajlokEgyeznek(const std::filesystem::path& a, const std::filesystem::path& b) {
    const auto aa = fajlAllapot(a);
    const auto ba = fajlAllapot(b);
    if (!aa || !ba || aa->meret != ba->meret) return false;
    try {
        constexpr std::size_t Darab = std::size_t{1} << 20;
        std::unique_ptr<unsigned char[]> pa(new unsigned char[Darab]);
        std::unique_ptr<unsigned char[]> pb(new unsigned char[Darab]);
        OlvasoFajl fa(a);
        OlvasoFajl fb(b);
        for (std::uint64_t hol = 0;; hol += Darab) {
            const std::size_t na = fa.olvasas(hol, pa.get(), Darab);
            const std::size_t nb = fb.olvasas(hol, pb.get(), Darab);
            if (na != nb || std::memcmp(pa.get(), pb.get(), na) != 0) return false;
            if (na < Darab) return true;
        }
    } catch (const VodHiba&) {
        return false;
    }
}
} // namespace

std::string biztonsagiMentes(const std::filesystem::path& terkepFajl, int n) {
    if (n <= 0 || !fajlLetezik(terkepFajl)) return {};
    // A save stopped after it made backup 1 and before its rename left the map it was to
    // replace both at its name and as backup 1 (the same file, or a copy where the disk has no
    // links). That map is kept already: another move would push the oldest backup out and keep
    // the same map twice.
    if (fajlokEgyeznek(terkepFajl, mentesFajl(terkepFajl, 1))) return {};
    try {
        // With one backup kept, the old one simply goes; with more, each moves one on, the
        // oldest first, so no rename meets a backup that is still to move.
        if (n == 1) fajlTorles(mentesFajl(terkepFajl, 1));
        for (auto [honnan, hova] : forgatasiLepesek(n)) {
            const auto f = mentesFajl(terkepFajl, honnan);
            // Moved with the map's permission bits: no backup stays more open than the map.
            if (fajlLetezik(f)) fajlAtnevezes(f, mentesFajl(terkepFajl, hova), terkepFajl);
        }
        fajlMasodikNev(terkepFajl, mentesFajl(terkepFajl, 1));
    } catch (const VodHiba& h) {
        return mentesHiba(h.what());
    }
    return {};
}

bool terkepFajlEgyezik(const TerkepAdat& adat, const std::filesystem::path& terkepFajl) {
    const auto allapot = fajlAllapot(terkepFajl);
    if (!allapot || allapot->meret != TerkepBajtok) return false;
    try {
        // In pieces, so that the comparison needs no second store and stops at the first
        // difference.
        constexpr std::size_t Darab = std::size_t{1} << 20;
        std::unique_ptr<unsigned char[]> puffer(new unsigned char[Darab]);
        OlvasoFajl fajl(terkepFajl);
        for (std::size_t hol = 0; hol < TerkepBajtok; hol += Darab) {
            const std::size_t n = std::min(Darab, TerkepBajtok - hol);
            if (fajl.olvasas(hol, puffer.get(), n) != n) return false;
            if (std::memcmp(puffer.get(), adat.bajtok() + hol, n) != 0) return false;
        }
        unsigned char tobb = 0;
        return fajl.olvasas(TerkepBajtok, &tobb, 1) == 0;
    } catch (const VodHiba&) {
        // The comparison only spares a write: a file it cannot read is replaced as before, and
        // the save itself says what goes wrong with it.
        return false;
    }
}

std::string TerkepMenteseMentessel(const TerkepAdat& adat, const std::filesystem::path& terkepFajl, int n,
                                   const std::function<void()>& csereElott) {
    if (terkepFajlEgyezik(adat, terkepFajl)) return {};
    // The new map is written out first: a save that fails there (a full disk) leaves the
    // backups as they were. Only the rename is left after the backup.
    AtomikusIras iras(terkepFajl, adat.bajtok(), TerkepBajtok);
    if (csereElott) csereElott();
    std::string uzenet = biztonsagiMentes(terkepFajl, n);
    iras.veglegesites();
    return uzenet;
}

int visszatoltesiMentesSzam(const std::filesystem::path& terkepFajl) {
    const auto lista = mentesekListaja(terkepFajl);
    const int legnagyobb = lista.empty() ? 0 : lista.back().szam;
    return std::min(legnagyobb + 1, MaxMentesSzam);
}

std::string helyiIdoSzoveg(std::int64_t masodperc) {
    const std::tm helyi = helyiIdo(static_cast<std::time_t>(masodperc));
    char s[64];
    std::snprintf(s, sizeof s, "%04d.%02d.%02d. %02d:%02d:%02d", helyi.tm_year + 1900, helyi.tm_mon + 1,
                  helyi.tm_mday, helyi.tm_hour, helyi.tm_min, helyi.tm_sec);
    return s;
}

std::vector<MentesAdat> mentesekListaja(const std::filesystem::path& terkepFajl) {
    std::vector<MentesAdat> lista;
    for (int k = 1; k <= MaxMentesSzam; ++k)
        if (auto a = fajlAllapot(mentesFajl(terkepFajl, k))) lista.push_back({k, a->meret, helyiIdoSzoveg(a->modositas)});
    return lista;
}

std::vector<MentesElteres> mentesekElteressel(const std::filesystem::path& terkepFajl, const TerkepAdat& terkep) {
    std::vector<MentesElteres> lista;
    // One store serves every backup.
    TerkepAdat mentes;
    for (MentesAdat& m : mentesekListaja(terkepFajl)) {
        MentesElteres e{std::move(m), std::nullopt};
        try {
            TerkepBetoltese(mentes, mentesFajl(terkepFajl, e.mentes.szam));
            e.elteroMezok = TerkepOsszevetes(terkep, mentes).mezok;
        } catch (const VodHiba&) {
            // Said in its line as unreadable; loading it gives the whole message.
        }
        lista.push_back(std::move(e));
    }
    return lista;
}

std::string elteresSzoveg(const MentesElteres& m) {
    return m.elteroMezok ? std::to_string(*m.elteroMezok) + " mező eltér" : "nem olvasható";
}

} // namespace vod
