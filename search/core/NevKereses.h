#pragma once
// The search by name: which object and region names of the name list contain a typed text,
// case and accents aside, how many cells of the map hold each, and where. The window's name
// search and vodtool's find both ask this one place.

#include "model/Nevlista.h"
#include "model/Terkep.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vod {

// The letter a name match takes a character for: a letter of U+00C0..U+017F with an accent or
// other mark (á, ő, ô, õ, ű, ł, ...) as its base letter in lower case, A..Z and the other
// letters of that range that have a lower case (Æ, Þ, Ŋ, ...) as their lower case; every other
// character as itself.
char32_t NevBetu(char32_t c);

// Whether the name (cp1250 bytes, as the name list keeps it) holds the text (UTF-8) with
// every character taken by NevBetu. An empty text is in every name.
bool NevTartalmazza(std::string_view nevCp1250, std::string_view szovegUtf8);

// Whether the name list holds any name, of an object or of a region: without one there is
// nothing to search by name.
bool NevKeresesLehet(const Nevlista& nevek);

// One row of the name search: an object name (category 1..17) or a region name (category 0).
struct NevSor {
    int kategoria = 0;       // 1..17; 0: a region
    std::uint16_t szam = 0;  // the object's number, or the region's id
    std::string nev;         // cp1250, as in the name list
    std::uint32_t mezok = 0; // the cells of the map holding it, as NevKereso::szamolas counted
    bool taj() const { return kategoria == 0; }
};

// One cell holding one row, as vodtool's find lists it.
struct NevMezo {
    int x = 0, y = 0;
    std::size_t sor = 0; // the row's index in NevKereso::sorok()
};

// The rows of a name list, made once, with the counts of the map they were last counted on.
class NevKereso {
public:
    // The rows in the order of the file: every object name whose number is not 0 (the search
    // takes 0 for any number) and every region name (one named with id 0 holds the cells of no
    // region, as its id says); an entry that repeats an earlier one's category, number and name
    // adds no row.
    explicit NevKereso(const Nevlista& nevek);

    const std::vector<NevSor>& sorok() const { return sorok_; }
    bool ures() const { return sorok_.empty(); }

    // Counts for every row the cells of the map holding it: an object, the cells with a slot of
    // its category and number (the cells the object search finds for them); a region, the
    // cells of its id. One pass over the map, for every row at once.
    void szamolas(const TerkepAdat& adat);

    // The rows whose name holds the text (NevTartalmazza): the most cells first, ties in the
    // order of the file. None for an empty text.
    std::vector<std::size_t> szures(std::string_view szovegUtf8) const;

    // Every cell holding one of the rows given (indices of sorok()), column by column and rows
    // ascending; a cell holding several of them gives one entry each, in the order of the file.
    std::vector<NevMezo> mezok(const TerkepAdat& adat, const std::vector<std::size_t>& sorok) const;

private:
    // The object group (one per category and number among the rows) of a slot; -1 for none.
    std::int32_t csoport(std::uint8_t kategoria, std::uint16_t szam) const;

    std::vector<NevSor> sorok_;
    std::vector<std::string> hajtott_; // each row's name with NevBetu applied, byte for byte
    std::vector<std::int32_t> sorCsoport_; // each object row's group; -1 for a region
    std::vector<std::int32_t> kulcsCsoport_; // (category - 1) * 65536 + number -> group, -1
    std::size_t csoportok_ = 0;
    std::vector<std::size_t> rend_; // the rows, the most cells first, ties in file order
};

// The hits of one row: an object's cells exactly as the object search finds them for its
// category and number, a region's cells by its id; added to the hits of before when plusz.
void NevSorKereses(const TerkepAdat& adat, FlagTerkep& talalat, const NevSor& sor, bool plusz);

} // namespace vod
