#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace zvx {

namespace detail {

// The hash index of a SequenceMap: open addressing with linear probing over a power-of-two
// array of slots, at most half of them used. A slot holds the low 32 bits of a key's hash and the
// entry's position, 8 bytes in all, so a look-up reads one short run of adjacent slots and reads
// an entry only where the hash bits agree; growing needs no key, since the bits that place a slot
// are among those kept.
class PositionIndex {
public:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    // Room for n positions without growing.
    void reserve(std::size_t n) {
        if (n > kMaxPositions)
            throw std::length_error("zvx::SequenceMap: too many entries");
        if (2 * n > mSlots.size())
            rehash(2 * n);
    }

    // The position filed under hash for which isKey(position) holds, or npos.
    template <class IsKey>
    std::size_t find(std::size_t hash, IsKey const& isKey) const {
        if (mSlots.empty())
            return npos;
        std::uint32_t const bits = static_cast<std::uint32_t>(hash);
        for (std::size_t i = bits & mask();; i = (i + 1) & mask()) {
            Slot const& slot = mSlots[i];
            if (slot.positionPlusOne == 0)
                return npos;
            if (slot.hash == bits && isKey(slot.positionPlusOne - 1))
                return slot.positionPlusOne - 1;
        }
    }

    void prefetch(std::size_t hash) const noexcept {
        if (!mSlots.empty())
            __builtin_prefetch(&mSlots[static_cast<std::uint32_t>(hash) & mask()]);
    }

    // Files position under hash unless a position for which isKey holds is filed already;
    // returns whether it filed it.
    template <class IsKey>
    bool insert(std::size_t hash, std::size_t position, IsKey const& isKey) {
        if (find(hash, isKey) != npos)
            return false;
        if (position >= kMaxPositions)
            throw std::length_error("zvx::SequenceMap: too many entries");
        reserve(mUsed + 1);
        std::uint32_t const bits = static_cast<std::uint32_t>(hash);
        std::size_t i = bits & mask();
        while (mSlots[i].positionPlusOne != 0)
            i = (i + 1) & mask();
        mSlots[i] = {bits, static_cast<std::uint32_t>(position + 1)};
        ++mUsed;
        return true;
    }

    // Removes position, filed under hash, if it is filed.
    void erase(std::size_t hash, std::size_t position) {
        if (mSlots.empty())
            return;
        std::size_t i = static_cast<std::uint32_t>(hash) & mask();
        for (; mSlots[i].positionPlusOne != position + 1; i = (i + 1) & mask())
            if (mSlots[i].positionPlusOne == 0)
                return;
        // Shift back the slots after the hole whose probe runs passed it, so that every run
        // stays unbroken.
        for (std::size_t j = (i + 1) & mask(); mSlots[j].positionPlusOne != 0;
             j = (j + 1) & mask()) {
            std::size_t const home = mSlots[j].hash & mask();
            if (((j - home) & mask()) >= ((j - i) & mask())) {
                mSlots[i] = mSlots[j];
                i = j;
            }
        }
        mSlots[i] = Slot();
        --mUsed;
    }

private:
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t positionPlusOne = 0; // 0 for an empty slot
    };
    static constexpr std::size_t kMaxPositions = 0x7fffffff;

    std::size_t mask() const noexcept { return mSlots.size() - 1; }

    void rehash(std::size_t slots) {
        std::size_t size = 16;
        while (size < slots)
            size *= 2;
        std::vector<Slot> old(size);
        old.swap(mSlots);
        for (Slot const& slot : old) {
            if (slot.positionPlusOne == 0)
                continue;
            std::size_t i = slot.hash & mask();
            while (mSlots[i].positionPlusOne != 0)
                i = (i + 1) & mask();
            mSlots[i] = slot;
        }
    }

    std::vector<Slot> mSlots;
    std::size_t mUsed = 0;
};

} // namespace detail

// A map that keeps its entries in insertion order and finds them through a hash index of their
// positions. Copies share one implementation; a change to a shared implementation first copies
// it.
template <class K, class V, class Hash = std::hash<K>, class Eq = std::equal_to<K>>
class SequenceMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using const_iterator = typename std::vector<value_type>::const_iterator;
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
        return found == detail::PositionIndex::npos ? end() : begin() + found;
    }

    // Copies a shared implementation, so that changes stay in this map.
    void detach() { own(); }
    bool is_shared() const noexcept { return mImpl.use_count() != 1; }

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
        std::vector<value_type> entries;
        detail::PositionIndex index;
    };

    // Whether the entry at a position has key.
    static auto entry_has(Impl const& impl, K const& key) {
        return
            [&impl, &key](std::size_t position) { return Eq()(impl.entries[position].first, key); };
    }

    Impl& own() {
        if (mImpl.use_count() != 1)
            mImpl = std::make_shared<Impl>(*mImpl);
        return *mImpl;
    }

    std::shared_ptr<Impl> mImpl;
};

} // namespace zvx
