/*
 * Writes files into a temporary directory, reads them back through vq::core::Read and compares the
 * result largely with what parsing the same text in memory gives. What is tested is therefore what
 * reading adds to parsing: how a path is resolved, which failures throw, and what the target holds
 * afterwards. The typed suite runs for the four targets of AllKinds, while ReadPaths uses System
 * alone. Tests of relative paths change the current directory, which the whole process shares, and
 * rely on CurrentDirectory to put it back before the fixture removes its files.
 */
#include "Collections.hpp"

#include <vq/system/parse/Read.hpp>

#include <boost/filesystem/operations.hpp>
#include <boost/filesystem/path.hpp>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <ios>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = boost::filesystem;
using namespace std::string_literals;

using vq::core::System;
using vq::testing::Kind;
using vq::testing::parse;

// A directory of its own below the system's temporary directory, removed with its content.
class TemporaryDirectory {
public:
    // unique_path puts a random hexadecimal digit in place of each %, so test processes running at
    // the same time get different directories.
    TemporaryDirectory()
        : mPath(fs::temp_directory_path() / fs::unique_path("vqparse-read-%%%%-%%%%-%%%%")) {
        fs::create_directories(mPath);
    }
    ~TemporaryDirectory() {
        // With an error code remove_all reports failure without throwing a filesystem_error, which
        // must not leave a destructor.
        boost::system::error_code ignored;
        fs::remove_all(mPath, ignored);
    }
    // A copy would remove the same directory a second time, and while the other object still uses
    // it.
    TemporaryDirectory(TemporaryDirectory const&) = delete;
    TemporaryDirectory& operator=(TemporaryDirectory const&) = delete;

    fs::path const& path() const { return mPath; }

    // Writes bytes to a file below the directory; returns its absolute path.
    std::string write(std::string const& name, std::string const& bytes) const {
        fs::path const file = mPath / name;
        // A name may hold directories itself: "sub/file" needs "sub" to exist before the stream
        // can create the file.
        fs::create_directories(file.parent_path());
        // Binary mode keeps line ends as given. The unnamed stream is closed at the end of this
        // statement, so the bytes are written out before a caller gets the path.
        std::ofstream(file.string(), std::ios::binary) << bytes;
        return file.string();
    }

private:
    fs::path mPath;
};

// Makes a directory current for its lifetime.
class CurrentDirectory {
public:
    // The old directory is saved before the body changes it. Nested objects are destroyed in
    // reverse order, so an inner one returns to the directory of the outer one.
    explicit CurrentDirectory(fs::path const& directory)
        : mSaved(fs::current_path()) {
        fs::current_path(directory);
    }
    ~CurrentDirectory() { fs::current_path(mSaved); }
    CurrentDirectory(CurrentDirectory const&) = delete;
    CurrentDirectory& operator=(CurrentDirectory const&) = delete;

private:
    fs::path mSaved;
};

// Starts from a default target and lets the exceptions of Read pass to the caller.
template <class Target>
Target read(std::string const& path) {
    Target target;
    vq::core::Read()(path, target);
    return target;
}

// Reading path into a filled target throws std::ios_base::failure naming shownPath, and the
// target keeps what it held.
template <class Target>
void expect_unreadable(std::string const& path, std::string const& shownPath) {
    SCOPED_TRACE(path);
    // A filled target is needed here: with an empty one, a failing read that cleared its target
    // would go unnoticed.
    Target target = parse<Target>(Kind<Target>::filled);
    Target const before = target;
    try {
        vq::core::Read()(path, target);
        ADD_FAILURE() << "read";
    } catch (std::ios_base::failure const& error) {
        EXPECT_NE(std::string(error.what()).find(shownPath), std::string::npos) << error.what();
    }
    EXPECT_EQ(target, before);
}

// The tests reach mDirectory through this-> because their base class depends on the type
// parameter.
template <class Target>
class ReadEveryKind : public ::testing::Test {
protected:
    TemporaryDirectory mDirectory;
};
TYPED_TEST_SUITE(ReadEveryKind, vq::testing::AllKinds, vq::testing::KindName);

