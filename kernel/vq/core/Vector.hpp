#pragma once

#include <zvx/SharedVector.hpp>

namespace vq {
namespace core {

// The data model's reference-counted vector.
template <class T>
using Vector = zvx::SharedVector<T>;

} // namespace core
} // namespace vq
