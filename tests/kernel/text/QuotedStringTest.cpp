/*
 * Conversion between UTF-16 text and the escaped UTF-8 held between double quotes is tested in
 * both directions. Tables fix single results for deserialize and serialize. The round-trip tests
 * then pass serialized text through a small model of the grammar's scan, restore the escaped
 * quotes that the scan resolved, and deserialize the result. This shows that serialized text
 * survives the scan as well as the decoder.
 */
#include <lang/core/QuotedString.hpp>
#include <zvx/MessageException.hpp>

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using lang::core::QuotedStringConversion;

// Shows a 16-bit text as hex units, for failure messages.
std::string units(std::u16string const& text) {
    std::string out;
    for (char16_t c : text)
        out += std::to_string(static_cast<unsigned>(c)) + " ";
    return out;
}

struct Decoding {
    std::string source;
    std::u16string expected;
};

TEST(QuotedStringDeserialize, DecodesUtf8AndTheEscapes) {
    std::vector<Decoding> const cases = {
        {"", u""},
        {"plain text", u"plain text"},
        {R"(say \"hi\")", u"say \"hi\""},
        {R"(a\\b)", u"a\\b"},
        {R"(\n\r\t)", u"\n\r\t"},
        {R"(\u0041\u00e9\u20AC)", u"A\u00E9\u20AC"},
        {R"(\uD800)", std::u16string(1, char16_t(0xD800))},
        {R"(\uDC00\uD83D)", std::u16string{char16_t(0xDC00), char16_t(0xD83D)}},
        {R"(\uD83D\uDE00)", u"\U0001F600"},
        {R"(\u0000)", std::u16string(1, u'\0')},
        {R"(\u12345)", u"\u12345"},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", u"caf\u00E9 \u20AC \U0001F600"},
        {"line one\nline two\r\n\ttab", u"line one\nline two\r\n\ttab"},
        {std::string("nul\0byte", 8), std::u16string(u"nul\0byte", 8)},
        {R"(\\n)", u"\\n"},
        {R"(\\\")", u"\\\""},
        {R"(\\\\)", u"\\\\"},
    };
    for (Decoding const& c : cases)
        EXPECT_EQ(QuotedStringConversion::deserialize(c.source), c.expected) << c.source;
}

TEST(QuotedStringDeserialize, KeepsEveryOtherBackslashAsItStands) {
    std::vector<Decoding> const cases = {
        {R"(\q)", u"\\q"},           {R"(\U0041)", u"\\U0041"},
        {R"(\u12)", u"\\u12"},       {R"(\u12G4)", u"\\u12G4"},
        {R"(\u 123)", u"\\u 123"},   {R"(\u)", u"\\u"},
        {R"(a\)", u"a\\"},           {R"(\)", u"\\"},
        {"\\\xC3\xA9", u"\\\u00E9"}, {R"(\x41)", u"\\x41"},
        {R"(\'\0)", u"\\'\\0"},      {"\\\n", u"\\\n"},
        {R"(\u\u0041)", u"\\uA"},    {R"(\\u0041)", u"\\u0041"},
    };
    for (Decoding const& c : cases)
        EXPECT_EQ(QuotedStringConversion::deserialize(c.source), c.expected) << c.source;
}

TEST(QuotedStringDeserialize, InvalidUtf8Throws) {
    std::vector<std::string> const cases = {
        "\xC3",
        "a\xC3z",
        "\x80",
        "\xC0\xAF",
        "\xE0\x80\xAF",
        "\xED\xA0\x80",
        "\xED\xBF\xBF",
        "\xF4\x90\x80\x80",
        "\xFF",
        "\\\xC3",
        "\xC3\\n",
        "\\u00\xC3\xA9\xFF",
        "ok \\u0041 \xF0\x9F\x98",
    };
    for (std::string const& source : cases) {
        try {
            std::u16string const decoded = QuotedStringConversion::deserialize(source);
            ADD_FAILURE() << "decoded \"" << source << "\" as " << units(decoded);
        } catch (zvx::MessageException const& e) {
            // This must hold before object(0) is read, hence the assertion that stops the test.
            ASSERT_EQ(e.numObjects(), 1u);
            EXPECT_EQ(e.object(0), source) << "the exception names another text";
        }
    }
}

struct Encoding {
    std::u16string text;
    std::string expected;
};

