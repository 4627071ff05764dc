#pragma once

#include <vq/core/TestSystemBundles.hpp>
#include <vq/core/TestSystems.hpp>

#include <iosfwd>

namespace vq {
namespace core {

// Write test collections, and single entries of them, in the text form their grammars read:
// the notes with their keys right-aligned, a blank line, the system or bundle, and "---" after
// every entry of a collection. A field width set on the stream pads nothing and is 0 afterwards,
// as after any insertion; the stream's format flags and fill are left as they were.
std::ostream& operator<<(std::ostream& out, TestSystem const& entry);
std::ostream& operator<<(std::ostream& out, TestSystems const& collection);
std::ostream& operator<<(std::ostream& out, TestSystemBundle const& entry);
std::ostream& operator<<(std::ostream& out, TestSystemBundles const& collection);

} // namespace core
} // namespace vq
