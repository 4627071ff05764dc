#pragma once

namespace vq {
namespace core {

// A constraint equation of a system.
class ConstraintEquation {
public:
    ConstraintEquation() noexcept = default;

    friend bool operator==(ConstraintEquation const&, ConstraintEquation const&) noexcept {
        return true;
    }
    friend bool operator!=(ConstraintEquation const& a, ConstraintEquation const& b) noexcept {
        return !(a == b);
    }
};

} // namespace core
} // namespace vq
