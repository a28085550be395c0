// The file layer on Windows; its twin for POSIX systems is Fajl_posix.cpp. Chosen at build
// time. Paths go to the system as wide strings, so Hungarian folder names work.
//
// What stands for what on this side:
// - exclusive temporary: CreateFileW with CREATE_NEW, shared for nothing but the rename;
//   while its handle is open no cleanup can open (and so remove) it, and a dead writer's
//   handle is closed by the system;
// - flush and replace: FlushFileBuffers, then MoveFileExW with replace and write-through
//   (the system has no separate folder sync);
// - folder lock: LockFileEx on vod.lock, released by the system with the holder's handle;
// - a FIFO, a pipe or a device (CON, NUL, ...) is not a disk file (GetFileType) and is refused.

#include "model/Fajl.h"

#include "model/Hiba.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <cerrno>
#include <system_error>
#include <vector>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <shellapi.h>

// Codes of the system that not every set of headers names (mingw-w64 lacks these).
#ifndef ERROR_DIRECTORY_NOT_SUPPORTED
#define ERROR_DIRECTORY_NOT_SUPPORTED 336L
#endif
#ifndef ERROR_STOPPED_ON_SYMLINK
#define ERROR_STOPPED_ON_SYMLINK 681L
#endif
#ifndef ERROR_DISK_QUOTA_EXCEEDED
#define ERROR_DISK_QUOTA_EXCEEDED 1295L
#endif

namespace vod {

namespace {

// The Hungarian messages are keyed by errno values; the system's codes are mapped onto them,
// so both systems say the same for the same cause. A code without a counterpart is shown with
// its number.
std::optional<int> errnoErtek(DWORD kod) {
    switch (kod) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME: return ENOENT;
    case ERROR_ACCESS_DENIED: return EACCES;
    case ERROR_PRIVILEGE_NOT_HELD: return EPERM;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_BUSY:
    case ERROR_BUSY_DRIVE:
    case ERROR_PATH_BUSY: return EBUSY;
    case ERROR_USER_MAPPED_FILE: return ETXTBSY;
    case ERROR_DIRECTORY: return ENOTDIR;
    case ERROR_DIRECTORY_NOT_SUPPORTED: return EISDIR;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ENOSPC;
    case ERROR_DISK_QUOTA_EXCEEDED: return KvotaHiba;
    case ERROR_WRITE_PROTECT: return EROFS;
    case ERROR_TOO_MANY_OPEN_FILES: return EMFILE;
    case ERROR_SHARING_BUFFER_EXCEEDED: return ENFILE;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return EEXIST;
    case ERROR_FILE_TOO_LARGE: return EFBIG;
    case ERROR_CANT_RESOLVE_FILENAME:
    case ERROR_STOPPED_ON_SYMLINK: return ELOOP;
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_BUFFER_OVERFLOW: return ENAMETOOLONG;
    case ERROR_NOT_SAME_DEVICE: return EXDEV;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
    case ERROR_NO_SYSTEM_RESOURCES: return ENOMEM;
    case ERROR_CRC:
    case ERROR_SEEK:
    case ERROR_SECTOR_NOT_FOUND:
    case ERROR_WRITE_FAULT:
    case ERROR_READ_FAULT:
    case ERROR_GEN_FAILURE:
    case ERROR_IO_DEVICE: return EIO;
    case ERROR_INVALID_NAME: return EINVAL;
    default: return std::nullopt;
    }
}

std::string kodSzoveg(DWORD kod) {
    const auto e = errnoErtek(kod);
    return e ? rendszerHibaSzoveg(*e) : ismeretlenRendszerHiba(kod);
}

[[noreturn]] void ioHiba(const std::filesystem::path& fajl, const std::string& mit, int e) {
    fajlHiba(fajl, mit + ": " + rendszerHibaSzoveg(e));
}

// The same for a code of the system.
[[noreturn]] void kodHiba(const std::filesystem::path& fajl, const std::string& mit, DWORD kod) {
    fajlHiba(fajl, mit + ": " + kodSzoveg(kod));
}

[[noreturn]] void rendszerHiba(const std::filesystem::path& fajl, const std::string& mit) {
    kodHiba(fajl, mit, ::GetLastError());
}

[[noreturn]] void nemSzabalyos(const std::filesystem::path& fajl) {
    fajlHiba(fajl, "nem közönséges fájl (hanem például FIFO vagy eszköz), ezért nem használható");
}

HANDLE handle(std::intptr_t h) { return reinterpret_cast<HANDLE>(h); }
std::intptr_t szam(HANDLE h) { return reinterpret_cast<std::intptr_t>(h); }

struct Handle {
    HANDLE h = INVALID_HANDLE_VALUE;
    ~Handle() {
        if (h != INVALID_HANDLE_VALUE) ::CloseHandle(h);
    }
};

DWORD attributumok(const std::filesystem::path& fajl) { return ::GetFileAttributesW(fajl.c_str()); }

// Opens a file for reading (others may read, write, rename and delete it meanwhile, as on
// POSIX) and makes sure it is a file on a disk.
HANDLE olvasasraNyitas(const std::filesystem::path& fajl) {
    const DWORD a = attributumok(fajl);
    if (a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY))
        ioHiba(fajl, "nem nyitható meg olvasásra", EISDIR);
    HANDLE h = ::CreateFileW(fajl.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                             nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) rendszerHiba(fajl, "nem nyitható meg olvasásra");
    if (::GetFileType(h) != FILE_TYPE_DISK) {
        ::CloseHandle(h);
        nemSzabalyos(fajl);
    }
    return h;
}

