// Writes the seed corpora of the fuzz targets, one folder per target under the given folder: the
// example texts by their extension, texts of the test suite's shared tables, a generated system
// of every section and each of its entries alone, and texts nested to the nesting limit in
// several forms. No seed is longer than the given number of bytes, the longest input the fuzz
// targets are run with (libFuzzer would cut a longer one).
//
//     fuzz_seed_writer <folder> <longest seed in bytes>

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
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using vq::testing::read_file;

namespace fs = std::filesystem;

struct Corpus {
    fs::path folder;
    std::size_t longest;
    int count = 0;

    void add(std::string const& text) {
        if (text.size() > longest)
            throw std::runtime_error(folder.string() + ": a seed of " +
                                     std::to_string(text.size()) + " bytes, longer than " +
                                     std::to_string(longest));
        std::ofstream(folder / ("seed-" + std::to_string(++count)), std::ios::binary) << text;
    }
};

// The generated system text, then each entry of it as a system of that entry's section alone:
// small seeds that each lead straight into one kind of entry.
std::vector<std::string> generated_entries(std::string const& generated) {
    std::vector<std::string> texts = {generated};
    std::istringstream lines(generated);
    std::string section;
    for (std::string line; std::getline(lines, line);) {
        if (line.size() > 2 && line.compare(line.size() - 2, 2, " {") == 0)
            section = line;
        else if (line.compare(0, 2, "  ") == 0)
            texts.push_back(section + "\n" + line + "\n}\n");
    }
    return texts;
}

// Texts nested to the nesting limit in the forms that take up to seven bytes a level; in
// parentheses also to a quarter of the limit, and in prefix nots also one level beyond it.
std::vector<std::string> nested_texts() {
    using vq::testing::nested;
    long const deepest = static_cast<long>(vq::parse::kMaxNesting);
    struct Form {
        char const* open;
        char const* inner;
        char const* close;
    };
    std::vector<std::string> expressions = {nested("(", "x", ")", deepest / 4),
                                            nested("!", "x", "", deepest + 1)};
    for (Form const& form :
         {Form{"(", "x", ")"}, Form{"sin(", "x", ")"}, Form{"x[", "1", "]"}, Form{"[", "x", "]"},
          Form{"{", "x", "}"}, Form{"!", "x", ""}, Form{"- ", "x", ""}, Form{"a?b:", "c", ""}})
        expressions.push_back(nested(form.open, form.inner, form.close, deepest));
    std::vector<std::string> texts;
    for (std::string const& expression : expressions)
        texts.push_back(vq::testing::equation_system(expression + " == 0"));
    texts.push_back("values { a ConstantValue " + nested("[", "1", "]", deepest) + " }");
    texts.push_back("values { a Parameter " + nested("tuple<", "int", ">", deepest) + " }");
    return texts;
}

// The corpus of Target: its examples and its table texts, and the system texts: as they are where
// a text may be one system, else as the entry of a test collection.
template <class Target>
void write_corpus(fs::path const& folder, std::string const& name, std::size_t longest,
                  std::vector<std::string> const& systemTexts) {
    Corpus corpus{folder / name, longest};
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
    if (argc != 3) {
        std::cerr << "usage: " << argv[0] << " <folder> <longest seed in bytes>\n";
        return 2;
    }
    try {
        fs::path const folder = argv[1];
        std::size_t const longest = std::stoul(argv[2]);
        std::vector<std::string> systemTexts = generated_entries(vq::testing::generated_system(1));
        for (std::string const& text : nested_texts())
            systemTexts.push_back(text);
        write_corpus<vq::core::System>(folder, "system", longest, systemTexts);
        write_corpus<vq::core::SystemBundle>(folder, "bundle", longest, systemTexts);
        write_corpus<vq::core::TestSystems>(folder, "tests", longest, systemTexts);
        write_corpus<vq::core::TestSystemBundles>(folder, "bundle_tests", longest, systemTexts);
    } catch (std::exception const& error) {
        std::cerr << argv[0] << ": " << error.what() << "\n";
        return 1;
    }
    return 0;
}
