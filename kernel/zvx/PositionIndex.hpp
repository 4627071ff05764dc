#pragma once

#include <zvx/LargeArrayAllocator.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace zvx {

// A hash index of positions in a sequence that holds the keys: open addressing with linear
// probing, at most three quarters of the slots used. A slot holds the low 32 bits of a key's hash
// and the entry's position, 8 bytes in all, so a look-up reads one short run of adjacent slots and
// reads an entry only where the hash bits agree; growing needs no key, since the bits that place
// a slot are those kept. The array grows by half, not by doubling, so that between two growths at
// least half of its slots are used: an index of millions of paths then takes at most 16 bytes a
// position instead of 21. The kept bits place a slot by scaling, which suits any number of slots.
class PositionIndex {
public:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    // Room for n positions without growing.
    void reserve(std::size_t n) {
        if (n > kMaxPositions)
            throw std::length_error("zvx::PositionIndex: too many positions");
        if (4 * n > 3 * mSlots.size())
            rehash(std::max(4 * n / 3 + 1, mSlots.size() + mSlots.size() / 2));
    }

    // The position filed under hash for which isKey(position) holds, or npos.
    template <class IsKey>
    std::size_t find(std::size_t hash, IsKey const& isKey) const {
        if (mSlots.empty())
            return npos;
        std::uint32_t const bits = static_cast<std::uint32_t>(hash);
        for (std::size_t i = home(bits);; i = next(i)) {
            Slot const& slot = mSlots[i];
            if (slot.positionPlusOne == 0)
                return npos;
            if (slot.hash == bits && isKey(slot.positionPlusOne - 1))
                return slot.positionPlusOne - 1;
        }
    }

    void prefetch(std::size_t hash) const noexcept {
        if (!mSlots.empty())
            __builtin_prefetch(&mSlots[home(static_cast<std::uint32_t>(hash))]);
    }

    // Files position under hash unless a position for which isKey holds is filed already;
    // returns whether it filed it.
    template <class IsKey>
    bool insert(std::size_t hash, std::size_t position, IsKey const& isKey) {
        if (find(hash, isKey) != npos)
            return false;
        insert_new(hash, position);
        return true;
    }

    // Files position under hash, where the caller knows that no position of an equal key is.
    void insert_new(std::size_t hash, std::size_t position) {
        if (position >= kMaxPositions)
            throw std::length_error("zvx::PositionIndex: too many positions");
        reserve(mUsed + 1);
        std::uint32_t const bits = static_cast<std::uint32_t>(hash);
        mSlots[free_slot(bits)] = {bits, static_cast<std::uint32_t>(position + 1)};
        ++mUsed;
    }

    // Removes position, filed under hash, if it is filed.
    void erase(std::size_t hash, std::size_t position) {
        if (mSlots.empty())
            return;
        std::size_t i = home(static_cast<std::uint32_t>(hash));
        for (; mSlots[i].positionPlusOne != position + 1; i = next(i))
            if (mSlots[i].positionPlusOne == 0)
                return;
        // Shift back the slots after the hole whose probe runs passed it, so that every run
        // stays unbroken.
        for (std::size_t j = next(i); mSlots[j].positionPlusOne != 0; j = next(j)) {
            if (distance(home(mSlots[j].hash), j) >= distance(i, j)) {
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

    // The first slot of the probe run of a hash: its kept bits scaled to the number of slots.
    std::size_t home(std::uint32_t bits) const noexcept {
        return static_cast<std::size_t>((static_cast<std::uint64_t>(bits) * mSlots.size()) >> 32);
    }
    std::size_t next(std::size_t i) const noexcept { return i + 1 == mSlots.size() ? 0 : i + 1; }
    // How many steps of a probe run lead from slot from to slot to.
    std::size_t distance(std::size_t from, std::size_t to) const noexcept {
        return to >= from ? to - from : to + mSlots.size() - from;
    }
    std::size_t free_slot(std::uint32_t bits) const noexcept {
        std::size_t i = home(bits);
        while (mSlots[i].positionPlusOne != 0)
            i = next(i);
        return i;
    }

    void rehash(std::size_t slots) {
        Slots old(std::max<std::size_t>(slots, 2));
        old.swap(mSlots);
        for (Slot const& slot : old)
            if (slot.positionPlusOne != 0)
                mSlots[free_slot(slot.hash)] = slot;
    }

    using Slots = std::vector<Slot, LargeArrayAllocator<Slot>>;
    Slots mSlots;
    std::size_t mUsed = 0;
};

} // namespace zvx
