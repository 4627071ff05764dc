/*
 * A unit expression is passed to CheckExprString, which returns it unchanged or throws a
 * MessageException carrying the refused text. One table lists accepted texts and the other refused
 * ones, including very long and deeply nested input.
 */
#include <units2/core/ExprString.hpp>
#include <zvx/MessageException.hpp>
#include <zvx/Utf.hpp>

#include <support/Texts.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using units2::core::detail::CheckExprString;

using vq::testing::repeated;

std::string nested(long depth, std::string const& inner) {
    return vq::testing::nested("(", inner, ")", depth);
}

TEST(CheckExprString, ReturnsEveryUnitExpressionUnchanged) {
    // Blank text passes, and 1 is the only number allowed as a factor. An exponent is an integer
    // whose sign touches its digits: "m ^ -2" is accepted, "m^- 1" is not. Nesting of 100 passes
    // while 10000 is refused, yet a flat product of 100001 factors passes, so depth is limited
    // separately from length.
    std::vector<std::string> const accepted = {
        "",
        "   ",
        "\t",
        "m",
        "m/s^2",
        "kg*m^2/s^2",
        "1/s",
        "(m/s)^2",
        " N*m ",
        "m^-1",
        "m^+2",
        "m ^ 2",
        "m ^ -2",
        "( m / s ) ^ 3",
        "1",
        "1^2",
        "((m))",
        "m2_a",
        "kg*m/s/s",
        "m*(kg/(s*A))^-1",
        "m^10",
        "\tm\t*\ts\t",
        "Ohm",
        nested(100, "m"),
        repeated("m*", 100000) + "m",
    };
    // Only the first 40 characters go into the failure note, as some texts are very long.
    for (std::string const& text : accepted)
        EXPECT_EQ(CheckExprString()(text), text) << text.substr(0, 40);
}

TEST(CheckExprString, RefusesAnythingElseNamingTheText) {
    std::vector<std::string> const refused = {
        "m/",
        "*m",
        "m^",
        "m^2.5",
        "2*m",
        "m s",
        "m/(s",
        "()",
        "m)",
        "(m",
        "m^^2",
        "m^-",
        "m^- 1",
        "m^2^3",
        "_m",
        "m-s",
        "m+s",
        "10",
        "1m",
        "m**s",
        "m//s",
        "m^(2)",
        "m^x",
        "\xC2\xB5m",
        "m\n",
        "m.s",
        "0",
        "01",
        "-m",
        "m*",
        "(",
        ")",
        "m^+-1",
        "1.0",
        nested(10000, "m"),
        std::string(100000, '('),
        nested(100, "m") + ")",
    };
    for (std::string const& text : refused) {
        try {
            CheckExprString()(text);
            ADD_FAILURE() << "accepted \"" << text.substr(0, 40) << "\"";
        } catch (zvx::MessageException const& e) {
            ASSERT_EQ(e.numObjects(), 1u);
            EXPECT_EQ(e.object(0), text);
            // The message shows the text in its printable_text form, whereas object(0) holds it
            // unaltered.
            EXPECT_NE(std::string(e.what()).find(zvx::printable_text(text)), std::string::npos);
        }
    }
}

} // namespace
