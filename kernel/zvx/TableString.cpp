#include <zvx/TableString.hpp>

#include <zvx/KeyedHash.hpp>

namespace zvx {

std::size_t BasicTableString<char>::hash() const noexcept {
    return mText.empty() ? 0 : keyed_hash(mText.data(), mText.size());
}

} // namespace zvx
