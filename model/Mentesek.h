#pragma once
// The rolling backups of the map file: before vod.dat (or vod_classic.dat) is replaced, the
// file being replaced is kept as vod.dat.1, the older ones moving on to .2 ... .N. The map is
// never at risk for it: the backup is a second name of the old file made before the atomic
// replace, so at every moment the old or the new map stands at its name, and a backup that
// cannot be made is reported, never a reason to leave the map unsaved.

#include "model/Terkep.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vod {

// How many backups are kept ([Main] Biztonsagi_mentesek of vod.ini, read with the other
// settings in model/Beallitasok.h); 0 turns them off.
inline constexpr int AlapMentesSzam = 5;
inline constexpr int MaxMentesSzam = 99;

// Backup k of the map file: "<map file>.k".
std::filesystem::path mentesFajl(const std::filesystem::path& terkepFajl, int k);

// The renames that make room for a new backup 1 when n are kept, in the order they are
// done: (n-1 -> n), ..., (1 -> 2). Empty for n below 2.
std::vector<std::pair<int, int>> forgatasiLepesek(int n);

// Keeps the present map file as backup 1, moving the older ones on, when n > 0 and the file
// exists. Nothing moves when backup 1 already holds the file's bytes (a save stopped between
// the backup and its rename left it so): that map is kept once, and no generation is lost.
// Returns a message naming the backup that could not be made (empty when all went well);
// backups beyond the first failure are left as they were.
std::string biztonsagiMentes(const std::filesystem::path& terkepFajl, int n);

// Whether the map file already holds the store: a regular file (a link followed) of exactly
// 9,461,760 bytes, byte for byte the store. A file that cannot be read counts as different.
bool terkepFajlEgyezik(const TerkepAdat& adat, const std::filesystem::path& terkepFajl);

// The atomic save of the store (TerkepMentese) with the backup made between the write of the
// new file and its rename, so a save that fails leaves the backups untouched. A store equal to
// the file (terkepFajlEgyezik) is not written at all and moves no backup: saving the same map
// again must not push real, earlier maps out of the backups. csereElott, when given, is called
// once the new file stands written out, before any backup moves, and only when the file is to
// be replaced: an exception from it leaves the map and its backups as they were and goes on.
// Throws VodHiba when the save fails; returns the backup's message (empty when it was made or
// none was due).
std::string TerkepMenteseMentessel(const TerkepAdat& adat, const std::filesystem::path& terkepFajl, int n,
                                   const std::function<void()>& csereElott = {});

// The count of backups a restore rotates with: room for every backup there is, so that the
// replaced map becomes backup 1 and none is lost, whatever the setting; only with backup 99
// there the one before it takes its place.
int visszatoltesiMentesSzam(const std::filesystem::path& terkepFajl);

struct MentesAdat {
    int szam = 0;           // k of "<map file>.k"
    std::uint64_t meret = 0; // bytes
    std::string ido;        // local date and time of its last change, "2026.12.21. 14:05:09"
};
// The backups there are, by number (gaps left out).
std::vector<MentesAdat> mentesekListaja(const std::filesystem::path& terkepFajl);

// A backup with how far it is from a map: the cells whose bytes differ, or none when the
// backup cannot be read as a map (choosing it to load says why).
struct MentesElteres {
    MentesAdat mentes;
    std::optional<long> elteroMezok;
};
// The backups there are, as mentesekListaja lists them, each compared with terkep; the window
// compares them with the map in memory, vodtool with the map file.
std::vector<MentesElteres> mentesekElteressel(const std::filesystem::path& terkepFajl, const TerkepAdat& terkep);
// The words of the comparison as both show them: "3 mező eltér", or "nem olvasható".
std::string elteresSzoveg(const MentesElteres& m);

// "YYYY.MM.DD. HH:MM:SS" in local time.
std::string helyiIdoSzoveg(std::int64_t masodperc);

} // namespace vod
