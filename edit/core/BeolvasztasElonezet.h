#pragma once
// The merge's preview: a merge of another player's map file computed into a copy of the map,
// so that what it would change can be looked at before anything changes, and then taken
// whole or only over a part of the map as one undoable change of the document.

#include "edit/core/TerkepDokumentum.h"
#include "model/Nevlista.h"
#include "model/Terkep.h"
#include "model/Valtozasok.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vod {

// W: a width of BeolvasztasiSzelessegek (io/JoinmapUnit.h), or JeloltBeolvasztasSzelesseg
// (edit/core/TerkepParancsok.h).
struct BeolvasztasElonezet {
    int W = 0;
    // The map as the merge would leave it: the one extra copy of the store while the preview
    // is kept.
    std::unique_ptr<TerkepAdat> utana;
    // The cells it would change, in store order, with their parts (ValtozasSor(valtozasok) is
    // the change line).
    TerkepValtozasok valtozasok;
    // Beside each changed cell: the merge counts it as a change (what sets TerkepValtozott
    // under ValtozottSzabaly::Jelentesre).
    std::vector<std::uint8_t> jelentes;
    // The cells (x * 128 + y, store order) that the merge counts as a change though none of
    // their bytes changes (terrain 15 over 15 at full width; an object written over slot 20
    // and then written back). Taking such a cell sets the flag as the merge would.
    std::vector<std::uint32_t> jelentesValtozasNelkul;
};

// Computes the merge of fajl into a copy of adat, which stays as it is; errors exactly as the
// merge's (VodHiba).
BeolvasztasElonezet BeolvasztasElonezetKeszitese(const TerkepAdat& adat, const std::filesystem::path& fajl, int W);

struct ElonezetTerulet {
    int x0, y0, x1, y1; // [x0,x1) x [y0,y1) in cells; what lies outside the map is left out
};

// Applies the preview to the document as ONE undoable whole-map change: all its cells, or
// only those inside resz, as the merge sets the flag and the last changes (BeolvasztasModja)
// for the cells taken: the flag set when the merge counts one of them as a change. Returns what changed. The document's map must be the one the preview was computed
// from: the preview window keeps every other change of the map away while it is open.
TerkepValtozasok BeolvasztasElonezetAlkalmazasa(TerkepDokumentum& dok, const BeolvasztasElonezet& e,
                                                std::optional<ElonezetTerulet> resz = {});

// What the merge would change in one cell, as texts for the preview window (UTF-8). Each
// part is there only when it changes.
struct ElonezetCella {
    bool valtozik = false;                                   // some byte of the cell changes
    std::optional<std::pair<int, int>> terep;                // type before, after
    std::optional<std::pair<std::string, std::string>> datum; // the status line's date: "2026.12.21." or "ismeretlen"
    std::optional<std::pair<std::string, std::string>> taj;  // as the status line names it; "nincs tájegység" for none
    std::optional<std::pair<bool, bool>> ismert, jelolt;     // shown as igen/nem
    // The objects in the slots after and not before (added), and before and not after
    // (removed or replaced), counted as multisets of category and number, in slot order: a
    // slot whose object changed shows the old one removed and the new one added. By their
    // names from vod.lst; the category's short name and the number where the list has none.
    std::vector<std::string> ujObjektumok;
    std::vector<std::string> eltuno;
};

ElonezetCella ElonezetCellaLeirasa(const MezoRecord& elotte, const MezoRecord& utana, const Nevlista& nevek);

} // namespace vod
