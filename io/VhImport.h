#pragma once
// The import of the game's own map export (vh.txt): rebuilds the terrain and the objects of
// every cell, resolving the game's object codes through the codes of vod.lst and fixed
// tables, reporting the codes it cannot place in vh_hiba.txt, and tidying every cell.

#include "model/MezoRecord.h"
#include "model/SzovegOlvaso.h"
#include "model/Terkep.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace vod {

// The files of one import.
struct VhImportFajlok {
    std::filesystem::path vodLst; // codes and numbers; must exist
    std::filesystem::path qorCsv; // names for the error file; may be missing
    std::filesystem::path vhTxt;  // the game's map records; must exist
    std::filesystem::path vhHiba; // error file, replaced by every import that runs to its end

    // vod.lst, _qor.csv, vh.txt and vh_hiba.txt in the program folder.
    static VhImportFajlok ProgramKonyvtarban(const std::filesystem::path& programKonyvtar);
};

// The import, all or nothing. Every input is read and the new map is built on a copy of the
// store; the new vh_hiba.txt is written beside the old one, then terkepIras (when given)
// writes the new map, then the error list is put in place, and only after that does the
// result go into the store. So the error list never describes a map that was not written.
// On any error (a missing vod.lst or vh.txt, a line whose integers are not numbers, an error
// file or a map that cannot be written) VodHiba is thrown naming the file and the line; when
// it comes before the map is replaced, the store, the map file and vh_hiba.txt stay exactly
// as they were. Dates, marked flags and region ids survive; every cell comes out known.
// An empty fajlok.vhHiba writes no error list (a trial run: nothing on disk changes).
using TerkepIras = std::function<void(const TerkepAdat&)>;
void VhImport(TerkepAdat& adat, const VhImportFajlok& fajlok, const TerkepIras& terkepIras = {});
void VhImport(TerkepAdat& adat, const std::filesystem::path& programKonyvtar,
              const TerkepIras& terkepIras = {});

// What the import makes of its inputs before anything is written: the cells that records of
// vh.txt reached, each tidied, and the bytes of vh_hiba.txt. Every other cell comes out of
// the import with its terrain and objects cleared and its known flag set (an empty cell
// tidied); the work thus grows with the records, not with the map.
struct VhImportEredmeny {
    std::vector<std::uint32_t> helyek;    // the reached cells (x * 128 + y), in the order first reached
    std::vector<std::uint8_t> elert;      // per cell x * 128 + y: 1 when reached
    std::unique_ptr<MezoRecord[]> cellak; // per cell x * 128 + y; only reached cells hold one
    std::string hiba;                     // vh_hiba.txt
};

// The import's reading and computation over texts already open, in the import's order: the
// code list from lst, the name table from qor (nullptr: no _qor.csv), the records of vh.
// The reached cells start from their state in adat, which is only read. Throws VodHiba as
// VhImport does.
VhImportEredmeny VhImportSzamitas(const TerkepAdat& adat, SzovegOlvaso& lst, SzovegOlvaso* qor,
                                  SzovegOlvaso& vh);
// The same into a result of an earlier call, whose blocks are used again (one import after
// the other, as the fuzzer runs them). On VodHiba the result holds nothing usable.
void VhImportSzamitas(const TerkepAdat& adat, SzovegOlvaso& lst, SzovegOlvaso* qor, SzovegOlvaso& vh,
                      VhImportEredmeny& eredmeny);

// Puts a computed import into the store: every cell cleared and known, the reached cells
// as computed.
void VhImportAlkalmazas(TerkepAdat& adat, const VhImportEredmeny& eredmeny);

// Tidies one cell after the import: known flag set; altars, rune stones and temples without
// a number dropped beside a numbered one; categories above 17 and temples numbered 10 or
// more dropped; duplicates dropped (the lowest slot stays); slots 1..10 closed up.
void MezoTisztitas(MezoRecord& mezo);

// One line of vod.lst as the import sees it: its first two integers.
struct KodPar {
    std::int32_t kod;
    std::int32_t szam;
};
using KodLista = std::vector<KodPar>;

// Every line of vod.lst in file order, whatever its code; a category 11 pair with a number
// below 100 gets the number 9999, so game codes below 100 never resolve to category 11.
KodLista KodListaBeolvasas(SzovegOlvaso& be);

// Resolves a game object code as a walk over KodLista from its start would: the pairs of
// the categories with record kinds of their own (4, 6, 7, 8, 9, 13, 15) and of 16 are
// passed over, and the first remaining pair whose number is the code decides. Built once
// per import so that a record costs one hash lookup instead of a walk of the list.
class KodIndex {
public:
    explicit KodIndex(const KodLista& lista);
    // The code of the deciding pair (the object's category in its low 8 bits); nothing
    // when no pair has that number or the game code is not above 0.
    std::optional<std::int32_t> keres(std::int32_t jatekKod) const;

private:
    std::unordered_map<std::int32_t, std::int32_t> elsoKod_;
};

} // namespace vod