TYPED_TEST(ReadEveryKind, ParsesTheWholeFileAsItsKind) {
    std::string const filled = Kind<TypeParam>::filled;
    EXPECT_EQ(read<TypeParam>(this->mDirectory.write("filled", filled)), parse<TypeParam>(filled));
    EXPECT_EQ(read<TypeParam>(this->mDirectory.write("blank", " \r\n\t\n")), TypeParam());
}

TYPED_TEST(ReadEveryKind, FilesThatCannotBeReadThrowAndKeepTheTarget) {
    fs::path const missing = this->mDirectory.path() / "missing";
    expect_unreadable<TypeParam>(missing.string(), missing.string());
    std::string const directory = this->mDirectory.path().string();
    expect_unreadable<TypeParam>(directory, directory);
    CurrentDirectory const current(this->mDirectory.path());
    // The empty path stands for the current directory itself, which cannot be read as a file. The
    // expected text is asked from current_path() since the system may report the temporary
    // directory under another spelling, for instance with symbolic links resolved.
    expect_unreadable<TypeParam>("", fs::current_path().string());
    expect_unreadable<TypeParam>("missing", (fs::current_path() / "missing").string());
}

// The system would open the file named by the part before the NUL byte.
TYPED_TEST(ReadEveryKind, APathHoldingANulByteIsRefused) {
    std::string const file = this->mDirectory.write("exists", Kind<TypeParam>::filled);
    // The message shows the NUL as the four characters \x00. In the two cases below, the quote
    // right after them proves that the shown path ends there.
    expect_unreadable<TypeParam>(file + '\0' + "other", file + "\\x00other");
    expect_unreadable<TypeParam>(file + '\0', file + "\\x00\"");
    CurrentDirectory const current(this->mDirectory.path());
    expect_unreadable<TypeParam>("exists"s + '\0', "exists\\x00\"");
}

TYPED_TEST(ReadEveryKind, ARemovedCurrentDirectoryFailsRelativePathsOnly) {
    std::string const file = this->mDirectory.write("file", Kind<TypeParam>::filled);
    fs::path const removed = this->mDirectory.path() / "removed";
    fs::create_directories(removed);
    CurrentDirectory const current(removed);
    // POSIX systems let a process remove its own current directory. After that the directory has
    // no path to join a relative one to, so the error is a filesystem_error and expect_unreadable
    // does not apply.
    fs::remove(removed);
    TypeParam target = parse<TypeParam>(Kind<TypeParam>::filled);
    TypeParam const before = target;
    for (std::string const path : {"file", "", "../file"}) {
        SCOPED_TRACE(path);
        EXPECT_THROW(vq::core::Read()(path, target), fs::filesystem_error);
        EXPECT_EQ(target, before);
    }
    EXPECT_EQ(read<TypeParam>(file), before);
}

TYPED_TEST(ReadEveryKind, SyntaxErrorsHoldTheFileContent) {
    using vq::testing::Refusal;
    std::string const filled = Kind<TypeParam>::filled;
    // A byte order mark in front is not skipped, and a NUL does not end the text: the error must
    // hold the content on both sides of it.
    for (std::string const& bad : {"\xEF\xBB\xBF" + filled, filled + '\0' + filled}) {
        TypeParam target = parse<TypeParam>(filled);
        TypeParam const before = target;
        try {
            vq::core::Read()(this->mDirectory.write("bad", bad), target);
            ADD_FAILURE() << "accepted";
        } catch (lang::core::SyntaxError const& error) {
            EXPECT_EQ(error.text(), bad);
        }
        EXPECT_EQ(target, before);
    }
}

