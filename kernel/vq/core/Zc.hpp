#pragma once

#include <vq/core/Enumerations.hpp>
#include <vq/core/Expression.hpp>
#include <vq/core/Origin.hpp>

#include <set>

namespace vq {
namespace core {

// A zero crossing of a system: an expression, the direction it is watched in and its origins.
class Zc {
public:
    Zc() noexcept = default;
    Zc(Expression const& expression, ZcType::Type const& type, std::set<Origin> const& origins)
        : mExpression(expression)
        , mType(type)
        , mOrigins(origins) {}

    Expression const& expression() const noexcept { return mExpression; }
    ZcType::Type type() const noexcept { return mType; }
    std::set<Origin> const& origins() const noexcept { return mOrigins; }

    friend bool operator==(Zc const& a, Zc const& b) {
        return a.mExpression == b.mExpression && a.mType == b.mType && a.mOrigins == b.mOrigins;
    }
    friend bool operator!=(Zc const& a, Zc const& b) { return !(a == b); }

private:
    Expression mExpression;
    ZcType::Type mType = ZcType::Rising;
    std::set<Origin> mOrigins;
};

} // namespace core
} // namespace vq
