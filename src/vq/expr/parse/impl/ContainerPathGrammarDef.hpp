/*
 * Collects dot-separated elements in a vector, which the outer rule converts to a path.
 */
#pragma once

#include <vq/expr/parse/impl/ContainerPathGrammar.hpp>
#include <vq/expr/parse/impl/Terminals.hpp>

namespace vq {
namespace core {

template <class Iterator>
ContainerPathGrammar<Iterator>::ContainerPathGrammar()
    : ContainerPathGrammar::base_type(mContainerPath) {
    using namespace parse::terminals;
    auto const& element = mContainerPathElementGrammar.mContainerPathElement;
    // A dot with no element after it stays unread, so the path ends at the element before it.
    mContainerPathElements = (element >> *('.' >> element)) | eps;
    mContainerPath = mContainerPathElements;
}

} // namespace core
} // namespace vq
