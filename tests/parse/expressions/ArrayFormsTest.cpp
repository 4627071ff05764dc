/*
 * Checks how the expression grammar reads the forms that build or reshape arrays. Each row given
 * to expect_forms holds a text, the printed form of the expression read from it, and the text left
 * over. Where a form does not match, its name is read as a value path and a following "<" as a
 * comparison, so many rows show that fallback. Other tests compare with objects built directly,
 * which printed text alone would not prove equal.
 */
#include "FormTestSupport.hpp"

#include <lang/core/ArrayForms.hpp>

#include <limits>

namespace {

using vq::core::Expression;
using vq::testing::expect_forms;
using vq::testing::parse_expression;

TEST(ArrayForms, ColonRangesKeepTheirNumbersInOrder) {
    expect_forms({
        {"colon<1, 2>", "colon<1, 2>", ""},
        {"colon< 1 ,\n2 , 3 >", "colon<1, 2, 3>", ""},
        {"colon<18446744073709551615, 0>", "colon<18446744073709551615, 0>", ""},
        // A signed number is no colon range; the name is then a value path.
        {"colon<-1, 2>", "(colon < uminus(1))", ", 2>"},
    });
    // Three different numbers out of order, so that two swapped fields would be noticed.
    EXPECT_EQ(parse_expression("colon<3, 1, 2>"), Expression(lang::core::Colon(3, 1, 2)));
}

// A wrong count is an error and no mismatch: "colon<1>" must not fall back to the comparison
// (colon < 1) with ">" left over.
TEST(ArrayForms, ColonRangesOfOtherCountsThrow) {
    for (char const* text : {"colon<1>", "colon<1, 2, 3, 4>"})
        vq::testing::expect_throw_keeping_target<lang::core::IncorrectSyntax>(
            text, "Incorrect syntax of Colon");
}

TEST(ArrayForms, TypedAndUniformArraysPassTheirSizesUnchecked) {
    expect_forms({
        {"eye<real, 3>", "eye<real, 3>", ""},
        {"eye < int , 2 , 0 >", "eye<int, 2, 0>", ""},
        {"fill<true, 2>", "fill<true, 2>", ""},
        {"fill<3i, 2, 2>", "fill<3i, 2, 2>", ""},
        {"fill<-2.5, 1>", "fill<-2.5, 1>", ""},
        {"fill<7, 18446744073709551615>", "fill<7, 18446744073709551615>", ""},
    });
    // The 2 given to ArraySize below is the number of entries in dims, and only by coincidence
    // also the first size.
    unsigned long const dims[] = {2, 0};
    EXPECT_EQ(parse_expression("eye<int, 2, 0>"),
              Expression(lang::core::Eye(lang::core::type::Int, lang::core::ArraySize(dims, 2))));
}

// One operand that is no constant is enough to make braces a join, as in "{a, 1}". An empty
// expected form means that nothing matched, as for "[a, b]".
TEST(ArrayForms, ConcatenationJoinAndToArrayForms) {
    expect_forms({
        {"cat<0>(a)", "cat<0>(a)", ""},
        {"cat<1>(a, b + c)", "cat<1>(a, (b + c))", ""},
        {"cat<+1>(a)", "((cat < uplus(1)) > a)", ""},
        {"{a, b}", "join(a, b)", ""},
        {"join(a, b)", "join(a, b)", ""},
        {"{a}", "join(a)", ""},
        {"{a, 1}", "join(a, 1)", ""},
        // Braced constants are a tuple constant, never a join.
        {"{1, 2}", "{1, 2}", ""},
        {"{}", "{}", ""},
        {"[a]", "to_array(a)", ""},
        {"to_array(a)", "to_array(a)", ""},
        {"[a + 1]", "to_array((a + 1))", ""},
        // Bracketed constants are a constant, never a to-array form.
        {"[1]", "[1]", ""},
        {"[a, b]", "", ""},
    });
    EXPECT_EQ(parse_expression("{a, b}"), parse_expression("join (a, b)"));
    EXPECT_EQ(parse_expression("[a]"), parse_expression("to_array(a)"));
}

// With two operands the form gives up and the text is read again as a comparison: in "cast<int>(a,
// b)" even "int" becomes a path, and ">" stays unread because "(a, b)" is no expression.
TEST(ArrayForms, ReshapeRepetitionAndConversionTakeOneOperand) {
    expect_forms({
        {"reshape<2, 3>(a)", "reshape<2, 3>(a)", ""},
        {"repmat<2, 2>(a')", "repmat<2, 2>(transpose(a))", ""},
        {"cast<int>(a)", "cast<int>(a)", ""},
        {"cast<bool>(a + b)", "cast<bool>((a + b))", ""},
        {"reshape<2>(a, b)", "(reshape < 2)", ">(a, b)"},
        {"repmat<2>(a, b)", "(repmat < 2)", ">(a, b)"},
        {"cast<int>(a, b)", "(cast < int)", ">(a, b)"},
        {"to_array(a, b)", "to_array", "(a, b)"},
    });
}

TEST(ArrayForms, OperandsAreSharedByCopies) {
    Expression const e = parse_expression("reshape<4>(a)");
    Expression const copy = e;
    // Comparing addresses shows that the copy refers to the same operand object; comparing values
    // would also pass for a deep copy.
    auto const& node = e.get<lang::core::tmpl::Reshape<Expression>>();
    EXPECT_EQ(&node.operand(), &copy.get<lang::core::tmpl::Reshape<Expression>>().operand());
    EXPECT_NE(parse_expression("reshape<4>(a)"), parse_expression("repmat<4>(a)"));
    EXPECT_NE(parse_expression("reshape<4>(a)"), parse_expression("reshape<4>(b)"));
}

} // namespace
