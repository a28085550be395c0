#include "view/core/Frissites.h"

namespace vod {

Frissites ValtozasFrissitese(Valtozas v) {
    using R = Frissites::Racs;
    switch (v) {
    case Valtozas::Terep:
    case Valtozas::MezoTorles: return {.racs = R::Cella, .allapot = true};
    case Valtozas::Ikon:
    case Valtozas::Jeloles:
    case Valtozas::Gepeles: return {.racs = R::Cella};
    // Only the known label: the date label keeps the date from before the stamp.
    case Valtozas::Ismertseg: return {.racs = R::Cella, .ismertFelirat = true};
    // The region shows on the status line only.
    case Valtozas::Taj: return {.allapot = true};
    case Valtozas::MezoBeiras: return {.racs = R::Cella, .allapot = true, .kompPanel = true};
    case Valtozas::Beillesztes:
    case Valtozas::JelolesTorles: return {.racs = R::Teljes};
    // The hit cells show as marked through the search display's next ticks.
    case Valtozas::TalalatJeloles: return {};
    case Valtozas::SzovegBeolvasas:
    case Valtozas::TeljesTerkep:
    case Valtozas::LepesCellak: return {.racs = R::Teljes, .kattintas = true};
    case Valtozas::Visszatoltes: return {.racs = R::Teljes, .kattintas = true, .nagyTerkep = true};
    // The rulers and the status line keep what they showed.
    case Valtozas::TerkepValtas: return {.racs = R::Teljes, .nagyTerkep = true};
    // The grid and the overview come with the switch.
    case Valtozas::NaploVisszaallitas: return {.allapot = true, .kompPanel = true};
    case Valtozas::LepesCella: return {.kurzorACellara = true, .racs = R::Cella, .kattintas = true};
    case Valtozas::LepesTeljes:
        return {.racs = R::Teljes, .kattintas = true, .nagyTerkep = true, .talalatKep = true};
    case Valtozas::LepesTeljesCella:
        return {.kurzorACellara = true, .racs = R::Teljes, .kattintas = true, .nagyTerkep = true, .talalatKep = true};
    }
    return {};
}

bool HibaUtanIsFrissul(Valtozas v) { return v == Valtozas::SzovegBeolvasas; }

} // namespace vod
