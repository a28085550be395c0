#pragma once
// The map document: the one owner of the map in memory. It holds the store, the undo history,
// the map as last loaded or saved, the cells the last whole-map command changed, the changed
// flag (TerkepValtozott) and which map file the store belongs to. Every command changes the map
// through it, one cell or the whole map, and gets back what changed; so no command can forget
// the undo step, the flag or the last changes. What each change touched it tells its listeners
// (TerkepFigyelo.h), and knows nothing of what they do with it.
//
// The flag is not a function of the bytes: some commands count as a change with no byte changed
// (unmarking a map without marks, typing, the edit dialog's OK, marking the hits), others change
// bytes and do not count (a merge that only brings known flags or regions, a dump read without
// object lines). So each command gives its rule for the flag, and only the document sets it.

#include "edit/core/TerkepFigyelo.h"
#include "edit/core/Visszavonas.h"
#include "model/Terkep.h"
#include "model/Valtozasok.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vod {

// How a command's change sets the changed flag.
enum class ValtozottSzabaly {
    Mindig,     // set when the command has run to its end (or its routine reported a change)
    Jelentesre, // set when the command's routine reported a change
    Soha,       // left as it is
    Mentetthez, // set exactly when the map differs from the state as last loaded or saved
};

// What a change of one cell changed.
struct MezoValtozas {
    int x = 0, y = 0;
    bool valtozott = false;     // some byte of the cell changed (spare bytes included)
    std::uint8_t reszek = 0;    // MezoResz bits of the parts that changed
};

// The options of a whole-map change.
struct TeljesValtozas {
    ValtozottSzabaly szabaly = ValtozottSzabaly::Mindig;
    // The cells it changed become the last changes (a text dump read, an import, a merge):
    // when it ran to its end, or when it stopped on an error after changing some cells.
    bool utolsoValtozas = false;
    Valtozas fajta = Valtozas::TeljesTerkep; // told to the listeners
};

// What the window's close does with the map file, after the save question.
enum class BezarasiMentes {
    Nincs,   // nothing is written: the file stands there and the answer was not Yes
    Mentes,  // the store is written to the file (a missing file always is)
    Tiltott, // the answer was Yes, but the store was never loaded from the file that stands there
             // (the start-up stopped before the map): the file stays as it is, and the player is told
};

class TerkepDokumentum {
    TerkepAdat adat_; // first, so that it is made before adat below refers to it

public:
    explicit TerkepDokumentum(VisszavonasKorlat korlat = {});

    TerkepDokumentum(const TerkepDokumentum&) = delete;
    TerkepDokumentum& operator=(const TerkepDokumentum&) = delete;

    // The store, to read: the map changes only through the calls below.
    const TerkepAdat& adat = adat_;
    bool TerkepValtozott() const { return valtozott_; }

    // Which map file the store belongs to (the live one or the Classic one, in the program
    // folder). It changes only by terkepValtas, which the load then follows.
    bool ClassicTerkep() const { return classic_; }
    const std::string& TerkepFajlNev() const { return fajlNev_; }
    // The store is to belong to the live or the Classic map file from now on; what it holds is
    // that file's only after the next load.
    void terkepValtas(bool classic);

    // The listeners, told in the order they were added; a listener is removed before it goes.
    void figyeloHozzaadas(TerkepFigyelo& f);
    void figyeloEltavolitas(TerkepFigyelo& f);

    // Changes cell (x, y) by muvelet; the flag goes by the rule (Mindig: always, as every
    // one-cell command counts as a change). gepeles: a digit typed into the top object, which
    // joins the undo step of the digits typed into the same cell just before. fajta: the kind
    // of change told to the listeners.
    MezoValtozas cellaValtoztatas(int x, int y, const std::function<void(MezoRecord&)>& muvelet,
                                  ValtozottSzabaly szabaly = ValtozottSzabaly::Mindig, bool gepeles = false,
                                  Valtozas fajta = Valtozas::MezoBeiras);

