/*
 * Checks numeric and range value types, the exception classes, and conversions between UTF-8,
 * UTF-16 and printable text. Compile-time assertions fix how the exception classes relate, which
 * decides the handlers that can catch them, and the tests then check their contents at run time.
 * sample_exception supplies a MessageException with two objects and one cause to several of these
 * tests. Invalid UTF-8 is handled in three ways: utf8_to_utf16 throws, utf8_to_utf16_replacing
 * substitutes a character, and printable_text escapes the bytes.
 */
#include <zvx/BadGet.hpp>
#include <zvx/LineColumnRange.hpp>
#include <zvx/MessageException.hpp>
#include <zvx/Positive.hpp>
#include <zvx/Utf.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using zvx::MessageException;
using NonPositive = zvx::Positive<double>::NonPositiveValueFound;

// An ambiguous std::exception base would make the conversion ill-formed.
static_assert(std::is_convertible_v<MessageException*, std::exception*>);
// is_base_of also sees private and ambiguous bases, so this rules out every form of inheritance,
// and a handler for std::logic_error cannot catch a MessageException.
static_assert(!std::is_base_of_v<std::logic_error, MessageException>);
// The pointer conversion needs a public, unambiguous base, which is also what a handler for
// std::logic_error needs.
static_assert(std::is_convertible_v<NonPositive*, std::logic_error*>);
static_assert(!std::is_base_of_v<MessageException, NonPositive>);
static_assert(std::is_convertible_v<zvx::BadGet*, std::logic_error*>);
static_assert(!std::is_base_of_v<MessageException, zvx::BadGet>);

TEST(Positive, RefusesEveryNumberThatIsNotGreaterThanZero) {
    double const inf = std::numeric_limits<double>::infinity();
    // Every comparison with NaN is false, so a test for value <= 0 would let it through; the check
    // has to require value > 0. The last value is the negative normal number closest to zero.
    for (double value :
         {0.0, -0.0, -1.0, -inf, std::nan(""), -std::numeric_limits<double>::min()}) {
        SCOPED_TRACE(value);
        try {
            zvx::Positive<double> const positive(value);
            ADD_FAILURE() << "accepted " << positive.value();
        } catch (std::logic_error const& e) {
            // The handler catches by the base class, so the cast confirms which exception was
            // actually thrown.
            EXPECT_NE(dynamic_cast<NonPositive const*>(&e), nullptr);
            EXPECT_STREQ(e.what(), "non-positive value found where a positive value was expected.");
        }
    }
}

TEST(Positive, KeepsEveryNumberGreaterThanZero) {
    // The range starts at the smallest subnormal number and includes infinity, as the only
    // requirement is being greater than zero.
    for (double value : {std::numeric_limits<double>::denorm_min(), 1e-300, 2.5,
                         std::numeric_limits<double>::infinity()})
        EXPECT_EQ(zvx::Positive<double>(value).value(), value);
    // Zero would break the rule the type keeps, so the default value is 1.
    EXPECT_EQ(zvx::Positive<double>().value(), 1.0);
}

TEST(BadGet, IsALogicErrorNamingTheRequestedType) {
    try {
        throw zvx::BadGet("Constant");
    } catch (std::exception const& e) {
        EXPECT_NE(dynamic_cast<std::logic_error const*>(&e), nullptr);
        EXPECT_EQ(dynamic_cast<MessageException const*>(&e), nullptr);
        EXPECT_NE(std::string(e.what()).find("Constant"), std::string::npos);
    }
}

// The cause is itself a MessageException with a different id, so the tests can tell the two apart.
MessageException sample_exception() {
    auto cause = std::make_shared<MessageException const>("zvx:Cause", "the cause");
    return MessageException("zvx:Sample", "sample message", {"one", "two"}, {cause});
}

TEST(MessageException, IsCaughtAsAStdException) {
    try {
        throw sample_exception();
    } catch (std::exception const& e) {
        EXPECT_STREQ(e.what(), "sample message");
        EXPECT_EQ(dynamic_cast<std::logic_error const*>(&e), nullptr);
    }
}

