/*
 * Small inline builders turn literals into names, indices, elements and paths, so an expected
 * value in a table reads almost like the text it belongs to. The pieces nest: names and indices go
 * into elements or a tail, elements into a container, and a container with a tail into a value
 * path. expect_cases then feeds a table of texts to a grammar and compares the parsed object and
 * the unread remainder.
 */
#pragma once

// Path objects built directly through the kernel constructors, the expected values of the path
// tests, and the runner of their tables.

#include <support/GrammarHarness.hpp>

#include <lang/core/Path.hpp>

#include <vq/core/SubsystemId.hpp>

#include <zvx/VxId.hpp>

#include <boost/optional.hpp>

#include <gtest/gtest.h>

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

// The element number comes first and the dimensions follow, so the text (1,2) is at(1, {2}) and
// {0,1} is at(0, {1}).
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

inline vq::core::SubsystemId
subsystem(std::vector<lang::core::ContainerPathElement> const& elements) {
    return vq::core::SubsystemId(
        vq::core::Vector<lang::core::ContainerPathElement>(elements.begin(), elements.end()));
}

template <class T>
struct Case {
    std::string text;
    boost::optional<T> expected; // none: no match, and the target keeps its value
    std::string rest;            // what follows the match
};

// Parses each text with the grammar into a copy of sentinel.
template <class Grammar, class T>
void expect_cases(Grammar const& grammar, std::vector<Case<T>> const& cases, T const& sentinel) {
    for (Case<T> const& c : cases) {
        SCOPED_TRACE(c.text);
        T target = sentinel;
        PartialParse const result = parse_prefix(grammar, c.text, target);
        // A wrong match result ends the whole table, because the ASSERT returns from this function
        // and later cases do not run.
        ASSERT_EQ(result.matched, static_cast<bool>(c.expected));
        if (c.expected) {
            EXPECT_EQ(target, *c.expected);
            EXPECT_EQ(result.rest, c.rest);
        } else {
            // The remainder is not compared here, so the rest of a case without a match has no
            // effect.
            EXPECT_EQ(target, sentinel);
        }
    }
}

} // namespace testing
} // namespace vq
