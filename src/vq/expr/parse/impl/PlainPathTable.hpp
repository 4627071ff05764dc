#pragma once

#include <vq/core/Expression.hpp>

#include <zvx/KeyedHash.hpp>
#include <zvx/LargeArrayAllocator.hpp>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

namespace vq {
namespace parse {

// The text of a plain path, with its hash computed once for both finding and remembering it;
// empty where no plain path was read.
struct PlainPathText {
    PlainPathText() noexcept = default;
    PlainPathText(char const* first, char const* last) noexcept
        : first(first)
        , size(static_cast<std::size_t>(last - first))
        , hash(zvx::keyed_hash(first, size)) {}

    char const* first = nullptr;
    std::size_t size = 0;
    std::size_t hash = 0;
};

// The plain paths a parse call has read, each by the text it was first read from, with the
// expression it was read into. One array of slots (open addressing, linear probing, at most three
// quarters of them used) holds the text's hash and size, the text itself where it is short (else
// its place in the parsed text) and the expression, so that a path read again is found by reading
// one slot, instead of an index slot, an entry elsewhere and then the text far back in the parsed
// text: in a large text each of those is a wait for memory.
class PlainPathTable {
public:
    // The expression remembered for the text, or null.
    core::Expression const* find(PlainPathText const& text) const {
        if (mSlots.empty() || !is_kept(text.size))
            return nullptr;
        std::uint32_t const bits = static_cast<std::uint32_t>(text.hash);
        for (std::size_t i = bits & mask();; i = (i + 1) & mask()) {
            Slot const& slot = mSlots[i];
            if (slot.empty())
                return nullptr;
            if (slot.hash == bits && slot.size == text.size &&
                std::memcmp(slot.text(), text.first, text.size) == 0)
                return &slot.expression;
        }
    }

    // Remembers expression for a text that find does not know; the text must outlive the table.
    // An empty text, or one too long to remember, is left out.
    void insert_new(PlainPathText const& text, core::Expression const& expression) {
        if (!is_kept(text.size))
            return;
        if (4 * (mUsed + 1) > 3 * mSlots.size())
            grow();
        std::uint32_t const bits = static_cast<std::uint32_t>(text.hash);
        std::size_t i = bits & mask();
        while (!mSlots[i].empty())
            i = (i + 1) & mask();
        Slot& slot = mSlots[i];
        slot.hash = bits;
        slot.size = static_cast<std::uint32_t>(text.size);
        if (text.size <= kInlineBytes)
            std::memcpy(slot.inlineText, text.first, text.size);
        else
            slot.place = text.first;
        slot.expression = expression;
        ++mUsed;
    }

private:
    static constexpr std::size_t kInlineBytes = 16;

    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t size = 0; // 0 for an empty slot
        union {
            char inlineText[kInlineBytes]; // a text of at most kInlineBytes
            char const* place;             // where a longer text lies
        };
        core::Expression expression;

        bool empty() const noexcept { return size == 0; }
        char const* text() const noexcept { return size <= kInlineBytes ? inlineText : place; }
    };

    static bool is_kept(std::size_t size) noexcept {
        return size != 0 && size <= std::numeric_limits<std::uint32_t>::max();
    }
    std::size_t mask() const noexcept { return mSlots.size() - 1; }

    // Doubles the slots; the table is unchanged if that fails.
    void grow() {
        Slots grown(mSlots.empty() ? 64 : 2 * mSlots.size());
        std::size_t const grownMask = grown.size() - 1;
        for (Slot& slot : mSlots) {
            if (slot.empty())
                continue;
            std::size_t i = slot.hash & grownMask;
            while (!grown[i].empty())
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
