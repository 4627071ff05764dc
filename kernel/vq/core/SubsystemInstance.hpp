#pragma once

namespace vq {
namespace core {

// An instance of a subsystem class inside a system.
class SubsystemInstance {
public:
    SubsystemInstance() noexcept = default;

    friend bool operator==(SubsystemInstance const&, SubsystemInstance const&) noexcept {
        return true;
    }
    friend bool operator!=(SubsystemInstance const& a, SubsystemInstance const& b) noexcept {
        return !(a == b);
    }
};

} // namespace core
} // namespace vq
