/*
 * Scalar constants of the four kinds are checked for type, equality, hash and printed text. Bit
 * patterns are the measure for reals, since == on doubles neither separates the two zeros nor
 * matches a NaN with itself. The last test sends doubles through printing and strtod and compares
 * the bits at both ends.
 */
#include <lang/core/Scalar.hpp>

#include <boost/lexical_cast.hpp>

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iomanip>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace lang::core;

// T is deduced from the argument, so the literal's suffix picks the kind: 3 gives an int, 3ul an
// index and 3.0 a real.
template <class T>
ScalarConstant scalar(T value) {
    return ScalarConstant(Scalar<T>(value));
}

// Copying the bytes keeps a NaN's sign and payload exactly as given. It relies on unsigned long
// being as wide as double, 64 bits.
double from_bits(unsigned long bits) {
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

unsigned long bits_of(double value) {
    unsigned long bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

std::string text_of(ScalarConstant const& s) {
    return boost::lexical_cast<std::string>(s);
}

// Values are built only from their own type, so nothing is narrowed on the way in.
static_assert(std::is_constructible<Scalar<double>, double>::value);
static_assert(!std::is_constructible<Scalar<int>, double>::value);
static_assert(!std::is_constructible<Scalar<unsigned long>, int>::value);
static_assert(!std::is_constructible<Scalar<bool>, int>::value);
static_assert(std::is_nothrow_default_constructible<ScalarConstant>::value);

TEST(ScalarConstantTest, TypeOfEachKind) {
    EXPECT_EQ(scalar(true).type(), type::Bool);
    EXPECT_EQ(scalar(2.5).type(), type::Real);
    EXPECT_EQ(scalar(3).type(), type::Int);
    EXPECT_EQ(scalar(3ul).type(), type::Index);
    EXPECT_EQ(ScalarConstant(), scalar(false));
    ASSERT_NE(scalar(3ul).get_if<unsigned long>(), nullptr);
    EXPECT_EQ(scalar(3ul).get_if<unsigned long>()->value(), 3u);
    // get_if matches the stored kind exactly: an index of 3 is not offered as an int, although the
    // value would fit.
    EXPECT_EQ(scalar(3ul).get_if<int>(), nullptr);
}

TEST(ScalarConstantTest, EqualityIsExactAndAnEquivalence) {
    double const quietNan = from_bits(0x7ff8000000000000ul);
    struct Case {
        ScalarConstant a;
        ScalarConstant b;
        bool equal;
    };
    // Kind counts before value, so 1, 1ul and 1.0 all differ. Reals compare without tolerance: 0.1
    // + 0.2 is 0.30000000000000004, not 0.3. NaNs are equal only when sign and payload agree,
    // which keeps the relation reflexive.
    std::vector<Case> const cases = {
        {scalar(1), scalar(1), true},
        {scalar(1), scalar(1ul), false},
        {scalar(1), scalar(1.0), false},
        {scalar(true), scalar(1), false},
        {scalar(0.1 + 0.2), scalar(0.3), false},
        {scalar(0.0), scalar(-0.0), false},
        {scalar(quietNan), scalar(std::nan("")), true},
        {scalar(quietNan), scalar(-quietNan), false},
        {scalar(quietNan), scalar(from_bits(0x7ff8000000000001ul)), false},
        {scalar(HUGE_VAL), scalar(HUGE_VAL), true},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.a << " " << c.b;
        EXPECT_EQ(c.a != c.b, !c.equal) << c.a << " " << c.b;
        // Equal constants must hash alike, but unequal ones may collide, so nothing is asked of
        // their hashes.
        if (c.equal) {
            EXPECT_EQ(hash_value(c.a), hash_value(c.b)) << c.a;
        }
    }
}

TEST(ScalarConstantTest, PrintsTheLiteralForms) {
    struct Case {
        ScalarConstant scalar;
        char const* text;
    };
    // A whole real keeps a point or an exponent, so 1.0 can't be read back as the int 1, and the
    // suffix i marks an index. In the last row the low bits 0x2a are printed as the payload,
    // without the quiet bit above them.
    std::vector<Case> const cases = {
        {scalar(true), "true"},
        {scalar(false), "false"},
        {scalar(3), "3"},
        {scalar(-3), "-3"},
        {scalar(INT_MIN), "-2147483648"},
        {scalar(0ul), "0i"},
        {scalar(18446744073709551615ul), "18446744073709551615i"},
        {scalar(2.5), "2.5"},
        {scalar(1.0), "1.0"},
        {scalar(-0.0), "-0.0"},
        {scalar(0.1), "0.1"},
        {scalar(1e20), "1e+20"},
        {scalar(123456789012345680.0), "123456789012345680.0"},
        {scalar(5e-324), "5e-324"},
        {scalar(HUGE_VAL), "inf"},
        {scalar(-HUGE_VAL), "-inf"},
        {scalar(from_bits(0x7ff8000000000000ul)), "nan"},
        {scalar(from_bits(0xfff8000000000000ul)), "-nan"},
        {scalar(from_bits(0x7ff800000000002aul)), "nan(0x2a)"},
    };
    for (Case const& c : cases) {
        std::ostringstream out;
        // Precision 3 would cut 0x-free reals such as 123456789012345680.0 to 1.23e+17, so the
        // full text shows that the stream's settings are ignored.
        out << std::hex << std::showpos << std::setprecision(3) << c.scalar;
        EXPECT_EQ(out.str(), c.text);
    }
}

// Every finite real prints as a real literal (a point or an exponent) that reads back to the
// same bits; NaN texts read back as NaN of the same sign and payload. Signalling NaNs are left
// out: no text reads as one, and no parse or arithmetic makes one.
TEST(ScalarConstantTest, RealsRoundTripExactly) {
    std::vector<double> values = {-0.00093083996033856359,
                                  19403720.399719302,
                                  0.1,
                                  1.0 / 3.0,
                                  -0.0,
                                  5e-324,
                                  2.2250738585072009e-308,
                                  DBL_MIN,
                                  DBL_MAX,
                                  9007199254740993.0,
                                  1e23,
                                  HUGE_VAL,
                                  -HUGE_VAL,
                                  from_bits(0xfff8000000000000ul),
                                  from_bits(0x7ff8000000001234ul)};
    // The fixed seed gives the same bit patterns on each run, so a failure can be repeated.
    std::mt19937_64 random(20240601);
    // The 15 listed values count towards the 20000, leaving 19985 random ones. The list must stay
    // shorter than that total, or the loop would not end.
    while (values.size() != 20000) {
        double const value = from_bits(random());
        // Bit 51 is the top bit of the mantissa; a NaN with it clear is signalling.
        bool const signalling = std::isnan(value) && !(bits_of(value) & (1ul << 51));
        if (!signalling)
            values.push_back(value);
    }
    for (double value : values) {
        std::string const text = text_of(scalar(value));
        EXPECT_EQ(bits_of(std::strtod(text.c_str(), nullptr)), bits_of(value)) << text;
        // Infinities and NaNs are exempt, as their texts need neither a point nor an exponent.
        if (std::isfinite(value)) {
            EXPECT_NE(text.find_first_of(".e"), std::string::npos) << text;
        }
    }
}

} // namespace
