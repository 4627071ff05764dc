#pragma once

#include <vq/core/System.hpp>
#include <vq/core/TestCollection.hpp>

#include <lang/core/QuotedString.hpp>

#include <zvx/VxId.hpp>

#include <utility>
#include <vector>

namespace vq {
namespace core {

// A note of a test entry: a key and its text.
using TestNote = std::pair<zvx::VxId, lang::core::QuotedString>;
// The notes of one entry in text order; a key may repeat.
using TestNotes = std::vector<TestNote>;
using TestSystem = std::pair<TestNotes, System>;
using TestSystems = TestCollection<TestSystem>;

} // namespace core
} // namespace vq