TEST(MessageException, HoldsItsIdObjectsAndCauses) {
    MessageException const e = sample_exception();
    EXPECT_EQ(e.id(), "zvx:Sample");
    ASSERT_EQ(e.numObjects(), 2u);
    EXPECT_EQ(e.object(1), "two");
    ASSERT_EQ(e.numCauses(), 1u);
    EXPECT_EQ(e.cause(0).id(), "zvx:Cause");
    // An index equal to the count is already out of range and must throw, not read past the end.
    EXPECT_THROW(e.object(2), std::out_of_range);
    EXPECT_THROW(e.cause(1), std::out_of_range);
    std::string message;
    e.message_(message);
    EXPECT_EQ(message, "sample message");
}

TEST(MessageException, CloneKeepsEverything) {
    MessageException const e = sample_exception();
    // The caller owns the object clone returns, so the unique_ptr takes charge of deleting it.
    std::unique_ptr<MessageException const> const clone(e.clone());
    EXPECT_EQ(clone->id(), e.id());
    EXPECT_STREQ(clone->what(), e.what());
    EXPECT_EQ(clone->numObjects(), e.numObjects());
    EXPECT_EQ(clone->numCauses(), e.numCauses());
}

TEST(MessageException, The16BitMessageNeverFails) {
    std::u16string message;
    MessageException("zvx:Bytes", "caf\xC3\xA9 \xFF").message_(message);
    // The bytes C3 A9 decode to U+00E9, while FF never occurs in valid UTF-8 and becomes the
    // replacement character U+FFFD. Building an error message must not itself throw.
    EXPECT_EQ(message, u"caf\u00E9 \uFFFD");
}

TEST(LineColumnRange, OrdersByStartThenEnd) {
    using R = zvx::LineColumnRange;
    struct Case {
        R a;
        R b;
        int expected;
    };
    // After the equal pair, each row first differs one field later than the row before. The zeros
    // behind the deciding field would reverse the result if later fields were allowed to count.
    std::vector<Case> const cases = {
        {{1, 2, 3, 4}, {1, 2, 3, 4}, 0},  {{1, 2, 3, 4}, {2, 0, 0, 0}, -1},
        {{1, 2, 3, 4}, {1, 3, 0, 0}, -1}, {{1, 2, 3, 4}, {1, 2, 4, 0}, -1},
        {{1, 2, 3, 5}, {1, 2, 3, 4}, 1},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(zvx::compare(c.a, c.b), c.expected);
        // Exchanging the arguments must flip the sign, so each row also covers the opposite order.
        EXPECT_EQ(zvx::compare(c.b, c.a), -c.expected);
        EXPECT_EQ(c.a == c.b, c.expected == 0);
    }
}

TEST(LineColumnRange, IsStoredAsGivenAndSwaps) {
    // The second position lies before the first, and the type keeps the values without reordering
    // them.
    zvx::LineColumnRange backwards{9, 9, 1, 1};
    zvx::LineColumnRange other{1, 2, 3, 4};
    zvx::swap(backwards, other);
    EXPECT_EQ(other, (zvx::LineColumnRange{9, 9, 1, 1}));
    EXPECT_EQ(backwards, (zvx::LineColumnRange{1, 2, 3, 4}));
}

TEST(Utf8ToUtf16, DecodesEveryLengthOfSequence) {
    // The four characters take 1, 2, 3 and 4 bytes. The last lies above U+FFFF and becomes two
    // 16-bit units.
    EXPECT_EQ(zvx::utf8_to_utf16("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"),
              u"a\u00E9\u20AC\U0001F600");
    EXPECT_EQ(zvx::utf8_to_utf16(std::string("\0\x7F", 2)), std::u16string(u"\0\x7F", 2));
    EXPECT_EQ(zvx::utf8_to_utf16("\xF4\x8F\xBF\xBF"), u"\U0010FFFF");
    // These are the code points just below and just above the surrogate range, which UTF-8 may not
    // encode.
    EXPECT_EQ(zvx::utf8_to_utf16("\xED\x9F\xBF\xEE\x80\x80"), u"\uD7FF\uE000");
}

