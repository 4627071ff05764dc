/*
 * Picks a text's form by its size alone, in the word itself or in a counted block that its last
 * holder frees.
 */
#include <zvx/TableString.hpp>

#include <zvx/KeyedHash.hpp>

#include <cstring>
#include <new>

namespace zvx {

BasicTableString<char>::BasicTableString(char const* text, std::size_t size) {
    if (size <= kMaxInlineSize) {
        // Zeroed first, because equality compares texts kept in place as whole words, unused bytes
        // included.
        mWord = 0;
        auto* bytes = reinterpret_cast<unsigned char*>(&mWord);
        // A text of 3 bytes gets the tag 3 << 1 | 1 = 7.
        bytes[kTagByte] = static_cast<unsigned char>(size << 1 | 1);
        if (size != 0)
            std::memcpy(bytes + kFirstTextByte, text, size);
        return;
    }
    void* storage = ::operator new(sizeof(Block) + size);
    Block* block = ::new (storage) Block();
    block->size = size;
    std::memcpy(const_cast<char*>(block->text()), text, size);
    mWord = reinterpret_cast<std::uintptr_t>(block);
}

// Call only when the word's lowest bit is 0, since block() reads it as an address.
void BasicTableString<char>::release_block() noexcept {
    Block const* held = block();
    if (!held->count.release())
        return;
    held->~Block();
    ::operator delete(const_cast<Block*>(held));
}

std::size_t BasicTableString<char>::hash() const noexcept {
    std::size_t const length = size();
    return length == 0 ? 0 : keyed_hash(data(), length);
}

static_assert(sizeof(TableString) == sizeof(std::uintptr_t), "a text is one word");

} // namespace zvx
