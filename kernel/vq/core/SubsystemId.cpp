/*
 * Prints an identity by wrapping its elements in a ContainerPath and using that type's output
 * operator.
 */
#include <vq/core/SubsystemId.hpp>

#include <ostream>

namespace vq {
namespace core {

std::ostream& operator<<(std::ostream& out, SubsystemId const& id) {
    return out << lang::core::ContainerPath(id.elements());
}

} // namespace core
} // namespace vq
