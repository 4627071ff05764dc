#pragma once

#include <vq/core/Enumerations.hpp>
#include <vq/core/Expression.hpp>
#include <vq/core/Origin.hpp>
#include <vq/core/Range.hpp>
#include <vq/core/TransformInfo.hpp>

#include <lang/core/Constant.hpp>
#include <lang/core/Type.hpp>

#include <units2/core/ExprString.hpp>

#include <zvx/Positive.hpp>
#include <zvx/SharedVector.hpp>
#include <zvx/VxId.hpp>

#include <boost/optional.hpp>

#include <set>

// The twelve kinds of a system's values. Every default constructor neither throws nor allocates.

namespace vq {
namespace core {

namespace detail {

// The kinds that are one expression and an optional origin; Kind keeps them distinct types.
template <class Kind>
class ExpressionKind {
public:
    ExpressionKind() noexcept = default;
    ExpressionKind(Expression const& expression, boost::optional<Origin> const& origin)
        : mExpression(expression)
        , mOrigin(origin) {}

    Expression const& expression() const noexcept { return mExpression; }
    boost::optional<Origin> const& origin() const noexcept { return mOrigin.get(); }

    // Takes Kind rather than ExpressionKind, so two objects compare only when both are the same
    // kind: a Cache and an Intermediate with equal expression and origin have no matching
    // operator.
    friend bool operator==(Kind const& a, Kind const& b) {
        return a.expression() == b.expression() && a.origin() == b.origin();
    }
    friend bool operator!=(Kind const& a, Kind const& b) { return !(a == b); }

private:
    Expression mExpression;
    SharedOrigin mOrigin;
};

} // namespace detail

class ConstantValue {
public:
    ConstantValue() noexcept = default;
    ConstantValue(lang::core::Constant const& constant, boost::optional<Origin> const& origin)
        : mConstant(constant)
        , mOrigin(origin) {}

    lang::core::Constant const& constant() const noexcept { return mConstant; }
    boost::optional<Origin> const& origin() const noexcept { return mOrigin.get(); }

    friend bool operator==(ConstantValue const& a, ConstantValue const& b) {
        return a.mConstant == b.mConstant && a.mOrigin == b.mOrigin;
    }
    friend bool operator!=(ConstantValue const& a, ConstantValue const& b) { return !(a == b); }

private:
    lang::core::Constant mConstant;
    SharedOrigin mOrigin;
};

class Parameter {
public:
    Parameter() noexcept = default;
    Parameter(lang::core::Type const& type, boost::optional<Origin> const& origin)
        : mType(type)
        , mOrigin(origin) {}

    lang::core::Type const& type() const noexcept { return mType; }
    boost::optional<Origin> const& origin() const noexcept { return mOrigin.get(); }

    friend bool operator==(Parameter const& a, Parameter const& b) {
        return a.mType == b.mType && a.mOrigin == b.mOrigin;
    }
    friend bool operator!=(Parameter const& a, Parameter const& b) { return !(a == b); }

private:
    lang::core::Type mType;
    SharedOrigin mOrigin;
};

// The inherited constructor supplies the expression and origin form; the default constructor is
// generated here, as a using declaration does not inherit it. Deriving, rather than an alias of
// one shared class, gives DerivedParameter, Cache and Intermediate separate positions in Value.
class DerivedParameter : public detail::ExpressionKind<DerivedParameter> {
public:
    using ExpressionKind::ExpressionKind;
};

class Cache : public detail::ExpressionKind<Cache> {
public:
    using ExpressionKind::ExpressionKind;
};

class Intermediate : public detail::ExpressionKind<Intermediate> {
public:
    using ExpressionKind::ExpressionKind;
};

class Continuous {
public:
    Continuous() noexcept = default;
    Continuous(Priority::Type const& priority, Expression const& expression,
               zvx::Positive<double> const& number, zvx::SharedVector<zvx::VxId> const& tags,
               boost::optional<Origin> const& origin, boost::optional<Range> const& range,
               boost::optional<TransformInfo> const& transformInfo)
        : mPriority(priority)
        , mExpression(expression)
        , mNumber(number)
        , mTags(tags)
        , mOrigin(origin)
        , mRange(range)
        , mTransformInfo(transformInfo) {}

