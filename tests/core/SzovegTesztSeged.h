#pragma once
// Helpers of the text-file tests: a fresh folder per test, whole-file reads and writes,
// and the map compared as bytes.

#include "model/Terkep.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace szovegteszt {

class Mappa {
public:
    Mappa() {
        static std::atomic<int> sorszam{0};
        utvonal_ = std::filesystem::temp_directory_path() /
                   ("vod_szoveg_" + std::to_string(::getpid()) + "_" + std::to_string(sorszam++));
        std::filesystem::remove_all(utvonal_);
        std::filesystem::create_directories(utvonal_);
    }
    ~Mappa() {
        std::error_code ec;
        std::filesystem::remove_all(utvonal_, ec);
    }
    Mappa(const Mappa&) = delete;
    Mappa& operator=(const Mappa&) = delete;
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

inline std::string olvasFajl(const std::filesystem::path& fajl) {
    std::ifstream be(fajl, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(be), {});
}

// The lines of a CR LF text, without their line ends; fails the test on a bare LF or CR.
inline std::vector<std::string> sorok(std::string_view s) {
    std::vector<std::string> ki;
    std::size_t eleje = 0;
    while (eleje < s.size()) {
        auto p = s.find("\r\n", eleje);
        EXPECT_NE(p, std::string_view::npos) << "the last line has no CR LF";
        if (p == std::string_view::npos) p = s.size();
        std::string sor(s.substr(eleje, p - eleje));
        EXPECT_EQ(sor.find_first_of("\r\n"), std::string::npos) << "stray line end in: " << sor;
        ki.push_back(std::move(sor));
        eleje = p + 2;
    }
    return ki;
}

inline bool azonos(const vod::TerkepAdat& a, const vod::TerkepAdat& b) {
    return std::memcmp(a.bajtok(), b.bajtok(), vod::TerkepBajtok) == 0;
}

} // namespace szovegteszt
