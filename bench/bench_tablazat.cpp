// The suite's entry: runs the benchmarks as Google Benchmark does (same flags, same console
// output, the repetitions shown as their aggregates), then prints one table of the goals:
// what, the measured median, its floor measured in the same run, the ratio of the two and the
// goal, and beside them the fastest repetition of each: on a shared machine the median moves
// with the neighbours' load, the fastest run shows what the code takes when it has the
// machine. Times are wall times throughout.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

struct Meres {
    double mp = 0;       // seconds per iteration (the median when there are repetitions)
    double legjobb = 0;  // seconds per iteration in the fastest repetition
    double bajtMp = 0;   // bytes per second when the benchmark counts bytes
    double mb = 0;       // the resident (or peak) megabytes a memory benchmark reports
    double foglalas = -1; // the heap allocations per iteration a benchmark counts (-1: none)
    bool median = false;
};

// Keeps every run's wall time beside the usual console output.
class Gyujto : public benchmark::ConsoleReporter {
public:
    std::map<std::string, Meres> meresek;

    void ReportRuns(const std::vector<Run>& runs) override {
        std::vector<Run> mutatott; // what the console shows: not each of several repetitions
        for (const Run& r : runs) {
            const bool ismetles = r.run_type == Run::RT_Iteration && r.repetitions > 1;
            if (!ismetles) mutatott.push_back(r);
            if (r.error_occurred) continue;
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (r.run_type == Run::RT_Aggregate && !median) continue;
            Meres& m = meresek[r.run_name.str()];
            const double mp = r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
            if (r.run_type == Run::RT_Iteration) m.legjobb = m.legjobb > 0 ? std::min(m.legjobb, mp) : mp;
            if (m.median && !median) continue; // a median outranks the single runs
            m.median = median;
            m.mp = mp;
            auto b = r.counters.find("bytes_per_second");
            m.bajtMp = b != r.counters.end() ? static_cast<double>(b->second) : 0;
            auto mb = r.counters.find("rss_MB");
            if (mb == r.counters.end()) mb = r.counters.find("PeakMB");
            m.mb = mb != r.counters.end() ? static_cast<double>(mb->second) : 0;
            auto f = r.counters.find("allocs_per_paint");
            m.foglalas = f != r.counters.end() ? static_cast<double>(f->second) : -1;
        }
        if (!mutatott.empty()) ConsoleReporter::ReportRuns(mutatott);
    }
};

enum class Cel { Arany, Ido, Sebesseg, Memoria, Tartas, Foglalas };

struct Sor {
    const char* mi;
    const char* meres;
    const char* padlo; // may be empty
    Cel cel;
    double hatar;      // ratio, milliseconds or MB/s
    const char* celSzoveg;
};

