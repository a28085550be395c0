#pragma once
// What the map document tells those who follow it: the recovery journal, and the views that
// show the map. The document calls its listeners in the order they were added, after each
// change of the map (one cell, the whole map, an undo, a redo; a command that stopped part-way
// too), after each load (one that stopped part-way too), around each save and when the changes
// are dropped. So the document's own code knows none of them, and no command can forget one.
// A listener throws nothing: what it hears has happened, whatever it does with it.

#include "view/core/Valtozas.h"

#include <cstddef>
#include <cstdint>

namespace vod {

class TerkepAdat;

// What one change of the map touched.
struct TerkepValtozasHir {
    // The kind of change: the command's definition names it, an undo or a redo its step's
    // (LepesValtozasa). What the views show anew after it goes by it.
    Valtozas fajta = Valtozas::TeljesTerkep;
    // The cells whose bytes changed, x * 128 + y, in store order, each once; they lie in the
    // document (or its history) and are valid only during the call.
    const std::uint32_t* helyek = nullptr;
    std::size_t db = 0;
    // Beside each cell, the MezoResz bits of its parts that changed; nullptr for an undo or a
    // redo, whose parts are not measured.
    const std::uint8_t* reszek = nullptr;
    // A whole-map command (or the undo or redo of one): the cells above are still all of
    // them, but a view may as well show the whole map anew.
    bool egeszTerkep = false;
    // A one-cell command's cell, x * 128 + y, also when none of its bytes changed (the cell
    // is shown anew all the same); -1 for any other change.
    std::int32_t cella = -1;
    // The command stopped on an error; what it did before stays, and is told here.
    bool sikertelen = false;
    // The changed flag before and after: the map moved from or to its saved state when they differ.
    bool jelzoElotte = false;
    bool valtozott = false;
    bool jelzoValtozott() const { return jelzoElotte != valtozott; }
};

class TerkepFigyelo {
public:
    virtual ~TerkepFigyelo() = default;
    // After a change of the map, with the document's state already after it.
    virtual void terkepValtozott(const TerkepValtozasHir&) {}
    // After a load: the store holds what the reading put there, the saved state is that, the
    // flag clear. teljes: the reading ran to its end.
    virtual void terkepBetoltve(bool /*teljes*/) {}
    // Before the map file is written with irando, the document's store as it is being written;
    // then, once the file is written (or found to hold those bytes already), mentesUtan.
    virtual void mentesElott(const TerkepAdat& /*irando*/) {}
    virtual void mentesUtan() {}
    // The unsaved changes are dropped (the answer was No, or nothing was asked): the map file
    // stays as it was.
    virtual void valtozasokElvetve() {}
};

} // namespace vod
