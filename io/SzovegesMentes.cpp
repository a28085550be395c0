#include "io/SzovegesMentes.h"

#include "io/KimenetPuffer.h"
#include "model/Fajl.h"

#include <string_view>

namespace vod {

namespace {

// The longest line: 7 characters of position, " OBJEKTUM 255 65535", CR LF.
constexpr std::size_t LegHosszabbSor = 7 + 19 + 2;
constexpr std::size_t CellaLegfeljebb = (5 + SlotokSzama) * LegHosszabbSor;

bool uresCella(const MezoRecord& m) {
    if (m.terep || m.datum || m.taj || m.ismert || m.jelolt) return false;
    for (const auto& s : m.slotok)
        if (s.kategoria) return false;
    return true;
}

// The text after the first blank; the whole text when it has none.
std::string_view elsoUresUtan(std::string_view s) {
    auto p = s.find(' ');
    return p == std::string_view::npos ? s : s.substr(p + 1);
}

// A value after a keyword: 0 when it is not a valid integer (empty, trailing blanks, ...).
std::int32_t ertekVagyNulla(std::string_view s) { return egeszSzovegbol(s).value_or(0); }

bool tartalmaz(std::string_view s, std::string_view kulcsszo) {
    return s.find(kulcsszo) != std::string_view::npos;
}

} // namespace

std::string SzovegesKiiras(const TerkepAdat& adat) {
    detail::KimenetPuffer ki;
    for (int x = 0; x < Oszlopok; ++x) {
        for (int y = 0; y < Sorok; ++y) {
            const MezoRecord& m = adat.mezo(x, y);
            if (uresCella(m)) continue;
            ki.hely(CellaLegfeljebb);
            // Column in 3 characters, row in 4: the row field always starts with a blank.
            char fej[16];
            int n = 0;
            auto jobbra = [&](int v, int szel) {
                char d[4];
                int k = 0;
                do {
                    d[k++] = static_cast<char>('0' + v % 10);
                    v /= 10;
                } while (v);
                for (int i = k; i < szel; ++i) fej[n++] = ' ';
                while (k) fej[n++] = d[--k];
            };
            jobbra(x, 3);
            jobbra(y, 4);
            const std::string_view pozicio(fej, static_cast<std::size_t>(n));
            if (m.terep) {
                ki.szoveg(pozicio);
                ki.szoveg(" TEREP ");
                ki.szam(m.terep);
                ki.sorveg();
            }
            if (m.datum) {
                ki.szoveg(pozicio);
                ki.szoveg(" DATUM ");
                ki.szam(m.datum);
                ki.sorveg();
            }
            if (m.taj) {
                ki.szoveg(pozicio);
                ki.szoveg(" TAJ ");
                ki.szam(m.taj);
                ki.sorveg();
            }
            if (m.ismert) {
                ki.szoveg(pozicio);
                ki.szoveg(" ISMERT");
                ki.sorveg();
            }
            if (m.jelolt) {
                ki.szoveg(pozicio);
                ki.szoveg(" JELOLT");
                ki.sorveg();
            }
            for (const auto& s : m.slotok) {
                if (!s.kategoria) continue;
                ki.szoveg(pozicio);
                ki.szoveg(" OBJEKTUM ");
                ki.szam(s.kategoria);
                ki.betu(' ');
                ki.szam(s.szam);
                ki.sorveg();
            }
        }
    }
    return std::move(ki).kesz();
}

void SzovegesMentes(const TerkepAdat& adat, const std::filesystem::path& fajl) {
    fajlIrasAtomikus(fajl, SzovegesKiiras(adat));
}

void SzovegesBeolvasas(Terkep& terkep, const std::filesystem::path& fajl) {
    SzovegOlvaso be(fajl);
    SzovegesBeolvasas(terkep, be);
}

void SzovegesBeolvasas(Terkep& terkep, SzovegOlvaso& be) {
    while (!be.vege()) {
        const std::int32_t x = be.egesz();
        const std::int32_t y = be.egesz();
        const std::string maradek = be.sorMaradek();
        // Such lines never come from the writer; they must not reach outside the store.
        if (!TerkepenBelul(x, y)) continue;
        std::string_view s(maradek);
        if (!s.empty()) s.remove_prefix(1); // the blank in front of the keyword
        MezoRecord& m = terkep.adat.mezo(x, y);
        // The first keyword found decides, in this order.
        if (tartalmaz(s, "TEREP")) {
            m.terep = static_cast<std::uint8_t>(ertekVagyNulla(elsoUresUtan(s)));
        } else if (tartalmaz(s, "DATUM")) {
            m.datum = static_cast<std::uint16_t>(ertekVagyNulla(elsoUresUtan(s)));
        } else if (tartalmaz(s, "ISMERT")) {
            m.ismert = 1;
        } else if (tartalmaz(s, "JELOLT")) {
            m.jelolt = 1;
        } else if (tartalmaz(s, "TAJ")) {
            m.taj = static_cast<std::uint16_t>(ertekVagyNulla(elsoUresUtan(s)));
        } else if (tartalmaz(s, "OBJEKTUM")) {
            std::string_view r = elsoUresUtan(s);
            auto p = r.find(' ');
            std::string_view kategoria = r.substr(0, p);
            std::string_view szam = p == std::string_view::npos ? std::string_view{} : r.substr(p + 1);
            ObjektumFelvetel(terkep, x, y, static_cast<std::uint8_t>(ertekVagyNulla(kategoria)),
                             static_cast<std::uint16_t>(ertekVagyNulla(szam)));
        }
    }
}

} // namespace vod
