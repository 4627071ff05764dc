#include <zvx/LargeArrayAllocator.hpp>
#include <zvx/SequenceMap.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using LargeVector = std::vector<std::uint64_t, zvx::LargeArrayAllocator<std::uint64_t>>;

// Growing by one element at a time crosses from blocks of operator new to mapped blocks and then
// from mapped block to mapped block; every element survives each move, and a vector released at
// any size unmaps exactly what it mapped (a wrong size would unmap its neighbours).
TEST(LargeArrayAllocator, ElementsSurviveGrowthAcrossTheMappedSize) {
    constexpr std::size_t kElements = (std::size_t(9) << 20) / sizeof(std::uint64_t);
    LargeVector grown;
    std::vector<LargeVector> kept;
    for (std::size_t i = 0; i < kElements; ++i) {
        grown.push_back(i * 2654435761u);
        if (grown.size() == grown.capacity())
            kept.push_back(grown);
    }
    for (std::size_t i = 0; i < kElements; ++i)
        ASSERT_EQ(grown[i], i * 2654435761u) << i;
    for (LargeVector const& copy : kept)
        for (std::size_t i = 0; i < copy.size(); i += 4099)
            ASSERT_EQ(copy[i], i * 2654435761u);
}

// Sizes around the mapped size, exact reservations and shrinking ones all hand back the room
// they asked for.
TEST(LargeArrayAllocator, BlocksOfEverySizeAroundTheMappedSizeHoldTheirRoom) {
    std::size_t const limit = zvx::detail::kLargeArrayBytes / sizeof(std::uint64_t);
    for (std::size_t const count : {limit - 1, limit, limit + 1, 3 * limit + 7}) {
        SCOPED_TRACE(count);
        LargeVector v(count, 7);
        v.back() = 11;
        EXPECT_EQ(v.front(), 7u);
        EXPECT_EQ(v.back(), 11u);
        if (zvx::detail::kMapsLargeArrays && count >= limit) {
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(v.data()) % zvx::detail::kHugePageBytes, 0u);
        }
        v.resize(count / 3);
        v.shrink_to_fit();
        EXPECT_EQ(v.front(), 7u);
    }
}

// A request beyond half the address space is refused before any rounding could wrap it.
TEST(LargeArrayAllocator, AnImpossibleSizeIsRefused) {
    zvx::LargeArrayAllocator<std::uint64_t> allocator;
    for (std::size_t const n :
         {static_cast<std::size_t>(-1) / 8, static_cast<std::size_t>(-1) / 16})
        EXPECT_THROW(static_cast<void>(allocator.allocate(n)), std::bad_alloc) << n;
}

// A map of more entries than fit below the mapped size finds every key through its index.
TEST(LargeArrayAllocator, ALargeSequenceMapFindsEveryKey) {
    zvx::SequenceMap<std::uint64_t, std::uint64_t> map;
    constexpr std::uint64_t kCount = 600000; // entries and index slots both above the mapped size
    map.reserve(kCount);
    for (std::uint64_t i = 0; i < kCount; ++i) {
        map.append(i * 7919, i);
        ASSERT_TRUE(map.index_last());
    }
    for (std::uint64_t i = 0; i < kCount; i += 997)
        ASSERT_EQ(map.find(i * 7919)->second, i);
    EXPECT_EQ(map.find(1), map.end());
}

} // namespace
