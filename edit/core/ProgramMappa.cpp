/*
 * Runs the opening as one straight sequence whose results collect in m, with exceptions passing to
 * the caller. The map file choice puts a name into the document, and the load then takes the name
 * from there, so a fallback to the live map needs no further handling.
 */
#include "edit/core/ProgramMappa.h"

#include "model/Hiba.h"
#include "model/Kod.h"

namespace vod {

bool TerkepValasztas(const std::filesystem::path& mappa, TerkepDokumentum& dok, bool classic, bool atallas) {
    const bool hianyzik = classic && atallas && !nevFoglalt(mappa / ClassicTerkepFajl);
    // Checked before terkepValtas, so a refusal leaves the document's file name untouched.
    if (classic && atallas) TerkepFajlEllenorzes(mappa / ClassicTerkepFajl);
    if (hianyzik) classic = false;
    dok.terkepValtas(classic);
    return hianyzik;
}

void ProgramMappaMegnyitasa(NyitottMappa& m, const std::filesystem::path& mappa, const MappaMegnyitas& mod,
                            TerkepDokumentum& dok, FlagTerkep* kod, const MappaLepesek& lepesek) {
    m.mappa = mappa;
    mappaEllenorzes(mappa);
    if (mod.iras || mod.zarOlvasashoz) {
        m.zar = MappaZar::megszerzes(mappa, mod.iras);
        // An empty zar means a held folder only when a lock was asked for; otherwise foglalt stays
        // false.
        m.foglalt = !m.zar;
        if (m.foglalt) return;
        // Ours now: what a killed save of an earlier run left behind can go.
        if (mod.iras) ideiglenesekTorlese(mappa);
    }
    if (mod.beallitasok) {
        try {
            m.beallitasok = BeallitasokOlvasasa(IniFajl::betoltes(mappa / BeallitasFajl));
        } catch (const TulNagyFajl& h) {
            // The throw came before the assignment, so m.beallitasok still holds its defaults.
            if (!mod.tulNagyBeallitasAlapertekkel) throw;
            m.beallitasokKihagyva = h.what();
        }
    }
    if (lepesek.beallitasokUtan) lepesek.beallitasokUtan(m);
    const bool classic = mod.classic ? *mod.classic : m.beallitasok.Classic;
    // A choice given by the caller turns the fallback off, so a missing Classic file is then not
    // replaced by the live map.
    m.classicHianyzik = TerkepValasztas(mappa, dok, classic, !mod.classic);
    if (lepesek.terkepValasztasUtan) lepesek.terkepValasztasUtan(m);
    if (mod.terkep) {
        dok.betoltes([&](TerkepAdat& a) { TerkepBetoltese(a, mappa / dok.TerkepFajlNev()); });
        if (lepesek.terkepUtan) lepesek.terkepUtan(m);
    }
    if (kod && fajlLetezik(mappa / KodFajl)) KodokBetoltese(*kod, mappa / KodFajl);
}

} // namespace vod
