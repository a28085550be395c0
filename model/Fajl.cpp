#include "model/Fajl.h"

#include "model/Hiba.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vod {

namespace {

[[noreturn]] void ioHiba(const std::filesystem::path& fajl, const char* mit, int e) {
    fajlHiba(fajl, std::string(mit) + ": " + rendszerHibaSzoveg(e));
}

struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

} // namespace

bool fajlLetezik(const std::filesystem::path& fajl) {
    struct stat st {};
    return ::stat(fajl.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::size_t fajlElejeOlvasas(const std::filesystem::path& fajl, void* buf, std::size_t n) {
    Fd f;
    f.fd = ::open(fajl.c_str(), O_RDONLY | O_CLOEXEC);
    if (f.fd < 0) ioHiba(fajl, "nem nyitható meg olvasásra", errno);
    auto* p = static_cast<char*>(buf);
    std::size_t kesz = 0;
    while (kesz < n) {
        ssize_t r = ::read(f.fd, p + kesz, n - kesz);
        if (r < 0) {
            if (errno == EINTR) continue;
            ioHiba(fajl, "olvasási hiba", errno);
        }
        if (r == 0) break;
        kesz += static_cast<std::size_t>(r);
    }
    return kesz;
}

std::string fajlBeolvasas(const std::filesystem::path& fajl) {
    Fd f;
    f.fd = ::open(fajl.c_str(), O_RDONLY | O_CLOEXEC);
    if (f.fd < 0) ioHiba(fajl, "nem nyitható meg olvasásra", errno);
    struct stat st {};
    if (::fstat(f.fd, &st) != 0) ioHiba(fajl, "olvasási hiba", errno);
    if (S_ISDIR(st.st_mode)) ioHiba(fajl, "nem nyitható meg olvasásra", EISDIR);
    std::string adat;
    adat.resize(st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 0);
    std::size_t kesz = 0;
    for (;;) {
        if (kesz == adat.size()) adat.resize(adat.size() + 65536);
        ssize_t r = ::read(f.fd, adat.data() + kesz, adat.size() - kesz);
        if (r < 0) {
            if (errno == EINTR) continue;
            ioHiba(fajl, "olvasási hiba", errno);
        }
        if (r == 0) break;
        kesz += static_cast<std::size_t>(r);
    }
    adat.resize(kesz);
    return adat;
}

void fajlIrasAtomikus(const std::filesystem::path& fajl, std::string_view adat) {
    fajlIrasAtomikus(fajl, adat.data(), adat.size());
}

void fajlIrasAtomikus(const std::filesystem::path& fajl, const void* adat, std::size_t n) {
    std::filesystem::path ideiglenes = fajl;
    ideiglenes += ".tmp";
    Fd f;
    f.fd = ::open(ideiglenes.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (f.fd < 0) ioHiba(fajl, "nem írható (az ideiglenes fájl nem hozható létre)", errno);
    auto bukas = [&](const char* mit, int e) {
        ::close(f.fd);
        f.fd = -1;
        ::unlink(ideiglenes.c_str());
        ioHiba(fajl, mit, e);
    };
    const auto* p = static_cast<const char*>(adat);
    std::size_t kesz = 0;
    while (kesz < n) {
        ssize_t w = ::write(f.fd, p + kesz, n - kesz);
        if (w < 0) {
            if (errno == EINTR) continue;
            bukas("írási hiba", errno);
        }
        kesz += static_cast<std::size_t>(w);
    }
    if (::fsync(f.fd) != 0) bukas("írási hiba", errno);
    if (::close(f.fd) != 0) {
        f.fd = -1;
        int e = errno;
        ::unlink(ideiglenes.c_str());
        ioHiba(fajl, "írási hiba", e);
    }
    f.fd = -1;
    if (::rename(ideiglenes.c_str(), fajl.c_str()) != 0) {
        int e = errno;
        ::unlink(ideiglenes.c_str());
        ioHiba(fajl, "nem írható felül", e);
    }
}

} // namespace vod
