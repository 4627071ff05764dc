/*
 * Puts system, bundle and test-collection texts through round_trips, through
 * parses_alike_without_sharing, or through both. The texts come from sample files chosen by
 * extension, from two hand-written tables, and from TextGenerator, which nests random expressions
 * inside a whole system. Both checks run over the same samples, tables and seeds, so a text added
 * to a table is covered by each. When a random system fails, smallest_failing retries the
 * expressions the generator recorded, one at a time. The other tests pin down corners: deep
 * nesting, paths that look like assertions or literals, exact prints, and texts that must be
 * refused.
 */
#include "RoundTrip.hpp"
#include "SharingOracle.hpp"

#include <support/Texts.hpp>
#include <vq/expr/parse/impl/ParseSession.hpp>

#include <vq/system/parse/Read.hpp>

#include <lang/core/Keyword.hpp>
#include <lang/core/Op.hpp>
#include <zvx/CharClass.hpp>

#include <boost/lexical_cast.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using vq::core::System;
using vq::core::SystemBundle;
using vq::core::TestSystemBundles;
using vq::core::TestSystems;
using vq::testing::equation_system;
using vq::testing::round_trips;

std::string read_example(std::string const& name) {
    return vq::testing::read_file(std::string(VQPARSE_EXAMPLES_DIR) + "/" + name);
}

// Calls check(Target(), text) with the text of every sample under examples/, Target the kind its
// extension names; returns how many samples there are.
template <class Check>
int for_each_example(Check const& check) {
    // Only files handed to check are counted: an unknown extension takes the continue below and
    // skips the increment.
    int samples = 0;
    for (std::filesystem::path const& file : vq::testing::sorted_entries(VQPARSE_EXAMPLES_DIR)) {
        std::string const name = file.filename().string();
        std::string const extension = file.extension().string();
        // The trace lives for one turn of the loop, so an expectation that fails inside check is
        // reported with the name of its file.
        SCOPED_TRACE(name);
        if (extension == ".system")
            check(System(), read_example(name));
        else if (extension == ".bundle")
            check(SystemBundle(), read_example(name));
        else if (extension == ".tests")
            check(TestSystems(), read_example(name));
        else if (extension == ".bundle-tests")
            check(TestSystemBundles(), read_example(name));
        else
            continue;
        ++samples;
    }
    return samples;
}

// Every sample under examples/, read as the kind its extension names.
TEST(RoundTrip, ExampleFiles) {
    // The first argument is a default-constructed object passed only for its type. The lambda sees
    // it as a const reference, so decay_t is needed to get back the plain type that round_trips
    // takes.
    int const samples = for_each_example([](auto const& kind, std::string const& text) {
        EXPECT_TRUE(round_trips<std::decay_t<decltype(kind)>>(text));
    });
    // Without a lower bound, an empty or wrong examples directory would leave the loop with
    // nothing to do and the test would pass.
    EXPECT_GE(samples, 5);
}

// Expression texts of the expression tests, one per form and the corners of each.
std::vector<std::string> const kExpressionTexts = {
    "colon<18446744073709551615, 0>",
    "eye<real, 3>",
    "fill<true, 2>",
    "fill<3i, 2, 2>",
    "fill<7, 18446744073709551615>",
    "cat<0>(a)",
    "{a, 1}",
    "{1, 2}",
    "{}",
    "[1]",
    "cast<int>(a)",
    "der<1>(x)",
    "dot<a.b, 2>",
    "integ(x)",
    "integ(x, y)",
    "delay(x, y, z)",
    "tf<p, @(s)(s){}, @(s)(s){}>(u)",
    "edge(x > 0)",
    "last(x)",
    "sample(inf, -0.0)",
    "sample(1e-3, 0)",
    "sample(1, nan)",
    "sin(a)",
    "sinh(a)",
    "plus(a)",
    "and(a, b, c, d, e)",
    "plusx",
    "sum<1>(a)",
    "min<18446744073709551615>(a)",
    "@()(x){}()",
    "@(a, b)(e){c}(1, 2)",
    "@a.b.c()",
    "@a.b.c(x)",
    "a / b ./ c .* d",
    "a .^ b ^ c",
    "a + b ^ c",
    "a <= b >= c",
    "a == b != c",
    "a||b&&c",
    "!a && b",
    "-a'",
    "a[i][j]",
    "a@[i, j]",
    "a#[i]",
    "a{2}'",
    "-a[i]",
    "x || y ? c : d || e",
    "$time",
    "$start_time",
    "$initial",
    "((a.b{1,2}))",
    "\"q x\".y(1,2).z{3,4}",
    "<a(1,2).b>:c.d",
    "<>:x",
    "[1, 2; 3, 4]",
    "[[1, 2], [3, 4]]",
    "[true, false]",
    "{1, [1, 2], {true}}",
    "zeros<int, 2, 3>",
    "nan(0x2a)",
    "-nan",
    "3i",
    "0.1",
    "5e-324",
    "assert x {}",
    "assert assert y {} {}",
    "(x + y)$[timerep]",
    "(x)$[chart_transition]",
    "(x)$[{1,2,3,[{4,5},{6,7})}]",
    "(x)$[{null}]",
    "((x)$[<{null}>])$[noevent] + 1",
};

