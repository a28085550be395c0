#pragma once
// A store beside a changed flag that the routines' reports set, as the map document applies
// the rule "changed when the routine reports a change"; and a store's bytes as a map file
// holds them.

#include "model/Terkep.h"

#include <string>

namespace vod {

struct TesztTerkep {
    TerkepAdat adat;
    bool TerkepValtozott = false;
};

// The store's bytes, as a save writes them: for comparing a map with a file's bytes.
inline std::string terkepBajtjai(const TerkepAdat& a) {
    return {reinterpret_cast<const char*>(a.bajtok()), TerkepBajtok};
}

} // namespace vod
