// The function literal and the calculus, event and assertion nodes. They hold expressions, so
// they are defined once class Expression is complete: Expression.hpp includes this header at that
// point, and including it first still defines everything in that order (hence the guard after
// the include).
#include <vq/core/Expression.hpp>

#ifndef VQ_CORE_CALCULUS_FORMS_HPP
#define VQ_CORE_CALCULUS_FORMS_HPP

#include <vq/core/Assert.hpp>
#include <vq/core/SubsystemValuePath.hpp>
#include <vq/core/Vector.hpp>

#include <lang/core/Path.hpp>

#include <zvx/Positive.hpp>
#include <zvx/SameReal.hpp>

#include <memory>
#include <utility>
#include <variant>

namespace vq {
namespace core {

// @(parameters)(body){brace list}: a handle to shared contents, so copies are cheap.
class Function {
public:
    // No parameters, the default body, an empty brace list.
    Function() noexcept = default;
    // Takes its parts by value and moves them into a new record. That allocation can throw, so
    // unlike the default constructor this one is not noexcept.
    Function(lang::core::tmpl::Expressions<lang::core::ValuePath> parameters, Expression body,
             Expressions braceList);

    lang::core::tmpl::Expressions<lang::core::ValuePath> const& parameters() const noexcept;
    Expression const& body() const noexcept;
    // Like the other accessors, returns a reference into the shared record, valid while some
    // handle still holds that record.
    Expressions const& brace_list() const noexcept;

    friend bool operator==(Function const& a, Function const& b);
    friend bool operator!=(Function const& a, Function const& b) { return !(a == b); }

private:
    // The constructor fills this aggregate by position, so the member order here and the order in
    // its braces must change together.
    struct Rep {
        lang::core::tmpl::Expressions<lang::core::ValuePath> parameters;
        Expression body;
        Expressions braceList;
    };
    // Never fails: an empty handle yields a static default record.
    Rep const& rep() const noexcept;

    // Null in a default function. The record is const, so no handle can change what its copies
    // see.
    std::shared_ptr<Rep const> mRep;
};

// A value path or a subsystem value path; the default value path by default.
class GeneralValuePath {
public:
    GeneralValuePath() noexcept = default;
    // Not explicit, like the next constructor, so either kind of path can be passed directly where
    // a general path is expected, as in the first argument of Dot.
    GeneralValuePath(lang::core::ValuePath path) noexcept
        : mPath(std::move(path)) {}
    GeneralValuePath(SubsystemValuePath path) noexcept
        : mPath(std::move(path)) {}

    // The held kind, or nullptr.
    template <class T>
    T const* get_if() const noexcept {
        // T must be one of the two path types, or the call does not compile. The pointer refers
        // into this object and must not outlive it or be kept across an assignment.
        return std::get_if<T>(&mPath);
    }

    friend bool operator==(GeneralValuePath const& a, GeneralValuePath const& b) {
        // The variants compare the held kind first, so a value path never equals a subsystem value
        // path.
        return a.mPath == b.mPath;
    }
    friend bool operator!=(GeneralValuePath const& a, GeneralValuePath const& b) {
        return !(a == b);
    }
    friend void swap(GeneralValuePath& a, GeneralValuePath& b) noexcept { a.mPath.swap(b.mPath); }

private:
    // The first alternative is the one a default object holds, so reordering the two would change
    // the default.
    std::variant<lang::core::ValuePath, SubsystemValuePath> mPath;
};

namespace detail {

// The operands of a node that takes a fixed range of expressions, in text order.
template <class Node>
class OperandList {
public:
    Expressions const& operands() const noexcept { return mOperands; }

    // Takes Node rather than this base, so an Integ compares with an Integ and a comparison with a
    // Delay does not compile.
    friend bool operator==(Node const& a, Node const& b) { return a.mOperands == b.mOperands; }
    friend bool operator!=(Node const& a, Node const& b) { return !(a == b); }

protected:
    // Protected, so the list is built only through a derived node, whose constructors fix the
    // allowed number of operands. A default node has an empty list, below that range, so check the
    // size before indexing.
    OperandList() noexcept = default;
    explicit OperandList(Expressions operands) noexcept
        : mOperands(std::move(operands)) {}

private:
    Expressions mOperands;
};

// The one operand of a node.
template <class Node>
class SingleOperand {
public:
    Expression const& operand() const noexcept { return mOperand; }

