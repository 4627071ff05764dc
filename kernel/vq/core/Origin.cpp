/*
 * Builds, orders and prints origins. The three numbers arrive as unsigned long and pass one
 * checked narrowing helper, so no origin is created with a truncated number. The header's equality
 * and less-than both rest on the three-way compare defined here.
 */
#include <vq/core/Origin.hpp>

#include <zvx/MessageException.hpp>

#include <limits>
#include <ostream>
#include <string>

namespace vq {
namespace core {

// Where unsigned long has 64 bits, 4294967295 passes and 4294967296 throws; where it has 32 bits,
// the test cannot be true.
unsigned int checked_uint32(unsigned long value, char const* what) {
    if (value > std::numeric_limits<unsigned int>::max())
        throw zvx::MessageException("vq:core:NumberTooLarge",
                                    std::string(what) + " " + std::to_string(value) +
                                        " does not fit in 32 bits",
                                    {std::to_string(value)});
    return static_cast<unsigned int>(value);
}

// Seven zeros still make a non-empty origin, which sorts after the default one.
Origin::Origin(unsigned long a, unsigned long b, unsigned long c, unsigned long startLine,
               unsigned long startColumn, unsigned long endLine, unsigned long endColumn)
    : mEmpty(false)
    , mA(checked_uint32(a, "origin number"))
    , mB(checked_uint32(b, "origin number"))
    , mC(checked_uint32(c, "origin number"))
    , mRange{startLine, startColumn, endLine, endColumn} {}

// The first difference decides, so numbers 1,9,9 come before 2,0,0. Values are compared rather
// than subtracted, since an unsigned difference would wrap.
int compare(Origin const& x, Origin const& y) noexcept {
    if (x.mEmpty != y.mEmpty)
        return x.mEmpty ? -1 : 1;
    if (x.mA != y.mA)
        return x.mA < y.mA ? -1 : 1;
    if (x.mB != y.mB)
        return x.mB < y.mB ? -1 : 1;
    if (x.mC != y.mC)
        return x.mC < y.mC ? -1 : 1;
    return zvx::compare(x.mRange, y.mRange);
}

std::ostream& operator<<(std::ostream& out, Origin const& origin) {
    if (origin.empty())
        return out << "{null}";
    zvx::LineColumnRange const& r = origin.range();
    return out << '{' << origin.a() << ',' << origin.b() << ',' << origin.c() << ",[{"
               << r.startLine << ',' << r.startColumn << "},{" << r.endLine << ',' << r.endColumn
               << "})}";
}

} // namespace core
} // namespace vq
