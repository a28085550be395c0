#pragma once
// The recovery journal of the unsaved changes: its format, its writer and its reader.
//
// A journal ("vod.dat.naplo" beside "vod.dat") starts with a header: a mark, a version and the
// identity of the map file it applies to (its size and a hash of its bytes, or "no file"). Then
// come records, each whole in itself: a set of cells with their 88 bytes after a change (or a
// full copy of the store, when that is smaller), the changed flag after it, and a checksum of
// the record's own bytes; or a note that the map is being saved as the bytes of a given identity.
// Replaying the records from the map file's state gives the map as it stood in memory at the
// last whole record. A journal never grows past NaploKorlat: before it would, it is rewritten
// as one full copy; so a larger file is not one the program wrote.

#include "model/Terkep.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace vod {

class HozzafuzoFajl;

// The identity of a map file: "no file", or its size and a hash of its bytes.
struct TerkepAzonosito {
    bool vanFajl = false;
    std::uint64_t meret = 0;
    std::uint64_t hash = 0;
    bool operator==(const TerkepAzonosito&) const = default;
};

// The hash of the identity (and of the records' checksums).
std::uint64_t NaploHash(const void* adat, std::size_t n, std::uint64_t mag = 0);

// Reads the file (a missing name: "no file"). Throws VodHiba when something stands there that
// cannot be read.
TerkepAzonosito FajlAzonosito(const std::filesystem::path& terkepFajl);
// The identity of the bytes a save of the store writes.
TerkepAzonosito AdatAzonosito(const TerkepAdat& adat);

std::filesystem::path NaploUtvonal(const std::filesystem::path& terkepFajl);        // "vod.dat" -> "vod.dat.naplo"
std::filesystem::path ElvetettNaploUtvonal(const std::filesystem::path& terkepFajl); // -> "vod.dat.naplo.elvetett"

// ---- the format ----
inline constexpr std::size_t NaploFejlecHossz = 40;
inline constexpr std::size_t NaploRekordFej = 8;     // kind, flag, two zero bytes, cell count
inline constexpr std::size_t NaploRekordVeg = 8;     // the checksum
inline constexpr std::size_t NaploCellaHossz = 4 + sizeof(MezoRecord);
inline constexpr std::size_t NaploTeljesRekord = NaploRekordFej + TerkepBajtok + NaploRekordVeg;
// The largest journal the program writes: the header and four full copies of the store.
inline constexpr std::uint64_t NaploKorlat = NaploFejlecHossz + 4 * static_cast<std::uint64_t>(NaploTeljesRekord);

namespace naplo {
inline constexpr std::uint8_t Cellak = 1;
inline constexpr std::uint8_t Teljes = 2;
inline constexpr std::uint8_t Mentes = 3;
} // namespace naplo

// The bytes of a header and of the records, as the writer appends them (also for the tests
// and the fuzz seeds, which build journals of their own).
std::string NaploFejlec(const TerkepAzonosito& azonosito);
void NaploCellaRekord(std::string& ki, const TerkepAdat& adat, const std::uint32_t* helyek, std::size_t db, bool jelzo);
void NaploTeljesRekordKi(std::string& ki, const TerkepAdat& adat, bool jelzo);
void NaploMentesRekord(std::string& ki, const TerkepAzonosito& azonosito, bool jelzo);

// ---- the reader ----
struct NaploOlvasas {
    enum class Allapot {
        Alkalmazva, // replayed onto the map (jelzo, csonka, rekordok tell more)
        Elter,      // its identity is not the map file's: nothing applied
        Hibas,      // not a journal of the program: ok says why, nothing applied
        Nincs,      // (NaploFajlVisszajatszasa) no journal at the name
    } allapot = Allapot::Alkalmazva;
    bool felreteheto = true;   // Hibas: a regular file, which may be kept aside
    bool jelzo = false;        // the flag of the last whole record (false: none)
    bool csonka = false;       // a torn tail after the last whole record was left out
    std::size_t rekordok = 0;  // whole records applied
    std::string ok;            // Hibas: the cause, in the program's words
};

