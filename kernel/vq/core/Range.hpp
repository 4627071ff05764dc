#pragma once

#include <vq/core/Expression.hpp>

namespace vq {
namespace core {

// The range of a value: a lower and an upper expression.
class Range {
public:
    Range() noexcept = default;
    Range(Expression const& lower, Expression const& upper)
        : mLower(lower)
        , mUpper(upper) {}

    Expression const& lower() const noexcept { return mLower; }
    Expression const& upper() const noexcept { return mUpper; }

    friend bool operator==(Range const& a, Range const& b) {
        return a.mLower == b.mLower && a.mUpper == b.mUpper;
    }
    friend bool operator!=(Range const& a, Range const& b) { return !(a == b); }

private:
    Expression mLower;
    Expression mUpper;
};

} // namespace core
} // namespace vq
