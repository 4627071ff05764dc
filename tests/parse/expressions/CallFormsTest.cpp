/*
 * Checks calls of operators by name, accumulations over a dimension, and calls of function
 * literals and paths. Rows give the text, the printed expression and the unread rest. A name
 * without a fitting argument list is left as a value path, but a call with arguments in the wrong
 * number throws an arity error. The last test also takes a call apart and compares callee and
 * arguments.
 */
#include "FormTestSupport.hpp"

#include <lang/core/ExpressionError.hpp>

namespace {

using vq::core::Expression;
using vq::testing::expect_forms;
using vq::testing::parse_expression;

// The longest operator name wins, so "sinh(a)" is not "sin" followed by "h". With two arguments
// "plus" prints like the infix "a + b"; with one, or with five for "and", the name stays.
TEST(CallForms, OperatorsAreCalledByName) {
    expect_forms({
        {"sin(a)", "sin(a)", ""},
        {"atan2(a, b + c)", "atan2(a, (b + c))", ""},
        {"sinh(a)", "sinh(a)", ""},
        // Accumulating operators take any number of arguments.
        {"plus(a)", "plus(a)", ""},
        {"plus(a, b)", "(a + b)", ""},
        {"and(a, b, c, d, e)", "and(a, b, c, d, e)", ""},
        // No argument: no call, the name is a value path.
        {"sin()", "sin", "()"},
        // A longer name that begins with an operator name is a value path.
        {"sine(a)", "sine", "(a)"},
        {"plusx", "plusx", ""},
    });
}

// Covers one operand too few and one too many, and with them the singular and plural of the
// message.
TEST(CallForms, OperatorCallsWithAnotherArityThrow) {
    vq::testing::expect_throw_keeping_target<lang::core::InvalidOpArity>(
        "atan2(a)", "operator atan2 takes 2 operands, not 1");
    vq::testing::expect_throw_keeping_target<lang::core::InvalidOpArity>(
        "sin(a, b)", "operator sin takes 1 operand, not 2");
}

// A signed or fractional dimension does not throw. The text then reads as two comparisons, so
// "sum<-1>(a)" is sum < uminus(1), and that result > a.
TEST(CallForms, AccumulationsAndExtremaTakeAnUnsignedDimension) {
    expect_forms({
        {"sum<1>(a)", "sum<1>(a)", ""},
        {"cumprod < 0 > ( a * b )", "cumprod<0>((a * b))", ""},
        {"min<18446744073709551615>(a)", "min<18446744073709551615>(a)", ""},
        {"max<2>(a)", "max<2>(a)", ""},
        {"sum<-1>(a)", "((sum < uminus(1)) > a)", ""},
        {"sum<1.5>(a)", "((sum < 1.5) > a)", ""},
    });
}

TEST(CallForms, FunctionLiteralsAndPathCalls) {
    expect_forms({
        {"@()(x){}()", "@()(x){}()", ""},
        {"@(a, b)(e){c}(1, 2)", "@(a, b)(e){c}(1, 2)", ""},
        {"@ ( a ) ( a * 2 ) { } ( 3 )", "@(a)((a * 2)){}(3)", ""},
        {"@a.b.c()", "@a.b.c()", ""},
        {"@a.b.c(x)", "@a.b.c(x)", ""},
        {"@ a . b (x, y)", "@a.b(x, y)", ""},
        // A path that ends in "." and a literal without arguments are no calls.
        {"@a.b.()", "", ""},
        {"@(a)(a){}", "", ""},
    });
    // Reads a name through the grammar and takes out its path; get needs the text to be a value
    // path and nothing more.
    auto const path = [](char const* text) {
        return parse_expression(text).get<lang::core::ValuePath>();
    };
    Expression const call = parse_expression("@(a, b)(e){c}(1, 2)");
    auto const& node = call.get<lang::core::tmpl::Call<Expression, vq::core::Function>>();
    // The callee keeps its three groups apart: parameters as paths, then the body "e", then the
    // list in braces. The call's own arguments are stored outside it and are checked next.
    EXPECT_EQ(node.callee(),
              vq::core::Function(
                  lang::core::tmpl::Expressions<lang::core::ValuePath>{path("a"), path("b")},
                  parse_expression("e"), vq::core::Expressions{parse_expression("c")}));
    EXPECT_EQ(node.arguments(),
              (vq::core::Expressions{parse_expression("1"), parse_expression("2")}));
}

} // namespace
