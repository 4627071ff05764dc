// Every construct through which a text nests costs stack while it is read. Nesting is bounded by
// vq::parse::kMaxNesting: a text at the limit parses within the stack the limit was chosen for,
// one level deeper is refused with lang::core::NestingTooDeep, and so is a text 100,000 levels
// deep; a refusal leaves the target as it was. Chains of operators and postfix elements are not
// nesting: they are read, compared, printed and released without recursion at any length.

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
    // How many nesting constructs one level of the text holds.
    int constructs;
    std::string (*text)(int depth);
};

// One equation of the expression, as the equations section reads it.
std::string equation(std::string const& expression) {
    return vq::testing::equation_system(expression + " == 0;");
}

std::vector<NestingCase> const kNestingCases = {
    {"parentheses", 1, [](int d) { return equation(nested("(", "x", ")", d)); }},
    {"calls", 1, [](int d) { return equation(nested("sin(", "x", ")", d)); }},
    {"calls of two operands", 1, [](int d) { return equation(nested("atan2(1, ", "x", ")", d)); }},
    {"joins", 1, [](int d) { return equation(nested("join(", "x", ", y)", d)); }},
    {"index brackets", 1, [](int d) { return equation(nested("x[", "1", "]", d)); }},
    {"array building", 1, [](int d) { return equation(nested("[", "x", "]", d)); }},
    {"tuple building", 1, [](int d) { return equation(nested("{", "x", "}", d)); }},
    {"tags", 1, [](int d) { return equation(nested("(", "x", ")$[noevent]", d)); }},
    {"conditional else branches", 1, [](int d) { return equation(repeated("a ? b : ", d) + "c"); }},
    {"prefix minus", 1, [](int d) { return equation(repeated("- ", d) + "x"); }},
    {"prefix not", 1, [](int d) { return equation(repeated("!", d) + "x"); }},
    {"signs before parentheses", 2, [](int d) { return equation(nested("-(", "x", ")", d)); }},
    {"conditionals in parentheses", 2,
     [](int d) { return equation(nested("(a ? ", "c", " : b)", d)); }},
    {"constant arrays", 1,
     [](int d) { return "values { a ConstantValue " + nested("[", "1", "]", d) + " }"; }},
    {"constant tuples", 1,
     [](int d) { return "values { a ConstantValue " + nested("{", "1", "}", d) + " }"; }},
    {"tuple types", 1,
     [](int d) { return "values { a Parameter " + nested("tuple<", "int", ">", d) + " }"; }},
    {"else chains", 1,
     [](int d) { return "events { when x {} {}" + repeated(" else when x {} {}", d) + " }"; }},
    {"nested events", 1,
     [](int d) { return "events { " + repeated("when x {} { ", d) + repeated("}", d) + " }"; }},
};

// Parses text into target on a thread with the stack the nesting limit was chosen for.
void parse_deep(std::string const& text, System& target) {
    run_with_stack(kStackForNestingLimit, [&] { vq::core::SystemParse()(text, target); });
}

bool parses(std::string const& text) {
    System target;
    try {
        parse_deep(text, target);
        return true;
    } catch (lang::core::NestingTooDeep const&) {
        return false;
    }
}

// The deepest level of the case that parses: every shallower one parses, every deeper one is
// refused.
int deepest_parsed(NestingCase const& c) {
    int parsed = 1;
    int refused = static_cast<int>(vq::parse::kMaxNesting) + 1;
    EXPECT_TRUE(parses(c.text(parsed)));
    EXPECT_FALSE(parses(c.text(refused)));
    while (refused - parsed > 1) {
        int const middle = parsed + (refused - parsed) / 2;
        (parses(c.text(middle)) ? parsed : refused) = middle;
    }
    return parsed;
}

TEST(NestingLimit, TextsAtTheLimitParseAndOneLevelDeeperIsRefused) {
    System const before = vq::testing::parse<System>("notes { 1: \"kept\" }");
    for (NestingCase const& c : kNestingCases) {
        SCOPED_TRACE(c.name);
        int const deepest = deepest_parsed(c);
        EXPECT_GE(deepest * c.constructs, 256);
        EXPECT_LE(deepest * c.constructs, static_cast<int>(vq::parse::kMaxNesting));
        run_with_stack(kStackForNestingLimit,
                       [&] { EXPECT_TRUE(round_trips<System>(c.text(deepest))); });

        std::string const deeper = c.text(deepest + 1);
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
