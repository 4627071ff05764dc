#pragma once

#include <boost/functional/hash.hpp>

#include <string>
#include <utility>

namespace lang {
namespace core {

// A quoted text, held decoded.
template <class S>
class BasicQuotedString {
public:
    BasicQuotedString() = default;
    explicit BasicQuotedString(S text)
        : mText(std::move(text)) {}

    S const& str() const noexcept { return mText; }
    void swap(BasicQuotedString& other) noexcept { mText.swap(other.mText); }

    friend bool operator==(BasicQuotedString const& a, BasicQuotedString const& b) {
        return a.mText == b.mText;
    }
    friend bool operator!=(BasicQuotedString const& a, BasicQuotedString const& b) {
        return !(a == b);
    }
    friend bool operator<(BasicQuotedString const& a, BasicQuotedString const& b) {
        return a.mText < b.mText;
    }
    friend std::size_t hash_value(BasicQuotedString const& q) {
        return boost::hash_range(q.mText.begin(), q.mText.end());
    }

private:
    S mText;
};

using QuotedString = BasicQuotedString<std::u16string>;

// Between the source form of a quoted text (the bytes between its double quotes) and its
// 16-bit text.
struct QuotedStringConversion {
    // Decodes UTF-8 and the escapes \" \\ \n \r \t and \uXXXX; any other backslash stays as it
    // is. Throws zvx::MessageException on invalid UTF-8.
    static std::u16string deserialize(std::string const& source);
    // The inverse: a source form that reads back, between double quotes, as exactly text.
    static std::string serialize(std::u16string const& text);
};

} // namespace core
} // namespace lang
