#pragma once
// The names of the program's files in its folder, in one place: the window, vodtool and vodpng
// read and write them by these names, and the clean-up of what a killed save left knows them.

namespace vod {

// The live map and the Classic map (Ctrl+F6 switches); their backups are "<map>.1" and so on.
inline constexpr const char* EloTerkepFajl = "vod.dat";
inline constexpr const char* ClassicTerkepFajl = "vod_classic.dat";
// The settings: window, view, overview, saved positions, icon filters, backups kept.
inline constexpr const char* BeallitasFajl = "vod.ini";
// The name list of objects and regions (cp1250 text).
inline constexpr const char* NevlistaFajl = "vod.lst";
// The fog of the Plane of Life.
inline constexpr const char* KodFajl = "vod_eletsik_kod.dat";
// The folder's lock, held by the one writer.
inline constexpr const char* ZarFajl = "vod.lock";
// The text dump and the per-cell listing, in the program folder.
inline constexpr const char* SzovegesFajl = "vod.txt";
// The checks' files, written into the current folder: the listing in the game's own coding
// and the objects without a name in the name list.
inline constexpr const char* JatekKodosFajl = "vod.txt";
inline constexpr const char* HianyzoNevFajl = "vod.lst.err";
// The game map import: the game's export, its list of creatures, and the lines it could not use.
inline constexpr const char* VhFajl = "vh.txt";
inline constexpr const char* QorFajl = "_qor.csv";
inline constexpr const char* VhHibaFajl = "vh_hiba.txt";
// The name the picture-save dialog offers.
inline constexpr const char* KepFajl = "vod.png";
// Beside a map: the journal of its unsaved changes ("vod.dat.naplo"), and a journal kept aside
// ("vod.dat.naplo.elvetett").
inline constexpr const char* NaploVeg = ".naplo";
inline constexpr const char* ElvetettVeg = ".elvetett";

} // namespace vod
