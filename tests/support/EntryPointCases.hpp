#pragma once

// Table-driven checks of the parse entry points, shared by the tests of every kind of text.

#include <vq/system/parse/SystemParse.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vq {
namespace testing {

template <class Target>
Target parse(std::string const& text) {
    Target target;
    core::SystemParse()(text, target);
    return target;
}

// Whether text parses as Target; a refusal must carry the whole text.
template <class Target>
bool accepted(std::string const& text) {
    try {
        parse<Target>(text);
        return true;
    } catch (lang::core::SyntaxError const& error) {
        EXPECT_EQ(error.text(), text);
        return false;
    }
}

struct AcceptCase {
    std::string text;
    bool accepted;
};

template <class Target>
void expect_cases(std::vector<AcceptCase> const& cases) {
    for (AcceptCase const& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.text));
        EXPECT_EQ(accepted<Target>(c.text), c.accepted);
    }
}

} // namespace testing
} // namespace vq
