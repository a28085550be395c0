#pragma once
// The keys of vod.ini's [Icons] section: key n - 1 holds the icon filter tick of category n.

#include "model/MezoRecord.h"

namespace vod {

inline constexpr const char* IkonKulcsok[KategoriakSzama] = {"Novenyek",  "Masznivalok", "Vizlelohelyek", "Epuletek",
                                                "Godrok",    "Szornyfeszkek", "Oltarok",    "Labirintusok",
                                                "Runakovek", "Kohofelek",   "Minoszkupok",   "Tornyok",
                                                "Templomok", "Csatamezok",  "TK",            "TKhelyszin",
                                                "NPC"};

} // namespace vod
