#pragma once

namespace vq {
namespace core {

// An event of a system.
class Event {
public:
    Event() noexcept = default;

    friend bool operator==(Event const&, Event const&) noexcept { return true; }
    friend bool operator!=(Event const& a, Event const& b) noexcept { return !(a == b); }
};

} // namespace core
} // namespace vq
