/*
 * Syncs the program folder's two map files with the branch that the checked-out git branch
 * follows. SzinkronAkadaly looks for obstacles without changing anything;
 * KozosTerkepSzinkronizalasa then runs one Szinkron, whose futas goes through save, commit, fetch,
 * merge and push, and starts again from the fetch when the push is rejected and the player agrees.
 * The merge is first computed in memory for the preview, then made by git, and the resulting file
 * must equal the preview before it is committed and loaded. Git, background work and questions all
 * go through SzinkronKezelok. Inside Szinkron a false return means stopped, while failures are
 * thrown and become a result in futas.
 */
#include "edit/core/KozosTerkep.h"

#include "edit/core/TerkepMentes.h"
#include "edit/core/TerkepParancsok.h"
#include "io/JoinmapUnit.h"
#include "model/Fajl.h"
#include "model/FajlNevek.h"
#include "model/Hiba.h"
#include "model/Mentesek.h"
#include "model/Valtozasok.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <utility>

namespace vod {

namespace {

// Both maps, whichever is loaded: the commit and the backups walk this list, so the map that is
// not open is covered too.
const std::string TerkepFajlok[] = {EloTerkepFajl, ClassicTerkepFajl};

// Git's last line end dropped: its answers are one line each.
std::string sor(std::string s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
    // Only the end is stripped; line ends inside a longer message stay.
    return s;
}

// Splits at LF and drops a CR before it. Empty lines inside are kept, but a closing LF adds no
// empty last line: "a\r\n\nb\n" gives "a", "", "b".
std::vector<std::string> sorok(const std::string& s) {
    std::vector<std::string> v;
    std::size_t i = 0;
    while (i < s.size()) {
        std::size_t j = s.find('\n', i);
        if (j == std::string::npos) j = s.size();
        std::string egy = s.substr(i, j - i);
        if (!egy.empty() && egy.back() == '\r') egy.pop_back();
        v.push_back(std::move(egy));
        i = j + 1;
    }
    return v;
}

// A failed step: its line, and git's message (or what else went wrong) under it.
struct LepesHiba {
    std::string cim;
    std::string reszlet;
};

// A map file's bytes in the store; what the file lacks stays empty.
void bajtokbol(TerkepAdat& a, const std::string& b) {
    // Cleared first because the copy may fill only the beginning of the store. Bytes past
    // TerkepBajtok are ignored, so a longer file cannot write beyond it.
    a.nullazas();
    std::memcpy(a.bajtok(), b.data(), std::min(b.size(), TerkepBajtok));
}

// The file's bytes, or none for a free name.
std::string fajlTartalma(const std::filesystem::path& f) {
    // A missing file gives the empty string, which ElteroMezok then counts as the empty map.
    return nevFoglalt(f) ? fajlBeolvasas(f) : std::string();
}

} // namespace

// A killed run is a failure whatever its exit code says, so callers that treat a stop differently
// must look at leallitva first.
bool gitSikeres(const FolyamatEredmeny& f) { return f.elindult && !f.leallitva && f.kilepesiKod == 0; }

// Takes the first text there is: the start error, git's error output, its normal output, and last
// the exit code. A silent exit with 128 gives "a git 128 kóddal állt le".
std::string gitUzenet(const FolyamatEredmeny& f) {
    if (!f.elindult) return f.hiba;
    std::string s = sor(f.hibaKimenet);
    if (s.empty()) s = sor(f.kimenet);
    if (s.empty()) s = "a git " + std::to_string(f.kilepesiKod) + " kóddal állt le";
    return s;
}

// Two queries: the branch HEAD names, then that branch's upstream. Any answer that is not complete
// gives nothing, so a returned KozosAg has all four fields filled.
std::optional<KozosAg> KozosAgLekerdezese(const GitFuttato& git) {
    const FolyamatEredmeny ag = git({"symbolic-ref", "-q", "HEAD"}, false);
    if (!gitSikeres(ag)) return std::nullopt;
    KozosAg k;
    k.ag = sor(ag.kimenet);
    // The fields are parted by NUL, which no ref name can contain: "refs/remotes/origin/main",
    // "origin" and "refs/heads/main" come back as one answer.
    const FolyamatEredmeny u =
        git({"for-each-ref", "--format=%(upstream)%00%(upstream:remotename)%00%(upstream:remoteref)", k.ag},
            false);
    if (!gitSikeres(u)) return std::nullopt;
    const std::string s = sor(u.kimenet);
    // b stays npos when the first NUL is missing. A branch without any commit has no ref to list,
    // so the answer is empty and ends here.
    const std::size_t a = s.find('\0'), b = a == std::string::npos ? a : s.find('\0', a + 1);
    if (b == std::string::npos) return std::nullopt;
    k.upstream = s.substr(0, a);
    k.tavoli = s.substr(a + 1, b - a - 1);
    k.tavoliAg = s.substr(b + 1);
    // A branch that follows nothing still prints both NULs, with empty fields around them; this is
    // where it is caught.
    if (k.upstream.empty() || k.tavoli.empty() || k.tavoliAg.empty()) return std::nullopt;
    return k;
}

// The checks run in a fixed order and the first obstacle found is the answer. All the git commands
// here only read, and none of them may be killed by the stop.
std::optional<std::string> SzinkronAkadaly(const GitFuttato& git, const std::filesystem::path& mappa,
                                           const std::string& betoltottFajl) {
    const std::string elotag = "A közös térkép nem szinkronizálható: ";
    const FolyamatEredmeny hely = git({"rev-parse", "--absolute-git-dir", "--show-prefix"}, false);
    if (!gitSikeres(hely)) return elotag + "a program mappája nincs git-tárolóban.\n" + gitUzenet(hely);
    // The first line is the git folder, the second the program folder's path inside the work tree
    // with a closing slash, such as "map/"; it is empty at the top of the work tree.
    const std::vector<std::string> h = sorok(hely.kimenet);
    const std::filesystem::path gitMappa = h.empty() ? std::filesystem::path() : std::filesystem::path(h[0]);
    const std::string prefix = h.size() > 1 ? h[1] : std::string();

    // A merge, rebase or cherry-pick left half done: its own undo would meet ours.
    const std::pair<const char*, const char*> felbehagyott[] = {{"MERGE_HEAD", "merge"},
                                                                {"rebase-merge", "rebase"},
                                                                {"rebase-apply", "rebase"},
                                                                {"CHERRY_PICK_HEAD", "cherry-pick"}};
    // Git keeps these names in its folder as long as the operation is unfinished, some as files
    // and some as folders, so only the name's existence is tested.
    for (const auto& [nev, mi] : felbehagyott)
        if (nevFoglalt(gitMappa / nev))
            return elotag + "a git-tárolóban egy félbemaradt " + mi +
                " van folyamatban; előbb fejezd be vagy szakítsd meg (git " + mi + " --abort).";

    // KozosAgLekerdezese would give nothing here as well; asking separately lets the player be
    // told which of the two is the trouble.
    if (!gitSikeres(git({"symbolic-ref", "-q", "HEAD"}, false)))
        return elotag + "a git-tárolóban nincs ág kiválasztva (a HEAD egy commitra mutat); válts egy ágra.";
    if (!KozosAgLekerdezese(git))
        return elotag + "a kiválasztott ág nem követ távoli ágat (nincs upstream-je).";

    // Tracked files other than the two maps with changes not committed, staged or not.
    const FolyamatEredmeny st = git({"status", "--porcelain=v1", "-z", "--untracked-files=no"}, false);
    if (!gitSikeres(st)) return elotag + "a git-tároló állapota nem kérdezhető le.\n" + gitUzenet(st);
    std::vector<std::string> masok;
    // With -z each entry is two status letters, a space and the path, closed by NUL. " M a.txt",
    // "R  b.txt", "a.txt" is two entries: a.txt changed, and b.txt renamed from a.txt.
    for (std::size_t i = 0; i < st.kimenet.size();) {
        std::size_t j = st.kimenet.find('\0', i);
        if (j == std::string::npos) j = st.kimenet.size();
        const std::string bejegyzes = st.kimenet.substr(i, j - i);
        i = j + 1;
        // Two letters, a space and at least one character of a name: anything shorter holds no
        // path.
        if (bejegyzes.size() < 4) continue;
        const std::string ut = bejegyzes.substr(3);
        // The old name has no status letters. Left in place, it would be read as the next entry
        // and lose its first three characters.
        if (bejegyzes[0] == 'R' || bejegyzes[0] == 'C') { // the name it came from follows
            const std::size_t k = st.kimenet.find('\0', i);
            i = k == std::string::npos ? st.kimenet.size() : k + 1;
        }
        // These paths start at the top of the work tree, not at the program folder, hence the
        // prefix. Changes of the two maps are no obstacle, since rogzites commits them.
        if (ut == prefix + EloTerkepFajl || ut == prefix + ClassicTerkepFajl) continue;
        masok.push_back(ut);
    }
    if (!masok.empty()) {
        std::string s = elotag + "más követett fájlok változásai nincsenek rögzítve:";
        for (const std::string& f : masok) s += "\n  " + f;
        return s + "\nElőbb rögzítsd (git commit) vagy vond vissza őket.";
    }

    // Only the map that is not loaded is looked at: the sync may replace its file, and a journal
    // beside it belongs to the file as it is now.
    const std::string masik = betoltottFajl == EloTerkepFajl ? ClassicTerkepFajl : EloTerkepFajl;
    if (nevFoglalt(mappa / (masik + NaploVeg)))
        return elotag + "a másik térképnek (" + masik + ") mentetlen változásai maradtak egy leállás után (" +
            masik + NaploVeg + "); előbb töltsd be és döntsd el, mi legyen velük.";

    // Both halves are needed: the driver's command in the configuration, and the attribute that
    // assigns it to the maps. check-attr answers one line for each file, and one line with another
    // value is enough to fail.
    const FolyamatEredmeny driver = git({"config", "--get", "merge.vod.driver"}, false);
    const FolyamatEredmeny attr = git({"check-attr", "merge", "--", EloTerkepFajl, ClassicTerkepFajl}, false);
    bool beallitva = gitSikeres(driver) && !sor(driver.kimenet).empty() && gitSikeres(attr);
    for (const std::string& l : sorok(attr.kimenet))
        if (!l.ends_with(": merge: vod")) beallitva = false;
    if (!beallitva)
        return elotag +
            "a térképek git-beolvasztója nincs beállítva ebben a git-tárolóban; állítsd be a "
            "program mappájában: vodtool git-setup";
    return std::nullopt;
}

// Compares whole cell records at the same offset over the full map size, so a cell counts once
// however many of its bytes differ. Bytes after the last cell are not looked at.
long ElteroMezok(const std::string& a, const std::string& b) {
    static const MezoRecord ures{};
    long n = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(Oszlopok) * Sorok; ++i) {
        const std::size_t p = i * sizeof(MezoRecord);
        const auto cella = [&](const std::string& s) -> std::string_view {
            // Past the end of the string a cell reads as all zeros: an empty string against a map
            // with 3 nonzero cells gives 3, and against an all-zero map 0.
            if (p >= s.size()) return {reinterpret_cast<const char*>(&ures), sizeof ures};
            if (p + sizeof(MezoRecord) <= s.size()) return std::string_view(s).substr(p, sizeof(MezoRecord));
            return {}; // a cut cell: never equal to a whole one
        };
        const std::string_view x = cella(a), y = cella(b);
        if (x != y) ++n;
    }
    return n;
}

