#pragma once

namespace zvx {

// The byte classes of identifiers; bytes of 0x80 and above belong to none of them.
constexpr bool is_ascii_letter(char c) noexcept {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
constexpr bool is_ascii_digit(char c) noexcept {
    return c >= '0' && c <= '9';
}
// A byte that may follow the first letter of an identifier.
constexpr bool is_identifier_char(char c) noexcept {
    return is_ascii_letter(c) || is_ascii_digit(c) || c == '_';
}

} // namespace zvx
