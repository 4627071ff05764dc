#pragma once

#include <vq/core/System.hpp>

#include <zvx/SequenceMap.hpp>
#include <zvx/VxIdPath.hpp>

#include <boost/functional/hash.hpp>

#include <functional>

namespace vq {
namespace core {

// Named subsystems in the order they were filed; a dotted path carries the hierarchy.
using SubsystemMap =
    zvx::SequenceMap<zvx::BasicVxIdPath<1>, System, boost::hash<zvx::BasicVxIdPath<1>>,
                     std::equal_to<zvx::BasicVxIdPath<1>>>;

// A system together with the named subsystems that come with it.
class SystemBundle {
public:
    // An empty system without subsystems.
    SystemBundle() = default;
    SystemBundle(System const& system, SubsystemMap const& subsystems);

    System const& system() const noexcept { return mSystem; }
    SubsystemMap const& subsystems() const noexcept { return mSubsystems; }

    void swap(SystemBundle& other) noexcept;
    friend void swap(SystemBundle& a, SystemBundle& b) noexcept { a.swap(b); }

    friend bool operator==(SystemBundle const& a, SystemBundle const& b) {
        return a.mSystem == b.mSystem && a.mSubsystems == b.mSubsystems;
    }
    friend bool operator!=(SystemBundle const& a, SystemBundle const& b) { return !(a == b); }

private:
    System mSystem;
    SubsystemMap mSubsystems;
};

} // namespace core
} // namespace vq