// The goals. Floors are the same work done the plain way, in the same run.
const Sor Sorok[] = {
    {"merge 840, 20 objects/cell", "BM_Merge840Dense/20/real_time", "BM_ReadAndOnePass840/20/real_time", Cel::Arany, 3, "<= 3x"},
    {"merge 840, 4 objects/cell", "BM_Merge840Dense/4/real_time", "BM_ReadAndOnePass840/4/real_time", Cel::Arany, 3, "<= 3x"},
    {"merge preview 840, 20 objects/cell", "BM_MergePreview840Dense/20/real_time", "BM_Merge840Dense/20/real_time", Cel::Arany, 2.5, "<= 2.5x"},
    {"journal record of merge 840, 20/cell", "BM_Merge840NaploRekord/20/real_time", "BM_Merge840Dense/20/real_time", Cel::Arany, 1, "< 1x"},
    {"one-key command with the journal", "BM_EgyBillentyusParancsNaplo/naplo:1/real_time", "BM_EgyBillentyusParancsNaplo/naplo:0/real_time", Cel::Arany, 1.1, "<= 1.1x"},
    {"  the journal's record alone", "BM_CellaValtozasNaploval/naplo:1/real_time", "BM_CellaValtozasNaploval/naplo:0/real_time", Cel::Tartas, 0, "-"},
    {"search any number, dense", "BM_ObjektumKereses/1/0/real_time", "BM_KeresesPadlo/1/real_time", Cel::Arany, 2, "<= 2x"},
    {"search one number, dense", "BM_ObjektumKereses/1/1/real_time", "BM_KeresesPadlo/1/real_time", Cel::Arany, 2, "<= 2x"},
    {"search any number, sparse", "BM_ObjektumKereses/0/0/real_time", "BM_KeresesPadlo/0/real_time", Cel::Arany, 2, "<= 2x"},
    {"search one number, sparse", "BM_ObjektumKereses/0/1/real_time", "BM_KeresesPadlo/0/real_time", Cel::Arany, 2, "<= 2x"},
    {"name search keystroke, 20,000 names", "BM_NevSzures/0/real_time", "", Cel::Ido, 20, "<= 20 ms"},
    {"  after a change: counts + keystroke", "BM_NevSzamolasEsSzures/real_time", "", Cel::Ido, 20, "<= 20 ms"},
    {"full repaint 1920x1080 + widget paint", "BM_RacsUjrarajzolasFestessel/real_time", "BM_SimaKitoltes1920x1080/real_time", Cel::Ido, 2, "<= 2 ms"},
    {"  of it: into the grid image", "BM_RacsUjrarajzolas/real_time", "BM_SimaKitoltes1920x1080/real_time", Cel::Tartas, 0, "-"},
    {"  of it: the widget's own paint", "BM_RacsFestes/real_time", "BM_SimaKitoltes1920x1080/real_time", Cel::Tartas, 0, "-"},
    {"full repaint at 12.5% vs 100%", "BM_RacsUjrarajzolasSzint/3/real_time", "BM_RacsUjrarajzolasSzint/0/real_time", Cel::Arany, 2, "<= 2x"},
    {"  at 50% vs 100%", "BM_RacsUjrarajzolasSzint/1/real_time", "BM_RacsUjrarajzolasSzint/0/real_time", Cel::Tartas, 0, "-"},
    {"  at 25% vs 100%", "BM_RacsUjrarajzolasSzint/2/real_time", "BM_RacsUjrarajzolasSzint/0/real_time", Cel::Tartas, 0, "-"},
    {"allocations per repaint at 100%", "BM_RacsUjrarajzolasSzint/0/real_time", "", Cel::Foglalas, 0, "0"},
    {"allocations per repaint at 50%", "BM_RacsUjrarajzolasSzint/1/real_time", "", Cel::Foglalas, 0, "0"},
    {"allocations per repaint at 25%", "BM_RacsUjrarajzolasSzint/2/real_time", "", Cel::Foglalas, 0, "0"},
    {"allocations per repaint at 12.5%", "BM_RacsUjrarajzolasSzint/3/real_time", "", Cel::Foglalas, 0, "0"},
    {"load + save vod.dat", "BM_TerkepBetolteseMentese/real_time", "BM_NyersOlvasasAtomikusIras/real_time", Cel::Arany, 1.5, "<= 1.5x"},
    {"text dump of a dense map", "BM_SzovegesMentes/real_time", "BM_FwriteAtomikus/real_time", Cel::Arany, 1.4, "<= 1.4x"},
    {"reading the dump back", "BM_SzovegesBeolvasas/real_time", "BM_SzovegFajlOlvasas/real_time", Cel::Sebesseg, 250, ">= 250 MB/s"},
    {"overview build", "BM_NagyTerkepRajzolas/real_time", "BM_SimaKitoltesAttekintes/real_time", Cel::Tartas, 0, "keep"},
    {"import of 10^6 records", "BM_VhImport/real_time", "", Cel::Tartas, 0, "keep"},
    {"start-up to first painted frame", "BM_Inditas/iterations:5/real_time", "", Cel::Tartas, 0, "keep"},
    {"window, full map, 1920x1080: resident", "BM_AblakMemoria/iterations:1/real_time", "", Cel::Memoria, 100, "< 100 MB"},
    {"map picture 33,600 x 5,120, one core", "BM_TerkepKepEgyMagon/iterations:2/real_time", "BM_RacsFestesEsPngKodolas/iterations:2/real_time", Cel::Arany, 2, "<= 2x"},
    {"map picture, all cores (4 or more)", "BM_TerkepKepTeljes/iterations:2/real_time", "BM_TerkepKepEgyMagon/iterations:2/real_time", Cel::Arany, 0.4, "<= 0.4x"},
    {"  its peak (-filter=TerkepKep alone)", "BM_TerkepKepTeljes/iterations:2/real_time", "", Cel::Memoria, 200, "< 200 MB"},
    {"close with save", "BM_BezarasMentessel/iterations:5/real_time", "BM_NyersOlvasasAtomikusIras/real_time", Cel::Tartas, 0, "-"},
};

