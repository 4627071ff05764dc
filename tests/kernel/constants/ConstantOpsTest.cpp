/*
 * Checks what apply computes for the unary operators and what it refuses. Results are compared as
 * whole constants. Refusals are compared by id and full message, with one id for an operator that
 * does not fit the operand and another for an operator that fits but has no result for this value.
 */
#include "Support.hpp"

#include <lang/core/ConstantError.hpp>
#include <lang/core/ConstantOps.hpp>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace constants_test;

// Walks every id below op::count, so an operator added later must be unambiguous or this
// expectation has to change.
TEST(ConstantOpsTest, OnlyTheSignsAreAmbiguous) {
    for (int id = 0; id != op::count; ++id)
        EXPECT_EQ(ambiguous_op(op::Id(id)), id == op::Uminus || id == op::Uplus) << id;
}

TEST(ConstantOpsTest, AppliesToScalarsAndEachElement) {
    struct Case {
        op::Id op;
        Constant operand;
        Constant result;
    };
    std::vector<Case> const cases = {
        {op::Uminus, to_constant(scalar(2.5)), to_constant(scalar(-2.5))},
        {op::Uminus, to_constant(scalar(0.0)), to_constant(scalar(-0.0))},
        {op::Uminus, to_constant(scalar(-HUGE_VAL)), to_constant(scalar(HUGE_VAL))},
        {op::Uminus, to_constant(scalar(3)), to_constant(scalar(-3))},
        {op::Uminus, to_constant(scalar(INT_MAX)), to_constant(scalar(-INT_MAX))},
        {op::Uminus, to_constant(scalar(0ul)), to_constant(scalar(0ul))},
        {op::Uplus, to_constant(scalar(3ul)), to_constant(scalar(3ul))},
        {op::Uplus, to_constant(scalar(-0.0)), to_constant(scalar(-0.0))},
        {op::Not, to_constant(scalar(true)), to_constant(scalar(false))},
        {op::Not, to_constant(scalar(0)), to_constant(scalar(true))},
        {op::Not, to_constant(scalar(2.5)), to_constant(scalar(false))},
        {op::Not, to_constant(scalar(-0.0)), to_constant(scalar(true))},
        {op::Uminus, Array(size_of({2, 1, 2}), std::vector<double>{1.5, -2.0, 0.0, 4.0}),
         Array(size_of({2, 1, 2}), std::vector<double>{-1.5, 2.0, -0.0, -4.0})},
        {op::Uplus, int_row({1, -2}), int_row({1, -2})},
        {op::Not, Array(size_of({1, 2}), std::vector<bool>{true, false}),
         Array(size_of({1, 2}), std::vector<bool>{false, true})},
        {op::Not, int_row({0, 5}), Array(size_of({1, 2}), std::vector<bool>{true, false})},
        {op::Uminus, indexable::Create<Constant>(ArrayType(type::Index, size_of({0, 3}))),
         indexable::Create<Constant>(ArrayType(type::Index, size_of({0, 3})))},
    };
    for (Case const& c : cases)
        EXPECT_EQ(apply(c.op, c.operand), c.result) << c.op << " " << c.operand;
}

// Negating INT_MIN would need 2147483648, one more than INT_MAX, and -3 is no index. In an array a
// single such element refuses the whole operation, and the message names that element, not the
// array. An id without an operator, such as 99, is reported by its number. Bool takes no sign,
// neither as a scalar nor as an array.
TEST(ConstantOpsTest, RefusesWhatItCannotCompute) {
    struct Case {
        op::Id op;
        Constant operand;
        char const* id;
        char const* message;
    };
    std::vector<Case> const cases = {
        {op::Plus, to_constant(scalar(1.0)), "lang:core:opNotApplicable",
         "The operator plus cannot be applied to a constant"},
        {op::Transpose, int_row({1, 2}), "lang:core:opNotApplicable",
         "The operator transpose cannot be applied to a constant"},
        {op::Id(99), to_constant(scalar(1.0)), "lang:core:opNotApplicable",
         "The operator of id 99 cannot be applied to a constant"},
        {op::Uminus, Constant(), "lang:core:opNotApplicable",
         "The operator uminus cannot be applied to a tuple"},
        {op::Uminus, to_constant(scalar(true)), "lang:core:opNotApplicable",
         "The operator uminus cannot be applied to a constant of type bool"},
        {op::Uplus, Array(size_of({1, 1}), std::vector<bool>{true}), "lang:core:opNotApplicable",
         "The operator uplus cannot be applied to a constant of type bool"},
        {op::Uminus, to_constant(scalar(INT_MIN)), "lang:core:opNoResult",
         "The operator uminus of the int -2147483648 has no value of its result type"},
        {op::Uminus, int_row({1, INT_MIN}), "lang:core:opNoResult",
         "The operator uminus of the int -2147483648 has no value of its result type"},
        {op::Uminus, to_constant(scalar(3ul)), "lang:core:opNoResult",
         "The operator uminus of the index 3i has no value of its result type"},
        {op::Not, to_constant(scalar(std::nan(""))), "lang:core:opNoResult",
         "The operator not of the real nan has no value of its result type"},
    };
    for (Case const& c : cases) {
        ConstantError const error = thrown_by([&c] { apply(c.op, c.operand); });
        EXPECT_EQ(error.id(), c.id);
        // Wrapped in std::string so that the texts are compared, not the addresses of two
        // character arrays.
        EXPECT_EQ(std::string(error.what()), c.message);
    }
}

} // namespace