// Replays the journal's bytes (at most NaploKorlat of them) onto adat, which holds the map as
// its file holds it, of identity fajl. From the header on, or from the last note of a save
// whose identity is the file's (the save was done, its removal of the journal was not). A
// record cut short or with a wrong checksum ends the journal; an empty journal (stopped before
// its first write) replays nothing. Touches adat only when the result is Alkalmazva.
NaploOlvasas NaploVisszajatszas(std::string_view naplo, const TerkepAzonosito& fajl, TerkepAdat& adat);
// The same for the journal file at naplo: refused (Hibas) when it is a folder, a FIFO or the
// like, a link, larger than NaploKorlat (not read then) or unreadable.
NaploOlvasas NaploFajlVisszajatszasa(const std::filesystem::path& naplo, const TerkepAzonosito& fajl, TerkepAdat& adat);

// ---- the writer ----

// The note of a save written into a journal another run left, before the map replaces its
// file (vodtool's recover; the window's own journal gets it from NaploIro::mentes): the journal
// is replaced atomically by its header and whole records (a torn tail left out, so that the
// note is read) and the note that the map is being saved as irando, the flag set as the window
// sets it. When the note would take the journal past NaploKorlat, the journal becomes the
// header of the map file, one full copy of irando and the note. So a stop before the replace
// leaves a journal that gives irando from the file as it was, and a stop after it one that
// gives the file itself, which needs no question. Throws VodHiba when it cannot be written.
void NaploMentesJegyzese(const std::filesystem::path& terkepFajl, const TerkepAdat& irando);

// Builds the records of one journal file; a thread of its own appends them (each with one
// write, in order, a few milliseconds after its change), rewrites the journal as one full copy
// when it would pass NaploKorlat, and syncs the file about once a second while something is
// unsynced: so the key path never waits for the disk. The start of a journal is written at once
// (its errors throw VodHiba); the thread's errors are kept for kesleltetettHiba, and the thread
// writes nothing more into that journal.
class NaploIro {
public:
    NaploIro();
    ~NaploIro(); // writes what is pending, joins the thread; the file stays
    NaploIro(const NaploIro&) = delete;
    NaploIro& operator=(const NaploIro&) = delete;

    bool nyitva() const { return nyitva_; }
    const std::filesystem::path& utvonal() const { return utvonal_; }
    std::uint64_t meret() const { return meret_; } // with what is still pending

    // Starts a journal at ut: the header of azonosito, then one record that brings the map from
    // that file's state to adat: the cells elteroHelyek (or a full copy when that is smaller,
    // and always when there is no file or teljesMasolat). A free name is created exclusively; a
    // file standing there is replaced atomically.
    void kezdes(const std::filesystem::path& ut, const TerkepAzonosito& azonosito, const TerkepAdat& adat,
                const std::vector<std::uint32_t>& elteroHelyek, bool jelzo, bool teljesMasolat = false);
    // A change: the cells helyek with their bytes in adat now (a full copy when smaller). When
    // the journal would pass NaploKorlat it is rewritten as one full copy from azonosito.
    void cellak(const TerkepAdat& adat, const std::uint32_t* helyek, std::size_t db, bool jelzo,
                const TerkepAzonosito& azonosito);
    void mentes(const TerkepAzonosito& irando, bool jelzo);
    // Stops writing: what is pending is dropped, the file stays, closed when this returns.
    void lezaras();
    // Waits until everything given so far is in the file (or the thread met an error).
    void kiiras();
    // An error the thread met since the last call, or an empty text.
    std::string kesleltetettHiba();

private:
    void atadas(bool csere);
    void szal();

    std::filesystem::path utvonal_;
    bool nyitva_ = false;
    std::uint64_t meret_ = 0;
    std::string puffer_; // the record being built, reused

    // Shared with the thread, under zar_: the file, the bytes to append, a rewrite to make.
    std::mutex zar_;
    std::condition_variable kesz_; // the thread has written what was pending
    std::shared_ptr<HozzafuzoFajl> fajl_;
    std::filesystem::path szalUtvonal_;
    std::string sor_;
    std::string tartalek_; // a written buffer, for the next record
    std::string csere_;
    bool vanCsere_ = false;
    bool dolgozik_ = false; // the thread is writing or syncing without the lock: lezaras waits
    std::string szalHiba_;
    bool vege_ = false;
    std::atomic<bool> vanSzalHiba_{false};
    std::condition_variable ebreszto_;
    std::thread szal_;
};

} // namespace vod
