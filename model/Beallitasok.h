#pragma once
// The settings of vod.ini as values: every key of [Main], [Vod], [Icons] and [Koord] that the
// program reads or writes, with the default and the limits each has when it is read. The
// window keeps one of these for the whole run (its menu's check marks show it), vodpng and
// vodtool read theirs from the program folder; only the read and the write below know the
// keys. Reading and writing go through the line-keeping IniFajl, so whatever else the file
// holds stays as it is.

#include "model/IniFajl.h"
#include "model/Mentesek.h"
#include "model/MezoRecord.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vod {

// A saved view position of [Koord]: its name as the file's cp1250 bytes and its top-left cell.
struct MentettPozicio {
    std::string nev; // cp1250
    std::uint16_t x = 0, y = 0;
};

// More saved positions than anyone stores by hand; a larger MaxKoord (a damaged or hostile
// file) is read as this many, so the start-up never builds an endless list.
inline constexpr long MaxKoordHatar = 10000;

struct Beallitasok {
    // [Main]: the main window's rectangle as last closed (fitted to a screen only when used).
    int Left = 0, Top = 0, Width = 600, Height = 450;
    bool Maximize = false;
    // Backups kept of the map file, 0..MaxMentesSzam. Read only: set by hand in the file.
    int BiztonsagiMentesek = AlapMentesSzam;
    // [Vod]: the grid position as last closed (the grid keeps it within the map when set).
    int LeftCol = 0, TopRow = 0, Col = 0, Row = 0;
    int NagyTerkepMerete = 1;  // pixels per cell of the overview, 1..3
    bool NagyTerkep = false;   // the overview is shown
    bool KurzorKovetes = false;                 // "Egér követése teljes térképnél"
    bool KurzorVillogas = false;                // "Kurzor villogás"
    bool KeresesnelFeketeTerkep = false;        // "Keresésnél a nagytérkép fekete"
    bool KeresesnelKisterkepNemVillog = false;  // "Keresésnél kistérkép ne villogjon"
    bool RegiTipusuMezokepek = false;           // "Régi típusú mezőképek"
    bool Classic = false;                       // the Classic map file is the one in use
    bool NagyTerkepKor = false;                 // "Nagytérkép az adatok kora szerint"
    int Nagyitas = 100; // the grid's zoom level in per cent: 100, 50, 25 or 12
    // [Icons]: the icon filter tick of each category, index = category 1..17 (0 unused).
    std::array<bool, KategoriakSzama + 1> ikonLathato = mindenIkon();
    // [Koord]: the saved view positions in the order they were stored.
    std::vector<MentettPozicio> poziciok;

    static constexpr std::array<bool, KategoriakSzama + 1> mindenIkon() {
        std::array<bool, KategoriakSzama + 1> a{};
        for (int c = 1; c <= KategoriakSzama; ++c) a[static_cast<std::size_t>(c)] = true;
        return a;
    }
};

// Every value from the file: a missing key, or one that is no number, gives its default;
// NagyTerkepMerete is kept within 1..3, Nagyitas other than 100, 50, 25 or 12 is 100, BiztonsagiMentesek within 0..MaxMentesSzam, the
// positions as PoziciokBeolvasasa reads them.
Beallitasok BeallitasokOlvasasa(const IniFajl& ini);

// Writes what the window writes at its close, in this order: [Main] Width, Height, Left, Top,
// Maximize; [Vod] LeftCol, TopRow, Col, Row, NagyTerkepMerete, NagyTerkep, KurzorKovetes,
// KurzorVillogas, KeresesnelFeketeTerkep, KeresesnelKisterkepNemVillog, RegiTipusuMezokepek,
// Classic, NagyTerkepKor and Nagyitas (each only when not its default or in the file already); [Koord] as PoziciokMentese writes it; [Icons] in category order. Biztonsagi_mentesek
// is not written. Only the lines of these keys change; a key the file lacks goes after the last
// line of its section that is not blank, in this order.
void BeallitasokIrasa(IniFajl& ini, const Beallitasok& b);

// [Main] Biztonsagi_mentesek alone, with its default and limits (for vodtool, which reads no
// other setting).
int mentesSzam(const IniFajl& ini);

// MaxKoord as it is used: 0 for a missing, bad or non-positive value, at most MaxKoordHatar.
long MaxKoordOlvasas(const IniFajl& ini);

// The positions 1 .. MaxKoord; missing keys take their defaults (empty name, 0). Columns and
// rows are cut to 16 bits unsigned, then limited to 839 and 127.
std::vector<MentettPozicio> PoziciokBeolvasasa(const IniFajl& ini);

// MaxKoord and every entry in list order; an empty list writes nothing. A name goes out as
// the window's text of it: a byte the code page leaves undefined is written as '?'.
void PoziciokMentese(IniFajl& ini, const std::vector<MentettPozicio>& lista);

} // namespace vod
