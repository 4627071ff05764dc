#include "AllocationCount.hpp"

#include <cstdlib>
#include <new>

// In a unit of their own, so that no call site sees malloc behind operator new.
namespace {
thread_local std::size_t allocationCount = 0;
thread_local std::size_t lastAllocationBytes = 0;
} // namespace

std::size_t allocation_count() noexcept {
    return allocationCount;
}
std::size_t last_allocation_bytes() noexcept {
    return lastAllocationBytes;
}

void* operator new(std::size_t bytes) {
    ++allocationCount;
    lastAllocationBytes = bytes;
    if (void* p = std::malloc(bytes == 0 ? 1 : bytes))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
