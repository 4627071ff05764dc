#pragma once

#include <string>

namespace zvx {

// UTF-8 to UTF-16. Throws zvx::MessageException on invalid UTF-8: truncated sequences, stray
// continuation bytes, overlong forms, encoded surrogates and code points above U+10FFFF.
std::u16string utf8_to_utf16(std::string const& text);

// As utf8_to_utf16, but each invalid byte becomes U+FFFD; for texts that must never fail.
std::u16string utf8_to_utf16_replacing(std::string const& text);

// UTF-16 to UTF-8. An unpaired surrogate is written as its three-byte form, the only way to keep
// it; callers that must round-trip such texts escape them before calling.
std::string utf16_to_utf8(std::u16string const& text);

} // namespace zvx
