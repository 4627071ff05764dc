/*
 * Checks assertions, which are a condition followed by a block of asserts in braces. The texts go
 * through the expression rule and are compared in printed form, part by part, and with what the
 * separate rule for an asserts section makes of the same block. A malformed block makes the form
 * fall back to a path named "assert", whereas a message identifier that fails its check throws.
 */
#include "FormTestSupport.hpp"

#include <vq/expr/parse/impl/AssertsGrammar.hpp>

#include <zvx/MessageException.hpp>

namespace {

using vq::core::Expression;
using vq::testing::expect_forms;
using vq::testing::parse_expression;

// Takes the rule from inside the shared form grammar, so the section test runs the very object
// that the expression grammar holds and not a second instance.
vq::core::AssertsGrammar<vq::parse::Iterator> const& asserts_grammar() {
    return vq::testing::form_grammar().mPrimaryExpressionGrammar->mAssertsGrammar;
}

// Returns the asserts by value, because the parsed expression is a temporary that is gone when the
// function returns.
vq::core::Vector<vq::core::Assert> block_of(std::string const& assertion) {
    return parse_expression(assertion).get<vq::core::Assertion>().asserts();
}

// Asserts follow one another without a separator, so the tags end where no further "#" comes:
// after "#a # b" the text "z > 0" is the condition of the next assert.
TEST(AssertForms, AssertionsTakeABlockOfAsserts) {
    expect_forms({
        {"assert x {}", "assert x { }", ""},
        {"assert x { y error \"m:a\" \"text\" }", "assert x { y error \"m:a\" \"text\" }", ""},
        {"assert x { y error \"\" \"\" #a # b z > 0 info \"\" \"q\" }",
         "assert x { y error \"\" \"\" #a #b (z > 0) info \"\" \"q\" }", ""},
        // "{3}" extracts from x, so the block is still needed.
        {"assert x {3} {}", "assert x{3} { }", ""},
        {"assert x {3}", "assert", "x {3}"},
        // A "#" without an identifier ends the tags and the block then fails.
        {"assert x { y error \"\" \"\" # }", "assert", "x { y error \"\" \"\" # }"},
        {"assert x { y fatal \"\" \"\" }", "assert", "x { y fatal \"\" \"\" }"},
    });
}

TEST(AssertForms, AnAssertHoldsItsPartsInOrder) {
    // The length passed is fixed at 1, so this helper works for one-letter names only.
    auto const id = [](char const* text) { return zvx::detail::VxIdCheck()(text, 1); };
    vq::core::Vector<vq::core::Assert> const block =
        block_of("assert c { x warning \"solver:noConvergence\" \"m\\\"q\" #a #b #a }");
    ASSERT_EQ(block.size(), 1u);
    // The 20 is the length of the identifier text and must change with it. The escaped quote in
    // the message is expected as a plain one, and the repeated tag "a" is kept in its place.
    vq::core::Assert const expected(parse_expression("x"), lang::core::AssertType::Warning,
                                    zvx::detail::MessageIdCheck()("solver:noConvergence", 20),
                                    lang::core::QuotedString(u"m\"q"),
                                    zvx::SharedVector<zvx::VxId>{id("a"), id("b"), id("a")});
    EXPECT_EQ(block[0], expected);
    // Guards against an equality that holds for any two asserts.
    EXPECT_NE(block[0], vq::core::Assert());
}

TEST(AssertForms, MessageIdentifiersAreCheckedPlainTexts) {
    // The backslash does not escape the closing quote: the identifier is `a\`, which the test
    // refuses.
    std::string const text = "assert c { x error \"a\\\" \"m\" }";
    // Declared outside the call so that it can be looked at after the throw, when it must still be
    // the default expression.
    vq::core::Expression e;
    EXPECT_THROW(vq::testing::parse_prefix(vq::testing::form_grammar().mExpression, text, e),
                 zvx::MessageException);
    EXPECT_EQ(e, Expression());
    EXPECT_THROW(parse_expression("assert c { x error \"a::b\" \"m\" }"), zvx::MessageException);
}

TEST(AssertForms, TheAssertsSectionAndTheAssertionAcceptTheSameBlocks) {
    // In the last block "x{1}" is the condition of the second assert; its braces do not open a
    // block.
    for (std::string const block :
         {"{}", "{ x error \"\" \"\" }", "{ x error \"a:b\" \"m\" #t y info \"\" \"n\" }",
          "{ x error \"\" \"\"  x{1} warning \"\" \"\" }"}) {
        SCOPED_TRACE(block);
        vq::core::Vector<vq::core::Assert> section;
        ASSERT_TRUE(vq::testing::parse_whole(asserts_grammar().mAssert, block, section));
        EXPECT_EQ(section, block_of("assert c " + block));
    }
    for (std::string const block : {"{", "{ x error \"\" }", "{ x error \"\" \"\" # }"}) {
        SCOPED_TRACE(block);
        vq::core::Vector<vq::core::Assert> section;
        EXPECT_FALSE(vq::testing::parse_whole(asserts_grammar().mAssert, block, section));
        // The whole text has to be asked for here, since a prefix would match: "assert" alone is a
        // path.
        vq::core::Expression e;
        EXPECT_FALSE(vq::testing::parse_whole(vq::testing::form_grammar().mExpression,
                                              "assert c " + block, e));
    }
}

} // namespace
