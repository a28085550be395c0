#pragma once
// Helpers of the text-file tests: the shared temp folder and whole-file helpers, the lines
// of a CR LF text, and the map compared as bytes.

#include "model/Terkep.h"
#include "tests/core/TempMappa.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace szovegteszt {

using Mappa = vodteszt::TempMappa;
using vodteszt::irFajl;
using vodteszt::olvasFajl;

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
