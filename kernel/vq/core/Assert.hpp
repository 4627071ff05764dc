#pragma once

namespace vq {
namespace core {

// An assert of a system.
class Assert {
public:
    Assert() noexcept = default;

    friend bool operator==(Assert const&, Assert const&) noexcept { return true; }
    friend bool operator!=(Assert const& a, Assert const& b) noexcept { return !(a == b); }
};

} // namespace core
} // namespace vq
