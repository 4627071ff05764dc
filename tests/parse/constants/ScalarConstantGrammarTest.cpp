/*
 * Checks how ScalarConstantGrammar turns one literal into an index, integer, real or boolean, and
 * which texts it refuses or answers with a ConstantError. One table covers the forms of literals,
 * two more cover the rounding and range of reals, and a last test prints scalars and parses them
 * again. Expected values come from small helpers that fix the C++ type and with it the kind, so
 * that 3 as an integer and 3 as an index stay distinct. The NaN cases rely on ScalarConstant's own
 * equality, as two NaN doubles compare unequal in C++.
 */
#include "ParseCases.hpp"

#include <vq/expr/parse/impl/ScalarConstantGrammar.hpp>

#include <lang/core/ConstantError.hpp>

#include <boost/lexical_cast.hpp>

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

using constants_test::Outcome;
using lang::core::ConstantError;
using lang::core::Scalar;
using lang::core::ScalarConstant;
using vq::parse::Iterator;
using vq::testing::parse_prefix;

// The parameter type converts a literal argument, so index(3) holds an unsigned long although 3 is
// an int.
ScalarConstant index(unsigned long value) {
    return Scalar<unsigned long>(value);
}
ScalarConstant integer(int value) {
    return Scalar<int>(value);
}
ScalarConstant real(double value) {
    return Scalar<double>(value);
}
ScalarConstant boolean(bool value) {
    return Scalar<bool>(value);
}

