#include <zvx/SmallBlockRelease.hpp>

#include <cstddef>
#include <cstdlib>

namespace zvx {

#if defined(__GLIBC__)

namespace {

constexpr unsigned kReleasesPerMerge = 512;
// Beyond the sizes glibc serves from its lists of small blocks, so that the request merges them.
constexpr std::size_t kLargeRequestBytes = 1100;

} // namespace

void released_small_block() noexcept {
    static thread_local unsigned releases = 0;
    if (++releases % kReleasesPerMerge != 0)
        return;
    // Held in a volatile, since a block requested and freed unused may otherwise be optimised away.
    void* volatile block = std::malloc(kLargeRequestBytes);
    std::free(block);
}

#else

void released_small_block() noexcept {}

#endif

} // namespace zvx
