/*
 * Builds the exceptions for operand lists of the wrong length.
 */
#include <lang/core/ExpressionError.hpp>

#include <sstream>

namespace lang {
namespace core {
namespace {

// Three operands for plus read "operator plus takes 2 operands, not 3"; an id outside the operator
// table makes op::arity throw std::out_of_range instead.
std::string arity_message(op::Id op, unsigned long operands) {
    std::ostringstream message;
    message << "operator " << op << " takes " << op::arity(op) << " operand"
            << (op::arity(op) == 1 ? "" : "s") << ", not " << operands;
    return message.str();
}

} // namespace

InvalidOpArity::InvalidOpArity(op::Id op, unsigned long operands)
    : zvx::MessageException("lang:core:InvalidOpArity", arity_message(op, operands))
    , mOp(op)
    , mOperands(operands) {}

InvalidExpressions1::InvalidExpressions1()
    : zvx::MessageException("lang:core:InvalidExpressions1",
                            "an operand list that needs at least one expression is empty") {}

} // namespace core
} // namespace lang
