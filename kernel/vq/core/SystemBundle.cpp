/*
 * Builds a bundle from its two parts and swaps both together, so that a system keeps its own
 * subsystems.
 */
#include <vq/core/SystemBundle.hpp>

namespace vq {
namespace core {

SystemBundle::SystemBundle(System const& system, SubsystemMap const& subsystems)
    : mSystem(system)
    , mSubsystems(subsystems) {}

void SystemBundle::swap(SystemBundle& other) noexcept {
    mSystem.swap(other.mSystem);
    mSubsystems.swap(other.mSubsystems);
}

} // namespace core
} // namespace vq
