/*
 * Checks a map that keeps entries in insertion order, finds them through a separate key index, and
 * shares storage between copies until one changes. Adding takes two steps: append stores an entry
 * at the end, then index_last files its key and tells whether the key was new. pop_back takes back
 * the last entry, along with its key if that was filed. Most tests build their maps with filed and
 * read them back through entries and found_value.
 */
#include <zvx/SequenceMap.hpp>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Map = zvx::SequenceMap<std::string, int>;
using Entries = std::vector<std::pair<std::string, int>>;

// Iteration also yields entries whose key was never filed, so this shows the stored sequence
// independently of the index.
Entries entries(Map const& map) {
    return Entries(map.begin(), map.end());
}

// Appends each entry and files its key, as a keyed section does.
Map filed(Entries const& items) {
    Map map;
    for (auto const& [key, value] : items) {
        map.append(key, value);
        map.index_last();
    }
    return map;
}

// Returns -1 for a missing key, so tests that use it must not store -1 as a value.
int found_value(Map const& map, std::string const& key) {
    auto const it = map.find(key);
    return it == map.end() ? -1 : it->second;
}

TEST(SequenceMap, KeepsInsertionOrderAndFindsEveryKey) {
    Map const map = filed({{"c", 1}, {"a", 2}, {"b", 3}, {"aa", 4}});
    // The order is neither alphabetical nor by length, so a sorted container would fail here.
    EXPECT_EQ(entries(map), (Entries{{"c", 1}, {"a", 2}, {"b", 3}, {"aa", 4}}));
    for (auto const& [key, value] : entries(map))
        EXPECT_EQ(found_value(map, key), value) << key;
    EXPECT_EQ(map.find("d"), map.end());
    EXPECT_EQ(map.back(), (std::pair<std::string, int>("aa", 4)));
}

TEST(SequenceMap, ARepeatedKeyIsNotFiledAndTheFirstEntryStaysFound) {
    Map map;
    map.append("k", 1);
    EXPECT_TRUE(map.index_last());
    map.append("k", 2);
    EXPECT_FALSE(map.index_last());
    EXPECT_EQ(found_value(map, "k"), 1);
    // Both entries have the key "k", but only the first is filed. Unfiling by key alone, without
    // checking which entry the index refers to, would lose the first one.
    map.pop_back();
    EXPECT_EQ(found_value(map, "k"), 1) << "removing the unfiled repeat unfiled the first entry";
    map.pop_back();
    EXPECT_EQ(map.find("k"), map.end());
    EXPECT_TRUE(map.empty());
}

TEST(SequenceMap, AnAppendedEntryIsFoundOnlyOnceFiled) {
    Map map;
    map.append("k", 1);
    EXPECT_EQ(map.find("k"), map.end());
    EXPECT_TRUE(map.index_last());
    EXPECT_EQ(found_value(map, "k"), 1);
}

TEST(SequenceMap, PopBackAndIndexLastOnAnEmptyMapDoNothing) {
    Map map;
    map.pop_back();
    EXPECT_FALSE(map.index_last());
    EXPECT_TRUE(map.empty());
}

TEST(SequenceMap, DefaultMapsHaveTheirOwnImplementation) {
    Map a;
    Map b;
    // Even empty default maps do not share storage, yet they compare equal because equality looks
    // at entries.
    EXPECT_FALSE(a.shares_storage_with(b));
    EXPECT_FALSE(a.is_shared());
    EXPECT_EQ(a, b);
}

TEST(SequenceMap, ChangesToACopyStayInIt) {
    struct Change {
        char const* name;
        void (*apply)(Map&);
        Entries expected;
    };
    // The detach case changes no entry, so it shows the separation of storage by itself.
    std::vector<Change> const changes = {
        {"append", [](Map& m) { m.append("z", 9); }, {{"x", 1}, {"y", 2}, {"z", 9}}},
        {"pop_back", [](Map& m) { m.pop_back(); }, {{"x", 1}}},
        {"detach", [](Map& m) { m.detach(); }, {{"x", 1}, {"y", 2}}},
    };
    for (Change const& change : changes) {
        SCOPED_TRACE(change.name);
        Map const original = filed({{"x", 1}, {"y", 2}});
        Map copy = original;
        EXPECT_TRUE(copy.shares_storage_with(original));
        EXPECT_TRUE(original.is_shared());
        change.apply(copy);
        EXPECT_FALSE(copy.shares_storage_with(original));
        // The changed copy has given up its hold on the old storage, which leaves the original as
        // sole owner.
        EXPECT_FALSE(original.is_shared());
        EXPECT_FALSE(copy.is_shared());
        EXPECT_EQ(entries(copy), change.expected);
        EXPECT_EQ(entries(original), (Entries{{"x", 1}, {"y", 2}}));
        EXPECT_EQ(found_value(original, "y"), 2);
    }
}

