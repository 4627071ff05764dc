#include <zvx/TableString.hpp>

#include <zvx/KeyedHash.hpp>

namespace zvx {

std::size_t BasicTableString<char>::compute_hash() const noexcept {
    std::size_t const hash = keyed_hash(mText.data(), mText.size());
    mHash.store(hash, std::memory_order_relaxed);
    return hash;
}

} // namespace zvx
