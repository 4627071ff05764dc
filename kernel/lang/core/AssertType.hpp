#pragma once

#include <iosfwd>
#include <vector>

namespace lang {
namespace core {

// The severity of an assert.
enum class AssertType : int { Error, Warning, Info };

// Every assert type, in the order keyword tables are filled.
std::vector<AssertType> const& assert_types();
std::ostream& operator<<(std::ostream& out, AssertType const& type);

} // namespace core
} // namespace lang
