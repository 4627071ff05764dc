/*
 * Converts between UTF-8 and UTF-16 and escapes texts for messages. Everything that reads UTF-8
 * steps through it with one decoder, which reports an invalid byte and moves on by one, so that
 * the caller decides whether to throw, replace or escape it. The conversion back to UTF-8 works on
 * the UTF-16 units directly and joins surrogate pairs itself.
 */
#include <zvx/Utf.hpp>

#include <zvx/MessageException.hpp>

namespace zvx {
namespace {

// Lies above U+10FFFF, so no decoded code point can equal it.
constexpr char32_t kInvalid = 0xFFFFFFFF;

// Decodes one code point starting at text[pos]; advances pos past it. Returns kInvalid and
// advances by one byte when the bytes at pos are no valid UTF-8 sequence.
char32_t decode_one(std::string const& text, std::size_t& pos) {
    auto const byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char const lead = byte(pos);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    std::size_t length = 0;
    char32_t code = 0;
    // The smallest code point that needs the sequence's length; a smaller result is an overlong
    // form, such as C0 80 for 0.
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, minimum = 0x10000;
    } else {
        ++pos;
        return kInvalid;
    }
    // Must come before the loop below, which would otherwise read past the end of a truncated
    // sequence.
    if (pos + length > text.size()) {
        ++pos;
        return kInvalid;
    }
    for (std::size_t i = 1; i < length; ++i) {
        unsigned char const next = byte(pos + i);
        if ((next & 0xC0) != 0x80) {
            // Moves past the lead byte only, so that what follows is read afresh: in E2 41 42 the
            // lead is invalid, but 41 and 42 still decode as A and B.
            ++pos;
            return kInvalid;
        }
        // Each continuation byte adds six low bits: E2 82 AC gives 2, then 0x82, then 0x20AC.
        code = (code << 6) | (next & 0x3F);
    }
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        ++pos;
        return kInvalid;
    }
    pos += length;
    return code;
}

void append_utf16(std::u16string& out, char32_t code) {
    if (code < 0x10000) {
        out.push_back(static_cast<char16_t>(code));
    } else {
        // The 20 bits left after the subtraction are split ten and ten: U+1F600 leaves 0xF600,
        // which gives D83D and DE00.
        code -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
    }
}

// onInvalid gets the output so far and the offset of the invalid byte. It may append something or
// throw; if it returns, decoding goes on at the next byte.
template <class OnInvalid>
std::u16string decode(std::string const& text, OnInvalid onInvalid) {
    std::u16string out;
    // Enough for any result, since no UTF-8 sequence has fewer bytes than its UTF-16 form has
    // units.
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t const start = pos;
        char32_t const code = decode_one(text, pos);
        if (code == kInvalid)
            onInvalid(out, start);
        else
            append_utf16(out, code);
    }
    return out;
}

} // namespace

std::u16string utf8_to_utf16(std::string const& text) {
    return decode(text, [&](std::u16string&, std::size_t position) {
        // The message quotes the text escaped, while the argument list carries it unchanged.
        throw MessageException("zvx:InvalidUtf8",
                               "invalid UTF-8 at byte " + std::to_string(position) + " of \"" +
                                   printable_text(text) + "\"",
                               {text});
    });
}

std::u16string utf8_to_utf16_replacing(std::string const& text) {
    return decode(text, [](std::u16string& out, std::size_t) { out.push_back(u'\uFFFD'); });
}

std::string printable_text(std::string const& text) {
    static char const hexDigits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t const start = pos;
        char32_t const code = decode_one(text, pos);
        if (code == '\n') {
            out += "\\n";
        } else if (code == '\t') {
            out += "\\t";
        } else if (code == '\r') {
            out += "\\r";
        } else if (code == '\\') {
            out += "\\\\";
        } else if (code == kInvalid || code < 0x20 || (code >= 0x7F && code < 0xA0)) {
            // Escapes the bytes rather than the code point, so U+0085 becomes \xC2\x85. For an
            // invalid byte the range is that one byte.
            for (std::size_t i = start; i < pos; ++i) {
                unsigned char const byte = static_cast<unsigned char>(text[i]);
                out += "\\x";
                out += hexDigits[byte >> 4];
                out += hexDigits[byte & 0xF];
            }
        } else {
            out.append(text, start, pos - start);
        }
    }
    return out;
}

std::string utf16_to_utf8(std::u16string const& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        // Joins only a high surrogate directly followed by a low one: D83D DE00 gives 0x1F600. Any
        // other surrogate keeps its value and takes the three-byte branch below.
        if (code >= 0xD800 && code <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            code = 0x10000 + ((code - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        if (code < 0x80) {
            out.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (code >> 6)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (code >> 12)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (code >> 18)));
            out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }
    return out;
}

} // namespace zvx
