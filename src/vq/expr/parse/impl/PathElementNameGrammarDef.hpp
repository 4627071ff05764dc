#pragma once

#include <vq/expr/parse/impl/PathElementNameGrammar.hpp>
#include <vq/expr/parse/impl/Terminals.hpp>

namespace vq {
namespace core {

template <class Iterator>
PathElementNameGrammar<Iterator>::PathElementNameGrammar()
    : PathElementNameGrammar::base_type(mPathElementName) {
    mPathElementName = mQuotedStringGrammar.mQuotedString | mVxIdGrammar.mVxId;
}

} // namespace core
} // namespace vq