TEST(SequenceMap, TheIndexOfACopyIsItsOwn) {
    Map original;
    original.append("k", 1);
    Map copy = original;
    // Filing a key writes to the index, so it must separate the shared storage first; otherwise
    // the original would find "k" as well.
    EXPECT_TRUE(copy.index_last());
    EXPECT_EQ(found_value(copy, "k"), 1);
    EXPECT_EQ(original.find("k"), original.end());
    // Popping must remove the key from the index too, or the second index_last would report a
    // repeat.
    copy.pop_back();
    copy.append("k", 5);
    EXPECT_TRUE(copy.index_last());
    EXPECT_EQ(found_value(copy, "k"), 5);
}

TEST(SequenceMap, AMovedFromMapStaysUsable) {
    Map source = filed({{"a", 1}});
    Map target(std::move(source));
    Map assigned;
    assigned = std::move(target);
    // One map was emptied by move construction and the other by move assignment. Both must accept
    // and file new entries.
    for (Map* map : {&source, &target}) {
        map->append("b", 2);
        EXPECT_TRUE(map->index_last());
        EXPECT_EQ(found_value(*map, "b"), 2);
    }
    EXPECT_EQ(entries(assigned), (Entries{{"a", 1}}));
}

TEST(SequenceMap, EqualityComparesEntriesInOrder) {
    EXPECT_EQ(filed({{"a", 1}, {"b", 2}}), filed({{"a", 1}, {"b", 2}}));
    EXPECT_NE(filed({{"a", 1}, {"b", 2}}), filed({{"b", 2}, {"a", 1}}));
    EXPECT_NE(filed({{"a", 1}}), filed({{"a", 2}}));
}

TEST(SequenceMap, SwapExchangesImplementations) {
    Map a = filed({{"a", 1}});
    Map b = filed({{"b", 2}});
    swap(a, b);
    EXPECT_EQ(found_value(a, "b"), 2);
    EXPECT_EQ(found_value(b, "a"), 1);
}

// Keys whose hashes collide in groups, so that probe runs overlap and wrap around the index.
struct CollidingHash {
    std::size_t operator()(int key) const noexcept {
        // All 300 keys used below fall on six hash values: multiples of 3 share the large one, and
        // the rest give 0 to 4. For example, 7 and 22 both hash to 2, while 6 and 12 both hash to
        // 0xfffffff.
        return key % 3 == 0 ? 0xfffffff : static_cast<std::size_t>(key % 5);
    }
};

TEST(SequenceMap, EveryKeyStaysFoundAsCollidingEntriesGrowTheIndexAndArePopped) {
    zvx::SequenceMap<int, int, CollidingHash> map;
    constexpr int count = 300;
    for (int key = 0; key < count; ++key) {
        map.append(key, -key);
        EXPECT_TRUE(map.index_last());
        map.append(key, key); // a repeat: not filed, and popping it unfiles nothing
        EXPECT_FALSE(map.index_last());
        map.pop_back();
    }
    // Entries leave newest first, and all 300 keys are looked up before each pop. At size 299, key
    // 299 must be missing and keys 0 to 298 still found, so a removal that breaks a probe run
    // shows up at once.
    for (int size = count; size > 0; --size) {
        for (int key = 0; key < count; ++key) {
            auto const found = map.find(key);
            if (key < size)
                ASSERT_TRUE(found != map.end() && found->second == -key) << key << " of " << size;
            else
                ASSERT_EQ(found, map.end()) << key << " of " << size;
        }
        map.pop_back();
    }
    EXPECT_TRUE(map.empty());
}

} // namespace
