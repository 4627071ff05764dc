// The parse session's switch that turns its sharing and remembering off, and the texts on which
// sharing could hand back another path or value than reading the text again gives.

#include "SharingOracle.hpp"

#include <support/StackThread.hpp>
#include <support/Texts.hpp>

#include <vq/core/Expression.hpp>

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

using vq::core::Expression;
using vq::core::System;
using vq::parse::ParseSession;

// The two operands of the relation the i-th equation of system is.
auto relation_operands(System const& system, std::size_t i) {
    return system.equations()[i]
        .expression()
        .get<lang::core::tmpl::Op<Expression, true>>()
        .operands();
}

// With sharing, equal paths, containers and scalars read in one call are one object; with it
// off each is an object of its own, and the parse is equal to the shared one.
TEST(SharingOff, EqualPathsAndScalarsAreObjectsOfTheirOwn) {
    std::string const text = "values { a.b Cache x } equations { a.b == a.b; 2.5 == 2.5; }";
    auto const sharing = [&](System const& system) {
        auto const& paths = relation_operands(system, 0);
        auto const& path = paths[0].get<lang::core::ValuePath>();
        auto const& scalars = relation_operands(system, 1);
        return std::vector<bool>{path.shares_storage_with(paths[1].get<lang::core::ValuePath>()),
                                 path.container().elements().shares_storage_with(
                                     system.values().begin()->first.container().elements()),
                                 &scalars[0].get<lang::core::Constant>() ==
                                     &scalars[1].get<lang::core::Constant>()};
    };
    System const shared = vq::testing::parse<System>(text);
    EXPECT_EQ(sharing(shared), std::vector<bool>({true, true, true}));
    System unshared;
    {
        ParseSession::SharingOff const off;
        unshared = vq::testing::parse<System>(text);
        // Sessions begun while it exists, also nested ones, share nothing.
        ParseSession outer;
        ParseSession inner;
        EXPECT_FALSE(outer.shares());
        EXPECT_FALSE(inner.shares());
        // The switch is the thread's own: the sessions of other threads share.
        vq::testing::run_with_stack(std::size_t(1) << 20,
                                    [] { EXPECT_TRUE(ParseSession().shares()); });
    }
    EXPECT_EQ(sharing(unshared), std::vector<bool>({false, false, false}));
    EXPECT_TRUE(unshared == shared);
    // Once it is gone, parses share again.
    EXPECT_TRUE(ParseSession().shares());
    EXPECT_EQ(sharing(vq::testing::parse<System>(text)), std::vector<bool>({true, true, true}));
}

// Texts where a remembered result, a path found by its text, a shared scalar or a form skipped by
// its first byte could differ from what reading the text again gives: each is refused or read
// alike with sharing on and off.
TEST(SharingOff, TextsWhereSharingCouldGoWrongParseAlike) {
    std::vector<std::string> const expressions = {
        // Results remembered at a position, read again after backtracking.
        "{1, 2} + {1, x}",
        "[{1, x}] + [[1, 2], [3, 4]] + [{1, 2}]",
        "[1; 2] + [[1, 2], [3, 4]] + [x]",
        "{{{{x}}}} + {{{{1}}}}",
        "@(a)(b){c}(d) + @a.b(c)",
        "(a)$[noevent] + (a)",
        "x ? y : z ? w : v",
        "a[b[c[d]]] + a[b[c]]",
        // Plain path texts that are prefixes of longer paths, or longer forms of them.
        "a.b + a.b.c + a.b(1,2).c + a.b{2} + a.b' + a.bc + a.b[1]",
        "a.b.c + a.b + a",
        "a . b + a.b + a .b",
        "ab.c + a.bc + a.b.c",
        "a(1, 2).b + a(1,2).b + a.b",
        "x1.y + x1.y{1} + x1.y {1} + x1.y{1}{2}",
        // Quoted names beside plain ones.
        "\"a\".b + a.b + \"a.b\" + \"a\".\"b\"",
        "\"a b\".c + \"a b\".c + \"a  b\".c",
        "<a>:b + a.b + <a.b>:c + a.b.c",
        // Scalars equal as numbers but written differently, or of different kinds. A sign before
        // the right operand of a power is the scalar's own, elsewhere a prefix operator.
        "0 + -0 + a ^ 0 + a ^ -0 + a ^ +0 + a ^ 00",
        "0.0 + -0.0 + a ^ 0.0 + a ^ -0.0 + a ^ 0e0 + a ^ -0e5",
        "1 + 1.0 + 1i + 1e0 + 10e-1 + true + a ^ 1 + a ^ 1.0 + a ^ 1i + a ^ true",
        "nan + -nan + a ^ nan + a ^ -nan + a ^ nan(0x2a) + a ^ nan(0x2b) + a ^ -nan(0x2a)",
        "inf + -inf + 1e400 + a ^ inf + a ^ -inf + a ^ -1e400",
        "2147483647 + 2147483647.0 + 18446744073709551615i + a ^ -2147483648",
        "5e-324 + 4.9e-324 + 0.1 + 0.10000000000000001 + a ^ -5e-324",
        "{0, -0.0} + {0.0, 0} + [0, -0.0]",
        "fill<-0.0, 2> + fill<0.0, 2> + fill<nan, 1> + fill<-nan, 1>",
        // Keyword forms and paths that begin alike.
        "cat + cat<1>(x) + catx + colon<1, 2> + colonx",
        "sum + sum<1>(a) + summary + $time + $timex",
        "zeros + zeros<int, 2> + zerosx + assertx + true_ + truex",
    };
    for (std::string const& expression : expressions) {
        SCOPED_TRACE(expression);
        std::string const text = vq::testing::equation_system(expression + ";");
        EXPECT_TRUE(vq::testing::accepted<System>(text));
        EXPECT_TRUE(vq::testing::parses_alike_without_sharing<System>(text));
    }
    std::vector<std::string> const systems = {
        // Keys read before the expressions that name the same paths, and after them.
        "values { a.b Cache a.b c.d Cache a.b.c } equations { a.b == c.d; a == a.b.c; }",
        "equations { a.b == 1; } values { a.b Cache a.b a.b Cache 2 }",
        "observables { o.p x \"m\" \"s\" high o.p 1 q o.p \"\" \"\" none y 2 } equations { o.p; }",
        "subsystem_instances { <a.b> a.b() <a> a.b(a.b = a.b) } equations { a.b.c == <a.b>:c; }",
        // Brackets and braces tried as constants at every level, to near the nesting limit.
        vq::testing::equation_system(vq::testing::nested("{", "1", "}", 500) + ";"),
        vq::testing::equation_system(vq::testing::nested("[", "x", "]", 500) + ";"),
        // Refused texts, among them one nested past the limit.
        "values { a.b Cache a.b } equations { a.b == }",
        vq::testing::equation_system(vq::testing::nested("(", "x", ")", 600) + ";"),
        "equations { {1, [2, x] ; }",
    };
    // Deep texts need more stack than the main thread may have in a sanitized build.
    vq::testing::run_with_stack(vq::testing::kStackForNestingLimit, [&] {
        for (std::string const& text : systems) {
            SCOPED_TRACE(text.substr(0, 80));
            EXPECT_TRUE(vq::testing::parses_alike_without_sharing<System>(text));
        }
    });
}

} // namespace