std::size_t olvasas(const std::filesystem::path& fajl, HANDLE h, char* p, std::size_t n) {
    std::size_t kesz = 0;
    while (kesz < n) {
        const DWORD kert = static_cast<DWORD>(std::min<std::size_t>(n - kesz, 1u << 30));
        DWORD r = 0;
        if (!::ReadFile(h, p + kesz, kert, &r, nullptr)) rendszerHiba(fajl, "olvasási hiba");
        if (r == 0) break;
        kesz += r;
    }
    return kesz;
}

// The file a name stands for when it is written: a symbolic link is followed (also through
// several links, relative ones from the link's own folder), so the save replaces the file it
// names and the link stays a link.
std::filesystem::path celFajl(const std::filesystem::path& fajl) {
    std::filesystem::path cel = fajl;
    for (int lepes = 0; lepes < 40; ++lepes) {
        const DWORD a = attributumok(cel);
        if (a == INVALID_FILE_ATTRIBUTES || !(a & FILE_ATTRIBUTE_REPARSE_POINT)) return cel;
        std::error_code ec;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(cel, ec))) return cel;
        std::filesystem::path hova = std::filesystem::read_symlink(cel, ec);
        if (ec) fajlHiba(fajl, "a hivatkozás nem olvasható: " + hibaKodSzoveg(ec));
        cel = hova.is_absolute() ? hova : cel.parent_path() / hova;
    }
    ioHiba(fajl, "nem írható", ELOOP);
}

std::filesystem::path mappaja(const std::filesystem::path& fajl) {
    std::filesystem::path m = fajl.parent_path();
    return m.empty() ? std::filesystem::path(".") : m;
}

std::string veletlenResz() { return detail::ideiglenesVeletlenResz(::GetCurrentProcessId()); }

// The attributes a replacement takes over from the file it replaces (the keeping of the
// permission bits on POSIX). A file marked read-only is not replaced at all.
constexpr DWORD AtvettAttributumok =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

} // namespace

