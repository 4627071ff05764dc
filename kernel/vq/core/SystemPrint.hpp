#pragma once

#include <vq/core/SystemBundle.hpp>

#include <iosfwd>

namespace vq {
namespace core {

// Write the text form that the system and bundle grammars read: one section keyword per line,
// entries indented by indent + 4 spaces. Empty sections are left out, as parsing gives them
// back as defaults.
std::ostream& output(std::ostream& out, System const& system, unsigned long indent);
std::ostream& output(std::ostream& out, SystemBundle const& bundle, unsigned long indent);

} // namespace core
} // namespace vq
