// The part of the file layer both systems share: the temporary names and the clean-up's rule,
// the one-step replace, what stands at a name, the bounded read, the message of a folder in use.
// The system calls are in model/platform/.

#include "model/Fajl.h"

#include "model/FajlNevek.h"
#include "model/Hiba.h"
#include "model/Kod.h"
#include "model/Mentesek.h"
#include "model/Terkep.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <type_traits>

namespace vod {

namespace {
constexpr std::string_view IdeiglenesBetuk = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
std::function<std::string()> tesztGenerator;
} // namespace

void detail::ideiglenesNevTesztGenerator(std::function<std::string()> generator) {
    tesztGenerator = std::move(generator);
}

std::string detail::ideiglenesVeletlenResz(std::uint64_t folyamat) {
    if (tesztGenerator) return tesztGenerator();
    // The clock joins in, so that even a system whose random_device is weak gives each
    // process names of its own.
    static std::mt19937_64 gen{std::random_device{}() ^ (folyamat << 32) ^
                               static_cast<std::uint64_t>(
                                   std::chrono::steady_clock::now().time_since_epoch().count())};
    std::uniform_int_distribution<std::size_t> d(0, IdeiglenesBetuk.size() - 1);
    std::string s(IdeiglenesVeletlenHossz, ' ');
    for (char& c : s) c = IdeiglenesBetuk[d(gen)];
    return s;
}

namespace {

// Whether a unit of a name continues a character, so that no cut may fall before it: a UTF-8
// continuation byte (POSIX), the low half of a surrogate pair (Windows).
template <typename Egyseg> bool karakterBelseje(Egyseg e) {
    const auto c = static_cast<std::make_unsigned_t<Egyseg>>(e);
    if constexpr (sizeof(Egyseg) == 1) return (c & 0xC0) == 0x80;
    else return c >= 0xDC00 && c <= 0xDFFF;
}

} // namespace

std::filesystem::path ideiglenesFajlNev(const std::filesystem::path& cel, std::string_view veletlen,
                                        std::size_t hatar) {
    // In the system's own units: bytes on POSIX, UTF-16 units on Windows, as its limit counts.
    using Szoveg = std::filesystem::path::string_type;
    using Egyseg = Szoveg::value_type;
    auto szovegbol = [](std::string_view s) { return Szoveg(s.begin(), s.end()); };
    const Szoveg vege = szovegbol(".") + szovegbol(veletlen) + szovegbol(IdeiglenesJel) + szovegbol(IdeiglenesVege);
    Szoveg nev = cel.filename().native();
    // Room for at least one unit of the name, so that the result keeps the form.
    const std::size_t hely = hatar > vege.size() + 2 ? hatar - vege.size() - 1 : 1;
    if (nev.size() > hely) {
        std::size_t vag = hely;
        while (vag > 1 && karakterBelseje(nev[vag])) --vag;
        nev.resize(vag);
    }
    return Szoveg(1, Egyseg('.')) + nev + vege;
}

bool programFajlNev(std::string_view nev) {
    // Who writes them: the window and vodtool (the maps, vod.ini, vod.txt), vodtool's demo
    // (vod.lst, the fog), missing (vod.lst.err), import (vh_hiba.txt), the backups.
    constexpr std::string_view Nevek[] = {EloTerkepFajl, ClassicTerkepFajl, BeallitasFajl,  SzovegesFajl,
                                          NevlistaFajl,  KodFajl,           HianyzoNevFajl, VhHibaFajl};
    for (std::string_view n : Nevek)
        if (nev == n) return true;
    for (std::string_view terkep : {std::string_view(EloTerkepFajl), std::string_view(ClassicTerkepFajl)}) {
        if (nev.size() <= terkep.size() + 1 || nev.substr(0, terkep.size()) != terkep || nev[terkep.size()] != '.')
            continue;
        const std::string_view szam = nev.substr(terkep.size() + 1);
        int k = 0;
        bool jo = szam.size() <= 2 && szam[0] != '0';
        for (char c : szam) {
            if (c < '0' || c > '9') jo = false;
            else k = k * 10 + (c - '0');
        }
        if (jo && k >= 1 && k <= MaxMentesSzam) return true;
    }
    return false;
}

namespace {

// "<name>.XXXXXX" with a random part the generator could have made: the name, or nothing.
std::optional<std::string_view> nevEsVeletlen(std::string_view s) {
    constexpr std::size_t VeletlenHossz = detail::IdeiglenesVeletlenHossz;
    if (s.size() < 1 + 1 + VeletlenHossz || s[s.size() - VeletlenHossz - 1] != '.') return std::nullopt;
    for (char c : s.substr(s.size() - VeletlenHossz))
        if (IdeiglenesBetuk.find(c) == std::string_view::npos) return std::nullopt;
    return s.substr(0, s.size() - VeletlenHossz - 1);
}

} // namespace

bool ideiglenesNev(std::string_view nev, const std::function<bool(std::string_view)>& sajatFajl) {
    // ".<name>.XXXXXX" + (mark) + ".tmp", with a name of at least one character
    if (nev.size() < 1 + IdeiglenesVege.size() || nev.front() != '.' ||
        nev.substr(nev.size() - IdeiglenesVege.size()) != IdeiglenesVege)
        return false;
    std::string_view elotte = nev.substr(1, nev.size() - 1 - IdeiglenesVege.size());
    const bool jeles = elotte.size() >= IdeiglenesJel.size() &&
                       elotte.substr(elotte.size() - IdeiglenesJel.size()) == IdeiglenesJel;
    if (jeles) elotte.remove_suffix(IdeiglenesJel.size());
    const auto sajat = nevEsVeletlen(elotte);
    return sajat && (jeles || (sajatFajl && sajatFajl(*sajat)));
}

bool ideiglenesNev(std::string_view nev) { return ideiglenesNev(nev, programFajlNev); }

void ideiglenesekTorlese(const std::filesystem::path& mappa) {
    detail::ideiglenesekTorleseMappaban(mappa, [](std::string_view nev) { return ideiglenesNev(nev); });
    // A map file that is a link has its temporaries beside the file the link names; a killed
    // save leaves them there.
    for (const char* terkep : {EloTerkepFajl, ClassicTerkepFajl}) {
        const std::filesystem::path fajl = mappa / terkep;
        std::filesystem::path cel;
        try {
            cel = detail::irasCelja(fajl);
        } catch (const VodHiba&) {
            continue; // a link that leads nowhere has no temporaries either; its save says why
        }
        if (cel == fajl) continue;
        const std::string celNev = utvonalSzoveg(cel.filename());
        std::filesystem::path celMappa = cel.parent_path();
        if (celMappa.empty()) celMappa = ".";
        detail::ideiglenesekTorleseMappaban(celMappa, [&](std::string_view nev) {
            return ideiglenesNev(nev, [&](std::string_view sajat) { return sajat == celNev; });
        });
    }
}

AtomikusIras::AtomikusIras(const std::filesystem::path& fajl, std::string_view adat)
    : AtomikusIras(fajl, adat.data(), adat.size()) {}

AtomikusIras::AtomikusIras(const std::filesystem::path& fajl, const void* adat, std::size_t n)
    : AtomikusIras(fajl, JogokMintaja{}) {
    iras(adat, n);
    szinkron();
}

AtomikusIras::AtomikusIras(const std::filesystem::path& fajl, std::string_view adat, const std::filesystem::path& minta)
    : AtomikusIras(fajl, JogokMintaja{minta}) {
    iras(adat.data(), adat.size());
    szinkron();
}

AtomikusIras::AtomikusIras(AtomikusIras&& masik) noexcept
    : fajl_(std::move(masik.fajl_)), cel_(std::move(masik.cel_)),
      ideiglenes_(std::move(masik.ideiglenes_)), fd_(masik.fd_), hozzaIrva_(masik.hozzaIrva_) {
    masik.ideiglenes_.clear();
    masik.fd_ = -1;
}

AtomikusIras::~AtomikusIras() { elvetes(); }

void AtomikusIras::hozzaIras(const void* adat, std::size_t n) {
    if (ideiglenes_.empty()) return;
    iras(adat, n);
    hozzaIrva_ = true; // synced by veglegesites(), before the rename
}

AtomikusIras::AtomikusIras(const std::filesystem::path& fajl, const std::function<std::string_view()>& darab)
    : AtomikusIras(fajl, JogokMintaja{}) {
    // An exception from darab() leaves through the destructor, which removes the temporary.
    for (std::string_view d = darab(); !d.empty(); d = darab()) iras(d.data(), d.size());
    szinkron();
}

void fajlIrasAtomikus(const std::filesystem::path& fajl, std::string_view adat) {
    fajlIrasAtomikus(fajl, adat.data(), adat.size());
}

void fajlIrasAtomikus(const std::filesystem::path& fajl, const void* adat, std::size_t n) {
    AtomikusIras(fajl, adat, n).veglegesites();
}

bool nevFoglalt(const std::filesystem::path& fajl) {
    std::error_code ec;
    const auto t = std::filesystem::status(fajl, ec).type();
    return t != std::filesystem::file_type::not_found && t != std::filesystem::file_type::none;
}

void mappaEllenorzes(const std::filesystem::path& mappa) {
    std::error_code ec;
    const auto t = std::filesystem::status(mappa, ec).type();
    if (t == std::filesystem::file_type::not_found) fajlHiba(mappa, "nincs ilyen mappa");
    if (ec) fajlHiba(mappa, "a mappa nem vizsgálható: " + hibaKodSzoveg(ec));
    if (t != std::filesystem::file_type::directory) fajlHiba(mappa, "nem mappa");
}

namespace {
[[noreturn]] void tulNagy(const std::filesystem::path& fajl, const std::string& meret, std::uint64_t legfeljebb) {
    throw TulNagyFajl(utvonalSzoveg(fajl) + ": a fájl " + meret + " bájtos, ilyen fájl legfeljebb " +
                      std::to_string(legfeljebb) + " bájtos lehet, ezért nem olvasom be");
}
} // namespace

std::string detail::egeszFajlOlvasasa(std::uint64_t meret,
                                     const std::function<std::size_t(char* p, std::size_t n)>& olvas) {
    std::string adat;
    std::size_t kesz = 0;
    adat.resize(meret > 0 ? static_cast<std::size_t>(meret) + 1 : 65536);
    for (;;) {
        kesz += olvas(adat.data() + kesz, adat.size() - kesz);
        if (kesz < adat.size()) break;
        adat.resize(adat.size() * 2);
    }
    adat.resize(kesz);
    return adat;
}

std::string fajlBeolvasas(const std::filesystem::path& fajl, std::uint64_t legfeljebb) {
    // Opened first, so that a missing or non-regular file gets the file layer's own message.
    const OlvasoFajl be(fajl);
    const std::optional<FajlAllapot> allapot = fajlAllapot(fajl);
    const std::uint64_t meret = allapot ? allapot->meret : 0;
    if (meret > legfeljebb) tulNagy(fajl, std::to_string(meret), legfeljebb);
    // By the size found, one byte more to see the end; a file that grows meanwhile is read on
    // in larger steps, but never beyond the bound.
    const std::uint64_t plafon = legfeljebb + 1;
    std::string adat(static_cast<std::size_t>(std::min<std::uint64_t>(std::max<std::uint64_t>(meret + 1, 65536), plafon)),
                     '\0');
    std::size_t kesz = 0;
    for (;;) {
        kesz += be.olvasas(kesz, adat.data() + kesz, adat.size() - kesz);
        if (kesz < adat.size()) break;
        if (kesz > legfeljebb) tulNagy(fajl, "több mint " + std::to_string(legfeljebb), legfeljebb);
        adat.resize(static_cast<std::size_t>(std::min<std::uint64_t>(2 * static_cast<std::uint64_t>(adat.size()), plafon)));
    }
    adat.resize(kesz);
    return adat;
}

std::string mappaFoglaltUzenet(const std::filesystem::path& mappa) {
    // By its full path: a "." would not say which folder is held.
    std::error_code ec;
    std::filesystem::path teljes = std::filesystem::absolute(mappa, ec);
    if (ec) teljes = mappa;
    teljes = teljes.lexically_normal();
    if (!teljes.has_filename() && teljes != teljes.root_path()) teljes = teljes.parent_path();
    return utvonalSzoveg(teljes) + ": a mappát most egy másik VOD ablak vagy vodtool használja, ezért nem "
                                  "írok bele semmit";
}

} // namespace vod