TYPED_TEST(ReadEveryKind, ReadsFromSeveralThreadsLikeInSequence) {
    std::string const filled = Kind<TypeParam>::filled;
    std::vector<std::string> const paths = {this->mDirectory.write("filled", filled),
                                            this->mDirectory.write("bad", filled + " %"),
                                            (this->mDirectory.path() / "missing").string()};
    auto const outcome = [](std::string const& path) {
        return vq::testing::outcome_of<TypeParam>(
            [&](TypeParam& target) { vq::core::Read()(path, target); });
    };
    // Checked first, because the threads are compared just with a sequential run, and reads that
    // all failed alike would pass that comparison.
    EXPECT_EQ(outcome(paths[0]).target, parse<TypeParam>(filled));
    vq::testing::expect_same_in_threads(paths, outcome);
}

class ReadPaths : public ::testing::Test {
protected:
    TemporaryDirectory mDirectory;
    std::string const mText = "notes { 1: \"sub\" }";
    // Initialised from mText, which must therefore stay declared above it.
    System const mExpected = parse<System>(mText);
};

TEST_F(ReadPaths, RelativePathsAreJoinedToTheCurrentDirectory) {
    mDirectory.write("sub/file", mText);
    CurrentDirectory const current(mDirectory.path());
    for (std::string const path : {"sub/file", "./sub/file", "sub/../sub/file", "sub//file"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(read<System>(path), mExpected);
    }
    CurrentDirectory const inner(mDirectory.path() / "sub");
    EXPECT_EQ(read<System>("file"), mExpected);
    EXPECT_EQ(read<System>("../sub/file"), mExpected);
    // From inside "sub" this path means sub/sub/file, which does not exist. The same text was
    // readable before the change, so the current directory has to be looked up anew for the read.
    expect_unreadable<System>("sub/file", (fs::current_path() / "sub/file").string());
}

TEST_F(ReadPaths, AnAbsolutePathNamesItsFile) {
    std::string const file = mDirectory.write("file", mText);
    fs::create_directories(mDirectory.path() / "elsewhere");
    CurrentDirectory const current(mDirectory.path() / "elsewhere");
    EXPECT_EQ(read<System>(file), mExpected);
}

// A file far larger than a block of reading, and a pipe, whose size is not known beforehand.
TEST_F(ReadPaths, ReadsLargeFilesAndPipesWhole) {
    std::string const text = "notes { 1: \"" + std::string(300000, 'a') + "\" }";
    System const expected = parse<System>(text);
    EXPECT_EQ(read<System>(mDirectory.write("large", text)), expected);
    fs::path const pipe = mDirectory.path() / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // Opening a pipe for writing blocks until a reader opens it, so writing needs a thread of its
    // own.
    std::thread writer([&] { std::ofstream(pipe.string(), std::ios::binary) << text; });
    System fromPipe;
    // An exception must not leave the test here: destroying a thread that has not been joined
    // terminates the program.
    try {
        vq::core::Read()(pipe.string(), fromPipe);
    } catch (std::exception const& error) {
        ADD_FAILURE() << error.what();
        std::ifstream const release(pipe.string()); // the writer waits for a reader to open it
    }
    writer.join();
    EXPECT_EQ(fromPipe, expected);
}

TEST_F(ReadPaths, BytesReachTheGrammarUnchanged) {
    // The s suffix keeps the bytes after the NUL; a plain literal converted to a string would stop
    // at it.
    System const withNul = read<System>(mDirectory.write("nul", "notes { 1: \"a\0b\" }"s));
    EXPECT_EQ(withNul.notes().noteMap().at(1).str(), u"a\0b"s);
    std::string const lineFeeds = "% comment\nvalues {}\nnotes {\n 1: \"a\"\n}\n";
    std::string const crLf = "% comment\r\nvalues {}\r\nnotes {\r\n 1: \"a\"\r\n}\r\n";
    EXPECT_EQ(read<System>(mDirectory.write("crlf", crLf)), parse<System>(lineFeeds));
    // Between tokens CR LF counts like a line feed, as the comparison above shows, but inside a
    // quoted note both characters are kept.
    System const multiLine = read<System>(mDirectory.write("note", "notes { 1: \"a\r\nb\" }"));
    EXPECT_EQ(multiLine.notes().noteMap().at(1).str(), u"a\r\nb");
}

} // namespace
