/*
 * Adds a priority to an ordinary equation by composition: the wrapped Equation keeps the
 * expression and the tags, and the accessors forward to it.
 */
#pragma once

#include <vq/core/Enumerations.hpp>
#include <vq/core/Equation.hpp>

namespace vq {
namespace core {

// An initial equation of a system: an equation with a priority.
class InitialEquation {
public:
    InitialEquation() noexcept = default;
    InitialEquation(Expression const& expression, Priority::Type const& priority,
                    zvx::SharedVector<zvx::VxId> const& tags)
        : mEquation(expression, tags)
        , mPriority(priority) {}

    Expression const& expression() const noexcept { return mEquation.expression(); }
    Priority::Type priority() const noexcept { return mPriority; }
    zvx::SharedVector<zvx::VxId> const& tags() const noexcept { return mEquation.tags(); }

    // The same equation under two different priorities gives two unequal initial equations.
    friend bool operator==(InitialEquation const& a, InitialEquation const& b) {
        return a.mEquation == b.mEquation && a.mPriority == b.mPriority;
    }
    friend bool operator!=(InitialEquation const& a, InitialEquation const& b) { return !(a == b); }

private:
    Equation mEquation;
    // The initializer gives a default-constructed object a defined priority to compare and print.
    Priority::Type mPriority = Priority::None;
};

} // namespace core
} // namespace vq
