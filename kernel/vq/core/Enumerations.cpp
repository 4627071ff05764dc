/*
 * Converts enumeration values to their keyword text, and bit numbers to observable flags. For the
 * plain enumerations the value is an index into a local name table, read through write_name. Flags
 * are single bits, so their printer searches for the matching bit instead. A value without a name
 * throws std::out_of_range before anything is written.
 */
#include <vq/core/Enumerations.hpp>

#include <ostream>
#include <stdexcept>
#include <string>

namespace vq {
namespace core {
namespace {

// Writes names[value], refusing values outside the table.
template <std::size_t N>
std::ostream& write_name(std::ostream& out, char const* const (&names)[N], int value,
                         char const* what) {
    // The sign is tested first, since the cast would turn -1 into a huge number. N is the real
    // table length, so an enumerator added without a name throws instead of reading past the end.
    if (value < 0 || static_cast<std::size_t>(value) >= N)
        throw std::out_of_range(std::string("no ") + what + " " + std::to_string(value));
    return out << names[value];
}

} // namespace

namespace variability {
std::ostream& operator<<(std::ostream& out, Id id) {
    // Names must stand in enumerator order: Discrete is 2 and picks the third entry.
    static char const* const names[] = {"constant", "parameter", "discrete", "continuous", "any"};
    return write_name(out, names, id, "variability");
}
} // namespace variability

std::ostream& operator<<(std::ostream& out, FpType type) {
    static char const* const names[] = {"double", "single"};
    return write_name(out, names, static_cast<int>(type), "floating-point type");
}

ObservableFlags::Flag ObservableFlags::flag(unsigned i) {
    // Also keeps the shift below the width of unsigned. For example, flag(3) is 1 shifted by 3, or
    // 8, which is State.
    if (i >= count)
        throw std::out_of_range("no observable flag " + std::to_string(i));
    return static_cast<Flag>(1u << i);
}

std::ostream& output(std::ostream& out, Priority::Type const& value, unsigned long) {
    static char const* const names[] = {"none", "low", "high", "required"};
    return write_name(out, names, value, "priority");
}

std::ostream& output(std::ostream& out, NominalSource::Type const& value, unsigned long) {
    static char const* const names[] = {"nominal=none", "nominal=value", "nominal=unit",
                                        "nominal=derived", "nominal=user"};
    return write_name(out, names, value, "nominal source");
}

std::ostream& output(std::ostream& out, ObservableFlags::Flag const& value, unsigned long) {
    static char const* const names[] = {"hidden",    "input",     "output", "state",  "derivative",
                                        "parameter", "algebraic", "logged", "tunable"};
    // Only a value with exactly one known bit matches: 4 prints "output", while 3, Hidden and
    // Input together, falls through to the throw.
    for (unsigned i = 0; i < ObservableFlags::count; ++i)
        if (value == (1u << i))
            return out << names[i];
    throw std::out_of_range("no observable flag of value " + std::to_string(value));
}

std::ostream& output(std::ostream& out, TransformType::Type const& value, unsigned long) {
    static char const* const names[] = {"none",  "alias",  "inline",  "eliminate", "substitute",
                                        "scale", "offset", "flatten", "rename",    "expand"};
    return write_name(out, names, value, "transform type");
}

std::ostream& output(std::ostream& out, ZcType::Type const& value, unsigned long) {
    static char const* const names[] = {"rising", "falling", "either"};
    return write_name(out, names, value, "zero-crossing type");
}

} // namespace core
} // namespace vq
