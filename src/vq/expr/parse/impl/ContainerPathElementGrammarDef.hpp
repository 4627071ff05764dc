/*
 * Reads a name and an optional index into one struct, which the outer rule converts to an element.
 */
#pragma once

#include <vq/expr/parse/impl/ContainerPathElementGrammar.hpp>
#include <vq/expr/parse/impl/Terminals.hpp>

namespace vq {
namespace core {

template <class Iterator>
ContainerPathElementGrammar<Iterator>::ContainerPathElementGrammar()
    : ContainerPathElementGrammar::base_type(mContainerPathElement) {
    // If no valid index and ')' follow a '(', the optional part matches nothing and the '(' stays
    // unread.
    mContainerPathElementV = mPathElementNameGrammar.mPathElementName >>
                             -('(' >> mPathElementIndexGrammar.mPathElementIndex >> ')');
    mContainerPathElement = mContainerPathElementV;
}

} // namespace core
} // namespace vq
