#pragma once

#include <vq/core/Expression.hpp>

#include <zvx/SharedVector.hpp>
#include <zvx/VxId.hpp>

namespace vq {
namespace core {
namespace detail {

// The equation kinds that are an expression with tags in text order (repeats kept); Kind keeps
// them distinct types.
template <class Kind>
class TaggedEquation {
public:
    TaggedEquation() noexcept = default;
    TaggedEquation(Expression const& expression, zvx::SharedVector<zvx::VxId> const& tags)
        : mExpression(expression)
        , mTags(tags) {}

    Expression const& expression() const noexcept { return mExpression; }
    zvx::SharedVector<zvx::VxId> const& tags() const noexcept { return mTags; }

    friend bool operator==(Kind const& a, Kind const& b) {
        return a.expression() == b.expression() && a.tags() == b.tags();
    }
    friend bool operator!=(Kind const& a, Kind const& b) { return !(a == b); }

private:
    Expression mExpression;
    zvx::SharedVector<zvx::VxId> mTags;
};

} // namespace detail
} // namespace core
} // namespace vq
