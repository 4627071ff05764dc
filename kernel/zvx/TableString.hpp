#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <utility>

namespace zvx {

template <class Char>
class BasicTableString;

// An immutable text with its keyed hash (zvx/KeyedHash.hpp), computed when first asked for and
// kept: a parse makes many texts it never hashes, such as those of alternatives it drops. Held by
// value: identifiers are short, and the standard string keeps short texts in place, so making and
// copying one allocates nothing.
template <>
class BasicTableString<char> {
public:
    BasicTableString() noexcept = default;
    BasicTableString(char const* text, std::size_t size)
        : mText(text, size) {}
    explicit BasicTableString(std::string const& text)
        : mText(text) {}
    BasicTableString(BasicTableString const& other)
        : mText(other.mText)
        , mHash(other.mHash.load(std::memory_order_relaxed)) {}
    BasicTableString(BasicTableString&& other) noexcept
        : mText(std::move(other.mText))
        , mHash(other.mHash.load(std::memory_order_relaxed)) {}
    BasicTableString& operator=(BasicTableString const& other) {
        mText = other.mText;
        mHash.store(other.mHash.load(std::memory_order_relaxed), std::memory_order_relaxed);
        return *this;
    }
    BasicTableString& operator=(BasicTableString&& other) noexcept {
        mText = std::move(other.mText);
        mHash.store(other.mHash.load(std::memory_order_relaxed), std::memory_order_relaxed);
        return *this;
    }

    std::size_t size() const noexcept { return mText.size(); }
    // The keyed hash of the text; 0 for the empty text.
    std::size_t hash() const noexcept {
        std::size_t const kept = mHash.load(std::memory_order_relaxed);
        return kept != 0 || mText.empty() ? kept : compute_hash();
    }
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
    std::size_t compute_hash() const noexcept;

    std::string mText;
    // 0 until computed. Threads that read one text may compute it at once; they store one value.
    mutable std::atomic<std::size_t> mHash{0};
};

using TableString = BasicTableString<char>;

} // namespace zvx