    Priority::Type priority() const noexcept { return mPriority; }
    Expression const& expression() const noexcept { return mExpression; }
    zvx::Positive<double> const& number() const noexcept { return mNumber; }
    zvx::SharedVector<zvx::VxId> const& tags() const noexcept { return mTags; }
    boost::optional<Origin> const& origin() const noexcept { return mOrigin.get(); }
    boost::optional<Range> const& range() const noexcept { return mRange; }
    boost::optional<TransformInfo> const& transformInfo() const noexcept { return mTransformInfo; }

    friend bool operator==(Continuous const& a, Continuous const& b) {
        // All seven fields count, so two values with the same expression but different transform
        // records are unequal. Comparing transform info may walk a whole chain; coming last, it is
        // skipped once another field differs.
        return a.mPriority == b.mPriority && a.mExpression == b.mExpression &&
               a.mNumber == b.mNumber && a.mTags == b.mTags && a.mOrigin == b.mOrigin &&
               a.mRange == b.mRange && a.mTransformInfo == b.mTransformInfo;
    }
    friend bool operator!=(Continuous const& a, Continuous const& b) { return !(a == b); }

private:
    Priority::Type mPriority = Priority::None;
    Expression mExpression;
    zvx::Positive<double> mNumber;
    zvx::SharedVector<zvx::VxId> mTags;
    SharedOrigin mOrigin;
    boost::optional<Range> mRange;
    // Absent is distinct from a present default TransformInfo: the two compare unequal, although
    // the latter carries only default fields.
    boost::optional<TransformInfo> mTransformInfo;
};

// Discrete is DiscreteExplicit without its second expression.
class DiscreteExplicit {
public:
    DiscreteExplicit() noexcept = default;
    // Both expressions have the same type, so swapping them still compiles; the first argument
    // goes to expression(), the next to secondExpression().
    DiscreteExplicit(Priority::Type priority, Expression const& expression,
                     Expression const& secondExpression, boost::optional<Origin> const& origin,
                     boost::optional<TransformInfo> const& transformInfo,
                     boost::optional<Range> const& range)
        : mPriority(priority)
        , mExpression(expression)
        , mSecondExpression(secondExpression)
        , mOrigin(origin)
        , mTransformInfo(transformInfo)
        , mRange(range) {}

    Priority::Type priority() const noexcept { return mPriority; }
    Expression const& expression() const noexcept { return mExpression; }
    Expression const& secondExpression() const noexcept { return mSecondExpression; }
    boost::optional<Origin> const& origin() const noexcept { return mOrigin.get(); }
    boost::optional<TransformInfo> const& transformInfo() const noexcept { return mTransformInfo; }
    boost::optional<Range> const& range() const noexcept { return mRange; }

    friend bool operator==(DiscreteExplicit const& a, DiscreteExplicit const& b) {
        return a.mPriority == b.mPriority && a.mExpression == b.mExpression &&
               a.mSecondExpression == b.mSecondExpression && a.mOrigin == b.mOrigin &&
               a.mTransformInfo == b.mTransformInfo && a.mRange == b.mRange;
    }
    friend bool operator!=(DiscreteExplicit const& a, DiscreteExplicit const& b) {
        return !(a == b);
    }

private:
    Priority::Type mPriority = Priority::None;
    Expression mExpression;
    Expression mSecondExpression;
    SharedOrigin mOrigin;
    boost::optional<TransformInfo> mTransformInfo;
    boost::optional<Range> mRange;
};

// Keeps its fields in a DiscreteExplicit and forwards each accessor to it. That object is a member
// and not a base, so a Discrete does not convert to a DiscreteExplicit.
class Discrete {
public:
    Discrete() noexcept = default;
    // The slot for the second expression gets a default Expression(), just as the default
    // constructor leaves it. It has to be the same in every Discrete, because equality compares it
    // through mParts while no accessor shows it.
    Discrete(Priority::Type const& priority, Expression const& expression,
             boost::optional<Origin> const& origin,
             boost::optional<TransformInfo> const& transformInfo,
             boost::optional<Range> const& range)
        : mParts(priority, expression, Expression(), origin, transformInfo, range) {}

