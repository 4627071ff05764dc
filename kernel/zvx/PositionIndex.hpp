#pragma once

#include <zvx/LargeArrayAllocator.hpp>

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace zvx {

// A hash index of positions in a sequence that holds the keys: open addressing with linear
// probing over a power-of-two array of slots, at most three quarters of them used. A slot holds the
// low 32 bits of a key's hash and the entry's position, 8 bytes in all, so a look-up reads one
// short run of adjacent slots and reads an entry only where the hash bits agree; growing needs no
// key, since the bits that place a slot are among those kept.
class PositionIndex {
public:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    // Room for n positions without growing.
    void reserve(std::size_t n) {
        if (n > kMaxPositions)
            throw std::length_error("zvx::PositionIndex: too many positions");
        if (4 * n > 3 * mSlots.size())
            rehash(4 * n / 3 + 1);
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
        insert_new(hash, position);
        return true;
    }

    // Files position under hash, where the caller knows that no position of an equal key is.
    void insert_new(std::size_t hash, std::size_t position) {
        if (position >= kMaxPositions)
            throw std::length_error("zvx::PositionIndex: too many positions");
        reserve(mUsed + 1);
        std::uint32_t const bits = static_cast<std::uint32_t>(hash);
        std::size_t i = bits & mask();
        while (mSlots[i].positionPlusOne != 0)
            i = (i + 1) & mask();
        mSlots[i] = {bits, static_cast<std::uint32_t>(position + 1)};
        ++mUsed;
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
        std::size_t size = 2;
        while (size < slots)
            size *= 2;
        Slots old(size);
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

    using Slots = std::vector<Slot, LargeArrayAllocator<Slot>>;
    Slots mSlots;
    std::size_t mUsed = 0;
};

} // namespace zvx
