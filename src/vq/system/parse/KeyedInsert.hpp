#pragma once

#include <vq/core/System.hpp>

#include <lang/core/Path.hpp>

#include <utility>
#include <vector>

namespace vq {
namespace core {

// The entries of a keyed section in text order, repeated keys included.
using ValuesV = std::vector<std::pair<lang::core::ValuePath, Value>>;
using ObservablesV = std::vector<std::pair<lang::core::ValuePath, Observable>>;
using SubsystemInstancesV = std::vector<std::pair<lang::core::ContainerPath, SubsystemInstance>>;

// Uses the parsed key itself as the map's key.
struct KeyAsParsed {
    template <class Key>
    Key const& operator()(Key const& key) const noexcept {
        return key;
    }
};

// Makes a subsystem's identity from its parsed container path, sharing the elements.
struct SubsystemKey {
    SubsystemId operator()(lang::core::ContainerPath const& path) const noexcept {
        return SubsystemId(path.elements());
    }
};

// Inserts parsed (key, value) pairs into a zvx::SequenceMap in text order, the map's key made
// from each parsed key by makeKey. A key already filed keeps its entry, position and value; a
// later entry under it is dropped without a message. The map handed in keeps what it holds.
template <class Map, class Pairs, class MakeKey = KeyAsParsed>
void insert_keyed(Map& map, Pairs const& pairs, MakeKey makeKey = MakeKey()) {
    for (auto const& pair : pairs) {
        typename Map::key_type key = makeKey(pair.first);
        // Copy a map shared with others (such as a grammar's empty default) before its first
        // change, so that they never see it; afterwards the map is its own.
        if (map.is_shared())
            map.detach();
        map.append(std::move(key), pair.second);
        bool filed = false;
        try {
            filed = map.index_last();
        } catch (...) {
            map.pop_unindexed_back();
            throw;
        }
        if (!filed)
            map.pop_unindexed_back();
    }
}

} // namespace core
} // namespace vq
