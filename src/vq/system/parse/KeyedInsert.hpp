#pragma once

#include <vq/expr/parse/impl/ParseSession.hpp>

#include <vq/core/System.hpp>

#include <lang/core/Path.hpp>

#include <algorithm>
#include <cstddef>
#include <deque>
#include <type_traits>
#include <utility>
#include <vector>

namespace vq {
namespace core {

// The entries of a keyed section in text order, repeated keys included. Kept in a deque: it grows
// without the unused room of a doubling vector, and the largest sections are read whole before
// they are filed.
using ValuesV = std::deque<std::pair<lang::core::ValuePath, Value>>;
using ObservablesV = std::deque<std::pair<lang::core::ValuePath, Observable>>;
using SubsystemInstancesV = std::deque<std::pair<lang::core::ContainerPath, SubsystemInstance>>;

template <class T>
struct is_deque : std::false_type {};
template <class T, class Allocator>
struct is_deque<std::deque<T, Allocator>> : std::true_type {};

// Uses the parsed key itself as the map's key.
struct KeyAsParsed {
    template <class Key>
    Key const& operator()(Key const& key) const noexcept {
        return key;
    }
};

// Makes a subsystem's identity from its parsed container path, sharing the elements with the
// equal container paths read before it.
struct SubsystemKey {
    SubsystemId operator()(lang::core::ContainerPath const& path) const {
        return SubsystemId(parse::shared_container(path).elements());
    }
};

// Inserts parsed (key, value) pairs into a zvx::SequenceMap in text order, the map's key made
// from each parsed key by makeKey. A key already filed keeps its entry, position and value; a
// later entry under it is dropped without a message. The map handed in keeps what it holds.
// Pairs handed over as an rvalue give up their values to the map instead of copying them; a
// deque handed over is emptied a batch at a time as it is filed, while its entries are still in
// the cache, instead of in one pass over the whole section afterwards.
// Keys are made and hashed a batch at a time and their places in the index loaded before any of
// them is filed: in a large section each look-up would otherwise wait for memory on its own.
template <class Map, class Pairs, class MakeKey = KeyAsParsed>
void insert_keyed(Map& map, Pairs&& pairs, MakeKey makeKey = MakeKey()) {
    constexpr bool kMoveValues = !std::is_lvalue_reference<Pairs>::value &&
                                 !std::is_const<std::remove_reference_t<Pairs>>::value;
    if (pairs.empty())
        return;
    // Copy a map shared with others (such as a grammar's empty default) before its first change,
    // so that they never see it; afterwards the map is its own.
    map.reserve(map.size() + pairs.size());
    constexpr std::size_t kBatch = 16;
    std::vector<typename Map::key_type> keys;
    keys.reserve(std::min(kBatch, pairs.size()));
    std::size_t hashes[kBatch];
    for (auto batch = pairs.begin(); batch != pairs.end();) {
        auto const batchStart = batch;
        auto const batchEnd =
            batch + static_cast<std::ptrdiff_t>(std::min<std::size_t>(kBatch, pairs.end() - batch));
        keys.clear();
        for (auto pair = batch; pair != batchEnd; ++pair) {
            keys.push_back(makeKey(pair->first));
            hashes[keys.size() - 1] = Map::hash_of(keys.back());
            map.prefetch(hashes[keys.size() - 1]);
        }
        for (std::size_t i = 0; batch != batchEnd; ++batch, ++i) {
            if constexpr (kMoveValues)
                map.append(std::move(keys[i]), std::move(batch->second));
            else
                map.append(std::move(keys[i]), batch->second);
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
        if constexpr (kMoveValues && is_deque<std::remove_reference_t<Pairs>>::value) {
            pairs.erase(batchStart, batchEnd);
            batch = pairs.begin();
        }
    }
}

} // namespace core
} // namespace vq
