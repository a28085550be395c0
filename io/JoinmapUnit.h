#pragma once
// Merging another player's map file into the map that is loaded now: newer terrain,
// missing objects, known flags and region ids flow in; the marked-flag merge takes over
// only the marked cells. The window's File menu and vodtool both call these.

#include "model/Terkep.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace vod {

// The widths of the map files other copies of the program write: 840 (the full map), 628,
// 500, 428.
inline constexpr std::array<int, 4> BeolvasztasiSzelessegek{Oszlopok, 628, 500, 428};
bool BeolvasztasSzelesseg(int W);

// True when (oszlop, sor) is one of the 22 cells where an altar from the source becomes
// a temple.
bool TemplomHely(int oszlop, int sor);

// Merges one source object (kategoria, szam) of a source cell dated forrasDatum into the
// cell (oszlop, sor) of the store. Returns whether it cleared or wrote a slot of that cell.
// Reads the cell's terrain and date as they stand, so call it after the terrain step and
// before the cell's date is raised.
bool ObjektumBeolvasztas(TerkepAdat& adat, int oszlop, int sor, std::uint8_t kategoria,
                         std::uint16_t szam, std::uint16_t forrasDatum);

// Merges the source cell s, standing at (oszlop, sor) of a map file W columns wide, into the
// map's cell d at the same place: its terrain, known flag, region id, objects and date. True
// when the cell's terrain or objects changed. This is the whole rule of one cell: the merge
// of a file below calls it for each of its cells, and nothing else is read (of W only
// whether it is the full width).
bool CellaBeolvasztas(MezoRecord& d, const MezoRecord& s, int oszlop, int sor, int W);

// Merges the first W columns (W x 128 cells, column-major) of the map file into columns
// 0..W-1 of the map. The whole file is read before any cell changes: a missing,
// unreadable or shorter file, or a W not among the widths above, throws VodHiba and
// leaves the map as it was; a longer file's extra bytes are ignored. True when some cell's
// terrain or objects changed: only that makes the map count as changed.
// cellaJelentesek, when given, gets one byte per cell of the map (x * 128 + y): 1 where that
// cell's merge (CellaBeolvasztas) reported a change, 0 elsewhere; the merge's preview takes
// the report of a part of the map from it. Not touched when the merge fails.
bool TerkepBeolvasztas(TerkepAdat& adat, const std::filesystem::path& fajl, int W,
                       std::vector<std::uint8_t>* cellaJelentesek = nullptr);

// The same merge of a source already in memory: its first W x 128 cells (column-major, as a
// map file holds them). The file's merge above reads the file and merges it so. Cannot fail on
// the source's content; a W not among the widths or a source of fewer cells throws
// std::invalid_argument (a caller's mistake: the file's merge tells those apart first).
// The columns are shared out among threads as the file's merge does, one share per core;
// legfeljebbReszek above 0 gives at most that many shares instead (a caller that merges many
// sparse maps in a row, where a thread's start costs more than its share).
bool TerkepBeolvasztas(TerkepAdat& adat, std::span<const MezoRecord> forras, int W,
                       std::vector<std::uint8_t>* cellaJelentesek = nullptr, int legfeljebbReszek = 0);

// The three-way merge of two full-width maps that grew apart from a common ancestor: ours
// (the map) and theirs, with base the map both started from. Cell by cell: a cell theirs
// left as base or made as ours stays ours; a cell only theirs changed becomes theirs whole,
// so a removal travels too; a cell both changed, differently, takes theirs in by the
// full-width merge's cell rule (CellaBeolvasztas), and then the known and the marked flag
// each come from the side that changed it from base, ours when both did. Nothing is a
// conflict, and the result depends only on the three maps. base and theirs hold at least
// 840 x 128 cells (column-major) or std::invalid_argument is thrown. True when some cell of
// ours changed (any byte); cellaJelentesek, when given, gets one byte per cell, 1 where it did.
bool HaromUtasBeolvasztas(TerkepAdat& ours, std::span<const MezoRecord> base,
                          std::span<const MezoRecord> theirs,
                          std::vector<std::uint8_t>* cellaJelentesek = nullptr);

// The same merge of map files: base and theirs read whole (as BeolvasztasiForrasBeolvasasa
// reads them: a missing, unreadable or shorter file throws its VodHiba, a longer one is read
// over its first 9,461,760 bytes) before ours changes; an empty base (0 bytes) is the empty
// map, as git gives it when both sides added the map.
bool HaromUtasBeolvasztas(TerkepAdat& ours, const std::filesystem::path& base, const std::filesystem::path& theirs,
                          std::vector<std::uint8_t>* cellaJelentesek = nullptr);

// The rule of one cell of the three-way merge above: d (ours) becomes the merged cell; true
// when any of its bytes changed.
bool HaromUtasCella(MezoRecord& d, const MezoRecord& base, const MezoRecord& theirs, int oszlop, int sor);

// Takes over the marked flags of a full-width (840-column) map file: a cell marked there
// and unmarked here becomes marked (true when some cell did). Nothing else is used.
// Errors as for TerkepBeolvasztas.
bool JeloltBeolvasztas(TerkepAdat& adat, const std::filesystem::path& fajl);

// Reads a full-width (840-column) map file into the store as the merges read their source:
// a missing, unreadable or shorter file throws the merge's VodHiba (the store then as it was);
// a longer file's extra bytes are ignored.
void BeolvasztasiForrasBeolvasasa(TerkepAdat& forras, const std::filesystem::path& fajl);

} // namespace vod
