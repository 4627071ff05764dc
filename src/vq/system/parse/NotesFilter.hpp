#pragma once

#include <vq/core/TestSystemBundles.hpp>
#include <vq/core/TestSystems.hpp>

#include <zvx/VxIdPath.hpp>

namespace vq {
namespace core {

// The notes addressed to the system at prefix: in order, each note whose path is the prefix
// followed by exactly one identifier, keyed by that identifier.
TestNotes filter(TestBundleNotes const& notes, zvx::BasicVxIdPath<0> const& prefix);

} // namespace core
} // namespace vq
