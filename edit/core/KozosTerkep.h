#pragma once
// The shared map: the program folder in a git work tree whose branch follows another
// repository's branch (its upstream), synced by one command. The player's map is committed,
// the upstream fetched, its map merged three-way into the loaded map (shown in the merge
// preview first), the merge made by git itself (its driver merges both map files) and the
// branch pushed back. Every decision and every git query of that sequence is here; the window
// only asks its questions, shows the preview and keeps its dialog alive while git runs.

#include "edit/core/BeolvasztasElonezet.h"
#include "edit/core/TerkepDokumentum.h"
#include "model/Folyamat.h"
#include "model/Terkep.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vod {

// Whether a git run ended by itself with exit status 0.
bool gitSikeres(const FolyamatEredmeny& f);
// What the player is shown of a failed git run: git's own message, else why it did not run.
std::string gitUzenet(const FolyamatEredmeny& f);

// Runs git with these arguments in the program folder. leallithato: the sync's stop may kill
// it (the fetch and the push); a local step is never killed, so that no index.lock or half
// merge is left behind.
using GitFuttato =
    std::function<FolyamatEredmeny(const std::vector<std::string>& argumentumok, bool leallithato)>;

// The checked-out branch and the branch it follows.
struct KozosAg {
    std::string ag; // "refs/heads/main"
    std::string upstream; // "refs/remotes/origin/main": what the fetch brings
    std::string tavoli; // "origin"
    std::string tavoliAg; // "refs/heads/main" on the remote: where the push goes
};

// The branch and its upstream; nothing when no branch is checked out or it follows none (or
// the folder is in no work tree, or git is missing).
std::optional<KozosAg> KozosAgLekerdezese(const GitFuttato& git);

// Why the sync cannot start, as the player is told (UTF-8, the lines joined by LF); nothing
// when it can. Git amid a merge, rebase or cherry-pick; no branch; tracked files other than
// the two maps with changes not committed (named); the map not loaded with a journal left by a
// stop; the merge driver not set up. Checked before anything changes, so that undoing a merge
// later never meets a change of the player's.
std::optional<std::string> SzinkronAkadaly(const GitFuttato& git, const std::filesystem::path& mappa,
                                           const std::string& betoltottFajl);

// The cells in which two map files' bytes differ; a missing or shorter file counts as the
// empty map over what it lacks.
long ElteroMezok(const std::string& a, const std::string& b);

// The commit message of the player's own map changes: "Térkép: N mező változott".
std::string RogzitesUzenet(long mezok);

// The three-way merge of the upstream's map into the loaded map, as the preview shows it: the
// merge base's map (the empty map where it lacks the file) and the upstream's.
BeolvasztasElonezet KozosBeolvasztasElonezet(const TerkepAdat& sajat, const std::string& alap,
                                             const std::string& tavoli);

// The merged map file loaded as the map: one undoable change back to the map before, with its
// cells as the last changes, and then the saved state (the file holds the store, so nothing is
// written and no backup moves).
void KozosTerkepBetoltese(TerkepDokumentum& dok, const std::filesystem::path& mappa);

enum class SzinkronLepes { Rogzites, Letoltes, Beolvasztas, Feltoltes };

struct SzinkronKezelok {
    GitFuttato git;
    // Long local work (reading the maps, the merge): the window runs it so that its dialog stays
    // alive. Empty: run in place.
    std::function<void(const std::function<void()>&)> hatterben;
    std::function<void(SzinkronLepes)> lepes; // the step that starts
    std::function<bool()> leallitva; // the stop was asked
    // Step 1, asked only when the map has unsaved changes: the save question and the save.
    // False stops the sync here (the answer was No or the save failed; the changes are kept).
    std::function<bool()> mentes;
    // Step 4's preview, shown only when some cell of the loaded map changes: true for
    // "Beolvasztás", false for "Mégsem".
    std::function<bool(const BeolvasztasElonezet&)> elonezet;
    // The merged file is to be loaded as the map (KozosTerkepBetoltese).
    std::function<void()> betoltes;
    // A message about a backup that could not be made (the sync goes on).
    std::function<void(const std::string&)> mentesUzenet;
    // The push was refused because another player pushed meanwhile: true starts again from the
    // fetch.
    std::function<bool()> ujrakezdes;
};

struct SzinkronEredmeny {
    enum class Vege {
        Kesz, // ran to its end: uzenet says what happened
        Leallitva, // stopped by the player (the stop, "Nem", "Mégsem"): uzenet is empty, or
                   // says the merge made before the stop ("Beolvasztva: N mező.")
        Hiba, // a step failed: uzenet is its line with git's message under it
    };
    Vege vege = Vege::Kesz;
    std::string uzenet;
    long beolvasztott = 0; // cells the merges changed, over both maps
    bool feltoltve = false;
};

// The whole sequence, steps 1 to 6. dok is the loaded map, whose file is in mappa; mentesek:
// the backups a save keeps. What earlier steps did stays when a later one fails or is stopped.
SzinkronEredmeny KozosTerkepSzinkronizalasa(const SzinkronKezelok& k, const std::filesystem::path& mappa,
                                            const TerkepDokumentum& dok, int mentesek);

// The end message of a sync that ran to its end.
std::string SzinkronVegeUzenet(long beolvasztott, bool feltoltve);

} // namespace vod
