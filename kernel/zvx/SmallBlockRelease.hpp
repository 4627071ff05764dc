#pragma once

namespace zvx {

// Called after each release of a small heap block that belongs to a structure of many such
// blocks, such as the nodes of a model's expressions. glibc's allocator keeps small freed blocks
// apart and merges them with their neighbours only when a large block is requested. A large model
// released at once would leave millions of them unmerged, each merged later at the cost of a read
// from memory, long after it left the cache; requesting a large block after every few hundred
// releases has them merged while they are still cached. With other allocators it does nothing.
void released_small_block() noexcept;

} // namespace zvx
