#pragma once

// Texts the tests, the benchmarks and the fuzz tools build or read: repetitions, nestings and
// whole files.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace vq {
namespace testing {

// piece written count times.
inline std::string repeated(std::string const& piece, long count) {
    std::string text;
    text.reserve(piece.size() * static_cast<std::size_t>(count > 0 ? count : 0));
    for (long i = 0; i < count; ++i)
        text += piece;
    return text;
}

// The text of open repeated depth times, inner, then close repeated depth times.
inline std::string nested(std::string const& open, std::string const& inner,
                          std::string const& close, long depth) {
    return repeated(open, depth) + inner + repeated(close, depth);
}

// The bytes of a file; throws std::runtime_error naming it when it cannot be read.
inline std::string read_file(std::filesystem::path const& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The entries of a directory sorted by path, so that what a test derives from their order (such
// as random seeds) is the same on every file system.
inline std::vector<std::filesystem::path> sorted_entries(std::filesystem::path const& directory) {
    std::vector<std::filesystem::path> entries;
    for (auto const& entry : std::filesystem::directory_iterator(directory))
        entries.push_back(entry.path());
    std::sort(entries.begin(), entries.end());
    return entries;
}

} // namespace testing
} // namespace vq
