/*
 * Checks the tag form, an expression in parentheses followed by "$[", tag data and "]". Most tests
 * are tables for expect_forms, which parses a prefix of the text, then compares the printed tree
 * and the unread rest. A malformed tag does not make the parse fail: the parenthesised expression
 * is still accepted and the rest starts at "$".
 */
#include "FormTestSupport.hpp"

namespace {

using vq::core::Expression;
using vq::testing::expect_forms;
using vq::testing::parse_expression;

// Serves as input and as expected output, so it has to be spelled exactly as an origin prints.
std::string const kOrigin = "{1,2,3,[{4,5},{6,7})}";

// Blanks inside the brackets are skipped and do not come back in the printed tree. The sum shows
// two pairs of parentheses, one from the operator and one from the tag.
TEST(TagForms, EachKindOfTagData) {
    expect_forms({
        {"(x)$[noevent]", "(x)$[noevent]", ""},
        {"(x)$[ timerep ]", "(x)$[timerep]", ""},
        {"( x )$[chart_transition]", "(x)$[chart_transition]", ""},
        {"(x)$[no_implicit_asserts<single>]", "(x)$[no_implicit_asserts<single>]", ""},
        {"(x)$[require<discrete>]", "(x)$[require<discrete>]", ""},
        {"(a + b)$[" + kOrigin + "]", "((a + b))$[" + kOrigin + "]", ""},
        {"(x)$[{null}]", "(x)$[{null}]", ""},
    });
}

// An empty list or a trailing comma spoils the whole tag, leaving x and the text from "$[" on.
TEST(TagForms, OriginListsTakeCommasOrBlanks) {
    std::string const both = "(x)$[<" + kOrigin + ", {null}>]";
    expect_forms({
        {both, "(x)$[<" + kOrigin + ", {null}>]", ""},
        {"(x)$[<" + kOrigin + " {null}>]", "(x)$[<" + kOrigin + ", {null}>]", ""},
        {"(x)$[<{null}, {null}>]", "(x)$[<{null}, {null}>]", ""},
        {"(x)$[<>]", "x", "$[<>]"},
        {"(x)$[<{null},>]", "x", "$[<{null},>]"},
    });
    // Compares the expressions themselves, and shows that two origins may also touch with no
    // separator at all.
    EXPECT_EQ(parse_expression(both), parse_expression("(x)$[<" + kOrigin + "{null}>]"));
}

TEST(TagForms, WhatIsNoTag) {
    expect_forms({
        // ")$[" is one literal.
        {"(x) $[noevent]", "x", "$[noevent]"},
        {"(x)$ [noevent]", "x", "$ [noevent]"},
        {"(x)$[Require<discrete>]", "x", "$[Require<discrete>]"},
        // The no-event keyword is taken and "]" must follow it.
        {"(x)$[noeventx]", "x", "$[noeventx]"},
        {"(x)$[noevent", "x", "$[noevent"},
        {"((a))", "a", ""},
    });
}

// A tagged expression can be an operand of another tag, a transpose, an index or a sum.
TEST(TagForms, TagsNestAndTakePostfixForms) {
    expect_forms({
        {"((x)$[{null}])$[noevent]", "((x)$[{null}])$[noevent]", ""},
        {"(x)$[noevent]'", "transpose((x)$[noevent])", ""},
        {"(x)$[noevent][i]", "(x)$[noevent][i]", ""},
        {"(x)$[noevent] + (y)$[timerep]", "((x)$[noevent] + (y)$[timerep])", ""},
    });
}

} // namespace
