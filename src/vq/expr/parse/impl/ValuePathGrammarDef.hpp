#pragma once

#include <vq/expr/parse/impl/Terminals.hpp>
#include <vq/expr/parse/impl/ValuePathGrammar.hpp>

namespace lang {
namespace core {

template <class Iterator>
ValuePathGrammar<Iterator>::ValuePathGrammar()
    : ValuePathGrammar::base_type(mValuePath) {
    auto const& element = mContainerPathElementGrammar.mContainerPathElement;
    auto const& tail = mValueTailGrammar.mValueTail;
    mValuePathElements = *(element >> '.' >> &(element | tail));
    mValuePathV = mValuePathElements >> tail;
    mValuePath = mValuePathV;
}

} // namespace core
} // namespace lang
