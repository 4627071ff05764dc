#pragma once

#include <boost/range/any_range.hpp>

#include <cstddef>

namespace lang {
namespace core {

// Element positions of an array (column-major, counted from 0), as a type-erased forward range.
using Indexer =
    boost::any_range<unsigned long, boost::forward_traversal_tag, unsigned long, std::ptrdiff_t>;

// The positions 0 to count - 1 in order.
Indexer all_positions(unsigned long count);

} // namespace core
} // namespace lang
