#include <vq/system/parse/Read.hpp>

#include <zvx/Utf.hpp>

#include <boost/filesystem/operations.hpp>
#include <boost/filesystem/path.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <ios>
#include <string>
#include <system_error>

namespace vq {
namespace core {
namespace {

namespace fs = boost::filesystem;

// An absolute path names its file; a relative one is joined to the current directory with one
// separator, so the empty path names the directory itself.
fs::path resolve(fs::path const& given) {
    if (given.is_absolute())
        return given;
    fs::path joined = fs::current_path();
    joined /= given;
    return joined;
}

// Throws the failure to read file, naming it as messages quote texts.
[[noreturn]] void refuse(char const* what, fs::path const& file, std::error_code const& code) {
    throw std::ios_base::failure(
        std::string(what) + " \"" + zvx::printable_text(file.string()) + "\"", code);
}

// A file open for reading, closed however the read ends.
struct OpenFile {
    explicit OpenFile(fs::path const& file)
        : descriptor(::open(file.c_str(), O_RDONLY | O_CLOEXEC)) {
        if (descriptor < 0)
            refuse("cannot open", file, std::error_code(errno, std::generic_category()));
    }
    ~OpenFile() { ::close(descriptor); }
    OpenFile(OpenFile const&) = delete;
    OpenFile& operator=(OpenFile const&) = delete;

    int const descriptor;
};

// What is read at a time where the size is not known.
std::size_t const kBlockBytes = std::size_t(1) << 16;

// Reads into text[done, text.size()) until it is full or the file ends; returns the bytes read.
std::size_t read_into(int descriptor, std::string& text, std::size_t done, fs::path const& file) {
    while (done < text.size()) {
        ssize_t const got = ::read(descriptor, &text[done], text.size() - done);
        if (got == 0)
            break;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            refuse("cannot read", file, std::error_code(errno, std::generic_category()));
        }
        done += static_cast<std::size_t>(got);
    }
    return done;
}

// The file's whole content as bytes, nothing decoded. A regular file is read by its size in one
// request into a text of that size, so that the text is held once and never copied; what has no
// size (a pipe), or what a file gained after its size was taken, is read a block at a time.
std::string read_file(std::string const& path) {
    fs::path const file = resolve(path);
    // The system would take the name only up to the NUL byte, and open another file.
    if (file.string().find('\0') != std::string::npos)
        refuse("cannot open", file, std::make_error_code(std::errc::invalid_argument));
    OpenFile const opened(file);
    int const descriptor = opened.descriptor;
    struct stat status;
    if (::fstat(descriptor, &status) != 0)
        refuse("cannot read", file, std::error_code(errno, std::generic_category()));
    if (S_ISDIR(status.st_mode))
        refuse("cannot read", file, std::make_error_code(std::errc::is_a_directory));
    std::string text;
    if (S_ISREG(status.st_mode) && status.st_size > 0) {
        text.resize(static_cast<std::size_t>(status.st_size));
        text.resize(read_into(descriptor, text, 0, file));
    }
    std::string block;
    for (std::size_t got = kBlockBytes; got == kBlockBytes;) {
        block.resize(kBlockBytes);
        got = read_into(descriptor, block, 0, file);
        text.append(block, 0, got);
    }
    return text;
}

} // namespace

void Read::operator()(std::string const& path, System& target) const {
    SystemParse()(read_file(path), target);
}

void Read::operator()(std::string const& path, SystemBundle& target) const {
    SystemParse()(read_file(path), target);
}

void Read::operator()(std::string const& path, TestSystems& target) const {
    SystemParse()(read_file(path), target);
}

void Read::operator()(std::string const& path, TestSystemBundles& target) const {
    SystemParse()(read_file(path), target);
}

} // namespace core
} // namespace vq
