#pragma once
// The map document's store and flag, read and written in place to prepare a case, as a map
// file or an earlier session would have left them.

#include "edit/core/TerkepDokumentum.h"

#include <string>

namespace vod {

struct TerkepDokumentumTesztHozzaferes {
    explicit TerkepDokumentumTesztHozzaferes(TerkepDokumentum& d)
        : adat(d.adat_), TerkepValtozott(d.valtozott_), ClassicTerkep(d.classic_), TerkepFajlNev(d.fajlNev_) {}
    TerkepAdat& adat;
    bool& TerkepValtozott;
    bool& ClassicTerkep;
    std::string& TerkepFajlNev;
};

} // namespace vod
