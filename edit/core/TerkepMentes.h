#pragma once
// The save of the map and the switch between the live and the Classic map, for the window and
// vodtool alike: one routine each, so that every save makes its backups and tells the
// document's listeners (the journal's two notes) in the same order.

#include "edit/core/TerkepDokumentum.h"

#include <filesystem>
#include <functional>
#include <string>

namespace vod {

struct TerkepMentesMod {
    int mentesek = 0; // the backups kept ([Main] Biztonsagi_mentesek, or what a restore needs)
    // A folder or a FIFO at the map's name gets the map's own message, as at the load. vodtool
    // leaves it to its load (a restore loads no map and keeps its own way).
    bool fajlEllenorzes = true;
    // Called once the new file stands written out, before any backup moves (see
    // TerkepMenteseMentessel): an exception from it leaves the map and its backups as they were.
    std::function<void()> csereElott{};
};

// Saves the document's map to its file in mappa: the listeners hear of the bytes being written,
// the store is written atomically with the backups (a store equal to the file is not written
// again and moves no backup), and then the store becomes the saved state, the flag cleared.
// Throws VodHiba when the save fails, the document's saved state as it was; returns the
// message of a backup that could not be made (empty when it was made or none was due).
std::string TerkepMentes(TerkepDokumentum& dok, const std::filesystem::path& mappa, const TerkepMentesMod& mod);

// The hooks of the map switch, called between its steps.
struct TerkepValtasLepesek {
    // The save question, asked only when the map has changed: true saves the map first.
    std::function<bool()> mentesKerdes;
    // The message of a backup that could not be made (the save went on).
    std::function<void(const std::string&)> mentesUzenet;
    // The Classic map has no file: the live map is used.
    std::function<void()> classicHiany;
    // The other map is loaded whole (its journal's question); not called when the load failed.
    std::function<void()> terkepUtan;
};

// Switches the document to the other map of mappa (live to Classic and back): the save
// question and the save (mentesek backups); the changes not saved are dropped while the
// document still names this map's file; the other map file is chosen and loaded, its history
// and last changes started anew. An error throws VodHiba and skips every later step: a failed
// save leaves everything as it was, a refused Classic file leaves the map chosen as it was.
void TerkepValtasa(TerkepDokumentum& dok, const std::filesystem::path& mappa, int mentesek,
                   const TerkepValtasLepesek& lepesek);

} // namespace vod
