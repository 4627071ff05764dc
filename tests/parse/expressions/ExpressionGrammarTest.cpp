#include "ExpressionPrinter.hpp"

#include <parse/paths/PathTestSupport.hpp>
#include <support/GrammarHarness.hpp>

#include <vq/expr/parse/impl/ConstantGrammar.hpp>
#include <vq/expr/parse/impl/ExpressionGrammar.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vq::core::Expression;
using vq::testing::tree;

vq::core::ExpressionGrammar<vq::parse::Iterator> const& grammar() {
    static vq::core::ExpressionGrammar<vq::parse::Iterator> const g;
    return g;
}

struct TreeCase {
    std::string text;
    std::string tree; // "" when the text is no expression
    std::string rest; // what the expression leaves
};

void expect_trees(std::vector<TreeCase> const& cases) {
    for (TreeCase const& c : cases) {
        SCOPED_TRACE(c.text);
        Expression e;
        auto const result = vq::testing::parse_prefix(grammar().mExpression, c.text, e);
        ASSERT_EQ(result.matched, !c.tree.empty());
        if (result.matched) {
            EXPECT_EQ(tree(e), c.tree);
            EXPECT_EQ(result.rest, c.rest);
        }
    }
}

TEST(ExpressionGrammar, PrecedenceAndAssociativityFollowTheOperatorTable) {
    expect_trees({
        {"a + b * c", "(a + (b * c))", ""},
        {"a * b + c", "((a * b) + c)", ""},
        {"a - b - c", "((a - b) - c)", ""},
        {"a - b + c", "((a - b) + c)", ""},
        {"a / b ./ c .* d", "(((a / b) ./ c) .* d)", ""},
        {"a ^ b ^ c", "(a ^ (b ^ c))", ""},
        {"a .^ b ^ c", "(a .^ (b ^ c))", ""},
        {"a ^ b * c", "((a ^ b) * c)", ""},
        {"a + b ^ c", "(a + (b ^ c))", ""},
        {"a < b + c", "(a < (b + c))", ""},
        {"a <= b >= c", "((a <= b) >= c)", ""},
        {"a < b == c > d", "((a < b) == (c > d))", ""},
        {"a == b != c", "((a == b) != c)", ""},
        {"a == b && c != d", "((a == b) && (c != d))", ""},
        {"a && b || c && d", "((a && b) || (c && d))", ""},
        {"a || b || c", "((a || b) || c)", ""},
        {"a||b&&c", "(a || (b && c))", ""},
    });
}

TEST(ExpressionGrammar, PrefixAndPostfixFormsBindAsTheirLayersSay) {
    expect_trees({
        {"-a", "uminus(a)", ""},
        {"+a", "uplus(a)", ""},
        {"!a", "not(a)", ""},
        {"- - a", "uminus(uminus(a))", ""},
        {"-a ^ b", "uminus((a ^ b))", ""},
        {"-a * b", "(uminus(a) * b)", ""},
        {"!a && b", "(not(a) && b)", ""},
        {"a * -b", "(a * uminus(b))", ""},
        // A high level's right operand is a postfix expression: the chain ends before "^".
        {"a ^ -b", "a", "^ -b"},
        {"a ^ (-b)", "(a ^ uminus(b))", ""},
        {"a'", "transpose(a)", ""},
        {"a''", "transpose(transpose(a))", ""},
        {"-a'", "uminus(transpose(a))", ""},
        {"a[i][j]", "a[i][j]", ""},
        {"a [ i , j ]", "a[i, j]", ""},
        {"a@[i, j]", "a@[i, j]", ""},
        {"a#[i]", "a#[i]", ""},
        {"a# [i]", "a", "# [i]"},
        {"a{2}'", "transpose(a{2})", ""},
        {"a{ 2 }[i]", "a{2}[i]", ""},
        {"-a[i]", "uminus(a[i])", ""},
        {"a[]", "a", "[]"},
        {"a[i,]", "a", "[i,]"},
        {"a{x}", "a", "{x}"},
        {"a +", "a", "+"},
        {"a + * b", "a", "+ * b"},
    });
}

