#pragma once
// The history of the map's changes for undo and redo. A step keeps only the cells it changed,
// each with its coordinates and its 88 bytes before and after, so undo and redo put back
// every byte (dates and spare bytes included). The history is bounded by a count of steps and
// by the bytes they hold; the oldest steps go first, the newest is always kept.
// It also keeps the map as last loaded or saved, to tell whether the map equals its file.

#include "model/Terkep.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace vod {

struct VisszavonasKorlat {
    std::size_t lepesek = 100;        // 0: nothing is recorded
    std::size_t bajtok = 64u << 20;   // what the steps may hold together
};

// One changed cell of a step.
struct CellaValtozas {
    std::uint32_t hely; // x * 128 + y
    MezoRecord elotte;
    MezoRecord utana;
};

// What an undo or redo changed, for the window to show.
struct LepesHatas {
    bool teljes = false;     // a whole-map step (the overview is rebuilt)
    bool egyCella = false;   // exactly one cell changed: it is at (x, y)
    int x = 0, y = 0;
    std::size_t cellak = 0;  // the number of changed cells
};

class Visszavonas {
public:
    explicit Visszavonas(VisszavonasKorlat korlat = {});

    bool rogzit() const { return korlat_.lepesek > 0; } // steps are recorded at all

    // A change of cell (x, y) from elotte to utana. A step that changed no byte is not kept.
    // gepeles: a digit typed into the top object; while the typing on one cell goes on
    // (gepelesLezarasa not called, no other step between), it widens the last step.
    void cellaLepes(int x, int y, const MezoRecord& elotte, const MezoRecord& utana, bool gepeles = false);
    void gepelesLezarasa() { gepelesNyitva_ = false; }

    // A whole-map change: teljesElotte() copies the store into a buffer of the history, then
    // the command runs, then teljesUtana() records the cells that differ from the copy.
    void teljesElotte(const TerkepAdat& adat);
    void teljesUtana(const TerkepAdat& adat);
    // A whole-map change whose changed cells the caller already knows (x * 128 + y, each once):
    // no copy, no comparison here.
    void teljesLepes(const TerkepAdat& elotte, const TerkepAdat& utana, const std::vector<std::uint32_t>& cellak);

    bool vanVisszavonhato() const { return pozicio_ > 0; }
    bool vanUjra() const { return pozicio_ < db_; }
    // Puts the cells of the last step back to their state before it (resp. after the next
    // undone step); nothing when there is none.
    std::optional<LepesHatas> visszavonas(TerkepAdat& adat);
    std::optional<LepesHatas> ujra(TerkepAdat& adat);

    // The map was loaded: the history is emptied and the store becomes the saved state.
    void ujrakezdes(const TerkepAdat& adat);
    // The map was saved: the store becomes the saved state; the history stays.
    void mentve(const TerkepAdat& adat);
    // Whether the store equals the state last loaded or saved, byte for byte.
    bool mentettAllapot(const TerkepAdat& adat) const;

    // The map as last loaded or saved.
    const TerkepAdat& mentettAdat() const { return mentett_; }
    // The cells (x * 128 + y) of the step the last undo or redo put back, into helyek.
    void utolsoLepesHelyei(std::vector<std::uint32_t>& helyek) const;

    std::size_t lepesekSzama() const { return db_; } // done and undone steps
    std::size_t bajtok() const { return bajtok_; }               // what the steps hold

private:
    struct Lepes {
        // A single cell lies in the step itself, so a one-key command allocates nothing;
        // more cells lie in the vector.
        CellaValtozas egy{};
        std::vector<CellaValtozas> tobb;
        std::size_t db = 0;
        bool teljes = false;
        bool gepeles = false;
        const CellaValtozas* cellak() const { return tobb.empty() ? &egy : tobb.data(); }
        std::size_t meret() const { return sizeof(Lepes) + tobb.capacity() * sizeof(CellaValtozas); }
    };
    Lepes& lepes(std::size_t i) { return gyuru_[(kezdet_ + i) % gyuru_.size()]; }
    Lepes& ujLepes(); // the slot after the done steps, emptied; the undone ones dropped
    void kesz();      // the new step is in: the oldest go as the bounds say
    void elsoEldobasa();
    LepesHatas hatas(const Lepes& l) const;
    // Undo (vissza) or redo: the one body of both.
    std::optional<LepesHatas> lepesVisszaallitasa(TerkepAdat& adat, bool vissza);

    VisszavonasKorlat korlat_;
    // The steps, oldest first, in a ring of as many slots as steps may be kept.
    std::vector<Lepes> gyuru_;
    std::size_t kezdet_ = 0;  // the slot of the oldest step
    std::size_t db_ = 0;      // steps kept, done and undone
    std::size_t pozicio_ = 0; // steps done; those from here on are undone (redo)
    std::size_t bajtok_ = 0;
    bool gepelesNyitva_ = false;
    std::size_t utolso_ = 0; // the slot index of the step the last undo or redo put back
    // The copy of a whole-map step between teljesElotte and teljesUtana, made at the first
    // such step and reused.
    std::unique_ptr<TerkepAdat> elotte_;
    std::vector<std::uint32_t> elteroHelyek_; // the changed cells of a whole-map step, reused
    TerkepAdat mentett_; // the map as last loaded or saved
};

} // namespace vod
