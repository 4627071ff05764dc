#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace zvx {

// The hash of every table filled from a text being read. A text may be written so that its keys
// collide and its reader slows to a crawl; SipHash under a secret key cannot be steered that way.
// The key is drawn from the system's random source once per process, before the first hash, and
// nothing the library parses or prints depends on a hash, so no text can learn it.
std::uint64_t keyed_hash(void const* data, std::size_t size) noexcept;

// The keyed hash of a whole number's bytes: a scalar, the bits of a real.
template <class T>
std::uint64_t keyed_hash_of(T value) noexcept {
    static_assert(std::is_integral<T>::value, "a whole number's bytes are its value");
    return keyed_hash(&value, sizeof value);
}

// The keyed hash of a sequence of bytes fed in pieces, such as the names of a path's elements.
// The bytes are gathered and hashed a block at a time, each later block after the hash of those
// before it, so that a sequence of any length is hashed in one pass through fixed room; a
// sequence that fits one block, as nearly every path does, is hashed in one call.
class KeyedHashBytes {
public:
    void add(void const* data, std::size_t size) noexcept {
        auto const* bytes = static_cast<unsigned char const*>(data);
        while (size > kBlockBytes - mSize) {
            std::size_t const part = kBlockBytes - mSize;
            std::memcpy(mBytes + mSize, bytes, part);
            bytes += part, size -= part;
            std::uint64_t const hash = keyed_hash(mBytes, kBlockBytes);
            std::memcpy(mBytes, &hash, sizeof hash);
            mSize = sizeof hash;
        }
        copy_short(mBytes + mSize, bytes, size);
        mSize += size;
    }
    void add_byte(unsigned char byte) noexcept { add(&byte, 1); }
    void add_word(std::uint64_t word) noexcept { add(&word, sizeof word); }
    std::uint64_t value() const noexcept { return keyed_hash(mBytes, mSize); }

private:
    static constexpr std::size_t kBlockBytes = 128;

    // Copies the few bytes of a name without a call: two overlapping words or halves.
    static void copy_short(unsigned char* to, unsigned char const* from,
                           std::size_t size) noexcept {
        if (size > 16) {
            std::memcpy(to, from, size);
        } else if (size >= 8) {
            copy_ends<std::uint64_t>(to, from, size);
        } else if (size >= 4) {
            copy_ends<std::uint32_t>(to, from, size);
        } else {
            for (std::size_t i = 0; i < size; ++i)
                to[i] = from[i];
        }
    }
    template <class Word>
    static void copy_ends(unsigned char* to, unsigned char const* from, std::size_t size) noexcept {
        Word first, last;
        std::memcpy(&first, from, sizeof first);
        std::memcpy(&last, from + size - sizeof last, sizeof last);
        std::memcpy(to, &first, sizeof first);
        std::memcpy(to + size - sizeof last, &last, sizeof last);
    }

    unsigned char mBytes[kBlockBytes];
    std::size_t mSize = 0;
};

namespace testing {

// Sets the key the hashes use, for a test that compares what parses under two keys (in two
// processes). Only before the process's first hash and before other threads run: returns false,
// and changes nothing, once a hash has been made.
bool preset_hash_key(unsigned char const (&key)[16]) noexcept;

} // namespace testing
} // namespace zvx
