#pragma once

namespace vq {
namespace core {

// An initial equation of a system.
class InitialEquation {
public:
    InitialEquation() noexcept = default;

    friend bool operator==(InitialEquation const&, InitialEquation const&) noexcept { return true; }
    friend bool operator!=(InitialEquation const& a, InitialEquation const& b) noexcept {
        return !(a == b);
    }
};

} // namespace core
} // namespace vq
