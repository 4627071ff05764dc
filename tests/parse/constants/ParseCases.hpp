#pragma once

// Table-driven checks of one grammar rule: each text matches with a value and a rest, is
// refused, or throws the kernel's exception.

#include <support/GrammarHarness.hpp>

#include <lang/core/ConstantError.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace constants_test {

enum class Outcome { Matches, Refused, Throws };

template <class Value>
struct ParseCase {
    std::string text;
    Outcome outcome;
    Value value = Value(); // when it matches
    std::string rest = ""; // when it matches: the text after the value and its blanks
};

// Parses each text with rule into a copy of start. Where keepOnFailure, a refused or thrown text
// must leave that copy as it was.
template <class Rule, class Value>
void check_cases(Rule const& rule, std::vector<ParseCase<Value>> const& cases, Value const& start,
                 bool keepOnFailure) {
    for (ParseCase<Value> const& c : cases) {
        SCOPED_TRACE(c.text);
        Value value = start;
        bool matched = false;
        if (c.outcome == Outcome::Throws) {
            EXPECT_THROW(vq::testing::parse_prefix(rule, c.text, value), lang::core::ConstantError);
        } else {
            auto const result = vq::testing::parse_prefix(rule, c.text, value);
            ASSERT_EQ(result.matched, c.outcome == Outcome::Matches);
            matched = result.matched;
            if (matched) {
                EXPECT_EQ(value, c.value) << value;
                EXPECT_EQ(result.rest, c.rest);
            }
        }
        if (!matched && keepOnFailure) {
            EXPECT_EQ(value, start) << value;
        }
    }
}

} // namespace constants_test