// These strings are joined into kSystemTexts while that table is initialised. Objects at namespace
// scope in one source file are initialised in the order they are defined, so O1, O2 and kInfo must
// stay above the table.
std::string const O1 = "{1,2,3,[{4,5},{6,7})}";
// Differs from O1 in its first number, 2 for 1, and in its last, 8 for 7, so that lists such as
// {O2, O1 O2} change their text if the printer swaps, drops or repeats an origin.
std::string const O2 = "{2,2,3,[{4,5},{6,8})}";
std::string const kInfo = "<-:INFO{alias,CONTAINER:a,OBJECT_NOTE:3}";

// System texts of the value, entry and system tests, one per kind and part.
std::vector<std::string> const kSystemTexts = {
    "values { v ConstantValue [1, 2; 3, 4] w ConstantValue 2.5 :: " + O1 +
        " x ConstantValue -1 y ConstantValue {1, zeros<real, 2>} }",
    "values { v Parameter array<int, 2, 3> w Parameter real::" + O1 +
        " x Parameter tuple<int, tuple<>> }",
    "values { v DerivedParameter a + b * c }",
    "values { v Continuous low x 2 #a # b #a :: " + O1 + " [lo, hi] " + kInfo +
        " w Continuous required x inf u Continuous none x - 1 3 }",
    "values { v Discrete high x :: " + O1 + " " + kInfo + " [lo, hi] w Discrete low x [lo, hi] }",
    "values { v Input int \"kg*m^2/s^2\" :: " + O1 + " w Input real \"\" }",
    "values { a Mode m b Mode m {} c Mode m {" + O2 + ", " + O1 + " " + O2 + "} }",
    "values { v Delayed a b c d :: " + O1 + " w Delayed a (-b) ([c]) ({1}) }",
    "values { v DiscreteExplicit high a b w DiscreteExplicit low a (+b) :: " + O1 + " " + kInfo +
        " [lo, hi] }",
    "values { v Cachex w Intermediate y :: " + O1 + " x SampleHit 0.5 -2 y SampleHit 1 nan }",
    "values { \"a.b\" Cache x a(1,2).b{3,4} Cache y z Cache -1.5 }",
    "values { v Continuous low x 2 <-:INFO{alias,CONTAINER:a.b(1,2),OBJECT_NOTE:{null},"
    "ANCESTOR:t{1,2},PARENT:p,SUBSYSTEM:<>,EXCLUDE_RANGE:0}<-:INFO{expand,CONTAINER:,"
    "OBJECT_NOTE:4294967295,SUBSYSTEM:<s.t>,EXCLUDE_RANGE:5} }",
    "observables { o #hidden # output x \"m\" \"s\" high y 2 nominal=unit -1 :: " + O1 +
        " p x \"\" \"1/s\" none y inf 7 q ({1, 2}) \"m\" \"m\" low -y 1.5 nominal=none }",
    "subsystem_instances { <a.b> c.d(x = 1, y.z = a + b, x = 2) :: " + O1 +
        " <> e() <\"q\"(1,2)> f(p = -1) }",
    "equations { a == b #t #u; c; d #t } constraint_equations { x - y #c }"
    " initial_equations { x high #i; y required }",
    "events { when c {} {} when x > 0 { y == 1; z } { when w {} {} } else when u { v; } {} "
    "else when t {} {} }",
    "asserts { x > 0 error \"m:a\" \"the \\\"text\\\" \\u005C\" #a #b y warning \"\" \"\" }",
    "zcs { x rising {} y - 1 either {" + O1 + " " + O2 + "} }",
    "% comment\n\nvalues {} observables {} origin :: {null} notes { 2: \"b\" -1: \"a\" }",
};

