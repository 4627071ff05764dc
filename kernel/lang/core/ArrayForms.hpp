#pragma once

// The language's array-building, reduction and call nodes. The templates are over the
// expression type that holds them; the others hold no expressions.

#include <lang/core/ArraySize.hpp>
#include <lang/core/ExpressionTemplates.hpp>
#include <lang/core/Op.hpp>
#include <lang/core/Scalar.hpp>
#include <lang/core/Type.hpp>

#include <zvx/MessageException.hpp>

#include <array>
#include <string>
#include <utility>

namespace lang {
namespace core {

// A form written with a number of parts it has no meaning for, as a colon range of four numbers.
class IncorrectSyntax : public zvx::MessageException {
public:
    // form names the node, as "Colon".
    explicit IncorrectSyntax(std::string const& form);
};

// colon<a, b> or colon<a, b, c>: the numbers as written, in order.
class Colon {
public:
    Colon() noexcept = default;
    Colon(unsigned long a, unsigned long b) noexcept
        : mNumbers{a, b, 0}
        , mCount(2) {}
    Colon(unsigned long a, unsigned long b, unsigned long c) noexcept
        : mNumbers{a, b, c}
        , mCount(3) {}

    // Two or three.
    unsigned long size() const noexcept { return mCount; }
    unsigned long const* begin() const noexcept { return mNumbers.data(); }
    unsigned long const* end() const noexcept { return mNumbers.data() + mCount; }

    friend bool operator==(Colon const& a, Colon const& b) noexcept {
        return a.mCount == b.mCount && a.mNumbers == b.mNumbers;
    }
    friend bool operator!=(Colon const& a, Colon const& b) noexcept { return !(a == b); }

private:
    std::array<unsigned long, 3> mNumbers{};
    unsigned long mCount = 2;
};

// eye<type, sizes>: an identity array of a scalar type.
class Eye {
public:
    Eye() noexcept = default;
    Eye(type::Id type, ArraySize const& size)
        : mType(type)
        , mSize(size) {}

    type::Id type() const noexcept { return mType; }
    ArraySize const& size() const noexcept { return mSize; }

    friend bool operator==(Eye const& a, Eye const& b) {
        return a.mType == b.mType && a.mSize == b.mSize;
    }
    friend bool operator!=(Eye const& a, Eye const& b) { return !(a == b); }

private:
    type::Id mType = type::Real;
    ArraySize mSize;
};

// fill<value, sizes>: an array whose every element is one scalar.
class UniformArray {
public:
    UniformArray() noexcept = default;
    UniformArray(ScalarConstant const& value, ArraySize const& size)
        : mValue(value)
        , mSize(size) {}

    ScalarConstant const& value() const noexcept { return mValue; }
    ArraySize const& size() const noexcept { return mSize; }

    friend bool operator==(UniformArray const& a, UniformArray const& b) {
        return a.mValue == b.mValue && a.mSize == b.mSize;
    }
    friend bool operator!=(UniformArray const& a, UniformArray const& b) { return !(a == b); }

private:
    ScalarConstant mValue;
    ArraySize mSize;
};

namespace tmpl {

// cat<dimension>(x, y, ...): the operands joined along one dimension.
template <class E>
class Concatenate {
public:
    Concatenate() = default;
    Concatenate(Expressions1<E> operands, unsigned long dimension)
        : mOperands(std::move(operands))
        , mDimension(dimension) {}

    Expressions1<E> const& operands() const noexcept { return mOperands; }
    unsigned long dimension() const noexcept { return mDimension; }

    friend bool operator==(Concatenate const& a, Concatenate const& b) {
        return a.mDimension == b.mDimension && a.mOperands == b.mOperands;
    }
    friend bool operator!=(Concatenate const& a, Concatenate const& b) { return !(a == b); }

private:
    Expressions1<E> mOperands;
    unsigned long mDimension = 0;
};

// {x, y, ...} or join(x, y, ...): the operands as one tuple.
template <class E>
class Join {
public:
    Join() = default;
    explicit Join(Expressions1<E> operands)
        : mOperands(std::move(operands)) {}

    Expressions1<E> const& operands() const noexcept { return mOperands; }

