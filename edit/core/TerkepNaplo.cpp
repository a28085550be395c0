#include "edit/core/TerkepNaplo.h"

#include "model/Fajl.h"
#include "model/Hiba.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstring>

namespace vod {

namespace {

constexpr char NaploJel[8] = {'V', 'O', 'D', 'N', 'A', 'P', 'L', 'O'};
constexpr std::uint32_t NaploVerzio = 1;
constexpr std::size_t MentesHossz = 24;

std::uint64_t keveres(std::uint64_t h) {
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return h;
}

// Eight bytes as a little-endian number, in one load on the systems the program runs on.
std::uint64_t szo(const unsigned char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    if constexpr (std::endian::native == std::endian::big) {
        std::uint64_t r = 0;
        for (int i = 0; i < 8; ++i) r |= ((w >> (8 * i)) & 0xFF) << (8 * (7 - i));
        w = r;
    }
    return w;
}

void szamKi(std::string& ki, std::uint64_t v, int bajtok) {
    for (int i = 0; i < bajtok; ++i) ki.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

std::uint64_t szamBe(const unsigned char* p, int bajtok) {
    std::uint64_t v = 0;
    for (int i = bajtok - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

void rekordFej(std::string& ki, std::uint8_t fajta, bool jelzo, std::uint32_t db) {
    ki.push_back(static_cast<char>(fajta));
    ki.push_back(static_cast<char>(jelzo ? 1 : 0));
    ki.push_back('\0');
    ki.push_back('\0');
    szamKi(ki, db, 4);
}

// The checksum covers the record from its first byte (which starts at eleje in ki).
void rekordVeg(std::string& ki, std::size_t eleje) {
    szamKi(ki, NaploHash(ki.data() + eleje, ki.size() - eleje, 0x6e61706c6fULL), 8);
}

void azonositoKi(std::string& ki, const TerkepAzonosito& a) {
    szamKi(ki, a.vanFajl ? 1 : 0, 8);
    szamKi(ki, a.meret, 8);
    szamKi(ki, a.hash, 8);
}

} // namespace

std::uint64_t NaploHash(const void* adat, std::size_t n, std::uint64_t mag) {
    const auto* p = static_cast<const unsigned char*>(adat);
    // Four lanes side by side, so that the 9 MB of a map cost about a millisecond.
    std::uint64_t s[4] = {mag ^ 0x9E3779B97F4A7C15ULL, mag ^ 0xC2B2AE3D27D4EB4FULL, mag ^ 0x165667B19E3779F9ULL,
                          mag ^ 0x27D4EB2F165667C5ULL};
    std::size_t i = 0;
    for (; i + 32 <= n; i += 32)
        for (int k = 0; k < 4; ++k) {
            s[k] ^= szo(p + i + 8 * k) * 0x87c37b91114253d5ULL;
            s[k] = ((s[k] << 31) | (s[k] >> 33)) * 0x4cf5ad432745937fULL;
        }
    std::uint64_t h = keveres(s[0]) ^ (keveres(s[1]) * 3) ^ (keveres(s[2]) * 5) ^ (keveres(s[3]) * 7);
    for (; i < n; ++i) h = (h ^ p[i]) * 0x100000001b3ULL;
    return keveres(h ^ n);
}

TerkepAzonosito FajlAzonosito(const std::filesystem::path& terkepFajl) {
    if (!nevFoglalt(terkepFajl)) return {};
    const std::string b = fajlBeolvasas(terkepFajl);
    return {true, b.size(), NaploHash(b.data(), b.size())};
}

TerkepAzonosito AdatAzonosito(const TerkepAdat& adat) {
    return {true, TerkepBajtok, NaploHash(adat.bajtok(), TerkepBajtok)};
}

std::filesystem::path NaploUtvonal(const std::filesystem::path& terkepFajl) {
    std::filesystem::path p = terkepFajl;
    p += NaploVeg;
    return p;
}

std::filesystem::path ElvetettNaploUtvonal(const std::filesystem::path& terkepFajl) {
    std::filesystem::path p = terkepFajl;
    p += NaploVeg;
    p += ElvetettVeg;
    return p;
}

std::string NaploFejlec(const TerkepAzonosito& a) {
    std::string ki(NaploJel, sizeof NaploJel);
    szamKi(ki, NaploVerzio, 4);
    szamKi(ki, a.vanFajl ? 1 : 0, 4);
    szamKi(ki, a.meret, 8);
    szamKi(ki, a.hash, 8);
    szamKi(ki, NaploHash(ki.data(), ki.size()), 8);
    return ki;
}

void NaploCellaRekord(std::string& ki, const TerkepAdat& adat, const std::uint32_t* helyek, std::size_t db, bool jelzo) {
    const std::size_t eleje = ki.size();
    ki.reserve(eleje + NaploRekordFej + db * NaploCellaHossz + NaploRekordVeg);
    rekordFej(ki, naplo::Cellak, jelzo, static_cast<std::uint32_t>(db));
    const MezoRecord* c = adat.cellak();
    for (std::size_t i = 0; i < db; ++i) {
        szamKi(ki, helyek[i], 4);
        ki.append(reinterpret_cast<const char*>(&c[helyek[i]]), sizeof(MezoRecord));
    }
    rekordVeg(ki, eleje);
}

void NaploTeljesRekordKi(std::string& ki, const TerkepAdat& adat, bool jelzo) {
    const std::size_t eleje = ki.size();
    ki.reserve(eleje + NaploTeljesRekord);
    rekordFej(ki, naplo::Teljes, jelzo, 0);
    ki.append(reinterpret_cast<const char*>(adat.bajtok()), TerkepBajtok);
    rekordVeg(ki, eleje);
}

void NaploMentesRekord(std::string& ki, const TerkepAzonosito& a, bool jelzo) {
    const std::size_t eleje = ki.size();
    rekordFej(ki, naplo::Mentes, jelzo, 0);
    azonositoKi(ki, a);
    rekordVeg(ki, eleje);
}

namespace {

// The record at pos of the journal: its kind, flag, cell count and full length; nothing when
// no whole record with a right checksum starts there (the journal ends there).
struct Rekord {
    std::uint8_t fajta = 0;
    bool jelzo = false;
    std::uint32_t db = 0;
    std::size_t hossz = 0;
    const unsigned char* adat = nullptr; // after the head
};

bool rekordOlvasas(std::string_view n, std::size_t pos, Rekord& r) {
    const std::size_t marad = n.size() - pos;
    if (marad < NaploRekordFej + NaploRekordVeg) return false;
    const auto* p = reinterpret_cast<const unsigned char*>(n.data() + pos);
    r.fajta = p[0];
    if (p[1] > 1 || p[2] != 0 || p[3] != 0) return false;
    r.jelzo = p[1] == 1;
    r.db = static_cast<std::uint32_t>(szamBe(p + 4, 4));
    std::uint64_t tartalom = 0;
    switch (r.fajta) {
    case naplo::Cellak: tartalom = static_cast<std::uint64_t>(r.db) * NaploCellaHossz; break;
    case naplo::Teljes: tartalom = r.db == 0 ? TerkepBajtok : marad; break;
    case naplo::Mentes: tartalom = r.db == 0 ? MentesHossz : marad; break;
    default: return false;
    }
    if (tartalom > marad - NaploRekordFej - NaploRekordVeg) return false;
    r.hossz = NaploRekordFej + static_cast<std::size_t>(tartalom) + NaploRekordVeg;
    const std::uint64_t osszeg = szamBe(p + r.hossz - NaploRekordVeg, 8);
    if (osszeg != NaploHash(p, r.hossz - NaploRekordVeg, 0x6e61706c6fULL)) return false;
    r.adat = p + NaploRekordFej;
    return true;
}

TerkepAzonosito azonositoBe(const unsigned char* p) {
    return {szamBe(p, 8) == 1, szamBe(p + 8, 8), szamBe(p + 16, 8)};
}

} // namespace

NaploOlvasas NaploVisszajatszas(std::string_view n, const TerkepAzonosito& fajl, TerkepAdat& adat) {
    NaploOlvasas e;
    auto hibas = [&](std::string ok) {
        e.allapot = NaploOlvasas::Allapot::Hibas;
        e.ok = std::move(ok);
        return e;
    };
    if (n.size() > NaploKorlat) return hibas("nagyobb, mint amekkora napló lehet");
    // A new journal is created empty and gets its header with its first record: a stop
    // between the two, or before the write's first bytes reached the file (a loaded machine
    // stretches both), leaves it empty, holding no change. (A write cut by a stop keeps whole
    // pages, so a header cut short is not one the program left.)
    if (n.empty()) return e;
    if (n.size() < NaploFejlecHossz) return hibas("a fejléce csonka");
    const auto* f = reinterpret_cast<const unsigned char*>(n.data());
    if (std::memcmp(f, NaploJel, sizeof NaploJel) != 0 || szamBe(f + 8, 4) != NaploVerzio ||
        szamBe(f + 32, 8) != NaploHash(f, 32) || szamBe(f + 12, 4) > 1)
        return hibas("a fejléce hibás, nem a program naplója");
    const TerkepAzonosito fejlec{szamBe(f + 12, 4) == 1, szamBe(f + 16, 8), szamBe(f + 24, 8)};

    // First the whole journal is checked, so that nothing is applied from a broken one: where
    // the replay starts, where the whole records end, the flag of the last.
    bool vanKezdet = fejlec == fajl;
    std::size_t kezdet = NaploFejlecHossz;
    std::size_t pos = NaploFejlecHossz;
    Rekord r;
    while (pos < n.size() && rekordOlvasas(n, pos, r)) {
        if (r.fajta == naplo::Cellak)
            for (std::uint32_t i = 0; i < r.db; ++i)
                if (szamBe(r.adat + i * NaploCellaHossz, 4) >= static_cast<std::uint64_t>(Oszlopok) * Sorok)
                    return hibas("egy bejegyzése a térképen kívüli mezőt ír");
        if (r.fajta == naplo::Mentes && azonositoBe(r.adat) == fajl) {
            vanKezdet = true;
            kezdet = pos + r.hossz;
        }
        e.jelzo = r.jelzo;
        pos += r.hossz;
    }
    e.csonka = pos < n.size();
    const std::size_t vege = pos;
    if (!vanKezdet) {
        e.allapot = NaploOlvasas::Allapot::Elter;
        return e;
    }
    MezoRecord* c = adat.cellak();
    for (pos = kezdet; pos < vege; pos += r.hossz) {
        rekordOlvasas(n, pos, r);
        if (r.fajta == naplo::Cellak) {
            for (std::uint32_t i = 0; i < r.db; ++i) {
                const unsigned char* b = r.adat + i * NaploCellaHossz;
                std::memcpy(&c[szamBe(b, 4)], b + 4, sizeof(MezoRecord));
            }
        } else if (r.fajta == naplo::Teljes) {
            std::memcpy(adat.bajtok(), r.adat, TerkepBajtok);
        }
        ++e.rekordok;
    }
    return e;
}

void NaploMentesJegyzese(const std::filesystem::path& terkepFajl, const TerkepAdat& irando) {
    const std::filesystem::path ut = NaploUtvonal(terkepFajl);
    std::string n = fajlBeolvasas(ut, NaploKorlat);
    // Up to the last whole record: a note behind a torn tail would never be read.
    std::size_t vege = std::min(n.size(), NaploFejlecHossz);
    Rekord r;
    if (vege == NaploFejlecHossz)
        while (vege < n.size() && rekordOlvasas(n, vege, r)) vege += r.hossz;
    n.resize(vege);
    std::string jegyzet;
    NaploMentesRekord(jegyzet, AdatAzonosito(irando), true);
    if (n.size() + jegyzet.size() > NaploKorlat) {
        n = NaploFejlec(FajlAzonosito(terkepFajl));
        NaploTeljesRekordKi(n, irando, true);
    }
    n += jegyzet;
    fajlIrasAtomikus(ut, n);
}

NaploOlvasas NaploFajlVisszajatszasa(const std::filesystem::path& naplo, const TerkepAzonosito& fajl, TerkepAdat& adat) {
    NaploOlvasas e;
    auto hibas = [&](std::string ok, bool felreteheto) {
        e.allapot = NaploOlvasas::Allapot::Hibas;
        e.ok = std::move(ok);
        e.felreteheto = felreteheto;
        return e;
    };
    switch (fajlFajtaja(naplo)) {
    case FajlFajta::Nincs: e.allapot = NaploOlvasas::Allapot::Nincs; return e;
    case FajlFajta::Mappa: return hibas("mappa, nem napló", false);
    case FajlFajta::Hivatkozas: return hibas("hivatkozás, nem napló", false);
    case FajlFajta::Egyeb: return hibas("nem közönséges fájl (hanem például FIFO vagy eszköz), nem napló", false);
    case FajlFajta::Szabalyos: break;
    }
    std::string bajtok;
    try {
        bajtok = fajlBeolvasas(naplo, NaploKorlat);
    } catch (const TulNagyFajl&) {
        return hibas("nagyobb, mint amekkora napló lehet", true);
    } catch (const VodHiba& h) {
        // The file layer's message names the file itself; only its cause is kept.
        const std::string uzenet = h.what();
        const std::string elotag = utvonalSzoveg(naplo) + ": ";
        return hibas(uzenet.rfind(elotag, 0) == 0 ? uzenet.substr(elotag.size()) : uzenet, true);
    }
    return NaploVisszajatszas(bajtok, fajl, adat);
}

// ---- the writer ----

NaploIro::NaploIro() = default;

NaploIro::~NaploIro() {
    {
        std::lock_guard lk(zar_);
        vege_ = true;
    }
    ebreszto_.notify_all();
    if (szal_.joinable()) szal_.join();
}

void NaploIro::szal() {
    using Ora = std::chrono::steady_clock;
    // The key path never wakes the thread: while a journal is open it looks every few
    // milliseconds, so a record reaches the file at once and a stop loses at most those; after
    // a second without changes it looks less often, and the first change waits a little more.
    constexpr auto Nezes = std::chrono::milliseconds(5);
    constexpr auto RitkaNezes = std::chrono::milliseconds(50);
    Ora::time_point utolsoMunka{};
    constexpr auto SzinkronIdo = std::chrono::milliseconds(900);
    bool szinkronizalatlan = false; // written bytes wait for a sync, since elsoIras
    Ora::time_point elsoIras{};
    std::string ki;
    std::unique_lock lk(zar_);
    for (;;) {
        const bool vanMunka = vanCsere_ || !sor_.empty();
        if (!vanMunka) {
            if (vege_) return;
            // A journal given up needs no sync: it is removed, or was replaced by a synced copy.
            if (!fajl_) szinkronizalatlan = false;
            if (szinkronizalatlan && Ora::now() - elsoIras >= SzinkronIdo && fajl_) {
                std::shared_ptr<HozzafuzoFajl> f = fajl_;
                dolgozik_ = true;
                lk.unlock();
                std::string hiba;
                try {
                    f->szinkron();
                } catch (const VodHiba& h) {
                    hiba = h.what();
                }
                f.reset();
                lk.lock();
                dolgozik_ = false;
                kesz_.notify_all();
                szinkronizalatlan = false;
                if (!hiba.empty()) {
                    szalHiba_ = hiba;
                    vanSzalHiba_ = true;
                    fajl_.reset();
                }
                continue;
            }
            if (!fajl_ && !szinkronizalatlan) ebreszto_.wait(lk, [&] { return vege_ || fajl_ || vanCsere_ || !sor_.empty(); });
            else ebreszto_.wait_for(lk, Ora::now() - utolsoMunka < std::chrono::seconds(1) ? Nezes : RitkaNezes);
            continue;
        }
        // Take what is pending and write it without the lock, so the key path can go on.
        utolsoMunka = Ora::now();
        const bool csere = vanCsere_;
        vanCsere_ = false;
        std::string rekordok;
        if (csere) ki.swap(csere_);
        rekordok.swap(sor_);
        // The file being replaced is closed first (Windows replaces no open file).
        std::shared_ptr<HozzafuzoFajl> f = csere ? nullptr : fajl_;
        if (csere) fajl_.reset();
        const std::filesystem::path ut = szalUtvonal_;
        dolgozik_ = true;
        lk.unlock();
        std::string hiba;
        try {
            if (csere) {
                // The journal rewritten as one full copy: the file there replaced whole.
                fajlIrasAtomikus(ut, ki);
                f = std::make_shared<HozzafuzoFajl>(ut, false);
                ki.clear();
            }
            if (f && !rekordok.empty()) f->iras(rekordok.data(), rekordok.size());
        } catch (const VodHiba& h) {
            hiba = h.what();
        }
        // Closed before lezaras may go on (if it was called meanwhile, f is the only holder).
        std::shared_ptr<HozzafuzoFajl> uj = csere && hiba.empty() ? f : nullptr;
        f.reset();
        lk.lock();
        dolgozik_ = false;
        // The written buffer goes back to the key path, so that a full copy a merge writes
        // finds one of its size and costs no fresh allocation.
        rekordok.clear();
        if (rekordok.capacity() > tartalek_.capacity()) tartalek_.swap(rekordok);
        if (uj && szalUtvonal_ == ut) fajl_ = std::move(uj);
        uj.reset();
        if (!hiba.empty()) {
            szalHiba_ = hiba;
            vanSzalHiba_ = true;
            fajl_.reset();
            sor_.clear();
        } else if (!szinkronizalatlan) {
            szinkronizalatlan = true;
            elsoIras = Ora::now();
        }
        kesz_.notify_all();
    }
}

void NaploIro::atadas(bool csere) {
    {
        std::lock_guard lk(zar_);
        if (csere) {
            // What was pending goes into the copy: it need not be written first.
            sor_.clear();
            csere_.swap(puffer_);
            vanCsere_ = true;
        } else if (sor_.empty()) {
            sor_.swap(puffer_);
        } else {
            sor_.append(puffer_);
        }
        puffer_.clear();
        if (tartalek_.capacity() > puffer_.capacity()) puffer_.swap(tartalek_);
    }
    if (!szal_.joinable()) szal_ = std::thread([this] { szal(); });
}

void NaploIro::kezdes(const std::filesystem::path& ut, const TerkepAzonosito& azonosito, const TerkepAdat& adat,
                      const std::vector<std::uint32_t>& elteroHelyek, bool jelzo, bool teljesMasolat) {
    lezaras();
    utvonal_ = ut;
    puffer_ = NaploFejlec(azonosito);
    if (teljesMasolat || !azonosito.vanFajl || elteroHelyek.size() * NaploCellaHossz >= TerkepBajtok)
        NaploTeljesRekordKi(puffer_, adat, jelzo);
    else
        NaploCellaRekord(puffer_, adat, elteroHelyek.data(), elteroHelyek.size(), jelzo);
    const FajlFajta fajta = fajlFajtaja(ut);
    std::shared_ptr<HozzafuzoFajl> f;
    if (fajta == FajlFajta::Nincs) {
        // A new journal gets its header with its first record, in one write: a stop can only
        // cut it (the reader takes it left empty as holding nothing).
        f = std::make_shared<HozzafuzoFajl>(ut, true);
        f->iras(puffer_.data(), puffer_.size());
    } else if (fajta == FajlFajta::Szabalyos) {
        // One standing there (a journal taken over) is replaced whole.
        fajlIrasAtomikus(ut, puffer_);
        f = std::make_shared<HozzafuzoFajl>(ut, false);
    } else {
        fajlHiba(ut, "nem közönséges fájl, ezért nem írható bele a napló");
    }
    meret_ = puffer_.size();
    puffer_.clear();
    {
        std::lock_guard lk(zar_);
        fajl_ = std::move(f);
        szalUtvonal_ = ut;
    }
    nyitva_ = true;
    if (!szal_.joinable()) szal_ = std::thread([this] { szal(); });
    ebreszto_.notify_all();
}

void NaploIro::cellak(const TerkepAdat& adat, const std::uint32_t* helyek, std::size_t db, bool jelzo,
                      const TerkepAzonosito& azonosito) {
    if (!nyitva_) return;
    const bool teljes = db * NaploCellaHossz >= TerkepBajtok;
    const std::size_t hossz = teljes ? NaploTeljesRekord : NaploRekordFej + db * NaploCellaHossz + NaploRekordVeg;
    puffer_.clear();
    if (meret_ + hossz > NaploKorlat) {
        puffer_ = NaploFejlec(azonosito);
        NaploTeljesRekordKi(puffer_, adat, jelzo);
        meret_ = puffer_.size();
        atadas(true);
        return;
    }
    if (teljes) NaploTeljesRekordKi(puffer_, adat, jelzo);
    else NaploCellaRekord(puffer_, adat, helyek, db, jelzo);
    meret_ += puffer_.size();
    atadas(false);
}

void NaploIro::mentes(const TerkepAzonosito& irando, bool jelzo) {
    if (!nyitva_) return;
    puffer_.clear();
    NaploMentesRekord(puffer_, irando, jelzo);
    meret_ += puffer_.size();
    atadas(false);
    // In the file before the map is written: a stop after the save then finds it.
    kiiras();
}

void NaploIro::lezaras() {
    nyitva_ = false;
    {
        std::unique_lock lk(zar_);
        fajl_.reset();
        szalUtvonal_.clear();
        sor_.clear();
        csere_.clear();
        vanCsere_ = false;
        // A write the thread is making ends first, and its file is closed with it.
        kesz_.wait(lk, [&] { return !dolgozik_; });
    }
}

void NaploIro::kiiras() {
    std::unique_lock lk(zar_);
    kesz_.wait(lk, [&] { return (sor_.empty() && !vanCsere_ && !dolgozik_) || !szal_.joinable(); });
}

std::string NaploIro::kesleltetettHiba() {
    // Looked at on every change: the lock only when there is something to take.
    if (!vanSzalHiba_.exchange(false)) return {};
    std::lock_guard lk(zar_);
    std::string h;
    h.swap(szalHiba_);
    nyitva_ = false;
    return h;
}

} // namespace vod