// The checks are EXPECT, not ASSERT, so one failing text does not keep the later ones from being
// tried. The expression texts carry no semicolon of their own, which also exercises a last
// equation without one.
TEST(RoundTrip, SampleTextsOfEveryForm) {
    for (std::string const& text : kExpressionTexts)
        EXPECT_TRUE(round_trips<System>(equation_system(text)));
    for (std::string const& text : kSystemTexts)
        EXPECT_TRUE(round_trips<System>(text));
    // The subsystem names are a and a.b, one a prefix of the other, and the bundle has a section
    // of its own beside them.
    EXPECT_TRUE(round_trips<SystemBundle>("values { v Cache x } subsystems { a { equations "
                                          "{ x } } a.b { origin :: {null} } }"));
}

// The samples and the texts of every form read alike with the parse session's sharing and
// remembering off: they change nothing a text parses to.
TEST(RoundTrip, SampleTextsParseAlikeWithoutSharing) {
    // The count that comes back is dropped here; the ExampleFiles test is the one that checks that
    // there are enough samples.
    for_each_example([](auto const& kind, std::string const& text) {
        EXPECT_TRUE(vq::testing::parses_alike_without_sharing<std::decay_t<decltype(kind)>>(text));
    });
    for (std::string const& text : kExpressionTexts)
        EXPECT_TRUE(vq::testing::parses_alike_without_sharing<System>(equation_system(text)));
    for (std::string const& text : kSystemTexts)
        EXPECT_TRUE(vq::testing::parses_alike_without_sharing<System>(text));
}

// As long and as deep as the nesting limit allows: each else-branch is a level of its own.
TEST(RoundTrip, LongElseChainsAndDeepEventNesting) {
    // The margin of 8 leaves room for the levels that surround the chain and those inside its
    // branches. With a limit of 100, for example, length would be 92 and the chain would have the
    // conditions c0 to c91.
    int const length = static_cast<int>(vq::parse::kMaxNesting) - 8;
    std::string chain = "events { when c0 {} {}";
    for (int i = 1; i < length; ++i)
        chain += " else when c" + std::to_string(i) + " { x; } {}";
    EXPECT_TRUE(round_trips<System>(chain + " }"));
    std::string nested = "when c { x; } {}";
    // Each turn wraps the text so far in the second pair of braces of a new event, so the result
    // grows outwards and holds length / 2 + 1 events, one inside the other.
    for (int i = 0; i < length / 2; ++i)
        nested = "when c {} { " + nested + " }";
    EXPECT_TRUE(round_trips<System>("events { " + nested + " }"));
}

// The names of the values 0 to count - 1 of E, as its operator<< prints them.
template <class E>
std::vector<std::string> printed_names(int count) {
    std::vector<std::string> names;
    // The cast relies on the values of E running from 0 without a gap; the callers pass the count
    // that stands beside each enumeration.
    for (int i = 0; i < count; ++i)
        names.push_back(boost::lexical_cast<std::string>(static_cast<E>(i)));
    return names;
}

bool is_identifier(std::string const& word) {
    // The first character is tested apart from the rest because it must be a letter, which is
    // narrower than what may follow it. An empty word is refused, though all_of alone would accept
    // it.
    return !word.empty() && zvx::is_ascii_letter(word[0]) &&
           std::all_of(word.begin(), word.end(), zvx::is_identifier_char);
}

