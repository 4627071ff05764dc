#pragma once

// Prints an expression tree fully parenthesised, for tests: "(a + b)", "-(a)", "a[i, j]".

#include <vq/core/Expression.hpp>

#include <sstream>
#include <string>

namespace vq {
namespace testing {

std::string tree(core::Expression const& e);

} // namespace testing
} // namespace vq
