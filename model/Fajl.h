#pragma once
// The file layer: every call of the operating system the core makes goes through here
// (whole-file reads, atomic replace with sync, the program folder's lock, the cleanup of
// temporary files, the command line, the local time). Everything above it speaks in paths
// and bytes and VodHiba.
// model/Fajl.cpp holds what both systems share; model/platform/Fajl_posix.cpp and
// Fajl_windows.cpp the calls of each, one of them chosen at build time.

#include "model/FajlNevek.h"

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace vod {

// True when something other than a folder stands at that name. A FIFO, a device or a socket
// counts as there, so that its reader refuses it with a message instead of it being taken for
// a missing file (and, for the map, replaced at close).
bool fajlLetezik(const std::filesystem::path& fajl);

// True when anything stands at that name, a folder too (a symbolic link is followed, so a
// link to nothing counts as free). The map's name is judged so: only a free name is "no map",
// a folder there is refused like a FIFO.
bool nevFoglalt(const std::filesystem::path& fajl);

// Throws VodHiba when the folder a program works on is not there ("<folder>: nincs ilyen
// mappa"), is something else ("<folder>: nem mappa") or cannot be looked at (with the cause).
void mappaEllenorzes(const std::filesystem::path& mappa);

// The whole file as bytes. Throws VodHiba when it cannot be opened or read, or when it is
// not a regular file (a FIFO is refused without waiting for a writer).
std::string fajlBeolvasas(const std::filesystem::path& fajl);

// The same for a file that can be no longer than legfeljebb bytes: a larger one is refused
// before anything is read, with TulNagyFajl naming it and its size, and a file that grows
// while it is read is never read past the bound. So no input costs more memory than its bound.
std::string fajlBeolvasas(const std::filesystem::path& fajl, std::uint64_t legfeljebb);

// Reads up to n bytes from the start of the file into buf and returns how many were read.
// Throws VodHiba when the file cannot be opened or read, or is not a regular file.
std::size_t fajlElejeOlvasas(const std::filesystem::path& fajl, void* buf, std::size_t n);
// The same when the file holds at least n bytes, so that a store can be read into in place;
// a shorter file is not read at all (buf stays as it was) and its size is returned.
std::size_t fajlElejeOlvasasHaTeljes(const std::filesystem::path& fajl, void* buf, std::size_t n);

// A file open for reading (a regular file, refused otherwise as by fajlElejeOlvasas) whose
// parts can be read from several threads: each read names its own place in the file. On
// POSIX the reads run side by side; on Windows they take turns.
class OlvasoFajl {
public:
    explicit OlvasoFajl(const std::filesystem::path& fajl);
    ~OlvasoFajl();
    OlvasoFajl(const OlvasoFajl&) = delete;
    OlvasoFajl& operator=(const OlvasoFajl&) = delete;

    // Reads up to n bytes from byte hol of the file into buf and returns how many were read:
    // fewer only where the file ends. Throws VodHiba naming the file.
    std::size_t olvasas(std::uint64_t hol, void* buf, std::size_t n) const;

private:
    std::filesystem::path fajl_;
    std::intptr_t h_; // the system's handle of the open file
};

// A replacement of a file in two steps. The constructor writes the bytes into a temporary
// file of its own (created exclusively, with a fresh name, beside the file that is to be
// replaced; when the target is a symbolic link, beside the file the link names; the name is
// ideiglenesFajlNev's) and flushes it to disk; veglegesites() renames it over the target and
// syncs the folder; elvetes() or the destructor removes it again. Until veglegesites()
// succeeds the target stays byte for byte as it was. The new file keeps the target's
// permission bits. Throws VodHiba naming the target.
class AtomikusIras {
public:
    AtomikusIras(const std::filesystem::path& fajl, const void* adat, std::size_t n);
    AtomikusIras(const std::filesystem::path& fajl, std::string_view adat);
    // The same with the permission bits (on Windows the attributes) of the file minta, a link
    // followed, in place of the target's, from the moment the temporary is made: a copy that
    // stands for that file (a backup of the map) is no less private than it.
    AtomikusIras(const std::filesystem::path& fajl, std::string_view adat, const std::filesystem::path& minta);
    // The bytes in pieces: darab() is called for the next one until it gives an empty one. A
    // big file is so written from a small buffer used again and again. An exception from
    // darab() removes the temporary and passes on.
    AtomikusIras(const std::filesystem::path& fajl, const std::function<std::string_view()>& darab);
    AtomikusIras(AtomikusIras&& masik) noexcept;
    AtomikusIras& operator=(AtomikusIras&&) = delete;
    AtomikusIras(const AtomikusIras&) = delete;
    AtomikusIras& operator=(const AtomikusIras&) = delete;
    ~AtomikusIras();

    // More bytes after those of the constructor, for a file made piece by piece (a picture
    // encoded while it is painted); flushed to disk by veglegesites() before the rename. A
    // failed write removes the temporary and throws VodHiba.
    void hozzaIras(const void* adat, std::size_t n);

    void veglegesites();
    void elvetes();

private:
    // The file whose bits the new file gets; empty: the target's.
    struct JogokMintaja {
        std::filesystem::path fajl;
    };
    AtomikusIras(const std::filesystem::path& fajl, const JogokMintaja& minta);
    void iras(const void* adat, std::size_t n);
    void szinkron();
    std::filesystem::path fajl_;        // the name the caller gave, for messages
    std::filesystem::path cel_;         // the file actually replaced (a link followed)
    std::filesystem::path ideiglenes_;  // empty once committed or discarded
    std::intptr_t fd_ = -1;             // the temporary's descriptor (POSIX) or handle (Windows)
    bool hozzaIrva_ = false;            // bytes were appended after the constructor's flush
};

// Replaces the file with the given bytes in one go (AtomikusIras, committed at once).
void fajlIrasAtomikus(const std::filesystem::path& fajl, std::string_view adat);
void fajlIrasAtomikus(const std::filesystem::path& fajl, const void* adat, std::size_t n);

// ---- the temporaries ----

// A temporary of AtomikusIras is named ".<name>.<six letters or digits>.vod-ideiglenes.tmp",
// <name> being the file name of the file it is to replace. The part before ".tmp" is the
// program's mark, which no other program's file carries by chance; the clean-up removes what
// has it. Earlier versions gave ".<name>.<six letters or digits>.tmp", which other programs'
// files may have too: such a leftover is the program's only when <name> is one of the
// folder's own files.
inline constexpr std::string_view IdeiglenesJel = ".vod-ideiglenes";
inline constexpr std::string_view IdeiglenesVege = ".tmp";
// The longest file name the file systems take (bytes on POSIX, UTF-16 units on Windows).
inline constexpr std::size_t NevHossza = 255;

// The name of a temporary for the file named cel, with the random part veletlen. A <name>
// that would make the whole longer than hatar (the folder's name limit) is cut at the end, at
// a whole character, so that a file whose name is at the limit can still be replaced.
std::filesystem::path ideiglenesFajlNev(const std::filesystem::path& cel, std::string_view veletlen,
                                        std::size_t hatar = NevHossza);

// The files the program itself writes into its folder, by name: the maps and their backups
// ("<map>.1" ... "<map>.99"), vod.ini, the demo's name list and fog, and what the commands
// write (vod.txt, vod.lst.err, vh_hiba.txt).
bool programFajlNev(std::string_view nev);

// The clean-up's one rule: whether a file name is a temporary of this program, that is one
// with the mark, or one in the form of earlier versions whose <name> is one of the folder's
// own files (sajatFajl).
bool ideiglenesNev(std::string_view nev, const std::function<bool(std::string_view)>& sajatFajl);
// The same in a program folder, whose own files are the program's (programFajlNev).
bool ideiglenesNev(std::string_view nev);

// Removes the temporaries (ideiglenesNev) that no running write holds any more (left behind
// by a killed process) in the program folder, and in the folder where the temporaries of a map
// file are made when it is a symbolic link into another folder (there the own file is the
// one the link names). Touches nothing else: no other name, no link, no folder, no temporary
// file another process is still writing.
void ideiglenesekTorlese(const std::filesystem::path& mappa);

// The lock of one program folder: one holder at a time writes its maps and vod.ini. It is a
// lock on the file "vod.lock" in the folder, which is never deleted; the system releases the
// lock when its holder ends, however it ends.
class MappaZar {
public:
    // The lock, or nothing when another process (or another holder in this one) has it.
    // Throws VodHiba when the lock file cannot be made. In a folder nobody can write into
    // (read-only disk) there is nothing to guard, and the lock is given without a file.
    // Without letrehozas (a run that only reads) the lock is taken only through a lock file
    // that is there already; without one it is given without a file and nothing is created.
    static std::optional<MappaZar> megszerzes(const std::filesystem::path& mappa, bool letrehozas = true);

    MappaZar(MappaZar&& masik) noexcept;
    MappaZar& operator=(MappaZar&& masik) noexcept;
    MappaZar(const MappaZar&) = delete;
    MappaZar& operator=(const MappaZar&) = delete;
    ~MappaZar();

private:
    explicit MappaZar(std::intptr_t fd) : fd_(fd) {}
    std::intptr_t fd_ = -1; // descriptor or handle of the lock file; -1: none
};

// The message for a folder whose lock another holder has, naming it by its full path.
std::string mappaFoglaltUzenet(const std::filesystem::path& mappa);

// ---- the recovery journal ----

// What stands at a name, a symbolic link not followed: the journal is read and written only
// when a regular file of its own stands there, never through a link.
enum class FajlFajta { Nincs, Szabalyos, Mappa, Hivatkozas, Egyeb };
FajlFajta fajlFajtaja(const std::filesystem::path& fajl);

// A file written at its end, record by record, and synced apart from the writes (from another
// thread too: iras and szinkron may run at the same time). The constructor creates the file
// (ujFajl: exclusively, the name must be free) or opens one that is there, never through a
// link. Throws VodHiba naming the file.
class HozzafuzoFajl {
public:
    HozzafuzoFajl(const std::filesystem::path& fajl, bool ujFajl);
    ~HozzafuzoFajl();
    HozzafuzoFajl(const HozzafuzoFajl&) = delete;
    HozzafuzoFajl& operator=(const HozzafuzoFajl&) = delete;

    // All n bytes at the end of the file, in one call of the system where it takes them so.
    void iras(const void* adat, std::size_t n);
    // The written bytes on the disk (fdatasync, FlushFileBuffers).
    void szinkron();

private:
    std::filesystem::path fajl_;
    std::intptr_t h_ = -1;
};

// ---- the map's backups ----

// Gives the file forras a second name cel: a hard link, or a copy where the disk or the
// system has no links. A symbolic link at forras is followed (the file it names gets the
// name). The name cel must be free. Throws VodHiba naming cel.
void fajlMasodikNev(const std::filesystem::path& forras, const std::filesystem::path& cel);
// Renames a file; a file standing at the new name is replaced. Throws VodHiba naming hova.
// With minta (the map whose backup is moved), the file first gets minta's permission bits
// where it has others (POSIX), so that no backup is more open than the map it keeps.
void fajlAtnevezes(const std::filesystem::path& honnan, const std::filesystem::path& hova,
                   const std::filesystem::path& minta = {});
// Removes a file, never a folder; a missing name is no error. Throws VodHiba naming it.
void fajlTorles(const std::filesystem::path& fajl);

struct FajlAllapot {
    std::uint64_t meret = 0;     // bytes
    std::int64_t modositas = 0;  // last change, seconds since 1970-01-01 UTC
};
// Size and time of a regular file (a symbolic link followed); nothing for a missing name,
// a folder or anything else.
std::optional<FajlAllapot> fajlAllapot(const std::filesystem::path& fajl);

// The command-line arguments after the program name. On Windows they are read wide from the
// system and given as UTF-8, so that any file name survives; elsewhere they are the bytes given.
std::vector<std::string> programArgumentumok(int argc, char** argv);
// The path an argument of programArgumentumok names.
std::filesystem::path argumentumUtvonal(const std::string& argumentum);

// The local calendar time of a moment (the system's time zone), on every system.
std::tm helyiIdo(std::time_t t);

// The Hungarian text of an error code of the standard library's file routines: an errno value
// (rendszerHibaSzoveg), or on Windows one of the system's error codes, mapped the way the
// file layer maps them.
std::string hibaKodSzoveg(const std::error_code& hiba);

namespace detail {
// The random part of a temporary name, from a generator seeded once per process: six of the
// letters A-Z, a-z and the digits, each drawn alike.
std::string ideiglenesVeletlenResz(std::uint64_t folyamat);
inline constexpr std::size_t IdeiglenesVeletlenHossz = 6;
// The system's part of the clean-up: removes from one folder the names the rule lets go (a
// regular file, not a link) whose lock no write holds.
void ideiglenesekTorleseMappaban(const std::filesystem::path& mappa,
                                 const std::function<bool(std::string_view)>& torolheto);
// The file a write of fajl replaces, as AtomikusIras finds it (links followed).
std::filesystem::path irasCelja(const std::filesystem::path& fajl);
// The whole of an open file whose size the system gave as meret (0 when it gave none), read
// through olvas (up to n bytes into p; how many came, fewer only at the end): one byte more
// than the size to see the end, and a file that grows meanwhile read on in doubling steps.
std::string egeszFajlOlvasasa(std::uint64_t meret, const std::function<std::size_t(char* p, std::size_t n)>& olvas);
// For the tests of the exclusive create only: while set, the given function makes the random
// parts of the temporary names in place of the generator, so that a test can plant a file or
// a link at the very name a write is about to take. An empty function restores the generator.
// Not safe while writes run on other threads.
void ideiglenesNevTesztGenerator(std::function<std::string()> generator);
} // namespace detail

} // namespace vod
