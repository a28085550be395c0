#pragma once
// git, which carries a shared map between machines: the `git` program on PATH, never a
// reimplementation. Every call goes through gitFuttatas, so that none can wait for a password
// or a confirmation: standard input is closed, there is no terminal, and git and ssh are told
// not to ask (a remote that wants credentials the user's set-up does not give fails instead).

#include "model/Folyamat.h"

#include <atomic>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vod {

// Runs `git -C <mappa> <argumentumok...>`.
FolyamatEredmeny gitFuttatas(const std::filesystem::path& mappa, std::vector<std::string> argumentumok,
                             const std::atomic<bool>* leallitas = nullptr);

// The top of the git work tree that holds mappa, or nullopt when it is in none (or git is missing).
std::optional<std::filesystem::path> gitMunkafa(const std::filesystem::path& mappa);

} // namespace vod