    // Changes the whole map by munka, which may set its second argument to report a change
    // (the rule Jelentesre). The store is copied once before; the cells that differ after are
    // one undo step and the result. When munka throws, what it did before stays, is recorded
    // the same way (the flag then set only when it reported a change) and the error goes on to
    // the caller.
    using TeljesMunka = std::function<void(TerkepAdat&, bool& jelentes)>;
    TerkepValtozasok teljesValtoztatas(const TeljesMunka& munka, TeljesValtozas mod = {});

    // The map is read from its file (or a first start finds none): the flag is cleared, the
    // last changes forgotten, and whatever beolvasas put into the store, even when it threw,
    // becomes the state as loaded, with the history started anew. Errors go on to the caller.
    void betoltes(const std::function<void(TerkepAdat&)>& beolvasas);
    // A load was made (whatever its outcome): until then the store holds nothing of any file.
    bool betoltve() const { return betoltve_; }
    // The close's rule: fajlAll, anything stands at the map file's name (a folder too); igen,
    // the save question was answered Yes (false when it was not asked). A store never loaded
    // is never written over a file that stands there: it would put an empty map in its place.
    BezarasiMentes bezarasiMentes(bool fajlAll, bool igen) const;
    // The save of the store is to begin (the listeners note the bytes being written), and then
    // it is done: the store was written to the map file (or the file held it already) and
    // becomes the saved state; the flag is cleared. The save (TerkepMentes.h) runs both around
    // its write.
    void mentesElott();
    void mentve();
    // The unsaved changes end here without a save (the answer was No, or nothing was asked):
    // the store stays as it is, the listeners hear it.
    void valtozasokElvetese();

    // Undo and redo; the flag is clear exactly when the map equals the state as last loaded or
    // saved. Nothing when there is nothing to undo or redo.
    std::optional<LepesHatas> visszavonas() { return lepesVissza(true); }
    std::optional<LepesHatas> ujra() { return lepesVissza(false); }
    bool vanVisszavonhato() const { return tortenet_.vanVisszavonhato(); }
    bool vanUjra() const { return tortenet_.vanUjra(); }
    // The typing on one cell has ended (the key went up): the next digit is a step of its own.
    void gepelesLezarasa() { tortenet_.gepelesLezarasa(); }
    bool mentettAllapot() const { return tortenet_.mentettAllapot(adat_); }

    // The cells the last whole-map command with utolsoValtozas changed (x * 128 + y, in store
    // order); nothing before the first since the map was loaded.
    const std::optional<std::vector<std::uint32_t>>& UtolsoValtozasok() const { return utolsoValtozasok_; }

    const Visszavonas& tortenet() const { return tortenet_; }

    // f runs after every call that may have changed what can be undone or redone (a change of
    // one cell or of the whole map, failed or not; a load; an undo or a redo), so that whatever
    // shows that state follows it from this one place.
    void tortenetFigyeles(std::function<void()> f) { tortenetFigyelo_ = std::move(f); }

private:
    // Tests put cells into the store directly to prepare a case (and reset the flag), as a
    // map file would have them.
    friend struct TerkepDokumentumTesztHozzaferes;

    void jelzoAlkalmazas(ValtozottSzabaly szabaly, bool vegigFutott, bool jelentes);
    void tortenetValtozott() const {
        if (tortenetFigyelo_) tortenetFigyelo_();
    }

    Visszavonas tortenet_;
    bool valtozott_ = false;
    bool betoltve_ = false;
    std::optional<std::vector<std::uint32_t>> utolsoValtozasok_;
    std::unique_ptr<TerkepAdat> elotte_; // the copy of a whole-map change, made at the first and reused
    std::function<void()> tortenetFigyelo_;

    void valtozasHir(const TerkepValtozasHir& h) const {
        for (TerkepFigyelo* f : figyelok_) f->terkepValtozott(h);
    }
    std::optional<LepesHatas> lepesVissza(bool visszavonas);

    bool classic_ = false;
    std::string fajlNev_ = EloTerkepFajl;
    std::vector<TerkepFigyelo*> figyelok_;
    std::vector<std::uint32_t> lepesHelyek_; // reused for an undo's or a redo's cells
};

} // namespace vod
