#include "edit/core/TerkepMentes.h"

#include "edit/core/ProgramMappa.h"
#include "model/Mentesek.h"
#include "model/Terkep.h"

namespace vod {

std::string TerkepMentes(TerkepDokumentum& dok, const std::filesystem::path& mappa, const TerkepMentesMod& mod) {
    const std::filesystem::path fajl = mappa / dok.TerkepFajlNev();
    if (mod.fajlEllenorzes) TerkepFajlEllenorzes(fajl);
    dok.mentesElott();
    std::string uzenet = TerkepMenteseMentessel(dok.adat, fajl, mod.mentesek, mod.csereElott);
    dok.mentve();
    return uzenet;
}

void TerkepValtasa(TerkepDokumentum& dok, const std::filesystem::path& mappa, int mentesek,
                   const TerkepValtasLepesek& lepesek) {
    // Unsaved changes are not dropped without asking: the player may save them first.
    if (dok.TerkepValtozott() && lepesek.mentesKerdes && lepesek.mentesKerdes()) {
        const std::string uzenet = TerkepMentes(dok, mappa, {.mentesek = mentesek});
        if (!uzenet.empty() && lepesek.mentesUzenet) lepesek.mentesUzenet(uzenet);
    }
    // Unsaved changes left here (the answer was No, or nothing was asked) are dropped, and
    // their journal with them, while the document still names this map's file.
    dok.valtozasokElvetese();
    if (TerkepValasztas(mappa, dok, !dok.ClassicTerkep(), true) && lepesek.classicHiany) lepesek.classicHiany();
    // The other map's changes, history and last changes are not this map's: the load starts
    // them anew, whatever its outcome.
    dok.betoltes([&](TerkepAdat& a) { TerkepBetoltese(a, mappa / dok.TerkepFajlNev()); });
    if (lepesek.terkepUtan) lepesek.terkepUtan();
}

} // namespace vod
