#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace zvx {

namespace detail {

#if defined(__linux__) && defined(MADV_HUGEPAGE)
constexpr bool kMapsLargeArrays = true;
#else
constexpr bool kMapsLargeArrays = false;
#endif

// Arrays at least this large are mapped on their own, in whole huge pages.
constexpr std::size_t kLargeArrayBytes = std::size_t(4) << 20;
constexpr std::size_t kHugePageBytes = std::size_t(2) << 20;

inline bool is_mapped(std::size_t bytes) noexcept {
    return kMapsLargeArrays && bytes >= kLargeArrayBytes;
}

inline std::size_t mapped_bytes(std::size_t bytes) noexcept {
    return (bytes + kHugePageBytes - 1) / kHugePageBytes * kHugePageBytes;
}

#if defined(__linux__) && defined(MADV_HUGEPAGE)
// A block of bytes (a multiple of kHugePageBytes) aligned to a huge page and marked for
// transparent huge pages, or null when the system refuses the mapping.
inline void* map_huge_aligned(std::size_t bytes) noexcept {
    std::size_t const reserved = bytes + kHugePageBytes;
    void* const mapped =
        mmap(nullptr, reserved, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return nullptr;
    char* const start = static_cast<char*>(mapped);
    std::size_t const offset =
        (kHugePageBytes - reinterpret_cast<std::uintptr_t>(start) % kHugePageBytes) %
        kHugePageBytes;
    if (offset != 0)
        munmap(start, offset);
    munmap(start + offset + bytes, kHugePageBytes - offset);
    // Only advice: without huge pages the block works the same, in small pages.
    madvise(start + offset, bytes, MADV_HUGEPAGE);
    return start + offset;
}

inline void unmap(void* block, std::size_t bytes) noexcept {
    munmap(block, mapped_bytes(bytes));
}
#else
inline void* map_huge_aligned(std::size_t) noexcept {
    return nullptr;
}
inline void unmap(void*, std::size_t) noexcept {}
#endif

} // namespace detail

// The allocator of arrays that can grow to millions of elements (section entries, index slots).
// A large array is mapped and marked for huge pages: where Linux grants them on request (setting
// "madvise" or "always"), filling it takes one page fault per 2 MiB instead of per 4 KiB, and a
// section of a million entries files in less than half the time. Smaller use operator new.
template <class T>
class LargeArrayAllocator {
public:
    using value_type = T;

    LargeArrayAllocator() noexcept = default;
    template <class U>
    LargeArrayAllocator(LargeArrayAllocator<U> const&) noexcept {}

    T* allocate(std::size_t n) {
        // Half the address space at most, so that rounding up to whole huge pages cannot wrap.
        if (n > static_cast<std::size_t>(-1) / 2 / sizeof(T))
            throw std::bad_array_new_length();
        std::size_t const bytes = n * sizeof(T);
        if (!detail::is_mapped(bytes))
            return static_cast<T*>(::operator new(bytes));
        if (void* mapped = detail::map_huge_aligned(detail::mapped_bytes(bytes)))
            return static_cast<T*>(mapped);
        throw std::bad_alloc();
    }

    void deallocate(T* p, std::size_t n) noexcept {
        std::size_t const bytes = n * sizeof(T);
        if (detail::is_mapped(bytes))
            detail::unmap(p, bytes);
        else
            ::operator delete(p);
    }

    friend bool operator==(LargeArrayAllocator, LargeArrayAllocator) noexcept { return true; }
    friend bool operator!=(LargeArrayAllocator, LargeArrayAllocator) noexcept { return false; }
};

} // namespace zvx
