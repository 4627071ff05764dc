#include <vq/system/parse/Read.hpp>

#include <zvx/Utf.hpp>

#include <boost/filesystem/operations.hpp>
#include <boost/filesystem/path.hpp>

#include <cerrno>
#include <cstddef>
#include <fstream>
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

// Appends what is left of the file, a block at a time: all of a stream whose size is not known
// beforehand (a pipe), or what a file gained after its size was taken.
void append_rest(std::filebuf& buffer, std::string& text) {
    std::size_t const kBlockBytes = std::size_t(1) << 16;
    while (buffer.sgetc() != std::filebuf::traits_type::eof()) {
        std::size_t const size = text.size();
        text.resize(size + kBlockBytes);
        std::streamsize const read = buffer.sgetn(&text[size], kBlockBytes);
        text.resize(size + static_cast<std::size_t>(read));
    }
}

// The file's whole content as bytes, nothing decoded. A file whose size can be told is read in
// one request into a text of that size, so that the text is held once and never copied.
std::string read_file(std::string const& path) {
    fs::path const file = resolve(path);
    // The system would take the name only up to the NUL byte, and open another file.
    if (file.string().find('\0') != std::string::npos)
        refuse("cannot open", file, std::make_error_code(std::errc::invalid_argument));
    boost::system::error_code statusError;
    if (fs::is_directory(file, statusError))
        refuse("cannot read", file, std::make_error_code(std::errc::is_a_directory));
    std::filebuf buffer;
    if (!buffer.open(file.string(), std::ios::in | std::ios::binary))
        refuse("cannot open", file, std::error_code(errno, std::generic_category()));
    std::string text;
    std::streamoff const size = buffer.pubseekoff(0, std::ios::end, std::ios::in);
    if (size > 0 && buffer.pubseekoff(0, std::ios::beg, std::ios::in) == 0) {
        text.resize(static_cast<std::size_t>(size));
        text.resize(static_cast<std::size_t>(buffer.sgetn(&text[0], size)));
    }
    append_rest(buffer, text);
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