    // As in OperandList, the Node parameters keep Edge and Last from being compared with each
    // other, although both hold one expression.
    friend bool operator==(Node const& a, Node const& b) { return a.mOperand == b.mOperand; }
    friend bool operator!=(Node const& a, Node const& b) { return !(a == b); }

protected:
    // Leaves the default expression as operand, so operand() can be read on a default node as
    // well.
    SingleOperand() noexcept = default;
    explicit SingleOperand(Expression operand) noexcept
        : mOperand(std::move(operand)) {}

private:
    Expression mOperand;
};

} // namespace detail

// der<order>(x)
class Der {
public:
    Der() noexcept = default;
    // Stores the order as given, zero included. The noexcept covers only the moves here: copying
    // an argument happens at the call and may throw there.
    Der(unsigned long order, Expression operand) noexcept
        : mOrder(order)
        , mOperand(std::move(operand)) {}

    unsigned long order() const noexcept { return mOrder; }
    Expression const& operand() const noexcept { return mOperand; }

    friend bool operator==(Der const& a, Der const& b) {
        // The cheap order test comes first: der<1>(x) and der<2>(x) differ without a walk through
        // x.
        return a.mOrder == b.mOrder && a.mOperand == b.mOperand;
    }
    friend bool operator!=(Der const& a, Der const& b) { return !(a == b); }

private:
    unsigned long mOrder = 0;
    Expression mOperand;
};

// dot<path, order>
class Dot {
public:
    Dot() noexcept = default;
    Dot(GeneralValuePath path, unsigned long order) noexcept
        : mPath(std::move(path))
        , mOrder(order) {}

    GeneralValuePath const& path() const noexcept { return mPath; }
    unsigned long order() const noexcept { return mOrder; }

    friend bool operator==(Dot const& a, Dot const& b) {
        // Compares the order before the path, so paths are looked at only when the orders agree.
        return a.mOrder == b.mOrder && a.mPath == b.mPath;
    }
    friend bool operator!=(Dot const& a, Dot const& b) { return !(a == b); }

private:
    GeneralValuePath mPath;
    unsigned long mOrder = 0;
};

// integ(x) or integ(x, y)
class Integ : public detail::OperandList<Integ> {
public:
    Integ() noexcept = default;
    // The number of constructor arguments sets the number of operands, here one and in the next
    // constructor two. Building the list may allocate, so neither is noexcept.
    explicit Integ(Expression e1)
        : OperandList(operands_of(std::move(e1))) {}
    Integ(Expression e1, Expression e2)
        : OperandList(operands_of(std::move(e1), std::move(e2))) {}
};

// delay(x, y, z) or delay(x, y, z, w)
class Delay : public detail::OperandList<Delay> {
public:
    Delay() noexcept = default;
    // Three or four operands. The fourth has no accessor of its own, so readers tell the forms
    // apart by the size of operands().
    Delay(Expression e1, Expression e2, Expression e3)
        : OperandList(operands_of(std::move(e1), std::move(e2), std::move(e3))) {}
    Delay(Expression e1, Expression e2, Expression e3, Expression e4)
        : OperandList(operands_of(std::move(e1), std::move(e2), std::move(e3), std::move(e4))) {}
};

// tf<path, numerator, denominator>(x)
class TransferFunction {
public:
    TransferFunction() noexcept = default;
    // Numerator and denominator have the same type, so the compiler does not notice if a caller
    // swaps them.
    TransferFunction(lang::core::ValuePath path, Function numerator, Function denominator,
                     Expression operand) noexcept
        : mPath(std::move(path))
        , mNumerator(std::move(numerator))
        , mDenominator(std::move(denominator))
        , mOperand(std::move(operand)) {}

