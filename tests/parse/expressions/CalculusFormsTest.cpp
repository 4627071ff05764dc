/*
 * Checks the forms for derivatives, integrals, delays, transfer functions, events and samples.
 * Most rows give a text, its printed expression and the unread rest. Bad input ends in one of two
 * ways: a text that does not fit the form falls back to reading the name as a path, while one that
 * fits but has a wrong argument count or period throws.
 */
#include "FormTestSupport.hpp"

#include <lang/core/ArrayForms.hpp>

#include <zvx/Positive.hpp>

namespace {

using vq::core::Expression;
using vq::testing::expect_forms;
using vq::testing::parse_expression;

TEST(CalculusForms, DerivativeAndDot) {
    expect_forms({
        {"der<1>(x)", "der<1>(x)", ""},
        {"der < 2 > ( x + y )", "der<2>((x + y))", ""},
        {"dot<a.b, 2>", "dot<a.b, 2>", ""},
        {"dot<<s>:v, 1>", "dot<<s>:v, 1>", ""},
    });
    // A plain path is stored in the wider path type that also covers "<s>:v", so the expected path
    // is converted before the comparison.
    EXPECT_EQ(parse_expression("dot<a.b, 2>").get<vq::core::Dot>().path(),
              vq::core::GeneralValuePath(parse_expression("a.b").get<lang::core::ValuePath>()));
}

// The number is 2 to the power 64, one more than fits. The two rules are called directly because
// the expression rule would still match, by reading the name as a path.
TEST(CalculusForms, NumbersBeyond64BitsAreNoOrder) {
    auto const& primary = *vq::testing::form_grammar().mPrimaryExpressionGrammar;
    vq::core::Der der;
    EXPECT_FALSE(
        vq::testing::parse_prefix(primary.mDer, "der<18446744073709551616>(x)", der).matched);
    vq::core::Dot dot;
    EXPECT_FALSE(
        vq::testing::parse_prefix(primary.mDot, "dot<x, 18446744073709551616>", dot).matched);
}

// One or two arguments make an integral, three or four a delay. An empty list is no argument list
// at all, so "integ()" falls back and does not throw.
TEST(CalculusForms, IntegralsAndDelays) {
    expect_forms({
        {"integ(x)", "integ(x)", ""},
        {"integ(x, y)", "integ(x, y)", ""},
        {"integ()", "integ", "()"},
        {"delay(x, y, z)", "delay(x, y, z)", ""},
        {"delay(x, y, z, w)", "delay(x, y, z, w)", ""},
        // The list gives the trailing comma back and ")" is missing.
        {"delay(x, y, z,)", "delay", "(x, y, z,)"},
    });
}

TEST(CalculusForms, IntegralsAndDelaysOfOtherCountsThrow) {
    struct Case {
        char const* text;
        char const* message;
    };
    // These lists are well formed and differ only in their count, from one below the allowed range
    // to one above it.
    for (Case const& c : std::vector<Case>{{"integ(x, y, z)", "Incorrect syntax of Integ"},
                                           {"delay(x)", "Incorrect syntax of Delay"},
                                           {"delay(x, y)", "Incorrect syntax of Delay"},
                                           {"delay(a, b, c, d, e)", "Incorrect syntax of Delay"}})
        vq::testing::expect_throw_keeping_target<lang::core::IncorrectSyntax>(c.text, c.message);
}

// The functions inside "<" and ">" are literals without a call, and their bodies are printed with
// the parentheses of any operator in them.
TEST(CalculusForms, TransferFunctionEdgeLastAndUpdate) {
    expect_forms({
        {"tf<p, @(s)(s){}, @(s)(s + 1){}>(u)", "tf<p, @(s)(s){}, @(s)((s + 1)){}>(u)", ""},
        // The path of a transfer function is no subsystem value path.
        {"tf<<s>:p, @(s)(s){}, @(s)(s){}>(u)", "(tf < <s>:p)", ", @(s)(s){}, @(s)(s){}>(u)"},
        {"edge(x > 0)", "edge((x > 0))", ""},
        {"last(x)", "last(x)", ""},
        {"update <@(a)(a){}>\n(x, y)", "update<@(a)(a){}>(x, y)", ""},
    });
}

// Only the first number must be above zero: infinity passes, while nan counts as not positive. The
// second may be zero, negative or nan.
TEST(CalculusForms, SamplesNeedAPositivePeriod) {
    expect_forms({
        {"sample(0.5, -1)", "sample(0.5, -1)", ""},
        {"sample(inf, nan)", "sample(inf, nan)", ""},
        {"sample(1e-3, 0)", "sample(0.001, 0)", ""},
    });
    // The period is checked once the whole form has matched.
    for (char const* text : {"sample(0, 1)", "sample(-inf, 1)", "sample(nan, 1)", "sample(-0, 0)"})
        vq::testing::expect_throw_keeping_target<zvx::Positive<double>::NonPositiveValueFound>(
            text, "non-positive value found where a positive value was expected.");
    // Otherwise the form does not match, whatever its first number, and "sample" is a path.
    expect_forms({
        {"sample(0)", "sample", "(0)"},
        {"sample(-1)", "sample", "(-1)"},
        {"sample(0, x)", "sample", "(0, x)"},
        {"sample(0 1)", "sample", "(0 1)"},
        {"sample(0,1", "sample", "(0,1"},
        {"sample(-2, x)", "sample", "(-2, x)"},
    });
}

} // namespace
