// Every construct through which a text nests costs stack while it is read. Nesting is bounded by
// vq::parse::kMaxNesting: a text nested that many levels deep in any form parses within the stack
// the limit was chosen for, one level deeper is refused with lang::core::NestingTooDeep, and so
// is a text 100,000 levels deep; a refusal leaves the target as it was. Chains of operators and
// postfix elements are not nesting: they are read, compared, printed and released without
// recursion at any length.

#include "RoundTrip.hpp"

#include <support/EntryPointCases.hpp>
#include <support/StackThread.hpp>
#include <support/Texts.hpp>

#include <vq/expr/parse/impl/ParseSession.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vq::core::System;
using vq::testing::kStackForNestingLimit;
using vq::testing::nested;
using vq::testing::repeated;
using vq::testing::round_trips;
using vq::testing::run_with_stack;

struct NestingCase {
    std::string name;
    std::string (*text)(int depth); // a text nested depth levels deep
};

// One equation of the expression, as the equations section reads it.
std::string equation(std::string const& expression) {
    return vq::testing::equation_system(expression + " == 0;");
}

// Texts nested depth levels deep, by form: each construct named in the README's nesting rule
// puts what it holds one level deeper.
std::vector<NestingCase> const kNestingCases = {
    {"parentheses", [](int d) { return equation(nested("(", "x", ")", d)); }},
    {"calls", [](int d) { return equation(nested("sin(", "x", ")", d)); }},
    {"calls of two operands", [](int d) { return equation(nested("atan2(1, ", "x", ")", d)); }},
    {"keyword calls", [](int d) { return equation(nested("der<1>(", "x", ")", d)); }},
    {"keyword calls of lists", [](int d) { return equation(nested("cat<1>(", "x", ", y)", d)); }},
    {"accumulations", [](int d) { return equation(nested("sum<1>(", "x", ")", d)); }},
    {"integrals", [](int d) { return equation(nested("integ(", "x", ", y)", d)); }},
    {"updates", [](int d) { return equation(nested("update<@(s)(s){}>(", "x", ", y)", d)); }},
    {"transfer functions",
     [](int d) { return equation(nested("tf<p, @(s)(s){}, @(s)(s){}>(", "x", ")", d)); }},
    {"path calls", [](int d) { return equation(nested("@f.g(", "x", ")", d)); }},
    {"function literals", [](int d) { return equation(nested("@()(", "x", "){}()", d)); }},
    {"joins", [](int d) { return equation(nested("join(", "x", ", y)", d)); }},
    {"join braces", [](int d) { return equation(nested("{", "x", ", y}", d)); }},
    {"index brackets", [](int d) { return equation(nested("x[", "1", "]", d)); }},
    {"block indexes", [](int d) { return equation(nested("x#[", "1", "]", d)); }},
    {"array indexes", [](int d) { return equation(nested("x@[", "1", "]", d)); }},
    {"to-array brackets", [](int d) { return equation(nested("[", "x", "]", d)); }},
    {"tags", [](int d) { return equation(nested("(", "x", ")$[noevent]", d)); }},
    {"assertions", [](int d) { return equation(nested("assert ", "x", " {}", d)); }},
    {"asserts blocks",
     [](int d) { return equation(nested("assert x {", "y", " error \"\" \"\"}", d)); }},
    {"conditional then branches",
     [](int d) { return equation(repeated("a ? ", d) + "c" + repeated(" : b", d)); }},
    {"conditional else branches", [](int d) { return equation(repeated("a ? b : ", d) + "c"); }},
    {"prefix minus", [](int d) { return equation(repeated("- ", d) + "x"); }},
    {"prefix not", [](int d) { return equation(repeated("!", d) + "x"); }},
    // Two constructs a level: a prefix operator and parentheses.
    {"signs before parentheses",
     [](int d) {
         return equation(repeated("-(", d / 2) + (d % 2 ? "-x" : "x") + repeated(")", d / 2));
     }},
    // Two constructs a level: parentheses and a conditional.
    {"conditionals in parentheses",
     [](int d) { return equation(nested("(a ? ", d % 2 ? "(c)" : "c", " : b)", d / 2)); }},
    {"constant arrays in expressions", [](int d) { return equation(nested("[", "1", "]", d)); }},
    {"constant tuples in expressions", [](int d) { return equation(nested("{", "1", "}", d)); }},
    {"constant arrays",
     [](int d) { return "values { a ConstantValue " + nested("[", "1", "]", d) + " }"; }},
    {"constant tuples",
     [](int d) { return "values { a ConstantValue " + nested("{", "1", "}", d) + " }"; }},
    {"tuple types",
     [](int d) { return "values { a Parameter " + nested("tuple<", "int", ">", d) + " }"; }},
    {"nested events",
     [](int d) { return "events { " + repeated("when x {} { ", d) + repeated("}", d) + " }"; }},
    {"else branches",
     [](int d) { return "events { when x {} {}" + repeated(" else when x {} {}", d - 1) + " }"; }},
};

// Parses text into target on a thread with the stack the nesting limit was chosen for.
void parse_deep(std::string const& text, System& target) {
    run_with_stack(kStackForNestingLimit, [&] { vq::core::SystemParse()(text, target); });
}

TEST(NestingLimit, TextsAtTheLimitParseAndOneLevelDeeperIsRefused) {
    int const limit = static_cast<int>(vq::parse::kMaxNesting);
    System const before = vq::testing::parse<System>("notes { 1: \"kept\" }");
    for (NestingCase const& c : kNestingCases) {
        SCOPED_TRACE(c.name);
        std::string const atLimit = c.text(limit);
        run_with_stack(kStackForNestingLimit, [&] { EXPECT_TRUE(round_trips<System>(atLimit)); });

        std::string const deeper = c.text(limit + 1);
        System target = before;
        try {
            parse_deep(deeper, target);
            ADD_FAILURE() << "one level beyond the limit parsed";
        } catch (lang::core::SyntaxError const& error) {
            EXPECT_NE(dynamic_cast<lang::core::NestingTooDeep const*>(&error), nullptr);
            EXPECT_EQ(error.text(), deeper);
        }
        EXPECT_EQ(target, before);
    }
}
TEST(NestingLimit, TextsNested100000LevelsAreRefusedWithTheTargetKept) {
    System const before = vq::testing::parse<System>("notes { 1: \"kept\" }");
    for (NestingCase const& c : kNestingCases) {
        SCOPED_TRACE(c.name);
        System target = before;
        EXPECT_THROW(parse_deep(c.text(100000), target), lang::core::NestingTooDeep);
        EXPECT_EQ(target, before);
    }
}

// Chains grow a tree as deep as they are long, but no construct in them nests: a small stack
// reads, prints, compares and releases them at any length.
TEST(NestingLimit, LongChainsOfOperatorsAndPostfixElementsAreNoNesting) {
    struct ChainCase {
        std::string name;
        std::string piece;
        std::string first;
    };
    std::vector<ChainCase> const cases = {
        {"left-binding sums", " - a", "x"},   {"mixed levels", " * a + b", "x"},
        {"right-binding powers", "a ^ ", ""}, {"transposes", "'", "x"},
        {"index chains", "[1]", "x"},         {"every postfix element", "[1]{2}'#[1]@[1, 2]", "x"},
    };
    for (ChainCase const& c : cases) {
        SCOPED_TRACE(c.name);
        std::string const chain =
            c.first + repeated(c.piece, 100000) + (c.first.empty() ? "x" : "");
        run_with_stack(kStackForNestingLimit / 4,
                       [&] { EXPECT_TRUE(round_trips<System>(equation(chain))); });
    }
}

} // namespace
