#pragma once

#include <vq/core/Expression.hpp>

#include <zvx/LargeArrayAllocator.hpp>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

namespace vq {
namespace parse {

// The plain paths a parse call has read, each by the text it was first read from, with the
// expression it was read into. One array of slots (open addressing, linear probing, at most three
// quarters of them used) holds the text's place, size and hash beside the expression, so that a
// path read again is found by reading one slot and its first text, instead of an index slot, an
// entry elsewhere and then the text: in a large text each of those is a wait for memory.
class PlainPathTable {
public:
    // The expression remembered for the text [first, first + size) with this hash, or null.
    core::Expression const* find(char const* first, std::size_t size, std::size_t hash) const {
        if (mSlots.empty() || size > kMaxSize)
            return nullptr;
        std::uint32_t const bits = static_cast<std::uint32_t>(hash);
        for (std::size_t i = bits & mask();; i = (i + 1) & mask()) {
            Slot const& slot = mSlots[i];
            if (!slot.text)
                return nullptr;
            if (slot.hash == bits && slot.size == size && std::memcmp(slot.text, first, size) == 0)
                return &slot.expression;
        }
    }

    // Remembers expression for a text that find does not know; the text must outlive the table.
    // A text too long to remember is left out, and is then read as a new path each time.
    void insert_new(char const* first, std::size_t size, std::size_t hash,
                    core::Expression const& expression) {
        if (size > kMaxSize)
            return;
        if (4 * (mUsed + 1) > 3 * mSlots.size())
            grow();
        std::uint32_t const bits = static_cast<std::uint32_t>(hash);
        std::size_t i = bits & mask();
        while (mSlots[i].text)
            i = (i + 1) & mask();
        mSlots[i] = Slot{bits, static_cast<std::uint32_t>(size), first, expression};
        ++mUsed;
    }

private:
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t size = 0;
        char const* text = nullptr; // null for an empty slot
        core::Expression expression;
    };
    static constexpr std::size_t kMaxSize = std::numeric_limits<std::uint32_t>::max();

    std::size_t mask() const noexcept { return mSlots.size() - 1; }

    // Doubles the slots; the table is unchanged if that fails.
    void grow() {
        Slots grown(mSlots.empty() ? 64 : 2 * mSlots.size());
        std::size_t const grownMask = grown.size() - 1;
        for (Slot& slot : mSlots) {
            if (!slot.text)
                continue;
            std::size_t i = slot.hash & grownMask;
            while (grown[i].text)
                i = (i + 1) & grownMask;
            grown[i] = std::move(slot);
        }
        mSlots.swap(grown);
    }

    using Slots = std::vector<Slot, zvx::LargeArrayAllocator<Slot>>;
    Slots mSlots;
    std::size_t mUsed = 0;
};

} // namespace parse
} // namespace vq
