/*
 * Constants are built with the Support.hpp helpers, written to a string stream and compared with
 * the exact text expected. Two tables drive the tests: one pairs constants with their texts, the
 * other holds arrays that must throw instead of printing.
 */
#include "Support.hpp"

#include <lang/core/ConstantError.hpp>

#include <boost/lexical_cast.hpp>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace constants_test;

TEST(PrintTest, ConstantsPrintAsTheConstantGrammarReadsThem) {
    struct Case {
        Constant constant;
        char const* text;
    };
    // Where an array holds only zeros, the zeros form with its base type and size is expected. The
    // row -0.0, 0.0 is still written out, because the zeros form would lose the sign.
    std::vector<Case> const cases = {
        {to_constant(scalar(3)), "3"},
        {to_constant(scalar(-0.5)), "-0.5"},
        {list({matrix({{scalar(3)}})}), "[3]"},
        {list({int_row({1, 2, 3})}), "[1, 2, 3]"},
        {list({matrix({{scalar(1)}, {scalar(2)}, {scalar(3)}})}), "[1; 2; 3]"},
        {list({matrix({{scalar(1), scalar(2)}, {scalar(3), scalar(4)}})}), "[1, 2; 3, 4]"},
        {list({int_row({1, 2}), int_row({3, 4})}), "[[1, 2], [3, 4]]"},
        {list({matrix({{scalar(1)}, {scalar(2)}}), matrix({{scalar(3)}, {scalar(4)}})}),
         "[[1; 2], [3; 4]]"},
        {list({matrix({{scalar(1.0), scalar(-2.5)}})}), "[1.0, -2.5]"},
        {list({matrix({{scalar(1ul), scalar(0ul)}})}), "[1i, 0i]"},
        {list({matrix({{scalar(true), scalar(false)}})}), "[true, false]"},
        {list({matrix({{scalar(-0.0), scalar(0.0)}})}), "[-0.0, 0.0]"},
        {indexable::Create<Constant>(ArrayType(type::Real, size_of({2, 3}))), "zeros<real, 2, 3>"},
        {list({matrix({{scalar(0), scalar(0)}})}), "zeros<int, 1, 2>"},
        {indexable::Create<Constant>(ArrayType(type::Index, size_of({0, 3}))),
         "zeros<index, 0, 3>"},
        {indexable::Create<Constant>(ArrayType(type::Bool, size_of({4}))), "zeros<bool, 4>"},
        {Constant(), "{}"},
        {tuple_of({to_constant(scalar(1)), list({int_row({1, 2})}),
                   tuple_of({to_constant(scalar(true))})}),
         "{1, [1, 2], {true}}"},
        {tuple_of({Constant(), Constant()}), "{{}, {}}"},
    };
    for (Case const& c : cases) {
        std::ostringstream out;
        // The caller's flags must not leak into the text: std::showpos alone would turn the real
        // 1.0 into +1.0.
        out << std::hex << std::showpos << c.constant;
        EXPECT_EQ(out.str(), c.text);
    }
}

TEST(PrintTest, AnArrayWithoutATextFormThrowsBeforeWriting) {
    std::vector<Constant> const cases = {
        Array(size_of({2}), std::vector<int>{1, 2}),
        Array(size_of({1, 2, 1}), std::vector<int>{1, 2}),
        Array(size_of({1, 1, 1, 2}), std::vector<int>{1, 2}),
    };
    for (Constant const& constant : cases) {
        std::ostringstream out;
        ConstantError const error = thrown_by([&] {
            // The 1 ahead of the array can be printed, so a printer that met the bad array only on
            // reaching it would leave "{1, " in the stream.
            out << tuple_of({to_constant(scalar(1)), constant});
        });
        EXPECT_EQ(error.id(), "lang:core:arrayWithoutTextForm");
        std::string const size = boost::lexical_cast<std::string>(constant.get_if<Array>()->size());
        // The message must name the offending size, such as 1x2x1.
        EXPECT_NE(std::string(error.what()).find(size), std::string::npos) << error.what();
        EXPECT_EQ(out.str(), "");
    }
}

} // namespace