TEST(Utf8ToUtf16, RefusesInvalidUtf8) {
    struct Case {
        char const* name;
        std::string bytes;
    };
    std::vector<Case> const cases = {
        {"truncated two-byte", "a\xC3"},
        {"truncated four-byte", "\xF0\x9F\x98"},
        {"truncated before ASCII", "\xE2\x82z"},
        {"stray continuation", "a\x80"},
        {"overlong two-byte", "\xC0\xAF"},
        {"overlong three-byte", "\xE0\x80\xAF"},
        {"overlong four-byte", "\xF0\x80\x80\xAF"},
        {"encoded high surrogate", "\xED\xA0\x80"},
        {"encoded low surrogate", "\xED\xBF\xBF"},
        {"above U+10FFFF", "\xF4\x90\x80\x80"},
        {"five-byte lead", "\xF8\x88\x80\x80\x80"},
        {"byte FF", "\xFF"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(zvx::utf8_to_utf16(c.bytes), MessageException);
        // The replacing form accepts the same bytes and marks the damage with at least one U+FFFD.
        EXPECT_NE(zvx::utf8_to_utf16_replacing(c.bytes).find(u'\uFFFD'), std::u16string::npos);
    }
}

TEST(PrintableText, EscapesEveryByteThatIsNotPrintableText) {
    struct Case {
        std::string bytes;
        std::string shown;
    };
    // Backslashes in the input are doubled, so a literal \x41 in the text cannot be confused with
    // an escaped byte. U+00A0 is the first code point after the C1 controls and therefore stays as
    // it is.
    std::vector<Case> const cases = {
        {"plain text, \"quoted\" ~", "plain text, \"quoted\" ~"},
        {"a\nb\tc\rd", "a\\nb\\tc\\rd"},
        {"back\\slash \\x41", "back\\\\slash \\\\x41"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"\x01\x1B[31m\x7F", "\\x01\\x1B[31m\\x7F"},
        // Valid UTF-8 stays, except for the C1 control characters.
        {"\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", "\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},
        {"\xC2\x85\xC2\x9B\xC2\xA0", "\\xC2\\x85\\xC2\\x9B\xC2\xA0"},
        // Each byte of an invalid sequence is escaped on its own; what follows it is read afresh.
        {"a\x80", "a\\x80"},
        {"\xE2\x82z", "\\xE2\\x82z"},
        {"\xC0\xAF\xED\xA0\x80\xFF", "\\xC0\\xAF\\xED\\xA0\\x80\\xFF"},
        {"\xF0\x9F\x98", "\\xF0\\x9F\\x98"},
        {"", ""},
    };
    for (Case const& c : cases) {
        // Prints the bytes in escaped form, since some cases hold NUL or invalid UTF-8.
        SCOPED_TRACE(::testing::PrintToString(c.bytes));
        EXPECT_EQ(zvx::printable_text(c.bytes), c.shown);
    }
}

TEST(Utf8ToUtf16, TheMessageQuotesTheTextAsPrintableText) {
    std::string const bytes("x\0\n\xFF", 4);
    try {
        zvx::utf8_to_utf16(bytes);
        FAIL() << "accepted";
    } catch (MessageException const& e) {
        // Byte positions count from 0, so the fourth byte is reported as 3. The NUL counts as one
        // byte even though it is shown as four characters.
        EXPECT_STREQ(e.what(), "invalid UTF-8 at byte 3 of \"x\\x00\\n\\xFF\"");
        ASSERT_EQ(e.numObjects(), 1u);
        EXPECT_EQ(e.object(0), bytes);
    }
}

TEST(Utf16ToUtf8, EncodesPairsAsOneCodePoint) {
    // U+1F600 is stored as the surrogates D83D and DE00. They must be joined into one 4-byte
    // sequence; encoding each alone would give two 3-byte sequences that are not valid UTF-8.
    EXPECT_EQ(zvx::utf16_to_utf8(u"a\u00E9\u20AC\U0001F600"),
              "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
}

} // namespace
