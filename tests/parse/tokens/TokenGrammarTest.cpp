/*
 * Feeds tables of texts to the grammars for quoted strings, dotted identifier paths and origins,
 * and compares whether each text matched, the value read and the unread rest. Values are compared
 * only for texts that match, since a refused text promises nothing about them. Input that is well
 * formed for the scanner but cannot be converted is tested apart, because there an exception
 * leaves the parse instead of a plain mismatch.
 */
#include <support/GrammarHarness.hpp>

#include <vq/expr/parse/impl/OriginGrammar.hpp>
#include <vq/expr/parse/impl/QuotedStringGrammar.hpp>
#include <vq/expr/parse/impl/VxIdPathGrammar.hpp>

#include <zvx/MessageException.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vq::parse::Iterator;
using vq::testing::parse_prefix;

struct QuotedCase {
    std::string text;
    bool matches;
    std::u16string value; // when it matches
    std::string rest;     // when it matches
};

TEST(QuotedStringGrammar, ScansQuotesEscapesAndBytes) {
    vq::core::QuotedStringGrammar<Iterator> const grammar;
    // A backslash protects the quote after it even when another backslash comes before it: in the
    // text "a\\"b" the scan runs on to the quote after b, and the value is a, backslash, quote, b.
    // The explicit lengths 12 and 10 of the last case keep what follows the zero character, where
    // a constructor given just a pointer would stop.
    std::vector<QuotedCase> const cases = {
        {R"("")", true, u"", ""},
        {R"(  "a b"  x)", true, u"a b", "x"},
        {R"("a\"b")", true, u"a\"b", ""},
        // A double quote right after a backslash never closes the text.
        {R"("a\")", false, u"", ""},
        {R"("a\"")", true, u"a\"", ""},
        {R"("a\\"b")", true, u"a\\\"b", ""},
        {"\"line one\nline two\r\n\"", true, u"line one\nline two\r\n", ""},
        {"\"caf\xC3\xA9\"", true, u"caf\u00e9", ""},
        {"\"tab\\tnew\\nline\"", true, u"tab\tnew\nline", ""},
        {R"("unterminated)", false, u"", ""},
        {R"(x"")", false, u"", ""},
        {std::string("\"nul\0inside\"", 12), true, std::u16string(u"nul\0inside", 10), ""},
    };
    for (QuotedCase const& c : cases) {
        SCOPED_TRACE(c.text);
        lang::core::QuotedString value;
        auto const result = parse_prefix(grammar, c.text, value);
        ASSERT_EQ(result.matched, c.matches);
        if (c.matches) {
            EXPECT_EQ(value.str(), c.value);
            EXPECT_EQ(result.rest, c.rest);
        }
    }
}

TEST(QuotedStringGrammar, InvalidUtf8ThrowsTheConversionsException) {
    vq::core::QuotedStringGrammar<Iterator> const grammar;
    lang::core::QuotedString value;
    // The byte C3 announces a two-byte sequence, but the closing quote follows it, so the
    // conversion to UTF-16 has no valid character to produce.
    EXPECT_THROW(parse_prefix(grammar, "\"\xC3\"", value), zvx::MessageException);
}

struct PathCase {
    std::string text;
    std::vector<std::string> ids; // empty: no match
    std::string rest;
};

TEST(VxIdPathGrammar, ReadsDottedIdentifiers) {
    vq::core::VxIdPathGrammar<Iterator> const grammar;
    // A dot is taken only together with an identifier after it: "a.1" gives a and leaves ".1", dot
    // included. Blanks and line breaks around dots are skipped, and if and else count as plain
    // identifiers.
    std::vector<PathCase> const cases = {
        {"abc", {"abc"}, ""},
        {"abc_1-2", {"abc_1"}, "-2"},
        {"a . b\n.c", {"a", "b", "c"}, ""},
        {"a..b", {"a"}, "..b"},
        {"a.1", {"a"}, ".1"},
        {"if.else", {"if", "else"}, ""},
        {"x\xC3\xA9", {"x"}, "\xC3\xA9"},
        {"_a", {}, ""},
        {"1a", {}, ""},
        {"", {}, ""},
    };
    for (PathCase const& c : cases) {
        SCOPED_TRACE(c.text);
        zvx::BasicVxIdPath<1> path;
        auto const result = parse_prefix(grammar, c.text, path);
        ASSERT_EQ(result.matched, !c.ids.empty());
        if (!result.matched)
            continue;
        std::vector<std::string> ids;
        for (zvx::VxId const& id : path)
            ids.push_back(id.str());
        EXPECT_EQ(ids, c.ids);
        EXPECT_EQ(result.rest, c.rest);
    }
}

struct OriginCase {
    std::string text;
    bool matches;
    vq::core::Origin origin;
};

TEST(OriginGrammar, ReadsBothFormsAndKeepsMultiCharacterLiteralsWhole) {
    vq::core::OriginGrammar<Iterator> const grammar;
    vq::core::Origin const full(1, 2, 3, 4, 5, 6, 7);
    // Blanks may surround the numbers, but "[{", "},", "})}" and "{null}" must each stand
    // unbroken, which is why "[ {" and "}) }" are refused. The second group takes numbers up to
    // 18446744073709551615; one more is an ordinary mismatch, not an exception.
    std::vector<OriginCase> const cases = {
        {"{1,2,3,[{4,5},{6,7})}", true, full},
        {" { 1 , 2 ,\n3 , [{ 4 , 5 }, { 6 , 7 })}", true, full},
        {"{null}", true, vq::core::Origin()},
        {"{4294967295,0,0,[{18446744073709551615,0},{0,0})}", true,
         vq::core::Origin(4294967295u, 0, 0, 18446744073709551615ul, 0, 0, 0)},
        {"{1,2,3,[ {4,5},{6,7})}", false, {}},
        {"{1,2,3,[{4,5} ,{6,7})}", false, {}},
        {"{1,2,3,[{4,5},{6,7}) }", false, {}},
        {"{ null}", false, {}},
        {"{null }", false, {}},
        {"{1,2,3,[{4,5},{6,18446744073709551616})}", false, {}},
        {"{-1,2,3,[{4,5},{6,7})}", false, {}},
    };
    for (OriginCase const& c : cases) {
        SCOPED_TRACE(c.text);
        vq::core::Origin origin;
        auto const result = parse_prefix(grammar, c.text, origin);
        // A text that is read only in part counts as refused here, so the rest has to be empty as
        // well.
        EXPECT_EQ(result.matched && result.rest.empty(), c.matches);
        if (c.matches) {
            EXPECT_EQ(origin, c.origin);
        }
    }
}

TEST(OriginGrammar, RefusesAFirstNumberBeyond32BitsWithAnException) {
    vq::core::OriginGrammar<Iterator> const grammar;
    // 4294967296 is one above the largest 32-bit number; it stands first in one text and third in
    // the other.
    for (std::string const text :
         {"{4294967296,0,0,[{0,0},{0,0})}", "{0,0,4294967296,[{0,0},{0,0})}"}) {
        vq::core::Origin origin;
        try {
            parse_prefix(grammar, text, origin);
            // Reached only when the parse returns, whether it matched or not, as the exception
            // would have skipped it.
            ADD_FAILURE() << text << " was accepted";
        } catch (zvx::MessageException const& error) {
            EXPECT_NE(std::string(error.what()).find("4294967296"), std::string::npos);
        }
    }
}

} // namespace
