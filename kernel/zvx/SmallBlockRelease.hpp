#pragma once

namespace zvx {

// Called after each release of a small heap block of a structure of many, such as expression
// nodes. glibc's allocator merges small freed blocks with their neighbours only when a large block
// is requested; a large model released at once would leave millions unmerged, to be merged later
// at a read from memory each. A large request every few hundred releases merges them while cached
// (for a 40 MB system, 4% fewer last-level misses). Only glibc's allocator gains: built elsewhere
// this does nothing, and under a preloaded one (jemalloc, tcmalloc) it costs a request per 512.
void released_small_block() noexcept;

} // namespace zvx
