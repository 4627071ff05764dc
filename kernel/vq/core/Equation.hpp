#pragma once

namespace vq {
namespace core {

// An equation of a system.
class Equation {
public:
    Equation() noexcept = default;

    friend bool operator==(Equation const&, Equation const&) noexcept { return true; }
    friend bool operator!=(Equation const& a, Equation const& b) noexcept { return !(a == b); }
};

} // namespace core
} // namespace vq