TEST(ExpressionGrammar, AmbiguousPrefixOperatorsFoldOntoRealConstantsOnly) {
    expect_trees({
        {"-1.5", "-1.5", ""},
        {"+1.5", "1.5", ""},
        {"- -1.5", "1.5", ""},
        {"-(2.5)", "-2.5", ""},
        {"-((2.5))", "-2.5", ""},
        {"-1", "uminus(1)", ""},
        {"- -1", "uminus(uminus(1))", ""},
        {"-a", "uminus(a)", ""},
        {"!1.5", "not(1.5)", ""},
        {"-[1.5, 2.5]", "uminus([1.5, 2.5])", ""},
        {"-1.5 * a", "(-1.5 * a)", ""},
        {"-1.5 ^ 2", "uminus((1.5 ^ 2))", ""},
        // A signed literal is a constant of its own where a postfix expression must stand.
        {"a ^ -1", "(a ^ -1)", ""},
        {"a ^ -1.5", "(a ^ -1.5)", ""},
        {"2 ^ -a", "2", "^ -a"},
        {"a[1][2]", "a[1][2]", ""},
    });
}

TEST(ExpressionGrammar, OperatorCallsCheckTheirOperandCount) {
    Expression e;
    try {
        vq::testing::parse_prefix(grammar().mExpression, "a + sin(a, b)", e);
        ADD_FAILURE() << "accepted";
    } catch (lang::core::InvalidOpArity const& error) {
        EXPECT_EQ(error.op(), lang::core::op::Sin);
        EXPECT_EQ(error.operands(), 2u);
    }
    EXPECT_EQ(e, Expression()); // the target is left as it was
}

TEST(ExpressionGrammar, ConditionalsAssociateAsTheirBranchesSay) {
    expect_trees({
        {"c ? t : e", "(c ? t : e)", ""},
        {"c .? t : e", "(c .? t : e)", ""},
        {"c . ? t : e", "c", ". ? t : e"},
        {"a ? b ? c : d : e", "(a ? (b ? c : d) : e)", ""},
        {"a ? b : c ? d : e", "(a ? b : (c ? d : e))", ""},
        {"x + y ? c : d", "((x + y) ? c : d)", ""},
        {"x || y ? c : d || e", "((x || y) ? c : (d || e))", ""},
        {"a ? b", "a", "? b"},
        {"a ? b :", "a", "? b :"},
        {"(a ? b : c) + d", "((a ? b : c) + d)", ""},
    });
}

TEST(ExpressionGrammar, PrimaryFormsOfTimeEventsPathsAndParentheses) {
    expect_trees({
        {"$time", "$time", ""},
        {"$ \n time", "$time", ""},
        {"$start_time", "$start_time", ""},
        {"$initial", "$initial", ""},
        {"$initialize", "$initial", "ize"},
        {"$ initial", "", ""},
        {"(a)", "a", ""},
        {"((a.b{1,2}))", "a.b{1,2}", ""},
        {"(a + b) * c", "((a + b) * c)", ""},
        {"<a.b>:c.d + x", "(<a.b>:c.d + x)", ""},
        {"(a", "", ""},
        {"", "", ""},
    });
}

// A real literal takes a name that it reads whole wherever an expression begins, so no text
// reads back as a path of that name alone: the one text that would make it, where a word byte
// follows a NaN's payload, is no expression. Longer names are paths.
TEST(ExpressionGrammar, ANameThatARealLiteralReadsWholeIsNoPathAlone) {
    expect_trees({
        {"nan(1)x", "", ""},
        {"NaN(1)x", "", ""},
        {"nAn(y)z", "", ""},
        {"-nan(1)x", "", ""},
        {"!nan(1)x", "", ""},
        {"y == nan(1)x", "y", "== nan(1)x"},
        {"nan(1)", "nan(0x1)", ""},
        {"nan(1) x", "nan(0x1)", "x"},
        {"nanx", "nanx", ""},
        {"nan_1", "nan_1", ""},
        {"NaN1(1,2).x", "NaN1(1,2).x", ""},
        {"infx", "infx", ""},
        {"Infinity_", "Infinity_", ""},
        {"inf(1)x", "inf", "(1)x"},
        {"<>:nan", "<>:nan", ""},
    });
}

