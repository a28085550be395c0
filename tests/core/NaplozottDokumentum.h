#pragma once
// A map document with its recovery journal listening, as the window has them.

#include "edit/core/TerkepDokumentum.h"
#include "edit/core/TerkepNaplozas.h"

namespace vodteszt {

struct NaplozottDokumentum : vod::TerkepDokumentum {
    vod::TerkepNaplozas naplo{*this};
};

} // namespace vodteszt
