#pragma once

#include <vq/expr/parse/impl/PathElementNameGrammar.hpp>
#include <vq/expr/parse/impl/Terminals.hpp>

namespace vq {
namespace core {

template <class Iterator>
PathElementNameGrammar<Iterator>::PathElementNameGrammar()
    : PathElementNameGrammar::base_type(mPathElementName) {
    using namespace parse::terminals;
    // Most names are identifiers: the quoted form is tried only where a quote opens it.
    mPathElementName = (&lit('"') >> mQuotedStringGrammar.mQuotedString) | mVxIdGrammar.mVxId;
}

} // namespace core
} // namespace vq