    lang::core::ValuePath const& path() const noexcept { return mPath; }
    Function const& numerator() const noexcept { return mNumerator; }
    Function const& denominator() const noexcept { return mDenominator; }
    Expression const& operand() const noexcept { return mOperand; }

    friend bool operator==(TransferFunction const& a, TransferFunction const& b) {
        // The operand comes last, after the path and both functions have matched. Functions that
        // share a record compare by address, which keeps copies of a node cheap to compare here.
        return a.mPath == b.mPath && a.mNumerator == b.mNumerator &&
               a.mDenominator == b.mDenominator && a.mOperand == b.mOperand;
    }
    friend bool operator!=(TransferFunction const& a, TransferFunction const& b) {
        return !(a == b);
    }

private:
    lang::core::ValuePath mPath;
    Function mNumerator;
    Function mDenominator;
    Expression mOperand;
};

// edge(x)
class Edge : public detail::SingleOperand<Edge> {
public:
    Edge() noexcept = default;
    explicit Edge(Expression operand) noexcept
        : SingleOperand(std::move(operand)) {}
};

// last(x)
class Last : public detail::SingleOperand<Last> {
public:
    Last() noexcept = default;
    explicit Last(Expression operand) noexcept
        : SingleOperand(std::move(operand)) {}
};

// update<function>(x, y)
class Update {
public:
    Update() noexcept = default;
    // The two expressions are told apart only by position, in the order of the text.
    Update(Function function, Expression first, Expression second) noexcept
        : mFunction(std::move(function))
        , mFirst(std::move(first))
        , mSecond(std::move(second)) {}

    Function const& function() const noexcept { return mFunction; }
    Expression const& first() const noexcept { return mFirst; }
    Expression const& second() const noexcept { return mSecond; }

    friend bool operator==(Update const& a, Update const& b) {
        // Position counts: update<f>(x, y) equals update<f>(y, x) only if x and y are themselves
        // equal.
        return a.mFunction == b.mFunction && a.mFirst == b.mFirst && a.mSecond == b.mSecond;
    }
    friend bool operator!=(Update const& a, Update const& b) { return !(a == b); }

private:
    Function mFunction;
    Expression mFirst;
    Expression mSecond;
};

// sample(period, offset)
class Sample {
public:
    Sample() noexcept = default;
    // The type of the period carries its own constraint, while the offset is a plain double stored
    // unchecked, so zero, negative and NaN values are kept.
    Sample(zvx::Positive<double> const& period, double const& offset) noexcept
        : mPeriod(period)
        , mOffset(offset) {}

    zvx::Positive<double> const& period() const noexcept { return mPeriod; }
    double offset() const noexcept { return mOffset; }

    // Offsets compare as numbers, so a NaN offset makes two samples unequal.
    friend bool operator==(Sample const& a, Sample const& b) noexcept {
        return a.mPeriod == b.mPeriod && zvx::same_real(a.mOffset, b.mOffset);
    }
    friend bool operator!=(Sample const& a, Sample const& b) noexcept { return !(a == b); }

private:
    zvx::Positive<double> mPeriod;
    double mOffset = 0.0;
};

// assert x {asserts}
class Assertion {
public:
    Assertion() noexcept = default;
    // This condition is separate from the one each Assert in the list carries; neither is derived
    // from the other here.
    Assertion(Expression condition, Vector<Assert> asserts) noexcept
        : mCondition(std::move(condition))
        , mAsserts(std::move(asserts)) {}

    Expression const& condition() const noexcept { return mCondition; }
    Vector<Assert> const& asserts() const noexcept { return mAsserts; }

    friend bool operator==(Assertion const& a, Assertion const& b) {
        // The asserts are compared only once the conditions match.
        return a.mCondition == b.mCondition && a.mAsserts == b.mAsserts;
    }
    friend bool operator!=(Assertion const& a, Assertion const& b) { return !(a == b); }

private:
    Expression mCondition;
    Vector<Assert> mAsserts;
};

} // namespace core
} // namespace vq

#endif
