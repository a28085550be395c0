#pragma once
// Shared pieces of the fuzz targets: a check that stops the run with a message, and a
// scratch folder of the process for the readers that take a file name.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// A property that must hold whatever the input; a failure is a finding, so abort and let
// the fuzzer keep the input.
#define ELLENORZES(feltetel)                                                                  \
    do {                                                                                      \
        if (!(feltetel)) {                                                                    \
            std::fprintf(stderr, "%s:%d: nem teljesül: %s\n", __FILE__, __LINE__, #feltetel); \
            std::abort();                                                                     \
        }                                                                                     \
    } while (0)

namespace fuzzseged {

// A folder of this process, in memory where the system has one; removed at exit. A run that
// stops on a finding leaves it behind, so scripts/fuzz puts these folders into one of its
// own (VOD_FUZZ_MAPPA) and removes that when it ends.
inline const std::filesystem::path& mappa() {
    static const std::filesystem::path m = [] {
        std::string minta;
        if (const char* sajat = std::getenv("VOD_FUZZ_MAPPA"); sajat && *sajat)
            minta = (std::filesystem::path(sajat) / "vodfuzz.XXXXXX").string();
        else if (std::filesystem::is_directory("/dev/shm")) minta = "/dev/shm/vodfuzz.XXXXXX";
        else minta = (std::filesystem::temp_directory_path() / "vodfuzz.XXXXXX").string();
        if (!mkdtemp(minta.data())) std::abort();
        static const std::string torlendo = minta;
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(torlendo, ec);
        });
        return std::filesystem::path(minta);
    }();
    return m;
}

// Writes the bytes into a file of the scratch folder and gives its path.
inline std::filesystem::path fajlba(const char* nev, std::string_view adat) {
    std::filesystem::path p = mappa() / nev;
    std::FILE* f = std::fopen(p.c_str(), "wb");
    if (!f) std::abort();
    if (!adat.empty() && std::fwrite(adat.data(), 1, adat.size(), f) != adat.size()) std::abort();
    if (std::fclose(f) != 0) std::abort();
    return p;
}

// Whether every cell of the store is all zero but those whose flag in kivetel is set (kivetel
// may be empty: then none is excepted). Neither traced nor checked (see egesz_terkep.txt).
inline bool teljesTerkepUres(const unsigned char* bajtok, const std::vector<std::uint8_t>& kivetel) {
    constexpr std::size_t Cella = 88;
    const std::uint8_t* ki = kivetel.empty() ? nullptr : kivetel.data();
    for (std::size_t i = 0; i < 840u * 128u; ++i) {
        if (ki && ki[i]) continue;
        const unsigned char* c = bajtok + i * Cella;
        unsigned char vagy = 0;
        for (std::size_t j = 0; j < Cella; ++j) vagy |= c[j];
        if (vagy != 0) return false;
    }
    return true;
}

} // namespace fuzzseged
