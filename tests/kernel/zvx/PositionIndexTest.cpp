#include <zvx/PositionIndex.hpp>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

// Keys are numbers kept in a sequence, as the entries of a map are; the index files each key's
// position under the key's hash.
struct HashCase {
    std::string name;
    std::size_t (*hash)(std::uint64_t key);
};

// Hashes whose kept bits spread, collide all, place every key in one run, or differ only in
// the bits the index does not keep.
std::vector<HashCase> const& hash_cases() {
    static std::vector<HashCase> const cases = {
        {"spread", [](std::uint64_t key) -> std::size_t { return key * 0x9E3779B97F4A7C15ull; }},
        {"all equal", [](std::uint64_t) -> std::size_t { return 0xABCDEF; }},
        {"one run", [](std::uint64_t key) -> std::size_t { return key % 64; }},
        {"top run", [](std::uint64_t key) -> std::size_t { return 0xFFFFFFFFu - key % 64; }},
        {"unkept bits only",
         [](std::uint64_t key) -> std::size_t { return (key % 5) << 32 | 0x12345; }},
    };
    return cases;
}

// Checks that the index finds exactly the keys the model holds, at their positions.
void expect_finds(zvx::PositionIndex const& index, HashCase const& hashCase,
                  std::vector<std::uint64_t> const& sequence,
                  std::map<std::uint64_t, std::size_t> const& model, std::uint64_t keyLimit) {
    for (std::uint64_t key = 0; key < keyLimit; ++key) {
        std::size_t const found = index.find(
            hashCase.hash(key), [&](std::size_t position) { return sequence[position] == key; });
        auto const it = model.find(key);
        ASSERT_EQ(found, it == model.end() ? zvx::PositionIndex::npos : it->second) << key;
    }
}

TEST(PositionIndex, FindsWhatWasFiledThroughGrowthAndErasure) {
    constexpr std::uint64_t kKeyLimit = 3000;
    for (HashCase const& hashCase : hash_cases()) {
        SCOPED_TRACE(hashCase.name);
        std::mt19937_64 random(7);
        zvx::PositionIndex index;
        std::vector<std::uint64_t> sequence;
        std::map<std::uint64_t, std::size_t> model;
        auto file = [&](std::uint64_t key) {
            std::size_t const position = sequence.size();
            sequence.push_back(key);
            bool const filed = index.insert(hashCase.hash(key), position,
                                            [&](std::size_t at) { return sequence[at] == key; });
            EXPECT_EQ(filed, model.emplace(key, position).second) << key;
        };
        // Every key, some twice, so that the index grows through many sizes.
        for (int i = 0; i < 2500; ++i)
            file(random() % kKeyLimit);
        expect_finds(index, hashCase, sequence, model, kKeyLimit);
        // Erase about half, then file again: the runs stay unbroken around the holes.
        for (auto it = model.begin(); it != model.end();) {
            if (random() % 2 == 0) {
                index.erase(hashCase.hash(it->first), it->second);
                it = model.erase(it);
            } else {
                ++it;
            }
        }
        expect_finds(index, hashCase, sequence, model, kKeyLimit);
        for (int i = 0; i < 1000; ++i)
            file(random() % kKeyLimit);
        expect_finds(index, hashCase, sequence, model, kKeyLimit);
        // Room made for many more moves every slot and loses none.
        index.reserve(4 * model.size());
        expect_finds(index, hashCase, sequence, model, kKeyLimit);
    }
}

TEST(PositionIndex, AnEmptyIndexFindsNothingAndErasesNothing) {
    zvx::PositionIndex index;
    EXPECT_EQ(index.find(42, [](std::size_t) { return true; }), zvx::PositionIndex::npos);
    index.erase(42, 0);
    index.insert_new(42, 0);
    index.erase(42, 1); // a position not filed
    EXPECT_EQ(index.find(42, [](std::size_t position) { return position == 0; }), 0u);
}

} // namespace
