#include <vq/expr/parse/impl/RealParser.hpp>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>
#include <string_view>
#include <system_error>

namespace vq {
namespace parse {

namespace {

unsigned long const kSignBit = 1ul << 63;
unsigned long const kQuietNan = 0x7fful << 52 | 1ul << 51;
unsigned long const kPayloadMask = (1ul << 51) - 1;

double from_bits(unsigned long bits) {
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The payload written between the parentheses of a NaN, or 0 if there is none that fits.
unsigned long nan_payload(std::string_view inside) {
    int base = 10;
    if (inside.size() > 2 && inside[0] == '0' && (inside[1] | 0x20) == 'x') {
        inside.remove_prefix(2);
        base = 16;
    }
    unsigned long payload = 0;
    auto const [end, error] =
        std::from_chars(inside.data(), inside.data() + inside.size(), payload, base);
    bool const whole = error == std::errc() && end == inside.data() + inside.size();
    return whole && payload <= kPayloadMask ? payload : 0;
}

// "nan" or "nan(...)", without its sign.
double read_nan(bool negative, std::string_view text) {
    unsigned long bits = kQuietNan | (negative ? kSignBit : 0);
    if (text.size() > 3)
        bits |= nan_payload(text.substr(4, text.size() - 5));
    return from_bits(bits);
}

// For an unsigned decimal number beyond the range of doubles: whether it is too large rather
// than too small, told by the decimal exponent of its leading significant digit.
bool is_overflow(std::string_view number) {
    std::size_t const exponentAt = std::min(number.find_first_of("eE"), number.size());
    std::string_view const mantissa = number.substr(0, exponentAt);
    // Far beyond any exponent that a double or the length of a text could offset, yet far enough
    // from the limits of long long that adding the offset of the leading digit cannot overflow.
    long long const saturated = 1ll << 62;
    long long exponent = 0;
    if (exponentAt < number.size()) {
        std::string_view digits = number.substr(exponentAt + 1);
        bool const negative = digits.front() == '-';
        if (digits.front() == '-' || digits.front() == '+')
            digits.remove_prefix(1);
        std::errc const error =
            std::from_chars(digits.data(), digits.data() + digits.size(), exponent).ec;
        if (error != std::errc() || exponent > saturated)
            exponent = saturated;
        if (negative)
            exponent = -exponent;
    }
    long long const point = static_cast<long long>(std::min(mantissa.find('.'), mantissa.size()));
    long long const leading = static_cast<long long>(mantissa.find_first_not_of("0."));
    long long const leadingExponent = leading < point ? point - leading - 1 : point - leading;
    return exponent + leadingExponent >= 0;
}

} // namespace

double read_real(std::string const& text) {
    bool const negative = text.front() == '-';
    std::string_view unsignedText(text);
    if (negative || text.front() == '+')
        unsignedText.remove_prefix(1);
    if ((unsignedText.front() | 0x20) == 'n')
        return read_nan(negative, unsignedText);
    double value = 0;
    if (from_literal(text, value) == std::errc::result_out_of_range) {
        double const magnitude =
            is_overflow(unsignedText) ? std::numeric_limits<double>::infinity() : 0.0;
        value = negative ? -magnitude : magnitude;
    }
    return value;
}

} // namespace parse
} // namespace vq
