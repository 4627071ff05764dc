/*
 * Defines small enumerations with their counts, a set type for observable flags, and the functions
 * that print them. The plain enumerations number their values from 0 without gaps, so a count is
 * one past the last value and a value can index a name table. Adding or moving an enumerator
 * therefore means changing the count and the table with it. Observable flags use one bit each
 * instead, so that several fit in one unsigned.
 */
#pragma once

#include <iosfwd>

namespace vq {
namespace core {

namespace variability {
enum Id : int { Constant, Parameter, Discrete, Continuous, Any };
constexpr int count = 5;
// Declared beside Id so that argument-dependent lookup finds it from other namespaces.
std::ostream& operator<<(std::ostream& out, Id id);
} // namespace variability

enum class FpType : int { Double, Single };
constexpr int kFpTypeCount = 2;
std::ostream& operator<<(std::ostream& out, FpType type);

// The struct gives the unscoped enumerators a scope, so None can recur in other enumerations, yet
// values still convert to int.
struct Priority {
    enum Type : int { None, Low, High, Required };
    static constexpr int count = 4;
};

struct NominalSource {
    enum Type : int { None, Value, Unit, Derived, User };
    static constexpr int count = 5;
};

struct TransformType {
    enum Type : int {
        None,
        Alias,
        Inline,
        Eliminate,
        Substitute,
        Scale,
        Offset,
        Flatten,
        Rename,
        Expand
    };
    static constexpr int count = 10;
};

struct ZcType {
    enum Type : int { Rising, Falling, Either };
    static constexpr int count = 3;
};

// A set of observable flags, one bit each.
class ObservableFlags {
public:
    enum Flag : unsigned {
        Hidden = 1u << 0,
        Input = 1u << 1,
        Output = 1u << 2,
        State = 1u << 3,
        Derivative = 1u << 4,
        Parameter = 1u << 5,
        Algebraic = 1u << 6,
        Logged = 1u << 7,
        Tunable = 1u << 8,
    };
    // The number of bits, not a limit on values: the highest flag is 256.
    static constexpr unsigned count = 9;

    // The flag of bit i, i from 0 to count - 1.
    static Flag flag(unsigned i);

    constexpr ObservableFlags() noexcept = default;
    // Bits are not masked: those above the known flags are kept and count in equality.
    constexpr explicit ObservableFlags(unsigned bits) noexcept
        : mBits(bits) {}

    constexpr unsigned bits() const noexcept { return mBits; }
    // With bits 5, Hidden and Output, has(Output) is 5 & 4 and true, has(Input) is 5 & 2 and
    // false.
    constexpr bool has(Flag f) const noexcept { return (mBits & f) != 0; }

    friend constexpr bool operator==(ObservableFlags a, ObservableFlags b) noexcept {
        return a.mBits == b.mBits;
    }
    friend constexpr bool operator!=(ObservableFlags a, ObservableFlags b) noexcept {
        return !(a == b);
    }

private:
    unsigned mBits = 0;
};

// Each printer writes exactly the keyword text of its value; indent is unused for single words.
std::ostream& output(std::ostream& out, Priority::Type const& value, unsigned long indent);
std::ostream& output(std::ostream& out, NominalSource::Type const& value, unsigned long indent);
std::ostream& output(std::ostream& out, ObservableFlags::Flag const& value, unsigned long indent);
std::ostream& output(std::ostream& out, TransformType::Type const& value, unsigned long indent);
std::ostream& output(std::ostream& out, ZcType::Type const& value, unsigned long indent);

} // namespace core
} // namespace vq
