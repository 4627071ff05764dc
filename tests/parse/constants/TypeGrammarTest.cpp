/*
 * Checks the grammar that reads a scalar type name into a type id, and the one that reads scalar,
 * array and nested tuple types into a Type. The first test prints each scalar id and reads the
 * text back. The second gives a table to check_cases, with expected types built by three helpers
 * that all return Type, so that their results can be nested.
 */
#include "ParseCases.hpp"

#include <vq/expr/parse/impl/TypeGrammar.hpp>

#include <boost/lexical_cast.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace constants_test;
using namespace lang::core;
using vq::parse::Iterator;

Type scalar_type(type::Id id) {
    return ScalarType(id);
}
// The element is an id and not a Type, so an array of arrays cannot be built here, just as the
// table expects "array<array<real,2>,2>" to be refused.
Type array_type_of(type::Id id, std::vector<unsigned long> const& dims) {
    return ArrayType(id, make_array_size(dims));
}
Type tuple_type(std::vector<Type> const& elements) {
    return TupleType(Types(elements.begin(), elements.end()));
}

TEST(GroundTypeGrammar, ReadsTheTextOfEveryScalarType) {
    GroundTypeGrammar<Iterator> const grammar;
    // Counts on the scalar ids running from 0 to scalar_count - 1 without a gap.
    for (int i = 0; i < type::scalar_count; ++i) {
        type::Id const id = static_cast<type::Id>(i);
        std::string const text = boost::lexical_cast<std::string>(id);
        SCOPED_TRACE(text);
        // Starts from an id that is not the one expected, so a match that writes nothing fails the
        // comparison below.
        type::Id parsed = type::Tuple;
        ASSERT_TRUE(vq::testing::parse_whole(grammar, text, parsed));
        EXPECT_EQ(parsed, id);
    }
}

TEST(TypeGrammar, ReadsScalarArrayAndNestedTupleTypes) {
    vq::core::TypeGrammar<Iterator> const grammar;
    // Sizes use the full 64 bits and may be zero: 18446744073709551615 is read, and one more
    // refuses the whole type.
    std::vector<ParseCase<Type>> const cases = {
        {"real", Outcome::Matches, scalar_type(type::Real)},
        {"bool", Outcome::Matches, scalar_type(type::Bool)},
        {" index", Outcome::Matches, scalar_type(type::Index)},
        // A type name is matched without a check of what follows; the longest name wins.
        {"intx", Outcome::Matches, scalar_type(type::Int), "x"},
        {"integer", Outcome::Matches, scalar_type(type::Int), "eger"},
        {"indexes", Outcome::Matches, scalar_type(type::Index), "es"},
        {"Real", Outcome::Refused},
        {"array<real,3,4>", Outcome::Matches, array_type_of(type::Real, {3, 4})},
        {" array <\n int , 3000000000 > ", Outcome::Matches,
         array_type_of(type::Int, {3000000000ul})},
        {"array<bool,18446744073709551615,0>", Outcome::Matches,
         array_type_of(type::Bool, {18446744073709551615ul, 0})},
        {"array<real>", Outcome::Refused},
        {"array<real,>", Outcome::Refused},
        {"array<real,18446744073709551616>", Outcome::Refused},
        {"array<array<real,2>,2>", Outcome::Refused},
        {"tuple<>", Outcome::Matches, tuple_type({})},
        {"tuple< \n >", Outcome::Matches, tuple_type({})},
        {"tuple<int,tuple<bool>>", Outcome::Matches,
         tuple_type({scalar_type(type::Int), tuple_type({scalar_type(type::Bool)})})},
        {"tuple<index, array<real, 2>, tuple<tuple<>>>", Outcome::Matches,
         tuple_type({scalar_type(type::Index), array_type_of(type::Real, {2}),
                     tuple_type({tuple_type({})})})},
        {"tuple<int,>", Outcome::Refused},
        {"tuple<int", Outcome::Refused},
        {"tuple<,int>", Outcome::Refused},
    };
    // Passing true makes refused texts leave the target alone. In "tuple<int" the element is read
    // before the missing ">" is noticed, and it must not show up in the result.
    check_cases(grammar, cases, Type(TupleType()), true);
}

} // namespace
