// vodtool merge W FILE, vodtool merge-marked FILE: the File menu's merge commands.

#include "tools/vodtool/vodtool.h"

#include "io/JoinmapUnit.h"
#include "model/Fajl.h"
#include "model/Hiba.h"

namespace {

using namespace vod;
using namespace vod::tool;

// Only the four widths written exactly; "840x" or " 840" is a typing mistake, not a width.
int szelesseg(const std::string& arg) {
    // The argument is compared as text and not parsed, so "0840" and "+840" are refused too. The
    // message below spells the widths out, so a change of the table has to be made there as well.
    for (int W : BeolvasztasiSzelessegek)
        if (arg == std::to_string(W)) return W;
    throw VodHiba("merge: a W szélesség 840, 628, 500 vagy 428 lehet, nem \"" + arg +
                  "\"\n(vodtool --help: a parancsok listája)");
}

// With terkepetIr the run only changes the map in memory; main writes the file afterwards. An
// exception from the run therefore comes before that write.
const VodtoolRegisztracio merge(Parancs{
    .sorrend = 70,
    .nev = "merge",
    .argumentumok = "W FÁJL",
    .leiras = "beolvasztja a térképbe a W szélességű FÁJL-t (840, 628, 500 vagy 428)",
    .ir = "a térképet",
    .reszletek = "Úgy olvasztja be a másik játékos térképfájlját, mint a Fájl menü beolvasztásai: W a\n"
                 "fájl szélessége oszlopokban. Kiírja a megváltozott mezők sorát; --dry-run mellett csak\n"
                 "kiszámolja.",
    .minArg = 2,
    .maxArg = 2,
    .terkepetIr = true,
    .valtozasokat = true,
    .naplotTilt = true,
    .futtat = [](Kornyezet& k, const std::vector<std::string>& a) {
        // Checked before the merge command is even made, so a mistyped width stops the run with
        // the map untouched.
        const int W = szelesseg(a[0]);
        k.valtoztatas(BeolvasztasParancs(argumentumUtvonal(a[1]), W));
    }});

// It shares the command class of merge, and only the last argument differs: a fixed constant
// stands where merge passes the user's width, so there is no W to type here and the file is the
// first argument.
const VodtoolRegisztracio mergeMarked(Parancs{
    .sorrend = 80,
    .nev = "merge-marked",
    .argumentumok = "FÁJL",
    .leiras = "átveszi FÁJL jelöléseit",
    .ir = "a térképet",
    .reszletek = "FÁJL teljes térképfájl; csak a jelölt jelzőket veszi át belőle. Kiírja a megváltozott\n"
                 "mezők sorát; --dry-run mellett csak kiszámolja.",
    .minArg = 1,
    .maxArg = 1,
    .terkepetIr = true,
    .valtozasokat = true,
    .naplotTilt = true,
    .futtat = [](Kornyezet& k, const std::vector<std::string>& a) {
        k.valtoztatas(BeolvasztasParancs(argumentumUtvonal(a[0]), JeloltBeolvasztasSzelesseg));
    }});

// Both files are needed by position, so an empty ALAP has to be typed as an empty argument ("") in
// front of FÁJL.
const VodtoolRegisztracio merge3(Parancs{
    .sorrend = 82,
    .nev = "merge3",
    .argumentumok = "ALAP FÁJL",
    .leiras = "háromutasan beolvasztja FÁJL-t, ALAP a közös ősük",
    .ir = "a térképet",
    .reszletek = "FÁJL és ALAP teljes térképfájl; ALAP a térkép és FÁJL közös őse (üres ALAP: az üres\n"
                 "térkép). Ahol csak FÁJL változott, a mező FÁJL-é lesz; ahol mindkettő, a beolvasztás\n"
                 "szabálya dönt. Kiírja a megváltozott mezők sorát; --dry-run mellett csak kiszámolja.",
    .minArg = 2,
    .maxArg = 2,
    .terkepetIr = true,
    .valtozasokat = true,
    .naplotTilt = true,
    .futtat = [](Kornyezet& k, const std::vector<std::string>& a) {
        // The common ancestor goes first and the other player's file second. Both are plain paths,
        // so swapping them would still compile and would merge against the wrong base.
        k.valtoztatas(HaromUtasBeolvasztasParancs(argumentumUtvonal(a[0]), argumentumUtvonal(a[1])));
    }});

} // namespace
