#pragma once
// Runs the built vodtool as a child process, as a user or a script would: the argument
// vector exactly as given (no shell in between), in a chosen working folder, with standard
// output, standard error and the exit status captured.

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <poll.h>
#include <unistd.h>
#include <fcntl.h>
#include <vector>

extern char** environ;

namespace vodtoolteszt {

struct Futas {
    int kilepesiKod = -1;   // the exit status; -1 when the child did not exit by itself
    int jelzes = 0;         // the signal that ended the child, 0 when it exited
    std::string kimenet;    // standard output
    std::string hibaKimenet; // standard error
    std::string inditasiHiba; // why the child could not be started, empty when it ran
    bool idoTullepes = false;  // killed after the time limit
    long legtobbMemoria = 0;   // the child's peak resident memory, in kilobytes
};

// What a failed expectation prints about a run.
inline void PrintTo(const Futas& f, std::ostream* ki) {
    *ki << "{kilepesiKod " << f.kilepesiKod << ", jelzes " << f.jelzes << ", stdout \""
        << f.kimenet.substr(0, 400) << "\", stderr \"" << f.hibaKimenet.substr(0, 400) << "\"";
    if (!f.inditasiHiba.empty()) *ki << ", inditasiHiba \"" << f.inditasiHiba << "\"";
    if (f.idoTullepes) *ki << ", killed after the time limit";
    *ki << "}";
}

// Starts program with argv[0] = program and then argumentumok, in munkaMappa, stdin from
// /dev/null, and waits for it. With kimenetFajl standard output goes into that file instead
// (/dev/full for a full disk). A child still running after idokorlat is killed (jelzes
// SIGKILL), so a run that blocks (on a FIFO, say) fails the test instead of hanging it.
inline Futas programFuttatas(const std::string& program, const std::vector<std::string>& argumentumok,
                             const std::filesystem::path& munkaMappa,
                             const std::string& kimenetFajl = {},
                             std::chrono::milliseconds idokorlat = std::chrono::seconds(20)) {
    Futas f;
    int ki[2], hiba[2];
    if (::pipe2(ki, O_CLOEXEC) != 0) {
        f.inditasiHiba = std::strerror(errno);
        return f;
    }
    if (::pipe2(hiba, O_CLOEXEC) != 0) {
        f.inditasiHiba = std::strerror(errno);
        ::close(ki[0]);
        ::close(ki[1]);
        return f;
    }

    posix_spawn_file_actions_t teendok;
    posix_spawn_file_actions_init(&teendok);
    posix_spawn_file_actions_addopen(&teendok, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&teendok, ki[1], 1);
    posix_spawn_file_actions_adddup2(&teendok, hiba[1], 2);
    if (!kimenetFajl.empty())
        posix_spawn_file_actions_addopen(&teendok, 1, kimenetFajl.c_str(), O_WRONLY, 0);
    const std::string mappa = munkaMappa.string();
    posix_spawn_file_actions_addchdir_np(&teendok, mappa.c_str());

    std::vector<std::string> tarolt;
    tarolt.reserve(argumentumok.size() + 1);
    tarolt.push_back(program);
    tarolt.insert(tarolt.end(), argumentumok.begin(), argumentumok.end());
    std::vector<char*> argv;
    for (auto& a : tarolt) argv.push_back(a.data());
    argv.push_back(nullptr);

    pid_t pid = -1;
    const int rc = ::posix_spawn(&pid, program.c_str(), &teendok, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&teendok);
    ::close(ki[1]);
    ::close(hiba[1]);
    if (rc != 0) {
        f.inditasiHiba = std::strerror(rc);
        ::close(ki[0]);
        ::close(hiba[0]);
        return f;
    }

    // Both pipes at once, so a child that fills one while we wait on the other cannot stall.
    pollfd figyelt[2] = {{ki[0], POLLIN, 0}, {hiba[0], POLLIN, 0}};
    std::string* cel[2] = {&f.kimenet, &f.hibaKimenet};
    int nyitott = 2;
    char puffer[65536];
    const auto hatarido = std::chrono::steady_clock::now() + idokorlat;
    bool megolve = false;
    while (nyitott > 0) {
        const auto hatra = std::chrono::duration_cast<std::chrono::milliseconds>(
            hatarido - std::chrono::steady_clock::now());
        const int varakozas = megolve ? -1 : static_cast<int>(std::max<long long>(0, hatra.count()));
        const int kesz = ::poll(figyelt, 2, varakozas);
        if (kesz < 0) {
            if (errno == EINTR) continue;
            f.inditasiHiba = std::strerror(errno);
            break;
        }
        if (kesz == 0) {
            // Out of time: the child's pipes close when it dies, which ends the loop.
            ::kill(pid, SIGKILL);
            megolve = true;
            f.idoTullepes = true;
            continue;
        }
        for (int i = 0; i < 2; ++i) {
            if (figyelt[i].fd < 0 || figyelt[i].revents == 0) continue;
            const ssize_t n = ::read(figyelt[i].fd, puffer, sizeof puffer);
            if (n > 0) {
                cel[i]->append(puffer, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                ::close(figyelt[i].fd);
                figyelt[i].fd = -1;
                --nyitott;
            }
        }
    }
    for (const auto& p : figyelt)
        if (p.fd >= 0) ::close(p.fd);

    int allapot = 0;
    rusage hasznalat {};
    while (::wait4(pid, &allapot, 0, &hasznalat) < 0) {
        if (errno != EINTR) {
            f.inditasiHiba = std::strerror(errno);
            return f;
        }
    }
    if (WIFEXITED(allapot)) f.kilepesiKod = WEXITSTATUS(allapot);
    if (WIFSIGNALED(allapot)) f.jelzes = WTERMSIG(allapot);
    f.legtobbMemoria = hasznalat.ru_maxrss;
    return f;
}

} // namespace vodtoolteszt
