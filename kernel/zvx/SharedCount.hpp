#pragma once

#include <atomic>
#include <cstddef>

namespace zvx {

// The count of the holders of an object that keeps its count itself, starting at one holder.
// Holders on several threads may copy and drop their holds at the same time.
class SharedCount {
public:
    SharedCount() noexcept = default;
    SharedCount(SharedCount const&) = delete;
    SharedCount& operator=(SharedCount const&) = delete;

    void retain() const noexcept { mCount.fetch_add(1, std::memory_order_relaxed); }
    // Drops one hold; true when it was the last, and the object is to be destroyed. The last
    // holder sees a count of 1 and needs no atomic write: no other holder is left to race with.
    bool release() const noexcept {
        return mCount.load(std::memory_order_acquire) == 1 ||
               mCount.fetch_sub(1, std::memory_order_acq_rel) == 1;
    }
    bool is_shared() const noexcept { return mCount.load(std::memory_order_acquire) != 1; }
    std::size_t holders() const noexcept { return mCount.load(std::memory_order_relaxed); }

private:
    mutable std::atomic<std::size_t> mCount{1};
};

// Storage that keeps the count of its holders first, so that one handle may hold storage of
// several kinds and count each alike.
struct CountedBlock {
    SharedCount count;
};

} // namespace zvx
