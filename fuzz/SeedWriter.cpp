// Writes the seed corpora of the fuzz targets, one folder per target under the given folder: the
// example texts by their extension, and texts of the test suite's shared tables.
//
//     fuzz_seed_writer <folder>

#include "ParseOracle.hpp"

#include <parse/collections/Collections.hpp>
#include <parse/expressions/FormTestSupport.hpp>
#include <parse/printing/RoundTrip.hpp>
#include <support/GeneratedSystem.hpp>
#include <support/Texts.hpp>

#include <vq/expr/parse/impl/ParseSession.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

using vq::testing::read_file;

namespace fs = std::filesystem;

struct Corpus {
    fs::path folder;
    int count = 0;

    void add(std::string const& text) {
        std::ofstream(folder / ("seed-" + std::to_string(++count)), std::ios::binary) << text;
    }
};

// The corpus of Target: its examples and its table texts, and the system texts: as they are where
// a text may be one system, else as the entry of a test collection.
template <class Target>
void write_corpus(fs::path const& folder, std::string const& name,
                  std::vector<std::string> const& systemTexts) {
    Corpus corpus{folder / name};
    fs::create_directories(corpus.folder);
    for (auto const& file : fs::directory_iterator(VQPARSE_EXAMPLES_DIR))
        if (file.path().extension() == vq::fuzz::Sample<Target>::extension)
            corpus.add(read_file(file.path()));
    corpus.add(vq::testing::Kind<Target>::filled);
    bool const collection = std::is_same<Target, vq::core::TestSystems>::value ||
                            std::is_same<Target, vq::core::TestSystemBundles>::value;
    for (std::string const& text : systemTexts)
        corpus.add(collection ? text + "\n---\n" : text);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " <folder>\n";
        return 2;
    }
    fs::path const folder = argv[1];
    int const deepest = static_cast<int>(vq::parse::kMaxNesting);
    std::vector<std::string> const systemTexts = {
        vq::testing::generated_system(4096),
        vq::testing::equation_system(vq::testing::nested("(", "x", ")", deepest / 4) + " == 0"),
        vq::testing::equation_system(vq::testing::nested("(", "x", ")", deepest) + " == 0"),
    };
    write_corpus<vq::core::System>(folder, "system", systemTexts);
    write_corpus<vq::core::SystemBundle>(folder, "bundle", systemTexts);
    write_corpus<vq::core::TestSystems>(folder, "tests", systemTexts);
    write_corpus<vq::core::TestSystemBundles>(folder, "bundle_tests", systemTexts);
    return 0;
}
