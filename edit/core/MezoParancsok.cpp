/*
 * Edits one cell in place and leaves undo, the changed flag and redrawing to its caller. The
 * object commands treat the slot array as a stack with its top at index 0, so adding, removing and
 * rotating are shifts of the array.
 */
#include "edit/core/MezoParancsok.h"

namespace vod {

namespace {
constexpr std::uint8_t UtolsoTerep = TerepTipusokSzama - 1;
} // namespace

void TerepNoveles(MezoRecord& m) {
    m.terep = m.terep == UtolsoTerep ? 0 : static_cast<std::uint8_t>(m.terep + 1);
}
void TerepCsokkentes(MezoRecord& m) {
    // Zero is tested first, since the unsigned field would otherwise step down to 255.
    m.terep = m.terep == 0 ? UtolsoTerep : static_cast<std::uint8_t>(m.terep - 1);
}

void UjIkon(MezoRecord& m) {
    // Runs from the bottom up, so each slot is read before it is overwritten; upwards, slot 0
    // would be copied into every slot.
    for (int i = SlotokSzama - 1; i >= 1; --i) m.slotok[i] = m.slotok[i - 1];
    m.slotok[0].kategoria = ObjektumKategoria::Noveny;
    m.slotok[0].szam = 0;
}

void FelsoIkonTorles(MezoRecord& m) {
    for (int i = 0; i < SlotokSzama - 1; ++i) m.slotok[i] = m.slotok[i + 1];
    // After the shift the last slot still repeats the one before it, so it is emptied.
    SlotUrites(m.slotok[SlotokSzama - 1]);
}

bool FelsoTipusNoveles(MezoRecord& m) {
    auto& c = m.slotok[0].kategoria;
    // Category 0 marks an empty slot and stays outside the cycle.
    if (c == 0) return false;
    c = c == ObjektumKategoria::NJK ? ObjektumKategoria::Noveny : static_cast<std::uint8_t>(c + 1);
    return true;
}

bool FelsoTipusCsokkentes(MezoRecord& m) {
    auto& c = m.slotok[0].kategoria;
    if (c == 0) return false;
    c = c == ObjektumKategoria::Noveny ? ObjektumKategoria::NJK : static_cast<std::uint8_t>(c - 1);
    return true;
}

void IkonCsere(MezoRecord& m) {
    int n = 0;
    for (int i = SlotokSzama; i >= 1; --i)
        if (m.slotok[i - 1].kategoria != 0) {
            // Gaps above the last occupied slot count too: A, empty, B gives n = 3 and becomes
            // empty, B, A.
            n = i;
            break;
        }
    if (n < 2) return;
    ObjektumSlot elso = m.slotok[0];
    for (int i = 0; i < n - 1; ++i) m.slotok[i] = m.slotok[i + 1];
    m.slotok[n - 1] = elso;
}

void MezoTorles(MezoRecord& m) {
    m.terep = 0;
    for (auto& s : m.slotok) SlotUrites(s);
    m.taj = 0;
    m.datum = 0;
}

void IsmertValtas(MezoRecord& m) { m.ismert = m.ismert != 0 ? 0 : 1; }
void JeloltValtas(MezoRecord& m) { m.jelolt = m.jelolt != 0 ? 0 : 1; }
void TajNoveles(MezoRecord& m) { m.taj = m.taj == 999 ? 1 : static_cast<std::uint16_t>(m.taj + 1); }
// Catching 0 here as well keeps it from wrapping to 65535.
void TajCsokkentes(MezoRecord& m) { m.taj = m.taj <= 1 ? 999 : static_cast<std::uint16_t>(m.taj - 1); }

void JelolesekTorlese(TerkepAdat& adat) {
    MezoRecord* c = adat.cellak();
    for (int i = 0; i < Oszlopok * Sorok; ++i) c[i].jelolt = 0;
}

void TalalatokKijelolese(TerkepAdat& adat, const FlagTerkep& talalat) {
    for (int x = 0; x < Oszlopok; ++x)
        for (int y = 0; y < Sorok; ++y)
            if (talalat(x, y) != 0) adat.mezo(x, y).jelolt = 1;
}

} // namespace vod
