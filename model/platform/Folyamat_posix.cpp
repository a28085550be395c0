// Another program run to its end on POSIX systems; its twin for Windows is Folyamat_windows.cpp.
//
// The child is started with posix_spawnp in a session of its own (no controlling terminal, so
// an ssh or a git that would ask for a password cannot reach the user's terminal and fails),
// standard input from /dev/null, both outputs into pipes that are read side by side with poll.
// A stop kills the child's whole process group: git's own children (ssh, a remote helper) go
// with it.

#include "model/Folyamat.h"

#include "model/Hiba.h"
#include "model/platform/FolyamatKozos.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace vod {

namespace {

struct Cso {
    int fd[2] = {-1, -1};
    ~Cso() {
        for (int& d : fd)
            if (d >= 0) ::close(d);
    }
};

// The inherited environment with the caller's names set on top (a name given twice: the
// later one counts).
std::vector<std::string> kornyezetLista(const std::vector<std::pair<std::string, std::string>>& sajat) {
    std::vector<std::string> lista;
    for (char** e = environ; e && *e; ++e) {
        const std::string_view sor(*e);
        const auto egyenlo = sor.find('=');
        const std::string_view nev = sor.substr(0, egyenlo);
        bool felulirt = false;
        for (const auto& [n, ertek] : sajat) felulirt = felulirt || n == nev;
        if (!felulirt) lista.emplace_back(sor);
    }
    for (std::size_t i = 0; i < sajat.size(); ++i) {
        bool kesobbi = false;
        for (std::size_t j = i + 1; j < sajat.size(); ++j) kesobbi = kesobbi || sajat[j].first == sajat[i].first;
        if (!kesobbi) lista.push_back(sajat[i].first + "=" + sajat[i].second);
    }
    return lista;
}

} // namespace

FolyamatEredmeny folyamatFuttatasa(const FolyamatInditas& f) {
    FolyamatEredmeny e;
    const auto nemIndult = [&](const std::string& ok) {
        e.hiba = folyamat::nemIndithato(f.program, ok);
        return e;
    };
    if (auto h = folyamat::inditasElottiHiba(f)) {
        e.hiba = std::move(*h);
        return e;
    }

    Cso ki, hiba;
    if (::pipe2(ki.fd, O_CLOEXEC) != 0 || ::pipe2(hiba.fd, O_CLOEXEC) != 0)
        return nemIndult(rendszerHibaSzoveg(errno));

    posix_spawn_file_actions_t teendok;
    posix_spawn_file_actions_init(&teendok);
    posix_spawn_file_actions_addopen(&teendok, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&teendok, ki.fd[1], 1);
    posix_spawn_file_actions_adddup2(&teendok, hiba.fd[1], 2);
    const std::string mappa = f.mappa.string();
    if (!mappa.empty()) posix_spawn_file_actions_addchdir_np(&teendok, mappa.c_str());

    posix_spawnattr_t tulajdonsagok;
    posix_spawnattr_init(&tulajdonsagok);
    // The signals the caller ignores or blocks are the child's defaults again.
    sigset_t alap, ures;
    sigemptyset(&ures);
    sigemptyset(&alap);
    sigaddset(&alap, SIGPIPE);
    sigaddset(&alap, SIGXFSZ);
    short jelzok = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
#ifdef POSIX_SPAWN_SETSID
    jelzok |= POSIX_SPAWN_SETSID;
#else
    jelzok |= POSIX_SPAWN_SETPGROUP;
    posix_spawnattr_setpgroup(&tulajdonsagok, 0);
#endif
    posix_spawnattr_setflags(&tulajdonsagok, jelzok);
    posix_spawnattr_setsigmask(&tulajdonsagok, &ures);
    posix_spawnattr_setsigdefault(&tulajdonsagok, &alap);

    std::vector<std::string> argumentumok;
    argumentumok.reserve(f.argumentumok.size() + 1);
    argumentumok.push_back(f.program);
    argumentumok.insert(argumentumok.end(), f.argumentumok.begin(), f.argumentumok.end());
    std::vector<char*> argv;
    for (auto& a : argumentumok) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> kornyezet = kornyezetLista(f.kornyezet);
    std::vector<char*> envp;
    for (auto& k : kornyezet) envp.push_back(k.data());
    envp.push_back(nullptr);

    pid_t pid = -1;
    const int rc = ::posix_spawnp(&pid, f.program.c_str(), &teendok, &tulajdonsagok, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&teendok);
    posix_spawnattr_destroy(&tulajdonsagok);
    ::close(ki.fd[1]);
    ki.fd[1] = -1;
    ::close(hiba.fd[1]);
    hiba.fd[1] = -1;
    if (rc != 0) return nemIndult(rendszerHibaSzoveg(rc));
    e.elindult = true;

    // Both pipes at once, so a child that fills one while we wait on the other cannot stall.
    // A grandchild that outlives the child and keeps a pipe open (something run in the
    // background) is not waited for longer than a moment after the child ended.
    pollfd figyelt[2] = {{ki.fd[0], POLLIN, 0}, {hiba.fd[0], POLLIN, 0}};
    std::string* cel[2] = {&e.kimenet, &e.hibaKimenet};
    int nyitott = 2;
    char puffer[65536];
    bool lezarult = false; // the child was reaped
    int allapot = 0;
    std::chrono::steady_clock::time_point vege{};
    while (nyitott > 0) {
        if (!e.leallitva && !lezarult && folyamat::leallitando(f.leallitas)) {
            ::kill(-pid, SIGKILL);
            e.leallitva = true;
        }
        if (!lezarult) {
            const pid_t w = ::waitpid(pid, &allapot, WNOHANG);
            if (w == pid) {
                lezarult = true;
                vege = std::chrono::steady_clock::now();
            }
        } else if (std::chrono::steady_clock::now() - vege > std::chrono::seconds(2)) {
            break;
        }
        const int kesz = ::poll(figyelt, 2, 50);
        if (kesz < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (int i = 0; i < 2; ++i) {
            if (figyelt[i].fd < 0 || figyelt[i].revents == 0) continue;
            const ssize_t n = ::read(figyelt[i].fd, puffer, sizeof puffer);
            if (n > 0) {
                cel[i]->append(puffer, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                figyelt[i].fd = -1;
                --nyitott;
            }
        }
    }
    while (!lezarult) {
        // The pipes are closed; the child may still run (it closed them itself).
        const pid_t w = ::waitpid(pid, &allapot, e.leallitva ? 0 : WNOHANG);
        if (w == pid) {
            lezarult = true;
        } else if (w < 0 && errno != EINTR) {
            break;
        } else if (w == 0) {
            if (folyamat::leallitando(f.leallitas)) {
                ::kill(-pid, SIGKILL);
                e.leallitva = true;
            } else {
                ::usleep(50 * 1000);
            }
        }
    }
    if (lezarult && WIFEXITED(allapot) && !e.leallitva) e.kilepesiKod = WEXITSTATUS(allapot);
    if (lezarult && WIFSIGNALED(allapot) && !e.leallitva) e.hiba = "a(z) „" + f.program + "” program jelzéssel leállt (" +
                                                             std::to_string(WTERMSIG(allapot)) + ")";
    return e;
}

std::filesystem::path sajatProgram() {
    std::error_code ec;
    auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    return p;
}

} // namespace vod
