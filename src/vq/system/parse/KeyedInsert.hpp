#pragma once

#include <vq/expr/parse/impl/ParseSession.hpp>

#include <vq/core/System.hpp>

#include <lang/core/Path.hpp>

#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

namespace vq {
namespace core {

// Uses the parsed key itself as the map's key.
struct KeyAsParsed {
    template <class Key>
    Key const& operator()(Key const& key) const noexcept {
        return key;
    }
};

// Files a parsed value path under the storage of the equal paths read before it.
struct SharedPathKey {
    lang::core::ValuePath operator()(lang::core::ValuePath const& path) const {
        return parse::shared_path(path);
    }
};

// Makes a subsystem's identity from its parsed container path, sharing the elements with the
// equal container paths read before it.
struct SubsystemKey {
    SubsystemId operator()(lang::core::ContainerPath const& path) const {
        return SubsystemId(parse::shared_container(path).elements());
    }
};

namespace detail {

// Files the pairs [first, last) into map in order, the key made from each parsed key by makeKey,
// moving the values out of the pairs when Move; keys is room for the keys of a batch. Keys are
// made and hashed a batch at a time and their places in the index loaded before any of them is
// filed: in a large section each look-up would otherwise wait for memory on its own.
template <bool Move, class Map, class It, class MakeKey>
void file_keyed(Map& map, It first, It last, MakeKey& makeKey,
                std::vector<typename Map::key_type>& keys) {
    constexpr std::size_t kBatch = 16;
    std::size_t hashes[kBatch];
    while (first != last) {
        std::size_t const count = std::min<std::size_t>(kBatch, last - first);
        keys.clear();
        for (std::size_t i = 0; i < count; ++i) {
            keys.push_back(makeKey(first[i].first));
            hashes[i] = Map::hash_of(keys[i]);
            map.prefetch(hashes[i]);
        }
        for (std::size_t i = 0; i < count; ++i, ++first) {
            if constexpr (Move)
                map.append(std::move(keys[i]), std::move(first->second));
            else
                map.append(std::move(keys[i]), first->second);
            bool filed = false;
            try {
                filed = map.index_last(hashes[i]);
            } catch (...) {
                map.pop_unindexed_back();
                throw;
            }
            if (!filed)
                map.pop_unindexed_back();
        }
    }
}

} // namespace detail

// Inserts parsed (key, value) pairs into a zvx::SequenceMap in text order, the map's key made
// from each parsed key by makeKey. A key already filed keeps its entry, position and value; a
// later entry under it is dropped without a message. The map handed in keeps what it holds.
// Pairs handed over as an rvalue give up their values to the map instead of copying them.
template <class Map, class Pairs, class MakeKey = KeyAsParsed>
void insert_keyed(Map& map, Pairs&& pairs, MakeKey makeKey = MakeKey()) {
    constexpr bool kMoveValues = !std::is_lvalue_reference<Pairs>::value &&
                                 !std::is_const<std::remove_reference_t<Pairs>>::value;
    if (pairs.empty())
        return;
    // Copy a map shared with others (such as a grammar's empty default) before its first change,
    // so that they never see it; afterwards the map is its own.
    map.reserve(map.size() + pairs.size());
    std::vector<typename Map::key_type> keys;
    detail::file_keyed<kMoveValues>(map, pairs.begin(), pairs.end(), makeKey, keys);
}

// The entries of a keyed section as it is read, in text order, repeated keys included: filed
// into a map of the section's own a few at a time, while the entries just read are still in the
// cache, instead of in a pass over the whole section once it is read. Spirit fills it as a
// container, appending each entry at the end; once the whole section has parsed, hand_over gives
// the entries to the map of the system.
template <class Map, class ParsedKey, class MakeKey = KeyAsParsed>
class KeyedSection {
    using Pending = std::vector<std::pair<ParsedKey, typename Map::mapped_type>>;

public:
    using value_type = typename Pending::value_type;
    using iterator = typename Pending::iterator;
    using const_iterator = typename Pending::const_iterator;
    using size_type = std::size_t;
    using reference = value_type&;
    using const_reference = value_type const&;

    iterator end() noexcept { return mPending.end(); }
    // Appends an entry; the position is always the end.
    iterator insert(iterator, value_type const& entry) {
        mPending.push_back(entry);
        if (mPending.size() == kPendingEntries)
            file_pending();
        return mPending.end();
    }

    // Inserts the section's entries into target as insert_keyed does; into an empty map they
    // are handed over whole.
    void hand_over(Map& target) {
        file_pending();
        if (target.empty())
            target.swap(mFiled);
        else
            insert_keyed(target, mFiled);
    }

private:
    static constexpr std::size_t kPendingEntries = 16;

    void file_pending() {
        detail::file_keyed<true>(mFiled, mPending.begin(), mPending.end(), mMakeKey, mKeys);
        mPending.clear();
    }

    Map mFiled;
    Pending mPending;
    std::vector<typename Map::key_type> mKeys;
    MakeKey mMakeKey;
};

using ValuesV = KeyedSection<Values, lang::core::ValuePath, SharedPathKey>;
using ObservablesV = KeyedSection<Observables, lang::core::ValuePath, SharedPathKey>;
using SubsystemInstancesV =
    KeyedSection<SubsystemInstances, lang::core::ContainerPath, SubsystemKey>;

} // namespace core
} // namespace vq
