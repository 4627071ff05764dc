/*
 * Parses texts with ConstantGrammar and compares the results with constants built directly from
 * the lang::core types. The first table covers matches and refusals through check_cases, the
 * second looks into typed arrays element by element, and the third expects exceptions. The
 * difference between the last two outcomes matters throughout: a text of the wrong form is
 * refused, whereas a well-formed text whose values cannot be combined or represented throws a
 * ConstantError. In both cases the target must keep its earlier value.
 */
#include "ParseCases.hpp"

#include <vq/expr/parse/impl/ConstantGrammar.hpp>

#include <lang/core/ConstantError.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace constants_test;
using namespace lang::core;
using vq::parse::Iterator;
using vq::testing::parse_prefix;

// Elements are listed with the first index running fastest, so a matrix goes column by column:
// [1,2;3,4] has the rows 1 2 and 3 4 and is written array<int>({2, 2}, {1, 3, 2, 4}).
template <class T>
Constant array(std::vector<unsigned long> const& dims, std::vector<T> const& elements) {
    return Array(make_array_size(dims), elements);
}
// Gives no elements, so the array holds the default value of its type.
Constant zeros(type::Id id, std::vector<unsigned long> const& dims) {
    return Array(ArrayType(id, make_array_size(dims)));
}
Constant tuple(std::vector<Constant> const& elements) {
    return Tuple(Constants(elements.begin(), elements.end()));
}
// The C++ type of the argument picks the kind of the scalar: scalar(3) is an integer and
// scalar(true) a boolean.
template <class T>
Constant scalar(T value) {
    return ScalarConstant(Scalar<T>(value));
}

// What a parse must not change when it fails or throws.
Constant const kUntouched = scalar(-7);

TEST(ConstantGrammar, BuildsScalarsArraysTypedArraysAndTuples) {
    vq::core::ConstantGrammar<Iterator> const grammar;
    // Commas between bracketed matrices stack them along the third dimension: [[1,2],[3,4]] joins
    // two 1x2 matrices to 1x2x2, and [[[1,2],[3,4]],[5,6]] adds a third page to give 1x2x3. The
    // first element decides the type, so [1,2.0] is an integer array and [2.5,1] a real one.
    // Blanks after a value are consumed, which is why "[1] 2" leaves the rest "2".
    std::vector<ParseCase<Constant>> const cases = {
        {"3", Outcome::Matches, scalar(3)},
        {"[3]", Outcome::Matches, array<int>({1, 1}, {3})},
        {"[1,2,3]", Outcome::Matches, array<int>({1, 3}, {1, 2, 3})},
        {"[1;2;3]", Outcome::Matches, array<int>({3, 1}, {1, 2, 3})},
        {"[1,2;3,4]", Outcome::Matches, array<int>({2, 2}, {1, 3, 2, 4})},
        {" [ 1 ,\n2 ;\t3 , 4 ]\r\n", Outcome::Matches, array<int>({2, 2}, {1, 3, 2, 4})},
        {"[[1,2],[3,4]]", Outcome::Matches, array<int>({1, 2, 2}, {1, 2, 3, 4})},
        {"[[[1,2]],[3,4]]", Outcome::Matches, array<int>({1, 2, 2}, {1, 2, 3, 4})},
        {"[[[1,2],[3,4]],[5,6]]", Outcome::Matches, array<int>({1, 2, 3}, {1, 2, 3, 4, 5, 6})},
        {"[[1;2],[3;4]]", Outcome::Matches, array<int>({2, 1, 2}, {1, 2, 3, 4})},
        {"[[1,2;3,4],[5,6;7,8]]", Outcome::Matches,
         array<int>({2, 2, 2}, {1, 3, 2, 4, 5, 7, 6, 8})},
        {"[true,false]", Outcome::Matches, array<bool>({1, 2}, {true, false})},
        {"[true,true;false,true]", Outcome::Matches,
         array<bool>({2, 2}, {true, false, true, true})},
        {"[2.5;0.5;1.0]", Outcome::Matches, array<double>({3, 1}, {2.5, 0.5, 1.0})},
        {"[1i;2i]", Outcome::Matches, array<unsigned long>({2, 1}, {1, 2})},
        {"[1i,2i]", Outcome::Matches, array<unsigned long>({1, 2}, {1, 2})},
        {"[1,2.0]", Outcome::Matches, array<int>({1, 2}, {1, 2})},
        {"[2.5,1]", Outcome::Matches, array<double>({1, 2}, {2.5, 1.0})},
        {"zeros<real,2,3>", Outcome::Matches, zeros(type::Real, {2, 3})},
        {"zeros < index , 4 >", Outcome::Matches, zeros(type::Index, {4})},
        {"zeros<int,0,5>", Outcome::Matches, zeros(type::Int, {0, 5})},
        {"{}", Outcome::Matches, tuple({})},
        {"{ }", Outcome::Matches, tuple({})},
        {"{1,[1,2],{true}}", Outcome::Matches,
         tuple({scalar(1), array<int>({1, 2}, {1, 2}), tuple({scalar(true)})})},
        {"{zeros<bool,1>,{{}}}", Outcome::Matches,
         tuple({zeros(type::Bool, {1}), tuple({tuple({})})})},
        {"3]", Outcome::Matches, scalar(3), "]"},
        {"[1] 2", Outcome::Matches, array<int>({1, 1}, {1}), "2"},
        {"[]", Outcome::Refused},
        {"[1,]", Outcome::Refused},
        {"[1;]", Outcome::Refused},
        {"[1 2]", Outcome::Refused},
        {"[[1,2];[3,4]]", Outcome::Refused},
        {"[1,2", Outcome::Refused},
        // A matrix is assembled only once its closing bracket has matched, so rows that the
        // kernel would refuse are no exception while the bracket is missing.
        {"[1,2;3", Outcome::Refused},
        {"[true,2 3]", Outcome::Refused},
        {"[[1,2],[3]", Outcome::Refused},
        {"[1, 3000000000x]", Outcome::Refused},
        {"[{1}]", Outcome::Refused},
        {"[zeros<real,1>]", Outcome::Refused},
        {"{1,}", Outcome::Refused},
        {"{1", Outcome::Refused},
        {"zeros<real>", Outcome::Refused},
        {"zeros<real,>", Outcome::Refused},
        {"array<real,2>", Outcome::Refused},
    };
    // The start value -7 is expected by none of the matching cases, so a rule that matched without
    // writing its target would fail too.
    check_cases(grammar, cases, kUntouched, true);
}