bool fajlLetezik(const std::filesystem::path& fajl) {
    const DWORD a = attributumok(fajl);
    return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

std::size_t fajlElejeOlvasas(const std::filesystem::path& fajl, void* buf, std::size_t n) {
    Handle f;
    f.h = olvasasraNyitas(fajl);
    return olvasas(fajl, f.h, static_cast<char*>(buf), n);
}

std::size_t fajlElejeOlvasasHaTeljes(const std::filesystem::path& fajl, void* buf, std::size_t n) {
    Handle f;
    f.h = olvasasraNyitas(fajl);
    LARGE_INTEGER meret{};
    if (!::GetFileSizeEx(f.h, &meret)) rendszerHiba(fajl, "olvasási hiba");
    if (static_cast<std::uint64_t>(meret.QuadPart) < n) return static_cast<std::size_t>(meret.QuadPart);
    return olvasas(fajl, f.h, static_cast<char*>(buf), n);
}

OlvasoFajl::OlvasoFajl(const std::filesystem::path& fajl)
    : fajl_(fajl), h_(reinterpret_cast<std::intptr_t>(olvasasraNyitas(fajl))) {}

OlvasoFajl::~OlvasoFajl() { ::CloseHandle(reinterpret_cast<HANDLE>(h_)); }

std::size_t OlvasoFajl::olvasas(std::uint64_t hol, void* buf, std::size_t n) const {
    // One read at a time: reads of one handle from several threads at once can hang (under
    // wine they do); the merge's threads still do their merging side by side.
    static std::mutex egyszerre;
    const std::lock_guard<std::mutex> zar(egyszerre);
    auto* p = static_cast<char*>(buf);
    std::size_t kesz = 0;
    while (kesz < n) {
        // The place goes with each read, so reads from several threads do not meet.
        OVERLAPPED hely{};
        const std::uint64_t innen = hol + kesz;
        hely.Offset = static_cast<DWORD>(innen);
        hely.OffsetHigh = static_cast<DWORD>(innen >> 32);
        const DWORD kert = static_cast<DWORD>(std::min<std::size_t>(n - kesz, 1u << 30));
        DWORD r = 0;
        if (!::ReadFile(reinterpret_cast<HANDLE>(h_), p + kesz, kert, &r, &hely)) {
            if (::GetLastError() == ERROR_HANDLE_EOF) break;
            rendszerHiba(fajl_, "olvasási hiba");
        }
        if (r == 0) break;
        kesz += r;
    }
    return kesz;
}

std::string fajlBeolvasas(const std::filesystem::path& fajl) {
    Handle f;
    f.h = olvasasraNyitas(fajl);
    LARGE_INTEGER meret{};
    if (!::GetFileSizeEx(f.h, &meret)) rendszerHiba(fajl, "olvasási hiba");
    return detail::egeszFajlOlvasasa(meret.QuadPart > 0 ? static_cast<std::uint64_t>(meret.QuadPart) : 0,
                                     [&](char* p, std::size_t n) { return olvasas(fajl, f.h, p, n); });
}

// ---- atomic replace ----

AtomikusIras::AtomikusIras(const std::filesystem::path& fajl, const JogokMintaja& minta)
    : fajl_(fajl), cel_(celFajl(fajl)) {
    DWORD atvett = 0;
    if (const DWORD a = attributumok(cel_); a != INVALID_FILE_ATTRIBUTES) {
        if (a & FILE_ATTRIBUTE_DIRECTORY) ioHiba(fajl_, "nem írható felül", EISDIR);
        if (a & FILE_ATTRIBUTE_DEVICE) nemSzabalyos(fajl_);
        // Marked read-only means "do not replace" on this system; said before anything is
        // written (the rename would refuse it too, but not every implementation does).
        if (a & FILE_ATTRIBUTE_READONLY) ioHiba(fajl_, "nem írható felül", EACCES);
        atvett = a & AtvettAttributumok;
    }
    if (!minta.fajl.empty())
        if (const DWORD a = attributumok(celFajl(minta.fajl)); a != INVALID_FILE_ATTRIBUTES) atvett = a & AtvettAttributumok;
    const std::filesystem::path mappa = mappaja(cel_);
    for (int proba = 0; fd_ == -1; ++proba) {
        std::filesystem::path nev = mappa / ideiglenesFajlNev(cel_, veletlenResz());
        // Exclusive: a name that exists (a planted file or link) is never opened. Shared only
        // for the rename, so no cleanup can open the file while it is being written.
        HANDLE h = ::CreateFileW(nev.c_str(), GENERIC_WRITE, FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                                 atvett ? atvett : FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE) {
            const DWORD e = ::GetLastError();
            if ((e == ERROR_FILE_EXISTS || e == ERROR_ALREADY_EXISTS) && proba < 100) continue;
            kodHiba(fajl_, "nem írható (az ideiglenes fájl nem hozható létre)", e);
        }
        fd_ = szam(h);
        ideiglenes_ = nev;
    }
}

void AtomikusIras::iras(const void* adat, std::size_t n) {
    const auto* p = static_cast<const char*>(adat);
    std::size_t kesz = 0;
    while (kesz < n) {
        const DWORD kert = static_cast<DWORD>(std::min<std::size_t>(n - kesz, 1u << 30));
        DWORD w = 0;
        if (!::WriteFile(handle(fd_), p + kesz, kert, &w, nullptr)) {
            const DWORD e = ::GetLastError();
            elvetes();
            kodHiba(fajl_, "írási hiba", e);
        }
        kesz += w;
    }
}

void AtomikusIras::szinkron() {
    if (!::FlushFileBuffers(handle(fd_))) {
        const DWORD e = ::GetLastError();
        elvetes();
        kodHiba(fajl_, "írási hiba", e);
    }
}

void AtomikusIras::elvetes() {
    if (ideiglenes_.empty()) return;
    // Closed first: a file with an open handle is only marked for deletion.
    if (fd_ != -1) ::CloseHandle(handle(fd_));
    fd_ = -1;
    ::DeleteFileW(ideiglenes_.c_str());
    ideiglenes_.clear();
}

void AtomikusIras::veglegesites() {
    if (ideiglenes_.empty()) return;
    if (hozzaIrva_) szinkron();
    // The data was flushed before; write-through makes the rename itself durable before the
    // call returns.
    if (!::MoveFileExW(ideiglenes_.c_str(), cel_.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const DWORD e = ::GetLastError();
        elvetes();
        kodHiba(fajl_, "nem írható felül", e);
    }
    ideiglenes_.clear();
    ::CloseHandle(handle(fd_));
    fd_ = -1;
}

std::filesystem::path detail::irasCelja(const std::filesystem::path& fajl) { return celFajl(fajl); }

void detail::ideiglenesekTorleseMappaban(const std::filesystem::path& mappa,
                                         const std::function<bool(std::string_view)>& torolheto) {
    WIN32_FIND_DATAW b{};
    HANDLE keres = ::FindFirstFileW((mappa / L"*").c_str(), &b);
    // A folder that cannot be listed has nothing we could remove.
    if (keres == INVALID_HANDLE_VALUE) return;
    std::vector<std::filesystem::path> jeloltek;
    do {
        if (b.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) continue;
        const std::filesystem::path nev(b.cFileName);
        if (torolheto(utvonalSzoveg(nev))) jeloltek.push_back(mappa / nev);
    } while (::FindNextFileW(keres, &b));
    ::FindClose(keres);
    for (const auto& ut : jeloltek) {
        // Opened for nobody else and deleted when closed: a write in progress holds its
        // handle, so the open fails and the file stays; a link is opened as itself and
        // refused; only the very file opened is removed.
        HANDLE h = ::CreateFileW(ut.c_str(), GENERIC_READ | DELETE, 0, nullptr, OPEN_EXISTING,
                                 FILE_FLAG_DELETE_ON_CLOSE | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        if (h == INVALID_HANDLE_VALUE) continue;
        BY_HANDLE_FILE_INFORMATION info{};
        if (::GetFileType(h) != FILE_TYPE_DISK || !::GetFileInformationByHandle(h, &info) ||
            (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))) {
            // Not ours after all: take the deletion back before the handle goes.
            FILE_DISPOSITION_INFO nem{};
            nem.DeleteFile = FALSE;
            ::SetFileInformationByHandle(h, FileDispositionInfo, &nem, sizeof nem);
        }
        // A temporary that cannot be removed stays; it is harmless and the next start tries again.
        ::CloseHandle(h);
    }
}

std::vector<std::string> programArgumentumok(int, char**) {
    std::vector<std::string> v;
    int n = 0;
    LPWSTR* w = ::CommandLineToArgvW(::GetCommandLineW(), &n);
    if (!w) return v;
    for (int i = 1; i < n; ++i) {
        const std::u8string u = std::filesystem::path(w[i]).u8string();
        v.emplace_back(u.begin(), u.end());
    }
    ::LocalFree(w);
    return v;
}

std::filesystem::path argumentumUtvonal(const std::string& argumentum) {
    return std::filesystem::path(std::u8string(argumentum.begin(), argumentum.end()));
}

std::tm helyiIdo(std::time_t t) {
    std::tm helyi{};
    ::localtime_s(&helyi, &t);
    return helyi;
}

std::string hibaKodSzoveg(const std::error_code& hiba) {
    // The standard library gives the system's codes in its system category, errno values in
    // the generic one.
    if (hiba.category() == std::system_category()) return kodSzoveg(static_cast<DWORD>(hiba.value()));
    return rendszerHibaSzoveg(hiba.value());
}

// ---- the recovery journal ----

FajlFajta fajlFajtaja(const std::filesystem::path& fajl) {
    const DWORD a = attributumok(fajl);
    if (a == INVALID_FILE_ATTRIBUTES) return FajlFajta::Nincs;
    if (a & FILE_ATTRIBUTE_REPARSE_POINT) return FajlFajta::Hivatkozas;
    if (a & FILE_ATTRIBUTE_DIRECTORY) return FajlFajta::Mappa;
    if (a & FILE_ATTRIBUTE_DEVICE) return FajlFajta::Egyeb;
    return FajlFajta::Szabalyos;
}

HozzafuzoFajl::HozzafuzoFajl(const std::filesystem::path& fajl, bool ujFajl) : fajl_(fajl) {
    const DWORD a = attributumok(fajl);
    if (a != INVALID_FILE_ATTRIBUTES && (a & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)))
        nemSzabalyos(fajl);
    // Others may read, rename and delete it meanwhile, as on POSIX.
    HANDLE h = ::CreateFileW(fajl.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                             nullptr, ujFajl ? CREATE_NEW : OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE) rendszerHiba(fajl, "nem írható");
    if (::GetFileType(h) != FILE_TYPE_DISK) {
        ::CloseHandle(h);
        nemSzabalyos(fajl);
    }
    h_ = szam(h);
}

HozzafuzoFajl::~HozzafuzoFajl() {
    if (h_ != -1) ::CloseHandle(handle(h_));
}

void HozzafuzoFajl::iras(const void* adat, std::size_t n) {
    const auto* p = static_cast<const char*>(adat);
    while (n > 0) {
        const DWORD darab = static_cast<DWORD>(std::min<std::size_t>(n, 1u << 30));
        DWORD irt = 0;
        if (!::WriteFile(handle(h_), p, darab, &irt, nullptr)) rendszerHiba(fajl_, "írási hiba");
        p += irt;
        n -= irt;
    }
}

void HozzafuzoFajl::szinkron() {
    if (!::FlushFileBuffers(handle(h_))) rendszerHiba(fajl_, "írási hiba");
}

// ---- the map's backups ----

void fajlMasodikNev(const std::filesystem::path& forras, const std::filesystem::path& cel) {
    const std::filesystem::path valodi = celFajl(forras);
    if (attributumok(cel) != INVALID_FILE_ATTRIBUTES) ioHiba(cel, "nem hozható létre", EEXIST);
    if (::CreateHardLinkW(cel.c_str(), valodi.c_str(), nullptr)) return;
    // A disk without hard links (FAT, some network shares): a copy does as well.
    if (!::CopyFileW(valodi.c_str(), cel.c_str(), TRUE)) rendszerHiba(cel, "nem hozható létre");
}

// The backups have no permission bits to follow the map's here (minta is for POSIX).
void fajlAtnevezes(const std::filesystem::path& honnan, const std::filesystem::path& hova,
                   const std::filesystem::path&) {
    if (!::MoveFileExW(honnan.c_str(), hova.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        rendszerHiba(hova, "nem hozható létre");
}

void fajlTorles(const std::filesystem::path& fajl) {
    const DWORD a = attributumok(fajl);
    if (a == INVALID_FILE_ATTRIBUTES) return;
    if (a & FILE_ATTRIBUTE_DIRECTORY) ioHiba(fajl, "nem törölhető", EISDIR);
    if (!::DeleteFileW(fajl.c_str()) && ::GetLastError() != ERROR_FILE_NOT_FOUND)
        rendszerHiba(fajl, "nem törölhető");
}

std::optional<FajlAllapot> fajlAllapot(const std::filesystem::path& fajl) {
    std::filesystem::path valodi;
    try {
        valodi = celFajl(fajl);
    } catch (const VodHiba&) {
        return std::nullopt;
    }
    WIN32_FILE_ATTRIBUTE_DATA d{};
    if (!::GetFileAttributesExW(valodi.c_str(), GetFileExInfoStandard, &d)) return std::nullopt;
    if (d.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) return std::nullopt;
    const std::uint64_t meret = (static_cast<std::uint64_t>(d.nFileSizeHigh) << 32) | d.nFileSizeLow;
    const std::uint64_t ido =
        (static_cast<std::uint64_t>(d.ftLastWriteTime.dwHighDateTime) << 32) | d.ftLastWriteTime.dwLowDateTime;
    // 100-nanosecond steps since 1601; 11,644,473,600 seconds lie between 1601 and 1970.
    const std::int64_t mp = static_cast<std::int64_t>(ido / 10000000ULL) - 11644473600LL;
    return FajlAllapot{meret, mp};
}

// ---- the folder lock ----

std::optional<MappaZar> MappaZar::megszerzes(const std::filesystem::path& mappa, bool letrehozas) {
    const std::filesystem::path fajl = mappa / ZarFajl;
    const DWORD a = attributumok(fajl);
    if (!letrehozas && a == INVALID_FILE_ATTRIBUTES) return MappaZar(-1);
    // A link in the place of the lock file is refused, as on POSIX.
    if (a != INVALID_FILE_ATTRIBUTES && (a & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)))
        nemSzabalyos(fajl);
    HANDLE h = ::CreateFileW(fajl.c_str(), letrehozas ? GENERIC_READ | GENERIC_WRITE : GENERIC_READ,
                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                             letrehozas ? OPEN_ALWAYS : OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE && !letrehozas && ::GetLastError() == ERROR_FILE_NOT_FOUND) return MappaZar(-1);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD e = ::GetLastError();
        if (e == ERROR_ACCESS_DENIED || e == ERROR_WRITE_PROTECT) {
            h = ::CreateFileW(fajl.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
            if (h == INVALID_HANDLE_VALUE) {
                const DWORD e2 = ::GetLastError();
                if (e2 == ERROR_FILE_NOT_FOUND) return MappaZar(-1);
                kodHiba(fajl, "a mappa zárolófájlja nem hozható létre", e2);
            }
        } else {
            kodHiba(fajl, "a mappa zárolófájlja nem hozható létre", e);
        }
    }
    if (::GetFileType(h) != FILE_TYPE_DISK) {
        ::CloseHandle(h);
        nemSzabalyos(fajl);
    }
    OVERLAPPED ov{};
    if (::LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &ov))
        return MappaZar(szam(h));
    const DWORD e = ::GetLastError();
    ::CloseHandle(h);
    if (e == ERROR_LOCK_VIOLATION || e == ERROR_IO_PENDING) return std::nullopt;
    kodHiba(fajl, "a mappa nem zárolható", e);
}

MappaZar::MappaZar(MappaZar&& masik) noexcept : fd_(masik.fd_) { masik.fd_ = -1; }

MappaZar& MappaZar::operator=(MappaZar&& masik) noexcept {
    if (this != &masik) {
        if (fd_ != -1) ::CloseHandle(handle(fd_));
        fd_ = masik.fd_;
        masik.fd_ = -1;
    }
    return *this;
}

MappaZar::~MappaZar() {
    // Closing the handle releases the lock.
    if (fd_ != -1) ::CloseHandle(handle(fd_));
}

} // namespace vod
