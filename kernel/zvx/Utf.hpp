#pragma once

#include <string>

namespace zvx {

// UTF-8 to UTF-16. Throws zvx::MessageException on invalid UTF-8: truncated sequences, stray
// continuation bytes, overlong forms, encoded surrogates and code points above U+10FFFF.
std::u16string utf8_to_utf16(std::string const& text);

// As utf8_to_utf16, but each invalid byte becomes U+FFFD; for texts that must never fail.
std::u16string utf8_to_utf16_replacing(std::string const& text);

// The bytes of a text as a message quotes them, so that a message is always printable UTF-8 text
// and is never cut at a NUL. Valid UTF-8 stays as it is, except for these escapes:
//   \n, \t and \r for a line feed, a tab and a carriage return;
//   \\ for a backslash, so that every backslash in the result begins an escape;
//   \xHH, two upper-case hexadecimal digits, for each other byte of a control character (0x00
//   to 0x1F, 0x7F, and the two bytes of each of U+0080 to U+009F) and for each byte that is not
//   part of a valid UTF-8 sequence.
// Every message that quotes an input text goes through this.
std::string printable_text(std::string const& text);

// UTF-16 to UTF-8. An unpaired surrogate is written as its three-byte form, the only way to keep
// it; callers that must round-trip such texts escape them before calling.
std::string utf16_to_utf8(std::u16string const& text);

} // namespace zvx
