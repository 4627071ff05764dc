#pragma once

// Prints an expression tree fully parenthesised, for tests: "(a + b)", "-(a)", "a[i, j]"; the
// other forms much as they are written: "der<1>(x)", "(x)$[noevent]".

#include <vq/core/Expression.hpp>

#include <sstream>
#include <string>

namespace vq {
namespace testing {

std::string tree(core::Expression const& e);
// "condition type "id" "message" #tag ...".
std::string tree(core::Assert const& a);

} // namespace testing
} // namespace vq
