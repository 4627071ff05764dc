#pragma once

#include <lang/core/Op.hpp>

#include <zvx/MessageException.hpp>

namespace lang {
namespace core {

// An operator written with another number of operands than it takes.
class InvalidOpArity : public zvx::MessageException {
public:
    InvalidOpArity(op::Id op, unsigned long operands);

    op::Id op() const noexcept { return mOp; }
    unsigned long operands() const noexcept { return mOperands; }

private:
    op::Id mOp;
    unsigned long mOperands;
};

// An operand list that must hold at least one expression is empty.
class InvalidExpressions1 : public zvx::MessageException {
public:
    InvalidExpressions1();
};

} // namespace core
} // namespace lang
