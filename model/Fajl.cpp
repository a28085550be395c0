// The part of the file layer both systems share: the temporary names, the one-step replace,
// what stands at a name, the bounded read, the message of a folder in use. The system calls
// are in model/platform/.

#include "model/Fajl.h"

#include "model/Hiba.h"

#include <algorithm>
#include <chrono>
#include <random>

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

bool ideiglenesNev(std::string_view nev) {
    // ".<name>.XXXXXX.tmp" with a name of at least one character
    constexpr std::string_view Vege = ".tmp";
    constexpr std::size_t VeletlenHossz = detail::IdeiglenesVeletlenHossz;
    if (nev.size() < 1 + 1 + 1 + VeletlenHossz + Vege.size()) return false;
    if (nev.front() != '.' || nev.substr(nev.size() - Vege.size()) != Vege) return false;
    const std::string_view elotte = nev.substr(0, nev.size() - Vege.size());
    const std::string_view veletlen = elotte.substr(elotte.size() - VeletlenHossz);
    if (elotte[elotte.size() - VeletlenHossz - 1] != '.') return false;
    for (char c : veletlen)
        if (IdeiglenesBetuk.find(c) == std::string_view::npos) return false;
    return true;
}

AtomikusIras::AtomikusIras(const std::filesystem::path& fajl, std::string_view adat)
    : AtomikusIras(fajl, adat.data(), adat.size()) {}

AtomikusIras::AtomikusIras(const std::filesystem::path& fajl, const void* adat, std::size_t n)
    : AtomikusIras(fajl) {
    iras(adat, n);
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
    : AtomikusIras(fajl) {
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
    if (ec) fajlHiba(mappa, "a mappa nem vizsgálható: " + rendszerHibaSzoveg(ec.value()));
    if (t != std::filesystem::file_type::directory) fajlHiba(mappa, "nem mappa");
}

namespace {
[[noreturn]] void tulNagy(const std::filesystem::path& fajl, const std::string& meret, std::uint64_t legfeljebb) {
    throw TulNagyFajl(utvonalSzoveg(fajl) + ": a fájl " + meret + " bájtos, ilyen fájl legfeljebb " +
                      std::to_string(legfeljebb) + " bájtos lehet, ezért nem olvasom be");
}
} // namespace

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
    return utvonalSzoveg(mappa) + ": a mappát most egy másik VOD ablak vagy vodtool használja, ezért nem "
                                  "írok bele semmit";
}

} // namespace vod
