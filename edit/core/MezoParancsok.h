#pragma once
// The one-key cell edit commands as pure changes of one cell, and the two marking commands of
// the whole map.

#include "model/Terkep.h"

namespace vod {

void TerepNoveles(MezoRecord& m);       // 24 wraps to 0
void TerepCsokkentes(MezoRecord& m);    // 0 wraps to 24
void UjIkon(MezoRecord& m);             // new slot 1 (category 1, number 0); slot 20 is lost
void FelsoIkonTorles(MezoRecord& m);    // slots 2..20 move up
bool FelsoTipusNoveles(MezoRecord& m);  // 17 wraps to 1; false when slot 1 is empty
bool FelsoTipusCsokkentes(MezoRecord& m); // 1 wraps to 17
void IkonCsere(MezoRecord& m);          // slot 1 behind the last occupied slot
void MezoTorles(MezoRecord& m);         // all but the known and marked flags
void IsmertValtas(MezoRecord& m);
void JeloltValtas(MezoRecord& m);
void TajNoveles(MezoRecord& m);         // 999 wraps to 1
void TajCsokkentes(MezoRecord& m);      // 1 and 0 wrap to 999
void JelolesekTorlese(TerkepAdat& adat); // every cell unmarked
// Marks every hit cell (the others keep their marked flag).
void TalalatokKijelolese(TerkepAdat& adat, const FlagTerkep& talalat);

} // namespace vod