std::string RogzitesUzenet(long mezok) { return "Térkép: " + std::to_string(mezok) + " mező változott"; }

// The merge is written into a copy of sajat and the list of changes comes from comparing the two,
// so it holds only what differs from the player's map. Neither the document nor a file is touched.
BeolvasztasElonezet KozosBeolvasztasElonezet(const TerkepAdat& sajat, const std::string& alap,
                                             const std::string& tavoli) {
    TerkepAdat b, t;
    bajtokbol(b, alap);
    bajtokbol(t, tavoli);
    BeolvasztasElonezet e;
    e.W = Oszlopok;
    e.utana = std::make_unique<TerkepAdat>(sajat);
    const std::size_t n = static_cast<std::size_t>(Oszlopok) * Sorok;
    HaromUtasBeolvasztas(*e.utana, std::span<const MezoRecord>(b.cellak(), n),
                         std::span<const MezoRecord>(t.cellak(), n));
    e.valtozasok = TerkepOsszevetes(sajat, *e.utana);
    // Every changed cell counts as a change of the map; nothing is a change without its bytes.
    e.jelentes.assign(e.valtozasok.cellak.size(), 1);
    return e;
}

void KozosTerkepBetoltese(TerkepDokumentum& dok, const std::filesystem::path& mappa) {
    const std::filesystem::path fajl = mappa / dok.TerkepFajlNev();
    // The load runs inside the document's change so that it can be undone as one step.
    dok.teljesValtoztatas(
        [&](TerkepAdat& a, bool&) { TerkepBetoltese(a, fajl); },
        {.szabaly = ValtozottSzabaly::Mindig, .utolsoValtozas = true, .fajta = Valtozas::TeljesTerkep});
    // Comes after the load, since the state taken as saved must be the merged one. The backup of
    // the earlier file was already made by beolvasztas, before git replaced it.
    TerkepMentes(dok, mappa, {.mentesek = 0});
}

