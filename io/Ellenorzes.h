#pragma once
// The two checks of the map's objects: the listing in the game's own coding (vod.txt) and
// the list of objects without a name in vod.lst (vod.lst.err). Both files go into the
// folder the caller gives, which for the menu commands is the current working folder.

#include "model/Nevlista.h"
#include "model/Terkep.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace vod {

// An object in the game's coding: the record kind letter (T, E, S, O, L, R, C) and the code.
struct JatekKod {
    char tipus;
    std::int32_t kod;
    bool operator==(const JatekKod&) const = default;
};

// The game's coding of one object; nothing when the object gives no line (a category
// without a kind of its own whose code comes out as 0).
std::optional<JatekKod> JatekKodja(std::uint8_t kategoria, std::uint16_t szam);

// One line per used slot, column 0..839, row 0..127, slot 1..20: the column in 3, a blank,
// the row in 3, " <kind> " and the code, CR LF after.
std::string JatekKodosListazas(const TerkepAdat& adat);
// Writes it as kimenetiKonyvtar / JatekKodosFajl (atomically; VodHiba when it cannot).
// An empty folder path means the current working folder.
void JatekKodosListazasMentese(const TerkepAdat& adat,
                               const std::filesystem::path& kimenetiKonyvtar);

// One line per used slot whose category and number have no name (ObjektumNev gives ""),
// in the same order: the category in 3 and the number in 5 characters, CR LF after.
std::string HianyzoNevek(const TerkepAdat& adat, const Nevlista& nevek);
// Writes it as kimenetiKonyvtar / HianyzoNevFajl (atomically; VodHiba when it cannot).
void HianyzoNevekMentese(const TerkepAdat& adat, const Nevlista& nevek,
                         const std::filesystem::path& kimenetiKonyvtar);

} // namespace vod
