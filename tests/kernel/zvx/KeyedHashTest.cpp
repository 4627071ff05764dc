#include <zvx/KeyedHash.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// The hash of the words fed one at a time.
std::uint64_t hash_words(std::vector<std::uint64_t> const& words) {
    zvx::KeyedHashBytes hash;
    for (std::uint64_t const word : words)
        hash.add_word(word);
    return hash.value();
}

// Sequences longer than the block the bytes are gathered in depend on every byte, its place and
// the length, as short ones do; short ones hash as one text.
TEST(KeyedHashBytes, DependsOnEveryWordAndTheLength) {
    std::vector<std::uint64_t> const two = {7, 9};
    EXPECT_EQ(hash_words(two), zvx::keyed_hash(two.data(), 2 * sizeof two[0]));
    for (std::size_t const size : {1u, 15u, 16u, 17u, 33u, 80u}) {
        SCOPED_TRACE(size);
        std::vector<std::uint64_t> words(size);
        for (std::size_t i = 0; i < size; ++i)
            words[i] = i + 1;
        std::uint64_t const hash = hash_words(words);
        EXPECT_EQ(hash_words(words), hash);
        for (std::size_t i = 0; i < size; ++i) {
            std::vector<std::uint64_t> changed = words;
            changed[i] ^= 1;
            EXPECT_NE(hash_words(changed), hash) << "word " << i;
        }
        std::vector<std::uint64_t> longer = words;
        longer.push_back(0);
        EXPECT_NE(hash_words(longer), hash);
    }
}

// Once a hash is made, the key stays the process's.
TEST(KeyedHash, KeyCannotBeSetAfterTheFirstHash) {
    std::uint64_t const before = zvx::keyed_hash("key", 3);
    unsigned char const key[16] = {1};
    EXPECT_FALSE(zvx::testing::preset_hash_key(key));
    EXPECT_EQ(zvx::keyed_hash("key", 3), before);
}

} // namespace
