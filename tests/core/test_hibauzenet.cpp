// A token read from a text file is quoted in the error message, a long one cut to 40
// characters and "…", so a huge line without blanks never gives a message of its own size.
// The system's errors speak Hungarian too: a text for each cause the file layer meets, the
// number of any other.

#include "io/SzovegesMentes.h"
#include "io/VhImport.h"
#include "model/Fajl.h"
#include "model/Hiba.h"
#include "model/Nevlista.h"

#include "SzovegTesztSeged.h"
#include "tests/core/TesztTerkep.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
// Not in every set of headers (mingw-w64 lacks them).
#ifndef ERROR_DIRECTORY_NOT_SUPPORTED
#define ERROR_DIRECTORY_NOT_SUPPORTED 336L
#endif
#ifndef ERROR_DISK_QUOTA_EXCEEDED
#define ERROR_DISK_QUOTA_EXCEEDED 1295L
#endif
#endif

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
    // At start the name list reads at most 32 characters as a number; the quote shows with "…"
    // that the token goes on beyond them, and only then.
    const struct {
        std::size_t hossz;
        std::string idezet;
    } esetek[] = {
        {32, "\u201E" + tizUtf8(3) + "ab\u201D"},
        {33, "\u201E" + tizUtf8(3) + "ab\u2026\u201D"},
        {5'000'000, "\u201E" + tizUtf8(3) + "ab\u2026\u201D"},
    };
    for (const auto& e : esetek) {
        Mappa m;
        irFajl(m / "vod.lst", "1 1 a\r\n" + token(e.hossz) + " 3 b\r\n");
        Nevlista lista;
        try {
            NevlistaBetoltese(lista, m / "vod.lst");
            ADD_FAILURE() << "no error: " << e.hossz;
        } catch (const VodHiba& h) {
            EXPECT_THAT(h.what(), HasSubstr(", 2. sor: " + e.idezet + " nem érvényes")) << e.hossz;
        }
    }
}

TEST(HibaUzenet, EverySystemErrorOfTheFileLayerHasAHungarianText) {
    const struct {
        int e;
        std::string szoveg;
    } esetek[] = {
        {ENAMETOOLONG, "a fájlnév vagy az elérési út túl hosszú"},
        {KvotaHiba, "elfogyott a felhasználó lemezkvótája"},
        {ELOOP, "túl sok vagy nem követhető szimbolikus hivatkozás"},
        {EMFILE, "túl sok megnyitott fájl"},
        {ENFILE, "túl sok megnyitott fájl a rendszerben"},
        {EIO, "lemezhiba (I/O)"},
        {ENOTDIR, "az elérési út egy része nem mappa"},
        {EISDIR, "ez egy mappa, nem fájl"},
        {ETXTBSY, "a fájlt egy futó program használja"},
        {EBUSY, "a fájl vagy az eszköz foglalt"},
        {EXDEV, "a művelet nem vihető át másik lemezre vagy fájlrendszerre"},
        {ENOMEM, "nincs elég memória"},
        {EFBIG, "a fájl túl nagy (elérte a megengedett legnagyobb fájlméretet)"},
        {EPERM, "nincs hozzáférési jog"},
        {EACCES, "nincs hozzáférési jog"},
        {ENOENT, "a fájl nem létezik"},
        {ENOSPC, "betelt a lemez"},
        {EROFS, "a lemez csak olvasható"},
        {EEXIST, "már van ilyen nevű fájl"},
        // one the file layer never names: its number, never the system's English
        {EDOM, "ismeretlen rendszerhiba (" + std::to_string(EDOM) + ")"},
    };
    for (const auto& e : esetek) {
        EXPECT_EQ(rendszerHibaSzoveg(e.e), e.szoveg) << e.e;
        EXPECT_EQ(hibaKodSzoveg(std::error_code(e.e, std::generic_category())), e.szoveg) << e.e;
    }
}

#ifdef _WIN32
// The system's codes say what their errno counterparts say; one without a counterpart is shown
// with the system's own number.
TEST(HibaUzenet, TheWindowsCodesSpeakAsTheirErrnoCounterparts) {
    const struct {
        DWORD kod;
        int e;
    } esetek[] = {
        {ERROR_FILENAME_EXCED_RANGE, ENAMETOOLONG}, {ERROR_DISK_QUOTA_EXCEEDED, KvotaHiba},
        {ERROR_CANT_RESOLVE_FILENAME, ELOOP},       {ERROR_TOO_MANY_OPEN_FILES, EMFILE},
        {ERROR_SHARING_BUFFER_EXCEEDED, ENFILE},    {ERROR_IO_DEVICE, EIO},
        {ERROR_CRC, EIO},                           {ERROR_DIRECTORY, ENOTDIR},
        {ERROR_DIRECTORY_NOT_SUPPORTED, EISDIR},    {ERROR_USER_MAPPED_FILE, ETXTBSY},
        {ERROR_SHARING_VIOLATION, EBUSY},           {ERROR_BUSY, EBUSY},
        {ERROR_NOT_SAME_DEVICE, EXDEV},             {ERROR_NOT_ENOUGH_MEMORY, ENOMEM},
        {ERROR_OUTOFMEMORY, ENOMEM},                {ERROR_FILE_TOO_LARGE, EFBIG},
        {ERROR_PRIVILEGE_NOT_HELD, EPERM},          {ERROR_ACCESS_DENIED, EACCES},
        {ERROR_DISK_FULL, ENOSPC},                  {ERROR_WRITE_PROTECT, EROFS},
    };
    for (const auto& e : esetek)
        EXPECT_EQ(hibaKodSzoveg(std::error_code(static_cast<int>(e.kod), std::system_category())),
                  rendszerHibaSzoveg(e.e))
            << e.kod;
    EXPECT_EQ(hibaKodSzoveg(std::error_code(ERROR_INVALID_FUNCTION, std::system_category())),
              "ismeretlen rendszerhiba (" + std::to_string(ERROR_INVALID_FUNCTION) + ")");
}
#else
// A real one: a name longer than any the file system takes.
TEST(HibaUzenet, ANameTooLongIsSaidInHungarian) {
    Mappa m;
    try {
        (void)fajlBeolvasas(m / std::string(300, 'x'));
        FAIL() << "a name of 300 bytes must be refused";
    } catch (const VodHiba& h) {
        EXPECT_THAT(h.what(), HasSubstr("nem nyitható meg olvasásra: a fájlnév vagy az elérési út túl hosszú"));
    }
}
#endif