// Negative means that no merge was made, while 0 is a merge that changed no cell: -1 without a
// push gives "A közös térkép naprakész.", 0 with a push "Beolvasztva: 0 mező; feltöltve."
std::string SzinkronVegeUzenet(long beolvasztott, bool feltoltve) {
    if (beolvasztott < 0) return feltoltve ? "Feltöltve." : "A közös térkép naprakész.";
    const std::string b = "Beolvasztva: " + std::to_string(beolvasztott) + " mező";
    return feltoltve ? b + "; feltöltve." : b + ".";
}

namespace {

// One run of the sync. futas fills ag_ before elteres and beolvasztas use it, and beolvasztott_
// adds up over the rounds of a repeated sync.
class Szinkron {
public:
    // k and dok are kept as references and must outlive the object. dok is read afresh in each
    // round, because the betoltes handler may have changed it.
    Szinkron(const SzinkronKezelok& k, const std::filesystem::path& mappa, const TerkepDokumentum& dok,
             int mentesek)
        : k_(k), mappa_(mappa), dok_(dok), mentesek_(mentesek) {}

    SzinkronEredmeny futas();

private:
    FolyamatEredmeny git(std::vector<std::string> a, bool leallithato = false) const {
        return k_.git(a, leallithato);
    }
    // For commands whose failure ends the sync. Where a failure is itself an answer, as for
    // merge-base or a file the commit lacks, git is called directly.
    FolyamatEredmeny kell(const std::string& cim, std::vector<std::string> a) const {
        FolyamatEredmeny f = git(std::move(a));
        if (!gitSikeres(f)) throw LepesHiba{cim, gitUzenet(f)};
        return f;
    }
    // hatterben must return only after f has finished: the callers' lambdas write local variables
    // by reference, and these are read right after.
    void hatter(const std::function<void()>& f) const {
        if (k_.hatterben) k_.hatterben(f);
        else f();
    }
    bool leallitva() const { return k_.leallitva && k_.leallitva(); }
    void lepes(SzinkronLepes l) const {
        if (k_.lepes) k_.lepes(l);
    }
    // A map file's bytes at a commit; empty where the commit lacks it.
    std::string valtozat(const std::string& rev, const std::string& fajl) const {
        // The blob's bytes: cat-file, as show would run the map's textconv.
        const FolyamatEredmeny f = git({"cat-file", "blob", rev + ":./" + fajl});
        // The "./" in the name makes git look from the folder it runs in, so this also works below
        // the top of the work tree. Any failure of the command reads as a lacking file.
        return gitSikeres(f) ? f.kimenet : std::string();
    }
    // (commits the branch has and the upstream lacks, and the other way)
    std::pair<long, long> elteres() const;
    bool rogzites();
    bool beolvasztas(long sajatCommitok);
    // The merge undone after a conflict or a failed check; gyors: it was a fast-forward.
    void visszavonas(bool gyors) const {
        // A fast-forward leaves no merge to abort, so the branch goes back to ORIG_HEAD, where git
        // put the earlier tip; --keep refuses rather than overwrite local changes. The other kind
        // is still uncommitted here, so abort can undo it.
        if (gyors) git({"reset", "-q", "--keep", "ORIG_HEAD"});
        else git({"merge", "--abort"});
    }

