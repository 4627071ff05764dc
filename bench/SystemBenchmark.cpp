// Parsing speed of whole texts of every kind, all built from one generated system of every
// section: the system's parse time must grow linearly with its size, and bundles and test
// collections must parse about as fast as the systems they hold. An expression-heavy system of
// deep equations stands beside them. Reading a model from a file must cost about what one
// read() of the file into a string and the parse of that string cost together.

#include "ParseGenerated.hpp"

#include <support/GeneratedExpressions.hpp>
#include <support/GeneratedSystem.hpp>
#include <support/Texts.hpp>

#include <vq/system/parse/Read.hpp>

#include <benchmark/benchmark.h>

#include <boost/filesystem/operations.hpp>
#include <boost/filesystem/path.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <string>
#include <system_error>

namespace {

using vq::bench::fill_each_time;
using vq::bench::parse_generated;

void GeneratedSystem(benchmark::State& state) {
    parse_generated<vq::core::System>(state, vq::testing::generated_system(state.range(0)));
}

// Equations of expressions five levels deep.
void GeneratedExpressions(benchmark::State& state) {
    parse_generated<vq::core::System>(state,
                                      vq::testing::generated_expression_system(state.range(0)));
}

// The system and four subsystems.
void GeneratedBundle(benchmark::State& state) {
    parse_generated<vq::core::SystemBundle>(state,
                                            vq::testing::generated_bundle(state.range(0), 4));
}

void GeneratedTestSystems(benchmark::State& state) {
    parse_generated<vq::core::TestSystems>(state,
                                           vq::testing::generated_test_systems(state.range(0), 20));
}

// Ten entries, each a system and three subsystems.
void GeneratedTestBundles(benchmark::State& state) {
    parse_generated<vq::core::TestSystemBundles>(
        state, vq::testing::generated_test_bundles(state.range(0), 10, 3));
}

// A generated system of 1 MB after long comment lines, about bytes in all. The parse passes over
// comment lines many times as fast as it reads sections, so that what reading the file costs
// besides the parse shows.
std::string commented_system(long bytes) {
    std::string const system = vq::testing::generated_system(1 << 20);
    std::string const comment = "% " + std::string(1000, 'c') + "\n";
    long const comments =
        (bytes - static_cast<long>(system.size())) / static_cast<long>(comment.size());
    return vq::testing::repeated(comment, comments) + system;
}

// Such a system and a temporary file holding it, removed with it.
class CommentedFile {
public:
    explicit CommentedFile(long bytes)
        : mText(commented_system(bytes))
        , mPath(boost::filesystem::temp_directory_path() /
                boost::filesystem::unique_path("vqparse-bench-%%%%-%%%%")) {
        std::ofstream(mPath.string(), std::ios::binary) << mText;
        // The reads measured must not share the machine with the writing back of the new file.
        int const descriptor = open(mPath.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor >= 0) {
            fsync(descriptor);
            close(descriptor);
        }
    }
    ~CommentedFile() {
        boost::system::error_code ignored;
        boost::filesystem::remove(mPath, ignored);
    }
    CommentedFile(CommentedFile const&) = delete;
    CommentedFile& operator=(CommentedFile const&) = delete;

    std::string const& text() const { return mText; }
    std::string path() const { return mPath.string(); }

private:
    std::string mText;
    boost::filesystem::path mPath;
};

// About 100 MB, so that reading the file takes long enough to be told apart from parsing.
long const kReadFileBytes = 100 << 20;

CommentedFile const& commented_file() {
    static CommentedFile const file(kReadFileBytes);
    return file;
}

// The least a read of the file can cost: its size from fstat, then read() into a string of
// that size.
std::string read_by_size(std::string const& path) {
    int const descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        throw std::system_error(errno, std::generic_category(), path);
    struct stat status;
    if (fstat(descriptor, &status) != 0) {
        close(descriptor);
        throw std::system_error(errno, std::generic_category(), path);
    }
    std::string text(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t const got = read(descriptor, &text[done], text.size() - done);
        if (got <= 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    close(descriptor);
    text.resize(done);
    return text;
}

void ReadFile(benchmark::State& state) {
    CommentedFile const& file = commented_file();
    fill_each_time<vq::core::System>(state, file.text().size(), [&](vq::core::System& target) {
        vq::core::Read()(file.path(), target);
    });
}

void ReadBySizeThenParse(benchmark::State& state) {
    CommentedFile const& file = commented_file();
    fill_each_time<vq::core::System>(state, file.text().size(), [&](vq::core::System& target) {
        vq::core::SystemParse()(read_by_size(file.path()), target);
    });
}

void ParseFileText(benchmark::State& state) {
    CommentedFile const& file = commented_file();
    fill_each_time<vq::core::System>(state, file.text().size(), [&](vq::core::System& target) {
        vq::core::SystemParse()(file.text(), target);
    });
}

// The 1 MB system parses often enough that a busy moment of the machine does not decide its
// figure, against which the speed of the larger ones is judged.
BENCHMARK(GeneratedSystem)->Arg(1 << 20)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(GeneratedSystem)
    ->Arg(10 << 20)
    ->Arg(40 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK(GeneratedExpressions)->Arg(10 << 20)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(GeneratedBundle)->Arg(10 << 20)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(GeneratedTestSystems)->Arg(10 << 20)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(GeneratedTestBundles)->Arg(10 << 20)->Unit(benchmark::kMillisecond)->Iterations(2);

BENCHMARK(ReadFile)->Arg(kReadFileBytes)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ReadBySizeThenParse)->Arg(kReadFileBytes)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ParseFileText)->Arg(kReadFileBytes)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
