/*
 * Defines the rules for a name with an optional braced index.
 */
#pragma once

#include <vq/expr/parse/impl/Terminals.hpp>
#include <vq/expr/parse/impl/ValueTailGrammar.hpp>

namespace vq {
namespace core {

template <class Iterator>
ValueTailGrammar<Iterator>::ValueTailGrammar()
    : ValueTailGrammar::base_type(mValueTail) {
    // If the closing brace is absent, the optional part matches nothing and the opening brace
    // stays unread.
    mValueTailV = mPathElementNameGrammar.mPathElementName >>
                  -('{' >> mPathElementIndexGrammar.mPathElementIndex >> '}');
    mValueTail = mValueTailV;
}

} // namespace core
} // namespace vq
