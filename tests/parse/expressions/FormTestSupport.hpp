#pragma once

// The fixture of the primary-form tests: one expression grammar, tree tables, nesting guards.

#include "ExpressionPrinter.hpp"

#include <support/GrammarHarness.hpp>
#include <support/Texts.hpp>

#include <vq/expr/parse/impl/ExpressionGrammar.hpp>
#include <vq/expr/parse/impl/PrimaryExpressionGrammar.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vq {
namespace testing {

inline core::ExpressionGrammar<parse::Iterator> const& form_grammar() {
    static core::ExpressionGrammar<parse::Iterator> const g;
    return g;
}

struct FormCase {
    std::string text;
    std::string tree; // "" when the text is no expression
    std::string rest; // what the expression leaves
};

inline void expect_forms(std::vector<FormCase> const& cases) {
    for (FormCase const& c : cases) {
        SCOPED_TRACE(c.text);
        core::Expression e;
        PartialParse const result = parse_prefix(form_grammar().mExpression, c.text, e);
        ASSERT_EQ(result.matched, !c.tree.empty());
        if (result.matched) {
            EXPECT_EQ(tree(e), c.tree);
            EXPECT_EQ(result.rest, c.rest);
        }
    }
}

inline core::Expression parse_expression(std::string const& text) {
    core::Expression e;
    EXPECT_TRUE(parse_whole(form_grammar().mExpression, text, e)) << text;
    return e;
}

// Parsing the text throws Exception with the message, and the caller's expression keeps its value.
template <class Exception>
void expect_throw_keeping_target(std::string const& text, std::string const& message) {
    SCOPED_TRACE(text);
    core::Expression const before = parse_expression("kept");
    core::Expression e = before;
    try {
        parse_prefix(form_grammar().mExpression, text, e);
        ADD_FAILURE() << "no exception";
    } catch (Exception const& error) {
        EXPECT_EQ(std::string(error.what()), message);
    }
    EXPECT_EQ(e, before);
}

// Parses a deeply nested text; a form that read its operands more than once per level would not
// finish.
inline core::Expression parse_nested(std::string const& text) {
    return parse_expression(text);
}

} // namespace testing
} // namespace vq
