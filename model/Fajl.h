#pragma once
// Whole-file reads and writes shared by every file routine.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace vod {

// True for an existing regular file (a folder of that name is not a file).
bool fajlLetezik(const std::filesystem::path& fajl);

// The whole file as bytes. Throws VodHiba when it cannot be opened or read.
std::string fajlBeolvasas(const std::filesystem::path& fajl);

// Reads up to n bytes from the start of the file into buf and returns how many were read.
// Throws VodHiba when the file cannot be opened or read.
std::size_t fajlElejeOlvasas(const std::filesystem::path& fajl, void* buf, std::size_t n);

// Replaces the file with the given bytes: writes a temporary file beside it
// ("<name>.tmp"), flushes it to disk, then renames it over the target. When anything
// fails the old file stays byte for byte as it was and VodHiba is thrown.
void fajlIrasAtomikus(const std::filesystem::path& fajl, std::string_view adat);
void fajlIrasAtomikus(const std::filesystem::path& fajl, const void* adat, std::size_t n);

} // namespace vod
