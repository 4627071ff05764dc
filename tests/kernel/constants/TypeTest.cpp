/*
 * Types are built from ids, sizes and element lists, then checked for identity, equality, hash,
 * printed form and the errors that bad input raises. Array sizes are also tested on their own for
 * element count and text. The allocation counter from AllocationCount.hpp shows that default
 * construction stays off the heap.
 */
#include "Support.hpp"
#include "kernel/zvx/AllocationCount.hpp"

#include <lang/core/ConstantError.hpp>
#include <lang/core/Type.hpp>

#include <boost/functional/hash.hpp>
#include <boost/lexical_cast.hpp>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace constants_test;

Type tuple_type_of(std::vector<Type> const& elements) {
    Types types;
    for (Type const& element : elements)
        types.insert(types.end(), element);
    return TupleType(types);
}

TEST(TypeIdTest, PrintsTheKernelTexts) {
    // The position in this list is the numeric id, so reordering the ids breaks the test: bool is
    // 0 and tuple is 5.
    std::vector<std::string> const expected = {"bool", "real", "int", "index", "array", "tuple"};
    for (int id = 0; id != int(expected.size()); ++id)
        EXPECT_EQ(boost::lexical_cast<std::string>(type::Id(id)), expected[id]) << id;
}

TEST(TypeIdTest, ScalarTypesRefuseOtherIds) {
    // 4 and 5 are the ids of array and tuple, real ids that still can't name a scalar type; -1 and
    // 17 lie outside the table.
    for (int id : {-1, 4, 5, 17}) {
        ConstantError const error = thrown_by([id] { ScalarType{type::Id(id)}; });
        EXPECT_EQ(error.id(), "lang:core:invalidTypeId");
        EXPECT_NE(std::string(error.what()).find(std::to_string(id)), std::string::npos);
        // An array's base goes through the same restriction, so arrays of arrays or of tuples
        // can't be formed.
        EXPECT_THROW(ArrayType(type::Id(id), size_of({2})), ConstantError) << id;
    }
}

TEST(TypeTest, IdsOfTheThreeKinds) {
    EXPECT_EQ(Type(ScalarType(type::Index)).id(), type::Index);
    EXPECT_EQ(Type(ScalarType(type::Bool)).id(), type::Bool);
    EXPECT_EQ(Type(ArrayType(type::Real, size_of({1, 1}))).id(), type::Array);
    EXPECT_EQ(tuple_type_of({}).id(), type::Tuple);
    EXPECT_EQ(tuple_type_of({ScalarType(type::Real)}).id(), type::Tuple);
}

TEST(TypeTest, ArrayTypeKeepsItsDimensionsUnchanged) {
    // 3000000000 doesn't fit in 32 bits and the last dimension is the largest 64-bit value. Their
    // product overflows, yet construction succeeds: only element_count checks for that.
    ArrayType const type(type::Int, size_of({3, 3000000000ul, 18446744073709551615ul}));
    EXPECT_EQ(type.base(), type::Int);
    EXPECT_EQ(type.size(), size_of({3, 3000000000ul, 18446744073709551615ul}));
    EXPECT_EQ(type.size().size(), 3u);
}

TEST(TypeTest, DefaultsNeitherThrowNorAllocate) {
    static_assert(std::is_nothrow_default_constructible<Type>::value);
    static_assert(std::is_nothrow_default_constructible<TupleType>::value);
    // The counter is per thread and only grows, so an unchanged value means that neither
    // constructor called operator new.
    std::size_t const before = allocation_count();
    Type const type;
    Type const emptyTuple = TupleType();
    EXPECT_EQ(allocation_count(), before);
    EXPECT_EQ(type, Type(ScalarType(type::Real)));
    EXPECT_EQ(emptyTuple.id(), type::Tuple);
    EXPECT_TRUE(emptyTuple.get_if<TupleType>()->types().empty());
}

