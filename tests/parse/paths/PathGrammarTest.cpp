/*
 * Checks the grammars for paths and their parts, mostly by tables. A row holds a text, the value
 * expected from it or none where the text must not match, and the text that must be left unread.
 * The grammars share one behaviour the rows probe again and again: an optional part that does not
 * match completely is given back whole, and the shorter match before it stands. The tests after
 * the tables cover what depends on the whole path: equal keys and hashes, exceptions from a name's
 * conversion, and reading printed paths back.
 */
#include "PathTestSupport.hpp"

#include <vq/expr/parse/impl/ContainerPathGrammar.hpp>
#include <vq/expr/parse/impl/PathElementIndexGrammar.hpp>
#include <vq/expr/parse/impl/PathElementNameGrammar.hpp>
#include <vq/expr/parse/impl/ValuePathGrammar.hpp>
#include <vq/expr/parse/impl/ValueTailGrammar.hpp>

#include <zvx/MessageException.hpp>

#include <boost/optional.hpp>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace vq::testing;
using lang::core::ContainerPath;
using lang::core::PathElementIndex;
using lang::core::PathElementName;
using lang::core::ValuePath;
using lang::core::ValueTail;
using vq::parse::Iterator;

// The largest 64-bit number and the one after it, as text: the first must be read exactly, and the
// second must be refused instead of wrapping round to 0.
std::string const kMax64 = "18446744073709551615";
std::string const kOver64 = "18446744073709551616";
unsigned long const kMax64Value = 18446744073709551615ul;

// The place of an oversized number decides the outcome. As third number it ends the list before
// its comma, so 1,2 is the result and the comma is left over. As first or second it leaves fewer
// than the two numbers an index needs, and nothing matches.
TEST(PathElementIndexGrammar, NeedsTwoOrMoreNumbers) {
    vq::core::PathElementIndexGrammar<Iterator> const grammar;
    std::vector<Case<PathElementIndex>> const cases = {
        {"1,2", at(1, {2}), ""},
        {" 1 ,\n2 , 3 ", at(1, {2, 3}), ""},
        {"0,1,2,3,4,5,6", at(0, {1, 2, 3, 4, 5, 6}), ""},
        {kMax64 + "," + kMax64, at(kMax64Value, {kMax64Value}), ""},
        {"1,2,", at(1, {2}), ","},
        {"1,2," + kOver64, at(1, {2}), "," + kOver64},
        {"7", boost::none, ""},
        {"1,,2", boost::none, ""},
        {"-1,2", boost::none, ""},
        {kOver64 + ",1", boost::none, ""},
        {"1," + kOver64, boost::none, ""},
        {"", boost::none, ""},
    };
    expect_cases(grammar, cases, at(9, {9, 9}));
}

// Quoted text is UTF-8 in the input and UTF-16 in the name: the two bytes C3 A9 become the one
// character U+00E9. Dots, parentheses and braces inside the quotes belong to the name. An
// identifier has to begin with a letter, so 1a and _a do not match.
TEST(PathElementNameGrammar, QuotedTextOrIdentifier) {
    vq::core::PathElementNameGrammar<Iterator> const grammar;
    std::vector<Case<PathElementName>> const cases = {
        {"abc_1.x", id("abc_1"), ".x"}, {"  \"a.b(1,2){3,4}\" x", quoted(u"a.b(1,2){3,4}"), "x"},
        {"\"\"", quoted(u""), ""},      {"\"caf\xC3\xA9\"", quoted(u"caf\u00e9"), ""},
        {"1a", boost::none, ""},        {"_a", boost::none, ""},
        {"\"open", boost::none, ""},
    };
    expect_cases(grammar, cases, id("sentinel"));
    // An identifier and a quoted text of the same letters are different names.
    EXPECT_NE(id("a"), quoted(u"a"));
}

// The braces are taken completely or not at all. In b{1,2 both numbers are read before the missing
// brace is noticed, and the tail must still come out without an index, with {1,2 left over.
TEST(ValueTailGrammar, IndexOnlyInBraces) {
    vq::core::ValueTailGrammar<Iterator> const grammar;
    std::vector<Case<ValueTail>> const cases = {
        {"b{3,4}", tail(id("b"), at(3, {4})), ""},
        {"b { 3 , 4 , 5 } ", tail(id("b"), at(3, {4, 5})), ""},
        {"b", tail(id("b")), ""},
        {"b{3}", tail(id("b")), "{3}"},
        {"b(1,2)", tail(id("b")), "(1,2)"},
        {"b{1,2", tail(id("b")), "{1,2"},
        {"b{1," + kOver64 + "}", tail(id("b")), "{1," + kOver64 + "}"},
        {"\"q.r\"{0,1}", tail(quoted(u"q.r"), at(0, {1})), ""},
        {"{1,2}", boost::none, ""},
    };
    expect_cases(grammar, cases, tail(id("sentinel"), at(9, {9})));
}

