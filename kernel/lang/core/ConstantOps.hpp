#pragma once

#include <lang/core/Constant.hpp>
#include <lang/core/Op.hpp>

namespace lang {
namespace core {

// True for the operators whose prefix token is also a sign of a number (uminus and uplus), so
// that a sign before a real constant folds into the constant.
bool ambiguous_op(op::Id id) noexcept;

// uminus and uplus of a number, and not of a boolean or number (true where it is 0), applied to a
// scalar or to each element of an array. Throws ConstantError naming the operator for any other
// operator, a tuple, an operand type it does not take, or a result its type cannot hold (the
// negation of -2147483648 or of a non-zero index, not of NaN).
Constant apply(op::Id id, Constant const& constant);

} // namespace core
} // namespace lang
