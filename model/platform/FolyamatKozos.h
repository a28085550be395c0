#pragma once
// What both systems' runners of another program share (model/Folyamat.cpp): the message of a
// program that could not be started, the checks made before any system call, and the look at
// the stop flag.

#include "model/Folyamat.h"

#include <atomic>
#include <optional>
#include <string>

namespace vod::folyamat {

// "a(z) „git” program nem indítható: <why>"
std::string nemIndithato(const std::string& program, const std::string& ok);

// Why the program cannot be started before anything is tried: no program named, or a working
// folder that is missing or not a folder. Nothing when it can be tried.
std::optional<std::string> inditasElottiHiba(const FolyamatInditas& f);

inline bool leallitando(const std::atomic<bool>* leallitas) {
    return leallitas && leallitas->load(std::memory_order_relaxed);
}

} // namespace vod::folyamat
