#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace vq {
namespace parse {

// What the memo keeps for one kind of value while an outermost memoized rule runs: values by
// key in one array of slots (open addressing, linear probing, at most half of them used), so
// that storing a value allocates nothing once the array has grown to the largest expression,
// and emptying the table visits only the slots used since it was last emptied.
template <class Key, class Value, class Hash>
class MemoTable {
public:
    Value const* find(Key const& key) const {
        if (mSlots.empty())
            return nullptr;
        for (std::size_t i = Hash()(key) & mask();; i = (i + 1) & mask()) {
            Slot const& slot = mSlots[i];
            if (!slot.used)
                return nullptr;
            if (slot.key == key)
                return &slot.value;
        }
    }

    // Stores value under key, replacing a value stored there before.
    void store(Key const& key, Value value) {
        if (2 * (mUsed.size() + 1) > mSlots.size())
            grow();
        std::size_t i = Hash()(key) & mask();
        for (; mSlots[i].used; i = (i + 1) & mask())
            if (mSlots[i].key == key) {
                mSlots[i].value = std::move(value);
                return;
            }
        mUsed.push_back(static_cast<std::uint32_t>(i));
        mSlots[i] = {key, std::move(value), true};
    }

    // Drops every value; the room stays for the next expression.
    void clear() noexcept {
        for (std::uint32_t const i : mUsed)
            mSlots[i] = Slot();
        mUsed.clear();
    }

private:
    struct Slot {
        Key key{};
        Value value{};
        bool used = false;
    };

    std::size_t mask() const noexcept { return mSlots.size() - 1; }

    void grow() {
        std::vector<Slot> old(mSlots.empty() ? 16 : 2 * mSlots.size());
        std::vector<std::uint32_t> used;
        used.reserve(old.size() / 2);
        old.swap(mSlots);
        for (std::uint32_t const j : mUsed) {
            std::size_t i = Hash()(old[j].key) & mask();
            while (mSlots[i].used)
                i = (i + 1) & mask();
            mSlots[i] = std::move(old[j]);
            used.push_back(static_cast<std::uint32_t>(i));
        }
        mUsed.swap(used);
    }

    std::vector<Slot> mSlots;
    std::vector<std::uint32_t> mUsed; // the slots in use, to empty them
};

} // namespace parse
} // namespace vq
