/*
 * Turns text into a MessageId only once its form has been checked. Both MessageIdCheck overloads
 * lead to check(), the UTF-16 one by way of UTF-8, and check() either throws or builds the id
 * through MessageIdAccess, the friend that reaches the private constructor.
 */
#include <zvx/MessageId.hpp>

#include <zvx/CharClass.hpp>

#include <zvx/MessageException.hpp>
#include <zvx/Utf.hpp>

#include <ostream>

namespace zvx {

struct MessageIdAccess {
    static MessageId make(std::string const& text) { return MessageId(TableString(text)); }
};

namespace {

// Empty, or identifiers joined by single colons.
bool is_message_id(std::string const& text) {
    if (text.empty())
        return true;
    // Set at the start and after each colon, where only a letter may follow: "a:1" fails at the 1,
    // "a::b" at the second colon.
    bool atIdentifierStart = true;
    for (char const c : text) {
        if (atIdentifierStart) {
            if (!is_ascii_letter(c))
                return false;
            atIdentifierStart = false;
        } else if (c == ':') {
            atIdentifierStart = true;
        } else if (!is_identifier_char(c)) {
            return false;
        }
    }
    // Still set after a trailing colon, so "a:" is refused.
    return !atIdentifierStart;
}

MessageId check(std::string const& text) {
    if (!is_message_id(text))
        throw MessageException("zvx:InvalidMessageId",
                               "\"" + printable_text(text) + "\" is not a valid message identifier",
                               {text});
    return MessageIdAccess::make(text);
}

} // namespace

std::ostream& operator<<(std::ostream& out, MessageId const& id) {
    return out << id.str();
}

namespace detail {

MessageId MessageIdCheck::operator()(char const* text, unsigned long size) const {
    return check(std::string(text, size));
}

MessageId MessageIdCheck::operator()(char16_t const* text, unsigned long size) const {
    return check(utf16_to_utf8(std::u16string(text, size)));
}

} // namespace detail
} // namespace zvx
