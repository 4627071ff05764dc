/*
 * Tests a text's characters before building an identifier from it, and throws with the text quoted
 * when the test fails.
 */
#include <zvx/VxId.hpp>

#include <zvx/CharClass.hpp>

#include <zvx/MessageException.hpp>
#include <zvx/Utf.hpp>

#include <ostream>

namespace zvx {

struct detail_access {
    // Reaches VxId's private constructor and tests nothing, so the caller must have checked the
    // text.
    static VxId make(char const* text, std::size_t size) { return VxId(TableString(text, size)); }
};

VxId::VxId()
    : VxId(detail::VxIdCheck()()) {}

std::ostream& operator<<(std::ostream& out, VxId const& id) {
    return out << id.text().view();
}

namespace detail {

VxId VxIdCheck::operator()(char const* text, unsigned long size) const {
    // The size comes first, so an empty text fails without text[0] being read.
    bool valid = size > 0 && is_ascii_letter(text[0]);
    for (unsigned long i = 1; valid && i < size; ++i)
        valid = is_identifier_char(text[i]);
    if (!valid) {
        std::string const shown(text, size);
        throw MessageException("zvx:InvalidIdentifier",
                               "\"" + printable_text(shown) + "\" is not a valid identifier",
                               {shown});
    }
    return detail_access::make(text, size);
}

VxId VxIdCheck::operator()() const {
    // Built once, on first use, and untested because "x" would pass.
    static VxId const defaultId = detail_access::make("x", 1);
    return defaultId;
}

} // namespace detail
} // namespace zvx