    const SzinkronKezelok& k_;
    std::filesystem::path mappa_;
    const TerkepDokumentum& dok_;
    int mentesek_;
    KozosAg ag_;
    long beolvasztott_ = -1; // -1: no merge yet
};

// The three dots count the commits found on one side only, HEAD's first: "2\t3" means 2 of ours to
// push and 3 of theirs to merge.
std::pair<long, long> Szinkron::elteres() const {
    const FolyamatEredmeny f = kell("A közös térkép letöltése nem sikerült:",
                                    {"rev-list", "--left-right", "--count", "HEAD..." + ag_.upstream});
    const std::string s = sor(f.kimenet);
    const std::size_t t = s.find_first_of("\t ");
    try {
        return {std::stol(s.substr(0, t)), std::stol(s.substr(t + 1))};
    } catch (const std::exception&) {
        // std::stol throws when there is no number or it is too large. futas does not catch those
        // types, so they are turned into a failed step here.
        throw LepesHiba{"A közös térkép letöltése nem sikerült:", s};
    }
}

// Commits whichever of the two maps differs from the last commit, a new or deleted file included.
// False means that the stop was asked; the commit made by then stays.
bool Szinkron::rogzites() {
    const std::string cim = "A térkép rögzítése nem sikerült:";
    const FolyamatEredmeny st = kell(
        cim,
        {"status", "--porcelain=v1", "-z", "--untracked-files=all", "--", EloTerkepFajl, ClassicTerkepFajl});
    // The entries' names are the work tree's (the folder's prefix before them); the pathspec
    // leaves only the two maps of this folder.
    std::vector<std::string> fajlok;
    // The files are the outer loop, so each name is added at most once and in a fixed order.
    for (const std::string& f : TerkepFajlok)
        for (std::size_t i = 0; i < st.kimenet.size();) {
            std::size_t j = st.kimenet.find('\0', i);
            if (j == std::string::npos) j = st.kimenet.size();
            // The status letters and the space are cut off; the minimum keeps substr from throwing
            // on an entry shorter than 3.
            const std::string_view ut =
                std::string_view(st.kimenet).substr(i, j - i).substr(std::min<std::size_t>(3, j - i));
            i = j + 1;
            // The slash is part of the match, so a file whose name merely ends in the map's name
            // is not taken for it.
            if (ut == f || ut.ends_with("/" + f)) {
                fajlok.push_back(f);
                break;
            }
        }
    // Nothing to commit is a success, and the step is not even announced.
    if (fajlok.empty()) return true;
    lepes(SzinkronLepes::Rogzites);
    std::vector<std::pair<std::string, std::string>> valtozatok; // (the file now, at the last commit)
    // The committed bytes must be read before the commit below, after which HEAD would already be
    // the new version and the count 0.
    for (const std::string& f : fajlok) valtozatok.emplace_back(std::string(), valtozat("HEAD", f));
    long n = 0;
    hatter([&] {
        for (std::size_t i = 0; i < fajlok.size(); ++i) {
            valtozatok[i].first = fajlTartalma(mappa_ / fajlok[i]);
            n += ElteroMezok(valtozatok[i].first, valtozatok[i].second);
        }
    });
    // -A stages a deleted map as well as a changed or new one. Naming the files for commit too
    // keeps anything else that is staged out of it.
    std::vector<std::string> add{"add", "-A", "--"}, commit{"commit", "-q", "-m", RogzitesUzenet(n), "--"};
    add.insert(add.end(), fajlok.begin(), fajlok.end());
    commit.insert(commit.end(), fajlok.begin(), fajlok.end());
    kell(cim, add);
    kell(cim, commit);
    return !leallitva();
}

// Shows the merge first, then lets git make it and checks that the file is what was shown. Up to
// the preview's answer nothing is changed, so a refusal needs no undo; after it, a failure undoes
// the merge before it is thrown.
bool Szinkron::beolvasztas(long sajatCommitok) {
    const std::string cim = "A beolvasztás nem sikerült:";
    lepes(SzinkronLepes::Beolvasztas);
    const std::string betoltott = dok_.TerkepFajlNev();
    const FolyamatEredmeny alapFutas = git({"merge-base", "HEAD", ag_.upstream});
    if (!gitSikeres(alapFutas)) {
        // Exit code 1 is git's answer for two histories without a common commit; other failures
        // are shown with git's own message.
        if (alapFutas.elindult && alapFutas.kilepesiKod == 1)
            throw LepesHiba{cim, "a saját ág és a közös térkép ága történetének nincs közös pontja."};
        throw LepesHiba{cim, gitUzenet(alapFutas)};
    }
    const std::string alap = sor(alapFutas.kimenet);
    BeolvasztasElonezet e;
    std::string masikElotte;
    const std::string masik = betoltott == EloTerkepFajl ? ClassicTerkepFajl : EloTerkepFajl;
    // Only the base and the upstream's map come from git. The player's side is the loaded map,
    // which by now is saved and committed.
    const std::string alapTerkep = valtozat(alap, betoltott),
                      tavoliTerkep = valtozat(ag_.upstream, betoltott);
    // The other map's bytes must be read now, as the merge may replace the file; they are compared
    // with the new ones at the end.
    hatter([&] {
        e = KozosBeolvasztasElonezet(dok_.adat, alapTerkep, tavoliTerkep);
        masikElotte = fajlTartalma(mappa_ / masik);
    });
    // When the loaded map does not change there is nothing to show and the merge goes on, even if
    // the other map changes. With changes but no preview handler the answer counts as a refusal.
    if (!e.valtozasok.cellak.empty() && !(k_.elonezet && k_.elonezet(e))) return false;

    // As a save does: each map file is kept as backup 1 before git replaces it.
    for (const std::string& f : TerkepFajlok) {
        const std::string uzenet = biztonsagiMentes(mappa_ / f, mentesek_);
        if (!uzenet.empty() && k_.mentesUzenet) k_.mentesUzenet(uzenet);
    }
    // Without commits of our own the branch can simply move forward. Otherwise --no-commit leaves
    // the merge open, so that it can be checked and still aborted.
    const bool gyors = sajatCommitok == 0;
    const FolyamatEredmeny m = gyors ? git({"merge", "-q", "--ff-only", ag_.upstream})
                                     : git({"merge", "-q", "--no-ff", "--no-commit", ag_.upstream});
    if (!gitSikeres(m)) {
        // Asked before the abort, which clears the list of conflicting files.
        const FolyamatEredmeny u = git({"diff", "--name-only", "--diff-filter=U"});
        std::string reszlet;
        const std::vector<std::string> utkozok =
            gitSikeres(u) ? sorok(u.kimenet) : std::vector<std::string>{};
        if (!utkozok.empty()) {
            reszlet = "ütközés ezekben a fájlokban:";
            for (const std::string& f : utkozok) reszlet += "\n  " + f;
            reszlet += "\n";
        }
        // A fast-forward that failed changed nothing; a merge left half done is undone.
        if (!gyors) git({"merge", "--abort"});
        throw LepesHiba{cim, reszlet + gitUzenet(m)};
    }
    // The loaded map's file must be what the preview showed.
    bool egyezik = false;
    // The preview and git's driver compute the merge separately; this comparison is what ties the
    // two results together.
    hatter([&] { egyezik = terkepFajlEgyezik(*e.utana, mappa_ / betoltott); });
    if (!egyezik) {
        visszavonas(gyors);
        throw LepesHiba{cim,
                        betoltott +
                            ": a beolvasztott térkép nem az, amit az előnézet mutatott; a beolvasztást "
                            "visszavontam."};
    }
    if (!gyors) {
        // --no-edit takes the message git prepared for the merge, so no editor opens and waits.
        const FolyamatEredmeny c = git({"commit", "-q", "--no-edit"});
        if (!gitSikeres(c)) {
            visszavonas(false);
            throw LepesHiba{cim, gitUzenet(c)};
        }
    }
    long masikValtozas = 0;
    hatter([&] { masikValtozas = ElteroMezok(masikElotte, fajlTartalma(mappa_ / masik)); });
    // Called only after the commit, so what gets loaded is a merge that no later step takes back.
    if (k_.betoltes) k_.betoltes();
    // The first merge lifts the -1 to 0 before adding: 12 cells here and 3 in the other map give
    // 15, and a second round with 5 more gives 20.
    beolvasztott_ = std::max(beolvasztott_, 0L) + e.valtozasok.mezok + masikValtozas;
    return true;
}

SzinkronEredmeny Szinkron::futas() {
    SzinkronEredmeny r;
    // The common end of all stops, wherever they come. Commits already made stay in the local
    // branch.
    const auto leallt = [&] {
        r.vege = SzinkronEredmeny::Vege::Leallitva;
        r.beolvasztott = std::max(beolvasztott_, 0L);
        // A merge made before the stop stays made (committed and loaded): the player is told.
        if (beolvasztott_ >= 0) r.uzenet = SzinkronVegeUzenet(beolvasztott_, false);
        return r;
    };
    try {
        // A stop (or the window's close) that came during the checks before: nothing is done.
        if (leallitva()) return leallt();
        // 1. The unsaved changes saved first, or nothing happens.
        if (dok_.TerkepValtozott() && !(k_.mentes && k_.mentes())) return leallt();
        // Asked again here because SzinkronAkadaly does not hand on the branch; the rest of the
        // run works from this answer.
        const auto a = KozosAgLekerdezese(k_.git);
        if (!a)
            throw LepesHiba{"A közös térkép letöltése nem sikerült:",
                            "a kiválasztott ág nem követ távoli ágat."};
        ag_ = *a;
        // 2. The player's own changes as a commit of the two maps only.
        if (!rogzites()) return leallt();
        // A round is repeated only after a rejected push, because the upstream then has commits
        // that must be fetched and merged first.
        for (;;) {
            // 3. What the others pushed.
            lepes(SzinkronLepes::Letoltes);
            const FolyamatEredmeny f = git({"fetch", "-q", ag_.tavoli}, true);
            // Must come before the success test: a killed fetch also fails gitSikeres and would be
            // reported as an error.
            if (f.leallitva) return leallt();
            if (!gitSikeres(f)) throw LepesHiba{"A közös térkép letöltése nem sikerült:", gitUzenet(f)};
            if (leallitva()) return leallt();
            // 4. Their commits merged.
            auto [sajat, tavoli] = elteres();
            if (tavoli > 0) {
                if (!beolvasztas(sajat)) return leallt();
                if (leallitva()) return leallt();
                // Counted again because the merge changes it: 2 commits of ours against 3 of
                // theirs become 3 to push with the merge commit, while after a fast-forward there
                // are 0.
                sajat = elteres().first;
            }
            // 5. Ours pushed.
            if (sajat > 0) {
                lepes(SzinkronLepes::Feltoltes);
                // Naming both sides sends the current branch to the one it follows even when their
                // names differ. --porcelain gives one line for each ref, whose first character
                // tells the outcome.
                const FolyamatEredmeny p =
                    git({"push", "--porcelain", ag_.tavoli, "HEAD:" + ag_.tavoliAg}, true);
                if (p.leallitva) return leallt();
                if (!gitSikeres(p)) {
                    // "[rejected]" marks a push that git refused because the remote branch has
                    // moved on. A refusal by the server itself reads "[remote rejected]", does not
                    // match, and is reported as an error.
                    bool elutasitva = false;
                    for (const std::string& l : sorok(p.kimenet))
                        if (l.starts_with("!") && l.find("[rejected]") != std::string::npos)
                            elutasitva = true;
                    if (!elutasitva) throw LepesHiba{"A feltöltés nem sikerült:", gitUzenet(p)};
                    if (k_.ujrakezdes && k_.ujrakezdes()) continue;
                    // Declining ends as a stop, not as an error: the commits wait in the local
                    // branch for the next sync.
                    return leallt();
                }
                r.feltoltve = true;
            }
            break;
        }
    } catch (const LepesHiba& h) {
        // Nothing is rolled back here: a commit or merge finished earlier stays, and beolvasztott
        // still reports its cells.
        r.vege = SzinkronEredmeny::Vege::Hiba;
        r.uzenet = h.cim + "\n" + h.reszlet;
        r.beolvasztott = std::max(beolvasztott_, 0L);
        return r;
    } catch (const VodHiba& h) {
        // This error carries its whole text, so no title line is put before it.
        r.vege = SzinkronEredmeny::Vege::Hiba;
        r.uzenet = h.what();
        r.beolvasztott = std::max(beolvasztott_, 0L);
        return r;
    }
    // 6.
    r.vege = SzinkronEredmeny::Vege::Kesz;
    // The message gets the raw value, in which -1 still tells "no merge" from a merge of 0 cells;
    // the result's number is 0 for both.
    r.uzenet = SzinkronVegeUzenet(beolvasztott_, r.feltoltve);
    r.beolvasztott = std::max(beolvasztott_, 0L);
    return r;
}

} // namespace

// SzinkronAkadaly is not called here, so the caller has to ask it first. The object lives only for
// this call, which lets it hold k and dok by reference.
SzinkronEredmeny KozosTerkepSzinkronizalasa(const SzinkronKezelok& k, const std::filesystem::path& mappa,
                                            const TerkepDokumentum& dok, int mentesek) {
    return Szinkron(k, mappa, dok, mentesek).futas();
}

} // namespace vod