// A container path may be empty, so no row expects a failure: for 1a the result is the empty path
// and the whole text is left. A dot is taken only together with a name after it, which is why a.
// leaves its dot behind.
TEST(ContainerPathGrammar, EveryDottedNameIsAnElement) {
    vq::core::ContainerPathGrammar<Iterator> const grammar;
    std::vector<Case<ContainerPath>> const cases = {
        {"a.b", container({element(id("a")), element(id("b"))}), ""},
        {"a(1,2,3)", container({element(id("a"), at(1, {2, 3}))}), ""},
        {"a . b ( 1 , 2 )", container({element(id("a")), element(id("b"), at(1, {2}))}), ""},
        {"a\n.\tb(1,2).c",
         container({element(id("a")), element(id("b"), at(1, {2})), element(id("c"))}), ""},
        {"\"x.y\".z", container({element(quoted(u"x.y")), element(id("z"))}), ""},
        // One number is no element index: the parenthesis is left to what follows.
        {"a(3)", container({element(id("a"))}), "(3)"},
        {"a(1,2", container({element(id("a"))}), "(1,2"},
        {"a(1," + kOver64 + ")", container({element(id("a"))}), "(1," + kOver64 + ")"},
        {"a(" + kMax64 + "," + kMax64 + ")",
         container({element(id("a"), at(kMax64Value, {kMax64Value}))}), ""},
        // Braces belong to value tails.
        {"a{1,2}.b", container({element(id("a"))}), "{1,2}.b"},
        {"a.", container({element(id("a"))}), "."},
        {"a..b", container({element(id("a"))}), "..b"},
        {"a.1", container({element(id("a"))}), ".1"},
        {"a. >", container({element(id("a"))}), ". >"},
        {"", container({}), ""},
        {"   ", container({}), ""},
        {"1a", container({}), "1a"},
        {">", container({}), ">"},
    };
    expect_cases(grammar, cases, container({element(id("sentinel"))}));
}

// A name with its optional parentheses is a container element only if a dot and another name
// follow; otherwise the name is the tail. In a.b.c this makes a and b elements and c the tail. In
// a(1,2).1 no name follows the dot, so a becomes the tail and loses the index already seen,
// leaving (1,2).1.
TEST(ValuePathGrammar, LastNameIsTheTail) {
    lang::core::ValuePathGrammar<Iterator> const grammar;
    std::vector<Case<ValuePath>> const cases = {
        {"a.b", value({element(id("a"))}, tail(id("b"))), ""},
        {"a", value({}, tail(id("a"))), ""},
        {"a.b.c", value({element(id("a")), element(id("b"))}, tail(id("c"))), ""},
        {"a(1,2).b{3,4}", value({element(id("a"), at(1, {2}))}, tail(id("b"), at(3, {4}))), ""},
        {" a ( 1 , 2 ) . b { 3 , 4 } ",
         value({element(id("a"), at(1, {2}))}, tail(id("b"), at(3, {4}))), ""},
        {"a\n.\r\nb\t.c", value({element(id("a")), element(id("b"))}, tail(id("c"))), ""},
        {"a(1,2).b(3,4).c",
         value({element(id("a"), at(1, {2})), element(id("b"), at(3, {4}))}, tail(id("c"))), ""},
        // A tail never carries parentheses: they are left to what follows.
        {"a.b(1,2)", value({element(id("a"))}, tail(id("b"))), "(1,2)"},
        {"a . b ( 1 , 2 )", value({element(id("a"))}, tail(id("b"))), "( 1 , 2 )"},
        {"a(1,2)", value({}, tail(id("a"))), "(1,2)"},
        {"a(1,2).1", value({}, tail(id("a"))), "(1,2).1"},
        // A name with braces is the tail; a following dot ends the path.
        {"a{1,2}.b", value({}, tail(id("a"), at(1, {2}))), ".b"},
        {"a.b{1,2}.c", value({element(id("a"))}, tail(id("b"), at(1, {2}))), ".c"},
        {"a{3}", value({}, tail(id("a"))), "{3}"},
        // The look-ahead needs a name after the dot.
        {"a.1", value({}, tail(id("a"))), ".1"},
        {"a..b", value({}, tail(id("a"))), "..b"},
        {"a.b.", value({element(id("a"))}, tail(id("b"))), "."},
        {"a(3).b", value({}, tail(id("a"))), "(3).b"},
        {"a(1," + kOver64 + ").b", value({}, tail(id("a"))), "(1," + kOver64 + ").b"},
        {"a(" + kMax64 + ",1).b", value({element(id("a"), at(kMax64Value, {1}))}, tail(id("b"))),
         ""},
        // Quoted names hold dots, parentheses and braces.
        {"\"x.y\".z", value({element(quoted(u"x.y"))}, tail(id("z"))), ""},
        {"a.\"q(1,2){3,4}\"", value({element(id("a"))}, tail(quoted(u"q(1,2){3,4}"))), ""},
        {"\"a\".\"b\"{0,1}", value({element(quoted(u"a"))}, tail(quoted(u"b"), at(0, {1}))), ""},
        {"x\xC3\xA9", value({}, tail(id("x"))), "\xC3\xA9"},
        {"", boost::none, ""},
        {"  ", boost::none, ""},
        {"1a", boost::none, ""},
        {".a", boost::none, ""},
        {"(1,2)", boost::none, ""},
    };
    expect_cases(grammar, cases, value({element(id("old"))}, tail(id("sentinel"))));
}

