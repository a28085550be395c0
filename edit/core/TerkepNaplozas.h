#pragma once
// The recovery journal of a map document: a listener of the document that keeps the journal
// file (TerkepNaplo.h) beside the map file while the map has unsaved changes, so that a run
// that did not end normally loses none of them. While the flag is set every change is
// appended (undo and redo too), so that replaying the journal gives the map in memory; a
// change that leaves the flag clear, a save and a drop of the changes remove it. After a load,
// the journal an earlier run left is examined (vizsgalat), and then applied or kept aside.

#include "edit/core/TerkepDokumentum.h"
#include "edit/core/TerkepFigyelo.h"
#include "edit/core/TerkepNaplo.h"
#include "model/Terkep.h"
#include "model/Valtozasok.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vod {

// After the map is loaded: what its journal says, without changing anything yet.
struct NaploVizsgalat {
    enum class Eredmeny {
        Nincs,  // no journal, or one that needed no question (it is removed)
        Kerdes, // the question, with mezok
        Elter,  // the journal is not of this map file: uzenet
        Hibas,  // not a journal: uzenet
    } eredmeny = Eredmeny::Nincs;
    long mezok = 0;      // Kerdes: the cells that differ from the map file after the replay
    std::string uzenet;  // Elter, Hibas: the message to show
};

class TerkepNaplozas : public TerkepFigyelo {
public:
    // Listens to dok from now on, journaling nothing until bekapcsolas.
    explicit TerkepNaplozas(TerkepDokumentum& dok);
    ~TerkepNaplozas() override;
    TerkepNaplozas(const TerkepNaplozas&) = delete;
    TerkepNaplozas& operator=(const TerkepNaplozas&) = delete;

    // Turns the journal on: kept in mappa beside the document's map file (it follows a map
    // switch). hiba receives the one message when the journal cannot be written (the file
    // named, and the cause), always on the thread that calls the document; the next change that
    // can be written starts the journal again.
    void bekapcsolas(std::filesystem::path mappa, std::function<void(const std::string&)> hiba);
    // Stops journaling; what stands on disk stays as it is.
    void kikapcsolas();
    bool bekapcsolva() const { return mappa_.has_value(); }
    std::filesystem::path utvonal() const;
    // Waits until every record given so far is in the journal file (the writes are made by a
    // thread of their own, a few milliseconds after each change).
    void kiiras() {
        if (iro_) iro_->kiiras();
    }

    // Removes without a word a journal that needs no question: N = 0, the last flag clear, the
    // end state equal to the file.
    NaploVizsgalat vizsgalat();
    // "Igen": the replayed map becomes the map in memory as one undo step (a change of the
    // document like any other), the flag is set and the journal goes on from there.
    void alkalmazas();
    // "Nem" at the start, or a journal refused: kept aside as .elvetett (a regular file only;
    // an older one there is replaced).
    void felretetel();

    // The document's hooks.
    void terkepValtozott(const TerkepValtozasHir& h) override;
    void terkepBetoltve(bool teljes) override;
    void mentesElott(const TerkepAdat& irando) override;
    void mentesUtan() override;
    void valtozasokElvetve() override;

private:
    void kezdes();
    void fajlAzonositoBeolvasasa(bool teljesBetoltes);
    void eltavolitas();
    void hibaJelzes(const std::string& uzenet);
    void szalHibaja();

    TerkepDokumentum& dok_;
    std::optional<std::filesystem::path> mappa_;
    std::function<void(const std::string&)> hibaFigyelo_;
    std::unique_ptr<NaploIro> iro_;
    TerkepAzonosito fajlAzonosito_;                // the map file's, as last loaded or saved
    std::optional<TerkepAzonosito> mentesAzonosito_; // of the bytes a save is writing
    bool fuggo_ = false;       // a journal loaded with the map may stand there, not yet examined
    bool irva_ = false;        // the journal at the name is this run's own
    bool hibaJelezve_ = false; // the message is out; no record was written since
    std::unique_ptr<TerkepAdat> visszaallitott_; // the replayed map of the question
};

// vodtool's recover: the journal a window left replayed onto the document's map (loaded from
// terkepFajl) as one change; what it changed comes back. Throws VodHiba with the message when
// there is no journal, when it is not one, or when it is of another state of the map file.
TerkepValtozasok NaploVisszaallitasa(TerkepDokumentum& dok, const std::filesystem::path& terkepFajl);

// vodtool, before a command that would refuse a map with a journal: a journal that needs no
// question at the window's start either (see TerkepNaplozas::vizsgalat: its last flag clear, or
// nothing in it that the map file lacks, as a save noted and done but not followed by the
// journal's removal leaves it) is removed without a word, and true comes back. Any other
// journal, one that cannot be read or a map file that cannot, stays as it is.
bool MentettNaploTorlese(const std::filesystem::path& terkepFajl);

} // namespace vod
