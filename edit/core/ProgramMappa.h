#pragma once
// The one way into a program folder, for the window, vodtool and vodpng alike: the folder
// itself (a missing one, or a file named as one, is refused), the folder's lock and the
// temporaries a killed save left (for a caller that may write), the settings of vod.ini, which
// map file (the live or the Classic one), the map into its document, and the fog.

#include "edit/core/TerkepDokumentum.h"
#include "model/Fajl.h"
#include "model/Beallitasok.h"
#include "model/Terkep.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace vod {

struct MappaMegnyitas {
    // The caller may write: only then is the lock taken with its file made when missing, and
    // the stale temporaries removed. A caller that only reads creates, changes and removes
    // nothing.
    bool iras = false;
    // A caller that only reads still waits its turn behind a writer, through a lock file that
    // is there already (vodtool's trial runs and its backup list); vodpng takes no lock at all.
    bool zarOlvasashoz = false;
    bool beallitasok = true; // reads vod.ini (vodtool reads it only when it writes the map)
    // A vod.ini too large to be real (TulNagyFajl) gives the defaults and its message instead
    // of stopping the opening (the window's rule; for vodpng it is an error like any other).
    bool tulNagyBeallitasAlapertekkel = false;
    bool terkep = true;      // loads the map into the document
    bool kod = false;   // loads the fog of the Plane of Life, when its file is there
    // The Classic map or the live one; nothing: the Classic setting of vod.ini, falling back to
    // the live map when there is no Classic file (the window's rule; needs beallitasok).
    std::optional<bool> classic;
};

// What the opening found; filled step by step, so that a step that throws leaves what the
// steps before it set.
struct NyitottMappa {
    std::filesystem::path mappa;
    std::optional<MappaZar> zar; // held by the caller for its run
    bool foglalt = false;        // another window or vodtool holds the folder: nothing else was done
    Beallitasok beallitasok;     // vod.ini as read (defaults when not read)
    // The message of a vod.ini refused for its size (tulNagyBeallitasAlapertekkel): the
    // settings are the defaults, and the file is not to be written back.
    std::optional<std::string> beallitasokKihagyva;
    bool classicHianyzik = false; // vod.ini asked for the Classic map and there is no Classic file
};

// The hooks of the window's start-up, called between the steps in their order: after the
// settings are read (the window applies them), after the map file is chosen (the caption,
// the message about a missing Classic file), after the map is loaded whole (the journal of its
// unsaved changes; not called when the map's reading failed).
struct MappaLepesek {
    std::function<void(const NyitottMappa&)> beallitasokUtan;
    std::function<void(const NyitottMappa&)> terkepValasztasUtan;
    std::function<void(const NyitottMappa&)> terkepUtan;
};

// Opens the folder into m in the start-up's order: the folder itself (there and a folder:
// mappaEllenorzes), lock (and temporaries), settings, map file choice, map (into dok, which
// also learns its file name), fog (into kod). An error throws VodHiba and skips every later
// step; a folder held by another stops after the lock step with m.foglalt set.
void ProgramMappaMegnyitasa(NyitottMappa& m, const std::filesystem::path& mappa, const MappaMegnyitas& mod,
                            TerkepDokumentum& dok, FlagTerkep* kod = nullptr, const MappaLepesek& lepesek = {});

// Puts the live or the Classic map file into the document's name. With atallas (the window's
// rule) a missing Classic file falls back to the live map; true then, for the message. A
// Classic file that is there but not a regular file is refused then (TerkepFajlEllenorzes's
// VodHiba), the document left as it was.
bool TerkepValasztas(const std::filesystem::path& mappa, TerkepDokumentum& dok, bool classic, bool atallas);

} // namespace vod
