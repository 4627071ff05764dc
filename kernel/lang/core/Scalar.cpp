#include <lang/core/Scalar.hpp>

#include <boost/functional/hash.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <ostream>

namespace lang {
namespace core {

namespace {

// Numbers are formatted with to_chars, so the stream's flags (base, precision) never change the
// literal.
template <class T>
std::ostream& write_number(std::ostream& out, T value, int base = 10) {
    char text[32];
    char* const end = std::to_chars(text, text + sizeof text, value, base).ptr;
    return out.write(text, end - text);
}

} // namespace

void write_scalar(std::ostream& out, bool value) {
    out << (value ? "true" : "false");
}

void write_scalar(std::ostream& out, int value) {
    write_number(out, value);
}

void write_scalar(std::ostream& out, unsigned long value) {
    write_number(out, value) << 'i';
}

void write_scalar(std::ostream& out, double value) {
    if (std::isnan(value)) {
        unsigned long bits;
        std::memcpy(&bits, &value, sizeof bits);
        unsigned long const payload = bits & ((1ul << 51) - 1);
        out << (std::signbit(value) ? "-nan" : "nan");
        if (payload != 0)
            write_number(out << "(0x", payload, 16) << ')';
        return;
    }
    // The shortest text that reads back as the same double; infinities come out as inf.
    char text[32];
    char* const end = std::to_chars(text, text + sizeof text, value).ptr;
    out.write(text, end - text);
    // A decimal point keeps the literal a real where it would otherwise read as an integer.
    bool const looks_integral =
        std::find_if(text, end, [](char c) { return c == '.' || c == 'e'; }) == end;
    if (std::isfinite(value) && looks_integral)
        out << ".0";
}

// The keyed hash of the value combined with the alternative's index: for each alternative the
// combination is a bijection of the keyed hash, so a text can steer it no more than that hash.
std::size_t hash_value(ScalarConstant const& scalar) noexcept {
    std::size_t seed = scalar.mValue.index();
    scalar.visit([&seed](auto s) { boost::hash_combine(seed, s); });
    return seed;
}

std::ostream& operator<<(std::ostream& out, ScalarConstant const& scalar) {
    scalar.visit([&out](auto s) { write_scalar(out, s.value()); });
    return out;
}

} // namespace core
} // namespace lang
