#pragma once

#include <lang/core/Path.hpp>

#include <vq/core/Vector.hpp>

#include <cstddef>
#include <functional>
#include <iosfwd>

namespace vq {
namespace core {

// The identity of a subsystem instance: its container path elements in order.
class SubsystemId {
public:
    SubsystemId() noexcept = default;
    explicit SubsystemId(Vector<lang::core::ContainerPathElement> elements) noexcept
        : mElements(std::move(elements)) {}

    Vector<lang::core::ContainerPathElement> const& elements() const noexcept { return mElements; }

    friend bool operator==(SubsystemId const& a, SubsystemId const& b) {
        return a.mElements == b.mElements;
    }
    friend bool operator!=(SubsystemId const& a, SubsystemId const& b) { return !(a == b); }
    friend std::size_t hash_value(SubsystemId const& id) {
        return lang::core::hash_elements(id.mElements);
    }

private:
    Vector<lang::core::ContainerPathElement> mElements;
};

// The elements joined by dots, as a container path is written.
std::ostream& operator<<(std::ostream& out, SubsystemId const& id);

} // namespace core
} // namespace vq

template <>
struct std::hash<vq::core::SubsystemId> {
    std::size_t operator()(vq::core::SubsystemId const& id) const { return hash_value(id); }
};