// The identifiers among the words of the kernel's keyword and operator tables, and the words
// that the boolean and real literals read, which no table holds.
std::vector<std::string> keyword_and_literal_words() {
    namespace core = lang::core;
    std::vector<std::string> words = {"true", "false", "nan", "NaN", "inf", "Infinity"};
    for (int i = 0; i < core::keyword::count; ++i)
        words.push_back(core::literal_keyword(static_cast<core::keyword::Id>(i)));
    // The braced list needs all its elements to be of one type, here vectors of strings, and it
    // keeps them alive until the loop ends, so binding names by reference is sound.
    for (auto const& names : {printed_names<core::op::Id>(core::op::count),
                              printed_names<core::accum::Id>(core::accum::count),
                              printed_names<core::extrema::Id>(core::extrema::count)})
        words.insert(words.end(), names.begin(), names.end());
    // Operator names made of symbols have to go, because word_path uses each word as the start of
    // a path name. Words that occur in more than one table stay repeated, which only makes them
    // likelier to be picked.
    words.erase(std::remove_if(words.begin(), words.end(),
                               [](std::string const& word) { return !is_identifier(word); }),
                words.end());
    return words;
}

// Random well-formed texts of every form; each call records every expression text it makes, so
// that a failure can be narrowed to the smallest one that fails alone.
class TextGenerator {
public:
    // The seed fixes the text for one build only: the standard leaves open how
    // uniform_int_distribution maps its numbers, and in which order the operands of + are
    // evaluated. A seed reported by one compiler or library may therefore give another text
    // elsewhere.
    explicit TextGenerator(unsigned seed)
        : mRandom(seed) {}

    std::string expression(int depth) {
        // The depth falls by one for each compound level and a depth of 0 forces a leaf, which
        // ends the recursion. Above 0, one expression in four is still a leaf, so shallow and deep
        // operands mix. The text is recorded once it is complete, so the parts of an expression
        // come before the expression itself.
        std::string text = depth <= 0 || chance(1, 4) ? leaf() : compound(depth - 1);
        mExpressions.push_back(text);
        return text;
    }

    // The sections and the value kinds are the same for every seed, with the values named a to l
    // so that no name repeats; what varies is the expressions, the picks and the optional parts.
    // Each expression gets the full depth, so the length of the text rises steeply with it.
    std::string system(int depth) {
        auto e = [&] { return expression(depth); };
        // Expressions that stand side by side are enclosed, as the reader would join them.
        auto side = [&] { return "(" + e() + ")"; };
        std::string text = "values {\n";
        text += " a ConstantValue " + pick({"-1", "[1, 2; 3, 4]", "{2.5, true}", "zeros<int, 0>"}) +
                optional_origin();
        text += " b Parameter " + pick({"real", "array<bool, 2>", "tuple<int, tuple<>>"}) +
                optional_origin();
        text += " c DerivedParameter " + e() + optional_origin();
        text += " d Continuous " + priority() + " " + e() + " 2.5 #t #u" + optional_origin() +
                optional_range(depth) + optional_info();
        // The info comes before the range here and after it in d above, so a system that draws
        // both parts in both values has them in either order.
        text += " e Discrete " + priority() + " " + e() + " :: {null}" + optional_info() +
                optional_range(depth);
        text += " f Input int \"m/s^2\"" + optional_origin();
        text += " g Mode " + e() + (chance(1, 2) ? " {" + origin() + ", " + origin() + "}" : "");
        // Delayed takes four expressions with nothing between them. A leaf such as -2 written bare
        // after a would be read as a - 2, while (-2) remains an expression of its own.
        text +=
            " h Delayed " + e() + " " + side() + " " + side() + " " + side() + optional_origin();
        text += " i DiscreteExplicit " + priority() + " " + e() + " " + side() + optional_origin();
        text += " j Cache " + e() + " k Intermediate " + e() + optional_origin();
        text += " l SampleHit 0.25 " + pick({"-1", "nan", "0"}) + "\n}\n";
        text += "observables { o #hidden #tunable " + side() + " \"m\" \"s\" high " + e() +
                " 1.5 nominal=derived -3" + optional_origin() + " p " + side() +
                " \"\" \"\" none " + e() + " 2 }\n";
        text += "subsystem_instances { <a.b(1,2)> c.d(x = " + e() + ", y.z = " + e() + ")" +
                optional_origin() + " <> e() }\n";
        // The first equation carries a tag and the second none, and both are ended by a semicolon,
        // so the next expression cannot be joined to the one before.
        text += "equations { " + e() + " #t; " + e() + "; }\n";
        text += "constraint_equations { " + e() + "; }\n";
        text += "initial_equations { " + e() + " " + priority() + " #i; }\n";
        // The first branch holds both an equation and an inner event, and the else branch is
        // empty, so full and empty braces are both met in every system.
        text += "events { when " + e() + " { " + e() + "; } { when " + e() + " {} {} } else when " +
                e() + " {} {} }\n";
        text +=
            "asserts { " + e() + " error \"m:x\" \"a \\\"b\\\"\" #t " + e() + " info \"\" \"\" }\n";
        text += "zcs { " + e() + " rising {" + origin() + "} " + e() + " either {} }\n";
        text += "origin :: " + origin() + "\nnotes { 1: \"n\" -2: \"\\u00e9\" }\n";
        return text;
    }

