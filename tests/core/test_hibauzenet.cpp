// A token read from a text file is quoted in the error message, a long one cut to 40
// characters and "…", so a huge line without blanks never gives a message of its own size.

#include "io/SzovegesMentes.h"
#include "io/VhImport.h"
#include "model/Hiba.h"
#include "model/Nevlista.h"

#include "SzovegTesztSeged.h"
#include "tests/core/TesztTerkep.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace vod;
using szovegteszt::irFajl;
using szovegteszt::Mappa;
using testing::HasSubstr;

namespace {

// "abcdefghiá" over and over (cp1250), n characters of it.
std::string token(std::size_t n) {
    std::string s;
    while (s.size() < n) s += "abcdefghi\xE1";
    s.resize(n);
    return s;
}

// The same ten characters in UTF-8.
std::string tizUtf8(int szer) {
    std::string s;
    for (int i = 0; i < szer; ++i) s += "abcdefghi\xC3\xA1";
    return s;
}

struct Olvaso {
    const char* nev;
    const char* fajl;
    std::function<void(const Mappa&, const std::string&)> futtatas; // reads token in line 2
};

const Olvaso Olvasok[] = {
    {"vod.txt undump", "vod.txt",
     [](const Mappa& m, const std::string& t) {
         irFajl(m / "vod.txt", "  1   2 TEREP 4\r\n" + t + "   3 TEREP 5\r\n");
         TesztTerkep terkep;
         SzovegesBeolvasas(terkep.adat, m / "vod.txt", terkep.TerkepValtozott);
     }},
    {"vh.txt import", "vh.txt",
     [](const Mappa& m, const std::string& t) {
         irFajl(m / "vod.lst", "1 1 a\r\n");
         irFajl(m / "_qor.csv", "1 a\r\n");
         irFajl(m / "vh.txt", "5 12 E 1\r\n5 " + t + " T 3\r\n");
         TerkepAdat adat;
         VhImport(adat, m.utvonal());
     }},
    {"vod.lst import", "vod.lst",
     [](const Mappa& m, const std::string& t) {
         irFajl(m / "vod.lst", "1 1 a\r\n" + t + " 3 b\r\n");
         irFajl(m / "vh.txt", "5 12 E 1\r\n");
         TerkepAdat adat;
         VhImport(adat, m.utvonal());
     }},
    {"_qor.csv import", "_qor.csv",
     [](const Mappa& m, const std::string& t) {
         irFajl(m / "vod.lst", "1 1 a\r\n");
         irFajl(m / "_qor.csv", "1 a\r\n" + t + " b\r\n");
         irFajl(m / "vh.txt", "5 12 E 1\r\n");
         TerkepAdat adat;
         VhImport(adat, m.utvonal());
     }},
};

} // namespace

TEST(HibaUzenet, ATokenIsQuotedAtMostFortyCharactersLong) {
    const struct {
        std::size_t hossz;
        std::string idezet;
    } esetek[] = {
        {3, "\u201E" "abc" "\u201D"},
        {10, "\u201E" + tizUtf8(1) + "\u201D"},
        {40, "\u201E" + tizUtf8(4) + "\u201D"},
        {41, "\u201E" + tizUtf8(4) + "\u2026\u201D"},
        {5'000'000, "\u201E" + tizUtf8(4) + "\u2026\u201D"},
    };
    for (const auto& o : Olvasok)
        for (const auto& e : esetek) {
            Mappa m;
            try {
                o.futtatas(m, token(e.hossz));
                ADD_FAILURE() << "no error: " << o.nev << ", " << e.hossz;
            } catch (const VodHiba& h) {
                const std::string uzenet = h.what();
                EXPECT_THAT(uzenet, HasSubstr(o.fajl)) << o.nev;
                EXPECT_THAT(uzenet, HasSubstr(", 2. sor: " + e.idezet + " nem érvényes egész szám"))
                    << o.nev << ", " << e.hossz;
                EXPECT_LT(uzenet.size(), (m / o.fajl).string().size() + 120) << o.nev << ", " << e.hossz;
            }
        }
}

TEST(HibaUzenet, TheNameListAtStartQuotesTheNumberItReads) {
    // At start the name list reads at most 32 characters as a number.
    Mappa m;
    irFajl(m / "vod.lst", "1 1 a\r\n" + token(5'000'000) + " 3 b\r\n");
    Nevlista lista;
    try {
        NevlistaBetoltese(lista, m / "vod.lst");
        ADD_FAILURE() << "no error";
    } catch (const VodHiba& h) {
        EXPECT_THAT(h.what(), HasSubstr(", 2. sor: \u201E" + tizUtf8(3) + "ab\u201D nem érvényes"));
    }
}
