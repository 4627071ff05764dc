#pragma once

#include <zvx/LargeArrayAllocator.hpp>
#include <zvx/PositionIndex.hpp>
#include <zvx/SoleHolder.hpp>

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace zvx {

// A map that keeps its entries in insertion order and finds them through a hash index of their
// positions. Copies share one implementation; a change to a shared implementation first copies
// it.
template <class K, class V, class Hash = std::hash<K>, class Eq = std::equal_to<K>>
class SequenceMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using const_iterator =
        typename std::vector<value_type, LargeArrayAllocator<value_type>>::const_iterator;
    using iterator = const_iterator;

    SequenceMap()
        : mImpl(std::make_shared<Impl>()) {}
    // No move operations: a move shares like a copy, so that the source never lacks an
    // implementation.
    SequenceMap(SequenceMap const&) = default;
    SequenceMap& operator=(SequenceMap const&) = default;

    std::size_t size() const noexcept { return mImpl->entries.size(); }
    bool empty() const noexcept { return mImpl->entries.empty(); }
    const_iterator begin() const noexcept { return mImpl->entries.begin(); }
    const_iterator end() const noexcept { return mImpl->entries.end(); }
    value_type const& back() const { return mImpl->entries.back(); }

    // The entry filed under key, or end().
    const_iterator find(K const& key) const {
        std::size_t const found = mImpl->index.find(hash_of(key), entry_has(*mImpl, key));
        return found == PositionIndex::npos ? end() : begin() + found;
    }

    // Copies a shared implementation, so that changes stay in this map.
    void detach() { own(); }
    bool is_shared() const noexcept { return !is_sole_holder(mImpl); }

    // Makes room for n entries in all, so that a map filled with a known number of entries
    // holds no unused room.
    void reserve(std::size_t n) {
        Impl& impl = own();
        impl.entries.reserve(n);
        impl.index.reserve(n);
    }
    // Appends an entry at the end of the list without filing its key in the index.
    void append(K key, V value) { own().entries.emplace_back(std::move(key), std::move(value)); }
    // Files the last entry's key in the index unless the key is already filed; one look-up.
    // Returns whether it was filed.
    bool index_last() { return !empty() && index_last(hash_of(back().first)); }
    // The same with the hash of the last entry's key already computed by hash_of().
    bool index_last(std::size_t keyHash) {
        if (empty())
            return false;
        Impl& impl = own();
        return impl.index.insert(keyHash, impl.entries.size() - 1,
                                 entry_has(impl, impl.entries.back().first));
    }
    static std::size_t hash_of(K const& key) { return Hash()(key); }
    // Starts loading the part of the index where a key of this hash is filed, so that filing a
    // run of keys waits for memory once instead of once per key.
    void prefetch(std::size_t keyHash) const noexcept { mImpl->index.prefetch(keyHash); }
    // Removes the last entry, and its key from the index if the index points at it.
    void pop_back() {
        if (empty())
            return;
        Impl& impl = own();
        impl.index.erase(hash_of(impl.entries.back().first), impl.entries.size() - 1);
        impl.entries.pop_back();
    }
    // Removes the last entry, whose key append() left unfiled; no index look-up.
    void pop_unindexed_back() {
        if (!empty())
            own().entries.pop_back();
    }

    bool shares_storage_with(SequenceMap const& other) const noexcept {
        return mImpl == other.mImpl;
    }
    void swap(SequenceMap& other) noexcept { mImpl.swap(other.mImpl); }
    friend void swap(SequenceMap& a, SequenceMap& b) noexcept { a.swap(b); }

    friend bool operator==(SequenceMap const& a, SequenceMap const& b) {
        return a.mImpl == b.mImpl || a.mImpl->entries == b.mImpl->entries;
    }
    friend bool operator!=(SequenceMap const& a, SequenceMap const& b) { return !(a == b); }

private:
    struct Impl {
        std::vector<value_type, LargeArrayAllocator<value_type>> entries;
        PositionIndex index;
    };

    // Whether the entry at a position has key.
    static auto entry_has(Impl const& impl, K const& key) {
        return
            [&impl, &key](std::size_t position) { return Eq()(impl.entries[position].first, key); };
    }

    Impl& own() {
        if (!is_sole_holder(mImpl))
            mImpl = std::make_shared<Impl>(*mImpl);
        return *mImpl;
    }

    std::shared_ptr<Impl> mImpl;
};

} // namespace zvx