// A primary expression tries a constant only where its first byte can begin one: every form, after
// any whitespace, must still read as the constant grammar reads it.
TEST(ExpressionGrammar, EveryConstantFormIsAPrimaryExpression) {
    vq::core::ConstantGrammar<vq::parse::Iterator> const constantGrammar;
    for (std::string const text :
         {"7", " 3i", "2.5", ".5", "1e3", "\tnan", "NAN", "inf", "Infinity", "true", "false",
          "[1, 2; 3, 4]", "[[1], [2]]", "zeros<real, 2>", "{1, {}}", "\n{}"}) {
        SCOPED_TRACE(text);
        lang::core::Constant constant;
        ASSERT_TRUE(vq::testing::parse_whole(constantGrammar.mConstant, text, constant));
        Expression e;
        ASSERT_TRUE(vq::testing::parse_whole(grammar().mExpression, text, e));
        ASSERT_EQ(e.id(), Expression::id_of<lang::core::Constant>);
        EXPECT_TRUE(e.get<lang::core::Constant>() == constant);
    }
}

TEST(ExpressionGrammar, MakeOpChecksTheArityOfOperatorsWithoutAccumulatingForm) {
    using lang::core::op::Id;
    vq::core::Expressions const one{Expression()};
    vq::core::Expressions const two{Expression(), Expression()};
    vq::core::Expressions const three{Expression(), Expression(), Expression()};
    EXPECT_NO_THROW(vq::core::make_op(lang::core::op::Minus, two));
    EXPECT_NO_THROW(vq::core::make_op(lang::core::op::Plus, three)); // plus accumulates
    EXPECT_NO_THROW(vq::core::make_op(lang::core::op::Sin, one));
    try {
        vq::core::make_op(lang::core::op::Minus, three);
        ADD_FAILURE() << "accepted";
    } catch (lang::core::InvalidOpArity const& error) {
        EXPECT_EQ(error.op(), lang::core::op::Minus);
        EXPECT_EQ(error.operands(), 3u);
        EXPECT_NE(std::string(error.what()).find("minus"), std::string::npos);
    }
    EXPECT_THROW(vq::core::make_op(lang::core::op::Atan2, one), lang::core::InvalidOpArity);
}

TEST(ExpressionGrammar, DeepNestingStaysFast) {
    for (std::string const& open : {std::string("("), std::string("-("), std::string("a[")}) {
        std::string const close = open == "a[" ? "]" : ")";
        std::string text;
        for (int i = 0; i < 60; ++i)
            text += open;
        text += "x";
        for (int i = 0; i < 60; ++i)
            text += close;
        Expression e;
        EXPECT_TRUE(vq::testing::parse_whole(grammar().mExpression, text, e)) << open;
    }
}

// Parses the whole text with the expression rule outside any parse session.
Expression parse_outside_session(std::string const& text) {
    Expression e;
    vq::parse::Iterator first = text.begin();
    EXPECT_TRUE(boost::spirit::qi::phrase_parse(first, text.end(), grammar().mExpression,
                                                vq::parse::Skipper(), e));
    EXPECT_TRUE(first == text.end());
    return e;
}

TEST(ExpressionGrammar, MemoizedAndPlainParsesAgree) {
    std::string const text = "a ? (b + c[d, e]) : -f ^ g' || <s>:h";
    // Outside a parse session the rules remember nothing.
    Expression const plain = parse_outside_session(text);
    Expression memoized;
    ASSERT_TRUE(vq::testing::parse_whole(grammar().mExpression, text, memoized));
    EXPECT_EQ(plain, memoized);
    EXPECT_EQ(tree(memoized), "(a ? (b + c[d, e]) : (uminus((f ^ transpose(g))) || <s>:h))");
}

