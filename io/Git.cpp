#include "io/Git.h"

#include "model/Hiba.h"

namespace vod {

FolyamatEredmeny gitFuttatas(const std::filesystem::path& mappa, std::vector<std::string> argumentumok,
                             const std::atomic<bool>* leallitas) {
    FolyamatInditas f;
    f.program = "git";
    f.argumentumok.reserve(argumentumok.size() + 2);
    f.argumentumok.push_back("-C");
    f.argumentumok.push_back(utvonalSzoveg(mappa.empty() ? std::filesystem::path(".") : mappa));
    for (auto& a : argumentumok) f.argumentumok.push_back(std::move(a));
    // An empty askpass program counts as none (git then falls back to the terminal, which
    // GIT_TERMINAL_PROMPT=0 forbids); ssh is told never to use one.
    f.kornyezet = {{"GIT_TERMINAL_PROMPT", "0"},
                   {"GIT_ASKPASS", ""},
                   {"SSH_ASKPASS", ""},
                   {"SSH_ASKPASS_REQUIRE", "never"},
                   {"GCM_INTERACTIVE", "never"}};
    f.leallitas = leallitas;
    return folyamatFuttatasa(f);
}

std::optional<std::filesystem::path> gitMunkafa(const std::filesystem::path& mappa) {
    const FolyamatEredmeny e = gitFuttatas(mappa, {"rev-parse", "--show-toplevel"});
    if (!e.elindult || e.kilepesiKod != 0) return std::nullopt;
    std::string sor = e.kimenet;
    while (!sor.empty() && (sor.back() == '\n' || sor.back() == '\r')) sor.pop_back();
    if (sor.empty()) return std::nullopt;
    // git writes the path as UTF-8 with '/' on every system.
    return std::filesystem::path(std::u8string(sor.begin(), sor.end())).make_preferred();
}

} // namespace vod
