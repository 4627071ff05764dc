/*
 * Small functions that nest the way a path's text reads: names and indexes make elements, elements
 * make a container, and a container with a tail makes a value path. value({element(id("a"))},
 * tail(id("b"))) is a.b, built without a grammar.
 */
#pragma once

// Path objects built directly through the kernel constructors: the expected values of the tests.

#include <lang/core/Path.hpp>

#include <zvx/VxId.hpp>

#include <boost/optional.hpp>

#include <string>
#include <vector>

namespace vq {
namespace testing {

inline lang::core::PathElementName id(std::string const& text) {
    return lang::core::PathElementName(zvx::detail::VxIdCheck()(text.data(), text.size()));
}

inline lang::core::PathElementName quoted(std::u16string const& text) {
    return lang::core::PathElementName(text);
}

// The first number is the element and the rest are the dimensions of its array: at(1, {2, 3}) is
// what the text 1,2,3 gives.
inline lang::core::PathElementIndex at(unsigned long element, std::vector<unsigned long> dims) {
    return lang::core::PathElementIndex(element, lang::core::ArraySize(dims.data(), dims.size()));
}

inline lang::core::ContainerPathElement
element(lang::core::PathElementName const& name,
        lang::core::PathElementIndex const& elementIndex = lang::core::PathElementIndex()) {
    return lang::core::ContainerPathElement(name, elementIndex);
}

inline lang::core::ContainerPath container(std::vector<lang::core::ContainerPathElement> elements) {
    return lang::core::ContainerPath(elements);
}

inline lang::core::ValueTail
tail(lang::core::PathElementName const& name,
     boost::optional<lang::core::PathElementIndex> const& elementIndex = boost::none) {
    return lang::core::ValueTail(name, elementIndex);
}

inline lang::core::ValuePath value(std::vector<lang::core::ContainerPathElement> elements,
                                   lang::core::ValueTail const& valueTail) {
    return lang::core::ValuePath(container(std::move(elements)), valueTail);
}

} // namespace testing
} // namespace vq
