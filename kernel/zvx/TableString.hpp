#pragma once

#include <cstddef>
#include <string>
#include <utility>

namespace zvx {

template <class Char>
class BasicTableString;

// An immutable text. Held by value: identifiers are short, and the standard string keeps short
// texts in place, so making and copying one allocates nothing. Its hash is not kept but made when
// asked: a model holds many texts (two identifiers or more a path), while the tables hash paths
// as whole texts and seldom one text by itself.
template <>
class BasicTableString<char> {
public:
    BasicTableString() noexcept = default;
    BasicTableString(char const* text, std::size_t size)
        : mText(text, size) {}
    explicit BasicTableString(std::string const& text)
        : mText(text) {}
    explicit BasicTableString(std::string&& text) noexcept
        : mText(std::move(text)) {}

    std::size_t size() const noexcept { return mText.size(); }
    // The keyed hash of the text (zvx/KeyedHash.hpp); 0 for the empty text.
    std::size_t hash() const noexcept;
    char const* data() const noexcept { return mText.data(); }
    std::string const& str() const noexcept { return mText; }
    operator std::string() const { return str(); }
    // Zero when equal, negative when this text sorts first, positive otherwise.
    int compare_(BasicTableString const& other) const noexcept {
        return mText.compare(other.mText);
    }

    friend bool operator==(BasicTableString const& a, BasicTableString const& b) noexcept {
        return a.compare_(b) == 0;
    }
    friend bool operator!=(BasicTableString const& a, BasicTableString const& b) noexcept {
        return !(a == b);
    }
    friend bool operator<(BasicTableString const& a, BasicTableString const& b) noexcept {
        return a.compare_(b) < 0;
    }

private:
    std::string mText;
};

using TableString = BasicTableString<char>;

} // namespace zvx
