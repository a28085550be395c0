#pragma once
// The text dump of the map (vod.txt in the program folder): one line per non-empty field of
// every cell, and the reader that applies such a file on top of the store.

#include "model/SzovegOlvaso.h"
#include "model/Terkep.h"

#include <filesystem>
#include <string>

namespace vod {

// The dump as the bytes of the file: for every cell, column 0..839, row 0..127, the lines
// TEREP, DATUM, TAJ, ISMERT, JELOLT and one OBJEKTUM line per used slot, each with the
// column in 3 and the row in 4 characters in front, CR LF after. An empty map gives "".
std::string SzovegesKiiras(const TerkepAdat& adat);

// Writes the dump into the file (ProgramKonyvtar / SzovegesFajl for the menu command).
// The old file is replaced atomically: a failed write leaves it as it was and throws VodHiba.
void SzovegesMentes(const TerkepAdat& adat, const std::filesystem::path& fajl);

// Applies a dump to the store on top of what is there: terrain, date and region are
// overwritten (low 8/16/16 bits), the known and marked flags only set, objects go into the
// first free slot as ObjektumFelvetel puts them. objektum is set when an object line was
// read (whether or not it found a slot): that alone makes the map count as changed. Lines whose
// column or row lies outside the map are passed over. A missing file throws VodHiba before
// anything changes; a line whose column or row is not an integer throws VodHiba naming the
// file and the line, and the lines before it stay applied.
void SzovegesBeolvasas(TerkepAdat& adat, const std::filesystem::path& fajl, bool& objektum);
// The same over a reader that is already open.
void SzovegesBeolvasas(TerkepAdat& adat, SzovegOlvaso& be, bool& objektum);

} // namespace vod
