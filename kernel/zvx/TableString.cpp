#include <zvx/TableString.hpp>

#include <functional>
#include <string_view>

namespace zvx {

BasicTableString<char>::BasicTableString(char const* text, std::size_t size) {
    if (size == 0)
        return;
    std::string_view const view(text, size);
    mRep = std::make_shared<Rep const>(Rep{std::string(view), std::hash<std::string_view>()(view)});
}

std::string const& BasicTableString<char>::str() const noexcept {
    static std::string const empty;
    return mRep ? mRep->text : empty;
}

int BasicTableString<char>::compare_(BasicTableString const& other) const noexcept {
    if (mRep == other.mRep)
        return 0;
    if (hash() == other.hash() && size() == other.size() &&
        std::string_view(data(), size()) == std::string_view(other.data(), other.size()))
        return 0;
    return std::string_view(data(), size()).compare(std::string_view(other.data(), other.size()));
}

} // namespace zvx
