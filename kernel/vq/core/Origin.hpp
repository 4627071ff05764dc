#pragma once

#include <lang/core/SharedValue.hpp>

#include <zvx/LineColumnRange.hpp>

#include <boost/optional.hpp>

#include <iosfwd>

namespace vq {
namespace core {

// Where a model element came from: three numbers and a line-column range, or nothing.
class Origin {
public:
    // The empty origin.
    Origin() noexcept = default;
    // Throws zvx::MessageException when a, b or c does not fit 32 bits.
    Origin(unsigned long a, unsigned long b, unsigned long c, unsigned long startLine,
           unsigned long startColumn, unsigned long endLine, unsigned long endColumn);

    // The note that stands for "no object".
    static constexpr unsigned int MAX_NOTE() noexcept { return 4294967295u; }

    bool empty() const noexcept { return mEmpty; }
    unsigned int a() const noexcept { return mA; }
    unsigned int b() const noexcept { return mB; }
    unsigned int c() const noexcept { return mC; }
    zvx::LineColumnRange const& range() const noexcept { return mRange; }

    // Orders by emptiness (the empty origin first), the three numbers, then the range.
    friend int compare(Origin const& x, Origin const& y) noexcept;
    friend bool operator==(Origin const& x, Origin const& y) noexcept { return compare(x, y) == 0; }
    friend bool operator!=(Origin const& x, Origin const& y) noexcept { return !(x == y); }
    friend bool operator<(Origin const& x, Origin const& y) noexcept { return compare(x, y) < 0; }

private:
    bool mEmpty = true;
    unsigned int mA = 0;
    unsigned int mB = 0;
    unsigned int mC = 0;
    zvx::LineColumnRange mRange;
};

// Refuses a number that does not fit an unsigned 32-bit field, naming what it was for.
unsigned int checked_uint32(unsigned long value, char const* what);

// "{a,b,c,[{d,e},{f,g})}", or "{null}" for the empty origin.
std::ostream& operator<<(std::ostream& out, Origin const& origin);

// An entry's optional origin, kept apart in shared storage: most entries have none, and inline it
// would be the largest part of many.
using SharedOrigin = lang::core::SharedValue<boost::optional<Origin>>;

} // namespace core
} // namespace vq
