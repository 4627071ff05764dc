/*
 * Parses expressions out of small systems, prints them, and requires both the exact print and that
 * it parses back to an equal expression. Tables of source text and expected print go through one
 * shared check, so a case fails when the spelling changes and also when the spelling would mean
 * another tree. Prints meant to stand before a brace are read back as an event's condition
 * instead, and long chains are checked by the round trip alone.
 */
#include "RoundTrip.hpp"

#include <gtest/gtest.h>

#include <boost/lexical_cast.hpp>

#include <sstream>
#include <string>
#include <vector>

namespace {

using vq::core::System;
using vq::testing::equation_system;
using vq::testing::parse;
using vq::testing::round_trips;

// Takes the first equation unchecked, so the text must make one. The expression is returned by
// value and outlives the temporary system.
vq::core::Expression parsed_expression(std::string const& text) {
    return parse<System>(equation_system(text)).equations()[0].expression();
}

struct PrintCase {
    std::string text;
    std::string print;
};

// Each text prints as expected, and the print reads back as the same expression.
void expect_prints(std::vector<PrintCase> const& cases) {
    for (PrintCase const& c : cases) {
        SCOPED_TRACE(c.text);
        vq::core::Expression const e = parsed_expression(c.text);
        std::string const print = boost::lexical_cast<std::string>(e);
        EXPECT_EQ(print, c.print);
        // Catches what the table cannot: an expected print that looks right but folds into another
        // tree.
        EXPECT_EQ(parsed_expression(print), e);
    }
}

// Minus folds to the left and ^ to the right, so parentheses stay where they go against the fold:
// a - (b - c) keeps them, as 5 - (3 - 1) is 3 but 5 - 3 - 1 is 1, while a ^ (b ^ c) loses them. a
// || (b || c) keeps them although the truth value is the same, because the tree is not.
TEST(ExpressionPrint, InfixChainsKeepOnlyTheParenthesesTheirFoldNeeds) {
    expect_prints({
        {"a - (b - c)", "a - (b - c)"},
        {"(a - b) - c", "a - b - c"},
        {"a - b + c", "a - b + c"},
        {"a ^ (b ^ c)", "a ^ b ^ c"},
        {"(a ^ b) ^ c", "(a ^ b) ^ c"},
        {"a .^ (b ^ c)", "a .^ b ^ c"},
        {"(a + b) * c", "(a + b) * c"},
        {"a + (b * c)", "a + b * c"},
        {"((a && b) || (c && d))", "a && b || c && d"},
        {"a || (b || c)", "a || (b || c)"},
        {"(a < b) == (c > d)", "a < b == c > d"},
        {"a < (b == c)", "a < (b == c)"},
        {"a ^ b * c", "a ^ b * c"},
        {"a ^ (b * c)", "a ^ (b * c)"},
    });
}

// A prefix minus binds looser than ^ and postfix elements but tighter than *: with a and b both 2,
// -a ^ b is -(a ^ b), so -4, while (-a) ^ b is 4 and must keep its parentheses.
TEST(ExpressionPrint, PrefixOperatorsBindBetweenTheHighAndTheLowLevels) {
    expect_prints({
        {"-(a ^ b)", "-a ^ b"},
        {"(-a) ^ b", "(-a) ^ b"},
        {"a ^ (-b)", "a ^ (-b)"},
        {"-(a * b)", "-(a * b)"},
        {"(-a) * b", "-a * b"},
        {"a * (-b)", "a * -b"},
        {"- - a", "--a"},
        {"!(a && b)", "!(a && b)"},
        {"-(a[1])", "-a[1]"},
        {"(-a)[1]", "(-a)[1]"},
        {"(-a)'", "(-a)'"},
    });
}

// A conditional inside a branch needs no parentheses; one used as a condition does, since a ? b :
// c ? d : e would read as a ? b : (c ? d : e).
TEST(ExpressionPrint, ConditionalsAreEnclosedInsideOperatorsAndConditions) {
    expect_prints({
        {"c ? t : e", "c ? t : e"},
        {"c .? t : e", "c .? t : e"},
        {"a * (b ? c : d)", "a * (b ? c : d)"},
        {"(a ? b : c) + d", "(a ? b : c) + d"},
        {"(a ? b : c) ? d : e", "(a ? b : c) ? d : e"},
        {"a ? (b ? c : d) : (e ? f : g)", "a ? b ? c : d : e ? f : g"},
        {"-(a ? b : c)", "-(a ? b : c)"},
        {"(a ? b : c)[1]", "(a ? b : c)[1]"},
    });
}

TEST(ExpressionPrint, SignedConstantsPrintWhereTheyReadBackAsConstants) {
    expect_prints({
        // A negative int constant only arises as the operand of a high level.
        {"a ^ -1", "a ^ -1"},
        {"a ^ -1 ^ 2", "a ^ -1 ^ 2"},
        {"a ^ -1[2]", "a ^ -1[2]"},
        {"a ^ -1'", "a ^ -1'"},
        // A real under a prefix minus folds into the constant.
        {"-1.5", "-1.5"},
        {"-(1.5)", "-1.5"},
        {"- -1.5", "1.5"},
        {"(-1.5) ^ 2", "(-1.5) ^ 2"},
        {"(-1.5)[1]", "(-1.5)[1]"},
        {"-1.5 * a", "-1.5 * a"},
        {"a ^ -1.5", "a ^ -1.5"},
        {"-0.0", "-0.0"},
        {"-inf", "-inf"},
        {"!-1.5", "!-1.5"},
        // Calls of the prefix operators on real constants, which a sign would fold.
        {"uminus(1.5)", "uminus(1.5)"},
        {"uplus(-1.5)", "uplus(-1.5)"},
        {"-uminus(1.5)", "-uminus(1.5)"},
        {"-1", "-1"},
        {"a ^ -2147483648", "a ^ -2147483648"},
        {"2.0", "2.0"},
        {"1e300", "1e+300"},
    });
}

// The infix form needs two operands: plus(a) has one, and and(a, b, c) is a single node of three,
// where a && b && c would read back as nested nodes of two.
TEST(ExpressionPrint, OperatorsWithoutTheirOwnFormPrintAsCalls) {
    expect_prints({
        {"plus(a, b)", "a + b"},
        {"plus(a)", "plus(a)"},
        {"and(a, b, c)", "and(a, b, c)"},
        {"atan2(a, b + c)", "atan2(a, b + c)"},
        {"transpose(a + b)", "(a + b)'"},
        {"mod(a, b)", "mod(a, b)"},
    });
}

// Bracket spellings come out as their keyword, {a, b} as join(a, b) and [a + 1] as to_array(a +
// 1). Spaces and line breaks are normalised, the -1 in sample prints as the real -1.0, and tag
// entries separated by a space gain a comma.
TEST(ExpressionPrint, FormsPrintInTheirKeywordForm) {
    expect_prints({
        {"{a, b}", "join(a, b)"},
        {"join(1, 2)", "join(1, 2)"},
        {"[a + 1]", "to_array(a + 1)"},
        {"to_array(1)", "to_array(1)"},
        {"colon< 1 ,\n2 , 3 >", "colon<1, 2, 3>"},
        {"eye < int , 2 , 0 >", "eye<int, 2, 0>"},
        {"fill<-2.5, 1>", "fill<-2.5, 1>"},
        {"cat<1>(a, b + c)", "cat<1>(a, b + c)"},
        {"reshape<2, 3>(a)", "reshape<2, 3>(a)"},
        {"repmat<2, 2>(a')", "repmat<2, 2>(a')"},
        {"cast<bool>(a + b)", "cast<bool>(a + b)"},
        {"cumprod < 0 > ( a * b )", "cumprod<0>(a * b)"},
        {"max<2>(a)", "max<2>(a)"},
        {"der < 2 > ( x + y )", "der<2>(x + y)"},
        {"dot<<s>:v, 1>", "dot<<s>:v, 1>"},
        {"delay(x, y, z, w)", "delay(x, y, z, w)"},
        {"tf<p, @(s)(s){}, @(s)(s + 1){}>(u)", "tf<p, @(s)(s){}, @(s)(s + 1){}>(u)"},
        {"update <@(a)(a){}>\n(x, y)", "update<@(a)(a){}>(x, y)"},
        {"sample(0.5, -1)", "sample(0.5, -1.0)"},
        {"@ ( a ) ( a * 2 ) { } ( 3 )", "@(a)(a * 2){}(3)"},
        {"@ a . b (x, y)", "@a.b(x, y)"},
        {"$ \n time", "$time"},
        {"assert x { y error \"\" \"\" #a # b z > 0 info \"\" \"q\" }",
         "assert x {y error \"\" \"\" #a #b z > 0 info \"\" \"q\"}"},
        {"(x + 1)$[noevent]", "(x + 1)$[noevent]"},
        {"((x)$[<{1,2,3,[{4,5},{6,7})} {null}>])$[require<continuous>]",
         "((x)$[<{1,2,3,[{4,5},{6,7})}, {null}>])$[require<continuous>]"},
        {"(a)$[no_implicit_asserts<single>]", "(a)$[no_implicit_asserts<single>]"},
        {"a{ 2 }[i]", "a{2}[i]"},
    });
}

// The whole path has to be the form word: catalog and cat.x print bare.
TEST(ExpressionPrint, PathsNamedLikeAFormWordAreEnclosed) {
    // Unenclosed, "cat < 1 > (" would begin a concatenation and "sum < 1 > (" an accumulation.
    expect_prints({
        {"(cat < 1) > (a || b)", "(cat) < 1 > (a || b)"},
        {"(sum < 1) > (a || b)", "(sum) < 1 > (a || b)"},
        {"(assert) - b", "(assert) - b"},
        {"catalog < 1", "catalog < 1"},
        {"cat.x < 1", "cat.x < 1"},
    });
}

// Before a brace, as an event's condition, the assertion form would read a path that begins with
// its keyword on to the brace; elsewhere such a path prints as it is.
TEST(ExpressionPrint, PathsThatBeginWithTheAssertionKeywordAreEnclosedBeforeABrace) {
    struct BraceCase {
        std::string text;
        std::string print;
        std::string beforeBrace;
    };
    // What follows the path matters: in c ? assertx : assertx the first one is ended by the colon
    // and stays bare, the last could run on to the brace and is enclosed. Inside the parentheses
    // of sin( ) nothing changes, and neither assert_x nor a quoted name is taken for the keyword.
    std::vector<BraceCase> const cases = {
        {"assertx", "assertx", "(assertx)"},
        {"assert1 + a", "assert1 + a", "(assert1) + a"},
        {"a + assertx * b", "a + assertx * b", "a + (assertx) * b"},
        {"-assertx'", "-assertx'", "-(assertx)'"},
        {"assertx.y[1]", "assertx.y[1]", "(assertx.y)[1]"},
        {"assert{1}", "(assert){1}", "(assert){1}"},
        {"c ? assertx : assertx", "c ? assertx : assertx", "c ? assertx : (assertx)"},
        {"sin(assertx)", "sin(assertx)", "sin(assertx)"},
        {"assert (assertx) {}", "assert (assertx) {}", "assert (assertx) {}"},
        {"assert_x", "assert_x", "assert_x"},
        {"\"assertx\"", "\"assertx\"", "\"assertx\""},
    };
    for (BraceCase const& c : cases) {
        SCOPED_TRACE(c.text);
        vq::core::Expression const e = parsed_expression(c.text);
        std::ostringstream beforeBrace;
        vq::core::write_before_brace(beforeBrace, e);
        EXPECT_EQ(boost::lexical_cast<std::string>(e), c.print);
        EXPECT_EQ(beforeBrace.str(), c.beforeBrace);
        // Sets the print directly before the event's brace, the one place where a missing
        // enclosure would change how it reads.
        System const event = parse<System>("events { when " + beforeBrace.str() + " {} {} }");
        EXPECT_EQ(event.events()[0].condition(), e);
    }
}

TEST(ExpressionPrint, LongChainsPrintWithoutDeepRecursion) {
    std::string chain = "a";
    for (int i = 0; i < 3000; ++i)
        chain += " - a";
    EXPECT_TRUE(round_trips<System>(equation_system(chain)));
    // Folding to the right makes this tree deep on its second operand, where the minus chain is
    // deep on its first, so both directions are covered.
    std::string power = "a";
    for (int i = 0; i < 3000; ++i)
        power += " ^ a";
    EXPECT_TRUE(round_trips<System>(equation_system(power)));
}

} // namespace