std::string ido(double mp) {
    char b[32];
    if (mp >= 1) std::snprintf(b, sizeof b, "%.2f s", mp);
    else if (mp >= 1e-3) std::snprintf(b, sizeof b, "%.2f ms", mp * 1e3);
    else std::snprintf(b, sizeof b, "%.1f us", mp * 1e6);
    return b;
}

void tablazat(const std::map<std::string, Meres>& m) {
    std::printf("\n%-40s %14s %14s %8s %14s  %-4s %14s %8s\n", "what", "measured", "floor", "ratio", "goal", "met",
                "fastest", "ratio");
    for (const Sor& s : Sorok) {
        auto mi = m.find(s.meres);
        if (mi == m.end()) continue; // not run (filtered out, or no GUI in this build)
        auto pi = *s.padlo ? m.find(s.padlo) : m.end();
        const double t = mi->second.mp;
        std::string meres = ido(t);
        if (s.cel == Cel::Memoria) {
            char b[32];
            std::snprintf(b, sizeof b, "%.1f MB", mi->second.mb);
            meres = b;
        }
        if (s.cel == Cel::Foglalas) {
            char b[32];
            if (mi->second.foglalas < 0) std::snprintf(b, sizeof b, "not counted");
            else std::snprintf(b, sizeof b, "%.1f", mi->second.foglalas);
            meres = b;
        }
        if (s.cel == Cel::Sebesseg) {
            char b[32];
            std::snprintf(b, sizeof b, "%.0f MB/s", mi->second.bajtMp / 1e6);
            meres = b;
        }
        std::string padlo = pi != m.end() ? ido(pi->second.mp) : "-";
        std::string arany = "-";
        if (pi != m.end() && pi->second.mp > 0) {
            char b[16];
            std::snprintf(b, sizeof b, "%.2fx", t / pi->second.mp);
            arany = b;
        }
        const char* megvan = "";
        switch (s.cel) {
        case Cel::Arany:
            megvan = pi == m.end() ? "?" : t / pi->second.mp <= s.hatar ? "yes" : "NO";
            break;
        case Cel::Ido: megvan = t * 1e3 <= s.hatar ? "yes" : "NO"; break;
        case Cel::Sebesseg: megvan = mi->second.bajtMp / 1e6 >= s.hatar ? "yes" : "NO"; break;
        case Cel::Memoria: megvan = mi->second.mb < s.hatar ? "yes" : "NO"; break;
        case Cel::Foglalas: megvan = mi->second.foglalas < 0 ? "?" : mi->second.foglalas <= s.hatar ? "yes" : "NO"; break;
        case Cel::Tartas: break;
        }
        // The fastest repetitions of both, for the rows that are times.
        std::string leggyorsabb = "-", legjobbArany = "-";
        if (s.cel != Cel::Memoria && s.cel != Cel::Sebesseg && s.cel != Cel::Foglalas && mi->second.legjobb > 0) {
            leggyorsabb = ido(mi->second.legjobb);
            if (pi != m.end() && pi->second.legjobb > 0) {
                char b[16];
                std::snprintf(b, sizeof b, "%.2fx", mi->second.legjobb / pi->second.legjobb);
                legjobbArany = b;
            }
        }
        std::printf("%-40s %14s %14s %8s %14s  %-4s %14s %8s\n", s.mi, meres.c_str(), padlo.c_str(), arany.c_str(),
                    s.celSzoveg, megvan, leggyorsabb.c_str(), legjobbArany.c_str());
    }
    std::printf("(measured and floor: medians of wall time per run; ratio = measured / floor; \"met\" is\n"
                " judged on the medians; fastest: the fastest repetition of each, and their ratio)\n");
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Gyujto gyujto;
    benchmark::RunSpecifiedBenchmarks(&gyujto);
    benchmark::Shutdown();
    tablazat(gyujto.meresek);
    return 0;
}
