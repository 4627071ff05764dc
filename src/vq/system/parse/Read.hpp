#pragma once

// The file interface: reads a file whole and parses it with the entry point of its kind.

#include <vq/system/parse/SystemParse.hpp>

#include <string>

namespace vq {
namespace core {

// Reads the file that path names, relative to the current directory unless it is absolute, and
// parses its bytes as they stand. A file that cannot be opened or names a directory (the empty
// path names the current directory), and a path holding a NUL byte, throw std::ios_base::failure
// naming the path; a current directory that cannot be told (it was removed) throws the
// filesystem error of the query. The parse exceptions are those of SystemParse. Stateless; the
// target changes only on success.
class Read {
public:
    void operator()(std::string const& path, System& target) const;
    void operator()(std::string const& path, SystemBundle& target) const;
    void operator()(std::string const& path, TestSystems& target) const;
    void operator()(std::string const& path, TestSystemBundles& target) const;
};

} // namespace core
} // namespace vq
