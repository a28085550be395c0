// The file layer on POSIX systems (Linux and the like); its twin for Windows is
// Fajl_windows.cpp. Chosen at build time.

#include "model/Fajl.h"

#include "model/Hiba.h"

#include <cerrno>
#include <cstdint>
#include <functional>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vod {

namespace {

[[noreturn]] void ioHiba(const std::filesystem::path& fajl, const std::string& mit, int e) {
    fajlHiba(fajl, mit + ": " + rendszerHibaSzoveg(e));
}

[[noreturn]] void nemSzabalyos(const std::filesystem::path& fajl) {
    fajlHiba(fajl, "nem közönséges fájl (hanem például FIFO vagy eszköz), ezért nem használható");
}

struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

// A write beyond the file size limit (ulimit -f) must fail with EFBIG and our message,
// not kill the process with SIGXFSZ and leave its temporary file behind.
void meretJelzesKikapcsolasa() {
    static const bool kesz = [] {
        std::signal(SIGXFSZ, SIG_IGN);
        return true;
    }();
    (void)kesz;
}

// Opens a file for reading without waiting (a FIFO without a writer would block for
// ever) and makes sure it is a regular file.
int olvasasraNyitas(const std::filesystem::path& fajl) {
    int fd = ::open(fajl.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) ioHiba(fajl, "nem nyitható meg olvasásra", errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        int e = errno;
        ::close(fd);
        ioHiba(fajl, "olvasási hiba", e);
    }
    if (S_ISDIR(st.st_mode)) {
        ::close(fd);
        ioHiba(fajl, "nem nyitható meg olvasásra", EISDIR);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        nemSzabalyos(fajl);
    }
    return fd;
}

std::size_t olvasas(const std::filesystem::path& fajl, int fd, char* p, std::size_t n) {
    std::size_t kesz = 0;
    while (kesz < n) {
        ssize_t r = ::read(fd, p + kesz, n - kesz);
        if (r < 0) {
            if (errno == EINTR) continue;
            ioHiba(fajl, "olvasási hiba", errno);
        }
        if (r == 0) break;
        kesz += static_cast<std::size_t>(r);
    }
    return kesz;
}

// The file a name stands for when it is written: a symbolic link is followed (also through
// several links, relative ones from the link's own folder), so the save replaces the file it
// names and the link stays a link.
std::filesystem::path celFajl(const std::filesystem::path& fajl) {
    std::filesystem::path cel = fajl;
    for (int lepes = 0; lepes < 40; ++lepes) {
        struct stat st {};
        if (::lstat(cel.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return cel;
        std::error_code ec;
        std::filesystem::path hova = std::filesystem::read_symlink(cel, ec);
        if (ec) ioHiba(fajl, "a hivatkozás nem olvasható", ec.value());
        cel = hova.is_absolute() ? hova : cel.parent_path() / hova;
    }
    ioHiba(fajl, "nem írható", ELOOP);
}

std::filesystem::path mappaja(const std::filesystem::path& fajl) {
    std::filesystem::path m = fajl.parent_path();
    return m.empty() ? std::filesystem::path(".") : m;
}

// Makes a rename in the folder durable. A file system that cannot sync folders says so
// with EINVAL; there is nothing more to do then.
int mappaSzinkron(const std::filesystem::path& mappa) {
    int fd = ::open(mappa.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder we may write into but not read cannot be synced by us; the rename stands.
    if (fd < 0) return errno == EACCES ? 0 : errno;
    int e = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return e == EINVAL || e == ENOTSUP ? 0 : e;
}

std::string veletlenResz() { return detail::ideiglenesVeletlenResz(static_cast<std::uint64_t>(::getpid())); }

mode_t ujFajlJogai() {
    mode_t maszk = ::umask(0);
    ::umask(maszk);
    return 0644 & ~maszk;
}

// The longest name the folder's file system takes; the usual 255 where it does not say.
std::size_t nevHatar(const std::filesystem::path& mappa) {
    const long n = ::pathconf(mappa.c_str(), _PC_NAME_MAX);
    return n > 0 ? static_cast<std::size_t>(n) : NevHossza;
}

} // namespace

bool fajlLetezik(const std::filesystem::path& fajl) {
    struct stat st {};
    return ::stat(fajl.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

std::size_t fajlElejeOlvasas(const std::filesystem::path& fajl, void* buf, std::size_t n) {
    Fd f;
    f.fd = olvasasraNyitas(fajl);
    return olvasas(fajl, f.fd, static_cast<char*>(buf), n);
}

std::size_t fajlElejeOlvasasHaTeljes(const std::filesystem::path& fajl, void* buf, std::size_t n) {
    Fd f;
    f.fd = olvasasraNyitas(fajl);
    struct stat st {};
    if (::fstat(f.fd, &st) != 0) ioHiba(fajl, "olvasási hiba", errno);
    if (static_cast<std::uintmax_t>(st.st_size) < n) return static_cast<std::size_t>(st.st_size);
    return olvasas(fajl, f.fd, static_cast<char*>(buf), n);
}

OlvasoFajl::OlvasoFajl(const std::filesystem::path& fajl) : fajl_(fajl), h_(olvasasraNyitas(fajl)) {}

OlvasoFajl::~OlvasoFajl() { ::close(static_cast<int>(h_)); }

std::size_t OlvasoFajl::olvasas(std::uint64_t hol, void* buf, std::size_t n) const {
    auto* p = static_cast<char*>(buf);
    std::size_t kesz = 0;
    while (kesz < n) {
        ssize_t r = ::pread(static_cast<int>(h_), p + kesz, n - kesz, static_cast<off_t>(hol + kesz));
        if (r < 0) {
            if (errno == EINTR) continue;
            ioHiba(fajl_, "olvasási hiba", errno);
        }
        if (r == 0) break;
        kesz += static_cast<std::size_t>(r);
    }
    return kesz;
}

std::string fajlBeolvasas(const std::filesystem::path& fajl) {
    Fd f;
    f.fd = olvasasraNyitas(fajl);
    struct stat st {};
    if (::fstat(f.fd, &st) != 0) ioHiba(fajl, "olvasási hiba", errno);
    return detail::egeszFajlOlvasasa(st.st_size > 0 ? static_cast<std::uint64_t>(st.st_size) : 0,
                                     [&](char* p, std::size_t n) { return olvasas(fajl, f.fd, p, n); });
}

// ---- atomic replace ----

AtomikusIras::AtomikusIras(const std::filesystem::path& fajl, const JogokMintaja& minta)
    : fajl_(fajl), cel_(celFajl(fajl)) {
    meretJelzesKikapcsolasa();
    mode_t jogok = ujFajlJogai();
    struct stat st {};
    if (::stat(cel_.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) ioHiba(fajl_, "nem írható felül", EISDIR);
        if (!S_ISREG(st.st_mode)) nemSzabalyos(fajl_);
        jogok = st.st_mode & 07777;
    }
    if (struct stat m {}; !minta.fajl.empty() && ::stat(minta.fajl.c_str(), &m) == 0) jogok = m.st_mode & 07777;
    const std::filesystem::path mappa = mappaja(cel_);
    const std::size_t hatar = nevHatar(mappa);
    for (int proba = 0; fd_ < 0; ++proba) {
        std::filesystem::path nev = mappa / ideiglenesFajlNev(cel_, veletlenResz(), hatar);
        // Exclusive and without following links: a planted name can neither redirect the
        // write nor be overwritten.
        int fd = ::open(nev.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST && proba < 100) continue;
            ioHiba(fajl_, "nem írható (az ideiglenes fájl nem hozható létre)", errno);
        }
        // The lock tells the cleanup of stale temporaries that this one is being written (a
        // file system without locks leaves only the fresh name to protect it). If a cleanup
        // removed the name between the create and the lock, take another name.
        while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
        }
        struct stat sajat {};
        if (::fstat(fd, &sajat) != 0 || sajat.st_nlink == 0) {
            ::close(fd);
            if (proba < 100) continue;
            ioHiba(fajl_, "nem írható (az ideiglenes fájl nem hozható létre)", EEXIST);
        }
        fd_ = fd;
        ideiglenes_ = nev;
    }
    if (::fchmod(static_cast<int>(fd_), jogok) != 0) {
        const int e = errno;
        elvetes();
        ioHiba(fajl_, "írási hiba", e);
    }
}

void AtomikusIras::iras(const void* adat, std::size_t n) {
    const auto* p = static_cast<const char*>(adat);
    std::size_t kesz = 0;
    while (kesz < n) {
        ssize_t w = ::write(static_cast<int>(fd_), p + kesz, n - kesz);
        if (w < 0) {
            if (errno == EINTR) continue;
            const int e = errno;
            elvetes();
            ioHiba(fajl_, "írási hiba", e);
        }
        kesz += static_cast<std::size_t>(w);
    }
}

void AtomikusIras::szinkron() {
    if (::fsync(static_cast<int>(fd_)) != 0) {
        const int e = errno;
        elvetes();
        ioHiba(fajl_, "írási hiba", e);
    }
}

void AtomikusIras::elvetes() {
    if (ideiglenes_.empty()) return;
    ::unlink(ideiglenes_.c_str());
    ideiglenes_.clear();
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

void AtomikusIras::veglegesites() {
    if (ideiglenes_.empty()) return;
    if (hozzaIrva_) szinkron();
    if (::rename(ideiglenes_.c_str(), cel_.c_str()) != 0) {
        int e = errno;
        elvetes();
        ioHiba(fajl_, "nem írható felül", e);
    }
    ideiglenes_.clear();
    // The data was synced before the rename; closing only releases the temporary's lock.
    ::close(fd_);
    fd_ = -1;
    if (int e = mappaSzinkron(mappaja(cel_)); e != 0) ioHiba(fajl_, "a mappa nem szinkronizálható", e);
}

std::filesystem::path detail::irasCelja(const std::filesystem::path& fajl) { return celFajl(fajl); }

void detail::ideiglenesekTorleseMappaban(const std::filesystem::path& mappa,
                                         const std::function<bool(std::string_view)>& torolheto) {
    DIR* d = ::opendir(mappa.c_str());
    // A folder that cannot be listed has nothing we could remove.
    if (!d) return;
    while (const dirent* b = ::readdir(d)) {
        const std::string nev = b->d_name;
        if (!torolheto(nev)) continue;
        const std::filesystem::path ut = mappa / nev;
        Fd f;
        f.fd = ::open(ut.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (f.fd < 0) continue;
        struct stat nyitott {}, most {};
        if (::fstat(f.fd, &nyitott) != 0 || !S_ISREG(nyitott.st_mode)) continue;
        // A write in progress holds its temporary's lock; a dead writer's lock is gone.
        if (::flock(f.fd, LOCK_EX | LOCK_NB) != 0) continue;
        // Only the very file that was checked, not one renamed into its place meanwhile.
        if (::lstat(ut.c_str(), &most) != 0 || most.st_dev != nyitott.st_dev || most.st_ino != nyitott.st_ino)
            continue;
        // A temporary that cannot be removed stays; it is harmless and the next start tries again.
        ::unlink(ut.c_str());
    }
    ::closedir(d);
}

std::vector<std::string> programArgumentumok(int argc, char** argv) {
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

std::filesystem::path argumentumUtvonal(const std::string& argumentum) { return argumentum; }

std::tm helyiIdo(std::time_t t) {
    std::tm helyi{};
    ::localtime_r(&t, &helyi);
    return helyi;
}

std::string hibaKodSzoveg(const std::error_code& hiba) { return rendszerHibaSzoveg(hiba.value()); }

// ---- the recovery journal ----

FajlFajta fajlFajtaja(const std::filesystem::path& fajl) {
    struct stat st {};
    if (::lstat(fajl.c_str(), &st) != 0) return FajlFajta::Nincs;
    if (S_ISLNK(st.st_mode)) return FajlFajta::Hivatkozas;
    if (S_ISDIR(st.st_mode)) return FajlFajta::Mappa;
    return S_ISREG(st.st_mode) ? FajlFajta::Szabalyos : FajlFajta::Egyeb;
}

HozzafuzoFajl::HozzafuzoFajl(const std::filesystem::path& fajl, bool ujFajl) : fajl_(fajl) {
    meretJelzesKikapcsolasa();
    const int mod = O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (ujFajl ? O_CREAT | O_EXCL : 0);
    // As private as the map it stands for: the program folder's new files get the same bits.
    const int fd = ::open(fajl.c_str(), mod, 0644);
    if (fd < 0) ioHiba(fajl, "nem írható", errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        nemSzabalyos(fajl);
    }
    h_ = fd;
}

HozzafuzoFajl::~HozzafuzoFajl() {
    if (h_ >= 0) ::close(static_cast<int>(h_));
}

void HozzafuzoFajl::iras(const void* adat, std::size_t n) {
    const auto* p = static_cast<const char*>(adat);
    std::size_t kesz = 0;
    while (kesz < n) {
        const ssize_t w = ::write(static_cast<int>(h_), p + kesz, n - kesz);
        if (w < 0) {
            if (errno == EINTR) continue;
            ioHiba(fajl_, "írási hiba", errno);
        }
        kesz += static_cast<std::size_t>(w);
    }
}

void HozzafuzoFajl::szinkron() {
#if defined(__linux__)
    const int r = ::fdatasync(static_cast<int>(h_));
#else
    const int r = ::fsync(static_cast<int>(h_));
#endif
    if (r != 0 && errno != EINVAL) ioHiba(fajl_, "írási hiba", errno);
}

// ---- the map's backups ----

void fajlMasodikNev(const std::filesystem::path& forras, const std::filesystem::path& cel) {
    if (::linkat(AT_FDCWD, forras.c_str(), AT_FDCWD, cel.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        if (int e = mappaSzinkron(mappaja(cel)); e != 0) ioHiba(cel, "a mappa nem szinkronizálható", e);
        return;
    }
    const int e = errno;
    // Another disk behind a link, or a file system without hard links: a copy does as well.
    if (e != EXDEV && e != EPERM && e != EMLINK && e != ENOTSUP && e != EOPNOTSUPP) ioHiba(cel, "nem hozható létre", e);
    struct stat st {};
    if (::lstat(cel.c_str(), &st) == 0) ioHiba(cel, "nem hozható létre", EEXIST);
    // The copy is made with the bits of the file it copies: a private map keeps a private backup.
    AtomikusIras(cel, fajlBeolvasas(forras), forras).veglegesites();
}

void fajlAtnevezes(const std::filesystem::path& honnan, const std::filesystem::path& hova,
                   const std::filesystem::path& minta) {
    struct stat m {}, st {};
    // Before the rename, so that the file never stands at its new name with other bits.
    if (!minta.empty() && ::stat(minta.c_str(), &m) == 0 && ::lstat(honnan.c_str(), &st) == 0 &&
        S_ISREG(st.st_mode) && (st.st_mode & 07777) != (m.st_mode & 07777) &&
        ::chmod(honnan.c_str(), m.st_mode & 07777) != 0)
        ioHiba(honnan, "a jogai nem állíthatók be", errno);
    if (::rename(honnan.c_str(), hova.c_str()) != 0) ioHiba(hova, "nem hozható létre", errno);
}

void fajlTorles(const std::filesystem::path& fajl) {
    struct stat st {};
    if (::lstat(fajl.c_str(), &st) != 0) {
        if (errno == ENOENT) return;
        ioHiba(fajl, "nem törölhető", errno);
    }
    if (S_ISDIR(st.st_mode)) ioHiba(fajl, "nem törölhető", EISDIR);
    if (::unlink(fajl.c_str()) != 0 && errno != ENOENT) ioHiba(fajl, "nem törölhető", errno);
}

std::optional<FajlAllapot> fajlAllapot(const std::filesystem::path& fajl) {
    struct stat st {};
    if (::stat(fajl.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return FajlAllapot{static_cast<std::uint64_t>(st.st_size), static_cast<std::int64_t>(st.st_mtime)};
}

// ---- the folder lock ----

std::optional<MappaZar> MappaZar::megszerzes(const std::filesystem::path& mappa, bool letrehozas) {
    const std::filesystem::path fajl = mappa / ZarFajl;
    int fd = letrehozas ? ::open(fajl.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644)
                        : ::open(fajl.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0 && !letrehozas && errno == ENOENT) return MappaZar(-1);
    if (fd < 0 && (errno == EROFS || errno == EACCES || errno == EPERM)) {
        fd = ::open(fajl.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd < 0 && errno == ENOENT) return MappaZar(-1);
    }
    if (fd < 0) ioHiba(fajl, "a mappa zárolófájlja nem hozható létre", errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        nemSzabalyos(fajl);
    }
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return MappaZar(fd);
        int e = errno;
        if (e == EINTR) continue;
        ::close(fd);
        if (e == EWOULDBLOCK) return std::nullopt;
        ioHiba(fajl, "a mappa nem zárolható", e);
    }
}

MappaZar::MappaZar(MappaZar&& masik) noexcept : fd_(masik.fd_) { masik.fd_ = -1; }

MappaZar& MappaZar::operator=(MappaZar&& masik) noexcept {
    if (this != &masik) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = masik.fd_;
        masik.fd_ = -1;
    }
    return *this;
}

MappaZar::~MappaZar() {
    if (fd_ >= 0) ::close(fd_);
}

} // namespace vod
