/*
 * Counts the elements of an array size and prints it; the overflow error quotes the printed form.
 */
#include <lang/core/ArraySize.hpp>

#include <lang/core/ConstantError.hpp>
#include <lang/core/WriteText.hpp>

#include <algorithm>
#include <ostream>
#include <sstream>

namespace lang {
namespace core {

unsigned long ArraySize::element_count() const {
    // Zeros are looked for before multiplying, because the dimensions ahead of a zero could
    // overflow on their own: 2^40 x 2^40 x 0 must give 0, not an error.
    if (std::find(begin(), end(), 0ul) != end())
        return 0;
    unsigned long count = 1;
    for (unsigned long dim : *this) {
        if (__builtin_mul_overflow(count, dim, &count)) {
            std::ostringstream text;
            text << *this;
            throw ConstantError("lang:core:arraySizeOverflow",
                                "The array size " + text.str() +
                                    " has more elements than a 64-bit count can hold",
                                {text.str()});
        }
    }
    return count;
}

// Dimensions joined by "x", as 2x3; no dimensions print as nothing.
std::ostream& operator<<(std::ostream& out, ArraySize const& size) {
    // The error text above relies on this form too.
    write_joined(out, size.begin(), size.end(), "x",
                 [](std::ostream& out, unsigned long dim) { out << dim; });
    return out;
}

} // namespace core
} // namespace lang
