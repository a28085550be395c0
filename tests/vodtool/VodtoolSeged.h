#pragma once
// What the tests of vodtool's commands share: a program folder beside a working folder, the
// runs in them, small maps written as map files, and comparisons of bytes and of folders that
// say where they part.

#include "Futtatas.h"

#include "model/MezoRecord.h"
#include "model/Terkep.h"
#include "tests/core/TempMappa.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vodtoolteszt {

// The names the tests use, for a file that says "using namespace vodtoolteszt".
using namespace vod;
namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using vodteszt::irFajl;
using vodteszt::olvasFajl;

// A program folder and a separate working folder for the child, both under one temp folder.
struct Helyszin {
    vodteszt::TempMappa gyoker;
    fs::path program = gyoker / "program";
    fs::path munka = gyoker / "munka";
    Helyszin() {
        fs::create_directories(program);
        fs::create_directories(munka);
    }
    // vodtool with exactly these arguments, in the given folder (the working folder by default).
    Futas fut(const std::vector<std::string>& args, const fs::path& mappa = {}) const {
        return vodtoolteszt::programFuttatas(VODTOOL_PROGRAM, args, mappa.empty() ? munka : mappa);
    }
    // The same with "-d <program folder>" in front.
    Futas futD(std::vector<std::string> args) const {
        args.insert(args.begin(), {"-d", program.string()});
        return fut(args);
    }
};

inline ::testing::AssertionResult sikerult(const Futas& f) {
    if (f.inditasiHiba.empty() && f.jelzes == 0 && f.kilepesiKod == 0 && f.hibaKimenet.empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "not a clean success: " << ::testing::PrintToString(f);
}

inline std::string bajtok(const TerkepAdat& adat) {
    return std::string(reinterpret_cast<const char*>(adat.bajtok()), TerkepBajtok);
}

// The first oszlopok columns of the map, as a map file of that width.
inline void terkepIras(const fs::path& fajl, const TerkepAdat& adat, int oszlopok = Oszlopok) {
    irFajl(fajl, std::string_view(reinterpret_cast<const char*>(adat.bajtok()),
                                  static_cast<std::size_t>(oszlopok) * OszlopBajtok));
}

inline TerkepAdat terkepOlvasas(const fs::path& fajl) {
    TerkepAdat adat;
    TerkepBetoltese(adat, fajl);
    return adat;
}

// Byte-for-byte equality that reports where two files part instead of printing megabytes.
inline ::testing::AssertionResult azonosBajtok(const std::string& vart, const std::string& kapott) {
    if (vart == kapott) return ::testing::AssertionSuccess();
    const auto elteres = std::mismatch(vart.begin(), vart.end(), kapott.begin(), kapott.end());
    const std::size_t hol = static_cast<std::size_t>(elteres.first - vart.begin());
    auto hiba = ::testing::AssertionFailure();
    hiba << "expected " << vart.size() << " bytes, got " << kapott.size()
         << "; first difference at byte " << hol;
    if (vart.size() == TerkepBajtok && kapott.size() == TerkepBajtok) {
        const std::size_t cella = hol / sizeof(MezoRecord);
        hiba << " = cell (" << cella / Sorok << ", " << cella % Sorok << "), byte "
             << hol % sizeof(MezoRecord) << " of the record";
    } else {
        hiba << ": expected \"" << vart.substr(hol, 60) << "\", got \"" << kapott.substr(hol, 60)
             << "\"";
    }
    return hiba;
}

// Every file and folder under a folder: relative name -> bytes ("<folder>", "<link>").
using Pillanatkep = std::map<std::string, std::string>;

inline Pillanatkep pillanatkep(const fs::path& mappa) {
    Pillanatkep kep;
    for (auto it = fs::recursive_directory_iterator(mappa); it != fs::recursive_directory_iterator();
         ++it) {
        const fs::directory_entry& e = *it;
        const std::string nev = e.path().lexically_relative(mappa).string();
        // The folder's lock file is the program's own, empty and left in place on purpose.
        if (e.path().filename() == "vod.lock" && fs::is_regular_file(e.symlink_status()) &&
            fs::file_size(e.path()) == 0)
            continue;
        // A link is recorded, never followed: the link-to-itself case has one.
        if (fs::is_symlink(e.symlink_status())) {
            kep[nev] = "<link " + fs::read_symlink(e.path()).string() + ">";
            it.disable_recursion_pending();
        } else if (fs::is_directory(e.symlink_status()))
            kep[nev] = "<folder>";
        else
            kep[nev] = olvasFajl(e.path());
    }
    return kep;
}

// The names that were added, removed or changed.
inline std::vector<std::string> elteresek(const Pillanatkep& elotte, const Pillanatkep& utana) {
    std::vector<std::string> ki;
    for (const auto& [nev, tartalom] : elotte) {
        auto it = utana.find(nev);
        if (it == utana.end()) ki.push_back("removed: " + nev);
        else if (it->second != tartalom) ki.push_back("changed: " + nev);
    }
    for (const auto& [nev, tartalom] : utana)
        if (!elotte.count(nev)) ki.push_back("added: " + nev);
    return ki;
}

inline void objektum(MezoRecord& m, int slot, int kategoria, int szam) {
    m.slotok[slot - 1].kategoria = static_cast<std::uint8_t>(kategoria);
    m.slotok[slot - 1].szam = static_cast<std::uint16_t>(szam);
}

// A handful of cells. The cells (W - 1, 0) of the four merge widths hold terrain 15 with a
// late date, where only the full-width merge overwrites them.
inline TerkepAdat kisTerkep() {
    TerkepAdat adat;
    MezoRecord& a = adat.mezo(0, 0);
    a.terep = 3;
    a.tartalek = 0x5A;
    a.datum = 1200;
    a.ismert = 1;
    objektum(a, 1, 2, 57);
    objektum(a, 2, 4, 499);
    MezoRecord& b = adat.mezo(5, 12);
    b.terep = 3;
    b.datum = 1200;
    b.ismert = 1;
    objektum(b, 1, 2, 57);
    MezoRecord& c = adat.mezo(839, 127);
    c.terep = 7;
    c.datum = 300;
    c.jelolt = 1;
    c.taj = 4;
    objektum(c, 1, 7, 8);
    c.slotok[0].tartalek = 0x11;
    objektum(c, 2, 11, 100);
    objektum(c, 3, 1, 29);
    for (int W : {840, 628, 500, 428}) {
        adat.mezo(W - 1, 0).terep = 15;
        adat.mezo(W - 1, 0).datum = 5000;
    }
    return adat;
}

// Names for two of the objects of kisTerkep; the others are missing from it.
inline constexpr const char* KisNevlista = "2 57 Rozsa\r\n4 499 Haz\r\n";

inline std::vector<std::string> slotok(const MezoRecord& m) {
    std::vector<std::string> v;
    for (const auto& s : m.slotok)
        if (s.kategoria != 0) v.push_back(std::to_string(s.kategoria) + " " + std::to_string(s.szam));
    return v;
}

inline std::size_t sorokSzama(const std::string& s) {
    std::size_t n = 0;
    for (std::size_t p = s.find("\r\n"); p != std::string::npos; p = s.find("\r\n", p + 2)) ++n;
    return n;
}

} // namespace vodtoolteszt