TEST(QuotedStringSerialize, EscapesWhatTheQuotedFormCannotHoldAsItIs) {
    char16_t const high = 0xD800;
    char16_t const low = 0xDC00;
    std::vector<Encoding> const cases = {
        {u"", ""},
        {u"plain", "plain"},
        {u"say \"hi\"", R"(say \"hi\")"},
        {u"a\\b", R"(a\\b)"},
        {u"\\n", R"(\\n)"},
        {u"\\\"", R"(\\\")"},
        {u"ends with \\", R"(ends with \u005C)"},
        {u"\\\\", R"(\\\u005C)"},
        {u"\n\r\t", R"(\n\r\t)"},
        {std::u16string{u'\0', u'\x01', u'\x1F', u'\x7F'}, R"(\u0000\u0001\u001F\u007F)"},
        {u"caf\u00E9 \u20AC \U0001F600", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},
        {std::u16string{high}, R"(\uD800)"},
        {std::u16string{u'a', low}, R"(a\uDC00)"},
        {std::u16string{low, high}, R"(\uDC00\uD800)"},
        {std::u16string{high, high, low}, "\\uD800\xF0\x90\x80\x80"},
        {std::u16string{high, u'x'}, R"(\uD800x)"},
    };
    for (Encoding const& c : cases)
        EXPECT_EQ(QuotedStringConversion::serialize(c.text), c.expected) << units(c.text);
}

// The quoted-text scan of the grammar over source, which starts just after an opening double
// quote: a backslash followed by a double quote is an escaped quote, any other byte is ordinary,
// and the first unescaped double quote closes. Returns the parsed text and where the scan
// stopped, or nothing for an unterminated text.
struct Scanned {
    std::string text;
    std::size_t closingQuote = 0;
};
std::optional<Scanned> scan_quoted(std::string const& source) {
    Scanned scanned;
    for (std::size_t pos = 0; pos < source.size();) {
        // The scan doesn't pair backslashes: in \\" the first is ordinary and the second escapes
        // the quote. At the last byte compare sees only one character, so a final backslash falls
        // through to the ordinary case.
        if (source.compare(pos, 2, "\\\"") == 0) {
            scanned.text += '"';
            pos += 2;
        } else if (source[pos] == '"') {
            scanned.closingQuote = pos;
            return scanned;
        } else {
            scanned.text += source[pos++];
        }
    }
    return std::nullopt;
}

// What the grammar hands to deserialize: the parsed text with its escaped quotes restored.
std::string restore_escaped_quotes(std::string const& parsed) {
    std::string out;
    for (char c : parsed) {
        // An unescaped quote would have ended the scan, so each quote in the parsed text came from
        // an escaped one and gets its backslash back.
        if (c == '"')
            out += '\\';
        out += c;
    }
    return out;
}

// The 16-bit text read back from serialize(text) written between double quotes.
std::optional<std::u16string> read_back(std::u16string const& text) {
    std::string const serialized = QuotedStringConversion::serialize(text);
    // More text after the closing quote must not change where the scan stops.
    std::optional<Scanned> const scanned = scan_quoted(serialized + "\" \"tail\"");
    if (!scanned || scanned->closingQuote != serialized.size())
        return std::nullopt;
    return QuotedStringConversion::deserialize(restore_escaped_quotes(scanned->text));
}

TEST(QuotedStringSerialize, TablesReadBackThroughTheQuotedScan) {
    // Backslashes and quotes at the end, and texts that look like escapes themselves, are where
    // the scan and the decoder are most easily confused.
    std::vector<std::u16string> const texts = {
        u"",
        u"\\",
        u"\"",
        u"\\\"",
        u"\"\\",
        u"a\\",
        u"\\\\\\",
        u"\\n",
        u"\\u0041",
        u"\\u",
        u"\\uD800",
        u"\n",
        u"\\\n",
        u"\"\"",
        u"\U0001F600",
        std::u16string{char16_t(0xDBFF)},
        std::u16string{char16_t(0xDFFF), u'\\'},
    };
    for (std::u16string const& text : texts)
        EXPECT_EQ(read_back(text), text) << units(text);
}

TEST(QuotedStringSerialize, RandomTextsReadBackThroughTheQuotedScan) {
    // The small alphabet makes escapes, quotes and surrogates, alone or paired, meet often within
    // a few units. Letters and digits that occur in escapes are included so that a backslash is
    // often followed by something like u or n.
    std::u16string const alphabet = {u'\\',  u'"',   u'n',   u'u',    u'r',   u't',   u'0',
                                     u'A',   u'f',   u'9',   u'D',    u'x',   u' ',   u'\n',
                                     u'\r',  u'\t',  u'\0',  u'\x7F', 0x00E9, 0x20AC, 0xD800,
                                     0xDBFF, 0xDC00, 0xDFFF, 0xFFFD,  0xFFFF};
    std::mt19937 random(20240601);
    std::uniform_int_distribution<std::size_t> length(0, 12);
    // Both bounds of the distribution are inclusive, hence the - 1.
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    for (int round = 0; round < 20000; ++round) {
        std::u16string text(length(random), u'\0');
        for (char16_t& c : text)
            c = alphabet[pick(random)];
        ASSERT_EQ(read_back(text), text) << units(text);
    }
}

} // namespace
