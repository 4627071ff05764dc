#pragma once

#include <atomic>
#include <memory>

namespace zvx {

// Whether holder is the only holder of its object, so that a change may be made in place instead
// of to a copy. use_count() is a relaxed load: a count of 1 says that the other holders have
// dropped their copies, but not that their use of the object, on other threads, happened before
// what this thread does next. The count's decrements release (the last holder's deletion relies
// on it), so an acquire fence after seeing 1 orders this thread's following reads and writes after
// every earlier holder's use. ThreadSanitizer does not model fences, and GCC warns of it there.
template <class T>
bool is_sole_holder(std::shared_ptr<T> const& holder) noexcept {
    if (holder.use_count() != 1)
        return false;
#if defined(__SANITIZE_THREAD__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wtsan"
#endif
    std::atomic_thread_fence(std::memory_order_acquire);
#if defined(__SANITIZE_THREAD__)
#pragma GCC diagnostic pop
#endif
    return true;
}

} // namespace zvx
