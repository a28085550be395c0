#pragma once
// A folder of one benchmark's files under the system's temp folder, removed again at the end.
// The tests' TempMappa names its folder after the running test and so needs GoogleTest,
// which the benchmarks do not link; this is its counterpart here.

#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace vodbench {

class BenchMappa {
public:
    explicit BenchMappa(const std::string& nev)
        : utvonal_(std::filesystem::temp_directory_path() / (nev + "_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(utvonal_);
    }
    ~BenchMappa() {
        std::error_code ec;
        std::filesystem::remove_all(utvonal_, ec);
    }
    BenchMappa(const BenchMappa&) = delete;
    BenchMappa& operator=(const BenchMappa&) = delete;

    const std::filesystem::path& utvonal() const { return utvonal_; }
    std::filesystem::path operator/(const std::string& nev) const { return utvonal_ / nev; }

private:
    std::filesystem::path utvonal_;
};

} // namespace vodbench
