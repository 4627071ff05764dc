#include <lang/core/QuotedString.hpp>

#include <zvx/Utf.hpp>

#include <cstddef>

namespace lang {
namespace core {
namespace {

constexpr std::size_t kHexDigitsOfUnitEscape = 4;

int hex_value(char16_t c) {
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// The unit of a \uXXXX escape whose hex digits start at text[pos], or -1 without four of them.
long unit_escape_value(std::u16string const& text, std::size_t pos) {
    if (text.size() - pos < kHexDigitsOfUnitEscape)
        return -1;
    long value = 0;
    for (std::size_t i = 0; i < kHexDigitsOfUnitEscape; ++i) {
        int const digit = hex_value(text[pos + i]);
        if (digit < 0)
            return -1;
        value = value * 16 + digit;
    }
    return value;
}

// The one-letter escapes, as (letter after the backslash, unit it stands for).
struct NamedEscape {
    char16_t letter;
    char16_t unit;
};
constexpr NamedEscape kNamedEscapes[] = {
    {u'"', u'"'}, {u'\\', u'\\'}, {u'n', u'\n'}, {u'r', u'\r'}, {u't', u'\t'}};

// The escape whose field equals value, or nullptr.
NamedEscape const* find_named_escape(char16_t NamedEscape::*field, char16_t value) {
    for (NamedEscape const& escape : kNamedEscapes)
        if (escape.*field == value)
            return &escape;
    return nullptr;
}

bool is_high_surrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
bool is_low_surrogate(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}
bool is_control(char16_t c) {
    return c < 0x20 || c == 0x7F;
}

void append_unit_escape(std::u16string& out, char16_t unit) {
    static char const digits[] = "0123456789ABCDEF";
    out += u"\\u";
    for (int shift = 12; shift >= 0; shift -= 4)
        out.push_back(static_cast<char16_t>(digits[(unit >> shift) & 0xF]));
}

} // namespace

// Escapes are ASCII and every ASCII byte is one 16-bit unit, so decoding the whole text first
// reports invalid UTF-8 against the whole text and leaves only the escapes to resolve.
std::u16string QuotedStringConversion::deserialize(std::string const& source) {
    std::u16string const decoded = zvx::utf8_to_utf16(source);
    std::u16string out;
    out.reserve(decoded.size());
    for (std::size_t pos = 0; pos < decoded.size(); ++pos) {
        char16_t const c = decoded[pos];
        if (c == u'\\' && pos + 1 < decoded.size()) {
            char16_t const letter = decoded[pos + 1];
            if (NamedEscape const* named = find_named_escape(&NamedEscape::letter, letter)) {
                out.push_back(named->unit);
                ++pos;
                continue;
            }
            if (letter == u'u') {
                if (long const unit = unit_escape_value(decoded, pos + 2); unit >= 0) {
                    out.push_back(static_cast<char16_t>(unit));
                    pos += 1 + kHexDigitsOfUnitEscape;
                    continue;
                }
            }
        }
        out.push_back(c);
    }
    return out;
}

// Unpaired surrogates have no UTF-8 form and control characters would break the printed line, so
// both become \uXXXX. A final backslash becomes \u005C: written as two backslashes, the second
// would escape the closing double quote.
std::string QuotedStringConversion::serialize(std::u16string const& text) {
    std::u16string escaped;
    escaped.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        char16_t const c = text[pos];
        bool const last = pos + 1 == text.size();
        if (c == u'\\' && last) {
            append_unit_escape(escaped, c);
        } else if (NamedEscape const* named = find_named_escape(&NamedEscape::unit, c)) {
            escaped.push_back(u'\\');
            escaped.push_back(named->letter);
        } else if (is_high_surrogate(c) && !last && is_low_surrogate(text[pos + 1])) {
            escaped.push_back(c);
            escaped.push_back(text[++pos]);
        } else if (is_high_surrogate(c) || is_low_surrogate(c) || is_control(c)) {
            append_unit_escape(escaped, c);
        } else {
            escaped.push_back(c);
        }
    }
    return zvx::utf16_to_utf8(escaped);
}

} // namespace core
} // namespace lang
