#pragma once

namespace vq {
namespace core {

// A zero crossing of a system.
class Zc {
public:
    Zc() noexcept = default;

    friend bool operator==(Zc const&, Zc const&) noexcept { return true; }
    friend bool operator!=(Zc const& a, Zc const& b) noexcept { return !(a == b); }
};

} // namespace core
} // namespace vq
