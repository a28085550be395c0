#pragma once
// A fresh folder per test under the system's temp folder, removed again at the end.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace vodteszt {

class TempMappa {
public:
    TempMappa() {
        static std::atomic<int> sorszam{0};
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string nev = "vod_teszt_" + std::to_string(::getpid()) + "_" +
                          std::to_string(sorszam++);
        if (info) nev += std::string("_") + info->name();
        for (char& c : nev)
            if (c == '/') c = '_';
        utvonal_ = std::filesystem::temp_directory_path() / nev;
        std::filesystem::remove_all(utvonal_);
        std::filesystem::create_directories(utvonal_);
    }
    ~TempMappa() {
        std::error_code ec;
        std::filesystem::remove_all(utvonal_, ec);
    }
    TempMappa(const TempMappa&) = delete;
    TempMappa& operator=(const TempMappa&) = delete;

    const std::filesystem::path& utvonal() const { return utvonal_; }
    std::filesystem::path operator/(const std::string& nev) const { return utvonal_ / nev; }

private:
    std::filesystem::path utvonal_;
};

inline void irFajl(const std::filesystem::path& fajl, std::string_view bajtok) {
    std::ofstream ki(fajl, std::ios::binary | std::ios::trunc);
    ki.write(bajtok.data(), static_cast<std::streamsize>(bajtok.size()));
    ASSERT_TRUE(ki.good()) << fajl;
}

// The names in a folder, sorted: shows every file a routine left behind.
inline std::vector<std::string> mappaTartalma(const std::filesystem::path& mappa) {
    std::vector<std::string> nevek;
    for (const auto& b : std::filesystem::directory_iterator(mappa)) nevek.push_back(b.path().filename().string());
    std::sort(nevek.begin(), nevek.end());
    return nevek;
}

inline std::string olvasFajl(const std::filesystem::path& fajl) {
    std::ifstream be(fajl, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(be), {});
}

// Every file under the folder, name -> bytes, folders as "<folder>"; the lock file (the
// program's own, empty) aside: what a run that must change nothing has to leave as it was.
inline std::map<std::string, std::string> mappaBajtjai(const std::filesystem::path& mappa) {
    std::map<std::string, std::string> t;
    for (const auto& e : std::filesystem::recursive_directory_iterator(mappa))
        if (e.path().filename() != "vod.lock")
            t[e.path().lexically_relative(mappa).string()] = e.is_regular_file() ? olvasFajl(e.path()) : "<folder>";
    return t;
}

} // namespace vodteszt