// The harness runs a rule in a session of its own, as the entry points do: equal paths read in
// one call share one storage.
TEST(ExpressionGrammar, GrammarTestsRunInAParseSession) {
    using Op = lang::core::tmpl::Op<Expression, true>;
    std::string const text = "a.b + a.b";
    Expression inSession;
    ASSERT_TRUE(vq::testing::parse_whole(grammar().mExpression, text, inSession));
    auto const& shared = inSession.get<Op>().operands();
    EXPECT_TRUE(shared[0].get<lang::core::ValuePath>().shares_storage_with(
        shared[1].get<lang::core::ValuePath>()));

    Expression const outside = parse_outside_session(text);
    auto const& separate = outside.get<Op>().operands();
    EXPECT_FALSE(separate[0].get<lang::core::ValuePath>().shares_storage_with(
        separate[1].get<lang::core::ValuePath>()));
    EXPECT_EQ(inSession, outside);
}

// Reads text, an operator, in a session and outside one, expects the two alike, and returns the
// operands read in the session.
vq::core::Expressions operands_read_alike(std::string const& text) {
    Expression inSession;
    EXPECT_TRUE(vq::testing::parse_whole(grammar().mExpression, text, inSession));
    Expression const outside = parse_outside_session(text);
    EXPECT_EQ(inSession, outside);
    EXPECT_EQ(tree(inSession), tree(outside));
    auto const operands = inSession.get<lang::core::tmpl::Op<Expression, true>>().operands();
    return vq::core::Expressions(operands.begin(), operands.end());
}

// A plain path read again is found by its text; every other writing is read, and all give what
// reading them outside a session gives, equal paths sharing one storage.
TEST(ExpressionGrammar, PathsReadAgainGiveWhatReadingThemGives) {
    struct Case {
        std::string text;
        bool shared; // whether the first and the last operand are one path's storage
    };
    std::vector<Case> const cases = {
        {"c12.r3 + c12.r3", true},   {"a.b + a . b", true},       {"a.b + a.b{1}", false},
        {"a.b.c + a.b .* c", false}, {"a(1,2).b + a.b", false},   {"a(0,1,1,1,1,1).b + a.b", true},
        {"x + x[1] + x'", false},    {"a.b + a.b(1,2).c", false}, {"a.b + a.\"b\"", false},
        {"a.b+a.b", true},           {"k1.x_2 + k1.x_2 ", true},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.text);
        auto const operands = operands_read_alike(c.text);
        auto const* first = operands.front().get_if<lang::core::ValuePath>();
        auto const* last = operands.back().get_if<lang::core::ValuePath>();
        EXPECT_EQ(first && last && first->shares_storage_with(*last), c.shared);
    }
}

// Paths of one container read in a call share the container's storage, found from the parsed
// names and indices before anything is built; a container that differs in any name or index is
// its own.
TEST(ExpressionGrammar, PathsOfOneContainerShareItsStorage) {
    struct Case {
        std::string text;
        bool shared; // whether the first and the last operand's containers are one storage
    };
    std::vector<Case> const cases = {
        {"a(1,2).b.x + a(1,2).b.y", true},
        {"a.b.x + a . b . y", true},
        {"a(1,2).b.x + a(1,3).b.y", false},
        {"a.b.x + a.c.y", false},
        {"a.b.x + a.b.c.y", false},
        {"a.b.x + \"a\".b.y", false},
        {"p.q + p.q", true},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.text);
        auto const operands = operands_read_alike(c.text);
        auto const& first = operands.front().get<lang::core::ValuePath>().container();
        auto const& last = operands.back().get<lang::core::ValuePath>().container();
        EXPECT_EQ(first.elements().shares_storage_with(last.elements()), c.shared);
    }
}

