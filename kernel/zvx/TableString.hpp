#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace zvx {

template <class Char>
class BasicTableString;

// An immutable shared text with its hash computed once. The empty text holds no storage.
template <>
class BasicTableString<char> {
public:
    BasicTableString() noexcept = default;
    BasicTableString(char const* text, std::size_t size);
    explicit BasicTableString(std::string const& text)
        : BasicTableString(text.data(), text.size()) {}

    std::size_t size() const noexcept { return mRep ? mRep->text.size() : 0; }
    std::size_t hash() const noexcept { return mRep ? mRep->hash : 0; }
    char const* data() const noexcept { return mRep ? mRep->text.data() : ""; }
    std::string const& str() const noexcept;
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
    struct Rep {
        std::string text;
        std::size_t hash;
    };
    std::shared_ptr<Rep const> mRep;
};

using TableString = BasicTableString<char>;

} // namespace zvx