    friend bool operator==(Join const& a, Join const& b) { return a.mOperands == b.mOperands; }
    friend bool operator!=(Join const& a, Join const& b) { return !(a == b); }

private:
    Expressions1<E> mOperands;
};

// An operand given an array size; Tag tells reshape<...>(x) from repmat<...>(x).
template <class E, class Tag>
class SizedOperand {
public:
    SizedOperand() noexcept = default;
    SizedOperand(E operand, ArraySize const& size)
        : mOperand(std::move(operand))
        , mSize(size) {}

    E const& operand() const noexcept { return mOperand; }
    ArraySize const& size() const noexcept { return mSize; }

    friend bool operator==(SizedOperand const& a, SizedOperand const& b) {
        return a.mSize == b.mSize && a.mOperand == b.mOperand;
    }
    friend bool operator!=(SizedOperand const& a, SizedOperand const& b) { return !(a == b); }

private:
    E mOperand;
    ArraySize mSize;
};

struct ReshapeTag {};
struct RepmatTag {};

template <class E>
using Reshape = SizedOperand<E, ReshapeTag>;
template <class E>
using Repmat = SizedOperand<E, RepmatTag>;

// cast<type>(x): the operand converted to a scalar type.
template <class E>
class Conversion {
public:
    Conversion() noexcept = default;
    Conversion(E operand, type::Id type)
        : mOperand(std::move(operand))
        , mType(type) {}

    E const& operand() const noexcept { return mOperand; }
    type::Id type() const noexcept { return mType; }

    friend bool operator==(Conversion const& a, Conversion const& b) {
        return a.mType == b.mType && a.mOperand == b.mOperand;
    }
    friend bool operator!=(Conversion const& a, Conversion const& b) { return !(a == b); }

private:
    E mOperand;
    type::Id mType = type::Real;
};

// [x] or to_array(x): the operand made an array.
template <class E>
class ToArray {
public:
    ToArray() noexcept = default;
    explicit ToArray(E operand)
        : mOperand(std::move(operand)) {}

    E const& operand() const noexcept { return mOperand; }

    friend bool operator==(ToArray const& a, ToArray const& b) { return a.mOperand == b.mOperand; }
    friend bool operator!=(ToArray const& a, ToArray const& b) { return !(a == b); }

private:
    E mOperand;
};

// kind<dimension>(x): a reduction of the operand along one dimension; Kind is accum::Id or
// extrema::Id.
template <class E, class Kind>
class Reduction {
public:
    Reduction() noexcept = default;
    Reduction(Kind kind, unsigned long dimension, E operand)
        : mKind(kind)
        , mDimension(dimension)
        , mOperand(std::move(operand)) {}

    Kind kind() const noexcept { return mKind; }
    unsigned long dimension() const noexcept { return mDimension; }
    E const& operand() const noexcept { return mOperand; }

    friend bool operator==(Reduction const& a, Reduction const& b) {
        return a.mKind == b.mKind && a.mDimension == b.mDimension && a.mOperand == b.mOperand;
    }
    friend bool operator!=(Reduction const& a, Reduction const& b) { return !(a == b); }

private:
    Kind mKind = Kind();
    unsigned long mDimension = 0;
    E mOperand;
};

template <class E>
using Accum = Reduction<E, accum::Id>;
template <class E>
using Extrema = Reduction<E, extrema::Id>;

// A call of a callee (a function literal or an identifier path) with arguments in text order.
template <class E, class Callee>
class Call {
public:
    Call() = default;
    Call(Callee callee, Expressions<E> arguments)
        : mCallee(std::move(callee))
        , mArguments(std::move(arguments)) {}

    Callee const& callee() const noexcept { return mCallee; }
    Expressions<E> const& arguments() const noexcept { return mArguments; }

    friend bool operator==(Call const& a, Call const& b) {
        return a.mCallee == b.mCallee && a.mArguments == b.mArguments;
    }
    friend bool operator!=(Call const& a, Call const& b) { return !(a == b); }

private:
    Callee mCallee;
    Expressions<E> mArguments;
};

} // namespace tmpl
} // namespace core
} // namespace lang
