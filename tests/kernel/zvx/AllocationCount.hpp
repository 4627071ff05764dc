#pragma once

#include <cstddef>

// Kept up to date by the replaced global operator new of this test program: the heap allocations
// of the calling thread, and the byte size of its last one.
std::size_t allocation_count() noexcept;
std::size_t last_allocation_bytes() noexcept;