    // The reference is valid only as long as the generator, and the list keeps growing with each
    // later call to system or expression.
    std::vector<std::string> const& expressions() const { return mExpressions; }

private:
    // Draws from 1 to of, both ends included, so chance(1, 4) is true for 1 and false for 2, 3 and
    // 4.
    bool chance(int in, int of) { return std::uniform_int_distribution<int>(1, of)(mRandom) <= in; }

    std::string pick(std::vector<std::string> const& texts) {
        // Both bounds are included, hence the size less one. The list must not be empty, since 0 -
        // 1 would wrap to the largest index.
        return texts[std::uniform_int_distribution<std::size_t>(0, texts.size() - 1)(mRandom)];
    }

    std::string origin() { return pick({O1, O2, "{null}"}); }
    std::string optional_origin() { return chance(1, 2) ? " :: " + origin() : ""; }
    std::string priority() { return pick({"none", "low", "high", "required"}); }
    std::string optional_info() { return chance(1, 2) ? " " + kInfo : ""; }
    std::string optional_range(int depth) {
        return chance(1, 2) ? " [" + expression(depth) + ", " + expression(depth) + "]" : "";
    }

    std::string function(int depth) {
        // The three parts are the names of the first list, a body of the given depth, and the
        // braces. The first and last may be empty, so a form like @()(a){} occurs too.
        return "@(" + pick({"", "s", "s, t.u"}) + ")(" + expression(depth) + "){" +
               pick({"", "1", "x, y"}) + "}";
    }

    std::string leaf() {
        if (chance(1, 8))
            return word_path();
        // Several leaves begin with a minus sign, which matters to the power operators in
        // compound. The words cat and sum are in parentheses because they also begin forms of
        // their own, cat<1>(...) and sum<1>(...).
        return pick({"a",
                     "b.c",
                     "d(1,2).e{3,4}",
                     "\"q \\\"x\\\"\".y",
                     "<s.t>:v",
                     "<>:w",
                     "3",
                     "-2",
                     "2.5",
                     "-1.5",
                     "1e300",
                     "-0.0",
                     "nan",
                     "-inf",
                     "3i",
                     "true",
                     "[1, 2; 3, 4]",
                     "{1, {true}}",
                     "zeros<real, 2, 2>",
                     "$time",
                     "$start_time",
                     "$initial",
                     "colon<1, 2>",
                     "colon<1, 2, 3>",
                     "eye<int, 2>",
                     "fill<-2.5, 2>",
                     "sample(0.5, -1)",
                     "dot<a.b, 1>",
                     "dot<<s>:x, 2>",
                     "(cat)",
                     "(sum)"});
    }

    // A path, in parentheses so that it is read as one, whose first name begins with a word that
    // a form or a literal begins with; with no suffix some of these read as that form or literal.
    std::string word_path() {
        // Static, so that the tables are walked once on the first call and the list then serves
        // every generator.
        static std::vector<std::string> const words = keyword_and_literal_words();
        // From the word true, for instance, the empty suffix gives (true), which reads as the
        // literal, while the suffix x gives (truex), which is a path.
        return "(" + pick(words) + pick({"", "x", "1", "_1", "x.y", "x{1, 2}"}) + ")";
    }

