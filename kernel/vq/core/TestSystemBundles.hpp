#pragma once

#include <vq/core/SystemBundle.hpp>
#include <vq/core/TestCollection.hpp>

#include <lang/core/QuotedString.hpp>

#include <zvx/VxIdPath.hpp>

#include <utility>
#include <vector>

namespace vq {
namespace core {

// A note of a bundle test entry; its key path may address a subsystem of the bundle.
using TestBundleNote = std::pair<zvx::BasicVxIdPath<1>, lang::core::QuotedString>;
// The notes of one entry in text order; a key may repeat.
using TestBundleNotes = std::vector<TestBundleNote>;
using TestSystemBundle = std::pair<TestBundleNotes, SystemBundle>;
using TestSystemBundles = TestCollection<TestSystemBundle>;

} // namespace core
} // namespace vq