TEST(ValuePathGrammar, ContainerAndValuePathReadTheSameTextDifferently) {
    vq::core::ContainerPathGrammar<Iterator> const containerGrammar;
    lang::core::ValuePathGrammar<Iterator> const valueGrammar;
    ContainerPath asContainer;
    ValuePath asValue;
    // Both grammars accept the complete text, so the text itself does not tell which kind of path
    // is meant; the grammar chosen by the caller does.
    ASSERT_TRUE(parse_whole(containerGrammar, "a.b", asContainer));
    ASSERT_TRUE(parse_whole(valueGrammar, "a.b", asValue));
    EXPECT_EQ(asContainer, container({element(id("a")), element(id("b"))}));
    EXPECT_EQ(asValue.container(), container({element(id("a"))}));
    EXPECT_EQ(asValue.tail(), tail(id("b")));
}

TEST(ValuePathGrammar, EqualTextsGiveEqualKeysAndHashes) {
    lang::core::ValuePathGrammar<Iterator> const grammar;
    std::vector<std::string> const texts = {"a.b(1,2).c{3,4}", " a . b ( 1 , 2 ) . c { 3 , 4 } "};
    std::vector<ValuePath> parsed(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i)
        ASSERT_TRUE(parse_whole(grammar, texts[i], parsed[i])) << texts[i];
    // Maps keyed by paths find a repeat through hash and equality, so texts that differ in spacing
    // alone have to agree in both.
    EXPECT_EQ(parsed[0], parsed[1]);
    EXPECT_EQ(hash_value(parsed[0]), hash_value(parsed[1]));

    // These differ from the first path in one respect each: no element index, no tail index, a
    // quoted first name, a missing first element, and one more dimension. Hashes are not compared,
    // since different paths may share one.
    std::vector<std::string> const others = {"a.b.c{3,4}", "a.b(1,2).c", "\"a\".b(1,2).c{3,4}",
                                             "b(1,2).c{3,4}", "a.b(1,2,1).c{3,4}"};
    for (std::string const& text : others) {
        ValuePath other;
        ASSERT_TRUE(parse_whole(grammar, text, other)) << text;
        EXPECT_NE(other, parsed[0]) << text;
    }
}

// The conversions of a name run wherever it is matched, also inside the look-ahead; their
// exceptions leave the parse and the target keeps its value.
TEST(ValuePathGrammar, ConversionExceptionsLeaveTheLookAhead) {
    lang::core::ValuePathGrammar<Iterator> const valueGrammar;
    vq::core::ContainerPathGrammar<Iterator> const containerGrammar;
    // A quoted name holding the lone byte C3, which opens a two-byte UTF-8 sequence whose second
    // byte is missing, so its conversion throws.
    std::string const badName = "\"\xC3\"";
    ValuePath const sentinel = value({}, tail(id("sentinel")));
    // Were the look-ahead to swallow the exception, b would be the tail and (1,2) left over.
    for (std::string const& text : {"a.b(1,2)." + badName, "a." + badName, badName}) {
        // The bad name stands after an indexed element, after a plain one and on its own, so it is
        // met in the look-ahead as well as at the start of a path.
        SCOPED_TRACE(text);
        ValuePath target = sentinel;
        EXPECT_THROW(parse_prefix(valueGrammar, text, target), zvx::MessageException);
        EXPECT_EQ(target, sentinel);
    }
    ContainerPath path = container({element(id("sentinel"))});
    EXPECT_THROW(parse_prefix(containerGrammar, "a." + badName, path), zvx::MessageException);
    // a was read before the exception came, yet the target must not hold that half-read path.
    EXPECT_EQ(path, container({element(id("sentinel"))}));
}

TEST(ValuePathGrammar, PrintedPathsReadBack) {
    lang::core::ValuePathGrammar<Iterator> const grammar;
    // The last text is a name that contains a quotation mark. The printer has to escape it again,
    // or the second reading would end the name too early.
    for (std::string const text : {"a", "a.b", "a(1,2).\"x.y\".c{3,4,5}", "\"q\\\"\"{0,1}"}) {
        SCOPED_TRACE(text);
        ValuePath first;
        ASSERT_TRUE(parse_whole(grammar, text, first));
        std::ostringstream printed;
        printed << first;
        ValuePath second;
        ASSERT_TRUE(parse_whole(grammar, printed.str(), second)) << printed.str();
        // The paths are compared and not the texts, because the printer may choose another
        // spelling for the same path.
        EXPECT_EQ(first, second);
    }
}

} // namespace