// Copying the bytes gives the double with exactly these bits, where a cast would convert the
// number and reading through another pointer type would be undefined. It needs unsigned long and
// double to have the same size, 64 bits.
double from_bits(unsigned long bits) {
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

double const kInf = std::numeric_limits<double>::infinity();
// All exponent bits and the highest fraction bit are set. The 51 bits below are free for the
// payload, so nan(0x2a) is expected as 0x7ff800000000002a.
unsigned long const kQuietNan = 0x7ff8000000000000ul;
// The shift needs an unsigned long operand, as 1 << 63 would exceed an int.
unsigned long const kSignBit = 1ul << 63;

TEST(ScalarConstantGrammar, ReadsEachKindAsOneLexemeFollowedByNoWordCharacter) {
    lang::core::ScalarConstantGrammar<Iterator> const grammar;
    // 23 digits go beyond 64 bits as well as 32, so the range check cannot rest on first reading
    // the digits into a 64-bit number.
    std::string const nines(23, '9');
    // The whole lexeme decides the kind: 2147483648 throws as an integer, but 2147483648.5 and
    // 2147483648e0 are reals and match. A word character straight after a literal refuses it, as
    // in 3in or 12e, while other characters are left as the rest: 3i.5 gives index 3 and ".5". The
    // payload 0x8000000000000 is 2^51, one more than 51 bits can hold, and so yields the plain
    // NaN. The smallest integer is written -2147483647 - 1 because 2147483648 alone is no int.
    std::vector<constants_test::ParseCase<ScalarConstant>> const cases = {
        {"3i", Outcome::Matches, index(3)},
        {"007i", Outcome::Matches, index(7)},
        {"18446744073709551615i", Outcome::Matches, index(18446744073709551615ul)},
        {"000000000000000000000018446744073709551615i", Outcome::Matches,
         index(18446744073709551615ul)},
        // Beyond 64 bits the index does not match, and digits followed by "i" are no integer or
        // real either.
        {"18446744073709551616i", Outcome::Refused},
        {"3", Outcome::Matches, integer(3)},
        {"+3", Outcome::Matches, integer(3)},
        {"-3", Outcome::Matches, integer(-3)},
        {"-0", Outcome::Matches, integer(0)},
        {"007", Outcome::Matches, integer(7)},
        {"2147483647", Outcome::Matches, integer(2147483647)},
        {"-2147483648", Outcome::Matches, integer(-2147483647 - 1)},
        {"2147483648", Outcome::Throws},
        {"+2147483648", Outcome::Throws},
        {"-2147483649", Outcome::Throws},
        {nines, Outcome::Throws},
        // Digits followed by a word character are no literal, so none out of range either.
        {"2147483648x", Outcome::Refused},
        {"-2147483649_", Outcome::Refused},
        {nines + "e", Outcome::Refused},
        {"2147483648.5", Outcome::Matches, real(2147483648.5)},
        {"2147483648e0", Outcome::Matches, real(2147483648.0)},
        {"3.", Outcome::Matches, real(3.0)},
        {".5", Outcome::Matches, real(0.5)},
        {"-.5", Outcome::Matches, real(-0.5)},
        {"-0.0", Outcome::Matches, real(-0.0)},
        {"1e3", Outcome::Matches, real(1000.0)},
        {"1E3", Outcome::Matches, real(1000.0)},
        {"1.e3", Outcome::Matches, real(1000.0)},
        {"2.5e-3", Outcome::Matches, real(2.5e-3)},
        {"+1e+2", Outcome::Matches, real(100.0)},
        {"-inf", Outcome::Matches, real(-kInf)},
        {"Infinity", Outcome::Matches, real(kInf)},
        {"-iNfInItY", Outcome::Matches, real(-kInf)},
        {"INF", Outcome::Matches, real(kInf)},
        {"NaN", Outcome::Matches, real(from_bits(kQuietNan))},
        {"-nan", Outcome::Matches, real(from_bits(kQuietNan | kSignBit))},
        {"nan(0x2a)", Outcome::Matches, real(from_bits(kQuietNan | 0x2a))},
        {"-NAN(42)", Outcome::Matches, real(from_bits(kQuietNan | kSignBit | 42))},
        // A payload that is no number, or does not fit, leaves the plain NaN.
        {"nan(text, with blanks)", Outcome::Matches, real(from_bits(kQuietNan))},
        {"nan(0x8000000000000)", Outcome::Matches, real(from_bits(kQuietNan))},
        {"nan(0x2a", Outcome::Refused},
        {"nan(", Outcome::Refused},
        {"true", Outcome::Matches, boolean(true)},
        {"false", Outcome::Matches, boolean(false)},
        {"-3i", Outcome::Refused},
        {"+3i", Outcome::Refused},
        {"1.5i", Outcome::Refused},
        {"12ab", Outcome::Refused},
        {"3in", Outcome::Refused},
        {"5i5", Outcome::Refused},
        {"0x1F", Outcome::Refused},
        {"1_000", Outcome::Refused},
        {"12e", Outcome::Refused},
        {"1.5e", Outcome::Refused},
        {"infinit", Outcome::Refused},
        {"True", Outcome::Refused},
        {"truex", Outcome::Refused},
        {"false1", Outcome::Refused},
        {"- 3", Outcome::Refused},
        {".", Outcome::Refused},
        {"e3", Outcome::Refused},
        {"", Outcome::Refused},
        {"3 i", Outcome::Matches, integer(3), "i"},
        {"1.5.2", Outcome::Matches, real(1.5), ".2"},
        {"3i.5", Outcome::Matches, index(3), ".5"},
        {"12e+", Outcome::Refused},
        {" \t\n\r 42", Outcome::Matches, integer(42)},
        {"3]", Outcome::Matches, integer(3), "]"},
        {"true,", Outcome::Matches, boolean(true), ","},
        // A byte of 0x80 or above is no word character.
        {"7\xC2\xA0", Outcome::Matches, integer(7), "\xC2\xA0"},
    };
    // A refused scalar may have written the value on the way, so that is not checked here.
    constants_test::check_cases(grammar, cases, ScalarConstant(), false);
}

TEST(ScalarConstantGrammar, IntegerOutsideThirtyTwoBitsThrowsNamingTheLiteral) {
    lang::core::ScalarConstantGrammar<Iterator> const grammar;
    ScalarConstant value;
    try {
        parse_prefix(grammar, "3000000000", value);
        FAIL() << "no exception";
    } catch (ConstantError const& error) {
        // Just the literal and the name of the range are looked for, which leaves the rest of the
        // wording free.
        std::string const message = error.what();
        EXPECT_NE(message.find("3000000000"), std::string::npos) << message;
        EXPECT_NE(message.find("32-bit integer range"), std::string::npos) << message;
    }
}

// A real literal and the double it must give, shared by the two tests below.
struct RealCase {
    std::string text;
    double value;
};

// Each text gives the nearest double, compared bit for bit with the compiler's own reading.
TEST(ScalarConstantGrammar, RealsAreCorrectlyRounded) {
    lang::core::ScalarConstantGrammar<Iterator> const grammar;
    double const denormMin = std::numeric_limits<double>::denorm_min();
    double const max = std::numeric_limits<double>::max();
    // Long digit strings and exponents have to be weighed together. A 1 with 400 zeros and e-800
    // is 1e-400, which is below the doubles and gives 0, but with e-100 it is 1e300. In the same
    // way "0.", 400 zeros and 1e400 is 1e-401 * 1e400, that is 0.1. At the upper end
    // 1.7976931348623159e308 lies more than half a step above the largest double and rounds to
    // infinity.
    std::vector<RealCase> const cases = {
        {"-0.00093083996033856359", -0.00093083996033856359},
        {"19403720.399719302", 19403720.399719302},
        {"0.1", 0.1},
        {"4.9406564584124654e-324", denormMin},
        {"2.2250738585072009e-308", from_bits(0x000ffffffffffffful)},
        {"2.2250738585072014e-308", std::numeric_limits<double>::min()},
        // Just above and just below half the smallest denormal.
        {"2.4703282292062328e-324", denormMin},
        {"2.4703282292062327e-324", 0.0},
        {"-1e-400", -0.0},
        {"1e-99999999999999999999999", 0.0},
        {"1" + std::string(400, '0') + "e-800", 0.0},
        {"1" + std::string(400, '0') + "e-100", 1e300},
        {"0." + std::string(400, '0') + "1e400", 0.1},
        {"0e99999999999999999999", 0.0},
        {"1e308", 1e308},
        {"1.7976931348623157e308", max},
        {"1.7976931348623159e308", kInf},
        {"1e309", kInf},
        {"-1e309", -kInf},
        {"1e99999999999999999999999", kInf},
    };
    for (RealCase const& c : cases) {
        SCOPED_TRACE(c.text);
        ScalarConstant value;
        // Out-of-range reals still have to match, unlike integers, which throw. Without a match
        // the comparison below would be about the default value.
        ASSERT_TRUE(parse_prefix(grammar, c.text, value).matched);
        EXPECT_EQ(value, real(c.value)) << value;
    }
}

// An exponent of any length gives an infinity or a zero exactly where the value lies beyond the
// doubles, however far the exponent and the point's place together reach past 64 bits.
TEST(ScalarConstantGrammar, HugeExponentsGiveInfinityOrZeroByTheValue) {
    lang::core::ScalarConstantGrammar<Iterator> const grammar;
    // The largest signed 64-bit number, 2^63 - 1.
    std::string const longMax = "9223372036854775807";
    // Moving the point to the first digit changes the exponent: 11e9223372036854775807 is 1.1 with
    // the exponent 9223372036854775808, one too many for a signed 64-bit number. If that sum
    // wrapped, it would turn strongly negative and give 0 in place of infinity.
    // 0.01e-9223372036854775807 runs past the other end, with -9223372036854775809. On the
    // boundary, 0.1e-9223372036854775807 needs exactly -2^63, which still fits. A zero mantissa
    // stays zero whatever the exponent.
    std::vector<RealCase> const cases = {
        {"11e" + longMax, kInf},
        {"99.9e+" + longMax, kInf},
        {"123.456e9223372036854775806", kInf},
        {"12345678901234567890e9223372036854775800", kInf},
        {"11e000" + longMax, kInf},
        {"-11e" + longMax, -kInf},
        {"0.01e-" + longMax, 0.0},
        {"0.001e-" + longMax, 0.0},
        {".0001e-9223372036854775806", 0.0},
        {"0.001e-000" + longMax, 0.0},
        {"-0.001e-" + longMax, -0.0},
        {"0.0" + std::string(40, '0') + "1e-" + longMax, 0.0},
        {std::string(40, '9') + ".5e+" + longMax, kInf},
        // The boundaries where the sum just fits 64 bits.
        {"1e" + longMax, kInf},
        {"-1e" + longMax, -kInf},
        {"0.1e-" + longMax, 0.0},
        {"1e-9223372036854775808", 0.0},
        {"0.1e" + longMax, kInf},
        {"10e-9223372036854775808", 0.0},
        // Exponents beyond 64 bits, and zero mantissas with huge exponents.
        {"0.5e-99999999999999999999999", 0.0},
        {"123.4e99999999999999999999999", kInf},
        {"0.0e" + longMax, 0.0},
        {"-0e-" + longMax, -0.0},
        {"000.000e99999999999999999999", 0.0},
    };
    for (RealCase const& c : cases) {
        SCOPED_TRACE(c.text);
        ScalarConstant value;
        // The grammar must accept an exponent of any of these lengths, so a refusal is as much a
        // failure here as a wrong value.
        ASSERT_TRUE(parse_prefix(grammar, c.text, value).matched);
        EXPECT_EQ(value, real(c.value)) << value;
    }
}

// What the kernel prints for a scalar reads back as the same scalar, NaN payloads included.
TEST(ScalarConstantGrammar, ReadsBackWhatTheKernelPrints) {
    lang::core::ScalarConstantGrammar<Iterator> const grammar;
    // These values lose something if printing is careless: the smallest denormal, the largest
    // double and 1.0 / 3.0 need enough digits, -0.0 its sign, and the NaNs their payload,
    // 0x7ffffffffffff being the largest one that fits.
    std::vector<ScalarConstant> const values = {
        real(std::numeric_limits<double>::denorm_min()),
        real(std::numeric_limits<double>::max()),
        real(-0.0),
        real(1.0 / 3.0),
        real(-kInf),
        real(from_bits(kQuietNan | 0x2a)),
        real(from_bits(kQuietNan | kSignBit | 0x7ffffffffffff)),
        integer(-2147483647 - 1),
        index(18446744073709551615ul),
        boolean(false),
    };
    for (ScalarConstant const& expected : values) {
        // lexical_cast writes through the stream output operator of ScalarConstant. The kind must
        // show in that text too: the largest index printed without its i would be read as an
        // integer and throw.
        std::string const text = boost::lexical_cast<std::string>(expected);
        SCOPED_TRACE(text);
        ScalarConstant value;
        ASSERT_TRUE(vq::testing::parse_whole(grammar, text, value));
        EXPECT_EQ(value, expected) << value;
    }
}

} // namespace