TEST(ConstantGrammar, TypedDefaultArraysHoldTheDefaultValueOfTheirType) {
    vq::core::ConstantGrammar<Iterator> const grammar;
    std::vector<std::pair<std::string, ScalarConstant>> const cases = {
        {"bool", Scalar<bool>(false)},
        {"real", Scalar<double>(0.0)},
        {"int", Scalar<int>(0)},
        {"index", Scalar<unsigned long>(0ul)},
    };
    for (auto const& [typeName, defaultValue] : cases) {
        SCOPED_TRACE(typeName);
        Constant value;
        ASSERT_TRUE(vq::testing::parse_whole(grammar, "zeros<" + typeName + ", 2, 3>", value));
        Array const* const parsed = value.get_if<Array>();
        // Must end the test when it fails, since the pointer is dereferenced on the next line.
        ASSERT_NE(parsed, nullptr);
        EXPECT_EQ(parsed->size(), make_array_size({2, 3}));
        // 2 x 3 gives 6. The count is asserted before the loop because the loop takes its bound
        // from the same array and would check nothing if that were empty.
        ASSERT_EQ(parsed->element_count(), 6u);
        for (unsigned long i = 0; i < parsed->element_count(); ++i)
            EXPECT_EQ(parsed->element(i), defaultValue);
    }
}

// A text of valid form and the id of the ConstantError it must raise.
struct RefusedCase {
    std::string text;
    std::string errorId;
};

// The kernel's exceptions leave the parse as they were thrown, the target unchanged; no other
// alternative is tried after them.
TEST(ConstantGrammar, KernelExceptionsLeaveTheParseUnchanged) {
    vq::core::ConstantGrammar<Iterator> const grammar;
    // [1,2;3] has rows of two columns and one. [1,2.5] is an integer array by its first element,
    // and 2.5 is no integer. For the last case, 2^32 * (2^32 + 1) is 2^64 + 2^32, which wrapped to
    // 64 bits would look like a count of 4294967296; the overflow has to be found before
    // multiplying or it passes for a smaller array.
    std::vector<RefusedCase> const cases = {
        {"[1,2;3]", "lang:core:concatenationSizeMismatch"},
        {"[[1,2],[3]]", "lang:core:concatenationSizeMismatch"},
        {"[1,2.5]", "lang:core:inexactConversion"},
        {"[true,2]", "lang:core:inexactConversion"},
        {"[1, 3000000000]", "lang:core:integerOutOfRange"},
        {"{1, {3000000000}}", "lang:core:integerOutOfRange"},
        {"{[1;2,3]}", "lang:core:concatenationSizeMismatch"},
        // Refused before any memory is taken: 2^40 elements, and a count beyond 64 bits.
        {"zeros<real, 1099511627776>", "lang:core:arrayTooLarge"},
        {"zeros<int, 4294967296, 4294967297>", "lang:core:arraySizeOverflow"},
    };
    for (RefusedCase const& c : cases) {
        SCOPED_TRACE(c.text);
        Constant value = kUntouched;
        try {
            parse_prefix(grammar, c.text, value);
            ADD_FAILURE() << "no exception";
        } catch (ConstantError const& error) {
            // The id is compared and the message merely printed, so rewording a message does not
            // break the test.
            EXPECT_EQ(error.id(), c.errorId) << error.what();
        }
        // Holds for nested texts as well: in {1, {3000000000}} the 1 has been read before the
        // exception, yet nothing of it may reach the target.
        EXPECT_EQ(value, kUntouched);
    }
}

} // namespace