// Built afresh on each call, so that equal types share nothing.
std::vector<Type> distinct_types() {
    // Neighbouring entries differ in one respect, such as dimension order, base type, a trailing
    // dimension of 1 or the content of a nested tuple. No two entries may be equal, since the
    // equality test expects a match only at the same index.
    return {
        ScalarType(type::Bool),
        ScalarType(type::Real),
        ScalarType(type::Index),
        ArrayType(type::Real, size_of({2, 3})),
        ArrayType(type::Real, size_of({3, 2})),
        ArrayType(type::Int, size_of({2, 3})),
        ArrayType(type::Real, size_of({2, 3, 1})),
        tuple_type_of({}),
        tuple_type_of({ScalarType(type::Real)}),
        tuple_type_of({ScalarType(type::Int)}),
        tuple_type_of({ScalarType(type::Real), tuple_type_of({})}),
        tuple_type_of({ScalarType(type::Real), tuple_type_of({ScalarType(type::Bool)})}),
        tuple_type_of({ArrayType(type::Bool, size_of({4})), tuple_type_of({})}),
    };
}

TEST(TypeTest, EqualityAndHash) {
    std::vector<Type> const a = distinct_types();
    std::vector<Type> const b = distinct_types();
    for (std::size_t i = 0; i != a.size(); ++i) {
        for (std::size_t j = 0; j != b.size(); ++j)
            EXPECT_EQ(a[i] == b[j], i == j) << a[i] << " vs " << b[j];
        // The two lists are built separately, so a hash that took in addresses instead of contents
        // would fail here.
        EXPECT_EQ(boost::hash<Type>()(a[i]), boost::hash<Type>()(b[i])) << a[i];
    }
}

TEST(TypeTest, PrintsTheTypeGrammarsForm) {
    struct Case {
        Type type;
        char const* text;
    };
    std::vector<Case> const cases = {
        {ScalarType(type::Bool), "bool"},
        {ScalarType(type::Index), "index"},
        {ArrayType(type::Int, size_of({3, 4})), "array<int, 3, 4>"},
        {ArrayType(type::Real, size_of({3000000000ul})), "array<real, 3000000000>"},
        {tuple_type_of({}), "tuple<>"},
        {tuple_type_of({ScalarType(type::Bool), tuple_type_of({ScalarType(type::Index)})}),
         "tuple<bool, tuple<index>>"},
        {tuple_type_of({ArrayType(type::Real, size_of({2}))}), "tuple<array<real, 2>>"},
    };
    for (Case const& c : cases) {
        std::ostringstream out;
        // With these flags a plain insertion would write the dimension 3000000000 as 0xb2d05e00;
        // types must print it in decimal.
        out << std::hex << std::showbase << c.type;
        EXPECT_EQ(out.str(), c.text);
    }
}

TEST(ArraySizeTest, ElementCountAndOverflow) {
    EXPECT_EQ(size_of({2, 3, 4}).element_count(), 24u);
    // Without dimensions the product is the empty one, 1.
    EXPECT_EQ(size_of({}).element_count(), 1u);
    // 2^32 * (2^32 - 1) is 2^64 - 2^32, which still fits in 64 bits.
    EXPECT_EQ(size_of({4294967296ul, 4294967295ul}).element_count(), 18446744069414584320ul);
    // 2^63 * 2^63 alone would overflow, but a zero dimension makes the count 0 even when it comes
    // last, so it must not be reported as an overflow.
    EXPECT_EQ(size_of({1ul << 63, 1ul << 63, 0}).element_count(), 0u);
    ConstantError const error = thrown_by([] {
        // 2^32 * 2^32 is 2^64, one more than the largest count that can be held.
        size_of({4294967296ul, 4294967296ul}).element_count();
    });
    EXPECT_EQ(error.id(), "lang:core:arraySizeOverflow");
    EXPECT_NE(std::string(error.what()).find("4294967296x4294967296"), std::string::npos);
}

TEST(ArraySizeTest, PrintsDimensionsJoinedByX) {
    EXPECT_EQ(boost::lexical_cast<std::string>(size_of({2, 3, 4})), "2x3x4");
    EXPECT_EQ(boost::lexical_cast<std::string>(size_of({7})), "7");
}

} // namespace
