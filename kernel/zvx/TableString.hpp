#pragma once

#include <zvx/SharedCount.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace zvx {

template <class Char>
class BasicTableString;

// An immutable text in one word. A model holds many texts (two identifiers or more a path) and
// most are short, so a text of up to 7 bytes is kept in the word itself, and a longer one in a
// block that copies share. Its hash is not kept but made when asked: the tables hash paths as
// whole texts and seldom one text by itself.
//
// The word holds either the block's address, whose lowest bit is 0 (blocks are aligned), or, in
// the byte that holds that bit, a 1 bit and the size above it, and the bytes of the text in the
// other seven, the unused ones zero. Every text has one form, chosen by its size, so two words
// that differ hold different texts unless both are blocks.
template <>
class BasicTableString<char> {
public:
    BasicTableString() noexcept
        : mWord(kEmptyWord) {}
    BasicTableString(char const* text, std::size_t size);
    explicit BasicTableString(std::string const& text)
        : BasicTableString(text.data(), text.size()) {}
    BasicTableString(BasicTableString const& other) noexcept
        : mWord(other.mWord) {
        if (!other.is_inline())
            other.block()->count.retain();
    }
    BasicTableString(BasicTableString&& other) noexcept
        : mWord(std::exchange(other.mWord, kEmptyWord)) {}
    BasicTableString& operator=(BasicTableString other) noexcept {
        std::swap(mWord, other.mWord);
        return *this;
    }
    ~BasicTableString() {
        if (!is_inline())
            release_block();
    }

    std::size_t size() const noexcept { return is_inline() ? inline_size() : block()->size; }
    char const* data() const noexcept {
        return is_inline() ? reinterpret_cast<char const*>(&mWord) + kFirstTextByte
                           : block()->text();
    }
    std::string_view view() const noexcept { return {data(), size()}; }
    // The keyed hash of the text (zvx/KeyedHash.hpp); 0 for the empty text.
    std::size_t hash() const noexcept;
    std::string str() const { return std::string(data(), size()); }
    operator std::string() const { return str(); }
    // Zero when equal, negative when this text sorts first, positive otherwise.
    int compare_(BasicTableString const& other) const noexcept {
        return mWord == other.mWord ? 0 : view().compare(other.view());
    }

    friend bool operator==(BasicTableString const& a, BasicTableString const& b) noexcept {
        // Texts kept in place are equal only as words; texts in blocks may be copies.
        return a.mWord == b.mWord || (!a.is_inline() && !b.is_inline() && a.view() == b.view());
    }
    friend bool operator!=(BasicTableString const& a, BasicTableString const& b) noexcept {
        return !(a == b);
    }
    friend bool operator<(BasicTableString const& a, BasicTableString const& b) noexcept {
        return a.compare_(b) < 0;
    }

private:
    struct Block : CountedBlock {
        std::size_t size;
        // The text's bytes, which follow the block.
        char const* text() const noexcept { return reinterpret_cast<char const*>(this + 1); }
    };

    static constexpr bool kLittleEndian = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__;
    // The byte of the word that holds its lowest bit, and the first byte of a text kept in place.
    static constexpr std::size_t kTagByte = kLittleEndian ? 0 : sizeof(std::uintptr_t) - 1;
    static constexpr std::size_t kFirstTextByte = kLittleEndian ? 1 : 0;
    static constexpr std::size_t kMaxInlineSize = sizeof(std::uintptr_t) - 1;
    static constexpr std::uintptr_t kEmptyWord = 1;

    bool is_inline() const noexcept { return (mWord & 1) != 0; }
    std::size_t inline_size() const noexcept {
        return reinterpret_cast<unsigned char const*>(&mWord)[kTagByte] >> 1;
    }
    Block const* block() const noexcept { return reinterpret_cast<Block const*>(mWord); }
    void release_block() noexcept;

    std::uintptr_t mWord;
};

using TableString = BasicTableString<char>;

} // namespace zvx
