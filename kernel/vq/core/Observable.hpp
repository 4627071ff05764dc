#pragma once

namespace vq {
namespace core {

// An observable of a system.
class Observable {
public:
    Observable() noexcept = default;

    friend bool operator==(Observable const&, Observable const&) noexcept { return true; }
    friend bool operator!=(Observable const& a, Observable const& b) noexcept { return !(a == b); }
};

} // namespace core
} // namespace vq