    std::string compound(int depth) {
        // The depth passed in is already one less than that of the expression being built, so it
        // goes on to the parts unchanged.
        auto e = [&] { return expression(depth); };
        // An operand, enclosed at times so that every form also stands inside every other.
        auto operand = [&] { return chance(1, 3) ? "(" + e() + ")" : e(); };
        // The range 0 to 13 must match the labels: 13 falls to default, and binary operators hold
        // both 0 and 1, which makes them twice as likely as any other form. A new case needs the
        // upper bound raised with it.
        switch (std::uniform_int_distribution<int>(0, 13)(mRandom)) {
        case 0:
        case 1: {
            std::string const op = pick({"+", "-", "*", "/", ".*", "./", "^", ".^", "<", "<=", ">",
                                         ">=", "==", "!=", "&&", "||"});
            // The right operand is drawn into a variable because its first character decides
            // whether it needs parentheses: a ^ -2 has to become a ^ (-2). Looser operators inside
            // it need none, since x ^ a + b is well formed however it groups, and the round trip
            // asks only that the grouping be kept.
            std::string right = operand();
            // The right operand of a high level is a postfix expression.
            if ((op == "^" || op == ".^") && right.find_first_of("-+!") == 0)
                right = "(" + right + ")";
            return operand() + " " + op + " " + right;
        }
        case 2:
            return pick({"-", "+", "!"}) + operand();
        case 3:
            return operand() + pick({"[i]", "@[i, 2]", "#[j]", "{2}", "'"});
        case 4:
            return operand() + pick({" ? ", " .? "}) + e() + " : " + e();
        case 5:
            return "(" + e() + ")";
        case 6:
            // All the alternatives in the list are built before pick chooses one. Those not chosen
            // have still used random numbers, and their inner expressions are recorded, so
            // expressions() also holds texts that do not occur in the system.
            return pick({"sin(" + e() + ")", "atan2(" + e() + ", " + e() + ")",
                         "plus(" + e() + ", " + e() + ", " + e() + ")", "uminus(" + e() + ")",
                         "sum<1>(" + e() + ")", "max<0>(" + e() + ")"});
        case 7:
            return pick({"cat<1>(" + e() + ", " + e() + ")", "join(" + e() + ", " + e() + ")",
                         "{" + e() + "}", "reshape<2, 3>(" + e() + ")", "repmat<2>(" + e() + ")",
                         "cast<int>(" + e() + ")", "to_array(" + e() + ")", "[" + e() + "]"});
        case 8:
            return pick({"der<1>(" + e() + ")", "integ(" + e() + ")",
                         "integ(" + e() + ", " + e() + ")",
                         "delay(" + e() + ", " + e() + ", " + e() + ")", "edge(" + e() + ")",
                         "last(" + e() + ")"});
        case 9:
            return pick({"tf<p, " + function(depth) + ", " + function(depth) + ">(" + e() + ")",
                         "update<" + function(depth) + ">(" + e() + ", " + e() + ")"});
        case 10:
            return pick(
                {function(depth) + "(" + e() + ")", "@a.b(" + e() + ", " + e() + ")", "@f()"});
        case 11:
            return "assert " + e() + " {" + e() + " warning \"m\" \"t\" #g}";
        case 12:
            // The operand is always enclosed, so the annotation applies to the whole expression
            // and not just to its last part.
            return "(" + e() + ")$[" +
                   pick({"noevent", "timerep", "chart_transition", O1, "<" + O1 + " {null}>",
                         "require<any>", "no_implicit_asserts<double>"}) +
                   "]";
        default:
            return "delay(" + e() + ", " + e() + ", " + e() + ", " + e() + ")";
        }
    }

    // Every draw moves this state on, so adding, removing or reordering a draw anywhere changes
    // all that a seed produces after it.
    std::mt19937 mRandom;
    std::vector<std::string> mExpressions;
};

// The shortest expression text of the generator that fails the round trip alone, or "".
std::string smallest_failing(std::vector<std::string> expressions) {
    // Sorting by length makes the first text that fails the shortest one. The list is taken by
    // value because it is reordered here.
    std::sort(expressions.begin(), expressions.end(),
              [](std::string const& a, std::string const& b) { return a.size() < b.size(); });
    for (std::string const& text : expressions) {
        std::string const system = equation_system(text + ";");
        // A text that is not accepted on its own is passed over: round_trips would fail on it
        // merely because it does not parse, which says nothing of the printer.
        if (vq::testing::accepted<System>(system) && !round_trips<System>(system))
            return text;
    }
    // Reached when each recorded expression round-trips alone, which points to the sections, tags
    // or optional parts around the expressions.
    return "";
}