    Priority::Type priority() const noexcept { return mParts.priority(); }
    Expression const& expression() const noexcept { return mParts.expression(); }
    boost::optional<Origin> const& origin() const noexcept { return mParts.origin(); }
    boost::optional<TransformInfo> const& transformInfo() const noexcept {
        return mParts.transformInfo();
    }
    boost::optional<Range> const& range() const noexcept { return mParts.range(); }

    friend bool operator==(Discrete const& a, Discrete const& b) { return a.mParts == b.mParts; }
    friend bool operator!=(Discrete const& a, Discrete const& b) { return !(a == b); }

private:
    // Held by value, so DiscreteExplicit must be complete here; it has to be defined first,
    // although Value::Kinds lists Discrete before it.
    DiscreteExplicit mParts;
};

class Input {
public:
    Input() noexcept = default;
    Input(lang::core::Type const& type, units2::core::ExprString const& unit,
          boost::optional<Origin> const& origin)
        : mType(type)
        , mUnit(unit)
        , mOrigin(origin) {}

    lang::core::Type const& type() const noexcept { return mType; }
    units2::core::ExprString const& unit() const noexcept { return mUnit; }
    boost::optional<Origin> const& origin() const noexcept { return mOrigin.get(); }

    friend bool operator==(Input const& a, Input const& b) {
        return a.mType == b.mType && a.mUnit == b.mUnit && a.mOrigin == b.mOrigin;
    }
    friend bool operator!=(Input const& a, Input const& b) { return !(a == b); }

private:
    lang::core::Type mType;
    units2::core::ExprString mUnit;
    SharedOrigin mOrigin;
};

// Holds a set of origins where the other kinds hold at most one. The set sorts by Origin's
// ordering and drops duplicates, so origins given as b, a, b yield the same Mode as a, b. An empty
// set takes the place of an absent origin.
class Mode {
public:
    Mode() noexcept = default;
    Mode(Expression const& expression, std::set<Origin> const& origins)
        : mExpression(expression)
        , mOrigins(origins) {}

    Expression const& expression() const noexcept { return mExpression; }
    std::set<Origin> const& origins() const noexcept { return mOrigins; }

    friend bool operator==(Mode const& a, Mode const& b) {
        return a.mExpression == b.mExpression && a.mOrigins == b.mOrigins;
    }
    friend bool operator!=(Mode const& a, Mode const& b) { return !(a == b); }

private:
    Expression mExpression;
    std::set<Origin> mOrigins;
};

class Delayed {
public:
    Delayed() noexcept = default;
    Delayed(Expression const& first, Expression const& second, Expression const& third,
            Expression const& fourth, boost::optional<Origin> const& origin)
        : mExpressions{first, second, third, fourth}
        , mOrigin(origin) {}

    // The four expressions in text order, i from 0 to 3.
    Expression const& expression(unsigned i) const noexcept { return mExpressions[i]; }
    boost::optional<Origin> const& origin() const noexcept { return mOrigin.get(); }

    friend bool operator==(Delayed const& a, Delayed const& b);
    friend bool operator!=(Delayed const& a, Delayed const& b) { return !(a == b); }

private:
    Expression mExpressions[4];
    SharedOrigin mOrigin;
};

// Two numbers without expression or origin. Only the first is held as a Positive; the second is a
// plain double and may be zero, negative or NaN, which is why its equality needs special care.
class SampleHit {
public:
    SampleHit() noexcept = default;
    SampleHit(zvx::Positive<double> const& first, double const& second) noexcept
        : mFirst(first)
        , mSecond(second) {}

    zvx::Positive<double> const& first() const noexcept { return mFirst; }
    double second() const noexcept { return mSecond; }

    // Two NaN second numbers are equal, so that equality stays an equivalence.
    friend bool operator==(SampleHit const& a, SampleHit const& b) noexcept;
    friend bool operator!=(SampleHit const& a, SampleHit const& b) noexcept { return !(a == b); }

private:
    zvx::Positive<double> mFirst;
    // Needs its initialiser: the defaulted constructor would otherwise leave a plain double
    // indeterminate.
    double mSecond = 0;
};

} // namespace core
} // namespace vq