// A plain path is found by the text it was read from, and by no other text: not by a prefix, a
// longer path or another path of the same length.
TEST(ExpressionGrammar, APlainPathIsFoundByItsText) {
    using vq::testing::id;
    lang::core::ValuePath const path = vq::testing::value(
        {vq::testing::element(id("a")), vq::testing::element(id("b"))}, vq::testing::tail(id("c")));
    vq::parse::ParseSession session;
    std::string const text = "a.b.c + a.b.d";
    char const* const first = text.data();
    EXPECT_EQ(session.find_plain_path({first, first + 5}), nullptr);
    Expression const expression = session.path_expression(path, {first, first + 5});
    // Another copy of the text finds it: the text is compared, not where it lies.
    std::string const again = "a.b.c";
    Expression const* found = session.find_plain_path({again.data(), again.data() + again.size()});
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(found->get<lang::core::ValuePath>().shares_storage_with(
        expression.get<lang::core::ValuePath>()));
    for (std::string const other : {"a.b", "a.b.c.d", "b.b.c", "a.b.d", "a.b.C"})
        EXPECT_EQ(session.find_plain_path({other.data(), other.data() + other.size()}), nullptr)
            << other;
}

// A path is found by a plain path's text only once it was read whole from that text, and only if
// it is what the text reads as: not a path made without a text, nor one with a quoted name or an
// index whose names spell the text.
TEST(ExpressionGrammar, APlainPathIsFoundOnlyAfterItWasReadFromItsText) {
    using vq::testing::id;
    lang::core::PathElementIndex const noIndex;
    lang::core::PathElementIndex const second = vq::testing::at(1, {});
    auto const path = [](lang::core::PathElementName const& first,
                         lang::core::PathElementIndex const& index,
                         boost::optional<lang::core::PathElementIndex> const& tailIndex) {
        return vq::testing::value({vq::testing::element(first, index)},
                                  vq::testing::tail(id("b"), tailIndex));
    };
    struct Case {
        char const* what;
        lang::core::ValuePath path;
        bool found; // by the text "a.b" after the path was read from it
    };
    std::vector<Case> const cases = {
        {"the path the text reads as", path(id("a"), noIndex, boost::none), true},
        {"a quoted first name", path(vq::testing::quoted(u"a"), noIndex, boost::none), false},
        {"an index on the container", path(id("a"), second, boost::none), false},
        {"an index on the tail", path(id("a"), noIndex, second), false},
    };
    std::string const text = "a.b";
    vq::parse::PlainPathText const plain(text.data(), text.data() + text.size());
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        vq::parse::ParseSession session;
        Expression const expression = session.path_expression(c.path);
        EXPECT_EQ(session.find_plain_path(plain), nullptr);
        EXPECT_EQ(session.path_expression(c.path, plain), expression);
        Expression const* found = session.find_plain_path(plain);
        EXPECT_EQ(found != nullptr, c.found);
        if (found) {
            EXPECT_TRUE(found->get<lang::core::ValuePath>().shares_storage_with(
                expression.get<lang::core::ValuePath>()));
        }
    }
}

// However many plain paths a call reads, short or long, each is found by its own text, with its
// own expression.
TEST(ExpressionGrammar, EveryPlainPathOfALargeTextIsFoundByItsText) {
    using vq::testing::id;
    constexpr int kPaths = 5000;
    std::vector<std::string> containers;
    std::vector<std::string> texts;
    for (int i = 0; i < kPaths; ++i) {
        containers.push_back((i % 3 == 0 ? "a_block_of_a_longer_name" : "b") + std::to_string(i));
        texts.push_back(containers.back() + ".x");
    }
    vq::parse::ParseSession session;
    std::vector<Expression> expressions;
    for (int i = 0; i < kPaths; ++i) {
        std::string const& text = texts[i];
        char const* const first = text.data();
        ASSERT_EQ(session.find_plain_path({first, first + text.size()}), nullptr) << text;
        expressions.push_back(
            session.path_expression(vq::testing::value({vq::testing::element(id(containers[i]))},
                                                       vq::testing::tail(id("x"))),
                                    {first, first + text.size()}));
    }
    for (int i = 0; i < kPaths; ++i) {
        std::string const again = texts[i];
        Expression const* found =
            session.find_plain_path({again.data(), again.data() + again.size()});
        ASSERT_NE(found, nullptr) << again;
        EXPECT_TRUE(found->get<lang::core::ValuePath>().shares_storage_with(
            expressions[i].get<lang::core::ValuePath>()));
    }
}

} // namespace