TEST(RoundTrip, SeededRandomSystemsOfEveryForm) {
    for (unsigned seed = 1; seed <= 150; ++seed) {
        TextGenerator generator(seed);
        // The depth runs through 1 to 4 as the seed rises: seed 1 gives 2, seed 3 gives 4 and seed
        // 4 gives 1.
        std::string const text = generator.system(1 + seed % 4);
        ::testing::AssertionResult const result = round_trips<System>(text);
        // The first failing seed ends the test, so a fault common to many seeds gives one narrowed
        // report instead of a hundred long ones.
        if (!result) {
            ADD_FAILURE() << "seed " << seed << ": " << result.message()
                          << "\nthe smallest expression that fails alone: "
                          << smallest_failing(generator.expressions());
            return;
        }
        // The bundle is parsed and printed first, so the round trip starts from the printer's own
        // text and not from the generator's. The text has just parsed as a system, so it is not
        // expected to be refused here.
        SystemBundle const bundle =
            vq::testing::parse<SystemBundle>("subsystems { s.t { " + text + " } }");
        EXPECT_TRUE(round_trips<SystemBundle>(vq::testing::printed(bundle)));
    }
}

// The system text in each kind of text: alone, in a bundle and in its subsystem, and as the
// entry of each test collection.
void expect_round_trips_in_every_kind(std::string const& system) {
    SCOPED_TRACE(system);
    // The system stands in the bundle twice, once at its top level and once inside the subsystem
    // s.t, where it is read and printed one level deeper.
    std::string const bundle = system + " subsystems { s.t { " + system + " } }";
    EXPECT_TRUE(round_trips<System>(system));
    EXPECT_TRUE(round_trips<SystemBundle>(bundle));
    EXPECT_TRUE(round_trips<TestSystems>("k = \"v\" " + system + " --- ---"));
    EXPECT_TRUE(round_trips<TestSystemBundles>("k.l = \"v\" " + bundle + " ---"));
}

// Paths that begin with the assertion keyword, in every place where a brace follows the
// expression they stand in, so that the assertion form would read them on to that brace.
TEST(RoundTrip, PathsThatBeginWithTheAssertionKeywordBeforeABrace) {
    // Beside the plain paths there are conditions where the path is the last operand, as in a ==
    // assertx, since that is where a following brace touches it, and real assertions, which must
    // stay what they are.
    std::vector<std::string> const conditions = {
        "assertx",
        "assert1",
        "assertx.y",
        "assertx[1]",
        "assertx{1, 2}",
        "assertx'",
        "a == assertx",
        "assertx + 1",
        "-assertx",
        "!assertx.y",
        "assertx ? c : d",
        "c ? d : assertx",
        "c ? assertx : d",
        "a + assertx * b",
        "assert.x",
        "assert{1}",
        "assert_x",
        "assert (assertx) {}",
        "(assertx)$[noevent]",
    };
    // The capital C marks where a condition goes, and a place may hold it more than once. No place
    // may use that letter otherwise, so a value kind such as Cache cannot be written here.
    std::vector<std::string> const places = {
        "events { when (C) {} {} }",
        "events { when c {} {} else when (C) {} {} else when d { x; } {} }",
        "events { when c { x; } { when d {} { when (C) {} {} } } }",
        "events { when (C) { x; } {} }",
        "equations { assert (C) {}; a == assert (C) {y error \"m\" \"t\"} }",
        "values { m Mode assert (C) {} n Mode (C) {{null} " + O1 + "} }",
        "constraint_equations { assert (C) {} } asserts { (C) error \"m\" \"t\" }",
    };
    for (std::string const& condition : conditions)
        for (std::string const& place : places) {
            std::string system = place;
            // The search starts from the front each time and ends only when no C is left, so a
            // condition that held a capital C would make it run for ever. With assertx.y, the
            // first place becomes events { when (assertx.y) {} {} }.
            for (std::size_t at; (at = system.find('C')) != std::string::npos;)
                system.replace(at, 1, condition);
            expect_round_trips_in_every_kind(system);
        }
}

