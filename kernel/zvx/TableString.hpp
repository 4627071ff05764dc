#pragma once

#include <cstddef>
#include <string>

namespace zvx {

template <class Char>
class BasicTableString;

// An immutable text with its hash computed once. Held by value: identifiers are short, and the
// standard string keeps short texts in place, so making and copying one allocates nothing.
template <>
class BasicTableString<char> {
public:
    BasicTableString() noexcept = default;
    BasicTableString(char const* text, std::size_t size);
    explicit BasicTableString(std::string const& text)
        : BasicTableString(text.data(), text.size()) {}

    std::size_t size() const noexcept { return mText.size(); }
    std::size_t hash() const noexcept { return mHash; }
    char const* data() const noexcept { return mText.data(); }
    std::string const& str() const noexcept { return mText; }
    operator std::string() const { return str(); }
    // Zero when equal, negative when this text sorts first, positive otherwise.
    int compare_(BasicTableString const& other) const noexcept;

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
    std::size_t mHash = 0;
};

using TableString = BasicTableString<char>;

} // namespace zvx
