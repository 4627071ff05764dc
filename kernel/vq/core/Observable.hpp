#pragma once

#include <vq/core/Enumerations.hpp>
#include <vq/core/Expression.hpp>
#include <vq/core/Origin.hpp>

#include <units2/core/ExprString.hpp>

#include <zvx/Positive.hpp>

#include <boost/optional.hpp>

namespace vq {
namespace core {

// A quantity a system exposes: its flags, two expressions with two unit texts, a priority, a
// positive number, a nominal source, an optional integer and an optional origin.
class Observable {
public:
    Observable() noexcept = default;
    // Both units stand between the two expressions. The units share one type and so do the
    // expressions, so arguments given in the wrong order within such a pair still compile.
    Observable(ObservableFlags const& flags, Expression const& firstExpression,
               units2::core::ExprString const& firstUnit,
               units2::core::ExprString const& secondUnit, Priority::Type const& priority,
               Expression const& secondExpression, zvx::Positive<double> const& number,
               NominalSource::Type const& nominalSource,
               boost::optional<unsigned int> const& integer, boost::optional<Origin> const& origin)
        : mFlags(flags)
        , mFirstExpression(firstExpression)
        , mFirstUnit(firstUnit)
        , mSecondUnit(secondUnit)
        , mPriority(priority)
        , mSecondExpression(secondExpression)
        , mNumber(number)
        , mNominalSource(nominalSource)
        , mInteger(integer)
        , mOrigin(origin) {}

    ObservableFlags flags() const noexcept { return mFlags; }
    Expression const& firstExpression() const noexcept { return mFirstExpression; }
    units2::core::ExprString const& firstUnit() const noexcept { return mFirstUnit; }
    units2::core::ExprString const& secondUnit() const noexcept { return mSecondUnit; }
    Priority::Type priority() const noexcept { return mPriority; }
    Expression const& secondExpression() const noexcept { return mSecondExpression; }
    zvx::Positive<double> const& number() const noexcept { return mNumber; }
    NominalSource::Type nominalSource() const noexcept { return mNominalSource; }
    boost::optional<unsigned int> const& integer() const noexcept { return mInteger; }
    boost::optional<Origin> const& origin() const noexcept { return mOrigin.get(); }

    // The origin counts as well, so the same quantity described at two different places gives
    // unequal observables.
    friend bool operator==(Observable const& a, Observable const& b) {
        return a.mFlags == b.mFlags && a.mFirstExpression == b.mFirstExpression &&
               a.mFirstUnit == b.mFirstUnit && a.mSecondUnit == b.mSecondUnit &&
               a.mPriority == b.mPriority && a.mSecondExpression == b.mSecondExpression &&
               a.mNumber == b.mNumber && a.mNominalSource == b.mNominalSource &&
               a.mInteger == b.mInteger && a.mOrigin == b.mOrigin;
    }
    friend bool operator!=(Observable const& a, Observable const& b) { return !(a == b); }

private:
    ObservableFlags mFlags;
    Expression mFirstExpression;
    units2::core::ExprString mFirstUnit;
    units2::core::ExprString mSecondUnit;
    Priority::Type mPriority = Priority::None;
    Expression mSecondExpression;
    zvx::Positive<double> mNumber;
    NominalSource::Type mNominalSource = NominalSource::None;
    boost::optional<unsigned int> mInteger;
    SharedOrigin mOrigin;
};

} // namespace core
} // namespace vq