// Texts that read as an assertion, and paths and reals of names like keywords and literals,
// print as they always have.
TEST(RoundTrip, AssertionsAndNamesLikeLiteralsPrintAsBefore) {
    struct PrintCase {
        std::string text;
        std::string print;
    };
    // In the first case assertx is followed by three pairs of braces: the assertion takes one,
    // leaving two for the event, and it prints as assert x {}. After assert_x there are just the
    // event's two, and the path prints unchanged. The reals show spellings that are not kept: NaN
    // becomes nan, nan(1) becomes nan(0x1) and -Infinity becomes -inf.
    std::vector<PrintCase> const cases = {
        {"events { when assertx {} {} {} when assert x {} {} {} when assert_x {} {} }",
         "events {\n    when assert x {} {} {}\n    when assert x {} {} {}\n"
         "    when assert_x {} {}\n}\n"},
        {"equations { assertx {} }", "equations {\n    assert x {};\n}\n"},
        {"equations { assert_x; assertx; nanx; nan_1; nan; NaN; nan(1); -nan; inf; -Infinity }",
         "equations {\n    assert_x;\n    assertx;\n    nanx;\n    nan_1;\n    nan;\n    nan;\n"
         "    nan(0x1);\n    -nan;\n    inf;\n    -inf;\n}\n"},
        {"values { m Mode assertx {{null}} n Mode assert_x }",
         "values {\n    m Mode assertx {{null}}\n    n Mode assert_x\n}\n"},
    };
    for (PrintCase const& c : cases) {
        SCOPED_TRACE(c.text);
        // Compares with a fixed text because a round trip alone would also pass if the printer and
        // the reader changed together.
        EXPECT_EQ(vq::testing::printed(vq::testing::parse<System>(c.text)), c.print);
        expect_round_trips_in_every_kind(c.text);
    }
}

// A real literal always takes a name it reads whole, so a path of that name alone, which only a
// literal that a word byte follows leaves, has no text to read back from: its text is refused.
TEST(RoundTrip, APathNamedLikeARealLiteralIsRefused) {
    // The x or z straight after the closing parenthesis is what matters: nan(1) by itself is
    // accepted, as the cases of the test before this one show.
    std::vector<std::string> const refused = {
        "equations { nan(1)x }",
        "equations { NaN(1)x }",
        "equations { nAn(y)z }",
        "equations { y == nan(1)x }",
        "equations { -nan(1)x }",
        "equations { !nan(1)x }",
        "equations { nan(1)x == 2 }",
        "constraint_equations { nan(1)x }",
        "events { when c { nan(1)x } {} }",
        "events { when nan(1)x {} {} }",
        "values { v Delayed nan(1)x y z }",
    };
    for (std::string const& system : refused) {
        SCOPED_TRACE(system);
        // The refusal must also hold one level down, so the bundle kinds get the text inside a
        // subsystem and not at their top level.
        std::string const bundle = "subsystems { s { " + system + " } }";
        EXPECT_FALSE(vq::testing::accepted<System>(system));
        EXPECT_FALSE(vq::testing::accepted<SystemBundle>(bundle));
        EXPECT_FALSE(vq::testing::accepted<TestSystems>(system + " ---"));
        EXPECT_FALSE(vq::testing::accepted<TestSystemBundles>(bundle + " ---"));
    }
}

// Random texts of every form, and the bundles of them, read alike with the session's sharing off.
TEST(RoundTrip, SeededRandomSystemsParseAlikeWithoutSharing) {
    // These are the seeds and depths of SeededRandomSystemsOfEveryForm, so a seed that fails in
    // both tests refers to the same text. Here the loop goes on after a failure, and the trace
    // names each seed concerned.
    for (unsigned seed = 1; seed <= 150; ++seed) {
        SCOPED_TRACE(seed);
        std::string const text = TextGenerator(seed).system(1 + seed % 4);
        EXPECT_TRUE(vq::testing::parses_alike_without_sharing<System>(text));
        EXPECT_TRUE(vq::testing::parses_alike_without_sharing<SystemBundle>("subsystems { s.t { " +
                                                                            text + " } }"));
    }
}

} // namespace
