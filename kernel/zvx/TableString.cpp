/*
 * Hashes a text once, at construction, and orders texts by content.
 */
#include <zvx/TableString.hpp>

#include <functional>
#include <string_view>

namespace zvx {

// An empty text gets hash 0, the same as a default-constructed one, so equal texts have equal
// hashes.
BasicTableString<char>::BasicTableString(char const* text, std::size_t size)
    : mText(text, size)
    , mHash(size == 0 ? 0 : std::hash<std::string_view>()(std::string_view(text, size))) {}

int BasicTableString<char>::compare_(BasicTableString const& other) const noexcept {
    if (mHash == other.mHash && mText == other.mText)
        return 0;
    return mText.compare(other.mText);
}

} // namespace zvx
