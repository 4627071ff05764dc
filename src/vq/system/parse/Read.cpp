#include <vq/system/parse/Read.hpp>

#include <zvx/Utf.hpp>

#include <boost/filesystem/operations.hpp>
#include <boost/filesystem/path.hpp>

#include <cerrno>
#include <fstream>
#include <ios>
#include <iterator>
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

// The file's whole content as bytes, nothing decoded.
std::string read_file(std::string const& path) {
    fs::path const file = resolve(path);
    boost::system::error_code statusError;
    if (fs::is_directory(file, statusError))
        throw std::ios_base::failure("cannot read \"" + zvx::printable_text(file.string()) + "\"",
                                     std::make_error_code(std::errc::is_a_directory));
    std::ifstream stream(file.string(), std::ios::binary);
    if (!stream)
        throw std::ios_base::failure("cannot open \"" + zvx::printable_text(file.string()) + "\"",
                                     std::error_code(errno, std::generic_category()));
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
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
