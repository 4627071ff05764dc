/*
 * Checks that deep nesting costs the parser no more than one reading of an operand per level. Both
 * tests build sixty-level texts with nested and parse them with the shared grammar, the first with
 * texts that must be accepted and the second with texts that must be refused. There is no timer: a
 * form that reads its operand twice per level would read the innermost one 2^60 times, so the test
 * would hang.
 */
#include "FormTestSupport.hpp"

namespace {

using vq::core::Expression;

// One form as the text put before and after the operand at each level.
struct NestingCase {
    std::string open;
    // The innermost operand, present once however deep the nesting is.
    std::string inner;
    // May hold further operands: ", y)" makes integ(x, y) at one level and integ(integ(x, y), y)
    // at two.
    std::string close;
    unsigned long outermost; // the alternative the whole text yields
};

template <class T>
constexpr unsigned long id_of = Expression::id_of<T>;

// Sixty levels of each form parse at once: every operand is read once per level, even by the
// forms that fail after reading it.
TEST(FormNesting, EveryFormNestsInLinearTime) {
    using namespace lang::core::tmpl;
    // A small function for the forms that take one as a parameter, tf and update. It stays the
    // same at each level while the operand nests.
    std::string const f = "@(s)(s){}";
    // Forms with two spellings have a row for each, such as "{" and "join(". The last row expects
    // a plain path, because parentheses without a tag add no node.
    std::vector<NestingCase> const cases = {
        {"cat<1>(", "x", ")", id_of<Concatenate<Expression>>},
        {"{", "x", "}", id_of<Join<Expression>>},
        {"join(", "x", ")", id_of<Join<Expression>>},
        {"reshape<2>(", "x", ")", id_of<Reshape<Expression>>},
        {"repmat<2>(", "x", ")", id_of<Repmat<Expression>>},
        {"cast<int>(", "x", ")", id_of<Conversion<Expression>>},
        {"[", "x", "]", id_of<ToArray<Expression>>},
        {"to_array(", "x", ")", id_of<ToArray<Expression>>},
        {"sin(", "x", ")", id_of<Op<Expression, true>>},
        {"sum<1>(", "x", ")", id_of<Accum<Expression>>},
        {"max<1>(", "x", ")", id_of<Extrema<Expression>>},
        {"der<1>(", "x", ")", id_of<vq::core::Der>},
        {"integ(", "x", ", y)", id_of<vq::core::Integ>},
        {"delay(", "x", ", y, z)", id_of<vq::core::Delay>},
        {"tf<p, " + f + ", " + f + ">(", "x", ")", id_of<vq::core::TransferFunction>},
        {"edge(", "x", ")", id_of<vq::core::Edge>},
        {"last(", "x", ")", id_of<vq::core::Last>},
        {"update<" + f + ">(", "x", ", y)", id_of<vq::core::Update>},
        {"@()(", "x", "){}()", id_of<Call<Expression, vq::core::Function>>},
        {"@f.g(", "x", ")", id_of<Call<Expression, zvx::BasicVxIdPath<1>>>},
        {"assert ", "x", " {}", id_of<vq::core::Assertion>},
        {"(", "x", ")$[noevent]", id_of<vq::core::Tag>},
        {"(", "x", ")", id_of<lang::core::ValuePath>},
    };
    for (NestingCase const& c : cases) {
        SCOPED_TRACE(c.open);
        // Only the id of the outermost node is compared, which tells that the intended form was
        // taken and not another that accepts the same text.
        EXPECT_EQ(vq::testing::parse_nested(vq::testing::nested(c.open, c.inner, c.close, 60)).id(),
                  c.outermost);
    }
}

// Texts refused only at the outermost level, after every level has read its operand and failed
// after it.
TEST(FormNesting, FormsThatFailAfterTheirOperandStayLinear) {
    // The elements are all std::string, which lets the braces be deduced as one initializer list;
    // it lives until the loop ends.
    for (std::string const& text :
         {vq::testing::nested("(", "x", ")$[nothing]", 60),
          vq::testing::nested("assert ", "x", " {3}", 60),
          vq::testing::nested("sin(", "x", ",)", 60), vq::testing::nested("[", "x", "))", 60)}) {
        SCOPED_TRACE(text);
        Expression e;
        EXPECT_FALSE(vq::testing::parse_whole(vq::testing::form_grammar().mExpression, text, e));
    }
}

} // namespace
