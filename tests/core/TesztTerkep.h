#pragma once
// A store beside a changed flag that the routines' reports set, as the map document applies
// the rule "changed when the routine reports a change".

#include "model/Terkep.h"

namespace vod {

struct TesztTerkep {
    TerkepAdat adat;
    bool TerkepValtozott = false;
};

} // namespace vod
