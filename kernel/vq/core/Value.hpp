#pragma once

namespace vq {
namespace core {

// One value of a system, of one of the twelve value kinds.
class Value {
public:
    Value() noexcept = default;

    friend bool operator==(Value const&, Value const&) noexcept { return true; }
    friend bool operator!=(Value const& a, Value const& b) noexcept { return !(a == b); }
};

} // namespace core
} // namespace vq
