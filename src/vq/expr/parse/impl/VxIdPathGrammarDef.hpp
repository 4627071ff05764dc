/*
 * Reads dot-separated identifiers into a list, then converts it to a path.
 */
#pragma once

#include <vq/expr/parse/impl/Terminals.hpp>
#include <vq/expr/parse/impl/VxIdPathGrammar.hpp>

namespace vq {
namespace core {

template <class Iterator>
VxIdPathGrammar<Iterator>::VxIdPathGrammar()
    : VxIdPathGrammar::base_type(mVxIdPath) {
    // The list has at least one element; in "a.b." the last dot stays unread.
    mVxIdList = mVxIdGrammar.mVxId % '.';
    mVxIdPath = mVxIdList;
}

} // namespace core
} // namespace vq
